#include "mpeg/PSISections.h"

#include "mpeg/Mpeg2Crc.h"

namespace {
// The section behind the pointer field, bounded by the unit: its length + 3 must fit, and the
// CRC over it must give 0.
const uint8_t *checkedSection(const uint8_t *unit, int length, uint8_t tableId, int &sectionLength)
{
    if (unit == nullptr || length < 1 + 3)
        return nullptr;
    const uint8_t *s = unit + 1;
    if (s[0] != tableId)
        return nullptr;
    sectionLength = ((s[1] & 0x0F) << 8) | s[2];
    if (sectionLength + 3 > length - 1)
        return nullptr;
    if (mpeg2Crc32(s, size_t(sectionLength) + 3) != 0)
        return nullptr;
    return s;
}
} // namespace

bool ProgramAssociationSection::read(const uint8_t *unit, int length)
{
    int sl = 0;
    const uint8_t *s = checkedSection(unit, length, 0x00, sl);
    if (s == nullptr || sl < 9)
        return false;
    std::vector<Program> list;
    // Entries start at byte 8 and stop before the CRC.
    for (int read = 0; read < sl - 9 && 8 + read + 4 <= sl + 3 - 4; read += 4) {
        const uint8_t *e = s + 8 + read;
        list.push_back({uint16_t((e[0] << 8) | e[1]), uint16_t(((e[2] & 0x1F) << 8) | e[3])});
    }
    tableId = s[0];
    sectionLength = static_cast<uint16_t>(sl);
    transportStreamId = static_cast<uint16_t>((s[3] << 8) | s[4]);
    version = (s[5] >> 1) & 0x1F;
    programs.swap(list);
    return true;
}

bool ProgramMapSection::read(const uint8_t *unit, int length)
{
    int sl = 0;
    const uint8_t *s = checkedSection(unit, length, 0x02, sl);
    if (s == nullptr || sl < 13)
        return false;
    const int pil = ((s[10] & 0x0F) << 8) | s[11];
    const int end = sl + 3 - 4; // before the CRC
    if (12 + pil > end)
        return false;
    std::vector<Stream> found;
    const int entries = sl - pil - 13;
    for (int read = 0; read < entries;) {
        const int at = 12 + pil + read;
        if (at + 5 > end)
            return false;
        const uint8_t *e = s + at;
        const uint16_t esl = static_cast<uint16_t>(((e[3] & 0x0F) << 8) | e[4]);
        if (at + 5 + esl > end)
            return false;
        found.push_back({0, e[0], uint16_t(((e[1] & 0x1F) << 8) | e[2]), esl});
        read += 5 + esl;
    }
    tableId = s[0];
    sectionLength = static_cast<uint16_t>(sl);
    programNumber = static_cast<uint16_t>((s[3] << 8) | s[4]);
    version = (s[5] >> 1) & 0x1F;
    pcrPid = static_cast<uint16_t>(((s[8] & 0x1F) << 8) | s[9]);
    programInfoLength = static_cast<uint16_t>(pil);
    for (const Stream &st : found) {
        bool listed = false;
        for (Stream &old : streams) {
            if (old.pid == st.pid) {
                // A PID reused after the writer's codec counter wrapped names its new type.
                old.streamType = st.streamType;
                old.esInfoLength = st.esInfoLength;
                listed = true;
            }
        }
        if (!listed)
            streams.push_back(st);
    }
    return true;
}

const ProgramMapSection::Stream *ProgramMapSection::find(uint16_t pid) const
{
    for (const Stream &st : streams)
        if (st.pid == pid)
            return &st;
    return nullptr;
}

bool TextInfoSection::read(const uint8_t *unit, int length)
{
    if (unit == nullptr || length < 1 + 3 || unit[1] != 0x40)
        return false;
    int n = ((unit[2] & 0x0F) << 8) | unit[3];
    if (n > length - 4)
        n = length - 4;
    if (n > kBufferSize - 1)
        n = kBufferSize - 1;
    text.assign(reinterpret_cast<const char *>(unit + 4), n);
    // The text ends at its first zero byte, as a terminated buffer would.
    const size_t zero = text.find('\0');
    if (zero != std::string::npos)
        text.erase(zero);
    return true;
}
