#pragma once
// The texts of the remote sensor settings: a reply text read as a decimal number (leading white
// space, an optional sign, digits up to the first other character; 0 without a digit; held to
// the int range), and the "(id,value)" groups of a parameter reply.

#include <string>

int sensorTextValue(const std::string &text);
// Reads the groups left to right and gives the value of the last one read as "(%d,%d)";
// stops at a group without its closing parenthesis. False (value untouched) when none was read.
bool lastSensorGroupValue(const std::string &text, int &value);
