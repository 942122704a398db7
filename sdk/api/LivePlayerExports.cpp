// The live player family: one live stream of a login's channel shown in a caller's window,
// forwarded to the RemoteLivePlayer behind the handle.
#include "api/Morvane.h"

#include "api/CallbackScope.h"
#include "api/DeferredRelease.h"
#include "api/DeliveryMarks.h"
#include "api/LoginRecord.h"
#include "api/SDKHandleManager.h"
#include "media/RemoteAVSession.h"
#include "media/RemoteLivePlayer.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace {
// How long a Close waits for a draw callback under way on another thread.
constexpr int kDrawWaitMs = 100;

// The caller's draw callback and user word, reached through the renderer's plain word. The two
// are written and read together under one lock, so a draw never pairs a callback with another
// callback's user word; the call itself runs outside the lock.
class DrawTrampoline
{
public:
    void set(LivePlayerDrawCallback callback, SDKUserData user)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_closed)
            return;
        m_callback = callback;
        m_user = user;
    }
    // After the player's Close: no callback is called or can be set again. A draw already inside
    // the caller's callback on another thread is waited for up to boundMs (unbounded: -1); one
    // that takes longer (the host holds a lock around Close that its draw callback wants) ends
    // after the Close returned, and is the player's last.
    void close(int boundMs)
    {
        std::unique_lock<std::mutex> guard(m_lock);
        m_closed = true;
        m_callback = nullptr;
        m_user = 0;
        m_calling.waitForOthers(guard, m_idle, boundMs);
    }

    static void call(int32_t handle, uintptr_t context, uintptr_t word)
    {
        auto *self = reinterpret_cast<DrawTrampoline *>(word);
        if (!self)
            return;
        LivePlayerDrawCallback callback;
        SDKUserData user;
        {
            std::lock_guard<std::mutex> guard(self->m_lock);
            callback = self->m_callback;
            user = self->m_user;
            if (!callback)
                return;
            self->m_calling.enter();
        }
        {
            CallbackScope scope;
            callback(handle, context, user);
        }
        std::lock_guard<std::mutex> guard(self->m_lock);
        self->m_calling.leave(self->m_idle);
    }

private:
    std::mutex m_lock;
    std::condition_variable m_idle;
    DeliveryMarks m_calling;
    bool m_closed = false;
    LivePlayerDrawCallback m_callback = nullptr;
    SDKUserData m_user = 0;
};

struct LivePlayerEntry
{
    DrawTrampoline draw;
    RemoteLivePlayer player;
};

int findPlayer(int handle, std::shared_ptr<LivePlayerEntry> &entry)
{
    return SDKHandleManager::getInstance().find(handle, HandleKind::LivePlayer, entry);
}

// The common opening, then the operation on the player (a Close waits for it).
template <class Operation> int withPlayer(int handle, Operation operation)
{
    Borrowed<LivePlayerEntry> entry;
    if (const int r = SDKHandleManager::getInstance().borrow(handle, HandleKind::LivePlayer, entry); r != 0)
        return r;
    return operation(entry->player);
}
} // namespace

int SDK_RemoteLivePlayer_Open(int loginHandle, LivePlayerParam param, int *handle)
{
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    std::shared_ptr<SDKController> login;
    // No -3 step: an unknown login handle is -4 as well.
    if (manager.find(loginHandle, HandleKind::Login, login, false) != 0 || !handle)
        return -4;
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding; // the process is ending
    auto entry = std::make_shared<LivePlayerEntry>();
    RemotePlayerParam p;
    p.channel = param.ChannelId;
    p.streamId = param.StreamId;
    p.protocol = param.TransferType;
    p.stretch = param.PlayerOption != 0;
    p.reserved = param.StreamOption;
    p.window = param.Window;
    entry->player.setup(login->sessionId(), p);
    int value = 0;
    waitForReleaseRoom(); // an Open waits while the release queue is full, never a Close
    if (const int r = manager.allocHandle(&value); r != 0)
        return r;
    *handle = value;
    if (const int r = entry->player.open(); r != 0) {
        manager.releaseHandle(value);
        return r;
    }
    manager.registerObject(value, HandleKind::LivePlayer, entry);
    return 0;
}

int SDK_RemoteLivePlayer_Close(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEndingClose;
    std::shared_ptr<LivePlayerEntry> entry;
    if (const int r = findPlayer(handle, entry); r != 0)
        return r;
    // Taken out at once (later calls answer -3); calls still in flight are waited for on the
    // release worker: one may wait for the device, or be this very callback's caller.
    if (!SDKHandleManager::getInstance().removeObject(handle, HandleKind::LivePlayer, false))
        return 0; // another thread closed it first
    // The stream ends now (its data connection is cut, the device stops sending); no draw starts
    // after the Close, and one under way is waited for a bounded time only.
    entry->player.haltStream();
    entry->player.muteNotifications();
    entry->draw.close(kDrawWaitMs);
    // Stopping the stream session (what the device is still told, with its time-outs), waiting
    // for a decoder pass and destroying the player run on a release worker.
    deferRelease([entry] {
        SDKHandleManager::waitForCalls(entry.get());
        entry->draw.close(-1); // a SetDrawCallback in flight cannot arm it again
        entry->player.close();
    });
    return 0;
}

int SDK_RemoteLivePlayer_Play(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [](RemoteLivePlayer &p) { return p.play(); });
}

int SDK_RemoteLivePlayer_Pause(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [](RemoteLivePlayer &p) { return p.pause(); });
}

int SDK_RemoteLivePlayer_GetPlayStatus(int handle, int *status)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [&](RemoteLivePlayer &p) { return status ? p.getPlayStatus(status) : -4; });
}

int SDK_RemoteLivePlayer_PlaySound(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [](RemoteLivePlayer &p) { return p.playSound(); });
}

int SDK_RemoteLivePlayer_StopSound(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [](RemoteLivePlayer &p) { return p.stopSound(); });
}

int SDK_RemoteLivePlayer_IsOnSound(int handle, uint8_t *on)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [&](RemoteLivePlayer &p) { return on ? p.isOnSound(on) : -4; });
}

int SDK_RemoteLivePlayer_SetVolume(int handle, int volume)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [&](RemoteLivePlayer &p) { return p.setVolume(volume); });
}

int SDK_RemoteLivePlayer_GetVolume(int handle, int *volume)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [&](RemoteLivePlayer &p) { return volume ? p.getVolume(volume) : -4; });
}

int SDK_RemoteLivePlayer_SetVideoEffect(int handle, int brightness, int contrast, int hue, int saturation)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle,
                      [&](RemoteLivePlayer &p) { return p.setVideoEffect(brightness, contrast, hue, saturation); });
}

int SDK_RemoteLivePlayer_GetVideoEffect(int handle, int *brightness, int *contrast, int *hue, int *saturation)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [&](RemoteLivePlayer &p) {
        if (!brightness || !contrast || !hue || !saturation)
            return -4;
        return p.getVideoEffect(brightness, contrast, hue, saturation);
    });
}

int SDK_RemoteLivePlayer_ZoomInVideo(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [](RemoteLivePlayer &p) { return p.zoomInVideo(); });
}

int SDK_RemoteLivePlayer_ZoomOutVideo(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [](RemoteLivePlayer &p) { return p.zoomOutVideo(); });
}

int SDK_RemoteLivePlayer_ZoomInVideoEx(int handle, int left, int top, int right, int bottom)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [&](RemoteLivePlayer &p) { return p.zoomInVideoEx(left, top, right, bottom); });
}

int SDK_RemoteLivePlayer_RestoreVideo(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [](RemoteLivePlayer &p) {
        p.restoreVideo();
        return 0;
    });
}

int SDK_RemoteLivePlayer_Refresh(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [](RemoteLivePlayer &p) { return p.refresh(); });
}

int SDK_RemoteLivePlayer_SetDrawVideoMode(int handle, int mode)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [&](RemoteLivePlayer &p) {
        p.setDrawVideoMode(mode);
        return 0;
    });
}

int SDK_RemoteLivePlayer_SetDrawVideoFlag(int handle, uint8_t flag)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [&](RemoteLivePlayer &p) {
        p.setDrawVideoFlag(flag != 0);
        return 0;
    });
}

int SDK_RemoteLivePlayer_SetRealtimeMode(int handle, int mode)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [&](RemoteLivePlayer &p) {
        p.setRealtimeMode(mode);
        return 0;
    });
}

int SDK_RemoteLivePlayer_SetDrawCallback(int handle, LivePlayerDrawCallback callback, SDKUserData user)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    // Borrowed like every other call, so a Close waits for it before it closes the trampoline.
    Borrowed<LivePlayerEntry> entry;
    if (const int r = SDKHandleManager::getInstance().borrow(handle, HandleKind::LivePlayer, entry); r != 0)
        return r;
    entry->draw.set(callback, user);
    entry->player.setDrawCallback(handle, callback ? &DrawTrampoline::call : nullptr,
                                  callback ? reinterpret_cast<uintptr_t>(&entry->draw) : 0);
    return 0;
}

int SDK_RemoteLivePlayer_SetNotifyWindow(int handle, SDKWindow window, unsigned int message, int lParam)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [&](RemoteLivePlayer &p) {
        p.setNotifyWindow(window, message, lParam);
        return 0;
    });
}

int SDK_RemoteLivePlayer_GetPictureSize(int handle, int *width, int *height)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [&](RemoteLivePlayer &p) { return width && height ? p.getPictureSize(width, height) : -4; });
}

int SDK_RemoteLivePlayer_GetCurrentEncodeType(int handle, int *codec)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [&](RemoteLivePlayer &p) { return codec ? p.getCurrentEncodeType(codec) : -4; });
}

int SDK_RemoteLivePlayer_GetCurrentBitRate(int handle, int *bitRate)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [&](RemoteLivePlayer &p) { return bitRate ? p.getCurrentBitRate(bitRate) : -4; });
}

int SDK_RemoteLivePlayer_GetCurrentFrameRate(int handle, int *frameRate)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [&](RemoteLivePlayer &p) { return frameRate ? p.getCurrentFrameRate(frameRate) : -4; });
}

int SDK_RemoteLivePlayer_GetCurrentStreamId(int handle, int *streamId)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [&](RemoteLivePlayer &p) { return streamId ? p.getCurrentStreamId(streamId) : -4; });
}

int SDK_RemoteLivePlayer_MakeKeyFrame(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [](RemoteLivePlayer &p) { return p.makeKeyFrame(); });
}

// While the stream is lost (broken, or reconnecting without success yet) the player still holds
// the picture from before the loss: a snapshot then answers -503 "Device not open." instead of
// saving that old picture as a new one.
static bool streamLost(const RemoteLivePlayer &p)
{
    const RemoteAVSession *session = p.session();
    if (!session)
        return false; // the player answers -503 itself
    const int state = session->lastNotifiedState();
    return state == RemoteAVSession::kStateStreamBroken || state == RemoteAVSession::kStateConnectFailed;
}

int SDK_RemoteLivePlayer_SnapShot(int handle, const char *fileName, const char *format)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [&](RemoteLivePlayer &p) {
        if (!fileName || !format)
            return -4;
        return streamLost(p) ? -503 : p.snapShot(fileName, format);
    });
}

int SDK_RemoteLivePlayer_SetRecordFile(int handle, const char *fileName, int format)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [&](RemoteLivePlayer &p) {
        if (!fileName)
            return -4;
        return p.setRecordFile(fileName, format); // -8 for a path over 511 bytes
    });
}

int SDK_RemoteLivePlayer_StartRecord(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [](RemoteLivePlayer &p) { return p.startRecord(); });
}

int SDK_RemoteLivePlayer_StopRecord(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [](RemoteLivePlayer &p) {
        p.stopRecord();
        return 0;
    });
}

int SDK_RemoteLivePlayer_GetRecordStatus(int handle, int *status)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    return withPlayer(handle, [&](RemoteLivePlayer &p) {
        if (!status)
            return -4;
        p.getRecordStatus(status);
        return 0;
    });
}
