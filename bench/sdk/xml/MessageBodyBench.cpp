// A realistic message body through the mappers (records to text and back) against the same
// document through raw TinyXML parse and print.

#include "domain/DomainContainer.h"
#include "domain/DomainFactory.h"
#include "domain/TableMapper.h"
#include "domain/records/CoreDeviceRecords.h"
#include "xml/DeviceSummaryInfoXml.h"
#include "xml/DomainXmlFactory.h"

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <memory>

// Table mappers of a device identity with a nested version and a nested channel list, standing
// for the larger records of the protocol.
class BenchVersionXml : public IDomainXml
{
    VM_TABLE_MAPPER(Version)
};
class BenchChannelXml : public IDomainXml
{
    VM_TABLE_MAPPER(ChannelInfo)
};
class BenchDeviceXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceBaseInfo)
};

namespace {
constexpr XmlRow kVersionRows[] = {
    xmlAttr("HardwareVer", &Version::getHardwareVer, &Version::setHardwareVer),
    xmlAttr("SoftwareVer", &Version::getSoftwareVer, &Version::setSoftwareVer),
};
constexpr VM_XML_TABLE(kVersionXml, "BenchVersionXml", Version, "Version", kVersionRows);

using C = ChannelInfo;
constexpr XmlRow kChannelRows[] = {
    xmlAttr("LocalChannelID", &C::getLocalChannelID, &C::setLocalChannelID),
    xmlAttr("State", &C::getState, &C::setState),
    xmlAttr("ChannelName", &C::getChannelName, &C::setChannelName),
    xmlAttr("DeviceID", &C::getDeviceID, &C::setDeviceID),
    xmlAttr("DeviceType", &C::getDeviceType, &C::setDeviceType),
};
constexpr VM_XML_TABLE(kChannelXml, "BenchChannelXml", ChannelInfo, "ChannelInfo", kChannelRows);

using D = DeviceBaseInfo;
constexpr XmlRow kDeviceRows[] = {
    xmlAttr("DeviceId", &D::getDeviceId, &D::setDeviceId),
    xmlAttr("DeviceName", &D::getDeviceName, &D::setDeviceName),
    xmlAttr("UUID", &D::getUUID, &D::setUUID),
    xmlAttr("DeviceType", &D::getDeviceType, &D::setDeviceType),
    xmlAttr("DeviceIP", &D::getDeviceIP, &D::setDeviceIP),
    xmlAttr("DevicePort", &D::getDevicePort, &D::setDevicePort),
    xmlAttr("P2PDevicePort", &D::getP2PDevicePort, &D::setP2PDevicePort),
    xmlAttr("IPProtoVer", &D::getIPProtoVer, &D::setIPProtoVer),
    xmlAttr("UserID", &D::getUserID, &D::setUserID),
    xmlAttr("Password", &D::getPassword, &D::setPassword),
    xmlAttr("ManufacturerId", &D::getManufacturerId, &D::setManufacturerId),
    xmlAttr("ManufacturerName", &D::getManufacturerName, &D::setManufacturerName),
    xmlAttr("ProductModel", &D::getProductModel, &D::setProductModel),
    xmlAttr("ProductDescription", &D::getProductDescription, &D::setProductDescription),
    xmlAttr("HardwareModel", &D::getHardwareModel, &D::setHardwareModel),
    xmlAttr("HardwareDescription", &D::getHardwareDescription, &D::setHardwareDescription),
    xmlAttr("MACAddress", &D::getMACAddress, &D::setMACAddress),
    xmlAttr("BarCode", &D::getBarCode, &D::setBarCode),
    xmlAttr("ProductionTime", &D::getProductionTime, &D::setProductionTime),
    xmlAttr("CameraNum", &D::getCameraNum, &D::setCameraNum),
    xmlAttr("AlarmInNum", &D::getAlarmInNum, &D::setAlarmInNum),
    xmlAttr("AlarmOutNum", &D::getAlarmOutNum, &D::setAlarmOutNum),
    xmlAttr("RS485Num", &D::getRS485Num, &D::setRS485Num),
    xmlAttr("IsFisheye", &D::getIsFisheye, &D::setIsFisheye),
    xmlAttr("State", &D::getState, &D::setState),
    xmlRecord<BenchVersionXml, D, &D::getVersion, &D::setVersion>("Version"),
    xmlList<BenchChannelXml, D, &D::getChannelInfoList, &D::setChannelInfoList>("ChannelInfoList"),
};
constexpr VM_XML_TABLE(kDeviceXml, "BenchDeviceXml", DeviceBaseInfo, "DeviceBaseInfo", kDeviceRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(BenchVersionXml, kVersionXml)
VM_TABLE_MAPPER_DEFINE(BenchChannelXml, kChannelXml)
VM_TABLE_MAPPER_DEFINE(BenchDeviceXml, kDeviceXml)

namespace {
using Node = SafePointer<DomainXmlNode>;
const char *const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// One device with 64 channels and a list of 16 device summaries: about 540 attributes.
struct Body
{
    DeviceBaseInfo device;
    DomainVectorContainer<DeviceSummaryInfo> summaries;

    Body()
    {
        device.setDeviceId("NVR-00112233");
        device.setDeviceName("North gate recorder");
        device.setUUID("5f0c2a8e-93b1-4c55-a6c0-0e1d2f3a4b5c");
        device.setDeviceType(3);
        device.setDeviceIP("192.168.10.20");
        device.setDevicePort(6036);
        device.setIPProtoVer(1);
        device.setUserID("admin");
        device.setManufacturerName("Maker");
        device.setProductModel("NVR-3216");
        device.setMACAddress("00:1a:2b:3c:4d:5e");
        device.setCameraNum(64);
        device.setState(1);
        device.getVersion().setHardwareVer("H1.2");
        device.getVersion().setSoftwareVer("S3.4.5 build 2024");
        for (int i = 0; i < 64; ++i) {
            ChannelInfo channel;
            channel.setLocalChannelID(i);
            channel.setState(i % 3);
            channel.setChannelName("Camera " + std::to_string(i) + " & lobby");
            channel.setDeviceID("IPC-" + std::to_string(1000 + i));
            channel.setDeviceType(1);
            device.getChannelInfoList().push_back(channel);
        }
        for (int i = 0; i < 16; ++i) {
            DeviceSummaryInfo summary;
            summary.setDeviceId("IPC-" + std::to_string(2000 + i));
            summary.setDeviceType(1);
            summary.setDeviceName("Door " + std::to_string(i));
            summary.setDeviceIP("192.168.10." + std::to_string(100 + i));
            summary.setDevicePort(6036);
            summary.setMACAddr("00:1a:2b:3c:4d:" + std::to_string(10 + i));
            summary.setManufacturerName("Maker");
            summary.setManufacturerId("MK");
            summary.setProductModel("IPC-2");
            summary.setSN("SN" + std::to_string(900000 + i));
            summary.setSoftWareInfo("2.0.1");
            summary.setHardWareInfo("1.0");
            summaries.m_objDomainVector.push_back(summary);
        }
    }
};

// Records to body text. Each top-level element is handed over with adoptChildNode, since the
// writer drops it right after.
std::string writeBody(const Body &body)
{
    Node root(new DomainXmlNode("Parameters"));
    root->setProperty("Version", 1);
    Node device(new DomainXmlNode("DeviceBaseInfo"));
    BenchDeviceXml().createDomainXmlNode(static_cast<const BaseDomain &>(body.device), device);
    root->adoptChildNode(device);
    Node summaries;
    DomainXmlFactory::domainToXmlNode("DeviceSummaryInfoList", &body.summaries, summaries);
    root->adoptChildNode(summaries);
    std::string text;
    DomainXmlNode::print(root, text);
    return kDeclaration + text;
}

// Body text to records. The top-level elements are visited in place (xmlVisitChildren), as
// nothing changes the parsed tree while they are read.
std::size_t readBody(const std::string &text)
{
    Node root;
    if (!DomainXmlNode::parse(text, root))
        return 0;
    std::size_t read = 0;
    xmlVisitChildren(
        root,
        [](void *context, Node &child) {
            std::size_t &count = *static_cast<std::size_t *>(context);
            std::string name;
            child->getName(name);
            if (name == "DeviceBaseInfo") {
                DeviceBaseInfo device;
                count += BenchDeviceXml().parseDomainXmlNode(child, static_cast<BaseDomain &>(device));
                return true;
            }
            std::unique_ptr<BaseDomain> record(DomainFactory::createDomain(name));
            if (record)
                count += DomainXmlFactory::xmlNodeToDomain(child, name, record.get());
            return true;
        },
        &read);
    return read;
}

void BM_MapperRoad(benchmark::State &state)
{
    const Body body;
    for (auto _ : state) {
        const std::string text = writeBody(body);
        benchmark::DoNotOptimize(readBody(text));
    }
}
BENCHMARK(BM_MapperRoad);

// Raw TinyXML parse and print of a body text, the yardstick of every mapper road.
void rawRoundTrips(benchmark::State &state, const std::string &text)
{
    for (auto _ : state) {
        TiXmlDocument document;
        document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
        TiXmlPrinter printer;
        printer.SetIndent("\t");
        document.Accept(&printer);
        benchmark::DoNotOptimize(printer.Size());
    }
}

void BM_RawTinyXml(benchmark::State &state)
{
    rawRoundTrips(state, writeBody(Body()));
}
BENCHMARK(BM_RawTinyXml);

// The same without TinyXML's row and column bookkeeping, which DomainXmlNode::parse turns off.
void BM_RawTinyXmlNoLocations(benchmark::State &state)
{
    const std::string text = writeBody(Body());
    for (auto _ : state) {
        TiXmlDocument document;
        document.SetTabSize(0);
        document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
        TiXmlPrinter printer;
        printer.SetIndent("\t");
        document.Accept(&printer);
        benchmark::DoNotOptimize(printer.Size());
    }
}
BENCHMARK(BM_RawTinyXmlNoLocations);

void BM_MapperWriteOnly(benchmark::State &state)
{
    const Body body;
    for (auto _ : state)
        benchmark::DoNotOptimize(writeBody(body));
}
BENCHMARK(BM_MapperWriteOnly);

void BM_MapperReadOnly(benchmark::State &state)
{
    const std::string text = writeBody(Body());
    for (auto _ : state)
        benchmark::DoNotOptimize(readBody(text));
}
BENCHMARK(BM_MapperReadOnly);

// Bodies of the mapper sets: a type holding real records, built once, whose
// `void write(Node &root) const` appends them to the body with the factories (domainToXmlNode,
// adoptChildNode). Every top-level element must read back through the record and mapper
// factories, or the benchmark stops with an error.
template <class Records> std::string writeRecordsBody(const Records &records)
{
    Node root(new DomainXmlNode("Parameters"));
    root->setProperty("Version", 1);
    records.write(root);
    std::string text;
    DomainXmlNode::print(root, text);
    return kDeclaration + text;
}

// Reads every top-level element through the factories; the number read, or -1 when one fails.
[[maybe_unused]] int readFactoryBody(const std::string &text)
{
    Node root;
    if (!DomainXmlNode::parse(text, root))
        return -1;
    int read = 0;
    xmlVisitChildren(
        root,
        [](void *context, Node &child) {
            int &count = *static_cast<int *>(context);
            std::string name;
            child->getName(name);
            std::unique_ptr<BaseDomain> record(DomainFactory::createDomain(name));
            if (!record || !DomainXmlFactory::xmlNodeToDomain(child, name, record.get())) {
                count = -1;
                return false;
            }
            ++count;
            return true;
        },
        &read);
    return read;
}
} // namespace

// <Name>MapperRoad (records to text and back through the mappers) and <Name>RawTinyXml (parse
// and print of the same text), compared in the same run.
#define VM_BODY_BENCH(Name, Records)                                                                         \
    void BM_##Name##MapperRoad(benchmark::State &state)                                                      \
    {                                                                                                        \
        const Records records;                                                                               \
        if (readFactoryBody(writeRecordsBody(records)) <= 0)                                                 \
            state.SkipWithError("the body does not read back through the factories");                        \
        for (auto _ : state) {                                                                               \
            const std::string text = writeRecordsBody(records);                                              \
            benchmark::DoNotOptimize(readFactoryBody(text));                                                 \
        }                                                                                                    \
    }                                                                                                        \
    BENCHMARK(BM_##Name##MapperRoad);                                                                        \
    void BM_##Name##RawTinyXml(benchmark::State &state)                                                      \
    {                                                                                                        \
        rawRoundTrips(state, writeRecordsBody(Records()));                                                   \
    }                                                                                                        \
    BENCHMARK(BM_##Name##RawTinyXml);

// Each file: its record headers, `namespace { struct ... }`, then VM_BODY_BENCH lines.
#include "AlarmBodies.inc"
#include "DeviceBodies.inc"
#include "RecorderBodies.inc"
#include "StreamBodies.inc"
#include "LargestBodies.inc"
