// The door, door-timer, employee and counter items of the map object menus.
#include "mapui/MapObjectMenus.h"

#include "access/TAllEmployee.h"
#include "access/TFrmDoorTZ.h"
#include "access/TFrmEditEmployee.h"
#include "controllers/TAllDoor.h"
#include "controllers/TAllKVControl.h"
#include "data/TFrmLogin.h"
#include "data/TUser.h"
#include "foundation/TAllStype.h"
#include "maps/TMapBObject.h"
#include "maps/TMapBTotall.h"
#include "maps/TMapObjectMenu.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace {

TDoor *DoorOf(qint32 DoorID, TKVControl **AControl)
{
    TDoor *d = AllDoor ? AllDoor->GetDoorByID(DoorID) : nullptr;
    TKVControl *c = d && AllKVControl ? AllKVControl->GetControlByID(d->Data().ControlID) : nullptr;
    *AControl = c;
    return c ? d : nullptr;
}

// The time zone item of a door or a door-timer; hidden when the style closes the map's door
// menu or the door is not known.
void AddDoorTZItem(TMapBObject *AObject, QMenu *AMenu, const QString &ARight)
{
    TKVControl *c = nullptr;
    if (GetAllStype()->CloseOpenDoorNemu() || !DoorOf(AObject->Data().ObjID, &c))
        return;
    QAction *a = AMenu->addAction(DoorTZCaption);
    a->setObjectName(QStringLiteral("N_DoorTZ"));
    const qint32 id = AObject->Data().ObjID;
    QObject::connect(a, &QAction::triggered, [id, ARight] { OpenDoorTZ(id, ARight); });
}

TEmployee *EmployeeOf(qint32 EmployeeID)
{
    return AllEmployee ? AllEmployee->GetEmployeeByIndex(EmployeeID) : nullptr;
}

} // namespace

bool OpenDoorTZ(qint32 DoorID, const QString &Right)
{
    // The rule may ask for a login, which makes another operator the logged-in one: his
    // right is the one that counts.
    if (!CheckDoorCmdLogin() || !CurUser || !CurUser->HasPowr(Right, true))
        return false;
    TKVControl *c = nullptr;
    TDoor *d = DoorOf(DoorID, &c);
    if (!d)
        return false;
    ShowDoorTZ(c, d);
    return true;
}

bool OpenEmployeeDialog(qint32 EmployeeID)
{
    TEmployee *e = EmployeeOf(EmployeeID);
    if (!e || MapMenuLockedRule()())
        return false;
    TFrmEditEmployee *dlg = GetFrmEditEmployee();
    dlg->SetReadOnly(true);
    dlg->Employee = e;
    dlg->exec();
    return true;
}

void InstallMapObjectMenus()
{
    RegisterMapObjectMenu(mdDoor,
                          [](TMapBObject *o, QMenu *m) { AddDoorTZItem(o, m, QStringLiteral("OpenDoor")); });
    RegisterMapObjectMenu(
        mdDoorTimer, [](TMapBObject *o, QMenu *m) { AddDoorTZItem(o, m, QStringLiteral("AddMapObject")); });
    RegisterMapObjectMenu(mdEmployee, [](TMapBObject *o, QMenu *m) {
        if (!EmployeeOf(o->Data().ObjID))
            return;
        QAction *a = m->addAction(EmployeeCaption);
        a->setObjectName(QStringLiteral("N_Employee"));
        const qint32 id = o->Data().ObjID;
        QObject::connect(a, &QAction::triggered, [id] { OpenEmployeeDialog(id); });
    });
    RegisterMapObjectOpen(mdEmployee, [](TMapBObject *o) { OpenEmployeeDialog(o->Data().ObjID); });
    RegisterMapObjectMenu(mdTotall, [](TMapBObject *o, QMenu *m) {
        auto *counter = qobject_cast<TMapBTotall *>(o);
        if (!counter)
            return;
        QAction *a = m->addAction(TotallTZCaption);
        a->setObjectName(QStringLiteral("N_TotallTZ"));
        QPointer<TMapBTotall> guard(counter);
        QObject::connect(a, &QAction::triggered, [guard] {
            // Changing a counter's windows configures a map object.
            if (guard && CurUser && CurUser->HasPowr(QStringLiteral("AddMapObject"), true))
                guard->TotallTZ()->Edit();
        });
    });
}
