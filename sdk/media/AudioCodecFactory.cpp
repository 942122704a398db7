// The codec factories: codec code to codec object.
#include "media/AACCodec.h"
#include "media/AMRCodec.h"
#include "media/AudioCodec.h"
#include "media/G711Codec.h"
#include "media/G7231Codec.h"

bool createAudioEncoder(int codec, SafePointer<IAudioEncoder> &out)
{
    IAudioEncoder *made = nullptr;
    switch (codec) {
    case 101: made = new G7231Encoder; break;
    case 102: made = new G711AEncoder; break;
    case 103: made = new G711UEncoder; break;
    case 107: made = new AMREncoder; break;
    case 108: made = new PcmEncoder; break;
    case 110: made = new AACEncoder; break;
    default: return false;
    }
    out = SafePointer<IAudioEncoder>(made);
    return true;
}

bool createAudioDecoder(int codec, SafePointer<IAudioDecoder> &out)
{
    IAudioDecoder *made = nullptr;
    switch (codec) {
    case 101: made = new G7231Decoder; break;
    case 102: made = new G711ADecoder; break;
    case 103: made = new G711UDecoder; break;
    case 107: made = new AMRDecoder; break;
    case 108: made = new PcmDecoder; break;
    case 110: made = new AACDecoder; break;
    default: return false;
    }
    out = SafePointer<IAudioDecoder>(made);
    return true;
}
