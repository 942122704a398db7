// The audio controller family (the device's audio frames to the caller, the caller's frames to
// the device) and the two-way talk exports.
//
// The payload of a frame handed out by SDK_AudioController_Read stays valid until the
// controller's next Read or its CloseAudio.

#include "api/CloseInBackground.h"
#include "api/LoginRecord.h"
#include "api/Morvane.h"
#include "api/SDKHandleManager.h"
#include "domain/records/AVData.h"
#include "media/TalkSession.h"
#include "services/SDK_AudioController.h"

#include <memory>

namespace {
// The controller's frame as the caller sees it; NotWritten keeps the caller's bytes.
void recordToStruct(const AVFrameData &r, RecordFrameInfo *out)
{
    out->FrameTag = r.getPackType();
    out->MediaType = r.getMediaType();
    out->Codec = r.getEncoderType();
    out->SubType = r.getAuxValue1();
    out->SequenceNo = r.getSequenceId();
    out->FrameType = r.getFrameType();
    out->TimeStamp = r.getTimeStamp();
    out->Data = r.getData();
    out->DataLength = r.getDataLength();
    out->FrameRate = r.getFrameRate();
    out->InfoWord = r.getBitRate();
    out->InfoByte = r.getAuxValue2();
    out->Width = r.getWidth();
    out->Height = r.getHeight();
    out->ChannelFlag = r.getAuxValue3();
    out->DataCapacity = r.getBufferSize();
    out->Reserved = r.getAuxValue4();
    out->HeaderValue1 = r.getAuxValue5();
    out->HeaderValue2 = r.getAuxValue6();
}

void structToRecord(const RecordFrameInfo &in, AVFrameData &r)
{
    r.setPackType(in.FrameTag);
    r.setMediaType(in.MediaType);
    r.setEncoderType(in.Codec);
    r.setAuxValue1(in.SubType);
    r.setSequenceId(in.SequenceNo);
    r.setFrameType(in.FrameType);
    r.setTimeStamp(in.TimeStamp);
    if (in.Data)
        r.setDataPointer(in.Data, in.DataLength);
    r.setFrameRate(in.FrameRate);
    r.setBitRate(in.InfoWord);
    r.setAuxValue2(in.InfoByte);
    r.setWidth(in.Width);
    r.setHeight(in.Height);
    r.setAuxValue3(in.ChannelFlag);
    r.setAuxValue4(in.Reserved);
    r.setAuxValue5(in.HeaderValue1);
    r.setAuxValue6(in.HeaderValue2);
}

std::shared_ptr<SDK_AudioController> makeController(int sessionId, int channel, int codec)
{
    auto controller = std::make_shared<SDK_AudioController>();
    controller->attachSession(sessionId);
    controller->setCodec(codec);
    controller->setCameraId(channel);
    return controller;
}
} // namespace

int SDK_AudioController_OpenAudio(int loginHandle, int channel, int codec, int *handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    std::shared_ptr<SDKController> login;
    if (const int r = manager.find(loginHandle, HandleKind::Login, login); r != 0)
        return r;
    if (!handle)
        return -4;
    auto controller = makeController(login->sessionId(), channel, codec);
    int value = 0;
    waitForReleaseRoom(); // an Open waits while the release queue is full, never a Close
    if (const int r = manager.allocHandle(&value); r != 0)
        return r;
    *handle = value;
    manager.registerObject(value, HandleKind::AudioController, controller);
    // The handle stays registered when the open fails; CloseAudio removes it.
    return controller->openAudio();
}

int SDK_AudioController_Read(int handle, RecordFrameInfo *frame)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    std::shared_ptr<SDK_AudioController> controller;
    if (const int r = SDKHandleManager::getInstance().find(handle, HandleKind::AudioController, controller); r != 0)
        return r;
    if (!frame)
        return -4;
    const AVFrameData *record = nullptr;
    if (const int r = controller->readAudioKept(record); r != 0)
        return r;
    recordToStruct(*record, frame);
    return 0;
}

int SDK_AudioController_CloseAudio(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEndingClose;
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    std::shared_ptr<SDK_AudioController> controller;
    if (const int r = manager.find(handle, HandleKind::AudioController, controller); r != 0)
        return r;
    // Its close commands to the device follow on a release worker.
    closeInBackground(handle, HandleKind::AudioController, controller,
                      [](SDK_AudioController &c) { c.closeAudio(); });
    return 0;
}

int SDK_AudioController_OpenPlayer(int handle, int channel, int codec)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    std::shared_ptr<SDK_AudioController> controller;
    if (const int r = SDKHandleManager::getInstance().find(handle, HandleKind::AudioController, controller); r != 0)
        return r;
    controller->setCameraId(channel);
    controller->setCodec(codec);
    return controller->openPlayer();
}

int SDK_AudioController_Write(int handle, RecordFrameInfo frame)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    std::shared_ptr<SDK_AudioController> controller;
    if (const int r = SDKHandleManager::getInstance().find(handle, HandleKind::AudioController, controller); r != 0)
        return r;
    AVFrameData record;
    structToRecord(frame, record);
    return controller->writeAudio(record);
}

int SDK_AudioController_ClosePlayer(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEndingClose;
    std::shared_ptr<SDK_AudioController> controller;
    if (const int r = SDKHandleManager::getInstance().find(handle, HandleKind::AudioController, controller); r != 0)
        return r;
    controller->closePlayer();
    return 0;
}

int SDK_RemoteInterPhone_Start(int loginHandle, int codec, int transferType, int *handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    std::shared_ptr<SDKController> login;
    if (manager.find(loginHandle, HandleKind::Login, login, false) != 0)
        return -4;
    if (!handle)
        return -4;
    auto talk = std::make_shared<RemoteInterPhoneIpml>();
    talk->setSessionId(login->sessionId());
    talk->setCodec(codec);
    talk->setTransferType(transferType);
    int value = 0;
    waitForReleaseRoom(); // an Open waits while the release queue is full, never a Close
    if (const int r = manager.allocHandle(&value); r != 0)
        return r;
    *handle = value;
    manager.registerObject(value, HandleKind::InterPhone, talk);
    // The handle stays registered when the start fails (no thread or connection is left); Stop
    // removes it.
    return talk->start();
}

int SDK_RemoteInterPhone_Stop(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEndingClose;
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    std::shared_ptr<RemoteInterPhoneIpml> talk;
    if (const int r = manager.find(handle, HandleKind::InterPhone, talk); r != 0)
        return r;
    closeInBackground(handle, HandleKind::InterPhone, talk, [](RemoteInterPhoneIpml &t) { t.stop(); });
    return 0;
}
