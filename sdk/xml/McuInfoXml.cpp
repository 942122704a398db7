#include "xml/McuInfoXml.h"

#include "domain/TableMapper.h"
#include "domain/records/WorkStateRecords.h"
#include "domain/records/WorkStateSharedRecords.h"
#include "domain/records/WorkStateStatisticRecords.h"

#include "xml/PTCheckParamXml.h"
#include "xml/TemperatureCheckParamXml.h"
#include "xml/UARTParamXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace MonitorTypeRows {
using R = MonitorType;
constexpr XmlRow kRows[] = {
    xmlAttr("TypeId", &R::getMonitorTypeId, &R::setMonitorTypeId),
    xmlAttr("TypeName", &R::getTypeName, &R::setTypeName),
};
} // namespace MonitorTypeRows
constexpr VM_XML_TABLE(kMonitorTypeXml, "MonitorTypeXml", MonitorType, "MonitorType", MonitorTypeRows::kRows);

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

VM_TABLE_MAPPER_DEFINE(MonitorTypeXml, kMonitorTypeXml)
VM_TABLE_MAPPER_DEFINE(MemStatisticXml, kMemStatisticXml)
VM_TABLE_MAPPER_DEFINE(McuInfoXml, kMcuInfoXml)
VM_TABLE_MAPPER_DEFINE(MCUSelfCheckParamXml, kMCUSelfCheckParamXml)
