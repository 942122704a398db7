// The camera controller family: the intelligent-analysis records by code (library information,
// abilities, rule parameters, advanced parameters, people counting) and the regions of
// interest. Each code is one row of a table: the record it reads or writes and its struct.

#include "api/AnalysisAbilityConversion.h"
#include "api/AnalysisRuleConversion.h"
#include "api/DeviceStructConversion.h"
#include "api/DeferredRelease.h"
#include "api/Morvane.h"
#include "api/SDKHandleManager.h"
#include "domain/DomainRecordOps.h"
#include "domain/records/LoiterRuleRecords.h"
#include "domain/records/PerimeterRuleRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/TamperCountingRecords.h"
#include "services/SDK_DeviceController.h"

#include <cstdio>
#include <memory>

namespace {
using Camera = std::shared_ptr<SDK_DeviceController>;
constexpr int kPeopleCountQuery = 1115;

struct AnalysisStruct
{
    int code;
    const DomainRecordOps &(*ops)();
    void (*toStruct)(const BaseDomain &record, void *out); // reads
    void (*toRecord)(const void *in, BaseDomain &record);  // writes
};

template <class R, class S> void toStructOf(const BaseDomain &record, void *out)
{
    recordToStruct(static_cast<const R *>(&record), static_cast<S *>(out));
}

template <class R, class S> void toRecordOf(const void *in, BaseDomain &record)
{
    structToRecord(static_cast<const S *>(in), static_cast<R *>(&record));
}

#define VM_READ(code, R, S) {code, &domainRecordOps<R>, &toStructOf<R, S>, nullptr}
#define VM_BOTH(code, R, S) {code, &domainRecordOps<R>, &toStructOf<R, S>, &toRecordOf<R, S>}
const AnalysisStruct kReads[] = {
    VM_READ(1, IntelligenceLibInfo, IntelligenceLibInfoData),
    VM_READ(2, PerimeterAbility, PerimeterAbilityInfo),
    VM_READ(3, TripWireAbility, TripWireAbilityInfo),
    VM_READ(4, MultiTripWireAbility, MultiTripWireAbilityInfo),
    VM_READ(5, LoiterAbility, LoiterAbilityInfo),
    VM_READ(6, MultiLoiterAbility, MultiLoiterAbilityInfo),
    VM_READ(7, ObjLeftAbility, ObjLeftAbilityInfo),
    VM_READ(8, ObjMovedAbility, ObjMovedAbilityInfo),
    VM_READ(9, AbnormalSpeedAbility, AbnormalSpeedAbilityInfo),
    VM_READ(10, ConverseAbility, ConverseAbilityInfo),
    VM_READ(11, NoParkingAbility, NoParkingAbilityInfo),
    VM_READ(12, AdvancedAbility, AdvancedAbilityInfo),
    VM_READ(13, SignalBadAbility, SignalBadAbilityInfo),
    VM_READ(14, CameraTamperAbility, CameraTamperAbilityInfo),
    VM_READ(15, HCNTAbility, HCNTAbilityInfo),
    VM_READ(115, HCNTAbility, HCNTAbilityInfo),
};
const AnalysisStruct kRules[] = {
    VM_BOTH(102, PerimeterParam, PerimeterParamInfo),
    VM_BOTH(103, TripWireParam, TripWireParamInfo),
    VM_BOTH(104, MultiTripWireParam, MultiTripWireParamInfo),
    VM_BOTH(105, LoiterParam, LoiterParamInfo),
    VM_BOTH(106, MultiLoiterParam, MultiLoiterParamInfo),
    VM_BOTH(107, ObjLeftParam, ObjLeftParamInfo),
    VM_BOTH(108, ObjMovedParam, ObjMovedParamInfo),
    VM_BOTH(109, AbnormalSpeedParam, AbnormalSpeedParamInfo),
    VM_BOTH(110, ConverseParam, ConverseParamInfo),
    VM_BOTH(111, NoParkingParam, NoParkingParamInfo),
    VM_BOTH(112, AdvancedParam, AdvancedParamInfo),
    VM_BOTH(113, SignalBadParam, SignalBadParamInfo),
    VM_BOTH(114, CameraTamperParam, CameraTamperParamInfo),
    {115, &domainRecordOps<HCNTParam>, nullptr, &toRecordOf<HCNTParam, HCNTParamInfo>},
};
#undef VM_READ
#undef VM_BOTH

template <size_t N> const AnalysisStruct *findRow(const AnalysisStruct (&rows)[N], int code)
{
    for (const AnalysisStruct &row : rows)
        if (row.code == code)
            return &row;
    return nullptr;
}

int unknownCode()
{
    std::printf("unknown ctrl!\n");
    std::fflush(stdout);
    return -8;
}

int findCamera(int handle, Camera &out)
{
    return SDKHandleManager::getInstance().find(handle, HandleKind::IPCDeviceController, out);
}
} // namespace

int SDK_IPCDeviceController_GetIntelligenceAnalysisParam(int handle, int code, void *out, void *condition)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    if (handle == 0 || out == nullptr)
        return -4;
    Camera camera;
    if (const int r = findCamera(handle, camera); r != 0)
        return r;
    if (code == kPeopleCountQuery) {
        if (condition == nullptr)
            return -4;
        HCNTQueryCondition query;
        structToRecord(static_cast<const HCNTQueryConditionInfo *>(condition), &query);
        HCNTQueryResult result;
        const int r = camera->impl().queryHCNT(query, result);
        if (r == 0)
            recordToStruct(&result, static_cast<HCNTQueryResultInfo *>(out));
        return r;
    }
    const AnalysisStruct *row = findRow(kReads, code);
    if (row == nullptr) {
        row = findRow(kRules, code);
        if (row == nullptr || row->toStruct == nullptr)
            return unknownCode();
    }
    std::unique_ptr<BaseDomain> record(row->ops().create());
    const int r = camera->impl().readAnalysisRecord(code, *record);
    if (r == 0)
        row->toStruct(*record, out);
    return r;
}

int SDK_IPCDeviceController_SetIntelligenceAnalysisParam(int handle, int code, void *in)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    if (handle == 0 || in == nullptr)
        return -4;
    Camera camera;
    if (const int r = findCamera(handle, camera); r != 0)
        return r;
    const AnalysisStruct *row = findRow(kRules, code);
    if (row == nullptr)
        return unknownCode();
    std::unique_ptr<BaseDomain> record(row->ops().create());
    row->toRecord(in, *record);
    return camera->impl().writeAnalysisRecord(code, *record);
}

int SDK_IPCDeviceController_SetROIInfoParam(int handle, int first, int second, ROIInfoListInfo info)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    Camera camera;
    if (const int r = findCamera(handle, camera); r != 0)
        return r;
    RecordList<ROIInfoParam> regions;
    structToRecord(&info, &regions);
    return camera->impl().setROIInfoParam(first, second, regions);
}

int SDK_IPCDeviceController_GetROIInfoParam(int handle, int first, int second, ROIInfoListInfo *info)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    Camera camera;
    if (const int r = findCamera(handle, camera); r != 0)
        return r;
    RecordList<ROIInfoParam> regions;
    const int r = camera->impl().getROIInfoParam(first, second, regions);
    if (r == 0)
        recordToStruct(&regions, info);
    return r;
}
