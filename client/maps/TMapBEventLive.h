#pragma once

// The live event list object (kind 3): every dispatched event as a row in its event type's
// colours, newest first, keeping the last MaxEventRecordNum of the settings.

#include "maps/TMapBObject.h"

class QTreeWidget;
class TBFrame;

class TMapBEventLive : public TMapBObject
{
    Q_OBJECT
public:
    explicit TMapBEventLive(const RMapItemData &AData);

    bool EventDsp(const REventDsp &AData) override;
    QSize PanelSize() const override;

    // The rows shown (created with the panel).
    QTreeWidget *List();
    // Rows kept: the settings' MaxEventRecordNum (at least 1).
    int MaxRows() const;

protected:
    void BuildPanel(TMPanel *APanel) override;

private:
    TBFrame *FFrame = nullptr;
    QTreeWidget *FList = nullptr;
};
