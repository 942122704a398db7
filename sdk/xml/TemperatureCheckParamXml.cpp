#include "xml/TemperatureCheckParamXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DeviceChannelRecords.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace TemperatureCheckParamRows {
using R = TemperatureCheckParam;
constexpr XmlRow kRows[] = {
    xmlAttr("LowestTemperature", &R::getLowestTemperature, &R::setLowestTemperature),
    xmlAttr("PTMoveSpeedValue", &R::getPTMoveSpeedValue, &R::setPTMoveSpeedValue),
    xmlAttr("PTMoveTime", &R::getPTMoveTime, &R::setPTMoveTime),
    xmlAttr("PTMoveTryTimes", &R::getPTMoveTryTimes, &R::setPTMoveTryTimes),
};
} // namespace TemperatureCheckParamRows
constexpr VM_XML_TABLE(kTemperatureCheckParamXml, "TemperatureCheckParamXml", TemperatureCheckParam,
                       "TemperatureCheckParam", TemperatureCheckParamRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(TemperatureCheckParamXml, kTemperatureCheckParamXml)
