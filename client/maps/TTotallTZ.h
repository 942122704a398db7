#pragma once

// The time windows of a people counter: which window an event belongs to, the current window
// (key NowIndex of the counter's settings) and when its count is cleared. Stored in the
// counter's own settings file below "TZ" as "Items0", "Items1", ...; times as "HH:mm:ss".

#include <QList>

#include <functional>

#include "foundation/UDataType.h"
#include "foundation/UDataTypeMap.h"

class TVTVModel;
class TXMitemObject;

class TTotallTZ
{
public:
    QList<RTotallTZ> List;
    TXMitemObject *FXMitemObject = nullptr; // the owner's settings store (not owned)
    qint32 FNowIndex = -2;                  // -2: no window
    TDateTime FLastLive = 0;                // the previous CheckLiveTime; 0: none yet

    // Reads NowIndex and every window; a window whose time text cannot be read is skipped
    // (logged). A NowIndex beyond the windows becomes 0.
    void LoadAllNode();
    // Outside 0..count-1: appends; else inserts at Pos. Saves.
    bool AddItems(int Pos, const RTotallTZ &Item);
    bool EditItems(const RTotallTZ &Item);
    bool DelItems(const RTotallTZ &Item);

    // Whether an event at that moment counts (it lies in a window, or there are none);
    // remembers (and stores, when it changed) the window.
    bool CheckCardTimeValue(TDateTime EventTime);
    // Whether the current window's count is to be cleared now: once, when its clear moment
    // lies after the previous check and not after Now (the first check only notes the time).
    bool CheckLiveTime(TDateTime Now);
    // The clear moment of the window instance that begins on the day Day: the first time its
    // clear time comes at or after the window's end (the next day's end for a window over
    // midnight); a clear time within the window's hours clears at its end, never while it
    // counts.
    static TDateTime ClearMoment(const RTotallTZ &Window, double Day);
    // The first window holding that time of day (over midnight when From > To); -1 none.
    int WindowOf(TDateTime When) const;

    void ShowInVTV(TVTVModel *VTV) const;
    // The time-window editor, modal (the map windows' layer installs it).
    void Edit();
    static std::function<void(TTotallTZ *)> Editor;

    static QString TimeText(TDateTime t);
    // "HH:mm:ss", "HH:mm" or the locale's long or short time form; false when none fits.
    static bool ReadTime(const QString &text, TDateTime &t);

private:
    void save();
    void storeNowIndex(int v);
};
