#include "xml/SubWinDecodingAbilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DisplayLayoutRecords.h"

#include "xml/VideoSystemXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace SubWinDecodingAbilityRows {
using R = SubWinDecodingAbility;
constexpr XmlRow kRows[] = {
    xmlRecord<VideoResolutionXml, R, &R::getMaxVideoResolution, &R::setMaxVideoResolution>(
        "MaxVideoResolution"),
    xmlValues("SubWinList", "SubWin", &R::getSubWinList, &R::setSubWinList),
};
} // namespace SubWinDecodingAbilityRows
constexpr VM_XML_TABLE(kSubWinDecodingAbilityXml, "SubWinDecodingAbilityXml", SubWinDecodingAbility,
                       "SubWinDecodingAbility", SubWinDecodingAbilityRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(SubWinDecodingAbilityXml, kSubWinDecodingAbilityXml)
