#include "domain/BaseDomain.h"
#include "domain/DomainContainer.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/SmallCommandRecords.h"

#include <gtest/gtest.h>

#include <memory>

TEST(BaseDomainTest, IdIsFixedByClassAcrossCopyAndAssignment)
{
    BaseDomain base;
    EXPECT_EQ(base.getTypeId(), 0);
    BaseDomain copy(base);
    EXPECT_EQ(copy.getTypeId(), 0);

    TimeStruct time;
    InetAddr address;
    static_cast<BaseDomain &>(time) = static_cast<const BaseDomain &>(address);
    EXPECT_EQ(time.getTypeId(), 352);
    EXPECT_EQ(address.getTypeId(), 144);

    // Equality of the base compares the ids only.
    TimeStruct other;
    other.setYear(2024);
    EXPECT_TRUE(static_cast<const BaseDomain &>(time) == other);
    DomainVectorContainer<TimeStruct> list;
    EXPECT_FALSE(static_cast<const BaseDomain &>(list) == time);
}

TEST(BaseDomainTest, DeletingThroughTheBaseRunsTheRecordDestructor)
{
    static int destroyed = 0;
    struct Probe : DomainRecord<7>
    {
        ~Probe() override { ++destroyed; }
    };
    std::unique_ptr<BaseDomain> record(new Probe);
    EXPECT_EQ(record->getTypeId(), 7);
    record.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST(RecordTest, CopiesAreDeepAndKeepTheirOwnId)
{
    DeviceBaseInfo source;
    source.setDeviceId("dev-1");
    source.getVersion().setSoftwareVer("2.1");
    ChannelInfo channel;
    channel.setChannelName("gate");
    source.getChannelInfoList().push_back(channel);
    source.setState(5000000000LL);

    DeviceBaseInfo copy(source);
    EXPECT_EQ(copy.getTypeId(), 100);
    EXPECT_EQ(copy.getVersion().getTypeId(), 368);
    EXPECT_EQ(copy.getState(), 5000000000LL);
    copy.getChannelInfoList()[0].setChannelName("changed");
    copy.getVersion().setSoftwareVer("3.0");
    EXPECT_EQ(source.getChannelInfoList()[0].getChannelName(), "gate");
    EXPECT_EQ(source.getVersion().getSoftwareVer(), "2.1");

    DeviceBaseInfo &alias = source;
    source = alias;
    EXPECT_EQ(source.getDeviceId(), "dev-1");

    // The UUID getter hands out a copy.
    source.setUUID("u-1");
    std::string uuid = source.getUUID();
    uuid += "x";
    EXPECT_EQ(source.getUUID(), "u-1");
}

TEST(RecordTest, DefaultsOfTheSmallRecords)
{
    EXPECT_EQ(UserDefinedPTZ().getOperateType(), -1);
    EXPECT_EQ(UserDefinedPTZ().getOperateCmdID(), -1);
    EXPECT_EQ(PTZSpeed().getSpeed(), 32);
    EXPECT_EQ(ZQInterger(0).getTypeId(), 5035);
    TimeStruct zero;
    EXPECT_EQ(zero.getYear(), 0);
    EXPECT_EQ(zero.getMonth(), 0);
}

TEST(RecordTest, EqualityOfAddressesAndSummaries)
{
    InetAddr a;
    a.IP = "10.0.0.1";
    a.PORT = 80;
    a.IPProtoVer = 1;
    InetAddr b = a;
    EXPECT_TRUE(a == b);
    b.IP = "10.0.0.01";
    EXPECT_FALSE(a == b);
    b = a;
    b.IPProtoVer = 2;
    EXPECT_FALSE(a == b);

    DeviceSummaryInfo s1;
    s1.setSN("x");
    DeviceSummaryInfo s2 = s1;
    EXPECT_TRUE(s1 == s2);
    s2.setHardWareInfo("h");
    EXPECT_FALSE(s1 == s2);
}

TEST(RecordTest, FixedTextRefusesWhatDoesNotFit)
{
    struct Named : DomainRecord<9>
    {
        VM_FIXED_TEXT(4, Name)
    };
    Named record;
    EXPECT_TRUE(record.setName("abc"));
    EXPECT_FALSE(record.setName("abcd"));
    EXPECT_FALSE(record.setName(nullptr));
    EXPECT_STREQ(record.getName(), "abc");
    Named copy(record);
    EXPECT_STREQ(copy.getName(), "abc");
    EXPECT_EQ(copy.getTypeId(), 9);
}

TEST(ComDataTest, BufferIsReusedOnlyWhenLargeEnough)
{
    unsigned char bytes[100];
    for (int i = 0; i < 100; ++i)
        bytes[i] = static_cast<unsigned char>(i);
    ComData data;
    EXPECT_FALSE(data.setData(bytes, 0));
    EXPECT_FALSE(data.setData(nullptr, 5));
    EXPECT_EQ(data.getData(), nullptr);

    ASSERT_TRUE(data.setData(bytes, 100));
    const unsigned char *first = data.getData();
    ASSERT_TRUE(data.setData(bytes + 1, 10));
    EXPECT_EQ(data.getData(), first);
    EXPECT_EQ(data.getDataLength(), 10);
    EXPECT_EQ(data.getData()[0], 1);
    ASSERT_TRUE(data.setData(bytes, 50));
    EXPECT_EQ(data.getDataLength(), 50);

    ComData copy(data);
    EXPECT_NE(copy.getData(), data.getData());
    copy.getData()[0] = 99;
    EXPECT_EQ(data.getData()[0], 0);

    ComData empty;
    copy = empty;
    EXPECT_EQ(copy.getDataLength(), 0);
    EXPECT_EQ(copy.getData(), nullptr);
    ComData &alias = copy;
    copy = alias;
    EXPECT_EQ(copy.getTypeId(), 80);
}

TEST(DomainContainerTest, ElementTypeIsLearnedFromTheElementClass)
{
    DomainVectorContainer<BaseDomain> bases;
    EXPECT_EQ(bases.getTypeId(), 99999);
    EXPECT_EQ(bases.getElementType(), 0);
    DomainVectorContainer<ZQInterger> ints;
    EXPECT_EQ(ints.getElementType(), 5035);
    DomainVectorContainer<ChannelInfo> empty(RecordList<ChannelInfo>{});
    EXPECT_EQ(empty.getElementType(), 67);

    // Replacing the items or assigning the base part changes neither id.
    empty.m_objDomainVector = RecordList<ChannelInfo>(3);
    static_cast<BaseDomain &>(empty) = TimeStruct();
    EXPECT_EQ(empty.getTypeId(), 99999);
    EXPECT_EQ(empty.getElementType(), 67);
}

TEST(DomainContainerTest, FindDomainTellsListsFromSingleRecords)
{
    std::vector<SafePointer<BaseDomain>> records;
    ChannelInfo single;
    single.setChannelName("single");
    records.emplace_back(new ChannelInfo(single));
    ChannelInfo first;
    first.setChannelName("first");
    records.emplace_back(new DomainVectorContainer<ChannelInfo>(RecordList<ChannelInfo>{first}));
    records.emplace_back(new DomainVectorContainer<ChannelInfo>(RecordList<ChannelInfo>(2)));
    records.emplace_back(new DomainVectorContainer<TimeStruct>());

    RecordList<ChannelInfo> items(5);
    ASSERT_TRUE(findDomain(records, items));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].getChannelName(), "first");

    RecordList<TimeStruct> times(2);
    ASSERT_TRUE(findDomain(records, times));
    EXPECT_TRUE(times.empty());

    RecordList<InetAddr> addresses(1);
    EXPECT_FALSE(findDomain(records, addresses));
    EXPECT_EQ(addresses.size(), 1u);

    ChannelInfo found;
    ASSERT_TRUE(findDomain(records, found));
    EXPECT_EQ(found.getChannelName(), "single");
    TimeStruct time;
    EXPECT_FALSE(findDomain(records, time));

    records.emplace_back();
    EXPECT_THROW(findDomain(records, addresses), ZQRuntimeError);
}

namespace {
class ActionBase : public DomainRecord<5058>
{
    VM_FIELD(int32_t, ActionType)
    VM_FIELD(int32_t, Shared)
};

class DerivedAction : public DomainRecord<15, ActionBase>
{
public:
    DerivedAction() { setActionType(4); }
    VM_FIELD(int32_t, Own)
};
} // namespace

TEST(RecordTest, DerivedRecordsCarryTheirOwnIdAndKeepTheSourcesKind)
{
    DerivedAction action;
    EXPECT_EQ(action.getTypeId(), 15);
    EXPECT_EQ(action.getActionType(), 4);
    action.setActionType(9);
    action.setShared(1);
    action.setOwn(2);

    DerivedAction copy(action);
    EXPECT_EQ(copy.getTypeId(), 15);
    EXPECT_EQ(copy.getActionType(), 9);
    EXPECT_EQ(copy.getShared(), 1);
    EXPECT_EQ(copy.getOwn(), 2);

    ActionBase base;
    base = action;
    EXPECT_EQ(base.getTypeId(), 5058);
    EXPECT_EQ(base.getShared(), 1);
}

TEST(DeviceInfoExTest, ConnectAddressTakesTheResolvedFamily)
{
    struct Case
    {
        bool router;
        const char *deviceIp;
        int deviceVersion;
        const char *routerAddr;
        bool resolved;
        const char *ip;
        uint16_t port;
        int version;
    };
    const Case cases[] = {
        {false, "10.0.0.5", 1, "", true, "10.0.0.5", 8000, 1},
        {true, "10.0.0.5", 1, "fe80::1", true, "fe80::1", 9000, 2},
        {false, "127.0.0.1", 2, "", true, "127.0.0.1", 8000, 1},
        // Not resolvable: the device's own version stays, the IP is empty.
        {false, "no-such-host.invalid", 2, "", false, "", 8000, 2},
        {true, "10.0.0.5", 1, "", false, "", 9000, 1},
    };
    for (const Case &c : cases) {
        DeviceInfoEx info;
        info.getDeviceAddr().IP = c.deviceIp;
        info.getDeviceAddr().PORT = 8000;
        info.getDeviceAddr().IPProtoVer = c.deviceVersion;
        info.setRouterMappingEnableFlag(c.router);
        info.setRouterAddr(c.routerAddr);
        info.setRouterMappingControlPort(9000);
        info.setRouterMappingTCPAVPort(9001);
        InetAddr address;
        EXPECT_EQ(info.getConnectAddr(address), c.resolved) << c.deviceIp << c.routerAddr;
        EXPECT_EQ(address.IP, c.ip);
        EXPECT_EQ(address.PORT, c.port);
        EXPECT_EQ(address.IPProtoVer, c.version) << c.deviceIp << c.routerAddr;
        EXPECT_EQ(address.getTypeId(), 144);
        EXPECT_TRUE(info.getConnectAddr() == address);
    }
}
