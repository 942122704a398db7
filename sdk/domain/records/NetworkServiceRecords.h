#pragma once

// Network service records: the two alarm actions that upload pictures by FTP and send mail by SMTP here;
// dynamic DNS, Bonjour and UPnP, the alarm centre and SNMP in NetworkServiceSettingRecords.h. Secrets are
// carried as the device needs them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/NetworkServiceSettingRecords.h"
#include "domain/records/ScheduleActionRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// Upload of alarm pictures to an FTP server. The default constructor sets the kind (ActionType 7,
// ActionID 1); a copy keeps the source's.
class FTPParam : public DomainRecord<134, AlarmActionParam>
{
    VM_RECORD(FTPParam)
    VM_FIELD(bool, FTPEnableFlag)
    VM_TEXT(FTPServerAddr)
    VM_FIELD(uint16_t, FTPServerPort)
    VM_TEXT(FTPUserName)
    VM_TEXT(FTPPassword)
    VM_TEXT(FTPServerWorkPath, "/") // folder on the server
    VM_FIELD(int32_t, IPProtoVer, 1)
    VM_FIELD(int32_t, ImageQuality, 2)
    VM_FIELD(int32_t, ImageNum, 1) // number of pictures
    VM_FIELD(int32_t, ImageInterval, 1)
};

// Alarm mail through an SMTP server. The default constructor sets the kind (ActionType 2); a copy
// keeps the source's.
class SMTPActionParam : public DomainRecord<5062, AlarmActionParam>
{
    VM_RECORD(SMTPActionParam)
    VM_TEXT(SMTPServerAddr)
    VM_FIELD(uint16_t, SMTPServerPort)
    VM_TEXT(SMTPUserName)
    VM_TEXT(SMTPPassword)
    VM_TEXT(SenderEmailAddress)
    VM_VALUE(std::vector<std::string>, RecipientEmailAddressList)
    VM_FIELD(int32_t, AttachmentImageQuality)
    VM_FIELD(int32_t, TransportMode)
};
