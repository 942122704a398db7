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
    // The data has ended (a live frame's packets are all there): the unit begun is taken as
    // complete. The PID of the frame it gave, or 0.
    int endOfData(AVData &record);

    const ProgramAssociationSection &pat() const { return m_pat; }
    const ProgramMapSection &pmt() const { return m_pmt; }
    bool hasText() const { return m_hasText; }
    const std::string &infoText() const { return m_text.text; }

private:
    // Reads the complete unit in the parser: a table (0), a frame of a listed stream (its PID,
    // the record filled), a unit that delimits no payload (0) or one of another PID (-1).
    int readUnit(AVData &record);

    ProgramAssociationSection m_pat;
    ProgramMapSection m_pmt;
    PayloadUnit_Parser m_parser;
    TextInfoSection m_text;
    PESHeader m_pes;
    TS_Packet m_first;
    bool m_hasText = false;
};
