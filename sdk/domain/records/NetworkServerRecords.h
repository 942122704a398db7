#pragma once

// Network, server, security and login session records: the login sessions here; network cards, addresses and
// server parameters in NetworkServerAddressRecords.h, remote links, security and failed logins in
// NetworkServerSecurityRecords.h.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/NetworkServerAddressRecords.h"
#include "domain/records/NetworkServerSecurityRecords.h"
#include "domain/records/NetworkServerSharedRecords.h"
#include "domain/records/UserPrivilegeRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// One logged-in session of a user.
class LoginSession : public DomainRecord<170>
{
    VM_RECORD(LoginSession)
    VM_FIELD(uint16_t, SessionId)
    VM_VALUE(std::vector<std::string>, PrivilegesList)
    VM_FIELD(double, Time) // a double: fractions stay exact
    VM_VALUE(PrivilegeUser, LoginUser)
    VM_TEXT(FromIP)
};
