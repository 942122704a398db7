#pragma once
// The analysis ability structs, the library information, the advanced parameters and the people
// counting query, converted from and to their records. Ability records fill only the listed
// fields; counts are held to their arrays both ways and texts follow StructText.h. Every
// conversion does nothing when a pointer is null.

#include "api/Morvane.h"

class AbnormalSpeedAbility;
class AdvancedAbility;
class AdvancedParam;
class CameraTamperAbility;
class ConverseAbility;
class HCNTAbility;
class HCNTQueryCondition;
class HCNTQueryResult;
class IntelligenceLibInfo;
class LoiterAbility;
class MultiLoiterAbility;
class MultiTripWireAbility;
class NoParkingAbility;
class ObjLeftAbility;
class ObjMovedAbility;
class PerimeterAbility;
class SignalBadAbility;
class TripWireAbility;

void recordToStruct(const PerimeterAbility *record, PerimeterAbilityInfo *out);
void recordToStruct(const TripWireAbility *record, TripWireAbilityInfo *out);
void recordToStruct(const MultiTripWireAbility *record, MultiTripWireAbilityInfo *out);
void recordToStruct(const LoiterAbility *record, LoiterAbilityInfo *out);
void recordToStruct(const MultiLoiterAbility *record, MultiLoiterAbilityInfo *out);
void recordToStruct(const ObjLeftAbility *record, ObjLeftAbilityInfo *out);
void recordToStruct(const ObjMovedAbility *record, ObjMovedAbilityInfo *out);
void recordToStruct(const NoParkingAbility *record, NoParkingAbilityInfo *out);
void recordToStruct(const AbnormalSpeedAbility *record, AbnormalSpeedAbilityInfo *out);
void recordToStruct(const ConverseAbility *record, ConverseAbilityInfo *out);
void recordToStruct(const AdvancedAbility *record, AdvancedAbilityInfo *out);
void recordToStruct(const SignalBadAbility *record, SignalBadAbilityInfo *out);
void recordToStruct(const CameraTamperAbility *record, CameraTamperAbilityInfo *out);
void recordToStruct(const HCNTAbility *record, HCNTAbilityInfo *out);
void recordToStruct(const IntelligenceLibInfo *record, IntelligenceLibInfoData *out);
void recordToStruct(const AdvancedParam *record, AdvancedParamInfo *out);
void structToRecord(const AdvancedParamInfo *in, AdvancedParam *record);
void structToRecord(const HCNTQueryConditionInfo *in, HCNTQueryCondition *record);
void recordToStruct(const HCNTQueryResult *record, HCNTQueryResultInfo *out);
