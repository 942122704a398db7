// The time windows of a people counter and their store in the counter's settings file.
#include "maps/TTotallTZ.h"

#include <utility>

#include <QLocale>
#include <QTime>

#include <cmath>

#include "foundation/TVirtualStringTree.h"
#include "maps/MapLog.h"
#include "maps/TXMitemObject.h"

namespace {
double timeOfDay(TDateTime t)
{
    return t - std::floor(t);
}
} // namespace

QString TTotallTZ::TimeText(TDateTime t)
{
    const int ms = int(std::lround(timeOfDay(t) * 86400000.0)) % 86400000;
    return QTime::fromMSecsSinceStartOfDay(ms).toString(QStringLiteral("HH:mm:ss"));
}

bool TTotallTZ::ReadTime(const QString &text, TDateTime &t)
{
    const QString s = text.trimmed();
    const QLocale loc;
    for (const QString &form : {QStringLiteral("HH:mm:ss"), QStringLiteral("H:mm:ss"), QStringLiteral("HH:mm"),
                                loc.timeFormat(QLocale::LongFormat), loc.timeFormat(QLocale::ShortFormat)}) {
        const QTime q = QTime::fromString(s, form);
        if (q.isValid()) {
            t = q.msecsSinceStartOfDay() / 86400000.0;
            return true;
        }
    }
    return false;
}

void TTotallTZ::storeNowIndex(int v)
{
    if (FXMitemObject)
        FXMitemObject->SetInt(QStringLiteral("NowIndex"), v);
}

void TTotallTZ::LoadAllNode()
{
    List.clear();
    if (!FXMitemObject)
        return;
    FNowIndex = FXMitemObject->GetInt(QStringLiteral("NowIndex"));
    const QDomElement tz = FXMitemObject->XMLDoc().documentElement().firstChildElement(QStringLiteral("TZ"));
    for (QDomElement e = tz.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        RTotallTZ w;
        w.index = ChildNodeValue(e, QStringLiteral("Item")).toInt();
        w.Name = ChildNodeValue(e, QStringLiteral("Name"));
        const QString texts[3] = {ChildNodeValue(e, QStringLiteral("FrmTime")),
                                  ChildNodeValue(e, QStringLiteral("ToTime")),
                                  ChildNodeValue(e, QStringLiteral("ToClearTime"))};
        TDateTime *fields[3] = {&w.FrmTime, &w.ToTime, &w.ToClearTime};
        bool ok = true;
        for (int i = 0; i < 3 && ok; ++i)
            ok = texts[i].isEmpty() ? (*fields[i] = 0, true) : ReadTime(texts[i], *fields[i]);
        if (!ok) {
            MapLogError(QStringLiteral("TTotallTZ"), QStringLiteral("Counter time window %1 of %2 has a time that "
                                                                    "cannot be read; skipped")
                                                         .arg(e.tagName(), FXMitemObject->FileName()));
            continue;
        }
        w.index = int(List.size());
        List.append(w);
    }
    if (FNowIndex >= List.size())
        FNowIndex = 0;
}

void TTotallTZ::save()
{
    if (!FXMitemObject)
        return;
    // The file holds exactly the kept windows as Items0..n-1: a window skipped at load (an
    // unreadable time) goes, so its node is never left beside the renumbered ones.
    QDomElement tz = FXMitemObject->Node(QStringLiteral("TZ"));
    while (!tz.firstChild().isNull())
        tz.removeChild(tz.firstChild());
    for (const RTotallTZ &w : List) {
        const QString name = QStringLiteral("Items") + QString::number(w.index);
        QDomElement e = tz.firstChildElement(name);
        if (e.isNull())
            e = tz.appendChild(FXMitemObject->XMLDoc().createElement(name)).toElement();
        SetChildNodeValue(e, QStringLiteral("Item"), QString::number(w.index));
        SetChildNodeValue(e, QStringLiteral("Name"), w.Name);
        SetChildNodeValue(e, QStringLiteral("FrmTime"), TimeText(w.FrmTime));
        SetChildNodeValue(e, QStringLiteral("ToTime"), TimeText(w.ToTime));
        SetChildNodeValue(e, QStringLiteral("ToClearTime"), TimeText(w.ToClearTime));
    }
    FXMitemObject->SaveAllData();
}

bool TTotallTZ::AddItems(int Pos, const RTotallTZ &Item)
{
    RTotallTZ w = Item;
    if (Pos < 0 || Pos >= List.size()) {
        w.index = int(List.size());
        List.append(w);
    } else {
        w.index = Pos;
        List.insert(Pos, w);
        for (int i = Pos + 1; i < List.size(); ++i)
            List[i].index = i;
    }
    save();
    return true;
}

bool TTotallTZ::EditItems(const RTotallTZ &Item)
{
    if (Item.index < 0 || Item.index >= List.size())
        return false;
    List[Item.index] = Item;
    save();
    return true;
}

bool TTotallTZ::DelItems(const RTotallTZ &Item)
{
    if (Item.index < 0 || Item.index >= List.size())
        return false;
    List.removeAt(Item.index);
    for (int i = 0; i < List.size(); ++i)
        List[i].index = i;
    if (FXMitemObject) {
        QDomElement tz = FXMitemObject->Node(QStringLiteral("TZ"));
        while (!tz.firstChild().isNull())
            tz.removeChild(tz.firstChild());
    }
    save();
    return true;
}

int TTotallTZ::WindowOf(TDateTime When) const
{
    const double t = timeOfDay(When);
    constexpr double eps = 0.5 / 86400000.0;
    for (const RTotallTZ &w : List) {
        const double f = timeOfDay(w.FrmTime), to = timeOfDay(w.ToTime);
        if (f <= to + eps ? (t + eps >= f && t <= to + eps) : (t + eps >= f || t <= to + eps))
            return w.index;
    }
    return -1;
}

bool TTotallTZ::CheckCardTimeValue(TDateTime EventTime)
{
    if (List.isEmpty()) {
        if (FNowIndex != -2)
            storeNowIndex(-2);
        FNowIndex = -2;
        return true;
    }
    const int w = WindowOf(EventTime);
    if (w >= 0 && w != FNowIndex)
        storeNowIndex(w);
    FNowIndex = w;
    return w >= 0;
}

TDateTime TTotallTZ::ClearMoment(const RTotallTZ &Window, double Day)
{
    constexpr double eps = 0.5 / 86400000.0;
    const double f = timeOfDay(Window.FrmTime), to = timeOfDay(Window.ToTime), c = timeOfDay(Window.ToClearTime);
    const bool overMidnight = f > to + eps;
    const double end = Day + to + (overMidnight ? 1 : 0);
    const bool inside = overMidnight ? (c > f + eps || c + eps < to) : (c > f + eps && c + eps < to);
    if (inside)
        return end;
    // At or after the end's time of day: that day; earlier (before the start): the next day.
    return std::floor(end) + c + (c + eps >= to ? 0 : 1);
}

bool TTotallTZ::CheckLiveTime(TDateTime Now)
{
    const TDateTime last = std::exchange(FLastLive, Now);
    if (List.isEmpty() || FNowIndex < 0 || FNowIndex >= List.size() || last <= 0 || Now <= last)
        return false;
    if (Now - last >= 1)
        return true; // a day or more since the last look: a clear moment has gone by
    // The clear moments are a day apart: one of the window instances begun on the days from two
    // before the last look up to Now's is the first after it.
    const RTotallTZ &w = List.at(FNowIndex);
    for (double day = std::floor(last) - 2; day <= std::floor(Now); ++day) {
        const TDateTime m = ClearMoment(w, day);
        if (m > last)
            return m <= Now;
    }
    return false;
}

void TTotallTZ::ShowInVTV(TVTVModel *VTV) const
{
    if (!VTV)
        return;
    VTV->Clear();
    for (const RTotallTZ &w : List)
        VTV->AddChild(nullptr, w);
}

std::function<void(TTotallTZ *)> TTotallTZ::Editor;

void TTotallTZ::Edit()
{
    if (Editor)
        Editor(this);
}
