#pragma once

// Core device records: time, address, versions, channels and the identity, login data and capacity of a
// device; CoreDeviceRecords.h includes them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>

// A calendar date and time with a time zone, kept as the device sends it.
class TimeStruct : public DomainRecord<352>
{
    VM_RECORD(TimeStruct)
    VM_FIELD(int32_t, TimeZone)
    VM_FIELD(uint16_t, DaylightSavingTime)
    VM_FIELD(uint16_t, Year)
    VM_FIELD(uint16_t, Month)
    VM_FIELD(uint16_t, Day)
    VM_FIELD(uint16_t, DayOfWeek)
    VM_FIELD(uint16_t, Hour)
    VM_FIELD(uint16_t, Minute)
    VM_FIELD(uint16_t, Second)
    VM_FIELD(int32_t, Milliseconds)
};

// A network address. The sockets and the address tools use the three members directly. The
// address tools are exported, so callers outside the library build this record too: its life
// cycle (sdk/base/InetAddrLife.cpp, so that the sockets need no record library) and comparison
// are compiled once and exported, and the exported header declares the same layout
// (sdk/api/Morvane.h).
#define VM_INETADDR_EXPORTED __attribute__((visibility("default")))
class VM_INETADDR_EXPORTED InetAddr : public DomainRecord<144>
{
public:
    InetAddr();
    InetAddr(const InetAddr &other);
    InetAddr &operator=(const InetAddr &other);
    ~InetAddr() override;

    std::string IP;         // dotted IPv4 text, IPv6 text or a host name
    uint16_t PORT = 0;      // host byte order
    int32_t IPProtoVer = 0; // 1 IPv4, 2 IPv6

    const std::string &getIP() const { return IP; }
    void setIP(const std::string &value) { IP = value; }
    uint16_t getPORT() const { return PORT; }
    void setPORT(uint16_t value) { PORT = value; }
    int32_t getIPProtoVer() const { return IPProtoVer; }
    void setIPProtoVer(int32_t value) { IPProtoVer = value; }

    // Same type id, then the texts byte for byte, the port and the protocol version.
    bool operator==(const InetAddr &other) const;
};
#undef VM_INETADDR_EXPORTED

class Version : public DomainRecord<368>
{
    VM_RECORD(Version)
    VM_TEXT(HardwareVer)
    VM_TEXT(SoftwareVer)
};

// One channel of a device.
class ChannelInfo : public DomainRecord<67>
{
    VM_RECORD(ChannelInfo)
    VM_FIELD(int32_t, LocalChannelID)
    VM_FIELD(int32_t, State)
    VM_TEXT(ChannelName)
    VM_TEXT(DeviceID)
    VM_FIELD(int32_t, DeviceType)
};

// The identity, login data and capacity of a device.
class DeviceBaseInfo : public DomainRecord<100>
{
    VM_RECORD(DeviceBaseInfo)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceName)
public:
    std::string getUUID() const { return m_UUID; } // a copy, not access to the stored text
    void setUUID(const std::string &value) { m_UUID = value; }

private:
    std::string m_UUID;

public:
    VM_FIELD(int32_t, DeviceType)
    VM_TEXT(DeviceIP)
    VM_FIELD(uint16_t, DevicePort)
    VM_FIELD(uint16_t, P2PDevicePort)
    VM_FIELD(int32_t, IPProtoVer)
    VM_TEXT(UserID)
    VM_TEXT(Password)
    VM_TEXT(ManufacturerId)
    VM_TEXT(ManufacturerName)
    VM_TEXT(ProductModel)
    VM_TEXT(ProductDescription)
    VM_TEXT(HardwareModel)
    VM_TEXT(HardwareDescription)
    VM_TEXT(MACAddress)
    VM_TEXT(BarCode)
    VM_TEXT(ProductionTime)
    VM_VALUE(::Version, Version)
    VM_FIELD(int32_t, CameraNum)
    VM_FIELD(int32_t, AlarmInNum)
    VM_FIELD(int32_t, AlarmOutNum)
    VM_FIELD(int32_t, RS485Num)
    VM_FIELD(bool, IsFisheye)
    VM_FIELD(int64_t, State)
    VM_VALUE(RecordList<ChannelInfo>, ChannelInfoList)
};
