// Device bytes into the caller's structs: any XML body, each child read into its record by
// name, and every analysis rule, ability, library, advanced, people-counting and query-result
// record converted into its struct placed against a guard page (once ending at the page after
// it, once starting at the page before it), so that a write outside the struct faults. Counts
// written must lie within their arrays; rules go back to records from what was written.
#include "api/AnalysisAbilityConversion.h"
#include "api/AnalysisRuleConversion.h"
#include "api/DeviceStructConversion.h"
#include "api/PlaybackStructConversion.h"
#include "domain/DomainFactory.h"
#include "domain/records/LogRecordQueryRecords.h"
#include "domain/records/LoiterRuleRecords.h"
#include "domain/records/PerimeterRuleRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/TamperCountingRecords.h"
#include "xml/DomainXmlFactory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {
// A struct-sized window between two inaccessible pages; kept per size between inputs.
class GuardedBlock
{
public:
    // The usable part is rounded up to whole pages because page protection works on nothing
    // smaller, and one extra page goes on each side. With 4096-byte pages a struct of 5000 bytes
    // gets m_inner = 8192 and m_total = 16384.
    explicit GuardedBlock(size_t size) : m_size(size)
    {
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        m_inner = (size + page - 1) / page * page;
        m_total = m_inner + 2 * page;
        m_base = static_cast<unsigned char *>(mmap(nullptr, m_total, PROT_READ | PROT_WRITE,
                                                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        if (m_base == MAP_FAILED)
            std::abort();
        // The first and last pages lose all access, so a read or write that runs into either
        // faults at once instead of changing neighbouring memory unnoticed.
        mprotect(m_base, page, PROT_NONE);
        mprotect(m_base + page + m_inner, page, PROT_NONE);
        m_first = m_base + page;
    }
    // The struct at the start of the window (right after the lower guard) or at its end.
    void *atStart() { return fill(m_first); }
    // The offset is rounded down to a multiple of 8 to keep the struct aligned, which leaves up to
    // 7 bytes before the upper guard. In an 8192-byte window a size of 5000 starts at 3192 and
    // ends right at the guard; a size of 5004 gives 3188, rounded to 3184, and ends 4 bytes short
    // of it.
    void *atEnd() { return fill(m_first + ((m_inner - m_size) & ~size_t(7))); }

private:
    // The whole window is refilled, not just the struct, so nothing from an earlier conversion
    // survives. A field the converter skips then holds 0xA5 bytes rather than a harmless zero.
    void *fill(unsigned char *at)
    {
        std::memset(m_first, 0xA5, m_inner);
        return at;
    }
    size_t m_size, m_inner, m_total;
    unsigned char *m_base, *m_first;
};

// The static block exists once per struct type, is mapped on first use and stays for the whole
// run. Both placements share it and each call refills it, so a pointer from an earlier call for
// the same S loses its contents.
template <class S> S *place(bool atEnd)
{
    static GuardedBlock block(sizeof(S));
    return static_cast<S *>(atEnd ? block.atEnd() : block.atStart());
}

// Calls abort rather than assert, so the check also works in builds with NDEBUG and the fuzzer
// records the input as a crash.
void require(bool ok)
{
    if (!ok)
        std::abort();
}

// The downcast is unchecked: R must be the record's real type, which convert settles by type id
// before calling. No values are compared here; the guard pages alone judge the two conversions.
template <class R, class S> void ability(const BaseDomain &record)
{
    for (bool end : {false, true})
        recordToStruct(static_cast<const R *>(&record), place<S>(end));
}

// Checks the event part that the rule structs share. Each count must lie between zero and its
// upper bound.
void head(const IntelligentEventInfo &e)
{
    require(e.ScheduleCount >= 0 && e.ScheduleCount <= 168);
    require(e.LinkageCount >= 0 && e.LinkageCount <= 10 && e.PTZActionCount >= 0 && e.PTZActionCount <= 10);
    require(e.AlarmOutCount >= 0 && e.AlarmOutCount <= 10 && e.RecordActionCount >= 0 && e.RecordActionCount <= 10);
    // The name must end inside its own array. A name left at the 0xA5 fill has no zero byte and
    // fails too.
    require(std::memchr(e.SourceName, 0, sizeof e.SourceName) != nullptr);
}

// Converts the record at both placements, then turns the struct back into a fresh record. The
// result is dropped without comparison, so the way back is tested only for faults.
template <class R, class S> void rule(const BaseDomain &record)
{
    for (bool end : {false, true}) {
        S *s = place<S>(end);
        recordToStruct(static_cast<const R *>(&record), s);
        // Comes before structToRecord, so a count outside its bounds aborts here and not somewhere
        // inside the way back.
        head(s->Event);
        R back;
        structToRecord(s, &back);
    }
}

// rule hands no struct back, so the record is converted again at both placements to look at
// RegionCount, a field that the rules sent straight to rule are not asked for.
template <class R, class S> void regionRule(const BaseDomain &record)
{
    rule<R, S>(record);
    for (bool end : {false, true}) {
        S *s = place<S>(end);
        recordToStruct(static_cast<const R *>(&record), s);
        require(s->RegionCount >= 0 && s->RegionCount <= 32);
    }
}

// List is the record type of one element and Item is the struct it becomes. The getter comes as a
// member pointer, so one template serves the log, alarm and record results; an empty list converts
// nothing.
template <class R, class S, class List, class Item>
void items(const BaseDomain &record, const RecordList<List> &(R::*list)() const)
{
    for (const List &item : (static_cast<const R &>(record).*list)())
        for (bool end : {false, true})
            recordToStruct(&item, place<Item>(end));
}

// The type id picks the template arguments, and this is what makes the static casts in the helpers
// valid: a case must name the same record type in its label and in its call. Types without a case
// are parsed but not converted.
void convert(const BaseDomain &r)
{
    switch (r.getTypeId()) {
    case PerimeterAbility::kTypeId: return ability<PerimeterAbility, PerimeterAbilityInfo>(r);
    case TripWireAbility::kTypeId: return ability<TripWireAbility, TripWireAbilityInfo>(r);
    case MultiTripWireAbility::kTypeId: return ability<MultiTripWireAbility, MultiTripWireAbilityInfo>(r);
    case LoiterAbility::kTypeId: return ability<LoiterAbility, LoiterAbilityInfo>(r);
    case MultiLoiterAbility::kTypeId: return ability<MultiLoiterAbility, MultiLoiterAbilityInfo>(r);
    case ObjLeftAbility::kTypeId: return ability<ObjLeftAbility, ObjLeftAbilityInfo>(r);
    case ObjMovedAbility::kTypeId: return ability<ObjMovedAbility, ObjMovedAbilityInfo>(r);
    case NoParkingAbility::kTypeId: return ability<NoParkingAbility, NoParkingAbilityInfo>(r);
    case AbnormalSpeedAbility::kTypeId: return ability<AbnormalSpeedAbility, AbnormalSpeedAbilityInfo>(r);
    case ConverseAbility::kTypeId: return ability<ConverseAbility, ConverseAbilityInfo>(r);
    case AdvancedAbility::kTypeId: return ability<AdvancedAbility, AdvancedAbilityInfo>(r);
    case SignalBadAbility::kTypeId: return ability<SignalBadAbility, SignalBadAbilityInfo>(r);
    case CameraTamperAbility::kTypeId: return ability<CameraTamperAbility, CameraTamperAbilityInfo>(r);
    case HCNTAbility::kTypeId: return ability<HCNTAbility, HCNTAbilityInfo>(r);
    case IntelligenceLibInfo::kTypeId: {
        ability<IntelligenceLibInfo, IntelligenceLibInfoData>(r);
        require(place<IntelligenceLibInfoData>(true)->LibCount <= 32);
        return;
    }
    // Written out because this struct is checked by CalibrationCount and not by the event head
    // that rule looks at; the count is again tested before the way back.
    case AdvancedParam::kTypeId: {
        for (bool end : {false, true}) {
            AdvancedParamInfo *s = place<AdvancedParamInfo>(end);
            recordToStruct(static_cast<const AdvancedParam *>(&r), s);
            require(s->CalibrationCount >= 0 && s->CalibrationCount <= 10);
            AdvancedParam back;
            structToRecord(s, &back);
        }
        return;
    }
    case HCNTQueryResult::kTypeId: {
        ability<HCNTQueryResult, HCNTQueryResultInfo>(r);
        require(place<HCNTQueryResultInfo>(true)->ItemCount <= 32);
        return;
    }
    case PerimeterParam::kTypeId: return regionRule<PerimeterParam, PerimeterParamInfo>(r);
    case TripWireParam::kTypeId: return regionRule<TripWireParam, TripWireParamInfo>(r);
    case MultiTripWireParam::kTypeId: return regionRule<MultiTripWireParam, MultiTripWireParamInfo>(r);
    case LoiterParam::kTypeId: return regionRule<LoiterParam, LoiterParamInfo>(r);
    case MultiLoiterParam::kTypeId: return regionRule<MultiLoiterParam, MultiLoiterParamInfo>(r);
    case ObjLeftParam::kTypeId: return regionRule<ObjLeftParam, ObjLeftParamInfo>(r);
    case ObjMovedParam::kTypeId: return regionRule<ObjMovedParam, ObjMovedParamInfo>(r);
    case AbnormalSpeedParam::kTypeId: return regionRule<AbnormalSpeedParam, AbnormalSpeedParamInfo>(r);
    case ConverseParam::kTypeId: return regionRule<ConverseParam, ConverseParamInfo>(r);
    case NoParkingParam::kTypeId: return regionRule<NoParkingParam, NoParkingParamInfo>(r);
    // These two go through rule directly, so only their event head is checked.
    case SignalBadParam::kTypeId: return rule<SignalBadParam, SignalBadParamInfo>(r);
    case CameraTamperParam::kTypeId: return rule<CameraTamperParam, CameraTamperParamInfo>(r);
    // A query result of this kind is not converted as a whole: each element of its list gets a
    // struct of its own, placed at both ends.
    case LogQueryResult::kTypeId:
        return items<LogQueryResult, LogInfoData, LogInfo, LogInfoData>(r, &LogQueryResult::getLogInfoList);
    case AlarmQueryResult::kTypeId:
        return items<AlarmQueryResult, AlarmInfoData, AlarmInfoRecordSet, AlarmInfoData>(
            r, &AlarmQueryResult::getAlarmInfoList);
    case RecordQueryResult::kTypeId:
        return items<RecordQueryResult, RecordTimeSegmentData, RecordTimeSegment, RecordTimeSegmentData>(
            r, &RecordQueryResult::getRecordTimeSegmentList);
    // The two element types are also converted when they stand directly under the root, outside a
    // query result.
    case LogInfo::kTypeId: return ability<LogInfo, LogInfoData>(r);
    case AlarmInfoRecordSet::kTypeId: return ability<AlarmInfoRecordSet, AlarmInfoData>(r);
    default:
        return;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Built with an explicit size, so zero bytes inside the input are kept and reach the parser.
    const std::string text(reinterpret_cast<const char *>(data), size);
    SafePointer<DomainXmlNode> root;
    if (!DomainXmlNode::parse(text, root))
        return 0;
    DomainXmlNodeList children;
    // The root's own name is not looked at. Each child is handled by itself, so one input can
    // drive several conversions.
    root->getChildNodeList(children);
    for (SafePointer<DomainXmlNode> &child : children) {
        std::string name;
        child->getName(name);
        std::unique_ptr<BaseDomain> record(DomainFactory::createDomain(name));
        // A name that gives no record is skipped, and so is a child whose fields cannot be read;
        // the loop then goes on with the next child.
        if (record && DomainXmlFactory::xmlNodeToDomain(child, name, record.get()))
            convert(*record);
    }
    return 0;
}
