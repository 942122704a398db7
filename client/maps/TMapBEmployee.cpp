// The employee object: its employee from the device look-up, name and code as its face.
#include "maps/TMapBEmployee.h"

#include "data/IDevLookup.h"

#include <QPainter>

// Shows one employee as two centred lines, name above code, from a record copied out of the device
// look-up. FKnown records whether the last look-up succeeded, and the text methods choose between
// the record and the item's caption by it.
TMapBEmployee::TMapBEmployee(const RMapItemData &AData) : TMapBObject(AData)
{
    Refresh();
}

void TMapBEmployee::Refresh()
{
    const REmployee *e = GetDevLookup()->GetEmployeeByIndex(FData.ObjID);
    FKnown = e != nullptr;
    if (e) {
        FEmp = *e;
    } else {
        // The record is cleared first so that no name or code of an earlier successful look-up
        // survives.
        FEmp = REmployee();
        FEmp.EmployeeID = FData.ObjID;
    }
    TMapBObject::Refresh();
}

QString TMapBEmployee::NameText() const
{
    return FKnown && !FEmp.EmployeeName.isEmpty() ? FEmp.EmployeeName : FData.Caption;
}

QString TMapBEmployee::CodeText() const
{
    return FKnown ? FEmp.EmployeeCode : QString();
}

void TMapBEmployee::PaintFace(QPainter &APainter, const QRect &ARect)
{
    APainter.fillRect(ARect, Qt::white);
    APainter.setPen(Qt::black);
    const QRect top(ARect.left(), ARect.top(), ARect.width(), ARect.height() / 2);
    // The lower half takes the odd pixel: a height of 43 splits into 21 and 22.
    const QRect bottom(ARect.left(), top.bottom() + 1, ARect.width(), ARect.height() - top.height());
    APainter.save();
    QFont bold = APainter.font();
    bold.setBold(true);
    APainter.setFont(bold);
    APainter.drawText(top, Qt::AlignCenter, NameText());
    APainter.restore();
    APainter.drawText(bottom, Qt::AlignCenter, CodeText());
}
