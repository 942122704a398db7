/*
 * Implements two media frame classes with one scheme: allocData makes a buffer the frame owns,
 * setData fills it, and setDataPointer replaces it with a borrowed pointer. AVData marks ownership
 * by a non-zero m_BufferSize, AVFrameData by m_OwnsData. Release, copying and destruction decide
 * by that mark, so it must change together with m_Data. Assignment releases first and then calls
 * copyFrom, which overwrites the pointer without freeing it. A failed allocation shows as false or
 * as a frame without data, not as an exception.
 */
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/AVData.h"

#include <cstring>
#include <new>

namespace {

// size bytes and the zeroed padding after them; null when there is no memory.
uint8_t *newPadded(int32_t size)
{
    // Both sizes are widened before the addition, so a size near INT32_MAX cannot overflow. The
    // bytes before the padding stay uninitialised.
    auto *bytes = new (std::nothrow) uint8_t[size_t(size) + size_t(AVData::kPaddingSize)];
    if (bytes != nullptr)
        std::memset(bytes + size, 0, size_t(AVData::kPaddingSize));
    return bytes;
}

} // namespace

AVData::AVData()
{
    m_nTypeId = kTypeId;
}

// The member initialisers have already set m_Data to null, so copyFrom finds a frame that owns
// nothing.
AVData::AVData(const AVData &other) : BaseDomain()
{
    m_nTypeId = kTypeId;
    copyFrom(other);
}

AVData &AVData::operator=(const AVData &other)
{
    // Without this test, self-assignment would free the very bytes copyFrom is about to read.
    if (this != &other) {
        BaseDomain::operator=(other);
        freeData();
        copyFrom(other);
    }
    return *this;
}

AVData::~AVData()
{
    freeData();
}

// Expects this frame to own nothing.
void AVData::copyFrom(const AVData &o)
{
    std::memcpy(m_AuxText, o.m_AuxText, sizeof m_AuxText);
    m_PackType = o.m_PackType;
    m_MediaType = o.m_MediaType;
    m_EncoderType = o.m_EncoderType;
    m_AuxValue1 = o.m_AuxValue1;
    m_SequenceId = o.m_SequenceId;
    m_FrameType = o.m_FrameType;
    m_TimeStamp = o.m_TimeStamp;
    m_TimeStamp2 = o.m_TimeStamp2;
    m_BitRate = o.m_BitRate;
    m_AuxValue2 = o.m_AuxValue2;
    m_Width = o.m_Width;
    m_Height = o.m_Height;
    m_AuxValue3 = o.m_AuxValue3;
    m_FrameRate = o.m_FrameRate;
    m_Discontinuity = o.m_Discontinuity;
    m_DataLength = o.m_DataLength;
    m_PrivateDataLength = o.m_PrivateDataLength;
    m_PrivateData = o.m_PrivateData;
    m_AuxValue4 = o.m_AuxValue4;
    m_AuxValue5 = o.m_AuxValue5;
    m_AuxValue6 = o.m_AuxValue6;
    if (o.m_Data != nullptr && o.m_BufferSize > 0) {
        // An owning source: the copy gets its own bytes, so each frees only its own.
        m_Data = newPadded(o.m_BufferSize);
        // Without memory the copy keeps its header fields but gets null data and zero lengths, so
        // m_DataLength does not describe bytes that are not there.
        if (m_Data == nullptr) {
            m_BufferSize = 0;
            m_DataLength = 0;
            return;
        }
        m_BufferSize = o.m_BufferSize;
        std::memcpy(m_Data, o.m_Data, size_t(o.m_BufferSize));
    } else {
        // A borrowed or null pointer is shared, and the zero m_BufferSize keeps freeData from
        // deleting it.
        m_Data = o.m_Data;
        m_BufferSize = 0;
    }
}

bool AVData::allocData(int32_t size)
{
    // Attached bytes block allocation too, and freeData does not detach them.
    if (m_Data != nullptr || size <= 0)
        return false;
    m_Data = newPadded(size);
    if (m_Data == nullptr)
        return false;
    m_BufferSize = size;
    return true;
}

bool AVData::setData(const uint8_t *bytes, int32_t length)
{
    // The casts turn a negative length into a huge one: -1 becomes 4294967295 and is refused. With
    // attached bytes m_BufferSize is 0, so only length 0 passes.
    if (bytes == nullptr || m_Data == nullptr || uint32_t(length) > uint32_t(m_BufferSize))
        return false;
    std::memcpy(m_Data, bytes, size_t(length));
    m_DataLength = length;
    return true;
}

bool AVData::setDataPointer(uint8_t *bytes, int32_t length)
{
    if (bytes == nullptr)
        return false;
    freeData();
    m_Data = bytes;
    m_DataLength = length;
    return true;
}

void AVData::freeData()
{
    // A zero m_BufferSize means borrowed bytes, whose pointer and length stay as they are.
    if (m_Data != nullptr && m_BufferSize != 0) {
        delete[] m_Data;
        m_Data = nullptr;
        m_BufferSize = 0;
        m_DataLength = 0;
    }
}

bool AVData::setAuxText(const char *text)
{
    if (text == nullptr)
        return false;
    // The count stops at 33: a text of 32 characters gives n = 32 and is copied as 33 bytes with
    // its terminator, while a longer one gives n = 33 and is refused.
    size_t n = strnlen(text, kAuxTextSize);
    if (n >= size_t(kAuxTextSize))
        return false;
    std::memcpy(m_AuxText, text, n + 1);
    return true;
}

bool AVData::setPrivateData(uint8_t *bytes, int32_t length)
{
    if (length < 0 || length > 255)
        return false;
    m_PrivateData = bytes;
    m_PrivateDataLength = length;
    return true;
}

AVFrameData::AVFrameData()
{
    m_nTypeId = kTypeId;
}

AVFrameData::AVFrameData(const AVFrameData &other) : BaseDomain()
{
    m_nTypeId = kTypeId;
    copyFrom(other);
}

AVFrameData &AVFrameData::operator=(const AVFrameData &other)
{
    if (this != &other) {
        BaseDomain::operator=(other);
        releaseOwned();
        copyFrom(other);
    }
    return *this;
}

AVFrameData::~AVFrameData()
{
    releaseOwned();
}

// Clears the flag together with the pointer, so a second call does nothing.
void AVFrameData::releaseOwned()
{
    if (m_OwnsData && m_Data != nullptr)
        delete[] m_Data;
    if (m_OwnsData) {
        m_Data = nullptr;
        m_BufferSize = 0;
        m_DataLength = 0;
        m_OwnsData = false;
    }
}

// Expects this frame to own nothing.
void AVFrameData::copyFrom(const AVFrameData &o)
{
    std::memcpy(m_AuxText, o.m_AuxText, sizeof m_AuxText);
    m_PackType = o.m_PackType;
    m_MediaType = o.m_MediaType;
    m_EncoderType = o.m_EncoderType;
    m_AuxValue1 = o.m_AuxValue1;
    m_SequenceId = o.m_SequenceId;
    m_FrameType = o.m_FrameType;
    m_TimeStamp = o.m_TimeStamp;
    m_TimeStamp2 = o.m_TimeStamp2;
    m_DataLength = o.m_DataLength;
    m_FrameRate = o.m_FrameRate;
    m_BitRate = o.m_BitRate;
    m_AuxValue2 = o.m_AuxValue2;
    m_Width = o.m_Width;
    m_Height = o.m_Height;
    m_AuxValue3 = o.m_AuxValue3;
    m_AuxValue4 = o.m_AuxValue4;
    m_AuxValue5 = o.m_AuxValue5;
    m_AuxValue6 = o.m_AuxValue6;
    if (o.m_OwnsData && o.m_Data != nullptr && o.m_BufferSize > 0) {
        // Copies the whole allocated size, not just m_DataLength; unlike in AVData, no padding
        // follows.
        m_Data = new (std::nothrow) uint8_t[size_t(o.m_BufferSize)];
        if (m_Data == nullptr) {
            m_DataLength = 0;
            m_BufferSize = 0;
            m_OwnsData = false;
            return;
        }
        std::memcpy(m_Data, o.m_Data, size_t(o.m_BufferSize));
        m_BufferSize = o.m_BufferSize;
        m_OwnsData = true;
    } else {
        // The copy of an attached frame must not claim ownership, or it would delete bytes that
        // belong elsewhere.
        m_Data = o.m_Data;
        m_BufferSize = o.m_OwnsData ? 0 : o.m_BufferSize;
        m_OwnsData = false;
    }
}

bool AVFrameData::allocData(int32_t size)
{
    if (m_Data != nullptr || size <= 0)
        return false;
    m_Data = new (std::nothrow) uint8_t[size_t(size)];
    if (m_Data == nullptr)
        return false;
    m_BufferSize = size;
    m_OwnsData = true;
    return true;
}

bool AVFrameData::setData(const uint8_t *bytes, int32_t length)
{
    if (m_Data == nullptr || bytes == nullptr || uint32_t(length) > uint32_t(m_BufferSize))
        return false;
    std::memcpy(m_Data, bytes, size_t(length));
    m_DataLength = length;
    return true;
}

bool AVFrameData::setDataPointer(uint8_t *bytes, int32_t length)
{
    if (bytes == nullptr)
        return false;
    // Must come before the new pointer is stored: it frees the old buffer and clears m_OwnsData,
    // which stops a later release from deleting the attached bytes.
    releaseOwned();
    m_Data = bytes;
    m_DataLength = length;
    return true;
}

bool AVFrameData::setAuxText(const char *text)
{
    if (text == nullptr)
        return false;
    size_t n = strnlen(text, kAuxTextSize);
    if (n >= size_t(kAuxTextSize))
        return false;
    std::memcpy(m_AuxText, text, n + 1);
    return true;
}
