// The start-up and shut-down step tables: texts of the steps and the registered hooks.
#include "data/TStartSteps.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>

namespace {

const RStepText kStartTexts[StartStepCount] = {
    {"loadingStyle", "加载风格"},          {"loadingDebug", "加载调试"},
    {"loadingDatabase", "加载数据库"},     {"loadingEvent", "加载事件"},
    {"loadingData", "加载参数"},           {"loadingArea", "加载区域"},
    {"loadingController", "加载控制器"},   {"loadingDoor", "加载门"},
    {"loadingTimeZone", "加载开放时间"},   {"loadingEmployee", "加载人员"},
    {"loadingHoliday", "加载假日"},        {"loadingEventType", "加载事件类型"},
    {"loadingQurey", "加载记录查询界面"}, {"loadingMap", "加载地图"},
    {"loadingMainForm", "加载主界面"},     {"loadingEvent", "加载事件"},
};

const RStepText kShutTexts[ShutStepCount] = {
    {"Stop485", "停止串口"},       {"StopEvent", "停止事件"},   {"StopVideo", "停止视频"},
    {"DesDev", "卸载设备"},        {"DesControllers", "卸载控制器"}, {"DesDoor", "卸载门"},
    {"DesTimeZone", "卸载开放时间"}, {"Desvideo", "卸载视频"},  {"DesUser", "卸载用户"},
    {"DesMap", "卸载地图"},        {"DesLog", "卸载日志"},      {"Desfinish", "卸载完成"},
};

QString textOf(const RStepText &t, const TStartSteps::TText &Text)
{
    const QString key = QString::fromUtf8(t.Key), def = QString::fromUtf8(t.Default);
    return Text ? Text(key, def) : def;
}

} // namespace

RStepText StartStepText(TStartStep Step)
{
    return kStartTexts[int(Step)];
}

RStepText ShutStepText(TShutStep Step)
{
    return kShutTexts[int(Step)];
}

void TStartSteps::insert(QList<RHook> &list, RHook hook)
{
    // After every hook of the same or a lower order: equal orders keep registration order.
    auto at = std::upper_bound(list.begin(), list.end(), hook.Order,
                               [](int order, const RHook &h) { return order < h.Order; });
    list.insert(at, std::move(hook));
}

void TStartSteps::run(const QList<RHook> &list)
{
    // A copy: a hook may register further hooks.
    const QList<RHook> hooks = list;
    for (const RHook &h : hooks) {
        if (h.Work)
            h.Work();
    }
}

QStringList TStartSteps::names(const QList<RHook> &list)
{
    QStringList out;
    for (const RHook &h : list)
        out << h.Name;
    return out;
}

void TStartSteps::OnStartUp(TStartStep Step, int Order, const QString &Name, TWork Create)
{
    insert(FStart[int(Step)], RHook{Order, Name, std::move(Create)});
}

void TStartSteps::OnShutDown(TShutStep Step, int Order, const QString &Name, TWork Free)
{
    insert(FShut[int(Step)], RHook{Order, Name, std::move(Free)});
}

void TStartSteps::Register(const QString &Name, TStartStep Start, int StartOrder, TWork Create, TShutStep Shut,
                           int ShutOrder, TWork Free)
{
    OnStartUp(Start, StartOrder, Name, std::move(Create));
    OnShutDown(Shut, ShutOrder, Name, std::move(Free));
}

void TStartSteps::RunStartUp(const TAnnounce &Announce, const TText &Text) const
{
    int counter = 0;
    for (int i = 0; i < StartStepCount; ++i) {
        if (Announce)
            Announce(textOf(kStartTexts[i], Text), counter, StartMaximum);
        run(FStart[i]);
    }
}

void TStartSteps::RunShutDown(const TAnnounce &Announce, const TText &Text) const
{
    int counter = 0;
    if (Announce)
        Announce(QString(), counter, ShutMaximum);
    for (int i = 0; i < ShutStepCount; ++i) {
        if (Announce)
            Announce(textOf(kShutTexts[i], Text), counter, ShutMaximum);
        run(FShut[i]);
    }
}

void TStartSteps::RunStep(TStartStep Step) const
{
    run(FStart[int(Step)]);
}

void TStartSteps::RunStep(TShutStep Step) const
{
    run(FShut[int(Step)]);
}

QStringList TStartSteps::Names(TStartStep Step) const
{
    return names(FStart[int(Step)]);
}

QStringList TStartSteps::Names(TShutStep Step) const
{
    return names(FShut[int(Step)]);
}

void TStartSteps::Clear()
{
    for (auto &l : FStart)
        l.clear();
    for (auto &l : FShut)
        l.clear();
}

TStartSteps &GetStartSteps()
{
    static TStartSteps steps;
    return steps;
}

void StepPause(int Ms)
{
    const QDeadlineTimer until(Ms);
    do {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    } while (!until.hasExpired());
}
