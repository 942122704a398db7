#pragma once

// The employee object (kind 4, ObjID = EmployeeID): shows the employee's name and code. What
// its menu item and a double-click open (the employee dialog) the map windows register.

#include "maps/TMapBObject.h"

class TMapBEmployee : public TMapBObject
{
    Q_OBJECT
public:
    explicit TMapBEmployee(const RMapItemData &AData);

    // Reads the employee again through the device look-up.
    void Refresh() override;
    void PaintFace(QPainter &APainter, const QRect &ARect) override;
    QSize PanelSize() const override { return QSize(130, 44); }

    // Whether the look-up knows the employee; his record (EmployeeID = ObjID when unknown).
    bool Known() const { return FKnown; }
    const REmployee &Employee() const { return FEmp; }
    // The two lines of the face: the name (the item's caption for an unknown employee) and
    // the code.
    QString NameText() const;
    QString CodeText() const;

private:
    REmployee FEmp;
    bool FKnown = false;
};
