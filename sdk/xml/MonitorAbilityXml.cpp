#include "xml/MonitorAbilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/MotionDetectionRecords.h"
#include "domain/records/RecordFileQueryRecords.h"
#include "domain/records/WorkStateRecords.h"

#include "xml/PTCheckParamXml.h"
#include "xml/TemperatureCheckParamXml.h"
#include "xml/UARTParamXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace MonitorAbilityRows {
using R = MonitorAbility;
constexpr XmlRow kRows[] = {
    xmlAttr("MonitorId", &R::getMonitorId, &R::setMonitorId),
    xmlList<MonitorResolutionXml, R, &R::getMonitorResolutionList, &R::setMonitorResolutionList>(
        "MonitorResolutionList"),
};
} // namespace MonitorAbilityRows
constexpr VM_XML_TABLE(kMonitorAbilityXml, "MonitorAbilityXml", MonitorAbility, "MonitorAbility",
                       MonitorAbilityRows::kRows);

namespace MonitorResolutionRows {
using R = MonitorResolution;
constexpr XmlRow kRows[] = {
    xmlAttr("ResolutionId", &R::getResolutionId, &R::setResolutionId),
    xmlAttr("ResolutionName", &R::getResolutionName, &R::setResolutionName),
    xmlAttr("InputType", &R::getInputType, &R::setInputType),
    xmlAttr("Width", &R::getWidth, &R::setWidth),
    xmlAttr("Height", &R::getHeight, &R::setHeight),
};
} // namespace MonitorResolutionRows
constexpr VM_XML_TABLE(kMonitorResolutionXml, "MonitorResolutionXml", MonitorResolution, "MonitorResolution",
                       MonitorResolutionRows::kRows);

namespace MonitorParamRows {
using R = MonitorParam;
constexpr XmlRow kRows[] = {
    xmlAttr("MonitorId", &R::getMonitorId, &R::setMonitorId),
    xmlAttr("MonitorType", &R::getMonitorType, &R::setMonitorType),
    xmlAttr("MonitorResolutionID", &R::getMonitorResolutionID, &R::setMonitorResolutionID),
};
} // namespace MonitorParamRows
constexpr VM_XML_TABLE(kMonitorParamXml, "MonitorParamXml", MonitorParam, "MonitorParam",
                       MonitorParamRows::kRows);

namespace MonitorTypeRows {
using R = MonitorType;
constexpr XmlRow kRows[] = {
    xmlAttr("TypeId", &R::getMonitorTypeId, &R::setMonitorTypeId),
    xmlAttr("TypeName", &R::getTypeName, &R::setTypeName),
};
} // namespace MonitorTypeRows
constexpr VM_XML_TABLE(kMonitorTypeXml, "MonitorTypeXml", MonitorType, "MonitorType", MonitorTypeRows::kRows);

namespace MosaicParamRows {
using R = MosaicParam;
constexpr XmlRow kRows[] = {
    xmlAttr("Width", &R::getWidth, &R::setWidth),
    xmlAttr("Height", &R::getHeight, &R::setHeight),
};
} // namespace MosaicParamRows
constexpr VM_XML_TABLE(kMosaicParamXml, "MosaicParamXml", MosaicParam, "MosaicParam", MosaicParamRows::kRows);

namespace MemStatisticRows {
using R = MemStatistic;
constexpr XmlRow kRows[] = {
    xmlAttr("MemTotalSize", &R::getMemTotalSize, &R::setMemTotalSize),
    xmlAttr("MemFreeSize", &R::getMemFreeSize, &R::setMemFreeSize),
};
} // namespace MemStatisticRows
constexpr VM_XML_TABLE(kMemStatisticXml, "MemStatisticXml", MemStatistic, "MemStatistic",
                       MemStatisticRows::kRows);

namespace McuInfoRows {
using R = McuInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("ArmName", &R::getArmName, &R::setArmName),
    xmlAttr("ArmAppVer", &R::getArmAppVer, &R::setArmAppVer),
};
} // namespace McuInfoRows
constexpr VM_XML_TABLE(kMcuInfoXml, "McuInfoXml", McuInfo, "McuInfo", McuInfoRows::kRows);

namespace PlayExceptionRows {
using R = PlayException;
constexpr XmlRow kRows[] = {
    xmlAttr("ConsumerId", &R::getConsumerId, &R::setConsumerId),
    xmlAttr("ErrorNO", &R::getErrorNO, &R::setErrorNO),
};
} // namespace PlayExceptionRows
constexpr VM_XML_TABLE(kPlayExceptionXml, "PlayExceptionXml", PlayException, "PlayException",
                       PlayExceptionRows::kRows);

namespace MCUSelfCheckParamRows {
using R = MCUSelfCheckParam;
constexpr XmlRow kRows[] = {
    xmlRecord<PTCheckParamXml, R, &R::getPTCheckParam, &R::setPTCheckParam>("PTCheckParam"),
    xmlRecord<TemperatureCheckParamXml, R, &R::getTemperatureCheckParam, &R::setTemperatureCheckParam>(
        "TemperatureCheckParam"),
    xmlRecord<UARTParamXml, R, &R::getUARTParam, &R::setUARTParam>("UARTParam"),
};
} // namespace MCUSelfCheckParamRows
constexpr VM_XML_TABLE(kMCUSelfCheckParamXml, "MCUSelfCheckParamXml", MCUSelfCheckParam, "MCUSelfCheckParam",
                       MCUSelfCheckParamRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(MonitorAbilityXml, kMonitorAbilityXml)
VM_TABLE_MAPPER_DEFINE(MonitorResolutionXml, kMonitorResolutionXml)
VM_TABLE_MAPPER_DEFINE(MonitorParamXml, kMonitorParamXml)
VM_TABLE_MAPPER_DEFINE(MonitorTypeXml, kMonitorTypeXml)
VM_TABLE_MAPPER_DEFINE(MosaicParamXml, kMosaicParamXml)
VM_TABLE_MAPPER_DEFINE(MemStatisticXml, kMemStatisticXml)
VM_TABLE_MAPPER_DEFINE(McuInfoXml, kMcuInfoXml)
VM_TABLE_MAPPER_DEFINE(PlayExceptionXml, kPlayExceptionXml)
VM_TABLE_MAPPER_DEFINE(MCUSelfCheckParamXml, kMCUSelfCheckParamXml)
