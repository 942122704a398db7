#pragma once

// The event type list window: every shown event type with what it holds (text, number, level,
// the alarm and confirmation flags, speech and sound), its text in its own colours; the column
// captions come from the "FormLanguage" store. For docking in the main window.

#include "mapui/TBFrm.h"

class TFrmEventType : public TBFrmManager
{
    Q_OBJECT
public:
    explicit TFrmEventType(QWidget *AParent = nullptr);

    // The columns, in order; the designed captions are the language store's defaults.
    enum TColumn { ColEvent, ColEventID, ColLevel, ColAlarm, ColAffirm, ColTTS, ColSoundOut, ColSoundFile };
    static constexpr int ColumnCount = 8;

    // Fills the grid from the event types again: the types that are shown, in list order.
    void RefreshInfo();
    // The column captions from the "FormLanguage" store (section TFrmEventType, keys VTV0 ...).
    void loadLanguage();

protected:
    bool event(QEvent *e) override;
};

// The program-wide event type window, created on first use (the start-up step "loadingEventType").
TFrmEventType *GetFrmEventType();
void FreeFrmEventType();
