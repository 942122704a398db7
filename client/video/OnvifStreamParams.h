#pragma once

// The stream parameter message of the ONVIF-family library (data type 2): a 16-bit count of the
// first stream at offset 32, of the second at 34, then the first stream's 536-byte parameter
// block at 36 and the second's at 572. The bytes come from outside: a count is read only when
// the message holds it, a block only when it lies whole inside the message.

#include <QtGlobal>

struct ROnvifStreamParams
{
    static constexpr quint32 CountsEnd = 36;
    static constexpr quint32 BlockSize = 536;
    static constexpr quint32 FirstAt = 36;
    static constexpr quint32 SecondAt = FirstAt + BlockSize; // 572
    static constexpr quint32 FirstEnd = SecondAt;            // 572
    static constexpr quint32 SecondEnd = SecondAt + BlockSize; // 1108

    // The blocks to open (null: none): a positive count and the whole block present.
    const unsigned char *First = nullptr;
    const unsigned char *Second = nullptr;
};

// False (nothing to open) for a null buffer or one too short for the counts.
bool ReadOnvifStreamParams(const unsigned char *ABuffer, quint32 ASize, ROnvifStreamParams &AOut);
