#pragma once
// The steps of the start-up and shut-down sequences as tables: each step has its language key
// and default text and the hooks that the subsystems register in it. Every step is announced
// whether or not anything is registered, so the start screen always walks the whole sequence.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The sixteen announced start-up steps, in their order ("loadingEvent" is announced twice).
enum class TStartStep : int {
    loadingStyle,
    loadingDebug,
    loadingDatabase,
    loadingEvent,
    loadingData,
    loadingArea,
    loadingController,
    loadingDoor,
    loadingTimeZone,
    loadingEmployee,
    loadingHoliday,
    loadingEventType,
    loadingQurey,
    loadingMap,
    loadingMainForm,
    loadingLastEvent, // announced with the key "loadingEvent"
};
inline constexpr int StartStepCount = 16;

// The twelve named shut-down steps, in their order (an empty step is announced before them).
enum class TShutStep : int {
    Stop485,
    StopEvent,
    StopVideo,
    DesDev,
    DesControllers,
    DesDoor,
    DesTimeZone,
    Desvideo,
    DesUser,
    DesMap,
    DesLog,
    Desfinish,
};
inline constexpr int ShutStepCount = 12;

// Language key (store "Application") and default text of a step.
struct RStepText
{
    const char *Key;
    const char *Default; // UTF-8
};
RStepText StartStepText(TStartStep Step);
RStepText ShutStepText(TShutStep Step);

class TStartSteps
{
public:
    using TWork = std::function<void()>;
    // The start screen's announcement: counter := counter + 1, then show text against MaxStep.
    using TAnnounce = std::function<void(const QString &Text, int &Counter, int MaxStep)>;
    // The text of a language key with its default (the "Application" store's look-up).
    using TText = std::function<QString(const QString &Key, const QString &Default)>;

    static constexpr int StartMaximum = 20;
    static constexpr int ShutMaximum = 10;

    // Registers work in a step. Within a step, hooks run by ascending Order, equal orders in
    // the order they were registered. Name says what the hook creates or frees.
    void OnStartUp(TStartStep Step, int Order, const QString &Name, TWork Create);
    void OnShutDown(TShutStep Step, int Order, const QString &Name, TWork Free);
    // A manager's pair: created in one start-up step, freed in one shut-down step.
    void Register(const QString &Name, TStartStep Start, int StartOrder, TWork Create, TShutStep Shut,
                  int ShutOrder, TWork Free);

    // Announces each of the sixteen steps against StartMaximum and runs its hooks.
    void RunStartUp(const TAnnounce &Announce, const TText &Text) const;
    // Announces an empty step, then each of the twelve steps against ShutMaximum, running
    // their hooks: thirteen announcements.
    void RunShutDown(const TAnnounce &Announce, const TText &Text) const;
    // Runs one step's hooks without announcing it.
    void RunStep(TStartStep Step) const;
    void RunStep(TShutStep Step) const;

    // The names registered in a step, in the order they run.
    QStringList Names(TStartStep Step) const;
    QStringList Names(TShutStep Step) const;
    // Forgets every hook.
    void Clear();

private:
    struct RHook
    {
        int Order = 0;
        QString Name;
        TWork Work;
    };
    static void insert(QList<RHook> &list, RHook hook);
    static void run(const QList<RHook> &list);
    static QStringList names(const QList<RHook> &list);

    std::array<QList<RHook>, StartStepCount> FStart;
    std::array<QList<RHook>, ShutStepCount> FShut;
};

// The program-wide step tables.
TStartSteps &GetStartSteps();

// A step's pause for work of other threads to come in: the window's thread handles its events
// throughout (the window keeps drawing) instead of sleeping.
void StepPause(int Ms);
