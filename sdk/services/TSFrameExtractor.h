#pragma once
// Turns a live frame whose bytes are MPEG transport stream packets (pack format 2) into one plain
// frame: the demultiplexer takes out the elementary-stream unit, its PCR becomes the time in
// microseconds, and the private information block, when the frame carries one, its numbering.

#include "domain/records/AVData.h"
#include "mpeg/MPEG_TS_Unpackager.h"

class TSFrameExtractor
{
public:
    // Grows the demultiplexer's unit buffer to at least bytes (up to the largest unit it takes).
    void reserve(int bytes);
    // One frame of in's packets into out: 0, -213 when they hold no complete frame of a listed
    // stream, -2 when copy is asked and out has no owned buffer large enough. Without copy out
    // points into this object until the next call. The packets of one frame are all in in: the
    // last unit ends with them; a second frame in the same packets is not taken.
    int extract(const AVData &in, AVFrameData &out, bool copy);
    // The last frame taken out, with its discontinuity mark and private data (valid until the
    // next call).
    const AVData &lastFrame() const { return m_frame; }

private:
    MPEG_TS_Unpackager m_unpacker;
    AVData m_frame;
};
