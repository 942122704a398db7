#pragma once

// Mappers of the protocol records of device summaries, device nodes, configuration texts, video
// encode and device time requests, serial port opening and communication modes. All read silently.

#include "domain/TableMapper.h"
#include "domain/records/ProtocolRecords.h"

class EtDeviceSummaryInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtDeviceSummaryInfo)
};

class EtCommunicationModeXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtCommunicationMode)
};

class EtCOMOpenReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtCOMOpenReq)
};

class EtConfigureDeviceTimeReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtConfigureDeviceTimeReq)
};

class EtDeviceConfigurXmlStringXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtDeviceConfigurXmlString)
};

class EtDeviceNodeFileXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtDeviceNodeFile)
};

class EtDeviceNodeInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtDeviceNodeInfo)
};
