// The RIFF walk of the WAV reader.
#include "video/WavReader.h"

#include <QFile>

#include <cstring>

namespace {
uint32_t Le32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t Le16(const uint8_t *p)
{
    return uint16_t(p[0] | p[1] << 8);
}

// The body of the chunk AId inside the RIFF/WAVE form: the first such chunk, walking from the
// first inner chunk. A chunk whose size runs past the form (or the file) ends the walk: false.
bool FindChunk(const uint8_t *AData, size_t ASize, const char *AId, const uint8_t *&ABody, size_t &ABodySize)
{
    if (ASize < 12 || std::memcmp(AData, "RIFF", 4) != 0 || std::memcmp(AData + 8, "WAVE", 4) != 0)
        return false;
    // The form ends where its size says, but never past the file.
    const size_t formEnd = 8 + std::min<size_t>(Le32(AData + 4), ASize - 8);
    size_t pos = 12;
    while (pos < formEnd && formEnd - pos >= 8) {
        const uint8_t *head = AData + pos;
        const size_t size = Le32(head + 4);
        const size_t left = formEnd - pos - 8;
        if (std::memcmp(head, AId, 4) == 0) {
            if (size > left)
                return false; // cut short: not a WAV
            ABody = head + 8;
            ABodySize = size;
            return true;
        }
        if (size > left)
            return false;
        // The next chunk after the body and its pad byte to an even size.
        pos += 8 + size + (size & 1);
    }
    return false;
}
} // namespace

bool WavReader::GetWaveFmt(const uint8_t *AData, size_t ASize, RWavFormat &AFmt)
{
    AFmt = RWavFormat();
    const uint8_t *body = nullptr;
    size_t size = 0;
    if (!FindChunk(AData, ASize, "fmt ", body, size))
        return false;
    // Only the first 18 bytes fill the record; a shorter chunk leaves the rest zero.
    uint8_t record[18] = {};
    std::memcpy(record, body, std::min<size_t>(size, sizeof record));
    AFmt.wFormatTag = Le16(record);
    AFmt.nChannels = Le16(record + 2);
    AFmt.nSamplesPerSec = Le32(record + 4);
    AFmt.nAvgBytesPerSec = Le32(record + 8);
    AFmt.nBlockAlign = Le16(record + 12);
    AFmt.wBitsPerSample = Le16(record + 14);
    AFmt.cbSize = Le16(record + 16);
    // Extensible: valid bits (2), channel mask (4), then the sub-format GUID.
    if (AFmt.wFormatTag == RWavFormat::Extensible && size >= 26)
        AFmt.SubFormat = Le16(body + 24);
    return true;
}

bool WavReader::GetWaveData(const uint8_t *AData, size_t ASize, std::vector<uint8_t> &AOut)
{
    const uint8_t *body = nullptr;
    size_t size = 0;
    if (!FindChunk(AData, ASize, "data", body, size))
        return false;
    AOut.assign(body, body + size);
    return true;
}

bool WavReader::ReadFile(const QString &APath, RWavFormat &AFmt, std::vector<uint8_t> &AData)
{
    QFile f(APath);
    if (!f.open(QIODevice::ReadOnly) || f.size() > qint64(MaxFileBytes))
        return false;
    const QByteArray bytes = f.readAll();
    const auto *p = reinterpret_cast<const uint8_t *>(bytes.constData());
    return GetWaveFmt(p, size_t(bytes.size()), AFmt) && GetWaveData(p, size_t(bytes.size()), AData);
}
