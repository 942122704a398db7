#pragma once
// The intelligent-analysis rule structs converted from and to their rule records: the common
// head, then the rule's tail and regions. Counts are held to their arrays both ways (a negative
// count reads nothing), perimeter cell data is copied as bytes (zero bytes included, at most
// 20480), and texts follow StructText.h. Every conversion does nothing when a pointer is null.

#include "api/Morvane.h"

class AbnormalSpeedParam;
class CameraTamperParam;
class ConverseParam;
class HCNTParam;
class LoiterParam;
class MultiLoiterParam;
class MultiTripWireParam;
class NoParkingParam;
class ObjLeftParam;
class ObjMovedParam;
class PerimeterParam;
class SignalBadParam;
class TripWireParam;

#define VM_RULE_CONVERSION(Info, Record)                                                                     \
    void structToRecord(const Info *in, Record *record);                                                     \
    void recordToStruct(const Record *record, Info *out);
VM_RULE_CONVERSION(PerimeterParamInfo, PerimeterParam)
VM_RULE_CONVERSION(TripWireParamInfo, TripWireParam)
VM_RULE_CONVERSION(MultiTripWireParamInfo, MultiTripWireParam)
VM_RULE_CONVERSION(LoiterParamInfo, LoiterParam)
VM_RULE_CONVERSION(MultiLoiterParamInfo, MultiLoiterParam)
VM_RULE_CONVERSION(ObjLeftParamInfo, ObjLeftParam)
VM_RULE_CONVERSION(ObjMovedParamInfo, ObjMovedParam)
VM_RULE_CONVERSION(AbnormalSpeedParamInfo, AbnormalSpeedParam)
VM_RULE_CONVERSION(ConverseParamInfo, ConverseParam)
VM_RULE_CONVERSION(NoParkingParamInfo, NoParkingParam)
VM_RULE_CONVERSION(SignalBadParamInfo, SignalBadParam)
VM_RULE_CONVERSION(CameraTamperParamInfo, CameraTamperParam)
#undef VM_RULE_CONVERSION
// People counting goes one way only.
void structToRecord(const HCNTParamInfo *in, HCNTParam *record);
