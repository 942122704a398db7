// AMR-NB over opencore-amrnb with the codec object's carry and framing.
#include "media/AMRCodec.h"

#include <opencore-amrnb/interf_dec.h>
#include <opencore-amrnb/interf_enc.h>

#include <cstdint>
#include <cstring>

namespace {
constexpr int kQualityBit = 4;
}

AMREncoder::~AMREncoder()
{
    close();
}

bool AMREncoder::open()
{
    close();
    m_state = Encoder_Interface_init(0);
    return true;
}

void AMREncoder::close()
{
    if (m_state)
        Encoder_Interface_exit(m_state);
    m_state = nullptr;
    m_waiting = 0;
}

bool AMREncoder::encode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes)
{
    if (!m_state || !in || inBytes <= 0 || !out || outCapacity <= 0 || !outBytes)
        return false;
    const int total = m_waiting + inBytes;
    if (outCapacity < (total / kFrameBytes) * kCodedBytes)
        return false;
    if (static_cast<int>(m_carry.size()) < total)
        m_carry.resize(static_cast<size_t>(total));
    std::memcpy(m_carry.data() + m_waiting, in, static_cast<size_t>(inBytes));
    int pos = 0, written = 0;
    short speech[160];
    unsigned char coded[64];
    for (; total - pos >= kFrameBytes; pos += kFrameBytes) {
        std::memcpy(speech, m_carry.data() + pos, sizeof speech);
        const int n = Encoder_Interface_Encode(m_state, MR67, speech, coded, 0);
        if (n != kCodedBytes)
            return false;
        coded[0] |= kQualityBit;
        std::memcpy(out + written, coded, kCodedBytes);
        written += kCodedBytes;
    }
    m_waiting = total - pos;
    std::memmove(m_carry.data(), m_carry.data() + pos, static_cast<size_t>(m_waiting));
    *outBytes = written;
    return true;
}

AMRDecoder::~AMRDecoder()
{
    close();
}

bool AMRDecoder::open()
{
    close();
    m_state = Decoder_Interface_init();
    return true;
}

void AMRDecoder::close()
{
    if (m_state)
        Decoder_Interface_exit(m_state);
    m_state = nullptr;
}

bool AMRDecoder::decode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes)
{
    if (!m_state || !in || inBytes <= 0 || !out || outCapacity <= 0 || !outBytes)
        return false;
    const int frames = inBytes / AMREncoder::kCodedBytes;
    if (outCapacity < frames * AMREncoder::kFrameBytes)
        return false;
    short pcm[160];
    unsigned char frame[AMREncoder::kCodedBytes + 14] = {};
    for (int i = 0; i < frames; ++i) {
        // The library reads as many bytes as the frame type in the first byte
        // says; a padded copy keeps a device's bad type inside our buffer.
        std::memcpy(frame, in + i * AMREncoder::kCodedBytes, AMREncoder::kCodedBytes);
        std::memset(frame + AMREncoder::kCodedBytes, 0, sizeof frame - AMREncoder::kCodedBytes);
        Decoder_Interface_Decode(m_state, frame, pcm, 0);
        std::memcpy(out + i * AMREncoder::kFrameBytes, pcm, AMREncoder::kFrameBytes);
    }
    *outBytes = frames * AMREncoder::kFrameBytes;
    return true;
}
