#pragma once

// The map windows' items in the map object pop-up menus and their double-click actions: the
// door's and the door-timer's time zone list "开放时间...", the employee object's dialog
// (read-only) and the counting object's time-window editor.

#include <QString>

// Registers the items and the employee object's double-click (the start-up step "loadingMap").
void InstallMapObjectMenus();

// Captions and object names of the items.
inline const QString DoorTZCaption = QStringLiteral("开放时间...");
inline const QString EmployeeCaption = QStringLiteral("人员信息...");
inline const QString TotallTZCaption = QStringLiteral("计数时段...");

// The door's time zone list, modal, when the door command rule and the operator's Right allow
// it (the right "OpenDoor" for a door, "AddMapObject" for a door-timer); false when refused or
// when the door or its controller is not known.
bool OpenDoorTZ(qint32 DoorID, const QString &Right);
// The employee dialog, read-only and modal, for the employee with that EmployeeID; false when
// locked or when he is not known.
bool OpenEmployeeDialog(qint32 EmployeeID);
