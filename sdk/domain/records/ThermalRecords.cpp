// Copy and list code of the records of ThermalRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/ThermalRecords.h"

VM_RECORD_DEFINE(ThermalAbility)
VM_RECORD_DEFINE(ThermalImagerConfigureParam)

namespace {
// The linkage rule of a thermal alarm: every enabled output action gets a linkage entry of its
// kind and number when it has none; nothing is removed.
void linkEnabledOutputs(const RecordList<AlarmOutAction> &actions, RecordList<AlarmLinkageParam> &linkage)
{
    for (const AlarmOutAction &action : actions) {
        if (action.getAlarmOutFlag() == 0)
            continue;
        bool linked = false;
        for (const AlarmLinkageParam &entry : linkage)
            if (entry.getActionType() == action.getActionType() && entry.getActionID() == action.getActionID()) {
                linked = true;
                break;
            }
        if (!linked) {
            AlarmLinkageParam entry;
            entry.setActionType(action.getActionType());
            entry.setActionID(action.getActionID());
            linkage.push_back(entry);
        }
    }
}
} // namespace

TemperatureAlarmDeployment::TemperatureAlarmDeployment(const TemperatureAlarmDeployment &other)
    : DomainRecord()
{
    *this = other;
}

TemperatureAlarmDeployment &TemperatureAlarmDeployment::operator=(const TemperatureAlarmDeployment &other)
{
    if (this == &other)
        return *this;
    m_ScheduleTimeParam = other.m_ScheduleTimeParam;
    m_AlarmLinkageParamList = other.m_AlarmLinkageParamList;
    setAlarmOutActionList(other.m_AlarmOutActionList);
    m_RecordActionParamList = other.m_RecordActionParamList;
    m_PTZActionParamList = other.m_PTZActionParamList;
    return *this;
}

TemperatureAlarmDeployment::~TemperatureAlarmDeployment() = default;

void TemperatureAlarmDeployment::setAlarmOutActionList(const RecordList<AlarmOutAction> &value)
{
    if (&value != &m_AlarmOutActionList)
        m_AlarmOutActionList = value;
    linkEnabledOutputs(m_AlarmOutActionList, m_AlarmLinkageParamList);
}

NVRThermalAlarmLinkage::NVRThermalAlarmLinkage(const NVRThermalAlarmLinkage &other)
    : DomainRecord()
{
    *this = other;
}

NVRThermalAlarmLinkage &NVRThermalAlarmLinkage::operator=(const NVRThermalAlarmLinkage &other)
{
    if (this == &other)
        return *this;
    AlarmSourceParam::operator=(other);
    m_AlarmLinkageParamList = other.m_AlarmLinkageParamList;
    setAlarmOutActionList(other.m_AlarmOutActionList);
    m_RecordActionParamList = other.m_RecordActionParamList;
    m_PTZActionParamList = other.m_PTZActionParamList;
    return *this;
}

NVRThermalAlarmLinkage::~NVRThermalAlarmLinkage() = default;

void NVRThermalAlarmLinkage::setAlarmOutActionList(const RecordList<AlarmOutAction> &value)
{
    if (&value != &m_AlarmOutActionList)
        m_AlarmOutActionList = value;
    linkEnabledOutputs(m_AlarmOutActionList, m_AlarmLinkageParamList);
}
