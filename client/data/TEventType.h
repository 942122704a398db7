#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <utility>

#include "foundation/UDataType.h"
#include "foundation/UDataTypeMap.h"

class IniFile;
class QStandardItemModel;

// The program-wide list of event types, indexed by type number: texts, level and flags from
// table TEventType, colours and sound settings from config/EventTypeConfig.ini below the
// program folder (keys are the list positions in decimal).
class TEventType : public QList<REventType>
{
public:
    TEventType();
    ~TEventType();
    TEventType(const TEventType &) = delete;
    TEventType &operator=(const TEventType &) = delete;

    // Reloads the list from the table and the settings file.
    void Refresh();
    // The type at position TypeID; a record with EventID -1 unless 0 <= TypeID < count.
    REventType GetEvent(int TypeID) const;
    // The type an event of number TypeID is shown with: the loaded one, or for a number the
    // list does not hold (a type added after the last load) one that still reads: EventID -1
    // (absent), the number as its text, and the default colours of a card event or, for an
    // alarm (IsAlarm, as the event's record says), of an alarm.
    REventType ForEvent(int TypeID, bool IsAlarm) const;
    // An alarm type whose text, in any language, names a fire ("火警", "火灾", "fire").
    static bool IsFireType(const REventType &AType);
    QString GetEventTypeCH(int index) const;
    QString EventTypeCH(int index) const { return GetEventTypeCH(index); }

    bool EditEventType(const REventType &AData);
    bool EditEventSoundfile(const REventType &AData);
    bool EditEventTypeColor(const REventType &AData);
    // Makes language index's texts the current ones in the table and the list; indexes above 5
    // count as 5; a negative index changes nothing and answers false.
    bool EditEventLanguage(int index);
    bool EditEventLanguageS(int index);

    bool CheckCardEventCanUp(int Event, TDateTime EventTime) const;
    static bool CheckEventIn(int EventID);
    static bool CheckEventOut(int EventID);
    static bool CheckEventInOut(int EventID);

    // Fills VTV with one checkable row per shown type: text EventCH, Qt::UserRole the EventID,
    // Qt::UserRole + 1 the list position (-1 for the "all" row). Ty 1 leaves out alarms, Ty 2
    // keeps only alarms; ShowV false leaves out hidden types.
    void ShowInVTV(bool ShowV, int Ty, QStandardItemModel *VTV) const;
    // As above with an "all" row first when ShowAll, and check marks from SelList (ObjectID 0
    // the "all" row, any other the type number plus one).
    void ShowInVTV(bool ShowV, int Ty, bool ShowAll, const TSelectedFilterS &SelList,
                   QStandardItemModel *VTV) const;

    // The colours of a type that EventTypeConfig.ini gives none (Windows colour numbers, red in
    // the low byte): card events dark text on a light ground, alarms white on red, so that an
    // alarm stands apart, and a fire alarm yellow on dark red, apart from the other alarms; each
    // pair reads at more than 4.5:1.
    static constexpr qint32 DefaultBeforeColor = 0x1A1A1A;     // #1A1A1A
    static constexpr qint32 DefaultBackColor = 0xFBF2EA;       // #EAF2FB
    static constexpr qint32 DefaultAlarmBeforeColor = 0xFFFFFF; // #FFFFFF
    static constexpr qint32 DefaultAlarmBackColor = 0x2B39C0;  // #C0392B
    static constexpr qint32 DefaultFireBeforeColor = 0x3BEBFF;  // #FFEB3B
    static constexpr qint32 DefaultFireBackColor = 0x00008B;    // #8B0000
    // The default colours of a type: BeforeColor and BackColor of the pair.
    static std::pair<qint32, qint32> DefaultColors(const REventType &AType);

private:
    bool inIndex(int index) const { return index >= 0 && index < size(); }
    void fill(bool ShowV, int Ty, bool ShowAll, const TSelectedFilterS *SelList,
              QStandardItemModel *VTV) const;

    std::unique_ptr<IniFile> FIniFile;
};

TEventType *GetEventType();
void FreeEventType();
