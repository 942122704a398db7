#pragma once
// Records read from table rows by column name: controllers (TControl), doors (TDoor) and
// employees (TEmployee / VEmployee). A missing or null column leaves the field at its default.

#include <QSqlQuery>

#include "foundation/UDataType.h"

RControl ControlFromRow(const QSqlQuery &q);
RDoor DoorFromRow(const QSqlQuery &q);
// A door time zone (TDoorTime); "Group" read as a 64-bit number.
RDoorTimer DoorTimerFromRow(const QSqlQuery &q);
// CardNo is converted from the stored form to the display form of the settings' reader
// format; a card that is not a number stays as stored.
REmployee EmployeeFromRow(const QSqlQuery &q);
