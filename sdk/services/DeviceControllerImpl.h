#pragma once
// The device configuration controller behind the device, recorder and camera facades: every
// operation is one command exchange on the login's session, read from the operation tables of
// DeviceControllerImpl.cpp (command, reply, request records in order, output, selector) by one
// exchange routine. Three raw operations exchange a 32-bit value and bytes (protocol type 3).

#include "domain/RecordList.h"
#include "services/BaseController.h"

#include <cstdint>
#include <vector>

class BaseDomain;
class BlindAreaParam;
class ChannelInfo;
class DataBuffer;
class DeviceSummaryInfo;
class HCNTQueryCondition;
class HCNTQueryResult;
class ROIInfoParam;
class RecordInfo;

class DeviceControllerImpl : public BaseController
{
public:
    // The one exchange of every record operation: -4 unbound (nothing sent), the exchange's or
    // the device's code, else 0 with the reply's records.
    int exchange(int command, const DomainList &requests, DomainList &replies);

    int getDeviceSummaryInfo(int channel, DeviceSummaryInfo &out);
    int snapshotPicture(int channel, int value, int timeout, DataBuffer &out);
    int reset(int channel, const std::vector<int32_t> &items);
    int restart(int channel);
    // Record control 1 to 5 (41513, 41514, 41522, 41519, 41520); -8 for another code.
    int recordCtrl(int code, int channel, const RecordInfo &record);
    // Blind-area operation 1 to 7 (command 35046): area for 1 and 2, area id for 3 and 5, list
    // for 6 (sent) and 7 (read; untouched unless the reply holds a list); -8 for another code.
    int blindCtrl(int code, int channel, const BlindAreaParam *area, int areaId, RecordList<BlindAreaParam> *list);
    int getChannelInfo(RecordList<ChannelInfo> &out);

    // Camera analysis records by selector: reads 1 to 15, 102 to 114 and 115; writes 102 to
    // 115. The record must be of the selector's class: -8 otherwise, and for a selector that
    // has no row.
    int readAnalysisRecord(int selector, BaseDomain &out);
    int writeAnalysisRecord(int selector, const BaseDomain &in);
    // The record class of a read or write selector (0 when none).
    static int analysisReadType(int selector);
    static int analysisWriteType(int selector);
    int queryHCNT(const HCNTQueryCondition &condition, HCNTQueryResult &out);
    int getROIInfoParam(int channel, int stream, RecordList<ROIInfoParam> &out);
    int setROIInfoParam(int channel, int stream, const RecordList<ROIInfoParam> &regions);

    // Raw operations: the reply's leading value, or a code. A negative length or buffer size
    // is -8 with nothing sent; reply bytes that do not fit are -10 with the length untouched;
    // no buffer or size 0 gives length 0.
    int setConfig(int value, int command, const uint8_t *data, int length);
    int getConfig(int value, int command, uint8_t *buffer, int size, int &length);
    int ctrl(int value, int command, const uint8_t *data, int dataLength, uint8_t *buffer, int size, int &length);
};
