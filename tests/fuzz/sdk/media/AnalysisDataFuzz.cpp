// Arbitrary bytes as analysis data blocks: through parseAnalysisData, then as a
// private frame through the engine's overlay update (rules, trails, boxes,
// lost targets), followed by one video frame so that target ages move.
#include "domain/records/AVData.h"
#include "media/AnalysisData.h"
#include "media/H264VideoPlayer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    AnalysisDataResult result;
    parseAnalysisData(data, size, &result);

    static H264VideoPlayer *player = [] {
        auto *p = new H264VideoPlayer;
        p->open();
        p->setMaxDelayTime(0);
        p->setPrivateDataEnable(true);
        return p;
    }();
    AVData frame;
    frame.setMediaType(4);
    frame.setEncoderType(204);
    frame.setDataPointer(const_cast<uint8_t *>(data), int32_t(size));
    player->pushVideoFrame(&frame);
    player->decodeOneFrame();
    static uint8_t filler[8] = {0, 0, 0, 1, 9, 0x10};
    AVData video;
    video.setMediaType(1);
    video.setEncoderType(1);
    video.setFrameType(2);
    video.setDataPointer(filler, sizeof filler);
    player->pushVideoFrame(&video);
    player->decodeOneFrame();
    return 0;
}
