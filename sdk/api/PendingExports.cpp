// The exports whose families are not built yet: each answers -5 ("Invalid function was
// invoked."), reads none of its arguments and writes through none of its pointers; the ones
// that return nothing do nothing. Each family replaces its own entries here when it is built.

#include "api/Morvane.h"

namespace {
constexpr int kPending = -5;
} // namespace

int SDK_DeviceController_Open(int, int *)
{
    return kPending;
}

int SDK_DeviceController_Close(int)
{
    return kPending;
}

int SDK_DeviceController_Ctrl(int, int, int, const unsigned char *, int, unsigned char *, int, int *)
{
    return kPending;
}

int SDK_DeviceController_GetConfig(int, int, int, unsigned char *, int, int *)
{
    return kPending;
}

int SDK_DeviceController_SetConfig(int, int, int, const unsigned char *, int)
{
    return kPending;
}

int SDK_DeviceController_Restart(int)
{
    return kPending;
}

int SDK_DeviceController_Reset(int, unsigned int *)
{
    return kPending;
}

int SDK_DeviceController_RecordCtrl(int, RecordCtrlInfo)
{
    return kPending;
}

int SDK_DeviceController_BlindCtrl(int, int, int, int, void *)
{
    return kPending;
}

int SDK_SnapshotPicture(int, int, int, int, unsigned char *, int *)
{
    return kPending;
}

int SDK_NVRDeviceController_Open(int, int *)
{
    return kPending;
}

int SDK_NVRDeviceController_Close(int)
{
    return kPending;
}

int SDK_NVRDeviceController_GetChanenlInfo(int, ChannelInfoList *)
{
    return kPending;
}

int SDK_IPCDeviceController_Open(int, int *)
{
    return kPending;
}

int SDK_IPCDeviceController_Close(int)
{
    return kPending;
}

int SDK_IPCDeviceController_GetIntelligenceAnalysisParam(int, int, void *, void *)
{
    return kPending;
}

int SDK_IPCDeviceController_SetIntelligenceAnalysisParam(int, int, void *)
{
    return kPending;
}

int SDK_IPCDeviceController_SetROIInfoParam(int, int, int, ROIInfoListInfo)
{
    return kPending;
}

int SDK_IPCDeviceController_GetROIInfoParam(int, int, int, ROIInfoListInfo *)
{
    return kPending;
}

int SDK_RemoteSensorContrller_Open(int, int, int *)
{
    return kPending;
}

int SDK_RemoteSensorContrller_Close(int)
{
    return kPending;
}

int SDK_RemoteSensorContrller_SetConfig(int, int, int)
{
    return kPending;
}

int SDK_RemoteSensorContrller_GetConfig(int, int, int *)
{
    return kPending;
}

int SDK_RecordQuery_Open(int, QueryConditionInfo, int *, int *)
{
    return kPending;
}

int SDK_RecordQuery_Query(int, int, RecordTimeSegmentData *)
{
    return kPending;
}

int SDK_RecordQuery_Close(int)
{
    return kPending;
}

int SDK_LogInfoQuery_Open(int, QueryConditionInfo, int *, int *)
{
    return kPending;
}

int SDK_LogInfoQuery_Query(int, int, LogInfoData *)
{
    return kPending;
}

int SDK_LogInfoQuery_Close(int)
{
    return kPending;
}

int SDK_AlarmInfoQuery_Open(int, QueryConditionInfo, int *, int *)
{
    return kPending;
}

int SDK_AlarmInfoQuery_Query(int, int, AlarmInfoData *)
{
    return kPending;
}

int SDK_AlarmInfoQuery_Close(int)
{
    return kPending;
}

