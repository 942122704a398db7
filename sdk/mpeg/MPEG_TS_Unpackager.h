#pragma once
// Finds the next complete elementary-stream unit in a run of 188-byte packets, reading the
// program association and program map sections on the way, and fills one frame record from it
// (media type from the stream id, codec from the stream type, PCR as time, private data).

#include "mpeg/PESHeader.h"
#include "mpeg/PSISections.h"
#include "mpeg/PayloadUnit_Parser.h"

#include <cstdint>
#include <string>

class AVData;

class MPEG_TS_Unpackager
{
public:
    void setPayloadBufferSize(int bytes) { m_parser.setBufferSize(bytes); }
    int getPayloadBufferSize() const { return m_parser.bufferSize(); }

    // The PID of the stream whose unit filled the record, or 0 when no frame came out.
    // consumed is always written. The record's Data and PrivateData point into this object
    // and stay valid until the next call.
    int searchPrivateData(const uint8_t *bytes, int length, int &consumed, AVData &record);

    const ProgramAssociationSection &pat() const { return m_pat; }
    const ProgramMapSection &pmt() const { return m_pmt; }
    bool hasText() const { return m_hasText; }
    const std::string &infoText() const { return m_text.text; }

private:
    ProgramAssociationSection m_pat;
    ProgramMapSection m_pmt;
    PayloadUnit_Parser m_parser;
    TextInfoSection m_text;
    PESHeader m_pes;
    TS_Packet m_first;
    bool m_hasText = false;
};
