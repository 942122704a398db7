#pragma once
// One command as it travels between the parts of the library: its header and its
// body, either a list of records or a 32-bit value with raw bytes.

#include "base/SafePointer.h"
#include "domain/BaseDomain.h"
#include "protocol/CommandHeadInfo.h"

#include <cstdint>
#include <memory>
#include <vector>

using DomainList = std::vector<SafePointer<BaseDomain>>;

class CommandParam
{
public:
    explicit CommandParam(int32_t type) : paramType(type) {}
    virtual ~CommandParam() = default;
    int32_t getParamType() const { return paramType; }

private:
    int32_t paramType;
};

// paramType 1: a body of records (shared, never copied).
class SDKCommandParam : public CommandParam
{
public:
    static constexpr int32_t kParamType = 1;
    SDKCommandParam() : CommandParam(kParamType) {}

    void setHead(const SDKCommandHeadInfo &h) { head = h; }
    SDKCommandHeadInfo &getHead() { return head; }
    const SDKCommandHeadInfo &getHead() const { return head; }
    void setDomains(const DomainList &list) { domains = list; }
    DomainList &getDomains() { return domains; }
    const DomainList &getDomains() const { return domains; }

private:
    SDKCommandHeadInfo head;
    DomainList domains;
};

// paramType 3: a body of one 32-bit value followed by dataLength bytes.
class BinCommandParam : public CommandParam
{
public:
    static constexpr int32_t kParamType = 3;
    static constexpr int32_t kDefaultCapacity = 1024;

    BinCommandParam();
    BinCommandParam(const BinCommandParam &) = delete;
    BinCommandParam &operator=(const BinCommandParam &) = delete;

    void setHead(const SDKCommandHeadInfo &h) { head = h; }
    SDKCommandHeadInfo &getHead() { return head; }
    const SDKCommandHeadInfo &getHead() const { return head; }
    int32_t getValue() const { return value; }
    void setValue(int32_t v) { value = v; }
    // Copies n bytes in. More than 1024 bytes replace the array by one of exactly n
    // bytes; otherwise the present array is reused. False for n < 0 or null bytes.
    bool setData(const uint8_t *bytes, int32_t n);
    const uint8_t *getData() const { return data.get(); }
    int32_t getDataLength() const { return dataLength; }
    int32_t getDataCapacity() const { return capacity; }

private:
    int32_t value = -1;
    int32_t dataLength = 0;
    std::unique_ptr<uint8_t[]> data;
    int32_t capacity = 0;
    SDKCommandHeadInfo head;
};

// The process-wide 16-bit request sequence: returns the current value and advances
// it atomically (65535 is followed by 0).
uint16_t nextSequence();
