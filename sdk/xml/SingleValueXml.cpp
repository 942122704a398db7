#include "xml/SingleValueXml.h"

#include "domain/TableMapper.h"
#include "domain/records/QueryInfoRecords.h"
#include "domain/records/RecorderValueRecords.h"
#include "domain/records/SmallCommandRecords.h"

// One table per mapper, in the order of the single-value mapper list: record, list item
// element, attribute, reader style.

namespace {
constexpr XmlRow kMonitorIDRows[] = {
    xmlAttr("MonitorID", &MonitorID::getMonitorID, &MonitorID::setMonitorID)};
constexpr VM_XML_TABLE(kMonitorIDXml, "MonitorIDXml", MonitorID, "MonitorID", kMonitorIDRows);

constexpr XmlRow kPercentRows[] = {xmlAttr("Percent", &Percent::getPercent, &Percent::setPercent)};
constexpr VM_XML_TABLE(kPercentXml, "PercentXml", Percent, "Percent", kPercentRows);

constexpr XmlRow kZQBoolRows[] = {xmlAttr("Bool", &ZQBool::getBool, &ZQBool::setBool)};
constexpr VM_XML_TABLE(kZQBoolXml, "ZQBoolXml", ZQBool, "ZQBool", kZQBoolRows);

constexpr XmlRow kChannelNameRows[] = {
    xmlAttr("ChannelName", &ChannelName::getChannelName, &ChannelName::setChannelName)};
constexpr VM_XML_TABLE(kChannelNameXml, "ChannelNameXml", ChannelName, "ChannelName", kChannelNameRows);

// Written as the "Id"-only records are; read with a logged line when "Id" is missing.
constexpr XmlRow kGroupIdRows[] = {xmlAttr("Id", &GroupId::getId, &GroupId::setId).readAs(XmlRead::Logged)};
constexpr VM_XML_TABLE(kGroupIdXml, "GroupIdXml", GroupId, "GroupId", kGroupIdRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(MonitorIDXml, kMonitorIDXml)
VM_TABLE_MAPPER_DEFINE(PercentXml, kPercentXml)
VM_TABLE_MAPPER_DEFINE(ZQBoolXml, kZQBoolXml)
VM_TABLE_MAPPER_DEFINE(ChannelNameXml, kChannelNameXml)
VM_TABLE_MAPPER_DEFINE(GroupIdXml, kGroupIdXml)

// The "Type"-only and "Id"-only records share their item tables; each mapper keeps its own list
// item element name.
#define VM_SHARED_ITEM_MAPPER(MapperClass, SharedTable, ItemName)                                            \
    namespace {                                                                                              \
    constexpr XmlTable k##MapperClass{#MapperClass, MapperClass::Record::kTypeId, ItemName,                  \
                                      SharedTable<MapperClass::Record>().rows,                               \
                                      SharedTable<MapperClass::Record>().rowCount};                          \
    }                                                                                                        \
    VM_TABLE_MAPPER_DEFINE(MapperClass, k##MapperClass)

VM_SHARED_ITEM_MAPPER(QueryInfoTypeXml, xmlTypeOnlyTable, "QueryInfoType")
VM_SHARED_ITEM_MAPPER(StreamIdXml, xmlIdOnlyTable, "StreamId")
VM_SHARED_ITEM_MAPPER(DiskIdXml, xmlIdOnlyTable, "DiskId")
VM_SHARED_ITEM_MAPPER(AlarmOutIdXml, xmlIdOnlyTable, "AlarmOutId")
VM_SHARED_ITEM_MAPPER(BeginIndexXml, xmlIdOnlyTable, "BeginIndex")
VM_SHARED_ITEM_MAPPER(EndIndexXml, xmlIdOnlyTable, "EndIndex")
VM_SHARED_ITEM_MAPPER(StartIndexXml, xmlIdOnlyTable, "StartIndex")
VM_SHARED_ITEM_MAPPER(QueryHandleXml, xmlIdOnlyTable, "QueryHandle")
