// Employee pick lists and texts.
#include "access/TEmployeeLists.h"

#include <QComboBox>

#include <cmath>

#include "access/TAllEmployee.h"
#include "data/TDebug.h"
#include "foundation/TFormLang.h"

namespace EmpLists {

namespace {
constexpr int kComboLimit = 600;

// The index has no effect on the result: the text is found by key, with def handed over as the
// default.
QString text(int index, const char *key, const char *def)
{
    Q_UNUSED(index);
    return GetAppLanguage()->LanguageStr(QString::fromLatin1(key), QString::fromUtf8(def));
}

QString pick(TComboText w, const REmployee &e)
{
    switch (w) {
    case TComboText::Card: return e.CardNo;
    case TComboText::Code: return e.EmployeeCode;
    case TComboText::EnglishName: return e.EnglishName;
    default: return e.EmployeeName;
    }
}

int roundHalfEven(double v)
{
    return int(std::nearbyint(v)); // the default rounding mode: half to even
}
} // namespace

void ShowInCBox(TComboText Which, bool ShowAll, QComboBox *CBox)
{
    if (!CBox)
        return;
    // Read before clear(), which drops the items and the selection with them.
    const QVariant remembered = CBox->currentIndex() >= 0 ? CBox->currentData() : QVariant();
    CBox->clear();
    QList<QPair<QString, qint32>> items;
    if (AllEmployee) {
        std::shared_lock lock(AllEmployee->Lock());
        // The limit counts list positions, not shown items: if 50 of the first 600 employees have
        // an empty text, 550 items appear.
        const int n = std::min(AllEmployee->Count(), kComboLimit);
        for (int i = 0; i < n; ++i) {
            const TEmployee *e = AllEmployee->Items(i);
            const QString t = e ? pick(Which, e->Emp()) : QString();
            if (!t.isEmpty())
                items.append({t, e->Emp().EmployeeID});
        }
    }
    // Sorting and filling run after the lock is released. Equal texts keep the order of the
    // manager's list.
    std::stable_sort(items.begin(), items.end(), [](const auto &a, const auto &b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    for (const auto &[t, id] : items)
        CBox->addItem(t, id);
    // Inserted after the sort so that it stays on top whatever its translation.
    if (ShowAll)
        CBox->insertItem(0, text(17, "All", "全部"), -1);
    // Qt selects the first item added to an empty box; setting -1 undoes that when nothing was
    // selected before or the old item is gone.
    CBox->setCurrentIndex(remembered.isValid() ? CBox->findData(remembered) : -1);
}

bool GetEmpItemDataInCBox(const QComboBox *CBox, qint32 &ID)
{
    if (!CBox || CBox->currentIndex() < 0) {
        ID = 0;
        return false;
    }
    // The "All" item gives ID -1 and false, which a caller can tell from the 0 of an empty
    // selection.
    ID = CBox->currentData().toInt();
    return ID >= 0;
}

QString EmpDebugText(const REmpData &Emp, const RControl *AControl)
{
    const REmployee &e = Emp.Emp;
    const QString crlf = QStringLiteral(" \r\n");
    QString s;
    if (AControl)
        s += QString::number(e.EmployeeID);
    s += text(45, "EmployeeCode:", "工号:") + e.EmployeeCode + crlf + text(46, "Name:", "姓名:") + e.EmployeeName + crlf +
         text(47, "CardNo:", "卡号:") + e.CardNo;
    if (!e.EmpEnable)
        s += crlf + text(48, "CardDisable:", "注销:") + GetAppLanguage()->BoolStr(true);
    if (e.Deleted)
        s += crlf + text(49, "Delete:", "删除:") + GetAppLanguage()->BoolStr(true);
    if (AControl)
        s += QStringLiteral(" \r\n\r\n") + text(29, "ControlName:", "控制器名称:") + AControl->ControlName + crlf +
             text(30, "SerialNo:", "序列号:") + AControl->SerialNo + crlf;
    return s;
}

QString AddDebug(bool hand, const REmpData &Emp, const RControl *AControl, const QString &Event, bool Return,
                 bool SaveAsLog)
{
    const QString s = EmpDebugText(Emp, AControl);
    if (Debug)
        Debug->AddDebug(hand, s, Event, Return, SaveAsLog);
    return s;
}

// The parts are not padded: addindex 5, count 120 on the 7th at 9:05 gives the label followed by
// "125-795".
QString DefaultCode(qint32 addindex, qint32 count, const QDateTime &now)
{
    return text(50, "EmployeeCode", "工号") + QString::number(addindex + count) + u'-' +
           QString::number(now.date().day()) + QString::number(now.time().hour()) +
           QString::number(now.time().minute());
}

QImage RescaleImage(const QImage &Source, int MaxHeight)
{
    const int m = MaxHeight - 3;
    const int w = Source.width(), h = Source.height();
    // Small pictures are never enlarged. A null source also ends here, so the divisions below have
    // nonzero sides.
    if (Source.isNull() || (m >= w && m >= h))
        return Source.copy();
    if (m <= 0)
        return QImage();
    QSize size;
    // With MaxHeight 63, m is 60: a 400 x 300 source becomes 60 x 45, a 300 x 400 one 45 x 60.
    if (h < w)
        size = QSize(m, roundHalfEven(double(m) * h / w));
    else
        size = QSize(roundHalfEven(double(m) * w / h), m);
    // A very flat source can round to 0: 1000 x 5 with m = 60 gives a height of 0.3. The minimum
    // of 1 keeps the result from being empty.
    return Source.scaled(size.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace EmpLists
