#include "xml/ThermalOperationXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/ThermalRecords.h"

#include "xml/RecorderXmlSupport.h"

// One table per mapper in writing order; the id and code lists are hand steps after the rows.

namespace {
constexpr XmlRead Keep = XmlRead::Optional;
using Node = SafePointer<DomainXmlNode>;

using Operation = ThermalAreaOperationConfig;
constexpr XmlRow kOperationRows[] = {
    xmlAttr("AreaOperationConfigType", &Operation::getAreaOperationConfigType,
            &Operation::setAreaOperationConfigType)
        .readAs(Keep),
};

bool writeAreaIds(const BaseDomain &record, Node &node)
{
    Node list(new DomainXmlNode("AreaIdList"));
    for (int32_t id : static_cast<const Operation &>(record).getAreaIdList()) {
        Node item(new DomainXmlNode("AreaId"));
        item->setProperty("AreaId", static_cast<int>(id));
        list->adoptChildNode(item);
    }
    node->adoptChildNode(list);
    return true;
}

// Kept without "AreaId" items; otherwise the values of the items that carry the attribute.
bool readAreaIds(Node &node, BaseDomain &record)
{
    struct Ids
    {
        bool found = false;
        std::vector<int32_t> values;
    } ids;
    xmlVisitChildrenNamed(xmlChildOf(node, "AreaIdList"), "AreaId",
                          [](void *context, Node &item) {
                              Ids &found = *static_cast<Ids *>(context);
                              found.found = true;
                              int id = 0;
                              if (item->getProperty("AreaId", id))
                                  found.values.push_back(id);
                              return true;
                          },
                          &ids);
    if (ids.found)
        static_cast<Operation &>(record).setAreaIdList(ids.values);
    return true;
}
constexpr VM_XML_TABLE(kOperationXml, "ThermalAreaOperationConfigXml", Operation, "ThermalAreaOperationConfig",
                       kOperationRows, nullptr, &writeAreaIds, &readAreaIds);

using Result = ThermalOperateResultCode;
constexpr XmlRow kResultRows[] = {
    xmlAttr("OperateReturnCode", &Result::getOperateReturnCode, &Result::setOperateReturnCode).readAs(Keep),
};

void writeCodeList(Node &node, const char *child, const char *attribute, const char *format,
                   const std::vector<int32_t> &values)
{
    Node list(new DomainXmlNode(child));
    list->setProperty(attribute, xmlNumberListText(format, std::vector<int>(values.begin(), values.end()), 1));
    node->adoptChildNode(list);
}

bool writeResultLists(const BaseDomain &record, Node &node)
{
    const Result &r = static_cast<const Result &>(record);
    writeCodeList(node, "OperateItemId", "OperateItemIdList", "(OperateId:%d)", r.getOperateItemIdList());
    writeCodeList(node, "ParamErrorCode", "ParamErrorCodeList", "(ErrorCode:%d)", r.getParamErrorCodeList());
    return true;
}

bool readCodeList(const Node &node, const char *child, const char *attribute, const char *pattern,
                  std::vector<int32_t> &values)
{
    Node list = xmlChildOf(node, child);
    std::string text;
    if (!list.get() || !list->getProperty(attribute, text))
        return false;
    const std::vector<int> numbers = xmlReadNumberListText(text, pattern, 1);
    values.assign(numbers.begin(), numbers.end());
    return true;
}

bool readResultLists(Node &node, BaseDomain &record)
{
    Result &r = static_cast<Result &>(record);
    std::vector<int32_t> values;
    if (readCodeList(node, "OperateItemId", "OperateItemIdList", "(OperateId:%d)", values))
        r.setOperateItemIdList(values);
    if (readCodeList(node, "ParamErrorCode", "ParamErrorCodeList", "(ErrorCode:%d)", values))
        r.setParamErrorCodeList(values);
    return true;
}
constexpr VM_XML_TABLE(kResultXml, "ThermalOperateResultCodeXml", Result, "ThermalOperateResultCode", kResultRows,
                       nullptr, &writeResultLists, &readResultLists);
} // namespace

VM_TABLE_MAPPER_DEFINE(ThermalAreaOperationConfigXml, kOperationXml)
VM_TABLE_MAPPER_DEFINE(ThermalOperateResultCodeXml, kResultXml)
