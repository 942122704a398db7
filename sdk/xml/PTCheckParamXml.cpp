#include "xml/PTCheckParamXml.h"

#include "domain/TableMapper.h"
#include "domain/records/PTZAbilityRecords.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace PTCheckParamRows {
using R = PTCheckParam;
constexpr XmlRow kRows[] = {
    xmlAttr("MaxRetryTimes", &R::getMaxRetryTimes, &R::setMaxRetryTimes),
};
} // namespace PTCheckParamRows
constexpr VM_XML_TABLE(kPTCheckParamXml, "PTCheckParamXml", PTCheckParam, "PTCheckParam",
                       PTCheckParamRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(PTCheckParamXml, kPTCheckParamXml)
