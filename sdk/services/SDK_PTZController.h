#pragma once
// The object behind one exported PTZ controller handle: the sender thread with the camera id
// (the channel) and the PTZ id (always 1) that every operation it builds carries, and one
// operation per PTZ function. Movements and stops go through the sender thread; the other
// operations are sent at once; the position and infrared queries read the device's reply text;
// the lists and the keeper come from the login session with 14004.

#include "domain/records/PTZRecords.h"
#include "domain/records/ProtocolRecords.h"
#include "services/SDK_PTZControllerThread.h"

#include <string>
#include <vector>

class SDK_PTZController : public SDK_PTZControllerThread
{
public:
    // The operator types of 14004.
    enum ListKind { Presets = 0, Scans = 1, Tracks = 2, Tours = 3, Keeper = 4 };

    SDK_PTZController() = default;

    bool attachSession(int sessionId) { return impl().attachSession(sessionId); }
    bool getSessionId(int &out) { return impl().getSessionId(out); }
    void setCameraId(int id);
    int getCameraId() const { return m_cameraId; }
    int getPTZId() const { return m_ptzId; }

    static int directionOf(int horizontal, int vertical);
    // The text of a plain operation (numbers 2 to 42 that take only ints: the values in the order
    // of the control table); empty for a number that is not one of them.
    static std::string textOf(int number, const std::vector<int> &values, int ptzId);
    // The text of number 14: the three values times 100, truncated.
    static std::string positionText(int a, float x, float y, float z);

    int rotate(int horizontal, int vertical, int third);
    int stopPTZ();
    // A plain operation (see textOf); name goes into Name (numbers 18, 23, 28, 34). -8 for a
    // number that is not a plain operation.
    int operation(int number, const std::vector<int> &values, const std::string &name = std::string());
    int setPosition(int a, float x, float y, float z);
    int setInfrared(const EtInfraredParam &param);
    int setTourPoint(const PTZTourPoint &point);

    // Number 13; -8 when the reply text cannot be read.
    int getPosition(float &pan, float &tilt, float &zoom, int &direction);
    // Number 16; -8 when the reply text cannot be read.
    int getInfrared(EtInfraredParam &out);
    int getPresetList(RecordList<PTZPreset> &out);
    int getScanList(RecordList<PTZScan> &out);
    int getTrackList(RecordList<PTZTrack> &out);
    int getTourList(RecordList<PTZTour> &out);
    // The keeper, with KeeperIdFromType lowered by 1 when KeeperType is not 1.
    int getKeeper(PTZKeeper &out);

    int query(const EtPTZOperation &op, EtPTZOperation &reply);

private:
    EtPTZOperation build(const std::string &text, const std::string &name = std::string()) const;
    template <class Out> int list(ListKind kind, Out &out);

    std::atomic<int> m_cameraId{1};
    std::atomic<int> m_ptzId{1};
};
