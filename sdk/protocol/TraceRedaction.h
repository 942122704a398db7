#pragma once

#include <string>

// The text with the values of credential attributes replaced by "***", for trace output of
// message bodies: UserName, every attribute whose name ends in "password" or "passwd" in any
// letter case, "PuPW", "ApiKey" and every attribute whose name ends in "Community".
std::string redactCredentials(const std::string &text);
