// Every record of every catalogue group through the device simulator and back: a device
// controller sends the row's sample as the one record of a request, the simulator (echo
// switch) answers with the records it received, and the record read back prints as the sample
// does. The simulator's log shows the element and the attributes the catalogue prints, so each
// record passes the library's writer, the simulator's XML reader and printer, and the
// library's reader.
#include "LiveDevice.h"
#include "domain/DomainContainer.h"
#include "domain/DomainFactory.h"
#include "domain/records/ProtocolRecords.h"
#include "services/DeviceControllerImpl.h"
#include "support/CatalogueRows.h"
#include "xml/DomainXmlFactory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {
using servicetest::LiveDevice;
using testsupport::Json;

// A command of the request-to-reply table with a reply of its own.
constexpr int kEchoCommand = 41259;

std::string printed(const std::string &element, const BaseDomain &record)
{
    SafePointer<DomainXmlNode> node;
    if (!DomainXmlFactory::domainToXmlNode(element, const_cast<BaseDomain *>(&record), node))
        return "(not written)";
    std::string text;
    DomainXmlNode::print(node, text);
    return text;
}

// The attributes of the first element of a printed text, in order.
std::vector<std::pair<std::string, std::string>> topAttributes(const std::string &text)
{
    std::vector<std::pair<std::string, std::string>> out;
    const size_t end = text.find('>');
    size_t at = text.find(' ');
    while (at != std::string::npos && at < end) {
        const size_t eq = text.find("=\"", at);
        if (eq == std::string::npos || eq > end)
            break;
        const size_t close = text.find('"', eq + 2);
        out.emplace_back(text.substr(at + 1, eq - at - 1), text.substr(eq + 2, close - eq - 2));
        at = text.find(' ', close);
    }
    return out;
}

std::string unescape(std::string text)
{
    const std::pair<const char *, const char *> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto &[from, to] : entities)
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
            text.replace(at, std::string(from).size(), to);
    return text;
}

struct Group
{
    const char *name;
    const std::vector<catalogue_suite::CatalogueRow> &(*rows)();
};
void PrintTo(const Group &group, std::ostream *out)
{
    *out << group.name;
}
const Group kGroups[] = {{"First", &catalogueRows},
                         {"Alarm", &alarmCatalogueRows},
                         {"Device", &deviceCatalogueRows},
                         {"Recorder", &recorderCatalogueRows},
                         {"Stream", &streamCatalogueRows}};

class CatalogueRoundTripTest : public testing::TestWithParam<Group>
{
};

TEST_P(CatalogueRoundTripTest, EverySampleComesBackFromTheSimulatorAsSent)
{
    LiveDevice device({"--echo"});
    ASSERT_TRUE(device.login());
    DeviceControllerImpl controller;
    ASSERT_TRUE(controller.attachSession(device.sessionId));
    size_t sent = 0;
    std::string shared;
    for (const catalogue_suite::CatalogueRow &row : GetParam().rows()) {
        if (row.typeId == 0 || row.typeId == EtResult::kTypeId)
            continue; // the base record has no element; a reply's result is the exchange's own
        // A record whose element name another record owns comes back as that record; the
        // catalogue suite covers it under its own name.
        const std::unique_ptr<BaseDomain> byName(DomainFactory::createDomain(row.element));
        if (!byName || byName->getTypeId() != row.typeId) {
            shared += std::string(" ") + row.mapper;
            continue;
        }
        SCOPED_TRACE(row.mapper);
        const catalogue_suite::Record sample = row.sample(0);
        DomainList requests, replies;
        requests.push_back(SafePointer<BaseDomain>(row.sample(0).release()));
        const size_t before = device.sim.commands().size();
        ASSERT_EQ(0, controller.exchange(kEchoCommand, requests, replies));
        SafePointer<BaseDomain> back;
        if (!findDomain(row.typeId, 0, replies, back)) {
            ADD_FAILURE() << "no " << row.element << " in the echo";
            continue;
        }
        EXPECT_EQ(printed(row.element, *sample), printed(row.element, *back));

        const std::vector<Json> logged = device.sim.commands();
        ASSERT_EQ(before + 1, logged.size());
        const Json &record = logged.back()["records"].items.at(0);
        EXPECT_EQ(row.element, record["name"].asText());
        for (const auto &[name, value] : topAttributes(row.printed)) {
            const Json &seen = record["attrs"][name];
            if (seen.kind == Json::String && seen.asText() == "<hidden>")
                continue; // the simulator never logs a password
            EXPECT_EQ(unescape(value), seen.kind == Json::String ? seen.asText() : std::to_string(seen.asInt()))
                << name;
        }
        ++sent;
    }
    EXPECT_GT(sent, GetParam().rows().size() * 9 / 10) << "rows under another record's element:" << shared;
    std::printf("%s: %zu samples sent and read back; under another record's element:%s\n", GetParam().name, sent,
                shared.c_str());
}

INSTANTIATE_TEST_SUITE_P(Groups, CatalogueRoundTripTest, testing::ValuesIn(kGroups),
                         [](const testing::TestParamInfo<Group> &info) { return std::string(info.param.name); });
} // namespace
