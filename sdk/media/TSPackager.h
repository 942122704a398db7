// MPEG-2 transport stream packaging of media frames: one program (PAT, PMT), one elementary stream
// per stream kind (video, audio, private data) created by codec and replaced on a codec change,
// each frame one PES packet behind a 19-byte header, PCR and private data in its first packet.
#ifndef MORVANE_MEDIA_TSPACKAGER_H
#define MORVANE_MEDIA_TSPACKAGER_H

#include "mpeg/TS_Packet.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AVData;

class TSPackager
{
public:
    static constexpr uint16_t kTransportStreamId = 0x0100;
    static constexpr uint16_t kProgramNumber = 0x1000;
    static constexpr uint16_t kPmtPid = 0x1000;
    static constexpr uint16_t kNoPid = 0xFFFF;
    static constexpr int kNoStream = -16;
    static constexpr int kShortBuffer = -2;

    explicit TSPackager(uint16_t transportStreamId = kTransportStreamId);
    ~TSPackager();
    TSPackager(TSPackager &&) = default;
    TSPackager &operator=(TSPackager &&) = default;

    void setProgram(uint16_t programNumber, const char *name);
    // The PID for frames of the codec (the stream of its kind created, replaced or reused);
    // 0xFFFF for a codec without stream kind.
    uint16_t pidForCodec(int codec);
    // Writes the frame's packets into out (capacity bytes) and returns their number; -16 when no
    // stream has the PID, -2 when out is too small (see packetCount).
    int packFrame(uint16_t pid, uint8_t *out, int64_t capacity, const AVData &frame);
    // The number of packets packFrame writes for the frame.
    int packetCount(const AVData &frame) const;

    uint16_t pcrPid() const { return m_pcrPid; }
    int pmtVersion() const { return m_pmtVersion; }

private:
    struct Stream
    {
        uint8_t streamId;
        uint8_t streamType;
        uint16_t pid;
        std::string info;
    };
    struct Kind
    {
        uint8_t idClass;
        uint16_t firstPid;
        int counter = 0; // 0: no stream yet
        int codec = -1;
        uint16_t pid = 0;
    };

    const std::vector<uint8_t> &patSection();
    const std::vector<uint8_t> &pmtSection();
    int writeSection(uint16_t pid, const std::vector<uint8_t> &section, uint8_t *out);
    static int sectionPackets(size_t sectionLength);

    uint16_t m_transportStreamId;
    uint16_t m_programNumber = kProgramNumber;
    uint16_t m_pmtPid = kPmtPid;
    std::string m_programInfo;
    bool m_hasProgram = false;
    std::vector<Stream> m_streams; // PMT entries in order of addition
    uint16_t m_pcrPid = 0;
    int m_patVersion = 0;
    int m_pmtVersion = 0;
    bool m_patChanged = true;
    bool m_pmtChanged = true;
    std::vector<uint8_t> m_pat, m_pmt;
    Kind m_kinds[3];
    std::map<uint16_t, std::unique_ptr<TS_Packet>> m_writers;
    uint8_t m_scratch[200];
};

#endif
