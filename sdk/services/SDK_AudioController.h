#pragma once
// Two-way audio with one camera of a device: the audio-in channel (35034, closed with 35036)
// receives the device's microphone frames on a data connection of its own; the talk channel
// (35033, closed with 35032) sends frames the device plays. Opens and closes are serialised by
// the controller's lock. A read and a write each hold their channel's own lock for their length,
// and an open or close swaps the channel's receiver or sender (and closes its connection) under
// it: a read or write racing a reopen uses the old channel or the new one, or answers -503.

#include "base/SafePointer.h"
#include "base/ZQMutex.h"
#include "domain/records/AVData.h"
#include "protocol/ITransfer.h"
#include "protocol/SDKCommandHeadParser.h"
#include "protocol/TCPDataConnector.h"
#include "protocol/TCPDataSender.h"
#include "services/BaseController.h"
#include "services/TSFrameExtractor.h"

#include <atomic>
#include <memory>
#include <mutex>

class SDK_AudioController : public BaseController
{
public:
    static constexpr int kReadTimeoutMs = 500;
    static constexpr int kKeptBufferSize = 6144;

    SDK_AudioController();
    ~SDK_AudioController() override;

    void setCameraId(int id) { m_cameraId = id; }
    void setCodec(int codec) { m_codec = codec; }
    int codec() const { return m_codec; }
    void setTransferType(int type) { m_transferType = type; }

    // -505 when open, -4 unbound, else the data channel's or 35034's code; 0 with the consumer
    // id kept. A failed open leaves no connection behind.
    int openAudio();
    // 35036 when open (its result not looked at), then the connection closed; always 0.
    int closeAudio();
    // One frame of the audio-in channel, waiting up to 500 ms: -503 closed, -213 nothing came,
    // -6 a pack format other than 1 (plain) or 2 (MPEG-TS), -2 no room in out's buffer, or the
    // read's error; out is unchanged unless the result is 0. A plain frame: readAudio points
    // out at the connector's bytes (valid until the next read), readAudioCopy copies them into
    // out's own buffer. An MPEG-TS frame is unpacked to its one audio frame (time stamp in
    // microseconds), whose bytes both copy into out's own buffer; -213 when none comes out.
    int readAudio(AVFrameData &out);
    int readAudioCopy(AVFrameData &out);
    // readAudio into a frame the controller keeps, with a buffer of kKeptBufferSize bytes: its
    // payload stays valid until the next read or the controller's end. For callers that hand
    // the payload on (the exported read).
    int readAudioKept(const AVFrameData *&out);
    // -505 when open, -4 unbound, else the data channel's or 35033's code; 0 with the consumer
    // id kept. A failed open closes its connection at once.
    int openPlayer();
    // 35032 when open (its result not looked at), then the connection closed; always 0.
    int closePlayer();
    // -503 closed, -7 not a plain audio frame of this codec, else the sender's result.
    int writeAudio(const AVFrameData &frame);

    bool audioOpen() const { return m_audioOpen.load(); }
    bool talkOpen() const { return m_talkOpen.load(); }
    int audioConsumerId() const { return m_audioConsumerId; }
    int talkConsumerId() const { return m_talkConsumerId; }

private:
    // Under m_audioUse.
    int read(AVFrameData &out, bool copy);

    SafePointer<ITransfer> m_audioTransfer;
    int m_cameraId = 1;
    int m_codec = 102;
    int m_streamFormat = 1;
    int m_transferType = kTCPTransferType;
    int m_audioConsumerId = 0;
    std::atomic<bool> m_audioOpen{false};
    std::unique_ptr<TCPDataConnector> m_receiver;
    // Held by a read; guards the receiver, the frames it fills and the audio-in connection's close.
    std::mutex m_audioUse;
    ZQMutex m_lock;
    SafePointer<ITransfer> m_talkTransfer;
    std::unique_ptr<TCPDataSender> m_sender;
    // Held by a write (its sends are bounded); guards the sender and the talk connection's close.
    std::mutex m_talkUse;
    std::atomic<bool> m_talkOpen{false};
    int m_talkConsumerId = 0;
    SafePointer<ICommandHeadParser> m_headParser;
    AVData m_frame;
    TSFrameExtractor m_extractor;
    AVFrameData m_kept;
};
