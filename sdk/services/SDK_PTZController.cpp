#include "services/SDK_PTZController.h"

#include "domain/records/SmallCommandRecords.h"
#include "protocol/RecordRequest.h"
#include "services/PTZOperationText.h"

#include <cstdio>
#include <cstdlib>

namespace {
constexpr int kPTZList = 14004;

// How a plain operation's values become its text: the op code, then
enum class Args {
    None,        // nothing
    C,           // the value
    CP,          // the value and the PTZ id
    ABC,         // three values
};

struct PlainOperation
{
    int number;
    int code;
    Args args;
};

// The operations that take only ints, by control number.
const PlainOperation kPlain[] = {
    {3, 13, Args::None},  {4, 14, Args::None},  {5, 25, Args::None},  {6, 11, Args::None},
    {7, 12, Args::None},  {8, 24, Args::None},  {9, 50, Args::None},  {12, 38, Args::C},
    {15, 30, Args::ABC},  {18, 15, Args::CP},   {20, 16, Args::CP},   {21, 17, Args::CP},
    {22, 26, Args::C},    {23, 27, Args::C},    {25, 28, Args::C},    {26, 45, Args::C},
    {27, 22, Args::C},    {28, 23, Args::C},    {30, 21, Args::C},    {31, 44, Args::C},
    {32, 31, Args::C},    {34, 33, Args::C},    {36, 34, Args::C},    {37, 36, Args::C},
    {39, 39, Args::None}, {40, 63, Args::None}, {41, 40, Args::None}, {42, 41, Args::None},
};

int valueAt(const std::vector<int> &values, size_t i)
{
    return i < values.size() ? values[i] : 0;
}

int absolute(int v)
{
    // abs of the lowest int is undefined; it counts as 0 here.
    return v == INT32_MIN ? 0 : std::abs(v);
}
} // namespace

void SDK_PTZController::setCameraId(int id)
{
    m_cameraId = id;
    m_threadCameraId = id;
}

int SDK_PTZController::directionOf(int h, int v)
{
    if (h == 0)
        return v > 0 ? 1 : v < 0 ? 2 : 0;
    if (v == 0)
        return h < 0 ? 3 : 4;
    if (h < 0)
        return v > 0 ? 5 : 6;
    return v > 0 ? 7 : 8;
}

std::string SDK_PTZController::textOf(int number, const std::vector<int> &values, int ptzId)
{
    const int c = valueAt(values, 0);
    if (number == 2) {
        const int level = absolute(c) < 63 ? absolute(c) / 8 : 7;
        return PTZOperationText::make({c >= 0 ? 9 : 10, c == INT32_MIN ? 0 : level, ptzId});
    }
    if (number == 10) {
        const int a = c;
        const int b = valueAt(values, 1);
        return PTZOperationText::make({37, a, a != 1 ? b + 1 : b, valueAt(values, 2)});
    }
    for (const PlainOperation &p : kPlain) {
        if (p.number != number)
            continue;
        switch (p.args) {
        case Args::None:
            return PTZOperationText::make({p.code});
        case Args::C:
            return PTZOperationText::make({p.code, c});
        case Args::CP:
            return PTZOperationText::make({p.code, c, ptzId});
        case Args::ABC:
            return PTZOperationText::make({p.code, c, valueAt(values, 1), valueAt(values, 2)});
        }
    }
    return std::string();
}

std::string SDK_PTZController::positionText(int a, float x, float y, float z)
{
    return PTZOperationText::make({49, a, int(x * 100), int(y * 100), int(z * 100)});
}

EtPTZOperation SDK_PTZController::build(const std::string &text, const std::string &name) const
{
    EtPTZOperation op;
    op.setCameraId(m_cameraId);
    op.setPTZId(m_ptzId);
    op.setPTZOperation(text);
    op.setName(name);
    return op;
}

int SDK_PTZController::rotate(int h, int v, int third)
{
    const std::string text =
        PTZOperationText::make({directionOf(h, v), absolute(h), absolute(v), third, int(m_ptzId)});
    std::printf("[%s %s %d] rotate=%s\n", __FILE__, "SDK_PTZController::rotate", __LINE__, text.c_str());
    std::fflush(stdout);
    return sendPTZOperation(build(text));
}

int SDK_PTZController::stopPTZ()
{
    const std::string text = PTZOperationText::make({0});
    std::printf("[%s %s %d] stopPTZ=%s\n", __FILE__, "SDK_PTZController::stopPTZ", __LINE__, text.c_str());
    std::fflush(stdout);
    return sendPTZOperation(build(text));
}

int SDK_PTZController::operation(int number, const std::vector<int> &values, const std::string &name)
{
    const std::string text = textOf(number, values, m_ptzId);
    if (text.empty())
        return -8;
    return sendPTZOperation(build(text, name));
}

int SDK_PTZController::setPosition(int a, float x, float y, float z)
{
    return sendPTZOperation(build(positionText(a, x, y, z)));
}

int SDK_PTZController::setInfrared(const EtInfraredParam &p)
{
    return sendPTZOperation(
        build(PTZOperationText::make({61, p.getMode(), p.getBrightnessMode(), p.getNear(), p.getMiddle(), p.getFar()})));
}

int SDK_PTZController::setTourPoint(const PTZTourPoint &point)
{
    return sendPTZOperation(
        build(PTZOperationText::make({32, point.getPresetId(), point.getSpeedValue(), point.getStopTime()})));
}

int SDK_PTZController::query(const EtPTZOperation &op, EtPTZOperation &reply)
{
    setLastOperation(op);
    return impl().sendOperationWithReply(op, reply);
}

int SDK_PTZController::getPosition(float &pan, float &tilt, float &zoom, int &direction)
{
    EtPTZOperation reply;
    if (const int r = query(build(PTZOperationText::make({47})), reply); r != 0)
        return r;
    PTZOperationText text;
    if (!text.parse(reply.getPTZOperation()))
        return -8;
    pan = float(text.item(1)) / 100.0f;
    tilt = float(text.item(2)) / 100.0f;
    zoom = float(text.item(3)) / 100.0f;
    direction = text.item(4);
    return 0;
}

int SDK_PTZController::getInfrared(EtInfraredParam &out)
{
    EtPTZOperation reply;
    if (const int r = query(build(PTZOperationText::make({62})), reply); r != 0)
        return r;
    PTZOperationText text;
    if (!text.parse(reply.getPTZOperation()))
        return -8;
    out.setMode(text.item(1));
    out.setBrightnessMode(text.item(2));
    out.setNear(text.item(3));
    out.setMiddle(text.item(4));
    out.setFar(text.item(5));
    return 0;
}

template <class Out> int SDK_PTZController::list(ListKind kind, Out &out)
{
    SafePointer<SDKSession> session = impl().loginSession();
    if (!session.get())
        return -4;
    ChannelId channel;
    channel.setId(m_cameraId);
    EtOperatorType type;
    type.setOperatorType(int(kind));
    type.setCameraID(m_cameraId);
    type.setPTZID(m_ptzId);
    return PARAM_I2_O1(session.get(), kPTZList, channel, type, out);
}

int SDK_PTZController::getPresetList(RecordList<PTZPreset> &out)
{
    return list(Presets, out);
}

int SDK_PTZController::getScanList(RecordList<PTZScan> &out)
{
    return list(Scans, out);
}

int SDK_PTZController::getTrackList(RecordList<PTZTrack> &out)
{
    return list(Tracks, out);
}

int SDK_PTZController::getTourList(RecordList<PTZTour> &out)
{
    return list(Tours, out);
}

int SDK_PTZController::getKeeper(PTZKeeper &out)
{
    PTZKeeper keeper;
    if (const int r = list(Keeper, keeper); r != 0)
        return r;
    if (keeper.getKeeperType() != 1)
        keeper.setKeeperIdFromType(keeper.getKeeperIdFromType() - 1);
    out = keeper;
    return 0;
}
