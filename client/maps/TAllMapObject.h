#pragma once

// The program's map objects: one per map item that a kind can build, in item order. Hands
// every dispatched event and controller status to them, starts and stops their timers and
// video, and takes the video devices' requests from other threads (ResetVideoTimer without a
// lock; message 1124 posted to its hidden window, FHWnd).

#include "foundation/UDataType.h"
#include "foundation/UDataTypeMap.h"

#include <QEvent>
#include <QList>
#include <QObject>

#include <atomic>
#include <functional>

class TMapBObject;

class TAllMapObject : public QObject
{
    Q_OBJECT
public:
    // Window message 1124: disconnect a login handle's video on every video object.
    static constexpr QEvent::Type MsgDisConnect = QEvent::Type(1124);
    class TDisConnectEvent : public QEvent
    {
    public:
        explicit TDisConnectEvent(qint32 ALoginHandle) : QEvent(MsgDisConnect), LoginHandle(ALoginHandle) {}
        const qint32 LoginHandle;
    };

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

    // Video objects first; a 10 ms pause only when one of them took the event; then every
    // other object. An object that fails is written to the operation log and the walk goes on.
    // Answers whether any object reacted.
    bool EventDsp(const REventDsp &AData);
    void ControlStatusEvent(const RControlStatusDsp &AData);
    // Connects (act) or disconnects every video object that has its device; stops when the
    // program is exiting unless beexit.
    void StartVideo(bool beexit, bool act);
    // Starts or stops every object's timers; with act, stops when the program is exiting.
    void StartTimer(bool act);
    // For a video device's thread: the first video object whose device has this live view
    // handle resets its video timer. Takes no lock.
    void ResetVideoTimer(qint32 RealHandle);

    // The hidden window that message 1124 goes to, and the cell a device writes its login
    // handle into before posting it.
    QObject *FHWnd() { return this; }
    std::atomic<qint32> FTempID{0};

    // The pause between video and other objects; tests replace it.
    static std::function<void(int Ms)> &PauseRule();

protected:
    bool event(QEvent *e) override;

private:
    void build(const QList<RMapItemData> &AItems);
    QList<TMapBObject *> FObjects;
};

// The program-wide map object list: empty before the start-up step "loadingMap" creates it and
// after the shut-down step "Desvideo" frees it. Threads of video devices check it before use.
extern std::atomic<TAllMapObject *> AllMapObject;
