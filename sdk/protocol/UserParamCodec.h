#pragma once
// The wire form of the user name and password of a UserParam: each text through the device
// password codec (an obfuscation shared with the devices, not a secret). An empty text stays
// empty; a failure of either text fails the whole operation and leaves the record unchanged.

#include "domain/records/SmallCommandRecords.h"

bool encodeUserParam(UserParam &user);
bool decodeUserParam(UserParam &user);
