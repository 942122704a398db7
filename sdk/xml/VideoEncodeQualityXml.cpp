#include "xml/VideoEncodeQualityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/StreamQualitySharedRecords.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace VideoEncodeQualityRows {
using R = VideoEncodeQuality;
constexpr XmlRow kRows[] = {
    xmlAttr("VideoSystem", &R::getVideoSystem, &R::setVideoSystem),
    xmlAttr("FrameRate", &R::getFrameRate, &R::setFrameRate),
    xmlAttr("ImageFormatId", &R::getImageFormatId, &R::setImageFormatId),
    xmlAttr("BitRateType", &R::getBitRateType, &R::setBitRateType),
    xmlAttr("BitRate", &R::getBitRate, &R::setBitRate),
    xmlAttr("Quant", &R::getQuant, &R::setQuant),
    xmlAttr("IFrameInterval", &R::getIFrameInterval, &R::setIFrameInterval),
    xmlAttr("EncodeType", &R::getEncodeType, &R::setEncodeType),
    xmlAttr("Quality", &R::getQuality, &R::setQuality),
    xmlAttr("CodingFlag", &R::getCodingFlag, &R::setCodingFlag),
};
} // namespace VideoEncodeQualityRows
constexpr VM_XML_TABLE(kVideoEncodeQualityXml, "VideoEncodeQualityXml", VideoEncodeQuality,
                       "VideoEncodeQuality", VideoEncodeQualityRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(VideoEncodeQualityXml, kVideoEncodeQualityXml)
