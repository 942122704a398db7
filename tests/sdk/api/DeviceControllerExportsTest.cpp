// The device, recorder, camera and remote sensor controller exports and the query exports
// against the simulator: each typed operation through its export sends its command with its
// records in order (read back from the simulator's request log) and fills the caller's struct
// from the reply; a set followed by a get through the simulator's store gives back what was
// set; the handle rules of the opens and closes, -8 with its printed line, the raw binary
// commands on the wire, the query items by index, and the sensor settings.
#include "api/Morvane.h"
#include "sdk/api/ApiTestKit.h"
#include "support/DevSim.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {
using apitest::loginInfo;
using testsupport::DevSim;
using testsupport::Json;

// Brings a logged attribute to one text form, so tests can write the expected value as text
// whether the log holds a string or a number: the number 2 and the string "2" both give "2".
std::string attrText(const Json &value)
{
    return value.kind == Json::String ? value.asText() : std::to_string(value.asInt());
}

// The record names of a logged request, in order, as "Name" or "Name[n]" for a list of n
// records.
std::string recordNames(const Json &entry)
{
    std::string out;
    for (const Json &r : entry["records"].items) {
        if (!out.empty())
            out += " ";
        out += r["name"].asText();
        const std::string name = r["name"].asText();
        // The name must be longer than the nine letters of "ParamList", which also keeps size() -
        // 9 from wrapping below zero. "BlindAreaParamList" has 18 letters, so the comparison
        // starts at position 9 and a count is added. "HoldTypeList" does not end that way and
        // stays a bare name.
        if (name.size() > 9 && name.compare(name.size() - 9, 9, "ParamList") == 0)
            out += "[" + std::to_string(r["children"].items.size()) + "]";
    }
    return out;
}

// How many elements of this name lie below a logged record.
size_t nestedCount(const Json &record, const std::string &name)
{
    size_t n = 0;
    // Each child is counted by its own name and then searched in turn, so matches at any depth add
    // up. The record passed in is not counted itself, and one without children gives 0, which ends
    // the recursion.
    for (const Json &child : record["children"].items)
        n += (child["name"].asText() == name ? 1 : 0) + nestedCount(child, name);
    return n;
}

// T has to be a plain C struct, since memset overwrites its raw bytes. Padding becomes zero as
// well, and the whole-struct memcmp checks below depend on that.
template <class T> std::unique_ptr<T> zeroed()
{
    auto p = std::make_unique<T>();
    std::memset(p.get(), 0, sizeof(T));
    return p;
}

// SDK_Init runs once for the suite, while each test calls start itself because the simulator's
// arguments differ between tests. The handles begin at 0, which TearDown takes to mean "not open".
class DeviceControllerExportsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(0, SDK_Init()); }

    // The login comes first because the controllers are opened on it. An ASSERT that fails here
    // returns from start alone, so the handles after it keep their 0 and TearDown skips them.
    void start(const std::vector<std::string> &args = {})
    {
        sim = std::make_unique<DevSim>("127.0.0.1", args);
        ASSERT_TRUE(sim->waitReady()) << sim->error();
        LoginInfo info = loginInfo(sim->port());
        ASSERT_EQ(0, SDK_Login(&login, &info, 3000));
        ASSERT_EQ(0, SDK_DeviceController_Open(login, &device));
        ASSERT_EQ(0, SDK_NVRDeviceController_Open(login, &recorder));
        ASSERT_EQ(0, SDK_IPCDeviceController_Open(login, &camera));
        // The 3 given here travels with the sensor's commands: the sensor settings test expects it
        // as ChannelId in the 19009 record.
        ASSERT_EQ(0, SDK_RemoteSensorContrller_Open(login, 3, &sensor));
    }
    // Controllers depend on their login and answer -4 once it is gone, so they are closed before
    // the logout. The simulator goes last, so that the closes and the logout still have a device
    // to talk to.
    void TearDown() override
    {
        if (device)
            SDK_DeviceController_Close(device);
        if (recorder)
            SDK_NVRDeviceController_Close(recorder);
        if (camera)
            SDK_IPCDeviceController_Close(camera);
        if (sensor)
            SDK_RemoteSensorContrller_Close(sensor);
        if (login)
            SDK_Logout(login);
        sim.reset();
    }
    // The log's order is kept, so [0] is the first command with this number and back() the latest.
    // The tests rely on this to match entries to their calls.
    std::vector<Json> logged(int cmd)
    {
        std::vector<Json> out;
        for (Json &e : sim->commands())
            if (e["cmd"].asInt() == cmd)
                out.push_back(std::move(e));
        return out;
    }
    // The logged commands without the login's keep-alives (11007), which come at any time.
    std::vector<Json> work()
    {
        std::vector<Json> out;
        for (Json &e : sim->commands())
            if (e["cmd"].asInt() != 11007)
                out.push_back(std::move(e));
        return out;
    }
    // Counts through work(), so a keep-alive that arrives between two readings does not change the
    // difference. Tests take the count before a call and expect one more after it, or the same
    // number when nothing may be sent.
    size_t commandCount() { return work().size(); }

    std::unique_ptr<DevSim> sim;
    int login = 0, device = 0, recorder = 0, camera = 0, sensor = 0;
};

// One typed operation: the export call, then the command and records the device must see.
struct TypedCase
{
    const char *name;
    // The arguments run device, camera, recorder, which is not the order in which start opens
    // them. All three are plain ints, so a swapped pair compiles without complaint and shows up
    // only as a failed call.
    std::function<int(int device, int camera, int recorder)> call;
    int command;
    const char *records;   // names in order, lists with their item count
    const char *attribute; // "Record.Attr=value" of one record, or ""
};

// Takes "Record.Attr=value" apart and returns "Attr=" with the logged value. For
// "ZQBool.Bool=true" the dot is at 6 and the equals sign at 11, so the attribute is the 4 letters
// from position 7. The caller compares the result with its own text after the dot, "Bool=true".
// The first record of that name decides; if there is none, the "no ..." text cannot match and
// names the absent record in the failure.
std::string attributeOf(const Json &entry, const std::string &wanted)
{
    const size_t dot = wanted.find('.'), equals = wanted.find('=');
    const std::string record = wanted.substr(0, dot), attribute = wanted.substr(dot + 1, equals - dot - 1);
    for (const Json &r : entry["records"].items)
        if (r["name"].asText() == record)
            return attribute + "=" + attrText(r["attrs"][attribute]);
    return "no " + record;
}

TEST_F(DeviceControllerExportsTest, TypedOperationsSendTheirCommandAndRecords)
{
    start();
    // The first element is the count and the items follow it, so threeItems holds 7, 8 and 9. The
    // data is static so that the table's lambdas can use it without capturing anything.
    static unsigned int noItems[1] = {0};
    static unsigned int threeItems[4] = {3, 7, 8, 9};
    static RecordCtrlInfo record = [] {
        RecordCtrlInfo r;
        std::memset(&r, 0, sizeof r);
        std::strcpy(r.DeviceId, "D1");
        r.ChannelId = 4;
        r.RecordBeginTimeStruct.Year = 2026;
        return r;
    }();
    static BlindAreaParamInfo area = [] {
        BlindAreaParamInfo a;
        std::memset(&a, 0, sizeof a);
        a.AreaId = 2;
        a.EnableFlag = 5;
        std::strcpy(a.AreaName, "door");
        return a;
    }();
    // Areas[0] stays all zero and still counts, so the blind 6 case must send two entries. The
    // blind 7 case hands the same struct over to be filled from the device, so it comes after
    // blind 6 in the table.
    static BlindAreaListInfo areas = [] {
        BlindAreaListInfo l;
        std::memset(&l, 0, sizeof l);
        l.Count = 2;
        l.Areas[1].AreaId = 6;
        return l;
    }();
    // Works on a copy of the shared record, so one case's Operation does not leak into the next.
    // The five codes lead to five different commands, and the records sent with them differ too.
    auto ctrl = [](int code) {
        return [code](int d, int, int) {
            RecordCtrlInfo r = record;
            r.Operation = code;
            return SDK_DeviceController_RecordCtrl(d, r);
        };
    };
    // The blind codes are not the OperatorType sent: 2 goes out as 4, 4 as 3, 5 as 7 and 7 as 5,
    // while 1 stays 1. Codes 3 and 5 get no struct yet send a list of one, whereas 4 and 7 send no
    // list. Code 6 is called with 9 but still sends ChannelId -1.
    const TypedCase cases[] = {
        {"restart", [](int d, int, int) { return SDK_DeviceController_Restart(d); }, 18002, "ChannelId",
         "ChannelId.Id=-1"},
        {"reset, empty list", [](int d, int, int) { return SDK_DeviceController_Reset(d, noItems); }, 18001,
         "ChannelId HoldTypeList", ""},
        {"reset, three items", [](int d, int, int) { return SDK_DeviceController_Reset(d, threeItems); }, 18001,
         "ChannelId HoldTypeList", ""},
        {"record control 1", ctrl(1), 41513, "ChannelId RecordInfo", "RecordInfo.DeviceId=D1"},
        {"record control 2", ctrl(2), 41514, "ChannelId RecordInfo", "RecordInfo.ChannelId=4"},
        {"record control 3", ctrl(3), 41522, "RecordInfo", ""},
        {"record control 4", ctrl(4), 41519, "ZQBool RecordInfo", "ZQBool.Bool=true"},
        {"record control 5", ctrl(5), 41520, "ZQBool RecordInfo", "ZQBool.Bool=false"},
        {"blind 1", [](int d, int, int) { return SDK_DeviceController_BlindCtrl(d, 1, 2, 0, &area); }, 35046,
         "ChannelId OperatorType BlindAreaParamList[1]", "OperatorType.OperatorType=1"},
        {"blind 2", [](int d, int, int) { return SDK_DeviceController_BlindCtrl(d, 2, 2, 0, &area); }, 35046,
         "ChannelId OperatorType BlindAreaParamList[1]", "OperatorType.OperatorType=4"},
        {"blind 5", [](int d, int, int) { return SDK_DeviceController_BlindCtrl(d, 5, 2, 2, nullptr); }, 35046,
         "ChannelId OperatorType BlindAreaParamList[1]", "OperatorType.OperatorType=7"},
        {"blind 3", [](int d, int, int) { return SDK_DeviceController_BlindCtrl(d, 3, 2, 2, nullptr); }, 35046,
         "ChannelId OperatorType BlindAreaParamList[1]", "ChannelId.Id=2"},
        {"blind 4 needs no struct", [](int d, int, int) { return SDK_DeviceController_BlindCtrl(d, 4, 2, 0, nullptr); },
         35046, "ChannelId OperatorType", "OperatorType.OperatorType=3"},
        {"blind 6", [](int d, int, int) { return SDK_DeviceController_BlindCtrl(d, 6, 9, 0, &areas); }, 35046,
         "ChannelId OperatorType BlindAreaParamList[2]", "ChannelId.Id=-1"},
        {"blind 7", [](int d, int, int) { return SDK_DeviceController_BlindCtrl(d, 7, 9, 0, &areas); }, 35046,
         "ChannelId OperatorType", "OperatorType.OperatorType=5"},
        {"recorder channels",
         [](int, int, int r) {
             auto list = zeroed<ChannelInfoList>();
             return SDK_NVRDeviceController_GetChanenlInfo(r, list.get());
         },
         41259, "ChannelId", "ChannelId.Id=-1"},
        {"ROI get",
         [](int, int c, int) {
             auto list = zeroed<ROIInfoListInfo>();
             return SDK_IPCDeviceController_GetROIInfoParam(c, 1, 2, list.get());
         },
         35011, "ChannelId StreamId", "StreamId.Id=2"},
        {"ROI set",
         [](int, int c, int) {
             ROIInfoListInfo list;
             std::memset(&list, 0, sizeof list);
             list.Count = 1;
             std::strcpy(list.Regions[0].Name, "plate");
             return SDK_IPCDeviceController_SetROIInfoParam(c, 1, 2, list);
         },
         35013, "ChannelId StreamId ROIInfoParamList[1]", "ChannelId.Id=1"},
    };
    for (const TypedCase &c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = commandCount();
        EXPECT_EQ(0, c.call(device, camera, recorder));
        const std::vector<Json> all = work();
        // Exactly one new command proves that the call neither stayed silent nor sent something
        // extra. It has to be an ASSERT, because back() below needs an entry that belongs to this
        // call.
        ASSERT_EQ(before + 1, all.size());
        const Json &sent = all.back();
        EXPECT_EQ(c.command, sent["cmd"].asInt());
        EXPECT_EQ(c.records, recordNames(sent));
        if (*c.attribute) {
            EXPECT_EQ(std::string(c.attribute).substr(std::string(c.attribute).find('.') + 1),
                      attributeOf(sent, c.attribute));
        }
    }
    // The reset list carries the items in order.
    const std::vector<Json> resets = logged(18001);
    ASSERT_EQ(2u, resets.size());
    // Index 1 is HoldTypeList, which follows ChannelId. The two logged resets stand in table
    // order, so [0] is the empty list and [1] the one with three items.
    EXPECT_EQ(0u, nestedCount(resets[0]["records"].items[1], "Type"));
    EXPECT_EQ(3u, nestedCount(resets[1]["records"].items[1], "Type"));
    // The items lie one level down, inside the list's first child. Of 7, 8 and 9 the second must
    // be 8. Its value is read from the first attribute, whatever that attribute is called.
    EXPECT_EQ("8", attrText(resets[1]["records"].items[1]["children"].items[0]["children"].items[1]["attrs"].fields.begin()->second));
}

// Every analysis read and write selector through the two exports: the read's command and, for
// each rule, a set followed by a get through the simulator's store gives the struct back.
TEST_F(DeviceControllerExportsTest, AnalysisSelectorsReadAndWriteTheirCommands)
{
    start();
    struct Read
    {
        // Codes 15 and 115 both lead to command 20071; the other codes have a command of their
        // own.
        int code;
        int command;
    } reads[] = {{1, 20061},   {2, 20037},   {3, 20039},   {4, 20041},   {5, 20043},   {6, 20045},
                 {7, 20047},   {8, 20049},   {9, 20051},   {10, 20053},  {11, 20055},  {12, 20057},
                 {13, 20059},  {14, 20066},  {15, 20071},  {115, 20071}, {102, 20002}, {103, 20005},
                 {104, 20008}, {105, 20011}, {106, 20014}, {107, 20017}, {108, 20020}, {109, 20023},
                 {110, 20026}, {111, 20029}, {112, 20032}, {113, 20035}, {114, 20064}};
    // One buffer receives the result of every code in turn, so its size has to cover the largest
    // struct that a read may fill.
    std::vector<unsigned char> out(sizeof(PerimeterParamInfo));
    for (const Read &r : reads) {
        SCOPED_TRACE(r.code);
        const size_t before = commandCount();
        const int result = SDK_IPCDeviceController_GetIntelligenceAnalysisParam(camera, r.code, out.data(), nullptr);
        // Both results are accepted because the checks below concern the request, which is logged
        // whether or not the reply holds a rule.
        EXPECT_TRUE(result == 0 || result == -501) << result; // an empty device has no rule yet
        const std::vector<Json> all = work();
        ASSERT_EQ(before + 1, all.size());
        EXPECT_EQ(r.command, all.back()["cmd"].asInt());
        EXPECT_EQ("ChannelId", recordNames(all.back()));
    }
    struct Write
    {
        // For codes 102 to 114 the set command is one below the matching get: 102 sets with 20001
        // and reads with 20002. Code 115 breaks the pattern with 20068 and 20071. The size lets
        // one loop treat the different structs as raw bytes.
        int code;
        int command;
        size_t size;
    } writes[] = {{102, 20001, sizeof(PerimeterParamInfo)},    {103, 20004, sizeof(TripWireParamInfo)},
                  {104, 20007, sizeof(MultiTripWireParamInfo)}, {105, 20010, sizeof(LoiterParamInfo)},
                  {106, 20013, sizeof(MultiLoiterParamInfo)},   {107, 20016, sizeof(ObjLeftParamInfo)},
                  {108, 20019, sizeof(ObjMovedParamInfo)},      {109, 20022, sizeof(AbnormalSpeedParamInfo)},
                  {110, 20025, sizeof(ConverseParamInfo)},      {111, 20028, sizeof(NoParkingParamInfo)},
                  {112, 20031, sizeof(AdvancedParamInfo)},      {113, 20034, sizeof(SignalBadParamInfo)},
                  {114, 20063, sizeof(CameraTamperParamInfo)},  {115, 20068, sizeof(HCNTParamInfo)}};
    for (const Write &w : writes) {
        SCOPED_TRACE(w.code);
        std::vector<unsigned char> in(w.size, 0);
        // The advanced parameters do not start with the IntelligentEventInfo head that the other
        // structs share, so they are filled on their own. 12.5 is exact in binary, so turning it
        // into text and back leaves the same bits for the memcmp.
        if (w.code == 112) {
            auto *p = reinterpret_cast<AdvancedParamInfo *>(in.data());
            p->Scene = 3;
            p->Angle = 12.5f;
            p->CalibrationCount = 1;
            p->PixelToRealSizeList[0].RealSize = 170;
        } else {
            auto *head = reinterpret_cast<IntelligentEventInfo *>(in.data());
            head->SourceID = w.code;
            std::strcpy(head->SourceName, "rule");
            head->EnableFlag = 1;
            // Two entries count but only the second gets values. The zero entry before it must
            // travel too, or the values would come back at index 0 and the comparison would fail.
            head->ScheduleCount = 2;
            head->ScheduleTimeList[1] = {6, 100, 200};
            head->AlarmOutCount = 1;
            std::strcpy(head->AlarmOutActionList[0].DeviceId, "OUT");
            if (w.code <= 111) // region rules: one region (all region kinds count at one offset)
                reinterpret_cast<TripWireParamInfo *>(in.data())->RegionCount = 1;
        }
        const size_t before = commandCount();
        ASSERT_EQ(0, SDK_IPCDeviceController_SetIntelligenceAnalysisParam(camera, w.code, in.data()));
        const std::vector<Json> all = work();
        ASSERT_EQ(before + 1, all.size());
        EXPECT_EQ(w.command, all.back()["cmd"].asInt());
        if (w.code == 115)
            continue; // set only
        // Two gets are needed. This one starts from 0xEE bytes and shows what the export leaves
        // unwritten; those leftover bytes would spoil a comparison with the input, so the second
        // get starts from zeros.
        std::vector<unsigned char> back(w.size, 0xEE);
        ASSERT_EQ(0, SDK_IPCDeviceController_GetIntelligenceAnalysisParam(camera, w.code, back.data(), nullptr));
        // Entries beyond the counts keep the caller's bytes: the last schedule entry of a rule's
        // head, the last calibration of the advanced parameters.
        const size_t beyond = w.code == 112 ? w.size - 1 : offsetof(IntelligentEventInfo, ScheduleTimeList) + 167 * 12;
        EXPECT_EQ(0xEE, back[beyond]);
        // A get into a zeroed struct (padding and unwritten entries stay 0, as in the set).
        std::vector<unsigned char> zero(w.size, 0);
        ASSERT_EQ(0, SDK_IPCDeviceController_GetIntelligenceAnalysisParam(camera, w.code, zero.data(), nullptr));
        EXPECT_EQ(0, std::memcmp(in.data(), zero.data(), w.size)) << "set then get gives the struct back";
    }
}

TEST_F(DeviceControllerExportsTest, ReadsFillTheCallersStructs)
{
    start({"--query-items", "record=2"});
    // Blind areas: the list the device keeps, after a set of two areas.
    auto areas = zeroed<BlindAreaListInfo>();
    areas->Count = 2;
    areas->Areas[0].ChannelId = 1;
    areas->Areas[0].AreaId = 1;
    areas->Areas[1].ChannelId = 1;
    areas->Areas[1].AreaId = 2;
    std::strcpy(areas->Areas[1].AreaName, "window");
    ASSERT_EQ(0, SDK_DeviceController_BlindCtrl(device, 6, 0, 0, areas.get()));
    auto back = zeroed<BlindAreaListInfo>();
    // The struct starts at zero, so the count and the name can come only from the reply. Looking
    // at the second area also shows that the order was kept.
    ASSERT_EQ(0, SDK_DeviceController_BlindCtrl(device, 7, 0, 0, back.get()));
    EXPECT_EQ(2, back->Count);
    EXPECT_STREQ("window", back->Areas[1].AreaName);

    // Regions of interest: set, then get.
    ROIInfoListInfo roi;
    std::memset(&roi, 0, sizeof roi);
    roi.Count = 2;
    roi.Regions[1].ROILevel = 4;
    roi.Regions[1].Width = 320;
    std::strcpy(roi.Regions[1].Name, "plate");
    ASSERT_EQ(0, SDK_IPCDeviceController_SetROIInfoParam(camera, 1, 1, roi));
    auto roiBack = zeroed<ROIInfoListInfo>();
    ASSERT_EQ(0, SDK_IPCDeviceController_GetROIInfoParam(camera, 1, 1, roiBack.get()));
    // Comparing whole structs works because both were zeroed first: padding and regions beyond the
    // count are equal from the start.
    EXPECT_EQ(0, std::memcmp(&roi, roiBack.get(), sizeof roi));

    // The recorder's channel list.
    auto channels = zeroed<ChannelInfoList>();
    ASSERT_EQ(0, SDK_NVRDeviceController_GetChanenlInfo(recorder, channels.get()));
    EXPECT_GT(channels->Count, 0);
}

TEST_F(DeviceControllerExportsTest, HandleRulesAndRefusedCodes)
{
    start();
    int handle = 0;
    // The refusals differ by kind: 0 and a handle of another type give -4, while a number that
    // belongs to nothing gives -3. The camera open below answers -4 for the unknown number as
    // well.
    EXPECT_EQ(-4, SDK_DeviceController_Open(0, &handle));
    EXPECT_EQ(-3, SDK_DeviceController_Open(9999, &handle));
    EXPECT_EQ(-4, SDK_DeviceController_Open(device, &handle)) << "not a login";
    EXPECT_EQ(-4, SDK_IPCDeviceController_Open(9999, &handle)) << "no -3 step";
    EXPECT_EQ(-4, SDK_IPCDeviceController_Close(0));
    EXPECT_EQ(-4, SDK_IPCDeviceController_Close(login)) << "a login is not a camera controller";
    EXPECT_EQ(-4, SDK_RemoteSensorContrller_Close(login));
    EXPECT_EQ(0, SDK_NVRDeviceController_Close(login)) << "valid but not a recorder: nothing closed";
    EXPECT_EQ(-4, SDK_DeviceController_Close(camera));
    // Restart needs a live controller and a live login, so its success shows that the wrong closes
    // above, including the one that returned 0, left both in place.
    EXPECT_EQ(0, SDK_DeviceController_Restart(device)) << "the login survived all of it";
    EXPECT_EQ(0, SDK_DeviceController_Restart(camera)) << "a camera controller is a device controller";

    // Taken after the two restarts, which do send. Every refusal from here to the matching check
    // must leave this count as it is.
    const size_t before = commandCount();
    RecordCtrlInfo record;
    std::memset(&record, 0, sizeof record);
    record.Operation = 9;
    // The capture covers the next five calls, and their printed lines must come in call order:
    // four for unknown codes, then one for the unknown key. The refusals after the capture are
    // checked by their result alone.
    testing::internal::CaptureStdout();
    EXPECT_EQ(-8, SDK_DeviceController_RecordCtrl(device, record));
    EXPECT_EQ(-8, SDK_DeviceController_BlindCtrl(device, 8, 1, 1, nullptr));
    std::vector<unsigned char> out(sizeof(PerimeterParamInfo));
    EXPECT_EQ(-8, SDK_IPCDeviceController_GetIntelligenceAnalysisParam(camera, 16, out.data(), nullptr));
    // Code 1 is a valid read selector, but the write export does not take it.
    EXPECT_EQ(-8, SDK_IPCDeviceController_SetIntelligenceAnalysisParam(camera, 1, out.data()));
    EXPECT_EQ(-8, SDK_RemoteSensorContrller_SetConfig(sensor, 35, 50));
    EXPECT_EQ("unknown ctrl!\nunknown ctrl!\nunknown ctrl!\nunknown ctrl!\nunknown key!\n",
              testing::internal::GetCapturedStdout());
    EXPECT_EQ(-8, SDK_RemoteSensorContrller_SetConfig(sensor, 34, 101)) << "value checked before the key";
    // A null struct is refused for code 1, though codes 3, 4 and 5 accept one in the typed cases
    // above.
    EXPECT_EQ(-4, SDK_DeviceController_BlindCtrl(device, 1, 1, 1, nullptr));
    EXPECT_EQ(-4, SDK_IPCDeviceController_GetIntelligenceAnalysisParam(camera, 1115, out.data(), nullptr));
    EXPECT_EQ(-4, SDK_IPCDeviceController_GetIntelligenceAnalysisParam(camera, 2, nullptr, nullptr));
    int length = 5;
    EXPECT_EQ(-3, SDK_SnapshotPicture(device, 1, 0, 1000, nullptr, &length));
    EXPECT_EQ(-8, SDK_DeviceController_SetConfig(device, 1, 33004, nullptr, -1));
    EXPECT_EQ(-8, SDK_DeviceController_GetConfig(device, 1, 33004, out.data(), -1, &length));
    EXPECT_EQ(before, commandCount()) << "none of these sent anything";

    // The switch names the answer and then the command it applies to; 18002 is what Restart sends.
    // The next fault removes the list from the reply to 35046, so the get has nothing to read and
    // returns -501.
    ASSERT_TRUE(sim->control(R"({"do": "fault", "switch": "refuse=-520:18002"})"));
    EXPECT_EQ(-520, SDK_DeviceController_Restart(device)) << "the device's code";
    ASSERT_TRUE(sim->control(R"({"do": "fault", "switch": "drop-record:35046=BlindAreaParamList"})"));
    auto areas = zeroed<BlindAreaListInfo>();
    areas->Count = 77;
    EXPECT_EQ(-501, SDK_DeviceController_BlindCtrl(device, 7, 0, 0, areas.get()));
    EXPECT_EQ(77, areas->Count) << "a failed get leaves the struct";

    // A controller whose login was logged out answers -4 and sends nothing.
    ASSERT_EQ(0, SDK_Logout(login));
    // Set to 0 so that TearDown does not log out a second time.
    login = 0;
    EXPECT_EQ(-4, SDK_DeviceController_Restart(device));
}

TEST_F(DeviceControllerExportsTest, RawCommandsOnTheWire)
{
    // mkstemp writes the real name over the X's, so this must be a writable array. Afterwards path
    // holds the name that is passed to the simulator.
    char path[] = "/tmp/canned-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // Keyed by command number: value becomes the call's result and data is the reply's bytes in
    // hex, four of them here.
    const std::string canned = R"({"33004": {"value": 7, "data": "0a0b0c0d"}})";
    ASSERT_EQ(ssize_t(canned.size()), write(fd, canned.data(), canned.size()));
    close(fd);
    start({"--canned", path}); // read when the first raw command arrives
    const unsigned char request[3] = {1, 2, 3};
    unsigned char reply[8] = {};
    int length = -1;
    EXPECT_EQ(0, SDK_DeviceController_Ctrl(device, 9, 33001, request, 3, reply, sizeof reply, &length));
    EXPECT_EQ(3, length) << "ctrl gets its bytes back";
    EXPECT_EQ(0, std::memcmp(request, reply, 3));
    const std::vector<Json> ctrl = logged(33001);
    ASSERT_EQ(1u, ctrl.size());
    EXPECT_EQ(3, ctrl[0]["proto"].asInt());
    EXPECT_EQ(9, ctrl[0]["binary"]["value"].asInt());
    EXPECT_EQ("010203", ctrl[0]["binary"]["data"].asText());

    length = -1;
    // A result above 0 is a success here: 7 is the value from the reply. Length is set to -1
    // before these calls, so it is visible whether the export wrote it.
    EXPECT_EQ(7, SDK_DeviceController_GetConfig(device, 1, 33004, reply, 4, &length)) << "exactly the size";
    EXPECT_EQ(4, length);
    EXPECT_EQ(0x0d, reply[3]);
    length = -1;
    EXPECT_EQ(-10, SDK_DeviceController_GetConfig(device, 1, 33004, reply, 3, &length));
    EXPECT_EQ(-1, length) << "one byte short: the length is untouched";
    length = -1;
    // Without a buffer the value still comes back and length becomes 0, unlike the buffer of 3
    // bytes, which is too small and gives -10.
    EXPECT_EQ(7, SDK_DeviceController_GetConfig(device, 1, 33004, nullptr, 0, &length));
    EXPECT_EQ(0, length);
    EXPECT_EQ(0, SDK_DeviceController_SetConfig(device, 5, 33006, request, 2));
    EXPECT_EQ("0102", logged(33006)[0]["binary"]["data"].asText());
    EXPECT_EQ(-506, SDK_DeviceController_GetConfig(device, 1, 12345, reply, 8, &length)) << "no reply row";
    // The file may go only now, since the simulator does not read it until a raw command arrives.
    unlink(path);
}

TEST_F(DeviceControllerExportsTest, QueriesHandOutTheirItems)
{
    start({"--query-items", "record=3,log=2,alarm=0"});
    QueryConditionInfo condition;
    std::memset(&condition, 0, sizeof condition);
    condition.ChannelId = 2;
    condition.BeginTime.Year = 2026;
    int handle = 0, count = -1;
    EXPECT_EQ(-4, SDK_LogInfoQuery_Open(0, condition, &handle, &count));
    EXPECT_EQ(0, handle) << "no handle drawn";

    ASSERT_EQ(0, SDK_RecordQuery_Open(login, condition, &handle, &count));
    EXPECT_EQ(3, count);
    RecordTimeSegmentData segment;
    EXPECT_EQ(0, SDK_RecordQuery_Query(handle, 2, &segment));
    // With three items the valid indexes are 0 to 2, so -1 and 3 are the nearest ones outside.
    EXPECT_EQ(-5, SDK_RecordQuery_Query(handle, -1, &segment));
    EXPECT_EQ(-5, SDK_RecordQuery_Query(handle, 3, &segment));
    const size_t before = commandCount();
    EXPECT_EQ(0, SDK_RecordQuery_Query(handle, 0, &segment));
    EXPECT_EQ(before, commandCount()) << "items come from the fetch of the open";
    EXPECT_EQ(0, SDK_RecordQuery_Close(handle));
    // Used here as a wait, so that the log can be read without racing the close. The login made
    // before it still serves the queries below.
    SDK_UnInit(); // the close's end (its commands to the device) has run
    EXPECT_EQ(1u, logged(15031).size());
    ASSERT_EQ(1u, logged(15009).size());
    EXPECT_EQ("1", attrText(logged(15009)[0]["records"].items[1]["attrs"]["Id"]));
    EXPECT_EQ("3", attrText(logged(15009)[0]["records"].items[2]["attrs"]["Id"]));

    ASSERT_EQ(0, SDK_LogInfoQuery_Open(login, condition, &handle, &count));
    EXPECT_EQ(2, count);
    LogInfoData log;
    std::memset(&log, 0, sizeof log);
    EXPECT_EQ(0, SDK_LogInfoQuery_Query(handle, 1, &log));
    EXPECT_EQ(0, SDK_LogInfoQuery_Close(handle));

    // An empty result is still a successful open: the handle is valid and has to be closed, but
    // already index 0 is out of range.
    ASSERT_EQ(0, SDK_AlarmInfoQuery_Open(login, condition, &handle, &count));
    EXPECT_EQ(0, count) << "an empty list";
    AlarmInfoData alarm;
    EXPECT_EQ(-5, SDK_AlarmInfoQuery_Query(handle, 0, &alarm));
    EXPECT_EQ(-5, SDK_AlarmInfoQuery_Query(handle, -1, &alarm));
    EXPECT_EQ(0, SDK_AlarmInfoQuery_Close(handle));
}

TEST_F(DeviceControllerExportsTest, SensorSettingsGoOutAsTextAndComeBack)
{
    start();
    ASSERT_EQ(0, SDK_RemoteSensorContrller_SetConfig(sensor, 34, 50));
    const std::vector<Json> all = work();
    // One set sends two commands, 19009 with the setting and then 19012, so the setting is the
    // last entry but one. The check also keeps size() - 2 from wrapping.
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(19009, all[all.size() - 2]["cmd"].asInt());
    EXPECT_EQ("(34,50)", all[all.size() - 2]["records"].items[0]["attrs"]["Parameters"].asText());
    EXPECT_EQ("3", attrText(all[all.size() - 2]["records"].items[0]["attrs"]["ChannelId"]));
    EXPECT_EQ(19012, all.back()["cmd"].asInt());
    int value = -1;
    // The get sends the key alone, "(34)", and the value 50 is taken from the reply to 19007.
    ASSERT_EQ(0, SDK_RemoteSensorContrller_GetConfig(sensor, 34, &value));
    EXPECT_EQ(50, value);
    EXPECT_EQ("(34)", logged(19007).back()["records"].items[0]["attrs"]["Parameters"].asText());
    value = -1;
    EXPECT_EQ(-501, SDK_RemoteSensorContrller_GetConfig(sensor, 2321, &value)) << "a key never set has no group";
    EXPECT_EQ(-1, value);
}
} // namespace
