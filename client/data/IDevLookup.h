#pragma once
// The one look-up through which the event road and the maps reach controllers, doors,
// employees and the operator's areas, and hand controller states to controller objects.
// The data layer answers it from table rows (TDevLookupRows) until the managers of the
// access-control records register their own answer with SetDevLookup.

#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <optional>

#include "foundation/UDataType.h"

class TMDCard;

// Employee rows read ahead with a pass's card events, on the event road's own connection: what
// the fill of those events would otherwise reload on the window's connection, so that the fill
// runs no statement. Each employee and card is read once per pass. A key without an entry was
// not read (its statement failed): the fill takes a row as not found and leaves the access
// items as they are.
struct REmpRows
{
    // One employee row as the reloads read it (row with its photo).
    struct RRow
    {
        bool Found = false; // the statement found a row
        REmployee Emp;      // the row as EmployeeFromRow reads it
        QVariant Photo;     // its "Photo" column
    };
    // What a look-up's fill reads for a card event.
    struct RNeeds
    {
        bool ByID = false;       // the event employee's row with photo and his access rows
        bool ByCard = false;     // the row that holds the event's card (stored form)
        bool CardAccess = false; // then the access rows of the employee found by card
        bool CardRow = false;    // then his row with photo by his EmployeeID
        bool Any() const { return ByID || ByCard; }
    };
    RNeeds Needs;
    QHash<qint32, RRow> ByID;
    QHash<QString, RRow> ByCard; // by stored card
    QHash<qint32, QList<QSqlRecord>> Access;
    // The statements run and their time (microseconds), for the record.
    int Statements = 0;
    qint64 Micros = 0;

    // Reads what Needs asks for an event of EmployeeID with the stored card StoredCard (none:
    // the card is no number), skipping what was read before; false when a statement failed
    // (the rest is left unread).
    bool Read(TMDCard &Card, qint32 EmployeeID, const std::optional<QString> &StoredCard);

    // The reads themselves, as the reloads run them; false when the statement failed.
    static bool ReadByID(TMDCard &Card, qint32 EmployeeID, RRow &Out);
    static bool ReadByCard(TMDCard &Card, const QString &StoredCard, RRow &Out);
    static bool ReadAccess(TMDCard &Card, qint32 EmployeeID, QList<QSqlRecord> &Out);

    // Found rows; none when not read or not found.
    const RRow *FoundByID(qint32 EmployeeID) const;
    const RRow *FoundByCard(const QString &StoredCard) const;
    // The found row from Rows when given, else read now through Card into Read; none when no
    // row was found (or its read failed).
    static const RRow *RowByID(const REmpRows *Rows, TMDCard &Card, qint32 EmployeeID, RRow &Read);
    static const RRow *RowByCard(const REmpRows *Rows, TMDCard &Card, const QString &StoredCard, RRow &Read);
};

class IDevLookup
{
public:
    virtual ~IDevLookup();

    // Records are owned by the look-up and stay valid until it is refreshed or freed (both on
    // the user-interface thread). Readers on other threads take no lock: the lists change
    // only on the user-interface thread.

    // The controller with that ControlID; none when absent or while the program is exiting.
    virtual const RControl *GetControlByID(qint32 ID) const = 0;
    // The door with that DoorID; none when absent.
    virtual const RDoor *GetDoorByID(qint32 ID) const = 0;
    // The door of that controller at address DoorItem (a negative DoorItem counts as 0).
    virtual const RDoor *GetDoorByID(qint32 ControlID, qint32 DoorItem) const = 0;
    // May the logged-in operator see controllers (and their doors and events) of that area.
    virtual bool AreaInUser(qint32 AreaID) const = 0;
    // The names of the areas from the top level down to AreaID, joined by "|"; empty when
    // the area is unknown.
    virtual QString AreaPath(qint32 AreaID) const = 0;

    // The employee with that EmployeeID, deleted ones included; none when absent.
    virtual const REmployee *GetEmployeeByIndex(qint32 ID) const = 0;
    // The first employee that is not deleted and whose CardNo (display form) equals Card.
    virtual const REmployee *GetEmployeeByCard(const QString &Card) const = 0;
    // Reloads from the database the employee whose stored card is CardNo (display form);
    // none when no row holds it. The answer may be a deleted employee.
    virtual const REmployee *RefreshEmpFrmDBbyCard(const QString &CardNo) = 0;
    // Reloads the employee's photo before his event is shown; frees it after the dispatch.
    virtual void RefreshPhoto(qint32 EmployeeID) = 0;
    virtual void FreePhoto(qint32 EmployeeID) = 0;
    // The event road's fill: what RefreshPhoto and RefreshEmpFrmDBbyCard reload, asked before
    // the pass (on the user-interface thread) and read ahead on the road's own connection; the
    // two variants then take the rows read instead of running statements, with the reloads'
    // outcome. By default nothing is read ahead and the variants reload.
    virtual REmpRows::RNeeds EmpRowsNeeded() const;
    virtual const REmployee *RefreshEmpFrmRowsbyCard(const QString &CardNo, const REmpRows &Rows);
    virtual void RefreshPhotoFrom(qint32 EmployeeID, const REmpRows &Rows);
    // Tells the employee which event is his last one (the start-up replay).
    virtual void SetLastEventDsp(qint32 EmployeeID, const REventDsp &Value) = 0;

    // Hands a controller state to its controller object; false when there is none (the
    // caller skips the row).
    virtual bool SendStatus(const RControlStatusDsp &AStatus) = 0;
    // Hands an event of the live poll to the controller objects, which react to what their
    // controllers report (fire linkage, in/out status sharing); nothing by default.
    virtual void ReportEvent(const REventDsp &AData);

    // The name to show for a door: empty for an empty Name; for the single-gate controller
    // type (10) the side of the gate named by Address; otherwise Name.
    static QString GetGataName(int controlType, int Address, const QString &Name);
    // A gate door's name is a JSON object {"In": ..., "Out": ...}: Address 0 gives "In", any
    // other "Out"; a Name that is not such an object is given back as it is.
    static QString GetGataName(int Address, const QString &Name);
    // The picture of a door at address Door under a controller state: 2 when the controller
    // is disabled or offline; otherwise 1 when bit (Door mod 32) of the 8-bit DoorStatus is set
    // (the door is open), else 0. Doors at 8 and above have no bit there and show 0.
    static qint32 GetDoorImageIndex(const RControlStatusDsp &AData, qint32 Door);
};

// The program-wide look-up: the one registered with SetDevLookup, else the rows stand-in
// (created on first use, loaded from the database at that moment).
IDevLookup *GetDevLookup();
// Registers the managers' look-up (not owned; nullptr goes back to the stand-in).
void SetDevLookup(IDevLookup *Lookup);
// Frees the stand-in (the next GetDevLookup loads a new one).
void FreeDevLookup();
