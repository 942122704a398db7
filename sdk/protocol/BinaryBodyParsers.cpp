#include "protocol/BinaryBodyParsers.h"

#include "domain/DomainContainer.h"
#include "domain/records/DataBuffer.h"
#include "domain/records/ProtocolRecords.h"
#include "protocol/WireReader.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Collects a body, then hands it to the output buffer in one allocation.
class BodyWriter
{
public:
    void u8(uint8_t v) { m_bytes.push_back(v); }
    void i32(int32_t v)
    {
        uint8_t b[4];
        putU32BE(b, uint32_t(v));
        m_bytes.insert(m_bytes.end(), b, b + 4);
    }
    void bytes(const uint8_t *p, size_t n)
    {
        if (n > 0)
            m_bytes.insert(m_bytes.end(), p, p + n);
    }
    bool finish(ByteBuffer &out) const
    {
        return out.alloc(int(m_bytes.size())) && out.append(m_bytes.data(), int(m_bytes.size()));
    }

private:
    std::vector<uint8_t> m_bytes;
};

WireReader readerOf(ByteBuffer &payload)
{
    return WireReader(payload.getReadPtr(), payload.getLength());
}

// A text field: L bytes read up to the first zero byte.
bool readText(WireReader &r, std::string &text)
{
    int32_t length = 0;
    const uint8_t *p = nullptr;
    if (!r.readI32BE(length) || !r.readBytes(length, p))
        return false;
    const char *chars = reinterpret_cast<const char *>(p);
    text.assign(chars, strnlen(chars, size_t(length)));
    return true;
}

template <class T> void appendRecord(DomainList &domains, T *record)
{
    domains.push_back(SafePointer<BaseDomain>(record));
}

} // namespace

bool PTZOperationBodyParser::createCommandBody(const DomainList &domains, ByteBuffer &out)
{
    EtPTZOperation op;
    if (!findDomain(domains, op))
        return false;
    EtResult result;
    findDomain(domains, result);
    const std::string &operation = op.getPTZOperation();
    const std::string &name = op.getName();
    BodyWriter w;
    w.i32(result.getCode());
    w.i32(op.getCameraId());
    w.i32(int32_t(operation.size()));
    w.bytes(reinterpret_cast<const uint8_t *>(operation.data()), operation.size());
    w.i32(int32_t(name.size()));
    w.bytes(reinterpret_cast<const uint8_t *>(name.data()), name.size());
    w.i32(op.getPTZId());
    return w.finish(out);
}

bool PTZOperationBodyParser::parseCommandBody(ByteBuffer &payload, DomainList &domains)
{
    WireReader r = readerOf(payload);
    int32_t code = 0, cameraId = 0;
    std::string operation, name;
    if (!r.readI32BE(code) || !r.readI32BE(cameraId) || !readText(r, operation) || !readText(r, name))
        return false;
    int32_t ptzId = 1;
    if (r.remaining() >= 4)
        r.readI32BE(ptzId);
    auto *op = new EtPTZOperation();
    op->setCameraId(cameraId);
    op->setPTZId(ptzId);
    op->setPTZOperation(operation);
    op->setName(name);
    appendRecord(domains, op);
    auto *result = new EtResult();
    result->setCode(code);
    appendRecord(domains, result);
    return true;
}

bool FileReadDataCommandBodyParser::createCommandBody(const DomainList &domains, ByteBuffer &out)
{
    EtFileDataPack pack;
    EtResult result;
    if (!findDomain(domains, pack) || !findDomain(domains, result))
        return false;
    const DataBuffer &data = pack.getdataBuffer();
    const int32_t n = data.getData() ? data.getDataLength() : 0;
    BodyWriter w;
    w.i32(n);
    w.u8(pack.getpackFlag());
    w.i32(result.getCode());
    if (n > 0)
        w.bytes(data.getData(), size_t(n));
    return w.finish(out);
}

bool FileReadDataCommandBodyParser::parseCommandBody(ByteBuffer &payload, DomainList &domains)
{
    WireReader r = readerOf(payload);
    int32_t n = 0, code = 0;
    uint8_t packFlag = 0;
    const uint8_t *data = nullptr;
    if (!r.readI32BE(n) || !r.readU8(packFlag) || !r.readI32LE(code) || !r.readBytes(n, data))
        return false;
    auto *pack = new EtFileDataPack();
    pack->setpackFlag(packFlag);
    if (n > 0)
        pack->getdataBuffer().setData(data, n);
    appendRecord(domains, pack);
    auto *result = new EtResult();
    result->setCode(code);
    appendRecord(domains, result);
    return true;
}

bool RemoteSnapshotRespBodyParser::createCommandBody(const DomainList &domains, ByteBuffer &out)
{
    DataBuffer data;
    EtResult result;
    if (!findDomain(domains, data) || !findDomain(domains, result))
        return false;
    if (data.getData() == nullptr || data.getDataLength() <= 0)
        return false;
    BodyWriter w;
    w.i32(data.getDataLength());
    w.i32(result.getCode());
    w.bytes(data.getData(), size_t(data.getDataLength()));
    return w.finish(out);
}

bool RemoteSnapshotRespBodyParser::parseCommandBody(ByteBuffer &payload, DomainList &domains)
{
    WireReader r = readerOf(payload);
    int32_t n = 0, code = 0;
    const uint8_t *data = nullptr;
    if (!r.readI32BE(n) || !r.readI32BE(code) || n <= 0 || !r.readBytes(n, data))
        return false;
    auto *buffer = new DataBuffer();
    buffer->setData(data, n);
    appendRecord(domains, buffer);
    auto *result = new EtResult();
    result->setCode(code);
    appendRecord(domains, result);
    return true;
}

bool COMWriteDataCommandBodyParser::createCommandBody(const DomainList &domains, ByteBuffer &out)
{
    EtCOMWriteData record;
    if (!findDomain(domains, record))
        return false;
    const ComData &com = record.getcomData();
    if (com.getData() == nullptr || com.getDataLength() <= 0)
        return false;
    BodyWriter w;
    w.i32(com.getDataLength());
    w.bytes(com.getData(), size_t(com.getDataLength()));
    w.i32(record.getfirstValue());
    w.i32(record.getsecondValue());
    return w.finish(out);
}

bool COMWriteDataCommandBodyParser::parseCommandBody(ByteBuffer &payload, DomainList &domains)
{
    WireReader r = readerOf(payload);
    int32_t n = 0, first = 0, second = 0;
    const uint8_t *data = nullptr;
    if (!r.readI32BE(n) || n <= 0 || !r.readBytes(n, data) || !r.readI32BE(first) || !r.readI32BE(second))
        return false;
    auto *record = new EtCOMWriteData();
    record->getcomData().setData(data, n);
    record->setfirstValue(first);
    record->setsecondValue(second);
    appendRecord(domains, record);
    return true;
}

bool ParamImportReqBodyParser::createCommandBody(const DomainList &domains, ByteBuffer &out)
{
    DataBuffer data;
    if (!findDomain(domains, data) || data.getData() == nullptr || data.getDataLength() <= 0)
        return false;
    BodyWriter w;
    w.i32(data.getDataLength());
    w.bytes(data.getData(), size_t(data.getDataLength()));
    return w.finish(out);
}

bool ParamImportReqBodyParser::parseCommandBody(ByteBuffer &payload, DomainList &domains)
{
    WireReader r = readerOf(payload);
    int32_t n = 0;
    const uint8_t *data = nullptr;
    if (!r.readI32BE(n) || n <= 0 || !r.readBytes(n, data))
        return false;
    auto *buffer = new DataBuffer();
    buffer->setData(data, n);
    appendRecord(domains, buffer);
    return true;
}
