#pragma once
// The fixed binary bodies (all words big-endian unless noted). Every length taken from a
// payload is checked against the bytes received before anything is read or allocated;
// trailing bytes after the layout are not read.

#include "protocol/CommandBodyParser.h"

// 14006: Code, CameraId, L1, PTZOperation[L1], L2, Name[L2], PTZId (optional on reading).
// Records EtPTZOperation and EtResult.
class PTZOperationBodyParser : public ICommandBodyParser
{
public:
    bool createCommandBody(const DomainList &domains, ByteBuffer &out) override;
    bool parseCommandBody(ByteBuffer &payload, DomainList &domains) override;
};

// 15020 / 47005: n, packFlag (1 byte), Code (written big-endian, read least significant byte
// first, as devices send it), data[n]. Records EtFileDataPack and EtResult.
class FileReadDataCommandBodyParser : public ICommandBodyParser
{
public:
    bool createCommandBody(const DomainList &domains, ByteBuffer &out) override;
    bool parseCommandBody(ByteBuffer &payload, DomainList &domains) override;
};

// 31026, 32743, 32821, 33028: n, Code, data[n]. Records DataBuffer and EtResult.
class RemoteSnapshotRespBodyParser : public ICommandBodyParser
{
public:
    bool createCommandBody(const DomainList &domains, ByteBuffer &out) override;
    bool parseCommandBody(ByteBuffer &payload, DomainList &domains) override;
};

// 33019: n, comData[n], firstValue, secondValue. Record EtCOMWriteData.
class COMWriteDataCommandBodyParser : public ICommandBodyParser
{
public:
    bool createCommandBody(const DomainList &domains, ByteBuffer &out) override;
    bool parseCommandBody(ByteBuffer &payload, DomainList &domains) override;
};

// 33026: n, data[n]. Record DataBuffer.
class ParamImportReqBodyParser : public ICommandBodyParser
{
public:
    bool createCommandBody(const DomainList &domains, ByteBuffer &out) override;
    bool parseCommandBody(ByteBuffer &payload, DomainList &domains) override;
};
