#pragma once

// The small records that device commands carry besides the device records: stream, channel
// and consumer requests, file and record-segment operations, serial-port requests, login and
// registration answers, results and counters. In a message body each is named after its class
// without the leading "Et" (except EtPTZLastStateConfig, EtPTZUserConfig and EtThermalOperation).
//
// This header gathers them all; each group below has its own header including only the record
// headers its classes nest, so that a source needing a few of them parses only those. The device
// record headers after them are what this header has always made visible to its includers.

#include "domain/records/ProtocolAlarmComRecords.h"
#include "domain/records/ProtocolDeviceValueRecords.h"
#include "domain/records/ProtocolFileRecords.h"
#include "domain/records/ProtocolLiveRecords.h"
#include "domain/records/ProtocolNodeRecords.h"
#include "domain/records/ProtocolResultRecords.h"
#include "domain/records/ProtocolSessionRecords.h"
#include "domain/records/ProtocolSystemRecords.h"

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DataBuffer.h"
#include "domain/records/DeviceConfigRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/PTZAbilityRecords.h"
#include "domain/records/PTZRecords.h"
#include "domain/records/QueryResultRecords.h"
#include "domain/records/RecordFileQueryRecords.h"
#include "domain/records/SerialPortRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/StreamFormatRecords.h"
#include "domain/records/StreamQualityRecords.h"
#include "domain/records/WorkStateRecords.h"

#include <cstdint>
#include <string>
#include <vector>
