#pragma once
// The PTZ structs of the exported interface and their device records. Lists are limited to their
// arrays (255 presets, 12 scans of 12 presets, 6 tracks of 5 commands, 12 tours of 12 points) and
// their counts written; entries beyond a count and padding keep the caller's bytes. Texts are cut
// to their field minus one byte and always terminated. Each does nothing for a null pointer.

#include "api/Morvane.h"
#include "domain/records/PTZRecords.h"
#include "domain/records/ProtocolRecords.h"

#include <vector>

void structToRecord(const InfraredParamInfo *in, EtInfraredParam *out);
void recordToStruct(const EtInfraredParam *in, InfraredParamInfo *out);
void recordToStruct(const PTZKeeper *in, PTZKeeperInfo *out);
void recordToStruct(const RecordList<PTZPreset> *in, PTZPresetListInfo *out);
void recordToStruct(const RecordList<PTZScan> *in, PTZScanListInfo *out);
void recordToStruct(const RecordList<PTZTrack> *in, PTZTrackListInfo *out);
void recordToStruct(const RecordList<PTZTour> *in, PTZTourListInfo *out);
