#pragma once

// Time, language, video system, system service and reboot records: the time server, the video
// signal standard in use, a language, the file-transfer and remote-shell switches, reboot
// requests and the weekly timed reboot of a recorder, a software upgrade with its progress, and a
// time-out. The time zone (TimeZoneParam) and the flag (ZQBool) live with their first users.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/PrivilegeSystemRecords.h"
#include "domain/records/RecorderValueRecords.h"
#include "domain/records/TimeRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The network time server.
class NTPParam : public DomainRecord<206>
{
    VM_RECORD(NTPParam)
    VM_FIELD(bool, NTPEnableFlag)
    VM_TEXT(NTPIp)
    VM_FIELD(uint16_t, NTPPort)
    VM_FIELD(int32_t, NTPRunTime)
    VM_FIELD(int32_t, IPProtoVer) // IP protocol version of NTPIp
};

// The video signal standard in use.
class VideoSystemParam : public DomainRecord<1852>
{
    VM_RECORD(VideoSystemParam)
    VM_FIELD(int32_t, VideoSystemId)
    VM_FIELD(int32_t, Frequency)
};

class LanguageId : public DomainRecord<1072>
{
    VM_RECORD(LanguageId)
    VM_FIELD(int32_t, Id)
};

class SystemServiceInfo : public DomainRecord<347>
{
    VM_RECORD(SystemServiceInfo)
    VM_FIELD(bool, FTPEnableFlag)
    VM_FIELD(bool, TelnetEnableFlag)
    VM_FIELD(int32_t, WebLanguageID)
};

// A reboot request to a recorder, also pushed by a recorder.
class SystemRebootType : public DomainRecord<5332>
{
    VM_RECORD(SystemRebootType)
    VM_FIELD(int32_t, MessageType)
    VM_FIELD(int32_t, RebootType)
};

// The timed reboot of a recorder, its times by weekday.
class NVRTimeRebootParam : public DomainRecord<5027>
{
    VM_RECORD(NVRTimeRebootParam)
    VM_FIELD(bool, EnableTimeReboot)
    VM_VALUE(RecordList<RebootWeekTime>, WeekList)
};

// A software upgrade and its progress. Percent is kept within 0..100 and Flag within 1..4 (any
// other flag becomes 0), by the setters and so by copy and assignment too; FilePath is handed
// out as a copy.
class UpdateSoftware : public DomainRecord<5152>
{
    VM_RECORD(UpdateSoftware)

    std::string getFilePath() const { return m_FilePath; }
    void setFilePath(const std::string &value) { m_FilePath = value; }
    int32_t getPercent() const { return m_Percent; }
    void setPercent(int32_t value) { m_Percent = value <= 0 ? 0 : (value >= 100 ? 100 : value); }
    int32_t getStatus() const { return m_Status; }
    void setStatus(int32_t value) { m_Status = value; }
    int32_t getFlag() const { return m_Flag; }
    void setFlag(int32_t value) { m_Flag = (value >= 1 && value <= 4) ? value : 0; }

private:
    std::string m_FilePath;
    int32_t m_Percent = 0; // progress in per cent
    int32_t m_Status = 0;
    int32_t m_Flag = 0;
};

class TimeOut : public DomainRecord<1131>
{
    VM_RECORD(TimeOut)
    VM_FIELD(int32_t, Value)
};
