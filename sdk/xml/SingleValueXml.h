#pragma once

// Mappers of the records that carry one value each, and the shared item writers and readers of
// the records whose single value is an int attribute "Id" or "Type".

#include "domain/TableMapper.h"

class AlarmOutId;
class BeginIndex;
class ChannelName;
class DiskId;
class EndIndex;
class GroupId;
class MonitorID;
class Percent;
class QueryHandle;
class QueryInfoType;
class StartIndex;
class StreamId;
class ZQBool;

class MonitorIDXml : public IDomainXml
{
    VM_TABLE_MAPPER(MonitorID)
};

class PercentXml : public IDomainXml
{
    VM_TABLE_MAPPER(Percent)
};

class ZQBoolXml : public IDomainXml
{
    VM_TABLE_MAPPER(ZQBool)
};

class ChannelNameXml : public IDomainXml
{
    VM_TABLE_MAPPER(ChannelName)
};

class GroupIdXml : public IDomainXml
{
    VM_TABLE_MAPPER(GroupId)
};

class QueryInfoTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(QueryInfoType)
};

class StreamIdXml : public IDomainXml
{
    VM_TABLE_MAPPER(StreamId)
};

class DiskIdXml : public IDomainXml
{
    VM_TABLE_MAPPER(DiskId)
};

class AlarmOutIdXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmOutId)
};

class BeginIndexXml : public IDomainXml
{
    VM_TABLE_MAPPER(BeginIndex)
};

class EndIndexXml : public IDomainXml
{
    VM_TABLE_MAPPER(EndIndex)
};

class StartIndexXml : public IDomainXml
{
    VM_TABLE_MAPPER(StartIndex)
};

class QueryHandleXml : public IDomainXml
{
    VM_TABLE_MAPPER(QueryHandle)
};

// The item writer and reader of every record whose only value is the int attribute "Id"
// (read silently), and of those whose only value is the int attribute "Type".
template <class R> inline constexpr XmlRow kXmlIdOnlyRows[] = {xmlAttr("Id", &R::getId, &R::setId)};
template <class R> inline constexpr VM_XML_TABLE(kXmlIdOnlyTable, "", R, "", kXmlIdOnlyRows<R>);
template <class R> constexpr const XmlTable &xmlIdOnlyTable()
{
    return kXmlIdOnlyTable<R>;
}

template <class R> bool createIdOnlyNode(const R &record, SafePointer<DomainXmlNode> &node)
{
    return xmlTableWrite(xmlIdOnlyTable<R>(), record, node);
}

template <class R> bool parseIdOnlyNode(SafePointer<DomainXmlNode> &node, R &record)
{
    return xmlTableRead(xmlIdOnlyTable<R>(), node, record);
}

template <class R> inline constexpr XmlRow kXmlTypeOnlyRows[] = {xmlAttr("Type", &R::getType, &R::setType)};
template <class R> inline constexpr VM_XML_TABLE(kXmlTypeOnlyTable, "", R, "", kXmlTypeOnlyRows<R>);
template <class R> constexpr const XmlTable &xmlTypeOnlyTable()
{
    return kXmlTypeOnlyTable<R>;
}

template <class R> bool createTypeOnlyNode(const R &record, SafePointer<DomainXmlNode> &node)
{
    return xmlTableWrite(xmlTypeOnlyTable<R>(), record, node);
}

template <class R> bool parseTypeOnlyNode(SafePointer<DomainXmlNode> &node, R &record)
{
    return xmlTableRead(xmlTypeOnlyTable<R>(), node, record);
}
