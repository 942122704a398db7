#pragma once

// The event type list window: every event type with its colours, for docking in the main window.

#include "mapui/TBFrm.h"

class TFrmEventType : public TBFrmManager
{
    Q_OBJECT
public:
    explicit TFrmEventType(QWidget *AParent = nullptr);
    // Fills the grid from the event types again.
    void RefreshInfo();
};

// The program-wide event type window, created on first use (the start-up step "loadingEventType").
TFrmEventType *GetFrmEventType();
void FreeFrmEventType();
