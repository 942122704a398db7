#pragma once
// The PSI sections of a transport stream as the library reads them: program
// association (PAT), program map (PMT) and text sections, each behind a pointer field of 0 and
// closed by the MPEG CRC-32. A section whose length, entries or CRC do not check is refused.

#include <cstdint>
#include <string>
#include <vector>

class ProgramAssociationSection
{
public:
    struct Program
    {
        uint16_t programNumber;
        uint16_t pid;
    };
    // Reads a unit (pointer field, then the section); false leaves the fields as they were.
    bool read(const uint8_t *unit, int length);

    uint8_t tableId = 0;
    uint16_t sectionLength = 0;
    uint16_t transportStreamId = 0;
    uint8_t version = 0;
    std::vector<Program> programs;
};

class ProgramMapSection
{
public:
    struct Stream
    {
        uint8_t streamIdClass; // 0 when read from a stream
        uint8_t streamType;
        uint16_t pid;
        uint16_t esInfoLength;
    };
    // Reads a unit; new PIDs are added to the list, which is never emptied. False leaves the
    // fields as they were.
    bool read(const uint8_t *unit, int length);
    // The stream listed under pid, or null.
    const Stream *find(uint16_t pid) const;

    uint8_t tableId = 0;
    uint16_t sectionLength = 0;
    uint16_t programNumber = 0;
    uint8_t version = 0;
    uint16_t pcrPid = 0;
    uint16_t programInfoLength = 0;
    std::vector<Stream> streams;
};

class TextInfoSection
{
public:
    static constexpr int kBufferSize = 4096;
    // Reads a text section (table id 0x40); false when it is none.
    bool read(const uint8_t *unit, int length);

    std::string text;
};
