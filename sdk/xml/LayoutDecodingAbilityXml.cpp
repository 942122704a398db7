#include "xml/LayoutDecodingAbilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DisplayLayoutRecords.h"

#include "xml/SubWinDecodingAbilityXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace LayoutDecodingAbilityRows {
using R = LayoutDecodingAbility;
constexpr XmlRow kRows[] = {
    xmlAttr("LayoutModeID", &R::getLayoutModeID, &R::setLayoutModeID),
    xmlList<SubWinDecodingAbilityXml, R, &R::getSubWinDecodingAbilityList, &R::setSubWinDecodingAbilityList>(
        "SubWinDecodingAbilityList"),
};
} // namespace LayoutDecodingAbilityRows
constexpr VM_XML_TABLE(kLayoutDecodingAbilityXml, "LayoutDecodingAbilityXml", LayoutDecodingAbility,
                       "LayoutDecodingAbility", LayoutDecodingAbilityRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(LayoutDecodingAbilityXml, kLayoutDecodingAbilityXml)
