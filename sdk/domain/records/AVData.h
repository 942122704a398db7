#pragma once
// The library's internal media frame: one encoded video frame, one block of audio,
// one block of analysis data or a run of MPEG-TS/PS packets.
//
// The frame either owns its bytes (after allocData, until freeData or destruction;
// BufferSize is then the allocated size) or refers to bytes that live elsewhere
// (setDataPointer; BufferSize 0), which must outlive every use of the frame.
// Copying an owning frame duplicates its bytes; copying an attached frame shares the
// pointer. PrivateData is never owned: the frame must not outlive those bytes.
// An owned buffer is followed by kPaddingSize zeroed bytes, so its frame can go to a
// decoder as it lies (libavcodec's parsers and decoders read up to 64 bytes past an input).

#include "domain/BaseDomain.h"

#include <cstdint>

class AVData : public BaseDomain
{
public:
    static constexpr int32_t kTypeId = 39;
    static constexpr int kAuxTextSize = 33;
    static constexpr int32_t kPaddingSize = 64;

    AVData();
    AVData(const AVData &other);
    AVData &operator=(const AVData &other);
    ~AVData() override;

    // Allocates an owned buffer of size bytes (and the zeroed padding after them); false
    // when Data is already set.
    bool allocData(int32_t size);
    // Copies length bytes into the owned buffer; false for null bytes, no buffer or
    // a length above BufferSize.
    bool setData(const uint8_t *bytes, int32_t length);
    // Points Data at bytes owned elsewhere (an owned buffer is freed first).
    bool setDataPointer(uint8_t *bytes, int32_t length);
    // Frees an owned buffer; attached bytes are left alone.
    void freeData();
    // False (nothing changed) for null or more than 32 characters.
    bool setAuxText(const char *text);
    // Refers to private data without owning it; false for a length outside 0-255.
    bool setPrivateData(uint8_t *bytes, int32_t length);

    const char *getAuxText() const { return m_AuxText; }
    int32_t getPackType() const { return m_PackType; }
    void setPackType(int32_t v) { m_PackType = v; }
    int32_t getMediaType() const { return m_MediaType; }
    void setMediaType(int32_t v) { m_MediaType = v; }
    int32_t getEncoderType() const { return m_EncoderType; }
    void setEncoderType(int32_t v) { m_EncoderType = v; }
    int32_t getAuxValue1() const { return m_AuxValue1; }
    void setAuxValue1(int32_t v) { m_AuxValue1 = v; }
    int32_t getSequenceId() const { return m_SequenceId; }
    void setSequenceId(int32_t v) { m_SequenceId = v; }
    int32_t getFrameType() const { return m_FrameType; }
    void setFrameType(int32_t v) { m_FrameType = v; }
    int64_t getTimeStamp() const { return m_TimeStamp; }
    void setTimeStamp(int64_t v) { m_TimeStamp = v; }
    int64_t getTimeStamp2() const { return m_TimeStamp2; }
    void setTimeStamp2(int64_t v) { m_TimeStamp2 = v; }
    int32_t getBitRate() const { return m_BitRate; }
    void setBitRate(int32_t v) { m_BitRate = v; }
    int32_t getAuxValue2() const { return m_AuxValue2; }
    void setAuxValue2(int32_t v) { m_AuxValue2 = v; }
    int32_t getWidth() const { return m_Width; }
    void setWidth(int32_t v) { m_Width = v; }
    int32_t getHeight() const { return m_Height; }
    void setHeight(int32_t v) { m_Height = v; }
    int32_t getAuxValue3() const { return m_AuxValue3; }
    void setAuxValue3(int32_t v) { m_AuxValue3 = v; }
    int32_t getFrameRate() const { return m_FrameRate; }
    void setFrameRate(int32_t v) { m_FrameRate = v; }
    bool getDiscontinuity() const { return m_Discontinuity; }
    void setDiscontinuity(bool v) { m_Discontinuity = v; }
    uint8_t *getData() const { return m_Data; }
    int32_t getDataLength() const { return m_DataLength; }
    void setDataLength(int32_t v) { m_DataLength = v; }
    int32_t getBufferSize() const { return m_BufferSize; }
    int32_t getPrivateDataLength() const { return m_PrivateDataLength; }
    uint8_t *getPrivateData() const { return m_PrivateData; }
    int32_t getAuxValue4() const { return m_AuxValue4; }
    void setAuxValue4(int32_t v) { m_AuxValue4 = v; }
    int32_t getAuxValue5() const { return m_AuxValue5; }
    void setAuxValue5(int32_t v) { m_AuxValue5 = v; }
    int32_t getAuxValue6() const { return m_AuxValue6; }
    void setAuxValue6(int32_t v) { m_AuxValue6 = v; }

private:
    void copyFrom(const AVData &other);

    char m_AuxText[kAuxTextSize] = {};
    int32_t m_PackType = 0;
    int32_t m_MediaType = 0;
    int32_t m_EncoderType = 255;
    int32_t m_AuxValue1 = 0;
    int32_t m_SequenceId = 0;
    int32_t m_FrameType = 0;
    int64_t m_TimeStamp = 0;
    int64_t m_TimeStamp2 = 0;
    int32_t m_BitRate = 0;
    int32_t m_AuxValue2 = 1;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_AuxValue3 = 1;
    int32_t m_FrameRate = 0;
    bool m_Discontinuity = false;
    uint8_t *m_Data = nullptr;
    int32_t m_DataLength = 0;
    int32_t m_BufferSize = 0;
    int32_t m_PrivateDataLength = 0;
    uint8_t *m_PrivateData = nullptr;
    int32_t m_AuxValue4 = 0;
    int32_t m_AuxValue5 = 0;
    int32_t m_AuxValue6 = 0;
};

// The media frame in the field order of the exported frame struct, handed to frame
// listeners and used as a read target. It owns Data only while OwnsData is true
// (after allocData); setDataPointer attaches bytes owned elsewhere. Copying an owning
// frame duplicates its bytes; copying an attached frame shares the pointer.
class AVFrameData : public BaseDomain
{
public:
    static constexpr int32_t kTypeId = 42;
    static constexpr int kAuxTextSize = 33;

    AVFrameData();
    AVFrameData(const AVFrameData &other);
    AVFrameData &operator=(const AVFrameData &other);
    ~AVFrameData() override;

    // Allocates an owned buffer; false when Data is already set.
    bool allocData(int32_t size);
    // Copies into the owned buffer; false without a buffer or above BufferSize.
    bool setData(const uint8_t *bytes, int32_t length);
    // Attaches bytes owned elsewhere (an owned buffer is freed first); false for null.
    bool setDataPointer(uint8_t *bytes, int32_t length);
    // False (nothing changed) for null or more than 32 characters.
    bool setAuxText(const char *text);

    const char *getAuxText() const { return m_AuxText; }
    int32_t getPackType() const { return m_PackType; }
    void setPackType(int32_t v) { m_PackType = v; }
    int32_t getMediaType() const { return m_MediaType; }
    void setMediaType(int32_t v) { m_MediaType = v; }
    int32_t getEncoderType() const { return m_EncoderType; }
    void setEncoderType(int32_t v) { m_EncoderType = v; }
    int32_t getAuxValue1() const { return m_AuxValue1; }
    void setAuxValue1(int32_t v) { m_AuxValue1 = v; }
    int32_t getSequenceId() const { return m_SequenceId; }
    void setSequenceId(int32_t v) { m_SequenceId = v; }
    int32_t getFrameType() const { return m_FrameType; }
    void setFrameType(int32_t v) { m_FrameType = v; }
    int64_t getTimeStamp() const { return m_TimeStamp; }
    void setTimeStamp(int64_t v) { m_TimeStamp = v; }
    int64_t getTimeStamp2() const { return m_TimeStamp2; }
    void setTimeStamp2(int64_t v) { m_TimeStamp2 = v; }
    uint8_t *getData() const { return m_Data; }
    int32_t getDataLength() const { return m_DataLength; }
    void setDataLength(int32_t v) { m_DataLength = v; }
    int32_t getFrameRate() const { return m_FrameRate; }
    void setFrameRate(int32_t v) { m_FrameRate = v; }
    int32_t getBitRate() const { return m_BitRate; }
    void setBitRate(int32_t v) { m_BitRate = v; }
    int32_t getAuxValue2() const { return m_AuxValue2; }
    void setAuxValue2(int32_t v) { m_AuxValue2 = v; }
    int32_t getWidth() const { return m_Width; }
    void setWidth(int32_t v) { m_Width = v; }
    int32_t getHeight() const { return m_Height; }
    void setHeight(int32_t v) { m_Height = v; }
    int32_t getAuxValue3() const { return m_AuxValue3; }
    void setAuxValue3(int32_t v) { m_AuxValue3 = v; }
    int32_t getBufferSize() const { return m_BufferSize; }
    int32_t getAuxValue4() const { return m_AuxValue4; }
    void setAuxValue4(int32_t v) { m_AuxValue4 = v; }
    int32_t getAuxValue5() const { return m_AuxValue5; }
    void setAuxValue5(int32_t v) { m_AuxValue5 = v; }
    int32_t getAuxValue6() const { return m_AuxValue6; }
    void setAuxValue6(int32_t v) { m_AuxValue6 = v; }
    bool getOwnsData() const { return m_OwnsData; }

private:
    void copyFrom(const AVFrameData &other);
    void releaseOwned();

    char m_AuxText[kAuxTextSize] = {};
    int32_t m_PackType = 0;
    int32_t m_MediaType = 0;
    int32_t m_EncoderType = 0;
    int32_t m_AuxValue1 = 0;
    int32_t m_SequenceId = 0;
    int32_t m_FrameType = 0;
    int64_t m_TimeStamp = 0;
    int64_t m_TimeStamp2 = 0;
    uint8_t *m_Data = nullptr;
    int32_t m_DataLength = 0;
    int32_t m_FrameRate = 0;
    int32_t m_BitRate = 0;
    int32_t m_AuxValue2 = 1;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_AuxValue3 = 1;
    int32_t m_BufferSize = 0;
    int32_t m_AuxValue4 = 0;
    int32_t m_AuxValue5 = 0;
    int32_t m_AuxValue6 = 0;
    bool m_OwnsData = false;
};

// The header fields both frame records carry (everything but the bytes), copied from one to the
// other in either direction. The packet head's short text stays behind: the interface's frame
// record keeps it empty, so no conversion carries it either way.
template <class From, class To> void copyFrameHeader(const From &in, To &out)
{
    out.setPackType(in.getPackType());
    out.setMediaType(in.getMediaType());
    out.setEncoderType(in.getEncoderType());
    out.setAuxValue1(in.getAuxValue1());
    out.setSequenceId(in.getSequenceId());
    out.setFrameType(in.getFrameType());
    out.setTimeStamp(in.getTimeStamp());
    out.setTimeStamp2(in.getTimeStamp2());
    out.setFrameRate(in.getFrameRate());
    out.setBitRate(in.getBitRate());
    out.setAuxValue2(in.getAuxValue2());
    out.setWidth(in.getWidth());
    out.setHeight(in.getHeight());
    out.setAuxValue3(in.getAuxValue3());
    out.setAuxValue4(in.getAuxValue4());
    out.setAuxValue5(in.getAuxValue5());
    out.setAuxValue6(in.getAuxValue6());
}
