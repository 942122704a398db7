// The operation tables of the device configuration controller and the exchange that reads them.
#include "services/DeviceControllerImpl.h"

#include "domain/DomainRecordOps.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DataBuffer.h"
#include "domain/records/LoiterRuleRecords.h"
#include "domain/records/PerimeterRuleRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/ProtocolRecords.h"
#include "domain/records/QueryResultRecords.h"
#include "domain/records/RecorderValueRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/TamperCountingRecords.h"
#include "domain/records/TimeSystemRecords.h"
#include "protocol/RecordRequest.h"

namespace {
constexpr int kAllChannels = -1;
constexpr int kInvalidParameter = -8;
constexpr int kMissingReply = -501;

// Record control: the code, its command and what goes before the record.
enum class RecordLead { Channel, Nothing, FlagTrue, FlagFalse };
struct RecordControl
{
    int code;
    int command;
    RecordLead lead;
};
const RecordControl kRecordControls[] = {
    {1, 41513, RecordLead::Channel},  {2, 41514, RecordLead::Channel},   {3, 41522, RecordLead::Nothing},
    {4, 41519, RecordLead::FlagTrue}, {5, 41520, RecordLead::FlagFalse},
};

// Blind areas (command 35046, reply 35047): the code, its operator type, whose channel and the
// list that follows ChannelId and EtOperatorType.
constexpr int kBlindCommand = 35046;
enum class BlindList { OneArea, AreaId, None, Whole, Read };
struct BlindOperation
{
    int code;
    int operatorType;
    bool allChannels;
    BlindList list;
};
const BlindOperation kBlindOperations[] = {
    {1, 1, false, BlindList::OneArea}, {2, 4, false, BlindList::OneArea}, {3, 2, false, BlindList::AreaId},
    {4, 3, false, BlindList::None},    {5, 7, false, BlindList::AreaId},  {6, 8, true, BlindList::Whole},
    {7, 5, true, BlindList::Read},
};

// Camera analysis records: ChannelId(-1), then for a write the record; a read copies the reply's
// record of the class.
struct AnalysisOperation
{
    int selector;
    int command;
    int typeId;
    const DomainRecordOps &(*ops)();
};
#define VM_ANALYSIS(selector, command, Record) {selector, command, Record::kTypeId, &domainRecordOps<Record>}
const AnalysisOperation kAnalysisReads[] = {
    VM_ANALYSIS(1, 20061, IntelligenceLibInfo),    VM_ANALYSIS(2, 20037, PerimeterAbility),
    VM_ANALYSIS(3, 20039, TripWireAbility),        VM_ANALYSIS(4, 20041, MultiTripWireAbility),
    VM_ANALYSIS(5, 20043, LoiterAbility),          VM_ANALYSIS(6, 20045, MultiLoiterAbility),
    VM_ANALYSIS(7, 20047, ObjLeftAbility),         VM_ANALYSIS(8, 20049, ObjMovedAbility),
    VM_ANALYSIS(9, 20051, AbnormalSpeedAbility),   VM_ANALYSIS(10, 20053, ConverseAbility),
    VM_ANALYSIS(11, 20055, NoParkingAbility),      VM_ANALYSIS(12, 20057, AdvancedAbility),
    VM_ANALYSIS(13, 20059, SignalBadAbility),      VM_ANALYSIS(14, 20066, CameraTamperAbility),
    VM_ANALYSIS(15, 20071, HCNTAbility),           VM_ANALYSIS(115, 20071, HCNTAbility),
    VM_ANALYSIS(102, 20002, PerimeterParam),       VM_ANALYSIS(103, 20005, TripWireParam),
    VM_ANALYSIS(104, 20008, MultiTripWireParam),   VM_ANALYSIS(105, 20011, LoiterParam),
    VM_ANALYSIS(106, 20014, MultiLoiterParam),     VM_ANALYSIS(107, 20017, ObjLeftParam),
    VM_ANALYSIS(108, 20020, ObjMovedParam),        VM_ANALYSIS(109, 20023, AbnormalSpeedParam),
    VM_ANALYSIS(110, 20026, ConverseParam),        VM_ANALYSIS(111, 20029, NoParkingParam),
    VM_ANALYSIS(112, 20032, AdvancedParam),        VM_ANALYSIS(113, 20035, SignalBadParam),
    VM_ANALYSIS(114, 20064, CameraTamperParam),
};
const AnalysisOperation kAnalysisWrites[] = {
    VM_ANALYSIS(102, 20001, PerimeterParam),     VM_ANALYSIS(103, 20004, TripWireParam),
    VM_ANALYSIS(104, 20007, MultiTripWireParam), VM_ANALYSIS(105, 20010, LoiterParam),
    VM_ANALYSIS(106, 20013, MultiLoiterParam),   VM_ANALYSIS(107, 20016, ObjLeftParam),
    VM_ANALYSIS(108, 20019, ObjMovedParam),      VM_ANALYSIS(109, 20022, AbnormalSpeedParam),
    VM_ANALYSIS(110, 20025, ConverseParam),      VM_ANALYSIS(111, 20028, NoParkingParam),
    VM_ANALYSIS(112, 20031, AdvancedParam),      VM_ANALYSIS(113, 20034, SignalBadParam),
    VM_ANALYSIS(114, 20063, CameraTamperParam),  VM_ANALYSIS(115, 20068, HCNTParam),
};
#undef VM_ANALYSIS

constexpr int kSummaryCommand = 30541;
constexpr int kSnapshotCommand = 31041;
constexpr int kResetCommand = 18001;
constexpr int kRestartCommand = 18002;
constexpr int kChannelInfoCommand = 41259;
constexpr int kHCNTQueryCommand = 20073;
constexpr int kROIGetCommand = 35011;
constexpr int kROISetCommand = 35013;

template <class Row, size_t N> const Row *findRow(const Row (&rows)[N], int key)
{
    for (const Row &row : rows)
        if (row.selector == key)
            return &row;
    return nullptr;
}

template <class T> void push(DomainList &list, const T &record)
{
    pushParam(record, list);
}

ChannelId channelRecord(int channel)
{
    ChannelId id;
    id.setId(channel);
    return id;
}

// The first reply record of T, or -501 with out untouched.
template <class T> int take(const DomainList &replies, T &out)
{
    return findReplyRecord(replies, out) ? 0 : kMissingReply;
}

template <class T> int takeList(const DomainList &replies, RecordList<T> &out)
{
    return findReplyList(replies, out) ? 0 : kMissingReply;
}
} // namespace

int DeviceControllerImpl::exchange(int command, const DomainList &requests, DomainList &replies)
{
    const SafePointer<SDKSession> session = currentSession();
    if (!session.get())
        return -4;
    return session->sendCommand(command, requests, replies);
}

int DeviceControllerImpl::getDeviceSummaryInfo(int channel, DeviceSummaryInfo &out)
{
    DomainList requests, replies;
    push(requests, channelRecord(channel));
    if (const int r = exchange(kSummaryCommand, requests, replies); r != 0)
        return r;
    return take(replies, out);
}

int DeviceControllerImpl::snapshotPicture(int channel, int value, int timeout, DataBuffer &out)
{
    DomainList requests, replies;
    push(requests, channelRecord(channel));
    TimeOut limit;
    limit.setValue(timeout);
    push(requests, limit);
    push(requests, ZQInterger(value));
    if (const int r = exchange(kSnapshotCommand, requests, replies); r != 0)
        return r;
    return take(replies, out);
}

int DeviceControllerImpl::reset(int channel, const std::vector<int32_t> &items)
{
    DomainList requests, replies;
    push(requests, channelRecord(channel));
    EtHoldTypeList list;
    list.setTypeList(items);
    push(requests, list);
    return exchange(kResetCommand, requests, replies);
}

int DeviceControllerImpl::restart(int channel)
{
    DomainList requests, replies;
    push(requests, channelRecord(channel));
    return exchange(kRestartCommand, requests, replies);
}

int DeviceControllerImpl::recordCtrl(int code, int channel, const RecordInfo &record)
{
    const RecordControl *row = nullptr;
    for (const RecordControl &c : kRecordControls)
        if (c.code == code)
            row = &c;
    if (row == nullptr)
        return kInvalidParameter;
    DomainList requests, replies;
    switch (row->lead) {
    case RecordLead::Channel:
        push(requests, channelRecord(channel));
        break;
    case RecordLead::FlagTrue:
    case RecordLead::FlagFalse: {
        ZQBool flag;
        flag.setBool(row->lead == RecordLead::FlagTrue);
        push(requests, flag);
        break;
    }
    case RecordLead::Nothing:
        break;
    }
    push(requests, record);
    return exchange(row->command, requests, replies);
}

int DeviceControllerImpl::blindCtrl(int code, int channel, const BlindAreaParam *area, int areaId,
                                    RecordList<BlindAreaParam> *list)
{
    const BlindOperation *row = nullptr;
    for (const BlindOperation &b : kBlindOperations)
        if (b.code == code)
            row = &b;
    if (row == nullptr)
        return kInvalidParameter;
    if ((row->list == BlindList::OneArea && area == nullptr) ||
        ((row->list == BlindList::Whole || row->list == BlindList::Read) && list == nullptr))
        return -4;
    DomainList requests, replies;
    push(requests, channelRecord(row->allChannels ? kAllChannels : channel));
    EtOperatorType type;
    type.setOperatorType(row->operatorType);
    push(requests, type);
    switch (row->list) {
    case BlindList::OneArea:
        push(requests, RecordList<BlindAreaParam>{*area});
        break;
    case BlindList::AreaId: {
        BlindAreaParam byId;
        byId.setAreaId(areaId);
        push(requests, RecordList<BlindAreaParam>{byId});
        break;
    }
    case BlindList::Whole:
        push(requests, *list);
        break;
    case BlindList::None:
    case BlindList::Read:
        break;
    }
    if (const int r = exchange(kBlindCommand, requests, replies); r != 0)
        return r;
    return row->list == BlindList::Read ? takeList(replies, *list) : 0;
}

int DeviceControllerImpl::getChannelInfo(RecordList<ChannelInfo> &out)
{
    DomainList requests, replies;
    push(requests, channelRecord(kAllChannels));
    if (const int r = exchange(kChannelInfoCommand, requests, replies); r != 0)
        return r;
    return takeList(replies, out);
}

int DeviceControllerImpl::analysisReadType(int selector)
{
    const AnalysisOperation *row = findRow(kAnalysisReads, selector);
    return row ? row->typeId : 0;
}

int DeviceControllerImpl::analysisWriteType(int selector)
{
    const AnalysisOperation *row = findRow(kAnalysisWrites, selector);
    return row ? row->typeId : 0;
}

int DeviceControllerImpl::readAnalysisRecord(int selector, BaseDomain &out)
{
    const AnalysisOperation *row = findRow(kAnalysisReads, selector);
    if (row == nullptr || out.getTypeId() != row->typeId)
        return kInvalidParameter;
    DomainList requests, replies;
    push(requests, channelRecord(kAllChannels));
    if (const int r = exchange(row->command, requests, replies); r != 0)
        return r;
    SafePointer<BaseDomain> found;
    if (!findDomain(row->typeId, 0, replies, found))
        return kMissingReply;
    row->ops().assign(out, *found);
    return 0;
}

int DeviceControllerImpl::writeAnalysisRecord(int selector, const BaseDomain &in)
{
    const AnalysisOperation *row = findRow(kAnalysisWrites, selector);
    if (row == nullptr || in.getTypeId() != row->typeId)
        return kInvalidParameter;
    DomainList requests, replies;
    push(requests, channelRecord(kAllChannels));
    SafePointer<BaseDomain> copy(row->ops().create());
    row->ops().assign(*copy, in);
    requests.push_back(copy);
    return exchange(row->command, requests, replies);
}

int DeviceControllerImpl::queryHCNT(const HCNTQueryCondition &condition, HCNTQueryResult &out)
{
    DomainList requests, replies;
    push(requests, channelRecord(kAllChannels));
    push(requests, condition);
    if (const int r = exchange(kHCNTQueryCommand, requests, replies); r != 0)
        return r;
    return take(replies, out);
}

int DeviceControllerImpl::getROIInfoParam(int channel, int stream, RecordList<ROIInfoParam> &out)
{
    DomainList requests, replies;
    push(requests, channelRecord(channel));
    StreamId streamId;
    streamId.setId(stream);
    push(requests, streamId);
    if (const int r = exchange(kROIGetCommand, requests, replies); r != 0)
        return r;
    return takeList(replies, out);
}

int DeviceControllerImpl::setROIInfoParam(int channel, int stream, const RecordList<ROIInfoParam> &regions)
{
    DomainList requests, replies;
    push(requests, channelRecord(channel));
    StreamId streamId;
    streamId.setId(stream);
    push(requests, streamId);
    push(requests, regions);
    return exchange(kROISetCommand, requests, replies);
}

int DeviceControllerImpl::setConfig(int value, int command, const uint8_t *data, int length)
{
    int unused = 0;
    return ctrl(value, command, data, length, nullptr, 0, unused);
}

int DeviceControllerImpl::getConfig(int value, int command, uint8_t *buffer, int size, int &length)
{
    return ctrl(value, command, nullptr, 0, buffer, size, length);
}

int DeviceControllerImpl::ctrl(int value, int command, const uint8_t *data, int dataLength, uint8_t *buffer,
                               int size, int &length)
{
    if (dataLength < 0 || size < 0)
        return kInvalidParameter;
    const SafePointer<SDKSession> session = currentSession();
    if (!session.get())
        return -4;
    return session->sendBinaryCommand(command, value, data, data ? dataLength : 0, buffer, size, length);
}
