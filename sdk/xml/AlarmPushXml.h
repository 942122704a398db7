#pragma once

// Mappers of the alarm push set-up: the switch, the push server's address with its key, and the
// app token list (a child "AppTokenList" of "AlarmPushParam" entries, emptied when missing).

#include "domain/TableMapperClass.h"

class AlarmPushParam;
class AlarmPushServerAddress;
class AlarmPushSwitchParam;
class AppTokenList;

class AlarmPushSwitchParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmPushSwitchParam)
};

// "ApiKey" travels verbatim; the body trace blanks it.
class AlarmPushServerAddressXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmPushServerAddress)
};

class AlarmPushParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmPushParam)
};

class AppTokenListXml : public IDomainXml
{
    VM_TABLE_MAPPER(AppTokenList)
};
