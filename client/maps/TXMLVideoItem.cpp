// The video link store: one element per camera link below "List".
#include "maps/TXMLVideoItem.h"

#include "platform/ProgramPath.h"

#include <array>

namespace {
const std::array<TXmlField<RVideoLink>, 5> VideoLinkFields{{
    {"ID", &RVideoLink::ID},
    {"VideoID", &RVideoLink::VideoID},
    {"LocType", &RVideoLink::LocType},
    {"OwnerID", &RVideoLink::OwnerID},
    {"LivePhoto", &RVideoLink::LivePhoto},
}};

TXMLVideoItem *XMLVideoItem = nullptr;
} // namespace

TXMLVideoItem::TXMLVideoItem(const QString &AFileName)
    : TXMLRecordStore<RVideoLink>(AFileName.isEmpty() ? ProgramPath::File(QStringLiteral("Map\\Video.xml")) : AFileName,
                                  "List", "ItemID", &RVideoLink::ID, VideoLinkFields)
{
}

bool TXMLVideoItem::GetVideoItemDataSet()
{
    ReadAll();
    // ReadAll comes first because the first read of the file sets this flag. A missing file leaves
    // it false, so an empty store still answers true, unlike GetMapDataSet.
    return !LoadFailed();
}

int TXMLVideoItem::EditVideItem(const RVideoLink &AData)
{
    // The caller chooses the ID: a known one overwrites its link, an unknown one adds a link. It
    // must be above 0, since ReadAll skips other records.
    Write(AData);
    return 0;
}

TXMLVideoItem *GetXMLVideoItem()
{
    if (!XMLVideoItem)
        XMLVideoItem = new TXMLVideoItem;
    return XMLVideoItem;
}

void FreeXMLVideoItem()
{
    TXMLVideoItem *p = XMLVideoItem;
    XMLVideoItem = nullptr;
    delete p;
}
