#pragma once

// The live event list object (kind 3): every dispatched event as a row in its event type's
// colours, newest first, keeping the last MaxEventRecordNum of the settings. The rows of one
// batch of events go into the list together, at the next turn of the event loop (before it
// paints). Unsized, the list takes the room its map window shows right and below its place;
// every column is as wide as its caption and a typical value.

#include "maps/TMapBObject.h"

#include <QSize>

class QTreeWidget;
class QTreeWidgetItem;
class TBFrame;

class TMapBEventLive : public TMapBObject
{
    Q_OBJECT
public:
    explicit TMapBEventLive(const RMapItemData &AData);
    ~TMapBEventLive() override;

    bool EventDsp(const REventDsp &AData) override;
    // The stored size ("Width"/"Height" of the settings), else its size in the room its map
    // window shows (at least 350x300).
    QSize PanelSize() const override;
    void FitRoom(const QSize &ARoom) override;

    // The rows shown (created with the panel), the rows still waiting put in first.
    QTreeWidget *List();
    // Rows kept: the settings' MaxEventRecordNum (at least 1).
    int MaxRows() const;
    // Whether the operator stored a size.
    bool HasStoredSize() const;
    // The width a column needs for its caption and for a typical value.
    int ColumnNeed(int Column) const;

protected:
    void BuildPanel(TMPanel *APanel) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Puts the waiting rows in at once, newest first, and trims the list.
    void flushRows();
    void fitColumns();

    TBFrame *FFrame = nullptr;
    QTreeWidget *FList = nullptr;
    QList<QTreeWidgetItem *> FPending; // oldest first
    bool FFlushPosted = false;
    QSize FRoom;   // the room its map window shows, once told
    QSize FFitted; // the list's size in that room
};
