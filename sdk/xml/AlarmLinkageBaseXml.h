#pragma once

// The alarm source and alarm action parts every derived alarm mapper writes and reads first,
// the links from an alarm to its actions, and the linkage and action policies.

#include "domain/TableMapperClass.h"

class AlarmActionID;
class AlarmActionParam;
class AlarmActionPolicy;
class AlarmLinkageParam;
class AlarmLinkagePolicy;
class AlarmSourceID;
class AlarmSourceParam;

class AlarmSourceParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmSourceParam)
};

// The table of AlarmSourceParamXml, which derived mappers name as their parent part.
extern const XmlTable kAlarmSourceParamPart;

class AlarmActionParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmActionParam)
};

// The table of AlarmActionParamXml, which derived mappers name as their parent part.
extern const XmlTable kAlarmActionParamPart;

class AlarmLinkagePolicyXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmLinkagePolicy)
};

class AlarmLinkageParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmLinkageParam)
};

class AlarmActionIDXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmActionID)
};

class AlarmSourceIDXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmSourceID)
};

class AlarmActionPolicyXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmActionPolicy)
};

// The item writer and reader of the alarm sources that add nothing to the alarm source part
// (network, PIR, video loss and intelligence alarms); false only for an empty node.
bool createAlarmSourceDerivedNode(const AlarmSourceParam &record, SafePointer<DomainXmlNode> &node);
bool parseAlarmSourceDerivedNode(SafePointer<DomainXmlNode> &node, AlarmSourceParam &record);
