// Every record class against its type id and element name, and the invariants every record
// keeps: its own id after construction, copy and assignment, none changed through BaseDomain&,
// deletion as its own class through BaseDomain*. One row per class; one function checks every row
// through the class's own members, reached by its operations.
#include "domain/DomainContainer.h"
#include "domain/DomainFactory.h"
#include "domain/DomainNameTable.h"
#include "domain/DomainRecordOps.h"
#include "domain/records/AlarmActionRecords.h"
#include "domain/records/AlarmEventRecords.h"
#include "domain/records/AlarmInOutRecords.h"
#include "domain/records/AlarmLogRecords.h"
#include "domain/records/AlarmPolicyRecords.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/AudioQualityRecords.h"
#include "domain/records/AudioTypeRecords.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/AVAbilityTreeRecords.h"
#include "domain/records/AVData.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/CameraGroupRecords.h"
#include "domain/records/CentralManagementRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DataBuffer.h"
#include "domain/records/DeviceCapabilityRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/DeviceConfigRecords.h"
#include "domain/records/DeviceConfigTreeRecords.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/DiskResourceRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/FisheyeDewarpRecords.h"
#include "domain/records/FisheyeKeyboardRecords.h"
#include "domain/records/FisheyeRecords.h"
#include "domain/records/HardwareCapabilityRecords.h"
#include "domain/records/HardwareInfoRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/LogRecordQueryRecords.h"
#include "domain/records/LoiterRuleRecords.h"
#include "domain/records/MediaAbilityRecords.h"
#include "domain/records/MotionDetectionRecords.h"
#include "domain/records/NetworkMulticastRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/OSDRecords.h"
#include "domain/records/PerimeterRuleRecords.h"
#include "domain/records/PeripheralProtocolRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/PrivilegeLanguageRecords.h"
#include "domain/records/PrivilegeSystemRecords.h"
#include "domain/records/ProtocolRecords.h"
#include "domain/records/PTZAbilityRecords.h"
#include "domain/records/PTZRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/QueryInfoRecords.h"
#include "domain/records/QueryResultRecords.h"
#include "domain/records/RecorderDisplayRecords.h"
#include "domain/records/RecorderValueRecords.h"
#include "domain/records/RecordFileQueryRecords.h"
#include "domain/records/RecordingScheduleRecords.h"
#include "domain/records/ScheduleActionRecords.h"
#include "domain/records/SecurityRegistrationRecords.h"
#include "domain/records/SerialPortRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/SnapshotImageRecords.h"
#include "domain/records/SnapshotQueryRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/StorageResourceRecords.h"
#include "domain/records/StorageUploadRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/StreamFormatRecords.h"
#include "domain/records/StreamQualityRecords.h"
#include "domain/records/TamperCountingRecords.h"
#include "domain/records/ThermalRecords.h"
#include "domain/records/TimeRecords.h"
#include "domain/records/TimeSystemRecords.h"
#include "domain/records/UserPrivilegeRecords.h"
#include "domain/records/VideoDisplayRecords.h"
#include "domain/records/WorkStateRecords.h"

#include <gtest/gtest.h>

#include <map>
#include <new>
#include <set>
#include <string>
#include <typeinfo>

namespace {

// A record of one class built in place by the class's own constructors (reached through its
// operations), destroyed by its own destructor.
class Built
{
public:
    // Allocates ops.size raw bytes and builds one record in them: a default one when copyOf is
    // null, else a copy of what it points to. The pointer carries no type, so copyOf must be the
    // address of a live record of the same class that ops describes; nothing here can check that.
    // Plain ::operator new aligns for ordinary types, so the class must not need extended
    // alignment. The new object keeps a reference to ops, which must outlive it.
    explicit Built(const DomainRecordOps &ops, const void *copyOf = nullptr)
        : m_ops(ops), m_at(::operator new(ops.size))
    {
        // A record constructor that throws here leaves this object unfinished, so ~Built will not
        // run and the storage has no other owner. The catch block hands the memory back itself; it
        // must not call destroy, because no record exists in it.
        try {
            // Exactly one of the two runs, so the storage holds one constructed record when the
            // body ends. In invariants(), fresh is made without copyOf and takes the default
            // constructor; copy is given fresh.raw() and takes the copy constructor, into a new
            // block of the same size.
            if (copyOf)
                ops.copyConstruct(m_at, copyOf);
            else
                ops.construct(m_at);
        } catch (...) {
            ::operator delete(m_at);
            // Passes the same exception on so that construction fails for the caller too.
            // Swallowing it would leave a finished Built whose m_at is already freed, and its
            // destructor would then destroy and free that block again.
            throw;
        }
    }
    // Undoes the constructor in reverse: first the record ends, then its storage goes. It runs
    // only for a Built whose constructor finished, so it can count on a live record at m_at.
    ~Built()
    {
        // ::operator delete returns bytes without running a destructor, so memory the record
        // itself holds, such as the buffers of its strings or lists, would leak without this call.
        // After the free it would work on dead memory. The class has to come from the operations,
        // since m_at is a void pointer and has lost it.
        m_ops.destroy(m_at);
        ::operator delete(m_at);
    }
    // One Built owns one block. A memberwise copy would share m_at, and the second destructor
    // would destroy a dead record and free the block twice. To duplicate the record, pass raw() as
    // copyOf, which gives the duplicate storage of its own.
    Built(const Built &) = delete;
    // Overwriting m_at would lose this block and share the other one. Records are assigned through
    // ops.assign on record() instead, which leaves each block with its owner. The reference member
    // already rules out a generated assignment; stating it keeps the rule if that member ever
    // becomes a pointer.
    Built &operator=(const Built &) = delete;

    // The address of the whole record as its own class, which is the form copyConstruct takes. It
    // is not interchangeable with the address of record(): a base part may lie at another place
    // inside an object, and a void pointer has lost the type needed to adjust for that. The
    // address is valid only while this Built lives.
    const void *raw() const { return m_at; }
    // Goes through ops.base because only code that knows the class can turn the void pointer into
    // a proper BaseDomain reference. The result is non-const although the method is const: the
    // constness of a Built covers its pointer, not the record behind it. That is why invariants()
    // can assign to target and self although both are declared const.
    BaseDomain &record() const { return m_ops.base(m_at); }

private:
    // Needed until the very end, since the destructor calls destroy through it. It is a reference
    // and not a copy, so a Built made from a temporary DomainRecordOps would be left with a
    // dangling one; the callers here pass what a row's ops function returns by reference.
    const DomainRecordOps &m_ops;
    // Owned storage, and not null: ::operator new throws when it has no memory instead of
    // returning null. It is set in the initializer list, before the body runs, so that the
    // constructor's catch block and the destructor deal with the same block.
    void *m_at;
};

// Empty text when every invariant holds, else what failed. One function for every class: the
// class's default and copy constructors, assignment and destructor are its own members, reached
// through its operations, so the table costs no code per class.
std::string invariants(const DomainRecordOps &ops, const std::type_info &type)
{
    // Each failed check appends its own words with a leading space and the function goes on, so
    // one run names every broken rule. A class whose copy and self-assignment both go wrong gives
    // " copy self-assignment". The text holds no class name; the calling test adds it to its
    // message.
    std::string why;
    // Source of the copy and of the assignment below, and not modified in between, so both start
    // from plain defaults. As the first record declared it is also the last one destroyed, after
    // those made from it.
    const Built fresh(ops);
    // Taken from a default record and not from the catalogue row, so the checks below ask only
    // whether the class agrees with itself. Whether the id is the documented one is compared
    // separately in the test. A wrong number in a row therefore gives one failure there and none
    // here.
    const int id = fresh.record().getTypeId();
    // On a reference to a polymorphic object typeid looks up the dynamic type at run time, so this
    // sees what was really constructed and not BaseDomain. It fails if the operations build
    // another class than the row names, a mix-up that the id would hide if the two classes had the
    // same one.
    if (typeid(fresh.record()) != type)
        why += " default construction";
    // Uses raw(), since the copy constructor needs the whole record and not its base part. A copy
    // constructor written by hand can forget to carry the id over or can set another one, and the
    // result would still compile and run.
    const Built copy(ops, fresh.raw());
    // For PTZTour both records must report 258; a copy that came out with 0 would add " copy".
    // Only id and type are compared. Field values are outside this check and need tests of their
    // own, such as those for the preset and tour lists in PTZRecordsTest.
    if (copy.record().getTypeId() != id || typeid(copy.record()) != type)
        why += " copy";
    // Assignment works on a live object, unlike the copy constructor, which fills raw storage, so
    // a second default record is built first. It is used twice: as the target of a same-class
    // assignment here, and of a base-only assignment further down.
    const Built target(ops);
    // Both sides are passed as BaseDomain references, the target first. The operations supply the
    // class's own assignment; a plain = between the two references would be resolved for
    // BaseDomain and is a different case, tested below with other.
    ops.assign(target.record(), fresh.record());
    // Both sides held the same id beforehand, so this catches an operator that writes some other
    // value, for instance one that resets the id to 0. The type is not checked again, because
    // assignment cannot change the dynamic type of an existing object.
    if (target.record().getTypeId() != id)
        why += " assignment";
    // Built anew instead of reusing target, so that this check does not depend on what the
    // assignment above left behind.
    const Built self(ops);
    // Both arguments are the same object. An assignment that clears or frees its own members
    // before it reads the source would lose the data it is about to copy, or read freed memory;
    // this is the call that brings it out.
    ops.assign(self.record(), self.record());
    // The contents are not compared, only the id. Damage to other fields shows up here only if it
    // makes the assignment itself, or the record's destruction at the end of the function, go
    // wrong.
    if (self.record().getTypeId() != id)
        why += " self-assignment";
    // Assigning another record's base part changes no id.
    BaseDomain other;
    // With a BaseDomain reference on the left the compiler picks BaseDomain's assignment, whatever
    // class target really has. By the table a plain BaseDomain has id 0, so for PTZTour this
    // demands that 258 is not overwritten by 0. In the BaseDomain row both ids are 0, and the
    // check holds trivially.
    target.record() = other;
    // Works on the target that the same-class assignment has already used. If that one broke the
    // id, this check will usually fail as well, so when the text names both, look at " assignment"
    // first.
    if (target.record().getTypeId() != id)
        why += " base assignment";
    // Deletion through BaseDomain* reaches the record's own destructor (its dynamic type).
    BaseDomain *held = ops.create();
    // The record was made by the class's create operation and is held as a BaseDomain pointer, the
    // way code that does not know the class holds it. Type and id must both come through. A create
    // that returned a plain BaseDomain would fail on the type, and in the rows whose id is not 0
    // on the id too.
    if (typeid(*held) != type || held->getTypeId() != id)
        why += " dynamic type";
    // This function owns what create returned. The checks above append text and do not return
    // early, so the delete is reached after a failed check too. It depends on a virtual destructor
    // in BaseDomain: without one, deleting a derived record through this pointer is undefined
    // behaviour.
    delete held;
    // Empty means that no check appended anything. On the way out the four Built records are
    // destroyed through ops.destroy in the order self, target, copy, fresh, so the in-place
    // destructor is exercised here as well, next to the deletion through the base pointer.
    return why;
}

// The type id of a record of the class with its defaults.
int typeIdOf(const DomainRecordOps &ops)
{
    // The id is read from a living instance with getTypeId, so a whole record is built for one
    // number. It is separate from the records in invariants(), which keeps the comparison with the
    // row independent of the copying and assigning done there.
    const Built fresh(ops);
    // The int is copied into the return value before fresh is destroyed at the closing brace, so
    // the caller gets nothing that refers to the dead record.
    return fresh.record().getTypeId();
}

// Sets what a class is expected to be, its id and element name, beside the means to find out what
// it is, its operations and type. VM_ROW fills the members by position, so their order here and in
// the macro must change together. A row owns nothing: its pointers refer to literals, functions
// and type objects that last as long as the program.
struct CatalogueRow
{
    // The class as spelled in the source, turned into text by the macro. No check depends on its
    // value. It is there for the failure messages, because the tests walk one long table and a
    // bare mismatch of numbers would not tell which class is meant.
    const char *className;
    // Written out in the row and not read from the class, so that an id changed by accident shows
    // up as a mismatch. It is also the key for the name lookup and has to differ from row to row.
    int typeId;              // as documented for the class
    // Not simply the class name: EtResult has the element Result, and ScanAbilityParam has
    // ScanAbilityParamV2. Nor is it unique: HostNetwork (410) and EtHostNetwork (816) share one
    // name, so the tests look up names by id and not ids by name. Null is an expectation too,
    // namely that the id has no entry in the name table.
    const char *elementName; // null: nested only, or raw bytes without an element of their own
    // Holds the function and not its result, so building the table calls none of them. The tests
    // write row.ops() and get the operations when they reach the row.
    const DomainRecordOps &(*ops)();
    // A pointer because std::type_info cannot be copied into the row; the object behind it exists
    // until the program ends. invariants() receives it dereferenced and compares with ==, which is
    // the reliable way. Two typeid expressions for one type are not guaranteed to give the same
    // address.
    const std::type_info *type;
};

// Uses Class for three of the five members, so the class name, operations and type in a row cannot
// belong to different classes, and a misspelled class does not compile. Id and Name remain free
// values for the tests to check. VM_ROW(PTZTour, 258, "PTZTour") becomes {"PTZTour", 258,
// "PTZTour", &domainRecordOps<PTZTour>, &typeid(PTZTour)}. Here typeid is given a type and not an
// object, so no record is built.
#define VM_ROW(Class, Id, Name) {#Class, Id, Name, &domainRecordOps<Class>, &typeid(Class)}

// A class takes part in the tests below only through its row, so a new record class needs one here
// and its header above. Row order carries no meaning beyond the order of the failure messages. An
// id repeated by copying a row is caught by the uniqueness test. Names must match the name table
// letter for letter: AbnormalSpeedAbility goes with "AbnormalSpeedAblity", and changing the
// spelling in the row alone makes the name test fail.
const CatalogueRow kRecords[] = {
    VM_ROW(BaseDomain, 0, "BaseDomain"),
    VM_ROW(AlarmInStatistic, 11, "AlarmInStatistic"),
    VM_ROW(AlarmOutStatistic, 18, "AlarmOutStatistic"),
    VM_ROW(AlarmInfoExQueryParam, 9, "AlarmInfoExQueryParam"),
    VM_ROW(AudioEncodeQuality, 33, "AudioEncodeQuality"),
    VM_ROW(AudioAbility, 31, "AudioAbility"),
    VM_ROW(TimeStruct, 352, "TimeStruct"),
    VM_ROW(InetAddr, 144, "InetAddr"),
    VM_ROW(Version, 368, "Version"),
    VM_ROW(ChannelInfo, 67, "ChannelInfo"),
    VM_ROW(DeviceBaseInfo, 100, "DeviceBaseInfo"),
    VM_ROW(DeviceInfoEx, 106, "DeviceInfoEx"),
    VM_ROW(DeviceId, 1069, "DeviceId"),
    VM_ROW(HostNetwork, 410, "HostNetwork"),
    VM_ROW(User, 364, "User"),
    VM_ROW(DeviceSummaryInfo, 409, "DeviceSummaryInfo"),
    VM_ROW(DataBuffer, 416, nullptr),
    VM_ROW(LanguageAbility, 157, "LanguageAbility"),
    VM_ROW(VideoChannelStatistic, 371, "VideoChannelStatistic"),
    VM_ROW(DeviceAccessParam, 98, "DeviceAccessParam"),
    VM_ROW(CashRegistersParam, 66, "CashRegistersParam"),
    VM_ROW(LiveVideoChannel, 162, "LiveVideoChannel"),
    VM_ROW(LayoutWindow, 163, "LayoutWindow"),
    VM_ROW(LiveVideoLayout, 166, "LiveVideoLayout"),
    VM_ROW(AudioExAbility, 35, "AudioExAbility"),
    VM_ROW(HeartbeatParam, 135, "HeartbeatParam"),
    VM_ROW(InterPhoneRequestInfo, 146, "InterPhoneRequestInfo"),
    VM_ROW(IPAddrSegment, 147, "IPAddrSegment"),
    VM_ROW(IPFilterParam, 150, "IPFilterParam"),
    VM_ROW(PTZNorth, 242, "PTZNorth"),
    VM_ROW(IRPowerItem, 151, "IRPowerItem"),
    VM_ROW(IRPowerParamV2, 152, "IRPowerParamV2"),
    VM_ROW(PTZPointParam, 247, "PTZPointParam"),
    VM_ROW(PTZOperationInfo, 243, "PTZOperationInfo"),
    VM_ROW(PTZPreset, 248, "PTZPreset"),
    VM_ROW(PTZTourPoint, 263, "PTZTourPoint"),
    VM_ROW(PTZTour, 258, "PTZTour"),
    VM_ROW(PTZScan, 251, "PTZScan"),
    VM_ROW(PTZTraceCmdItem, 265, "PTZTraceCmdItem"),
    VM_ROW(PTZTrack, 267, "PTZTrack"),
    VM_ROW(PTZKeeper, 239, "PTZKeeper"),
    VM_ROW(RS485Info, 300, "RS485Info"),
    VM_ROW(RS485DeviceInfo, 299, "RS485DeviceInfo"),
    VM_ROW(RS232DeviceInfo, 296, "RS232DeviceInfo"),
    VM_ROW(EtResult, 801, "Result"),
    VM_ROW(EtDeviceSummaryInfo, 802, "DeviceSummaryInfo"),
    VM_ROW(EtScheduleTime, 805, "ScheduleTime"),
    VM_ROW(EtRecordPolicy, 804, "RecordPolicy"),
    VM_ROW(EtRecordQuery, 809, "RecordQuery"),
    VM_ROW(EtRecordTimeSegment, 811, "RecordTimeSegment"),
    VM_ROW(EtAlarmInfoExRecordSet, 814, "AlarmInfoExRecordSet"),
    VM_ROW(EtResultNumber, 815, "ResultNumber"),
    VM_ROW(EtHostNetwork, 816, "HostNetwork"),
    VM_ROW(EtAddressReq, 819, "AddressReq"),
    VM_ROW(EtDataChannelReq, 821, "DataChannelReq"),
    VM_ROW(EtVideoStreamReq, 823, "VideoStreamReq"),
    VM_ROW(EtLogReq, 1001, "LogReq"),
    VM_ROW(EtMakeKeyFrame, 1002, "MakeKeyFrame"),
    VM_ROW(EtMicrophoneReq, 1004, "MicrophoneReq"),
    VM_ROW(EtUserName, 1006, "UserName"),
    VM_ROW(EtPrivateLiveVideoLayoutSet, 1007, "PrivateLiveVideoLayoutSet"),
    VM_ROW(EtPTZChannelReq, 1008, "PTZChannelReq"),
    VM_ROW(EtPTZOperation, 1009, "PTZOperation"),
    VM_ROW(EtRecordOpen, 1010, "RecordOpen"),
    VM_ROW(EtTimeStmap, 1011, "TimeStmap"),
    VM_ROW(EtBeginTime, 1012, "BeginTime"),
    VM_ROW(EtRecordSegmentFirstTimeStampResp, 1013, "RecordSegmentFirstTimeStampResp"),
    VM_ROW(EtRecordServiceState, 1014, "RecordServiceState"),
    VM_ROW(EtRecordState, 1015, "RecordState"),
    VM_ROW(EtRegister, 1016, "Register"),
    VM_ROW(EtRegisterResp, 1017, "RegisterResp"),
    VM_ROW(EtRS485ChannelClose, 1018, "RS485ChannelClose"),
    VM_ROW(EtRS485ChannelReq, 1019, "RS485ChannelReq"),
    VM_ROW(EtRS485Data, 1020, "RS485Data"),
    VM_ROW(EtSecurity, 1021, "Security"),
    VM_ROW(EtSessionId, 1023, "SessionId"),
    VM_ROW(EtState, 1024, "State"),
    VM_ROW(EtSplitHead, 1025, "SplitHead"),
    VM_ROW(EtCameraId, 1026, "CameraId"),
    VM_ROW(EtStreamURIReq, 1027, "StreamURIReq"),
    VM_ROW(EtStreamURIResp, 1028, "StreamURIResp"),
    VM_ROW(EtStringList, 1029, "StringList"),
    VM_ROW(EtSystemLogCollect, 1030, "SystemLogCollect"),
    VM_ROW(EtSystemReq, 1031, "SystemReq"),
    VM_ROW(EtSystemResp, 1032, "SystemResp"),
    VM_ROW(EtTextFileData, 1033, "TextFileData"),
    VM_ROW(EtTextFileReadReq, 1034, "TextFileReadReq"),
    VM_ROW(EtTextFileWriteReq, 1035, "TextFileWriteReq"),
    VM_ROW(EtVideoEncodeFormat, 1046, "VideoEncodeFormat"),
    VM_ROW(EtVideoStreamRespParam, 1048, "VideoStreamRespParam"),
    VM_ROW(EtConsumerId, 1050, "ConsumerId"),
    VM_ROW(EtHeadDate, 1051, "HeadDate"),
    VM_ROW(EtWebServerPort, 1052, "WebServerPort"),
    VM_ROW(EtDataChannelId, 1053, "DataChannelId"),
    VM_ROW(EtAlarmLogCollect, 1054, "AlarmLogCollect"),
    VM_ROW(EtAlarmOut, 1055, "AlarmOut"),
    VM_ROW(EtAlarmResp, 1056, "AlarmResp"),
    VM_ROW(EtAlarmStop, 1057, "AlarmStop"),
    VM_ROW(EtAudioStreamReq, 1061, "AudioStreamReq"),
    VM_ROW(EtBroadcastResp, 1062, "BroadcastResp"),
    VM_ROW(EtChangePasswordReq, 1063, "ChangePasswordReq"),
    VM_ROW(EtCOMCloseReq, 1064, "COMCloseReq"),
    VM_ROW(EtCommunicationMode, 1065, "CommunicationMode"),
    VM_ROW(EtCOMOpenReq, 1066, "COMOpenReq"),
    VM_ROW(EtCOMWriteData, 1067, nullptr),
    VM_ROW(EtConfigureDeviceTimeReq, 1070, "ConfigureDeviceTimeReq"),
    VM_ROW(EtConfigureVideoEncodeQualityReq, 1071, "ConfigureVideoEncodeQualityReq"),
    VM_ROW(EtVideoOutSwitchFlag, 1073, "VideoOutSwitchFlag"),
    VM_ROW(EtWindowMode, 1074, "WindowMode"),
    VM_ROW(EtModeID, 1075, "ModeID"),
    VM_ROW(EtDecoderReq, 1077, "DecoderReq"),
    VM_ROW(EtDeviceConfigurXmlString, 1078, "DeviceConfigurXmlString"),
    VM_ROW(EtHoldTypeList, 1079, "HoldTypeList"),
    VM_ROW(EtDiskFormatExReq, 1080, "DiskFormatExReq"),
    VM_ROW(EtDiskLoadReq, 1081, "DiskLoadReq"),
    VM_ROW(EtFileName, 1082, "FileName"),
    VM_ROW(EtFileFormatType, 1083, "FileFormatType"),
    VM_ROW(EtFilePosition, 1084, "FilePosition"),
    VM_ROW(EtFileLength, 1085, "FileLength"),
    VM_ROW(EtFileOpenReq, 1086, "FileOpenReq"),
    VM_ROW(EtFilePlayedPosResp, 1087, "FilePlayedPosResp"),
    VM_ROW(EtFileSeekReq, 1088, "FileSeekReq"),
    VM_ROW(EtFileSeekTimeReq, 1089, "FileSeekTimeReq"),
    VM_ROW(EtFileTimeLengthResp, 1090, "FileTimeLengthResp"),
    VM_ROW(EtTotalFrames, 1091, "TotalFrames"),
    VM_ROW(EtHeartbeatReq, 1092, "HeartbeatReq"),
    VM_ROW(EtIntelligenceAnalyseStreamReq, 1093, "IntelligenceAnalyseStreamReq"),
    VM_ROW(EtInterPhoneReq, 1094, "InterPhoneReq"),
    VM_ROW(EtInterPhoneResp, 1095, "InterPhoneResp"),
    VM_ROW(EtAdapterType, 1096, "AdapterType"),
    VM_ROW(EtIPProtoVer, 1097, "IPProtoVer"),
    VM_ROW(EtLongDeviceTime, 1098, "LongDeviceTime"),
    VM_ROW(EtComId, 1099, "ComId"),
    VM_ROW(EtParameters, 1100, "Parameters"),
    VM_ROW(EtParamMode, 1101, "ParamMode"),
    VM_ROW(EtScheme, 1102, "Scheme"),
    VM_ROW(EtSensorType, 1103, "SensorType"),
    VM_ROW(EtAlarmOutId, 1106, "AlarmOutId"),
    VM_ROW(EtImageFormat, 1107, "ImageFormat"),
    VM_ROW(EtOperatorType, 1108, "OperatorType"),
    VM_ROW(EtTimeZone, 1109, "TimeZone"),
    VM_ROW(EtDeviceNodeInfo, 1122, "DeviceNodeInfo"),
    VM_ROW(EtDeviceNodeFile, 1121, "DeviceNodeFile"),
    VM_ROW(EtInfraredParam, 1123, "InfraredParam"),
    VM_ROW(EtModuleInfo, 1124, "ModuleInfo"),
    VM_ROW(EtFileDataPack, 1125, nullptr),
    VM_ROW(EtDataLength, 1126, "DataLength"),
    VM_ROW(EtDataLengthEx, 1127, "DataLengthEx"),
    VM_ROW(EtVideoControl, 1128, "VideoControl"),
    VM_ROW(EtMotionDetectionStreamReq, 1919, "MotionDetectionStreamReq"),
    VM_ROW(EtFaceDetectionStreamReq, 2051, "FaceDetectionStreamReq"),
    VM_ROW(EtPTZLastStateConfig, 4600, "EtPTZLastStateConfig"),
    VM_ROW(EtPTZUserConfig, 4601, "EtPTZUserConfig"),
    VM_ROW(EtThermalOperation, 6407, "EtThermalOperation"),
    VM_ROW(QueryHandle, 5073, "QueryHandle"),
    VM_ROW(BeginIndex, 5083, "BeginIndex"),
    VM_ROW(EndIndex, 5075, "EndIndex"),
    VM_ROW(QueryInfoType, 5090, "QueryInfoType"),
    VM_ROW(RecordInfo, 276, "RecordInfo"),
    VM_ROW(LogRequestParam, 171, "LogRequestParam"),
    VM_ROW(ZQBool, 5034, "ZQBool"),
    VM_ROW(DiskId, 5080, "DiskId"),
    VM_ROW(MonitorID, 5048, "MonitorID"),
    VM_ROW(Percent, 5033, "Percent"),
    VM_ROW(AlarmOutId, 5079, "AlarmOutId"),
    VM_ROW(ChannelName, 5049, "ChannelName"),
    VM_ROW(GroupId, 5095, "GroupId"),
    VM_ROW(StartIndex, 5074, "StartIndex"),
    VM_ROW(RS485Device, 298, "RS485Device"),
    VM_ROW(RS232Param, 297, "RS232Param"),
    VM_ROW(ZQString, 332, "ZQString"),
    VM_ROW(ZQInterger, 5035, "ZQInterger"),
    VM_ROW(ChannelId, 806, "ChannelId"),
    VM_ROW(StreamId, 5084, "StreamId"),
    VM_ROW(CameraInfo, 63, "CameraInfo"),
    VM_ROW(DeviceListInfo, 5352, "DeviceListInfo"),
    VM_ROW(DetectionArea, 95, "DetectionArea"),
    VM_ROW(UserParam, 367, "UserParam"),
    VM_ROW(UserParamEvent, 5096, "UserParamEvent"),
    VM_ROW(PTZSpeed, 253, "PTZSpeed"),
    VM_ROW(UserDefinedPTZ, 422, "UserDefinedPTZ"),
    VM_ROW(ComData, 80, nullptr),
    VM_ROW(ImageFormat, 143, "ImageFormat"),
    VM_ROW(RecordState, 282, "RecordState"),
    VM_ROW(AVStreamParam, 46, "AVStreamParam"),
    VM_ROW(AVStreamMulticastAddr, 45, "AVStreamMulticastAddr"),
    VM_ROW(AudioInfo, 36, "AudioInfo"),
    VM_ROW(VideoInfo, 378, "VideoInfo"),
    VM_ROW(VideoStreamParamReq, 1104, "VideoStreamParamReq"),
    VM_ROW(PackFormat, 1929, "PackFormat"),
    VM_ROW(Protocol, 1928, "Protocol"),
    VM_ROW(VideoEncodeQuality, 375, "VideoEncodeQuality"),
    VM_ROW(TimeZoneType, 355, "TimeZoneType"),
    VM_ROW(TimeZoneAbility, 353, "TimeZoneAbility"),
    VM_ROW(TimeZoneParam, 354, "TimeZoneParam"),
    VM_ROW(RebootTime, 268, "RebootTime"),
    VM_ROW(TimeRebootParam, 351, "TimeRebootParam"),
    VM_ROW(CpuStatistic, 84, "CpuStatistic"),
    VM_ROW(MemStatistic, 181, "MemStatistic"),
    VM_ROW(DiskStatistic, 127, "DiskStatistic"),
    VM_ROW(DeviceWorkState, 122, "DeviceWorkState"),
    VM_ROW(ScheduleTime, 414, "ScheduleTime"),
    VM_ROW(ScheduleTimeParam, 309, "ScheduleTimeParam"),
    VM_ROW(AlarmLinkageParam, 5064, "AlarmLinkageParam"),
    VM_ROW(AlarmActionParam, 5058, "AlarmActionParam"),
    VM_ROW(AlarmOutAction, 15, "AlarmOutAction"),
    VM_ROW(RecordActionParam, 5060, "RecordActionParam"),
    VM_ROW(PTZActionParam, 5061, "PTZActionParam"),
    VM_ROW(QueryInfo, 1111, "QueryInfo"),
    VM_ROW(QueryResult, 1112, "QueryResult"),
    VM_ROW(RecordMode, 5099, "RecordMode"),
    VM_ROW(AlarmInfo, 406, "AlarmInfo"),
    VM_ROW(AlarmInfoRecordSet, 407, "AlarmInfoRecordSet"),
    VM_ROW(AlarmQueryResult, 1116, "AlarmQueryResult"),
    VM_ROW(AreaParam, 29, "AreaParam"),
    VM_ROW(ColorParam, 79, "ColorParam"),
    VM_ROW(BlindAreaParam, 53, "BlindAreaParam"),
    VM_ROW(ROIInfoParam, 295, "ROIInfoParam"),
    VM_ROW(DetectionAreaV2, 96, "DetectionAreaV2"),
    VM_ROW(PolygonArea, 2036, nullptr),
    VM_ROW(IntelligentEvent, 2000, nullptr),
    VM_ROW(LineCross, 165, "LineCross"),
    VM_ROW(PixelToRealSize, 2035, nullptr),
    VM_ROW(AdvancedParam, 2005, "AdvancedParam"),
    VM_ROW(LibCommonAbility, 2037, nullptr),
    VM_ROW(IntelligenceLibInfo, 145, "IntelligenceLibInfo"),
    VM_ROW(AdvancedAbility, 2004, "AdvancedAbility"),
    VM_ROW(PerimeterRegionParam, 2029, nullptr),
    VM_ROW(TripWireRegionParam, 2032, nullptr),
    VM_ROW(MultiTripWireRegionParam, 2017, nullptr),
    VM_ROW(ConverseRegionParam, 2008, nullptr),
    VM_ROW(AbnormalSpeedRegionParam, 2003, nullptr),
    VM_ROW(PerimeterParam, 2028, "PerimeterParam"),
    VM_ROW(TripWireParam, 2031, "TripWireParam"),
    VM_ROW(MultiTripWireParam, 2016, "MultiTripWireParam"),
    VM_ROW(AbnormalSpeedParam, 2002, "AbnormalSpeedParam"),
    VM_ROW(ConverseParam, 2007, "ConverseParam"),
    VM_ROW(PerimeterAbility, 2027, "PerimeterAbility"),
    VM_ROW(TripWireAbility, 2030, "TripWireAbility"),
    VM_ROW(MultiTripWireAbility, 2015, "MultiTripWireAbility"),
    VM_ROW(ConverseAbility, 2006, "ConverseAbility"),
    VM_ROW(AbnormalSpeedAbility, 2001, "AbnormalSpeedAblity"),
    VM_ROW(LoiterRegionParam, 2011, nullptr),
    VM_ROW(MultiLoiterRegionParam, 2014, nullptr),
    VM_ROW(NoParkingRegionParam, 2020, nullptr),
    VM_ROW(ObjLeftRegionParam, 2023, nullptr),
    VM_ROW(ObjMovedRegionParam, 2025, nullptr),
    VM_ROW(LoiterParam, 2010, "LoiterParam"),
    VM_ROW(MultiLoiterParam, 2013, "MultiLoiterParam"),
    VM_ROW(ObjLeftParam, 2022, "ObjLeftParam"),
    VM_ROW(ObjMovedParam, 2024, "ObjMovedParam"),
    VM_ROW(NoParkingParam, 2019, "NoParkingParam"),
    VM_ROW(LoiterAbility, 2009, "LoiterAbility"),
    VM_ROW(MultiLoiterAbility, 2012, "MultiLoiterAbility"),
    VM_ROW(NoParkingAbility, 2018, "NoParkingAbility"),
    VM_ROW(ObjLeftAbility, 2021, "ObjLeftAbility"),
    VM_ROW(ObjMovedAbility, 2026, "ObjMovedAbility"),
    VM_ROW(SignalBadParam, 2034, "SignalBadParam"),
    VM_ROW(CameraTamperParam, 2038, "CameraTamperParam"),
    VM_ROW(HCNTRegionParam, 2042, nullptr),
    VM_ROW(HCNTParam, 2043, "HCNTParam"),
    VM_ROW(SignalBadAbility, 2033, "SignalBadAbility"),
    VM_ROW(CameraTamperAbility, 2039, "CameraTamperAbility"),
    VM_ROW(HCNTAbility, 2040, "HCNTAbility"),
    VM_ROW(HCNTQueryCondition, 2044, "HCNTQueryCondition"),
    VM_ROW(HCNTItem, 2045, nullptr),
    VM_ROW(HCNTQueryResult, 2046, "HCNTQueryResult"),
    VM_ROW(ThermalAbility, 6400, "ThermalAbility"),
    VM_ROW(ThermalImagerConfigureParam, 6402, "ThermalImagerConfigureParam"),
    VM_ROW(ZQPointCoordinate, 6408, "ZQPointCoordinate"),
    VM_ROW(TemperatureAreaAndAlarmParam, 6403, "TemperatureAreaAndAlarmParam"),
    VM_ROW(ThermalAreaOperationConfig, 6404, "ThermalAreaOperationConfig"),
    VM_ROW(ThermalTemperatureMeasureParam, 6405, "ThermalTemperatureMeasureParam"),
    VM_ROW(AreaFeatureTemperature, 6409, "AreaFeatureTemperature"),
    VM_ROW(ThermalPointTemperature, 6413, "ThermalPointTemperature"),
    VM_ROW(TemperatureAlarmDeployment, 6406, "TemperatureAlarmDeployment"),
    VM_ROW(NVRThermalAlarmLinkage, 6460, "NVRThermalAlarmLinkage"),
    VM_ROW(RGBColor, 292, "RGBColor"),
    VM_ROW(OSDGlobalParam, 214, "OSDGlobalParam"),
    VM_ROW(OSDInfo, 215, "OSDInfo"),
    VM_ROW(VideoOSDFontType, 381, "VideoOSDFontType"),
    VM_ROW(OSDType, 1892, "OSDType"),
    VM_ROW(OSDTimeFormatType, 219, "OSDTimeFormatType"),
    VM_ROW(OSDFontAbility, 212, "OSDFontAbility"),
    VM_ROW(OSDFormatAbility, 213, "OSDFormatAbility"),
    VM_ROW(AudioInType, 37, "AudioInType"),
    VM_ROW(AudioOutType, 38, "AudioOutType"),
    VM_ROW(AudioEncodeType, 34, "AudioEncodeType"),
    VM_ROW(AudioDecodeType, 32, "AudioDecodeType"),
    VM_ROW(AudioProcessParam, 1890, nullptr),
    VM_ROW(VideoResolution, 386, "VideoResolution"),
    VM_ROW(BlindTypeAbility, 1893, "BlindTypeAbility"),
    VM_ROW(ROILevelQP, 1858, "ROILevelQP"),
    VM_ROW(ROIAbility, 293, "ROIAbility"),
    VM_ROW(SVCStreamAbility, 1859, nullptr),
    VM_ROW(SignalQuality, 427, nullptr),
    VM_ROW(MotionDetectionParamV2, 194, "MotionDetectionParamV2"),
    VM_ROW(AlarmSourceParam, 5054, "AlarmSourceParam"),
    VM_ROW(IOAlarmInSourceParam, 5055, "IOAlarmInSourceParam"),
    VM_ROW(MotionDetectSourceParam, 5056, "MotionDetectSourceParam"),
    VM_ROW(DiskAlarmSourceParam, 5057, "DiskAlarmSourceParam"),
    VM_ROW(NetworkAlarmSourceParam, 5094, "NetworkAlarmSourceParam"),
    VM_ROW(PIRAlarmSourceParam, 5107, nullptr),
    VM_ROW(VideoLostAlarmParam, 5020, "VideoLostAlarmParam"),
    VM_ROW(NVRIntelligenceAlarm, 5014, "NVRIntelligenceAlarm"),
    VM_ROW(ScheduleTimeSegment, 310, "ScheduleTimeSegment"),
    VM_ROW(RecordBackupCondition, 269, "RecordBackupCondition"),
    VM_ROW(SnapshotParameter, 323, "SnapshotParameter"),
    VM_ROW(PTZParam, 245, "PTZParam"),
    VM_ROW(PTZProtocol, 250, "PTZProtocol"),
    VM_ROW(PTZTimerTimeSegment, 257, "PTZTimerTimeSegment"),
    VM_ROW(PTZOSDParam, 244, nullptr),
    VM_ROW(PTZStageToSpeedParam, 255, "PTZStageToSpeedParam"),
    VM_ROW(PTZSpeedParam, 254, "PTZSpeedParam"),
    VM_ROW(MagnifyPTSpeedParam, 1879, nullptr),
    VM_ROW(PTSpeedTable, 1880, nullptr),
    VM_ROW(TraceAbilityParam, 358, "TraceAbilityParam"),
    VM_ROW(TourAbilityParam, 357, "TourAbilityParam"),
    VM_ROW(ScanAbilityParam, 302, "ScanAbilityParamV2"),
    VM_ROW(PresetPosAbilityParam, 1883, nullptr),
    VM_ROW(MaxOpticalMagnificationParam, 1875, "MaxOpticalMagnificationParam"),
    VM_ROW(TiltAngleDisplayParam, 1881, nullptr),
    VM_ROW(VerticalMaxPositionParam, 1882, nullptr),
    VM_ROW(GuardPosAbilityParam, 1884, nullptr),
    VM_ROW(InfraredLampAbilityParam, 1885, nullptr),
    VM_ROW(DueNorthAbilityParam, 1886, nullptr),
    VM_ROW(TimerAbilityParam, 1887, nullptr),
    VM_ROW(ThreeDimensionalPositionAbilityParam, 1888, nullptr),
    VM_ROW(BrushParam, 417, "BrushParam"),
    VM_ROW(LightParam, 418, "LightParam"),
    VM_ROW(FileSystem, 132, "FileSystem"),
    VM_ROW(DiskAttributeEx, 125, "DiskAttributeEx"),
    VM_ROW(FileSystemAbility, 133, "FileSystemAbility"),
    VM_ROW(DiskSummaryInfo, 5085, "DiskSummaryInfo"),
    VM_ROW(RaidAbility, 5102, "RaidAbility"),
    VM_ROW(PartionalDevice, 5003, nullptr),
    VM_ROW(CycleBufferAbility, 1925, nullptr),
    VM_ROW(POEAbility, 5351, nullptr),
    VM_ROW(ExternComInfo, 1915, nullptr),
    VM_ROW(ExternInterface, 131, "ExternInterface"),
    VM_ROW(SearchDeviceInfoEx, 5018, "SearchDeviceInfoEx"),
    VM_ROW(DeviceSearchParam, 116, "DeviceSearchParam"),
    VM_ROW(NetworkCardAbility, 202, "NetworkCardAbility"),
    VM_ROW(PortMapping, 1917, "PortMapping"),
    VM_ROW(IpRangeInfo, 1912, nullptr),
    VM_ROW(I3GMessageConnectPolicyParam, 138, "I3GMessageConnectPolicyParam"),
    VM_ROW(I3GTimeConnectPolicyParam, 142, "I3GTimeConnectPolicyParam"),
    VM_ROW(CommunicationSecurityParam, 82, "CommunicationSecurityParam"),
    VM_ROW(CMSRegisterServerParamV2, 77, "CMSRegisterServerParamV2"),
    VM_ROW(CMSDeviceRegisterInfoParam, 70, "CMSDeviceRegisterInfoParam"),
    VM_ROW(CMSCameraRegisterInfoParam, 69, "CMSCameraRegisterInfoParam"),
    VM_ROW(CMSExternConfigParamV2, 72, "CMSExternConfigParamV2"),
    VM_ROW(FisheyeMountAbility, 4503, "FisheyeMountAbility"),
    VM_ROW(FisheyeMountParam, 4504, "FisheyeMountParam"),
    VM_ROW(FisheyeDewarpMode, 4501, "FisheyeDewarpMode"),
    VM_ROW(FisheyeVideoAbility, 4507, "FisheyeVideoAbility"),
    VM_ROW(FisheyeDewarpModeParam, 4502, "FisheyeDewarpModeParam"),
    VM_ROW(VideoRect, 4500, "VideoRect"),
    VM_ROW(Privilege, 225, "Privilege"),
    VM_ROW(SystemUser, 348, "SystemUser"),
    VM_ROW(LanguageType, 158, "LanguageType"),
    VM_ROW(RebootWeekTime, 5015, nullptr),
    VM_ROW(ZQAttributeList, 5002, nullptr),
    VM_ROW(LayoutModel, 161, "LayoutModel"),
    VM_ROW(LayoutAbility, 159, "LayoutAbility"),
    VM_ROW(LayoutVDRectInfo, 5300, "LayoutVDRectInfo"),
    VM_ROW(CanvasProper, 65, "CanvasProper"),
    VM_ROW(SubWinDecodingAbility, 344, "SubWinDecodingAbility"),
    VM_ROW(LayoutDecodingAbility, 160, "LayoutDecodingAbility"),
    VM_ROW(DecodingAbility, 94, "DecodingAbility"),
    VM_ROW(MonitorResolution, 185, "MonitorResolution"),
    VM_ROW(MonitorAbility, 183, "MonitorAbility"),
    VM_ROW(MonitorTypeAbility, 5251, nullptr),
    VM_ROW(WebAbility, 5013, nullptr),
    VM_ROW(MessageMediaPlayerEvent, 5311, "MessageMediaPlayerEvent"),
    VM_ROW(LogInfo, 168, "LogInfo"),
    VM_ROW(LogQueryResult, 1114, "LogQueryResult"),
    VM_ROW(RecordTimeSegment, 413, "RecordTimeSegment"),
    VM_ROW(RecordQueryResult, 412, "RecordQueryResult"),
    VM_ROW(SVCStreamParam, 346, "SVCStreamParam"),
    VM_ROW(VideoSystem, 390, "VideoSystem"),
    VM_ROW(CameraSVCStreamParam, 420, "CameraSVCStreamParam"),
    VM_ROW(CameraROIInfoParam, 421, "CameraROIInfoParam"),
    VM_ROW(ChannelStreamParam, 5007, "ChannelStreamParam"),
    VM_ROW(PrivilegeUser, 228, "PrivilegeUser"),
    VM_ROW(PrivilegeGroup, 226, "PrivilegeGroup"),
    VM_ROW(IOAlarmEvent, 5067, "IOAlarmEvent"),
    VM_ROW(DiskAlarmEvent, 5065, "DiskAlarmEvent"),
    VM_ROW(NetworkAlarmEvent, 5068, "NetworkAlarmEvent"),
    VM_ROW(PIRAlarmEvent, 221, "PIRAlarmEvent"),
    VM_ROW(MotionDetectEvent, 5066, "MotionDetectEvent"),
    VM_ROW(IOAlarmOutActionParam, 5059, "IOAlarmOutActionParam"),
    VM_ROW(DetectServiceCtrlParam, 5008, "DetectServiceCtrlParam"),
    VM_ROW(HardwareCapability, 5052, "HardwareCapability"),
    VM_ROW(SoftwareCapability, 5053, "SoftwareCapability"),
    VM_ROW(NetworkAbility, 199, "NetworkAbility"),
    VM_ROW(DiskAbility, 5086, "DiskAbility"),
    VM_ROW(ExternUARTAbility, 1916, "ExternUARTAbility"),
    VM_ROW(I3GAbilityParam, 137, "I3GAbilityParam"),
    VM_ROW(WifiAbilityParam, 395, "WifiAbilityParam"),
    VM_ROW(SNMPSecurityAbility, 1927, "SNMPSecurityAbility"),
    VM_ROW(DiskParam, 5076, "DiskParam"),
    VM_ROW(RaidInfo, 426, "RaidInfo"),
    VM_ROW(DiskReport, 5077, "DiskReport"),
    VM_ROW(RecordPolicy, 411, "RecordPolicy"),
    VM_ROW(FileAttribute, 5151, "FileAttribute"),
    VM_ROW(BackupTask, 47, "BackupTask"),
    VM_ROW(BackupDeviceInfo, 5004, "BackupDeviceInfo"),
    VM_ROW(UpdateSoftwareDeviceInfo, 5150, "UpdateSoftwareDeviceInfo"),
    VM_ROW(ToneArmParam, 356, "ToneArmParam"),
    VM_ROW(LoudhailerParam, 173, "LoudhailerParam"),
    VM_ROW(PTZTimer, 256, "PTZTimer"),
    VM_ROW(MulticastParam, 197, "MulticastParam"),
    VM_ROW(WifiParam, 398, "WifiParam"),
    VM_ROW(WifiHotspotParam, 396, "WifiHotspotParam"),
    VM_ROW(NetworkCardStatus, 203, "NetworkCardStatus"),
    VM_ROW(DDNSProvider, 92, "DDNSProvider"),
    VM_ROW(ChannelAccessParam, 5005, "ChannelAccessParam"),
    VM_ROW(NvrRawDataForwardingMapParam, 5371, "NvrRawDataForwardingMapParam"),
    VM_ROW(SmartConfigureParam, 5322, "SmartConfigureParam"),
    VM_ROW(NVRManufacturer, 5321, "NVRManufacturer"),
    VM_ROW(CameraDevice, 59, "CameraDevice"),
    VM_ROW(DeviceType, 120, "DeviceType"),
    VM_ROW(DeviceName, 817, "DeviceName"),
    VM_ROW(DeviceTime, 818, "DeviceTime"),
    VM_ROW(MonitorParam, 184, "MonitorParam"),
    VM_ROW(LiveVideoRate, 5303, "LiveVideoRate"),
    VM_ROW(OperateLayoutVDRect, 5301, "OperateLayoutVDRect"),
    VM_ROW(OperateRecordPlayback, 5306, "OperateRecordPlayback"),
    VM_ROW(FisheyeVideoLayoutSupport, 4514, "FisheyeVideoLayoutSupport"),
    VM_ROW(OSDUserParam, 5072, "OSDUserParam"),
    VM_ROW(NTPParam, 206, "NTPParam"),
    VM_ROW(VideoSystemParam, 1852, "VideoSystemParam"),
    VM_ROW(LanguageId, 1072, "LanguageId"),
    VM_ROW(SystemServiceInfo, 347, "SystemServiceInfo"),
    VM_ROW(SystemRebootType, 5332, "SystemRebootType"),
    VM_ROW(NVRTimeRebootParam, 5027, "NVRTimeRebootParam"),
    VM_ROW(UpdateSoftware, 5152, "UpdateSoftware"),
    VM_ROW(TimeOut, 1131, "TimeOut"),
    VM_ROW(DevicePortMappingParam, 1918, "DevicePortMappingParam"),
    VM_ROW(Client8021x, 429, "Client8021x"),
    VM_ROW(DevicePort, 111, "DevicePort"),
    VM_ROW(PPPoEParam, 224, "PPPoEParam"),
    VM_ROW(MTUParam, 195, "MTUParam"),
    VM_ROW(StartMapPort, 5372, "StartMapPort"),
    VM_ROW(NetId, 807, "NetId"),
    VM_ROW(I3GPolicyParam, 140, "I3GPolicyParam"),
    VM_ROW(I3GStateParam, 141, "I3GStateParam"),
    VM_ROW(WifiStateParam, 399, "WifiStateParam"),
    VM_ROW(WifiNetworkParam, 397, "WifiNetworkParam"),
    VM_ROW(P2PParam, 423, "P2PParam"),
    VM_ROW(RtspUrlInfo, 1924, "RtspUrlInfo"),
    VM_ROW(DeviceDetectSearchParam, 5009, "DeviceDetectSearchParam"),
    VM_ROW(DDNSParam, 90, "DDNSParam"),
    VM_ROW(VarnekDDNSAbility, 5028, "VarnekDDNSAbility"),
    VM_ROW(VarnekDDNSParam, 5021, "VarnekDDNSParam"),
    VM_ROW(BonjourServiceParam, 55, "BonjourServiceParam"),
    VM_ROW(UpnpServiceParam, 363, "UpnpServiceParam"),
    VM_ROW(AlarmServiceParam, 25, "AlarmServiceParam"),
    VM_ROW(SNMPParam, 1926, "SNMPParam"),
    VM_ROW(FTPParam, 134, "FTPParam"),
    VM_ROW(SMTPActionParam, 5062, "SMTPActionParam"),
    VM_ROW(DeviceSecurityParam, 117, "DeviceSecurityParam"),
    VM_ROW(UserPasswordLevel, 424, "UserPasswordLevel"),
    VM_ROW(ProtocolSecurityParam, 233, "ProtocolSecurityParam"),
    VM_ROW(SystemUserParam, 349, "SystemUserParam"),
    VM_ROW(NetworkPrivilegeAbility, 1914, "NetworkPrivilegeAbility"),
    VM_ROW(NetworkPrivilegeInfo, 1913, "NetworkPrivilegeInfo"),
    VM_ROW(CMSRegisterInfoParam, 74, "CMSRegisterInfoParam"),
    VM_ROW(CMSProtocolParam, 73, "CMSProtocolParam"),
    VM_ROW(SystemAlarmParam, 5019, "SystemAlarmParam"),
    VM_ROW(ManualAlarmParam, 419, "ManualAlarmParam"),
    VM_ROW(AlarmSourceID, 5069, "AlarmSourceID"),
    VM_ROW(AlarmActionID, 5070, "AlarmActionID"),
    VM_ROW(VideoLostAlarmEvent, 5097, "VideoLostAlarmEvent"),
    VM_ROW(NVRIntelligenceAlarmEvent, 5098, "NVRIntelligenceAlarmEvent"),
    VM_ROW(AlarmPushSwitchParam, 1923, "AlarmPushSwitchParam"),
    VM_ROW(AlarmPushParam, 1920, "AlarmPushParam"),
    VM_ROW(BackupSettingParameter, 5031, "BackupSettingParameter"),
    VM_ROW(BackupReq, 5044, "BackupReq"),
    VM_ROW(BackupTaskQueryReq, 5045, "BackupTaskQueryReq"),
    VM_ROW(BackupDeviceName, 5100, "BackupDeviceName"),
    VM_ROW(TaskId, 1130, "TaskId"),
    VM_ROW(RecordDirInfo, 271, "RecordDirInfo"),
    VM_ROW(NVRDeviceAbility, 208, "NVRDeviceAbility"),
    VM_ROW(NVRBandwidthUtilsation, 5353, "NVRBandwidthUtilsation"),
    VM_ROW(HeterlogousOutputParam, 5250, "HeterlogousOutputParam"),
    VM_ROW(LastPlayLayout, 5050, "LastPlayLayout"),
    VM_ROW(MessageControlUIOperate, 5210, "MessageControlUIOperate"),
    VM_ROW(LiveVideoPlayerParam, 5302, "LiveVideoPlayerParam"),
    VM_ROW(RecordChannelPlayback, 5305, "RecordChannelPlayback"),
    VM_ROW(RecordPlaybackParam, 5304, "RecordPlaybackParam"),
    VM_ROW(OperateLogInfo, 5260, "OperateLogInfo"),
    VM_ROW(TranspondServiceParam, 5221, "TranspondServiceParam"),
    VM_ROW(DeviceInfo, 105, "DeviceInfo"),
    VM_ROW(FisheyeAbility, 4510, "FisheyeAbility"),
    VM_ROW(FisheyeParam, 4513, "FisheyeParam"),
    VM_ROW(FisheyeVideoLayout, 4508, "FisheyeVideoLayout"),
    VM_ROW(PTZParamEx, 246, "PTZParamEx"),
    VM_ROW(PTZKeyboardParam, 241, "PTZKeyboardParam"),
    VM_ROW(AudioProcessAbility, 1911, "AudioProcessAbility"),
    VM_ROW(AudioProcessInfo, 1889, "AudioProcessInfo"),
    VM_ROW(CLBRParam, 2048, "CLBRParam"),
    VM_ROW(StreamConfigure, 339, "StreamConfigure"),
    VM_ROW(StreamEncodeAbilityItem, 1856, nullptr),
    VM_ROW(StreamEncodeAbility, 340, "StreamEncodeAbility"),
    VM_ROW(StreamlInfo, 341, "StreamlInfo"),
    VM_ROW(SourceResolutionAbility, 334, "SourceResolutionAbility"),
    VM_ROW(SourceResolution, 333, "SourceResolution"),
    VM_ROW(CameraVideoSystem, 119, "CameraVideoSystem"),
    VM_ROW(VideoQuality, 385, "VideoQuality"),
    VM_ROW(SpecialCustom, 336, "SpecialCustom"),
    VM_ROW(VideoStreamRequestInfo, 388, "VideoStreamRequestInfo"),
    VM_ROW(VideoStreamResponseInfo, 389, "VideoStreamResponseInfo"),
    VM_ROW(StorageInitParam, 5087, "StorageInitParam"),
    VM_ROW(LocalStorageParam, 5341, "LocalStorageParam"),
    VM_ROW(RecordChannelReq, 5043, "RecordChannelReq"),
    VM_ROW(BackupStateQueryReq, 5046, "BackupStateQueryReq"),
    VM_ROW(HDStorageInitParam, 425, "HDStorageInitParam"),
    VM_ROW(RaidGlobalConfig, 428, "RaidGlobalConfig"),
    VM_ROW(WritePolicy, 403, "WritePolicy"),
    VM_ROW(SpacePolicy, 335, "SpacePolicy"),
    VM_ROW(UploadPolicy, 362, "UploadPolicy"),
    VM_ROW(UpdateParam, 361, "UpdateParam"),
    VM_ROW(AlarmLinkagePolicy, 5063, "AlarmLinkagePolicy"),
    VM_ROW(AlarmActionPolicy, 5001, "AlarmActionPolicy"),
    VM_ROW(ChannelIOAlarmEvent, 5101, "ChannelIOAlarmEvent"),
    VM_ROW(AlarmType, 27, "AlarmType"),
    VM_ROW(RecordAlarmSourceParam, 5088, "RecordAlarmSourceParam"),
    VM_ROW(AlarmPushServerAddress, 1922, "AlarmPushServerAddress"),
    VM_ROW(AppTokenList, 1921, "AppTokenList"),
    VM_ROW(VideoLoseDetectionEvent, 379, "VideoLoseDetectionEvent"),
    VM_ROW(FaceDetectParam, 2050, "FaceDetectParam"),
    VM_ROW(FisheyePTZPreset, 4505, "FisheyePTZPreset"),
    VM_ROW(RegionDewarp, 4509, "RegionDewarp"),
    VM_ROW(FisheyeRegionDewarp, 4506, "FisheyeRegionDewarp"),
    VM_ROW(ZMAParam, 404, "ZMAParam"),
    VM_ROW(SendMailAction, 312, "SendMailAction"),
    VM_ROW(AlarmPTZActionEx, 22, "AlarmPTZActionEx"),
    VM_ROW(AlarmAction, 1, "AlarmAction"),
    VM_ROW(AlarmRecordAction, 23, "AlarmRecordAction"),
    VM_ROW(AlarmPTZAction, 21, "AlarmPTZAction"),
    VM_ROW(AlarmOverlayAction, 19, "AlarmOverlayAction"),
    VM_ROW(NVRAlarmAction, 5000, nullptr),
    VM_ROW(AlarmEvent, 3, "AlarmEvent"),
    VM_ROW(AlarmRecordPolicy, 24, "AlarmRecordPolicy"),
    VM_ROW(AlarmData, 2, "AlarmData"),
    VM_ROW(AlarmExType, 4, "AlarmExType"),
    VM_ROW(AlarmParam, 20, "AlarmParam"),
    VM_ROW(ConfigChangeFlag, 83, "ConfigChangeFlag"),
    VM_ROW(AlarmIOEvent, 12, "AlarmIOEvent"),
    VM_ROW(CameraMaskEvent, 64, "CameraMaskEvent"),
    VM_ROW(AlarmQueryInfo, 1115, "AlarmQueryInfo"),
    VM_ROW(AlarmLogQueryParam, 13, "AlarmLogQueryParam"),
    VM_ROW(AlarmLogRecordSet, 14, "AlarmLogRecordSet"),
    VM_ROW(MotionDetectionParam, 193, "MotionDetectionParam"),
    VM_ROW(MotionDetectionAbilityConfigure, 189, "MotionDetectionAbilityConfigure"),
    VM_ROW(MotionDetectionEvent, 190, "MotionDetectionEvent"),
    VM_ROW(MotionDetectionEventV2, 191, "MotionDetectionEventV2"),
    VM_ROW(OcclusionDetectionParam, 210, "OcclusionDetectionParam"),
    VM_ROW(OcclusionDetectionEvent, 209, "OcclusionDetectionEvent"),
    VM_ROW(MosaicParam, 187, "MosaicParam"),
    VM_ROW(ROIConfigure, 294, "ROIConfigure"),
    VM_ROW(PIRAlarmAbility, 220, "PIRAlarmAbility"),
    VM_ROW(NetworkAlarmParam, 201, "NetworkAlarmParam"),
    VM_ROW(DiskAlarmParam, 123, "DiskAlarmParam"),
    VM_ROW(DiskAlarmParamV2, 124, "DiskAlarmParamV2"),
    VM_ROW(VideoDisplayConfigure, 374, "VideoDisplayConfigure"),
    VM_ROW(VideoOSDFont, 380, "VideoOSDFont"),
    VM_ROW(VideoOSDInfo, 382, "VideoOSDInfo"),
    VM_ROW(VideoDisplayDeviceInfo, 373, "VideoDisplayDeviceInfo"),
    VM_ROW(VideoOutAbility, 384, "VideoOutAbility"),
    VM_ROW(WindowModeInfo, 400, "WindowModeInfo"),
    VM_ROW(WorkingMode, 401, "WorkingMode"),
    VM_ROW(WorkingModeAbility, 402, "WorkingModeAbility"),
    VM_ROW(SnapshotParam, 322, "SnapshotParam"),
    VM_ROW(SnapshotParamEX, 324, "SnapshotParamEX"),
    VM_ROW(SnapshotStorageParam, 329, "SnapshotStorageParam"),
    VM_ROW(RemoteSnapshotParam, 289, "RemoteSnapshotParam"),
    VM_ROW(ManualSnapshotParameter, 177, "ManualSnapshotParameter"),
    VM_ROW(SnapShotConfig, 320, "SnapShotConfig"),
    VM_ROW(SnapshotFile, 321, "SnapshotFile"),
    VM_ROW(SnapshotTriggerParameter, 330, "SnapshotTriggerParameter"),
    VM_ROW(SnapshotQueryCondition, 326, "SnapshotQueryCondition"),
    VM_ROW(SnapshotQueryInfo, 1117, "SnapshotQueryInfo"),
    VM_ROW(SnapshotQueryResult, 1118, "SnapshotQueryResult"),
    VM_ROW(SnapshotStatus, 328, "SnapshotStatus"),
    VM_ROW(SnapshotSpaceInfo, 327, "SnapshotSpaceInfo"),
    VM_ROW(RecordFile, 273, "RecordFile"),
    VM_ROW(RecordFileEx, 274, "RecordFileEx"),
    VM_ROW(RecordFileSearchParam, 275, "RecordFileSearchParam"),
    VM_ROW(RecordSummaryInfo, 286, "RecordSummaryInfo"),
    VM_ROW(RecordQueryCondition, 280, "RecordQueryCondition"),
    VM_ROW(RecordQueryInfo, 1119, "RecordQueryInfo"),
    VM_ROW(LogQueryInfo, 1113, "LogQueryInfo"),
    VM_ROW(RecordStreamCtrlInfo, 284, "RecordStreamCtrlInfo"),
    VM_ROW(PlayException, 222, "PlayException"),
    VM_ROW(RecordStreamResponseInfo, 285, "RecordStreamResponseInfo"),
    VM_ROW(Response, 415, "Response"),
    VM_ROW(ResponseInfo, 291, "ResponseInfo"),
    VM_ROW(ScanRegistersParam, 303, "ScanRegistersParam"),
    VM_ROW(ProtocolConfigAbility, 229, "ProtocolConfigAbility"),
    VM_ROW(ProtocolType, 234, "ProtocolType"),
    VM_ROW(ProtocolInfo, 232, "ProtocolInfo"),
    VM_ROW(ProtocolConfigParam, 230, "ProtocolConfigParam"),
    VM_ROW(ProtocolConfigParamItem, 231, "ProtocolConfigParamItem"),
    VM_ROW(ProtocolTypeInfo, 235, "ProtocolTypeInfo"),
    VM_ROW(PTZAbility, 237, "PTZAbility"),
    VM_ROW(PTZTourNode, 260, "PTZTourNode"),
    VM_ROW(PTCheckParam, 236, "PTCheckParam"),
    VM_ROW(NetworkParam, 205, "NetworkParam"),
    VM_ROW(ServerParameter, 314, "ServerParameter"),
    VM_ROW(MulticastInfo, 196, "MulticastInfo"),
    VM_ROW(I3GNetworkParam, 139, "I3GNetworkParam"),
    VM_ROW(NasStorageParam, 198, "NasStorageParam"),
    VM_ROW(RegisterParam, 288, "RegisterParam"),
    VM_ROW(SecurityParam, 311, "SecurityParam"),
    VM_ROW(LoginSession, 170, "LoginSession"),
    VM_ROW(LoginFailedUser, 167, "LoginFailedUser"),
    VM_ROW(PrivilegeModule, 227, "PrivilegeModule"),
    VM_ROW(AlarmInId, 1105, "AlarmInId"),
    VM_ROW(AlarmInDeviceInfo, 6, "AlarmInDeviceInfo"),
    VM_ROW(AlarmInDevice, 5, "AlarmInDevice"),
    VM_ROW(AlarmOutDeviceInfo, 17, "AlarmOutDeviceInfo"),
    VM_ROW(AlarmOutDevice, 16, "AlarmOutDevice"),
    VM_ROW(CMSRegisterParam, 75, "CMSRegisterParam"),
    VM_ROW(CMSRegisterServerParam, 76, "CMSRegisterServerParam"),
    VM_ROW(CMSExternConfigParam, 71, "CMSExternConfigParam"),
    VM_ROW(CMSStreamParam, 78, "CMSStreamParam"),
    VM_ROW(CWMPParam, 85, "CWMPParam"),
    VM_ROW(AlcatelSIPParam, 28, "AlcatelSIPParam"),
    VM_ROW(DecoderRequestInfo, 93, "DecoderRequestInfo"),
    VM_ROW(DataChannelRequesInfo, 89, "DataChannelRequesInfo"),
    VM_ROW(CameraGroup, 61, "CameraGroup"),
    VM_ROW(CameraGroupRelation, 62, "CameraGroupRelation"),
    VM_ROW(CycleGroup, 87, "CycleGroup"),
    VM_ROW(CyclePictureParam, 88, "CyclePictureParam"),
    VM_ROW(CycleCameraGroupRelation, 86, "CycleCameraGroupRelation"),
    VM_ROW(BitrateType, 48, "BitrateType"),
    VM_ROW(BlindAbilityConfigure, 50, "BlindAbilityConfigure"),
    VM_ROW(BlindAreaInfo, 52, "BlindAreaInfoV2"),
    VM_ROW(AVAbility, 1851, nullptr),
    VM_ROW(UserVideoParam, 58, nullptr),
    VM_ROW(VideoEncoderAbilityParam, 1866, nullptr),
    VM_ROW(VideoEncoderParamItem, 1867, nullptr),
    VM_ROW(AudioEncodeTypeParam, 1854, nullptr),
    VM_ROW(AudioDecodeTypeParam, 1853, nullptr),
    VM_ROW(VideoResolutionAbilityParam, 1863, nullptr),
    VM_ROW(VideoResolutionAbilityParamItem, 1864, nullptr),
    VM_ROW(VideoCaptureParam, 1969, nullptr),
    VM_ROW(UserVideoConfig, 1873, "UserVideoConfig"),
    VM_ROW(AVAbilityConfig, 1850, "AVAbilityConfig"),
    VM_ROW(VideoEncoderAbilityConfig, 1865, "VideoEncoderAbilityConfig"),
    VM_ROW(VideoResolutionAbilityConfig, 1862, "VideoResolutionAbilityConfig"),
    VM_ROW(VideoAbilityParam, 1874, nullptr),
    VM_ROW(BaseStream, 1870, "BaseStream"),
    VM_ROW(VideoEncoderParam, 1872, nullptr),
    VM_ROW(VideoAbility, 369, "VideoAbility"),
    VM_ROW(SensorAbility, 313, "SensorAbility"),
    VM_ROW(BlindAbility, 49, "BlindAbility"),
    VM_ROW(OSDAbility, 211, "OSDAbility"),
    VM_ROW(MotionDetectionAbility, 188, "MotionDetectionAbility"),
    VM_ROW(PTZAbilityParam, 238, "PTZAbilityParam"),
    VM_ROW(ScheduleWeek, 308, "ScheduleWeek"),
    VM_ROW(ScheduleRecordPolicy, 305, "ScheduleRecordPolicy"),
    VM_ROW(ScheduleRecordParam, 304, "ScheduleRecordParam"),
    VM_ROW(SavePolicy, 301, "SavePolicy"),
    VM_ROW(RecordQualityParam, 279, "RecordQualityParam"),
    VM_ROW(RecordBackupParam, 270, "RecordBackupParam"),
    VM_ROW(RecordDirSpaceInfo, 272, "RecordDirSpaceInfo"),
    VM_ROW(ManualRecordPolicy, 175, "ManualRecordPolicy"),
    VM_ROW(ManualRecordParameter, 174, "ManualRecordParameter"),
    VM_ROW(ManualRecordStatus, 176, "ManualRecordStatus"),
    VM_ROW(ManualRecord, 808, "ManualRecord"),
    VM_ROW(MachineInfo, 5089, "MachineInfo"),
    VM_ROW(VideoDeviceAccessParam, 372, "VideoDeviceAccessParam"),
    VM_ROW(VirtualChannelInfo, 391, "VirtualChannelInfo"),
    VM_ROW(WebServerInfo, 394, "WebServerInfo"),
    VM_ROW(DDNSInfo, 1891, "DDNSInfo"),
    VM_ROW(Viss3XParam, 393, "Viss3XParam"),
    VM_ROW(DeviceTimeSyncParam, 5051, "DeviceTimeSyncParam"),
    VM_ROW(UARTParam, 360, "UARTParam"),
    VM_ROW(TemperatureCheckParam, 350, "TemperatureCheckParam"),
    VM_ROW(UserDefineParamItem, 366, "UserDefineParamItem"),
    VM_ROW(UserDefineParam, 365, "UserDefineParam"),
    VM_ROW(ThermalOperateResultCode, 6412, "ThermalOperateResultCode"),
    VM_ROW(McuInfo, 179, "McuInfo"),
    VM_ROW(MCUSelfCheckParam, 180, "MCUSelfCheckParam"),
    VM_ROW(EncodeQuality, 129, "EncodeQuality"),
    VM_ROW(DeviceVideoEncodeQuality, 121, "DeviceVideoEncodeQuality"),
    VM_ROW(DisplayParam, 128, "DisplayParam"),
    VM_ROW(MonitorType, 186, "MonitorType"),
    VM_ROW(Resolution, 290, "Resolution"),
    VM_ROW(OSDPrintTime, 218, "OSDPrintTime"),
    VM_ROW(DeviceProductInfo, 112, "DeviceProductInfo"),
    VM_ROW(DeviceConfigureInfo, 101, "DeviceConfigureInfo"),
    VM_ROW(DeviceServiceParam, 118, "DeviceServiceParam"),
    VM_ROW(CommunicationParam, 81, "CommunicationParam"),
    VM_ROW(DeviceResetCommandInfo, 114, "DeviceResetCommandInfo"),
    VM_ROW(DeviceDateTime, 102, "DeviceDateTime"),
    VM_ROW(DeviceImageFormat, 104, "DeviceImageFormat"),
    VM_ROW(DeviceOSDInfo, 109, "DeviceOSDInfo"),
    VM_ROW(DeviceROIInfoParam, 115, "DeviceROIInfoParam"),
    VM_ROW(DeviceAVStreamParam, 99, "DeviceAVStreamParam"),
    VM_ROW(DeviceMcuInfo, 107, "DeviceMcuInfo"),
    VM_ROW(DeviceRecordStatReport, 113, "DeviceRecordStatReport"),
    VM_ROW(BroadcastParam, 56, "BroadcastParam"),
    VM_ROW(GPIOSignalConfigItem, 1801, nullptr),
    VM_ROW(COMConfigItem, 1802, nullptr),
    VM_ROW(VirtualUARTItem, 1803, nullptr),
    VM_ROW(VirtualGPIOSignalItem, 1810, nullptr),
    VM_ROW(InternalPTZParam, 1804, nullptr),
    VM_ROW(VirtualPTZParam, 1805, nullptr),
    VM_ROW(FisheyePTZParam, 4512, nullptr),
    VM_ROW(PTZControlDeviceParam, 1808, nullptr),
    VM_ROW(VirtualPTZParamItem, 1806, nullptr),
    VM_ROW(FisheyePTZParamItem, 4511, nullptr),
    VM_ROW(PTZControlDeviceParamItem, 1809, nullptr),
    VM_ROW(PTZControlDeviceItem, 1807, nullptr),
    VM_ROW(AudioInterphoneConfigure, 1813, nullptr),
    VM_ROW(AudioInTypeAbility, 1811, nullptr),
    VM_ROW(AudioOutTypeAbility, 1812, nullptr),
    VM_ROW(HardwareInfo, 1800, "HardwareInfo"),
};

} // namespace

// The two checks answer different questions: whether the id is the documented one, and whether the
// class keeps whatever id it has. With 259 in the PTZTour row the first would fail, 259 against
// 258, while the second would still pass, because invariants() takes its id from the class.
TEST(RecordCatalogue, EveryClassCarriesItsIdAndKeepsItsInvariants)
{
    // The checks inside are EXPECT and not ASSERT, so a class that fails is reported and the loop
    // goes on with the next row. An exception is different: it ends the whole test, and the rows
    // after it stay unchecked.
    for (const CatalogueRow &row : kRecords) {
        // The row's value stands first as the expected one. typeIdOf has already destroyed its
        // record when the comparison happens, so nothing of it is left when invariants() starts.
        EXPECT_EQ(row.typeId, typeIdOf(row.ops())) << row.className;
        // Comparing with an empty text instead of testing a flag makes the failure output itself
        // list the broken rules, followed by the class name. One side is a std::string, so the
        // comparison is by content and not by address.
        EXPECT_EQ("", invariants(row.ops(), *row.type)) << row.className;
    }
}

// Sets the lookup in DomainFactory against the names written in the rows. A row with a name must
// be found with exactly that text, and a row without one must not be found. No record is built
// here, so this test can fail for a class whose construction and copying are in order, and the
// other way round.
TEST(RecordCatalogue, ElementNamesFollowTheNameTable)
{
    for (const CatalogueRow &row : kRecords) {
        // A marker that no row uses as its element name. It tells a lookup that left the string
        // alone from one that cleared it or wrote to it. Declared inside the loop, it also keeps a
        // name found for one row from being taken for the result of the next.
        std::string name = "unchanged";
        // The answer comes in two parts: the return value says whether the id has a name, and the
        // string receives it. The flag is stored because each branch below checks it against a
        // different expectation.
        const bool named = DomainFactory::getDomainName(row.typeId, name);
        // The null test has to come first, since comparing a null character pointer with a
        // std::string is undefined behaviour. PTZTour (258, "PTZTour") takes this branch,
        // DataBuffer (416, null) the other.
        if (row.elementName) {
            // Not fatal, so the comparison below still runs. If the id is missing from the lookup,
            // that comparison shows "unchanged" as the name received, which points to a missing
            // entry and not to a misspelled one.
            EXPECT_TRUE(named) << row.className;
            // An exact comparison of the text, including case and suffixes: the row of
            // BlindAreaInfo is satisfied by "BlindAreaInfoV2" and not by its class name.
            EXPECT_EQ(row.elementName, name) << row.className;
        } else {
            // Fails when an id gets an element name while its row still says null. The message
            // prints the name that was found, so it can be entered in the row if the class is now
            // meant to have an element of its own.
            EXPECT_FALSE(named) << row.className << " is nested only but named " << name;
            // A lookup that finds nothing must also leave the caller's string as it was. Checking
            // the return value alone would let through a lookup that returns false but empties the
            // string on the way.
            EXPECT_EQ("unchanged", name) << row.className;
        }
    }
}

// Two classes with one id could not be told apart where the id alone identifies them, as in the
// name lookup. This test looks at the numbers in the rows only. That they are the real ids of the
// classes is established by the first test, so the two have to pass together to mean anything for
// the classes.
TEST(RecordCatalogue, TypeIdsAreUnique)
{
    // Holds the ids of the rows visited so far. With a set, the insert itself answers whether the
    // id was there before, and no separate search is needed.
    std::set<int> seen;
    // insert returns a pair whose second part is false when the value is already present. With ids
    // 5, 6, 5 the third row fails, and the message names that later class only; the earlier one
    // has to be found by searching the table for the id. An id used three times is reported twice.
    for (const CatalogueRow &row : kRecords)
        EXPECT_TRUE(seen.insert(row.typeId).second) << row.className << " shares type id " << row.typeId;
}

// Every type id of the element name table belongs to exactly one catalogued class, so no record
// that travels as XML is missing; the classes without a name are those that travel only nested.
TEST(RecordCatalogue, EveryNamedTypeIdHasExactlyOneClass)
{
    // Counts the rows for each id. A set would show only presence, while the count lets the check
    // below tell a missing class (0) from a doubled one (2).
    std::map<int, int> rowsById;
    // For an id not seen before, operator[] first creates an entry with 0, so the first row with
    // that id brings it to 1. The map must be complete before the name table is walked, as the
    // order of the rows has nothing to do with the order of its entries.
    for (const CatalogueRow &row : kRecords)
        ++rowsById[row.typeId];
    // Gathers the ids of the name table for the last loop, which asks the question the other way
    // round: from the class to the table and not from the table to the class.
    std::set<int> named;
    // Walks the name table itself and does not go through getDomainName. A lookup can only confirm
    // ids that are already known from the rows, whereas the walk also comes across entries that
    // have no class.
    for (std::size_t i = 0; i < kDomainNameTableSize; ++i) {
        const DomainNameRow &entry = kDomainNameTable[i];
        // An id entered twice in the name table collapses to one element, so this set says only
        // that the id has a name, not how many.
        named.insert(entry.typeId);
        // For an id that no row has, operator[] adds an entry with 0 and returns it, so the
        // failure reads 1 against 0 and the message gives the element name that lacks a class. The
        // added entry does no harm, because rowsById is not used after this loop. In practice, a
        // new entry in the name table calls for a new row in kRecords.
        EXPECT_EQ(1, rowsById[entry.typeId]) << entry.name << " (" << entry.typeId << ")";
    }
    // Both arguments are booleans that must agree. A row with a name whose id is not in the table
    // gives true against false; a row with null whose id is in the table gives false against true.
    // On a set, count yields 0 or 1, so == 1 means present. Only the existence of a name matters
    // here; its text is compared in ElementNamesFollowTheNameTable.
    for (const CatalogueRow &row : kRecords)
        EXPECT_EQ(row.elementName != nullptr, named.count(row.typeId) == 1) << row.className;
}
