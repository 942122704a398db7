#pragma once

// The counting object (kind 6, TMapBTotall): counts the entry and exit events of its filter
// set that fall in one of its time windows (TTotallTZ, stored in its own settings file): an
// entry adds one, an exit takes one off (never below 0). Once a second, while its timer runs,
// the count is cleared when the current window's clear time has passed. The face is the count.

#include "maps/TMapBObject.h"
#include "maps/TTotallTZ.h"

class QTimer;

class TMapBTotall : public TMapBObject
{
    Q_OBJECT
public:
    explicit TMapBTotall(const RMapItemData &AData);

    // Counts an entry or exit event of the filter set that its time windows accept; answers
    // whether it counted.
    bool EventDsp(const REventDsp &AData) override;
    // Runs (true) or stops the once-a-second clear check.
    void StartTimer(bool act) override;
    void PaintFace(QPainter &APainter, const QRect &ARect) override;
    QSize PanelSize() const override { return QSize(130, 72); }

    qint32 Count() const { return FCount; }
    TTotallTZ *TotallTZ() { return &FTotallTZ; }
    bool TimerActive() const;
    // The clear check at that moment (the timer's tick with the current time).
    void CheckLive(TDateTime Now);

private:
    TTotallTZ FTotallTZ;
    QTimer *FTimer;
    qint32 FCount = 0;
};
