// The record-by-date playback family: a record data controller and its reader behind one pair
// handle; frames read one at a time, raw bytes read, playback controls, close.
//
// The payload of a frame handed out by ReadFrame stays valid until the pair's next ReadFrame,
// Ctrl or Close, which frees it.

#include "api/CloseInBackground.h"
#include "api/DeferredRelease.h"
#include "api/LoginRecord.h"
#include "api/Morvane.h"
#include "api/PlaybackStructConversion.h"
#include "api/SDKHandleManager.h"
#include "domain/records/AVData.h"
#include "domain/records/LogRecordQueryRecords.h"
#include "media/DecodeTsToAVData.h"
#include "services/SDK_RecordDataController.h"

#include <cstdio>
#include <memory>
#include <mutex>

namespace {
constexpr int kPlaybackMode = 1;

struct RecordHandle
{
    int controllerHandle = 0;
    int readerHandle = 0;
    // One export of the pair at a time: reads, controls and close never overlap.
    std::mutex lock;
    std::unique_ptr<uint8_t[]> lastPayload;
    // Set by Close under the lock: a call that found the pair before Close took it out and got
    // the lock after it answers like a new call (-3) instead of reaching the closed playback.
    bool closed = false;
};

constexpr int kClosedHandle = -3;

struct Members
{
    std::shared_ptr<RecordHandle> pair;
    std::shared_ptr<SDK_RecordDataController> controller;
    std::shared_ptr<DecodeTsToAVData> reader;
};

int findMembers(int handle, Members &m, bool needReader)
{
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    if (const int r = manager.find(handle, HandleKind::RecordPlayback, m.pair); r != 0)
        return r;
    // The members go only with Close: one missing means a Close took the pair out after it was
    // found here, and the call answers as one made after the Close.
    if (manager.find(m.pair->controllerHandle, HandleKind::RecordDataController, m.controller, false) != 0)
        return kClosedHandle;
    if (needReader && manager.find(m.pair->readerHandle, HandleKind::RecordReader, m.reader, false) != 0)
        return kClosedHandle;
    return 0;
}
} // namespace

int SDK_RecordDateController_Open(int loginHandle, int channel, RecordTimeSegmentData segment, int *handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    std::shared_ptr<SDKController> login;
    if (manager.find(loginHandle, HandleKind::Login, login, false) != 0)
        return -4;
    if (handle == nullptr)
        return -4;
    auto controller = std::make_shared<SDK_RecordDataController>();
    controller->attachSession(login->sessionId());
    auto reader = std::make_shared<DecodeTsToAVData>();
    reader->setController(controller.get());
    auto pair = std::make_shared<RecordHandle>();
    int values[3] = {};
    for (int i = 0; i < 3; ++i) {
        waitForReleaseRoom(); // an Open waits while the release queue is full, never a Close
        if (const int r = manager.allocHandle(&values[i]); r != 0) {
            for (int k = 0; k < i; ++k)
                manager.releaseHandle(values[k]);
            return r;
        }
    }
    pair->controllerHandle = values[1];
    pair->readerHandle = values[2];
    manager.registerObject(values[1], HandleKind::RecordDataController, controller);
    manager.registerObject(values[2], HandleKind::RecordReader, reader);
    manager.registerObject(values[0], HandleKind::RecordPlayback, pair);
    *handle = values[0];
    std::lock_guard<std::mutex> guard(pair->lock);
    RecordTimeSegment request;
    structToRecord(&segment, &request);
    // On failure the three handles stay registered; the caller closes the pair.
    if (const int r = controller->open(channel, request, kPlaybackMode); r != 0)
        return r;
    // A recording the reader cannot play (no bytes, no transport stream, no frame it gives)
    // is refused here, with its reason, rather than as an empty queue.
    if (const int r = reader->probe(); r != 0)
        return r;
    return reader->start();
}

int SDK_RecordDateController_Ctrl(int handle, int code, int value)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    Members m;
    if (const int r = findMembers(handle, m, true); r != 0)
        return r;
    std::lock_guard<std::mutex> guard(m.pair->lock);
    if (m.pair->closed)
        return kClosedHandle;
    m.pair->lastPayload.reset();
    int r;
    switch (code) {
    case 1:
        r = m.controller->seek(value);
        break;
    case 2:
        r = m.controller->ctrl2();
        break;
    case 3:
        r = value != 0 ? m.controller->ctrl3At(value) : m.controller->ctrl3();
        break;
    case 4:
        r = m.controller->keepAlive();
        break;
    default:
        std::printf("unknown ctrl!\n");
        std::fflush(stdout);
        return -8;
    }
    if (!m.reader->isRunning()) {
        m.reader->stop();
        r = m.reader->start();
    }
    m.reader->clearFrames();
    return r;
}

int SDK_RecordDateController_ReadFrame(int handle, RecordFrameInfo *frame)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    Members m;
    if (const int r = findMembers(handle, m, true); r != 0)
        return r;
    std::lock_guard<std::mutex> guard(m.pair->lock);
    if (m.pair->closed)
        return kClosedHandle;
    m.pair->lastPayload.reset();
    AVData record;
    std::unique_ptr<uint8_t[]> payload;
    if (const int r = m.reader->readFrame(record, payload); r != 0)
        return r;
    m.pair->lastPayload = std::move(payload);
    recordToStruct(&record, frame);
    return 0;
}

int SDK_RecordDateController_Read(int handle, unsigned char *buffer, int size)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    Members m;
    if (const int r = findMembers(handle, m, false); r != 0)
        return r;
    if (buffer == nullptr)
        return -4;
    std::lock_guard<std::mutex> guard(m.pair->lock);
    if (m.pair->closed)
        return kClosedHandle;
    return m.controller->read(buffer, size);
}

int SDK_RecordDateController_Close(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEndingClose;
    Members m;
    if (const int r = findMembers(handle, m, true); r != 0)
        return r;
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    // The three handles go at once; the reader's stop and the controller's close (its commands to
    // the device) run on a release worker once the calls in flight ended.
    if (!manager.removeObject(handle, HandleKind::RecordPlayback, false))
        return 0; // another thread closed it first
    manager.removeObject(m.pair->readerHandle, HandleKind::RecordReader, false);
    manager.removeObject(m.pair->controllerHandle, HandleKind::RecordDataController, false);
    const int session = releaseSessionOf(m.controller.get());
    deferRelease([m] {
        SDKHandleManager::waitForCalls(m.pair.get());
        SDKHandleManager::waitForCalls(m.reader.get());
        SDKHandleManager::waitForCalls(m.controller.get());
        std::lock_guard<std::mutex> guard(m.pair->lock);
        m.pair->closed = true;
        m.reader->stop();
        m.controller->close();
        m.pair->lastPayload.reset();
    }, session);
    return 0;
}
