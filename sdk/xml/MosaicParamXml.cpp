#include "xml/MosaicParamXml.h"

#include "domain/TableMapper.h"
#include "domain/records/MotionDetectionRecords.h"
#include "domain/records/RecordFileQueryRecords.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace MosaicParamRows {
using R = MosaicParam;
constexpr XmlRow kRows[] = {
    xmlAttr("Width", &R::getWidth, &R::setWidth),
    xmlAttr("Height", &R::getHeight, &R::setHeight),
};
} // namespace MosaicParamRows
constexpr VM_XML_TABLE(kMosaicParamXml, "MosaicParamXml", MosaicParam, "MosaicParam", MosaicParamRows::kRows);

namespace PlayExceptionRows {
using R = PlayException;
constexpr XmlRow kRows[] = {
    xmlAttr("ConsumerId", &R::getConsumerId, &R::setConsumerId),
    xmlAttr("ErrorNO", &R::getErrorNO, &R::setErrorNO),
};
} // namespace PlayExceptionRows
constexpr VM_XML_TABLE(kPlayExceptionXml, "PlayExceptionXml", PlayException, "PlayException",
                       PlayExceptionRows::kRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(MosaicParamXml, kMosaicParamXml)
VM_TABLE_MAPPER_DEFINE(PlayExceptionXml, kPlayExceptionXml)
