#include "mpeg/CodecTables.h"

namespace {
struct CodecStreamRow
{
    int32_t codec;
    uint8_t idClass;
    uint8_t streamType;
};

// The order matters: every look-up takes the first matching row.
constexpr CodecStreamRow kCodecStreams[] = {
    {0, 0xE0, 0x10},   // MPEG-4
    {2, 0xE0, 0xE0},   // MJPEG
    {1, 0xE0, 0x1B},   // H.264
    {7, 0xE0, 0x24},   // H.265
    {3, 0xE0, 0xE1},   // SVC
    {110, 0xC0, 0x0F}, // AAC
    {101, 0xC0, 0xF0}, // G.723.1
    {102, 0xC0, 0xF1}, // G.711 A-law
    {103, 0xC0, 0xF2}, // G.711 u-law
    {104, 0xC0, 0xF3}, // G.722
    {105, 0xC0, 0xF4}, // G.726
    {106, 0xC0, 0xF5}, // G.729
    {107, 0xC0, 0xF6}, // AMR
    {108, 0xC0, 0xF7}, // raw PCM
    {204, 0xB0, 0xCC}, // private analysis data
};

struct CodecNameRow
{
    int32_t codec;
    const char *name;
};

constexpr CodecNameRow kCodecNames[] = {
    {0, "Mpeg4"},  {1, "H.264"},  {2, "MJpeg"},  {3, "Svc"},    {4, "H.264"},   {5, "H.264"},
    {7, "H.265"},  {8, "H.265"},  {9, "H.265"},  {101, "G7231"}, {102, "G711A"}, {103, "G711U"},
    {104, "G722"}, {105, "G726"}, {106, "G729"}, {107, "AMR"},  {108, "RAW_PCM"}, {109, "NONE"},
};

const CodecStreamRow *rowOfCodec(int codec)
{
    for (const CodecStreamRow &row : kCodecStreams)
        if (row.codec == codec)
            return &row;
    return nullptr;
}
} // namespace

uint8_t idClassOfCodec(int codec)
{
    const CodecStreamRow *row = rowOfCodec(codec);
    return row ? row->idClass : 0;
}

uint8_t streamTypeOfCodec(int codec)
{
    const CodecStreamRow *row = rowOfCodec(codec);
    return row ? row->streamType : 0;
}

int codecOfStreamType(uint8_t streamType)
{
    for (const CodecStreamRow &row : kCodecStreams)
        if (row.streamType == streamType)
            return row.codec;
    return codectables::kUnknownCodec;
}

const char *codecName(int codec)
{
    for (const CodecNameRow &row : kCodecNames)
        if (row.codec == codec)
            return row.name;
    return "UNKNOWN";
}
