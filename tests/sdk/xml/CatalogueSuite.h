// The generic checks every mapper must pass through the factories, for a group's table of
// catalogue rows: a group's test program lists its rows and ends with VM_CATALOGUE_SUITE. The
// helpers live in a named namespace with inline linkage, so that the test classes gtest derives
// from the fixtures below do not depend on a header's anonymous namespace.

#pragma once

#include "domain/DomainContainer.h"
#include "domain/DomainFactory.h"
#include "domain/DomainRecordOps.h"
#include "domain/records/CoreDeviceRecords.h" // TimeStruct and Version, the other types refused
#include "sdk/xml/NestedOnlyMappers.h"
#include "support/CatalogueRow.h"
#include "xml/DomainXmlFactory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace catalogue_suite {
using Node = SafePointer<DomainXmlNode>;

// The output without the lines that hold one of the row's traced words.
inline std::string untraced(const CatalogueRow &row, const std::string &output)
{
    std::istringstream in(row.traced);
    std::vector<std::string> traced;
    for (std::string w; in >> w;)
        traced.push_back(w);
    if (traced.empty())
        return output;
    std::string kept;
    for (std::size_t line = 0; line < output.size();) {
        const std::size_t end = std::min(output.find('\n', line), output.size() - 1) + 1;
        const std::string text = output.substr(line, end - line);
        bool drop = false;
        for (const std::string &w : traced)
            drop |= text.find(w) != std::string::npos;
        if (!drop)
            kept += text;
        line = end;
    }
    return kept;
}

// The entry for an attribute in a "Attr=text|Attr=text" list, or the fallback.
inline std::string entryOf(const char *list, const std::string &attribute, const std::string &fallback)
{
    const std::string text = list;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('|', start), text.size());
        const std::string entry = text.substr(start, end - start);
        if (entry.compare(0, attribute.size() + 1, attribute + "=") == 0)
            return entry.substr(attribute.size() + 1);
        start = end + 1;
    }
    return fallback;
}


inline std::string print(const Node &node)
{
    std::string text;
    DomainXmlNode::print(node, text);
    return text;
}

inline Node parse(const std::string &text)
{
    Node node;
    EXPECT_TRUE(DomainXmlNode::parse(text, node)) << text;
    return node;
}

inline const DomainCatalogueRow *recordRow(int typeId)
{
    return findDomainCatalogueRow(typeId);
}

// How a row's mapper is reached: through the factories (both null), or, for a mapper of a record
// that travels only nested, directly through its creator and the record's operations.
struct Road
{
    IDomainXml *(*create)() = nullptr;
    const DomainRecordOps &(*ops)() = nullptr;
    BaseDomain *(*createList)() = nullptr;
};

inline Record freshRecord(const Road &road, int typeId)
{
    if (road.ops)
        return Record(road.ops().create());
    const DomainCatalogueRow *row = recordRow(typeId);
    return Record(row ? row->ops().create() : nullptr);
}

inline Record freshList(const Road &road, int typeId)
{
    if (road.createList)
        return Record(road.createList());
    const DomainCatalogueRow *row = recordRow(typeId);
    return Record(row ? row->createList() : nullptr);
}

inline std::unique_ptr<IDomainXml> mapperFor(const Road &road, int typeId)
{
    return std::unique_ptr<IDomainXml>(road.create ? road.create() : DomainXmlFactory::createDomainXml(typeId));
}

// Writes a record (or list) into a new node named `name`, through the mapper factory or the
// row's own mapper.
inline Node writtenNode(const Road &road, const std::string &name, const BaseDomain &record)
{
    Node node;
    if (road.create) {
        node = Node(new DomainXmlNode(name));
        EXPECT_TRUE(mapperFor(road, 0)->createDomainXmlNode(record, node)) << name;
    } else {
        EXPECT_TRUE(DomainXmlFactory::domainToXmlNode(name, &record, node)) << name;
    }
    return node;
}

inline std::string written(const Road &road, const std::string &name, const BaseDomain &record)
{
    const Node node = writtenNode(road, name, record);
    return node.get() ? print(node) : std::string();
}

// Reads a node into a record (or list); `name` receives the element's name.
inline bool readNode(const Road &road, Node &node, std::string &name, BaseDomain *record)
{
    if (!road.create)
        return DomainXmlFactory::xmlNodeToDomain(node, name, record);
    return node->getName(name) && mapperFor(road, 0)->parseDomainXmlNode(node, *record);
}

inline std::vector<std::string> words(const char *text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

inline bool contains(const char *list, const std::string &word)
{
    for (const std::string &w : words(list))
        if (w == word)
            return true;
    return false;
}

// The attributes of the first start tag, in order, with their texts.
inline std::vector<std::pair<std::string, std::string>> attributes(const std::string &printed)
{
    std::vector<std::pair<std::string, std::string>> out;
    const std::string tag = printed.substr(0, printed.find('>'));
    std::size_t at = tag.find(' ');
    while (at != std::string::npos) {
        const std::size_t eq = tag.find("=\"", at);
        if (eq == std::string::npos)
            break;
        const std::size_t close = tag.find('"', eq + 2);
        out.emplace_back(tag.substr(at + 1, eq - at - 1), tag.substr(eq + 2, close - eq - 2));
        at = tag.find(' ', close);
        if (at != std::string::npos && tag.compare(at, 2, " /") == 0)
            break;
    }
    return out;
}

// The text a silent read leaves in a field whose attribute was missing.
inline std::string zeroText(const std::string &sampleText)
{
    if (sampleText == "true" || sampleText == "false")
        return "false";
    char *end = nullptr;
    std::strtod(sampleText.c_str(), &end);
    if (sampleText.empty() || *end != '\0')
        return "";
    return sampleText.find('.') != std::string::npos ? "0.000000" : "0";
}

inline bool xmllintAccepts(const std::string &text)
{
    char path[] = "/tmp/catalogueXXXXXX";
    const int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    std::ofstream(path, std::ios::binary) << text;
    const int status = std::system((std::string("xmllint --noout ") + path).c_str());
    std::remove(path);
    return status == 0;
}

class CatalogueTest : public testing::TestWithParam<CatalogueRow>
{
};

// A mapper of a record that travels only nested: no factory knows it, so the row brings the
// mapper's creator and the record's operations (VM_NESTED_MAPPER(Mapper, Record)).
struct NestedCatalogueRow
{
    IDomainXml *(*create)();
    const DomainRecordOps &(*ops)();
    BaseDomain *(*createList)();
    CatalogueRow row;
};

template <class M> IDomainXml *createNestedMapper()
{
    return new M();
}

#define VM_NESTED_MAPPER(Mapper, R) &createNestedMapper<Mapper>, &domainRecordOps<R>, &domainCreateList<R>

class NestedCatalogueTest : public testing::TestWithParam<NestedCatalogueRow>
{
};
// A program may have only nested rows, or none.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CatalogueTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(NestedCatalogueTest);

inline std::string rowName(const testing::TestParamInfo<CatalogueRow> &info)
{
    return info.param.mapper;
}

inline std::string nestedRowName(const testing::TestParamInfo<NestedCatalogueRow> &info)
{
    return info.param.row.mapper;
}
// The rows are exactly the group's mappers, by type id and class name, and the group is sorted.
inline void expectGroupRows(const DomainXmlCatalogueGroup &group, const CatalogueRow *rows, std::size_t size)
{
    ASSERT_EQ(group.size, size);
    std::set<int> ids;
    for (std::size_t r = 0; r < size; ++r)
        EXPECT_TRUE(ids.insert(rows[r].typeId).second) << rows[r].mapper;
    for (std::size_t i = 0; i < group.size; ++i) {
        if (i > 0) {
            EXPECT_LT(group.rows[i - 1].typeId, group.rows[i].typeId);
        }
        bool listed = false;
        for (std::size_t r = 0; r < size; ++r)
            listed |= rows[r].typeId == group.rows[i].typeId && std::string(rows[r].mapper) == group.rows[i].mapperName;
        EXPECT_TRUE(listed) << group.rows[i].mapperName;
    }
}

// A body holding every row's sample (each written the row's way) is well formed and reads back
// to the same text.
inline void expectWellFormedBodyOf(const std::vector<std::pair<Road, const CatalogueRow *>> &rows)
{
    Node root(new DomainXmlNode("Parameters"));
    root->setProperty("Version", 1);
    for (const auto &[road, row] : rows) {
        Node node = writtenNode(road, row->element, *row->sample(0));
        ASSERT_NE(node.get(), nullptr) << row->mapper;
        root->addChildNode(node);
    }
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    ASSERT_EQ(declaration.size(), 40u);
    const std::string body = declaration + print(root);
    EXPECT_TRUE(xmllintAccepts(body));
    Node back;
    ASSERT_TRUE(DomainXmlNode::parse(body, back));
    EXPECT_EQ(declaration + print(back), body);
}

inline void expectWellFormedBody(const CatalogueRow *rows, std::size_t size)
{
    std::vector<std::pair<Road, const CatalogueRow *>> all;
    for (std::size_t r = 0; r < size; ++r)
        all.emplace_back(Road(), &rows[r]);
    expectWellFormedBodyOf(all);
}

// The group's share of the nested-only mappers each has a row in its nested table.
inline void expectNestedRowsOf(const char *group, const NestedCatalogueRow *rows, std::size_t size)
{
    std::size_t share = 0;
    for (const NestedOnlyMapper &nested : kNestedOnlyMappers) {
        if (std::strcmp(nested.group, group) != 0)
            continue;
        ++share;
        bool listed = false;
        for (std::size_t r = 0; r < size; ++r)
            listed |= std::strcmp(rows[r].row.mapper, nested.mapper) == 0;
        EXPECT_TRUE(listed) << nested.mapper << " has no row in the " << group << " nested table";
    }
    EXPECT_GT(share, 0u) << group;
}

inline void expectWellFormedBody(const NestedCatalogueRow *rows, std::size_t size)
{
    std::vector<std::pair<Road, const CatalogueRow *>> all;
    for (std::size_t r = 0; r < size; ++r)
        all.emplace_back(Road{rows[r].create, rows[r].ops, rows[r].createList}, &rows[r].row);
    expectWellFormedBodyOf(all);
}
} // namespace catalogue_suite

// The group programs and the tests below use the helpers by their plain names.
using namespace catalogue_suite;

TEST_P(CatalogueTest, FactoriesKnowTheMapperAndTheRecord)
{
    const CatalogueRow &row = GetParam();
    std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(row.typeId));
    ASSERT_NE(mapper, nullptr);
    bool named = false;
    for (std::size_t g = 0; g < kDomainXmlCatalogueGroupCount; ++g)
        for (std::size_t i = 0; i < kDomainXmlCatalogueGroups[g]->size; ++i)
            named |= kDomainXmlCatalogueGroups[g]->rows[i].typeId == row.typeId &&
                     std::string(kDomainXmlCatalogueGroups[g]->rows[i].mapperName) == row.mapper;
    EXPECT_TRUE(named);

    std::string name;
    ASSERT_TRUE(DomainFactory::getDomainName(row.typeId, name));
    EXPECT_EQ(name, row.element);
    const DomainCatalogueRow *record = recordRow(row.typeId);
    ASSERT_NE(record, nullptr);
    Record single(DomainFactory::createDomain(row.element));
    Record list(DomainFactory::createDomain(record->listName ? std::string(record->listName)
                                                             : std::string(row.element) + "List"));
    if (record->byName) {
        ASSERT_NE(single, nullptr);
        EXPECT_EQ(single->getTypeId(), row.typeId);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(domainElementTypeId(*list), row.typeId);
    } else {
        EXPECT_TRUE(single == nullptr || single->getTypeId() != row.typeId);
        EXPECT_TRUE(list == nullptr || domainElementTypeId(*list) != row.typeId);
    }
}

namespace catalogue_suite {
inline void checkWritesTheExpectedElementAndReadsItBack(const CatalogueRow &row, const Road &road)
{
    const Record sample = row.sample(0);
    EXPECT_EQ(sample->getTypeId(), row.typeId);
    const std::string text = written(road, row.element, *sample);
    EXPECT_EQ(text, row.printed);
    EXPECT_TRUE(xmllintAccepts("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + text));

    Record back = freshRecord(road, row.typeId);
    Node node = parse(text);
    std::string name = "replaced";
    testing::internal::CaptureStdout();
    ASSERT_TRUE(readNode(road, node, name, back.get()));
    EXPECT_EQ(untraced(row, testing::internal::GetCapturedStdout()), "");
    EXPECT_EQ(name, row.element);
    EXPECT_EQ(written(road, row.element, *back), text);
}

inline void checkMissingAttributesFollowTheReadStyle(const CatalogueRow &row, const Road &road)
{
    for (const auto &[attribute, value] : attributes(row.printed)) {
        std::string text = row.printed;
        text.erase(text.find(" " + attribute + "=\""), attribute.size() + value.size() + 4);
        Record record = row.sample(0);
        Node node = parse(text);
        std::string name;
        testing::internal::CaptureStdout();
        const bool read = readNode(road, node, name, record.get());
        const std::string output = untraced(row, testing::internal::GetCapturedStdout());
        if (contains(row.kept, attribute)) {
            EXPECT_TRUE(read) << attribute;
            EXPECT_EQ(output, "") << attribute;
            EXPECT_EQ(written(road, row.element, *record), row.printed) << attribute;
            continue;
        }
        const std::string styleLine =
            contains(row.strict, attribute)
                ? std::string(row.mapper) + "::parseDomainXmlNode get " + attribute + " failed \n"
            : contains(row.logged, attribute)
                ? "getProperty get " + entryOf(row.messages, attribute, attribute) + " failed \n"
                : "";
        const std::string line = entryOf(row.lines, attribute, styleLine);
        if (contains(row.strict, attribute)) {
            EXPECT_FALSE(read) << attribute;
            EXPECT_EQ(output, line) << attribute;
            continue;
        }
        EXPECT_TRUE(read) << attribute;
        EXPECT_EQ(output, line) << attribute;
        const std::string after = written(road, row.element, *record);
        EXPECT_NE(after.find(" " + attribute + "=\"" + entryOf(row.presets, attribute, zeroText(value)) + "\""),
                  std::string::npos)
            << attribute << "\n"
            << after;
    }
}

inline void checkRefusesOtherTypesAndEmptyNodes(const CatalogueRow &row, const Road &road)
{
    const std::unique_ptr<IDomainXml> mapper = mapperFor(road, row.typeId);
    ASSERT_NE(mapper, nullptr);
    Record other = row.typeId == 0 ? Record(new TimeStruct) : Record(new BaseDomain);
    // A list of another record type (TimeStruct has a mapper of its own).
    DomainVectorContainer<TimeStruct> timeList;
    DomainVectorContainer<Version> versionList;
    BaseDomain& otherList =
        row.typeId == TimeStruct::kTypeId ? static_cast<BaseDomain&>(versionList) : static_cast<BaseDomain&>(timeList);

    Node node(new DomainXmlNode(row.element));
    EXPECT_FALSE(mapper->createDomainXmlNode(*other, node));
    EXPECT_FALSE(mapper->createDomainXmlNode(otherList, node));
    EXPECT_EQ(print(node), "<" + std::string(row.element) + " />\n");

    Node full = parse(row.printed);
    EXPECT_FALSE(mapper->parseDomainXmlNode(full, *other));
    EXPECT_FALSE(mapper->parseDomainXmlNode(full, otherList));

    Node empty;
    const Record sample = row.sample(0);
    EXPECT_FALSE(mapper->createDomainXmlNode(*sample, empty));
    Record target = row.sample(0);
    EXPECT_FALSE(mapper->parseDomainXmlNode(empty, *target));
    Record list = freshList(road, row.typeId);
    EXPECT_FALSE(mapper->parseDomainXmlNode(empty, *list));
    EXPECT_EQ(written(road, row.element, *target), row.printed);
}

inline void checkListsKeepOrderIgnoreItemNamesAndReplaceOnlyWhenRead(const CatalogueRow &row, const Road &road)
{
    const std::string listName = std::string(row.element) + "List";
    std::string name;

    // Three items as the list writer names them, and the same items under other names.
    std::string items;
    std::string renamed;
    for (int v = 1; v <= 3; ++v) {
        const Record item = row.sample(v);
        const std::string one = written(road, row.item, *item);
        // Items with children: every line one tab deeper, and the end tag renamed too.
        for (std::size_t line = 0; line < one.size();) {
            const std::size_t end = one.find('\n', line) + 1;
            items += "\t" + one.substr(line, end - line);
            line = end;
        }
        std::string body = one.substr(1 + std::string(row.item).size());
        const std::string endTag = "</" + std::string(row.item) + ">\n";
        if (body.size() >= endTag.size() &&
            body.compare(body.size() - endTag.size(), endTag.size(), endTag) == 0)
            body.replace(body.size() - endTag.size(), endTag.size(), "</Foo" + std::to_string(v) + ">\n");
        renamed += "<Foo" + std::to_string(v) + body;
    }
    const std::string expected = "<" + listName + ">\n" + items + "</" + listName + ">\n";

    // A list that held one item is replaced by the three read, in document order.
    Record list = freshList(road, row.typeId);
    Node seed = parse("<L>" + std::string(row.printed) + "</L>");
    ASSERT_TRUE(readNode(road, seed, name, list.get()));
    Node node = parse("<L>" + renamed + "</L>");
    ASSERT_TRUE(readNode(road, node, name, list.get()));
    EXPECT_EQ(written(road, listName, *list), expected);

    // A failing item leaves the list as it was.
    const std::vector<std::string> strict = words(row.strict);
    if (!strict.empty()) {
        std::string bad = row.printed;
        for (const auto &[attribute, value] : attributes(row.printed))
            if (attribute == strict.front())
                bad.erase(bad.find(" " + attribute + "=\""), attribute.size() + value.size() + 4);
        Node failing = parse("<L>" + std::string(row.printed) + bad + "</L>");
        testing::internal::CaptureStdout();
        EXPECT_FALSE(readNode(road, failing, name, list.get()));
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(written(road, listName, *list), expected);
    }

    // An element without child elements empties it.
    Node none = parse("<L>text only</L>");
    ASSERT_TRUE(readNode(road, none, name, list.get()));
    EXPECT_EQ(written(road, listName, *list), "<" + listName + " />\n");
}
} // namespace catalogue_suite

TEST_P(CatalogueTest, WritesTheExpectedElementAndReadsItBack)
{
    checkWritesTheExpectedElementAndReadsItBack(GetParam(), Road());
}

TEST_P(CatalogueTest, MissingAttributesFollowTheReadStyle)
{
    checkMissingAttributesFollowTheReadStyle(GetParam(), Road());
}

TEST_P(CatalogueTest, RefusesOtherTypesAndEmptyNodes)
{
    checkRefusesOtherTypesAndEmptyNodes(GetParam(), Road());
}

TEST_P(CatalogueTest, ListsKeepOrderIgnoreItemNamesAndReplaceOnlyWhenRead)
{
    checkListsKeepOrderIgnoreItemNamesAndReplaceOnlyWhenRead(GetParam(), Road());
}

TEST_P(NestedCatalogueTest, WritesTheExpectedElementAndReadsItBack)
{
    checkWritesTheExpectedElementAndReadsItBack(GetParam().row, Road{GetParam().create, GetParam().ops, GetParam().createList});
}

TEST_P(NestedCatalogueTest, MissingAttributesFollowTheReadStyle)
{
    checkMissingAttributesFollowTheReadStyle(GetParam().row, Road{GetParam().create, GetParam().ops, GetParam().createList});
}

TEST_P(NestedCatalogueTest, RefusesOtherTypesAndEmptyNodes)
{
    checkRefusesOtherTypesAndEmptyNodes(GetParam().row, Road{GetParam().create, GetParam().ops, GetParam().createList});
}

TEST_P(NestedCatalogueTest, ListsKeepOrderIgnoreItemNamesAndReplaceOnlyWhenRead)
{
    checkListsKeepOrderIgnoreItemNamesAndReplaceOnlyWhenRead(GetParam().row, Road{GetParam().create, GetParam().ops, GetParam().createList});
}

// Runs the suite over a group's rows, and checks they are the group's mappers; a body holding
// every sample is well formed.
#define VM_CATALOGUE_SUITE(Name, rows, group)                                                                \
    INSTANTIATE_TEST_SUITE_P(Name, CatalogueTest, testing::ValuesIn(rows), rowName);                         \
    TEST(CatalogueGroupTest, RowsAreTheGroupsMappers)                                                       \
    {                                                                                                        \
        expectGroupRows(group, std::data(rows), std::size(rows));                                            \
    }                                                                                                        \
    TEST(MessageBodyTest, APrintedBodyWithEverySampleIsWellFormed)                                           \
    {                                                                                                        \
        expectWellFormedBody(std::data(rows), std::size(rows));                                              \
    }

// Runs the suite over the mappers of records that travel only nested, and a body of their samples.
// Every nested-only mapper that NestedOnlyMappers.h gives to `group` has a row here.
#define VM_NESTED_CATALOGUE_SUITE(Name, rows, group)                                                         \
    INSTANTIATE_TEST_SUITE_P(Name, NestedCatalogueTest, testing::ValuesIn(rows), nestedRowName);             \
    TEST(NestedMessageBodyTest, APrintedBodyWithEverySampleIsWellFormed)                                     \
    {                                                                                                        \
        expectWellFormedBody(rows, std::size(rows));                                                         \
    }                                                                                                        \
    TEST(NestedCatalogueGroupTest, EveryNestedOnlyMapperOfTheGroupHasARow)                                   \
    {                                                                                                        \
        expectNestedRowsOf(group, rows, std::size(rows));                                                    \
    }
