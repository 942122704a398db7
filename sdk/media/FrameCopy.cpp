#include "media/FrameCopy.h"

void copyFrameFields(const AVData &from, AVData &to)
{
    to.setAuxText(from.getAuxText());
    to.setPackType(from.getPackType());
    to.setMediaType(from.getMediaType());
    to.setEncoderType(from.getEncoderType());
    to.setAuxValue1(from.getAuxValue1());
    to.setSequenceId(from.getSequenceId());
    to.setFrameType(from.getFrameType());
    to.setTimeStamp(from.getTimeStamp());
    to.setTimeStamp2(from.getTimeStamp2());
    to.setBitRate(from.getBitRate());
    to.setAuxValue2(from.getAuxValue2());
    to.setWidth(from.getWidth());
    to.setHeight(from.getHeight());
    to.setAuxValue3(from.getAuxValue3());
    to.setFrameRate(from.getFrameRate());
    to.setDiscontinuity(from.getDiscontinuity());
    to.setAuxValue4(from.getAuxValue4());
    to.setAuxValue5(from.getAuxValue5());
    to.setAuxValue6(from.getAuxValue6());
}

std::unique_ptr<AVData> ownedFrameCopy(const AVData &from)
{
    auto copy = std::make_unique<AVData>();
    copyFrameFields(from, *copy);
    const int32_t n = from.getDataLength();
    if (n > 0 && from.getData() != nullptr && copy->allocData(n))
        copy->setData(from.getData(), n);
    return copy;
}
