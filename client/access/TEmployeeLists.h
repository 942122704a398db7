#pragma once

// Employee pick lists and texts: the code, card, English-name and name combo boxes (at most
// the first 600 employees, sorted), the debug texts of an employee download, the proposed
// employee code, and the scaling of a grid photo.

#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>

#include "foundation/UDataType.h"

class QComboBox;

namespace EmpLists {

enum class TComboText { Card, Code, EnglishName, Name };
// Fills CBox with one text of the manager's first 600 employees (deleted and placeholders
// too; empty texts left out), sorted, object EmployeeID; with ShowAll "All" (-1) on top; the
// previous selection kept when it is still there.
void ShowInCBox(TComboText Which, bool ShowAll, QComboBox *CBox);
// The selected item's object in ID (0 with nothing selected); answers ID >= 0 (false also
// without a selection).
bool GetEmpItemDataInCBox(const QComboBox *CBox, qint32 &ID);

// The employee part of a download's debug text (with AControl: his ID first and the
// controller part after); handed to the debug queue when it exists. Answers the text.
QString EmpDebugText(const REmpData &Emp, const RControl *AControl = nullptr);
QString AddDebug(bool hand, const REmpData &Emp, const RControl *AControl, const QString &Event, bool Return,
                 bool SaveAsLog);

// The proposed employee code: "工号" (text 50), addindex + count, "-", day, hour, minute.
QString DefaultCode(qint32 addindex, qint32 count, const QDateTime &now = QDateTime::currentDateTime());

// Source scaled to fit a square of MaxHeight - 3 (landscape: width m; else height m; the
// other side rounded half to even), smooth scaling; a source already within it is copied.
QImage RescaleImage(const QImage &Source, int MaxHeight);

} // namespace EmpLists
