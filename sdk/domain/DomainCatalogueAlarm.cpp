// The record factory's rows for alarm sources and actions, record queries and files,
// snapshots, alarm events and detection areas: one row per record, in type id order, with the
// macros of DomainCatalogue.cpp (sdk/domain/README.md).

#include "domain/DomainFactory.h"
#include "domain/records/AlarmActionRecords.h"
#include "domain/records/AlarmEventRecords.h"
#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/MediaAbilityRecords.h"
#include "domain/records/MotionDetectionRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/OSDRecords.h"
#include "domain/records/PeripheralProtocolRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/RecordingScheduleRecords.h"
#include "domain/records/ScheduleActionRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/SnapshotImageRecords.h"

#define VM_DOMAIN(Class) Class::kTypeId, #Class, nullptr, true, &domainRecordOps<Class>
#define VM_DOMAIN_NAMED(Class, Name) Class::kTypeId, Name, nullptr, true, &domainRecordOps<Class>
#define VM_DOMAIN_UNNAMED(Class, Name) Class::kTypeId, Name, nullptr, false, &domainRecordOps<Class>

namespace {
const DomainCatalogueRow kRows[] = {
    {VM_DOMAIN(AlarmAction)},
    {VM_DOMAIN(AlarmOutAction)},
    {VM_DOMAIN(AlarmOverlayAction)},
    {VM_DOMAIN(AlarmPTZAction)},
    {VM_DOMAIN(AlarmPTZActionEx)},
    {VM_DOMAIN(AlarmRecordAction)},
    {VM_DOMAIN(DetectionAreaV2)},
    {VM_DOMAIN(MotionDetectionAbilityConfigure)},
    {VM_DOMAIN(MotionDetectionEvent)},
    {VM_DOMAIN(MotionDetectionEventV2)},
    {VM_DOMAIN(MotionDetectionParam)},
    {VM_DOMAIN(MotionDetectionParamV2)},
    {VM_DOMAIN(NetworkAlarmParam)},
    {VM_DOMAIN(OcclusionDetectionEvent)},
    {VM_DOMAIN(OcclusionDetectionParam)},
    {VM_DOMAIN(OSDInfo)},
    {VM_DOMAIN(PIRAlarmAbility)},
    {VM_DOMAIN(PIRAlarmEvent)},
    {VM_DOMAIN(ScanRegistersParam)},
    {VM_DOMAIN(ScheduleRecordParam)},
    {VM_DOMAIN(ScheduleRecordPolicy)},
    {VM_DOMAIN(ScheduleWeek)},
    {VM_DOMAIN(ScheduleTimeParam)},
    {VM_DOMAIN(ScheduleTimeSegment)},
    {VM_DOMAIN(SecurityParam)},
    {VM_DOMAIN(SendMailAction)},
    {VM_DOMAIN(SensorAbility)},
    {VM_DOMAIN(SnapShotConfig)},
    {VM_DOMAIN(SnapshotFile)},
    {VM_DOMAIN(SnapshotParam)},
    {VM_DOMAIN(ScheduleTime)},
    {VM_DOMAIN(SystemAlarmParam)},
    {VM_DOMAIN(AlarmSourceParam)},
    {VM_DOMAIN(IOAlarmInSourceParam)},
    {VM_DOMAIN(MotionDetectSourceParam)},
    {VM_DOMAIN(DiskAlarmSourceParam)},
    {VM_DOMAIN(AlarmActionParam)},
    {VM_DOMAIN(IOAlarmOutActionParam)},
    {VM_DOMAIN(RecordActionParam)},
    {VM_DOMAIN(PTZActionParam)},
    {VM_DOMAIN(SMTPActionParam)},
    {VM_DOMAIN(AlarmLinkagePolicy)},
    {VM_DOMAIN(AlarmLinkageParam)},
    {VM_DOMAIN(DiskAlarmEvent)},
    {VM_DOMAIN(MotionDetectEvent)},
    {VM_DOMAIN(IOAlarmEvent)},
    {VM_DOMAIN(NetworkAlarmEvent)},
    {VM_DOMAIN(AlarmSourceID)},
    {VM_DOMAIN(AlarmActionID)},
    {VM_DOMAIN(NetworkAlarmSourceParam)},
    {VM_DOMAIN(ChannelIOAlarmEvent)},
};
} // namespace

const DomainCatalogueGroup kAlarmDomainGroup = {kRows, std::size(kRows)};
