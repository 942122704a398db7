#include "xml/PTZOperationInfoXml.h"

#include "domain/TableMapper.h"
#include "domain/records/PTZRecords.h"
#include "domain/records/SmallCommandRecords.h"

namespace {
constexpr const char *kAlarmIOStateList = "AlarmIOStateList";
constexpr const char *kAlarmIOState = "AlarmIOState";

bool writeAlarmIOStates(const BaseDomain &record, XmlNodeRef node)
{
    uint8_t states[PTZOperationInfo::kAlarmIOStateCount] = {};
    static_cast<const PTZOperationInfo &>(record).getAlarmIOState(states, sizeof(states));
    SafePointer<DomainXmlNode> list(new DomainXmlNode(kAlarmIOStateList));
    for (uint8_t state : states) {
        SafePointer<DomainXmlNode> item(new DomainXmlNode(kAlarmIOState));
        item->setProperty(kAlarmIOState, static_cast<int>(state));
        list->adoptChildNode(item);
    }
    node->adoptChildNode(list);
    return true;
}

bool readAlarmIOStates(XmlNodeRef node, BaseDomain &record)
{
    uint8_t states[PTZOperationInfo::kAlarmIOStateCount] = {};
    DomainXmlNodeList lists;
    node->getConfigNodeList(kAlarmIOStateList, lists);
    for (std::size_t i = 0; i < lists.size() && i < sizeof(states); ++i) {
        int value = 0;
        lists[i]->getProperty(kAlarmIOState, value);
        states[i] = static_cast<uint8_t>(value);
    }
    static_cast<PTZOperationInfo &>(record).setAlarmIOState(states, PTZOperationInfo::kAlarmIOStateCount);
    return true;
}

using P = PTZPointParam;
constexpr XmlRow kPointRows[] = {
    xmlAttr("PanPosion", &P::getPanPosion, &P::setPanPosion),
    xmlAttr("TiltPosion", &P::getTiltPosion, &P::setTiltPosion),
    xmlAttr("ZoomValue", &P::getZoomValue, &P::setZoomValue),
    xmlAttr("DZoomValue", &P::getDZoomValue, &P::setDZoomValue),
    xmlAttr("DayFocusValue", &P::getDayFocusValue, &P::setDayFocusValue),
    xmlAttr("NightFocusValue", &P::getNightFocusValue, &P::setNightFocusValue),
    xmlAttr("PTZID", &P::getPTZID, &P::setPTZID),
};
constexpr VM_XML_TABLE(kPTZPointParamXml, "PTZPointParamXml", PTZPointParam, "PTZPointParam", kPointRows);

// The alarm I/O state list stands between the point child and "PTZVersion"; being a child, it
// prints after the attributes either way, so the hand-written step runs after the rows.
using O = PTZOperationInfo;
constexpr XmlRow kOperationRows[] = {
    xmlAttr("CommonID", &O::getCommonID, &O::setCommonID),
    xmlAttr("PanSpeed", &O::getPanSpeed, &O::setPanSpeed),
    xmlAttr("TiltSpeed", &O::getTiltSpeed, &O::setTiltSpeed),
    xmlAttr("ZoomSpeedValue", &O::getZoomSpeedValue, &O::setZoomSpeedValue),
    xmlAttr("FocusSpeedValue", &O::getFocusSpeedValue, &O::setFocusSpeedValue),
    xmlAttr("DirectionValue", &O::getDirectionValue, &O::setDirectionValue),
    xmlAttr("StopTime", &O::getStopTime, &O::setStopTime),
    xmlAttr("Type", &O::getType, &O::setType),
    xmlRecord<PTZPointParamXml, O, &O::getPTZPointParamV2, &O::setPTZPointParamV2>("PTZPointParamV2"),
    xmlAttr("PTZVersion", &O::getPTZVersion, &O::setPTZVersion),
    xmlAttr("MCUTemperature", &O::getMCUTemperature, &O::setMCUTemperature),
    xmlAttr("VerticalMaxPosition", &O::getVerticalMaxPosition, &O::setVerticalMaxPosition),
};
constexpr VM_XML_TABLE(kPTZOperationInfoXml, "PTZOperationInfoXml", PTZOperationInfo, "PTZOperationInfo",
                       kOperationRows, nullptr, &writeAlarmIOStates, &readAlarmIOStates);

// A missing "Speed" reads as 0, not as the 32 of a new record.
constexpr XmlRow kSpeedRows[] = {
    xmlAttr("ChannelId", &PTZSpeed::getChannelId, &PTZSpeed::setChannelId),
    xmlAttr("Speed", &PTZSpeed::getSpeed, &PTZSpeed::setSpeed),
};
constexpr VM_XML_TABLE(kPTZSpeedXml, "PTZSpeedXml", PTZSpeed, "PTZSpeed", kSpeedRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(PTZOperationInfoXml, kPTZOperationInfoXml)
VM_TABLE_MAPPER_DEFINE(PTZPointParamXml, kPTZPointParamXml)
VM_TABLE_MAPPER_DEFINE(PTZSpeedXml, kPTZSpeedXml)
