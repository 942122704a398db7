#pragma once

// The program's map objects: one per map item that a kind can build, in item order. Hands
// every dispatched event and controller status to them, starts and stops their timers and
// video, and takes the video devices' requests from vendor library threads: ResetVideoTimer
// through the video layer's handle table, and message 1124 (PostDisConnect) with the login
// handle and the reporting family by value.

#include "foundation/UDataType.h"
#include "foundation/UDataTypeMap.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <deque>

class TMapBObject;

class TAllMapObject : public QObject
{
    Q_OBJECT
public:
    // Window message 1124: a family's library lost a login; every video object of that family
    // hands the login handle to its device.
    static constexpr QEvent::Type MsgDisConnect = QEvent::Type(1124);
    class TDisConnectEvent : public QEvent
    {
    public:
        TDisConnectEvent(qint32 ALoginHandle, qint32 AFamily)
            : QEvent(MsgDisConnect), LoginHandle(ALoginHandle), Family(AFamily)
        {
        }
        const qint32 LoginHandle;
        const qint32 Family; // TCameraType of the reporting family
    };
    // Any thread: posts 1124 to the program-wide list; false when there is none.
    static bool PostDisConnect(qint32 ALoginHandle, qint32 AFamily);

    // Builds one object per item of the map item store (GetMapItemDataSet of GetXMLMapItem);
    // items of kinds without a maker are kept in the store and skipped.
    TAllMapObject();
    // The same over the given items (tests, tools).
    explicit TAllMapObject(const QList<RMapItemData> &AItems);
    ~TAllMapObject() override;

    const QList<TMapBObject *> &Objects() const { return FObjects; }
    // The objects of one map, in list order.
    QList<TMapBObject *> ObjectsOfMap(qint32 MapID) const;
    // Builds and appends the object of a new item; none for a kind without a maker.
    TMapBObject *AddObject(const RMapItemData &AData);

    // Video objects first; when one of them took the event, every other object gets it PauseMs
    // later, from the event loop (no thread waits); then every other object. Events and
    // statuses keep their order: one that comes while others still wait for their pause waits
    // behind them. An object that fails is written to the operation log and the walk goes on.
    // Answers whether any object reacted so far: for an event whose other objects still wait,
    // whether a video object took it.
    bool EventDsp(const REventDsp &AData);
    void ControlStatusEvent(const RControlStatusDsp &AData);
    static constexpr int PauseMs = 10;
    // Events and statuses waiting for the other objects.
    int Waiting() const { return int(FLater.size()); }
    // Connects (act) or disconnects every video object that has its device; stops when the
    // program is exiting unless beexit.
    void StartVideo(bool beexit, bool act);
    // Asks every video object's device to reconnect (the map window was shown).
    void SetVideoReConnect();
    // Starts or stops every object's timers; with act, stops when the program is exiting.
    void StartTimer(bool act);
    // Any thread: the first video device holding this live view handle resets its video timer,
    // through the rule the video layer installs (its handle table, safe while the UI thread adds
    // and frees devices); nothing before one is installed.
    static void ResetVideoTimer(qint32 RealHandle);
    using TVideoTimerRule = void (*)(qint32 RealHandle);
    static void SetVideoTimerRule(TVideoTimerRule ARule);

    // The hidden window that message 1124 goes to.
    QObject *FHWnd() { return this; }

protected:
    bool event(QEvent *e) override;

private:
    struct RLater
    {
        qint64 DueMs; // on FClock
        bool IsEvent;
        REventDsp Event;
        RControlStatusDsp Status;
    };
    void build(const QList<RMapItemData> &AItems);
    bool HandToOthers(const REventDsp &AData);
    void HandStatus(const RControlStatusDsp &AData);
    // Hands out what is due, in order, and arms the timer for the next.
    void HandLater();
    QList<TMapBObject *> FObjects;
    std::deque<RLater> FLater;
    QTimer *FLaterTimer = nullptr;
    QElapsedTimer FClock;
};

// The program-wide map object list: empty before the start-up step "loadingMap" creates it and
// after the shut-down step "Desvideo" frees it. Threads of video devices check it before use.
extern std::atomic<TAllMapObject *> AllMapObject;
