// The record, log and alarm queries and the remote sensor controller against the simulator's
// query road and sensor store: the open, fetch and close commands with their records, -505 and
// -503 of the record query, the log query's repeated close, an open reply without its handle,
// and the sensor texts both ways with their numbers read as the device sends them.
#include "LiveDevice.h"
#include "services/RemoteSensorController.h"
#include "services/SDK_InfoQuery.h"
#include "services/SDK_RecordQuery.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
using servicetest::attr;
using servicetest::LiveDevice;

std::vector<std::string> names(const testsupport::Json &entry)
{
    std::vector<std::string> out;
    for (const testsupport::Json &r : entry["records"].items)
        out.push_back(r["name"].asText());
    return out;
}

class QuerySensorTest : public ::testing::Test
{
protected:
    void start(const std::vector<std::string> &args = {})
    {
        device = std::make_unique<LiveDevice>(args);
        ASSERT_TRUE(device->login());
    }
    QueryInfo condition()
    {
        QueryInfo q;
        q.setChannelId(2);
        q.setMajorType(5);
        q.getBeginTime().setYear(2026);
        return q;
    }
    std::unique_ptr<LiveDevice> device;
};

TEST_F(QuerySensorTest, RecordQueryOpensFetchesAndCloses)
{
    start({"--query-items", "record=4"});
    SDK_RecordQuery query;
    ASSERT_TRUE(query.attachSession(device->sessionId));
    RecordQueryResult result;
    EXPECT_EQ(-503, query.query(1, 4, result)) << "a fetch before open sends nothing";
    QueryResult extent;
    ASSERT_EQ(0, query.open(condition(), extent));
    EXPECT_EQ(4, extent.getEndIndex());
    EXPECT_EQ(-505, query.open(condition(), extent)) << "a second open sends nothing";
    ASSERT_EQ(0, query.query(2, 3, result));
    EXPECT_EQ(2u, result.getRecordTimeSegmentList().size());
    EXPECT_EQ(2u, query.cache().getRecordTimeSegmentList().size());
    query.close();
    query.close(); // closed: nothing more is sent

    ASSERT_EQ(1u, device->commands(15008).size());
    EXPECT_EQ(std::vector<std::string>{"QueryInfo"}, names(device->commands(15008)[0]));
    EXPECT_EQ("2", attr(device->commands(15008)[0], "ChannelId"));
    const auto fetches = device->commands(15009);
    ASSERT_EQ(1u, fetches.size());
    EXPECT_EQ((std::vector<std::string>{"QueryHandle", "BeginIndex", "EndIndex"}), names(fetches[0]));
    const auto closes = device->commands(15031);
    ASSERT_EQ(1u, closes.size());
    EXPECT_EQ(attr(fetches[0], "Id"), attr(closes[0], "Id")) << "closed with the handle the open gave";
}

TEST_F(QuerySensorTest, OpenWithoutHandleKeepsExtentAndStaysClosed)
{
    start({"--fault", "drop-record:15008=QueryHandle", "--fault", "drop-record:43801=QueryHandle"});
    SDK_RecordQuery query;
    ASSERT_TRUE(query.attachSession(device->sessionId));
    QueryResult extent;
    EXPECT_EQ(-501, query.open(condition(), extent));
    EXPECT_EQ(3, extent.getTotalSize()) << "the extent came first and is kept";
    RecordQueryResult result;
    EXPECT_EQ(-503, query.query(1, 3, result)) << "still closed";

    SDK_LogInfoQuery log;
    ASSERT_TRUE(log.attachSession(device->sessionId));
    QueryResult logExtent;
    EXPECT_EQ(-501, log.open(condition(), logExtent));
    EXPECT_EQ(3, logExtent.getEndIndex());
}

TEST_F(QuerySensorTest, LogAndAlarmQueriesCarryTheirTypeAndCloseEveryTime)
{
    start({"--query-items", "log=2,alarm=0"});
    SDK_LogInfoQuery log;
    ASSERT_TRUE(log.attachSession(device->sessionId));
    QueryResult extent;
    ASSERT_EQ(0, log.open(condition(), extent));
    LogQueryResult logs;
    ASSERT_EQ(0, log.query(1, extent.getEndIndex(), logs));
    EXPECT_EQ(2u, logs.getLogInfoList().size());
    EXPECT_EQ(0, log.close());
    EXPECT_NE(0, log.close()) << "the device knows the handle no more";

    SDK_AlarmInfoQuery alarm;
    ASSERT_TRUE(alarm.attachSession(device->sessionId));
    ASSERT_EQ(0, alarm.open(condition(), extent));
    AlarmQueryResult alarms;
    ASSERT_EQ(0, alarm.query(1, extent.getEndIndex(), alarms));
    EXPECT_TRUE(alarms.getAlarmInfoList().empty());

    const auto opens = device->commands(43801);
    ASSERT_EQ(2u, opens.size());
    EXPECT_EQ((std::vector<std::string>{"QueryInfo", "QueryInfoType"}), names(opens[0]));
    EXPECT_EQ("4", opens[0]["records"].items[1]["attrs"]["Type"].asText());
    EXPECT_EQ("3", opens[1]["records"].items[1]["attrs"]["Type"].asText());
    const auto fetches = device->commands(43803);
    ASSERT_EQ(2u, fetches.size());
    EXPECT_EQ((std::vector<std::string>{"QueryHandle", "QueryInfoType", "BeginIndex", "EndIndex"}),
              names(fetches[0]));
    const auto closes = device->commands(43805);
    ASSERT_EQ(2u, closes.size()) << "a log query closed twice sends 43805 twice";
    EXPECT_EQ(attr(closes[0], "Id"), attr(closes[1], "Id"));
}

TEST_F(QuerySensorTest, SensorTextsGoOutWithTheChannelAndComeBack)
{
    start();
    RemoteSensorController sensor;
    ASSERT_TRUE(sensor.attachSession(device->sessionId));
    std::string text;
    EXPECT_EQ(0, sensor.getConfigNoKey(text)) << "channel never set: 0";
    sensor.setChannel(3);
    EXPECT_EQ(0, sensor.setConfig("(34,50)(2321,7)"));
    EXPECT_EQ(0, sensor.getConfig("(34)", text));
    EXPECT_EQ("(34,50)", text);
    EXPECT_EQ(0, sensor.setValue19022(-12));
    int value = 0;
    EXPECT_EQ(0, sensor.getValue19020(value));
    EXPECT_EQ(-12, value);
    value = 5;
    EXPECT_EQ(0, sensor.getValue19034(1, value)) << "19034 is answered by 19035";
    EXPECT_EQ(0, value) << "an empty text reads as 0";
    EXPECT_EQ(0, sensor.request19012());

    const auto noKey = device->commands(19007);
    ASSERT_EQ(2u, noKey.size());
    EXPECT_EQ("", attr(noKey[0], "Parameters"));
    EXPECT_EQ("0", attr(noKey[0], "ChannelId"));
    EXPECT_EQ("3", attr(noKey[1], "ChannelId"));
    ASSERT_EQ(1u, device->commands(19012).size());
    EXPECT_EQ(std::vector<std::string>{"ChannelId"}, names(device->commands(19012)[0]));
    EXPECT_EQ("1", attr(device->commands(19034)[0], "Parameters"));
}

} // namespace
