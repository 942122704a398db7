#pragma once
// The live video controller: opens a media data channel to a logged-in device, sends the stream
// commands over the login session and turns the frames read from the data channel into
// AVFrameData records that point into the connector's buffers (valid until the next read on the
// same controller). Stream modes 2 and 4 repackage each frame as MPEG-TS or MPEG-PS into the
// controller's packaging buffer; frames that arrive as transport stream packets (pack format 2)
// are turned into plain frames by the controller's TS extractor.

#include "base/SafePointer.h"
#include "base/ZQMutex.h"
#include "domain/records/AVData.h"
#include "domain/records/CoreDeviceRecords.h"
#include "protocol/ITransfer.h"
#include "protocol/SDKCommandHeadParser.h"
#include "protocol/TCPDataConnector.h"
#include "services/BaseController.h"
#include "services/IAVDataListener.h"
#include "services/StreamRepackager.h"
#include "services/TSFrameExtractor.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class SDK_VideoControllerImpl : public BaseController
{
public:
    static constexpr int kReadWaitMs = 500;

    SDK_VideoControllerImpl();
    ~SDK_VideoControllerImpl() override;

    void setChannelId(int id) { m_channelId = id; }
    int getChannelId() const { return m_channelId; }
    void setStreamId(int id) { m_streamId = id; }
    int getStreamId() const { return m_streamId; }
    void setTransferType(int type) { m_transferType = type; }

    // Opens the data channel (12005); -505 when already open.
    int open();
    // Closes the data channel; streams, flags and the consumer id stay. Always 0.
    int close();
    // Ends the data connection from another thread (a read under way wakes at once, the device
    // sees it closed); takes no controller lock, which a read holds for up to kReadWaitMs.
    void interruptDataChannel();
    bool isOpen() const { return m_open; }

    // 13001: stores the consumer id of the reply.
    int requestVideoStream(int dataChannelId);
    // 13001 then 13003; records the stream under "dataChannelId/streamId".
    int startVideo();
    // 13004 and 13005 whatever the device answers; 0 for any answer the device gave, the error
    // when one never came (time-out, broken or missing session). The stream's entry goes in every
    // case; removed tells whether a started stream's entry was removed.
    int stopVideo(bool *removed = nullptr);
    int startAudio();
    int stopAudio();
    int makeKeyFrame(int cameraId, int streamId);
    // Modes 2 to 5; mode 3 also re-arms the key-frame wait.
    int setVideoControl(int mode, int cameraId, int streamId);
    int controlVideo(int mode);
    int controlVideo(int cameraId, int streamId, int mode);
    // 13011 on the data connection, no reply awaited.
    int keepAliveDataChannel();
    int sendAnalysisStreamRequest(int type);
    int startAnalysisStream();
    int stopAnalysisStream();
    int sendFaceStreamRequest(int type, int consumerType);
    int startFaceStream(int consumerType);
    int stopFaceStream();

    // One frame for a puller, a transport-stream frame taken out of its packets; -213 when none
    // within 500 ms or a frame was dropped (waiting for a key frame, packets without a frame).
    // extras, when given, gets the frame's discontinuity mark and private data (valid until the
    // next read).
    int readFrame(AVFrameData &out, bool direct, bool readRegardless, AVFrameExtras *extras = nullptr);
    // Every frame of one read (stream mode 1), no key-frame wait; transport-stream packets that
    // hold no frame are left out. extras, when given, gets one entry per frame of out.
    int readFrames(std::vector<AVFrameData> &out, bool direct, bool readRegardless,
                   std::vector<AVFrameExtras> *extras = nullptr);
    // One frame as MPEG-TS packets (stream mode 2) or MPEG-PS bytes (mode 4), pack format 2 or 4,
    // in the packaging buffer (valid until the next read); a frame already in that format passes
    // as it is. -213 as readFrame; -6 without a repackager or (TS) a stream for the codec. The
    // first frame after the key-frame wait is marked discontinuous; in mode 2 a video I frame's
    // private data is the information block packaged with it.
    int readFrameAsTS(AVFrameData &out, AVFrameExtras *extras = nullptr);
    int readFrameAsPS(AVFrameData &out, AVFrameExtras *extras = nullptr);

    int getConsumerId() const { return m_consumerId; }
    int getDataChannelId() const { return m_dataChannelId; }
    bool waitsForKeyFrame() const { return m_keyFrameWait; }
    size_t streamCount();
    // The rough-timer tick source of the connector's bit-rate windows.
    void setTickSource(SlicePackBuffer::TickSource ticks);

private:
    int sendConsumerCommand(int commandId);
    // Converts one connector frame (the TS extractor for pack format 2): 0, or the extractor's
    // error. extras, when given, gets the marks of the frame the bytes came from.
    int convertFrame(const AVData &frame, AVFrameData &out, AVFrameExtras *extras = nullptr);
    std::string streamKey() const;
    // Closes the data transfer under the controller lock; the open flag stays.
    void closeDataTransfer();

    SafePointer<ITransfer> m_dataTransfer;
    // Guards the m_dataTransfer reference for interruptDataChannel (written under both locks).
    std::mutex m_dataTransferRefLock;
    int m_transferType = kTCPTransferType;
    std::atomic<int> m_channelId{0};
    int m_timeoutMs = 3000;
    std::atomic<int> m_streamId{0};
    std::atomic<int> m_consumerId{0};
    std::atomic<bool> m_open{false};
    bool m_audioOn = false;
    bool m_analysisOn = false;
    bool m_faceOn = false;
    std::atomic<bool> m_keyFrameWait{true};
    ZQMutex m_lock;
    TCPDataConnector m_connector;
    InetAddr m_mediaAddress;
    SafePointer<ICommandHeadParser> m_headParser;
    std::atomic<int> m_dataChannelId{0};
    std::mutex m_streamMapLock;
    std::map<std::string, int> m_streamMap;
    std::vector<AVData> m_batch;
    // Pack-format-2 frames: the extractor (one reading thread at a time, under its lock) and,
    // for a batch, the copies of its frames (the extractor's bytes last only until its next call).
    std::mutex m_extractLock;
    TSFrameExtractor m_extractor;
    std::vector<std::vector<uint8_t>> m_extracted;
    std::vector<std::vector<uint8_t>> m_extractedPrivate;
    // Stream modes 2 and 4: made on first use, used by the reading thread only.
    std::unique_ptr<IStreamRepackager> m_repackagers[2];
    std::vector<uint8_t> m_packageBuffer;

    int readRepackaged(AVFrameData &out, int streamMode, AVFrameExtras *extras);
};
