#pragma once

#include <QString>

// One entry of a YW family configuration list as it travels between the controller layer and
// the hardware data module; T is the entry's data record.
template <class T> struct RYwBaseData
{
    qint32 ID = 0; // row identity in the database, 0 while not stored
    qint32 ControlID = 0;
    qint32 DoorID = 0;
    QString Name;
    qint32 index = 0; // the entry's number in its controller's list (column "Item")
    bool Enable = false;
    T Data{};
};
