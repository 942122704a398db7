#pragma once

#include <string>

// The text with the values of credential attributes (UserName and every attribute whose
// name ends in "Password") replaced by "***", for trace output of message bodies.
std::string redactCredentials(const std::string &text);
