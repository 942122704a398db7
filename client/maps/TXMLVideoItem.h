#pragma once

// The video link store Map\Video.xml: node "List", one element "ItemID<ID>" per camera bound
// to an owner object, holding ID, VideoID, LocType, OwnerID and LivePhoto.

#include "foundation/UDataTypeMap.h"
#include "maps/TXMLRecordStore.h"

class TXMLVideoItem : public TXMLRecordStore<RVideoLink>
{
public:
    // AFileName empty: Map/Video.xml below the program folder.
    explicit TXMLVideoItem(const QString &AFileName = QString());

    // Empties the list and reads every link; answers whether the file could be read.
    bool GetVideoItemDataSet();
    const QList<RVideoLink> &VideoItemList() const { return FList; }
    // Writes the link's fields into its element (created when missing), saves; answers 0.
    int EditVideItem(const RVideoLink &AData);
};

TXMLVideoItem *GetXMLVideoItem();
void FreeXMLVideoItem();
