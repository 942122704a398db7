#pragma once
// The look-up's read-only stand-in: controllers, doors, areas and employees loaded from their
// table rows, the operator's areas taken from the logged-in operator. It has no controller
// objects, so every controller state is refused (the status poll skips the row).

#include <QList>
#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

#include "data/IDevLookup.h"

class TDataSystem;
class TMDCard;
class TMDHardware;

class TDevLookupRows : public IDevLookup
{
public:
    // Loads everything (Refresh) through the program-wide data modules, or, when a system
    // data module is given, through modules of its own over that one.
    explicit TDevLookupRows(TDataSystem *DataSystem = nullptr);
    ~TDevLookupRows() override;

    // Reloads controllers, doors, the area tree and the employees; a table that cannot be
    // read leaves its list empty (the data modules log the failure).
    void Refresh();

    const RControl *GetControlByID(qint32 ID) const override;
    const RDoor *GetDoorByID(qint32 ID) const override;
    const RDoor *GetDoorByID(qint32 ControlID, qint32 DoorItem) const override;
    bool AreaInUser(qint32 AreaID) const override;
    QString AreaPath(qint32 AreaID) const override;
    const REmployee *GetEmployeeByIndex(qint32 ID) const override;
    const REmployee *GetEmployeeByCard(const QString &Card) const override;
    const REmployee *RefreshEmpFrmDBbyCard(const QString &CardNo) override;
    // The row by card is read ahead; nothing else is reloaded.
    REmpRows::RNeeds EmpRowsNeeded() const override;
    const REmployee *RefreshEmpFrmRowsbyCard(const QString &CardNo, const REmpRows &Rows) override;
    // The stand-in keeps no photos: nothing to load or free.
    void RefreshPhoto(qint32 EmployeeID) override;
    void FreePhoto(qint32 EmployeeID) override;
    void SetLastEventDsp(qint32 EmployeeID, const REventDsp &Value) override;
    bool SendStatus(const RControlStatusDsp &AStatus) override;

    // Lists, in table order.
    const std::vector<RControl> &Controls() const { return FControls; }
    const std::vector<RDoor> &Doors() const { return FDoors; }
    // The last event told to an employee (EventID 0 when none).
    REventDsp LastEventDsp(qint32 EmployeeID) const;

private:
    struct RAreaNode
    {
        RAreaData Data;
        int Parent = -1; // position in FAreas; -1 for a top-level area
        int Depth = 1;   // top level 1
    };
    // Position of the area that the operator-visible search finds (down to 8 levels), or -1.
    int findArea(qint32 AreaID) const;
    void loadAreas();
    // The reload by card, from Rows when given.
    const REmployee *byCard(const QString &CardNo, const REmpRows *Rows);

    TDataSystem *FDS = nullptr;
    std::unique_ptr<TMDHardware> FOwnHardware;
    std::unique_ptr<TMDCard> FOwnCard;
    TMDHardware *FHardware = nullptr;
    TMDCard *FCard = nullptr;
    std::vector<RControl> FControls;
    std::unordered_map<qint32, size_t> FControlAt;
    std::vector<RDoor> FDoors;
    std::unordered_map<qint32, size_t> FDoorAt;
    std::vector<RAreaNode> FAreas; // in load order, parents before children
    std::unordered_map<qint32, REmployee> FEmployees; // node-based: pointers stay valid
    std::unordered_map<qint32, REventDsp> FLastEvents;
};
