// The mapper factory's rows for alarm sources and actions, record queries and files,
// snapshots, alarm events and detection areas: one row per mapper, in type id order
// (sdk/xml/README.md).

#include "xml/AlarmActionParamKindsXml.h"
#include "xml/AlarmEventXml.h"
#include "xml/AlarmLinkageBaseXml.h"
#include "xml/AlarmOutActionXml.h"
#include "xml/DetectionAreaXml.h"
#include "xml/DomainXmlFactory.h"
#include "xml/MotionDetectionXml.h"
#include "xml/OSDInfoXml.h"
#include "xml/PIRAlarmEventXml.h"
#include "xml/ScheduleTimeXml.h"
#include "xml/SnapshotSettingXml.h"

namespace {
template <class M> IDomainXml *createMapper()
{
    return new M();
}
} // namespace

#define VM_MAPPER(Mapper) Mapper::Record::kTypeId, #Mapper, &createMapper<Mapper>

namespace {
const DomainXmlCatalogueRow kRows[] = {
    {VM_MAPPER(AlarmActionXml)},
    {VM_MAPPER(AlarmOutActionXml)},
    {VM_MAPPER(AlarmOverlayActionXml)},
    {VM_MAPPER(AlarmPTZActionXml)},
    {VM_MAPPER(AlarmPTZActionExXml)},
    {VM_MAPPER(AlarmRecordActionXml)},
    {VM_MAPPER(DetectionAreaXml)},
    {VM_MAPPER(DetectionAreaV2Xml)},
    {VM_MAPPER(MotionDetectionAbilityConfigureXml)},
    {VM_MAPPER(MotionDetectionEventXml)},
    {VM_MAPPER(MotionDetectionEventV2Xml)},
    {VM_MAPPER(MotionDetectionParamXml)},
    {VM_MAPPER(MotionDetectionParamV2Xml)},
    {VM_MAPPER(NetworkAlarmParamXml)},
    {VM_MAPPER(OcclusionDetectionEventXml)},
    {VM_MAPPER(OcclusionDetectionParamXml)},
    {VM_MAPPER(OSDInfoXml)},
    {VM_MAPPER(PIRAlarmAbilityXml)},
    {VM_MAPPER(PIRAlarmEventXml)},
    {VM_MAPPER(ScanRegistersParamXml)},
    {VM_MAPPER(ScheduleRecordParamXml)},
    {VM_MAPPER(ScheduleRecordPolicyXml)},
    {VM_MAPPER(ScheduleWeekXml)},
    {VM_MAPPER(ScheduleTimeParamXml)},
    {VM_MAPPER(ScheduleTimeSegmentXml)},
    {VM_MAPPER(SecurityParamXml)},
    {VM_MAPPER(SendMailActionXml)},
    {VM_MAPPER(SensorAbilityXml)},
    {VM_MAPPER(SnapShotConfigXml)},
    {VM_MAPPER(SnapshotFileXml)},
    {VM_MAPPER(SnapshotParamXml)},
    {VM_MAPPER(ScheduleTimeXml)},
    {VM_MAPPER(SystemAlarmParamXml)},
    {VM_MAPPER(AlarmSourceParamXml)},
    {VM_MAPPER(IOAlarmInSourceParamXml)},
    {VM_MAPPER(MotionDetectSourceParamXml)},
    {VM_MAPPER(DiskAlarmSourceParamXml)},
    {VM_MAPPER(AlarmActionParamXml)},
    {VM_MAPPER(IOAlarmOutActionParamXml)},
    {VM_MAPPER(RecordActionParamXml)},
    {VM_MAPPER(PTZActionParamXml)},
    {VM_MAPPER(SMTPActionParamXml)},
    {VM_MAPPER(AlarmLinkagePolicyXml)},
    {VM_MAPPER(AlarmLinkageParamXml)},
    {VM_MAPPER(DiskAlarmEventXml)},
    {VM_MAPPER(MotionDetectEventXml)},
    {VM_MAPPER(IOAlarmEventXml)},
    {VM_MAPPER(NetworkAlarmEventXml)},
    {VM_MAPPER(AlarmSourceIDXml)},
    {VM_MAPPER(AlarmActionIDXml)},
    {VM_MAPPER(NetworkAlarmSourceParamXml)},
    {VM_MAPPER(ChannelIOAlarmEventXml)},
};
} // namespace

const DomainXmlCatalogueGroup kAlarmXmlGroup = {kRows, std::size(kRows)};
