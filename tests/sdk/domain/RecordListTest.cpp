// RecordList<T> against std::vector<T>: every operation the code uses must leave the same
// records, in the same order, each a full copy with its type id; a failed copy while growing
// or assigning leaves the list as it was, and no record is destroyed twice or left behind.
#include "domain/RecordList.h"
#include "domain/DomainContainer.h"
#include "domain/DomainRecordOps.h"
#include "domain/records/PTZRecords.h"
#include "domain/records/SmallCommandRecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Builds a tour whose every part follows from its arguments, so two calls with the same arguments
// give equal records. tour(3, 2) is named with forty letters 'd' and a 3, and holds points with
// presets 300 and 301. The long name doesn't fit a usual short-string buffer, so a copy that
// merely duplicated bytes would share heap memory with its source.
PTZTour tour(int id, int points)
{
    PTZTour t;
    t.setTourId(id);
    t.setTourName("tour " + std::string(40, static_cast<char>('a' + id % 26)) + std::to_string(id));
    RecordList<PTZTourPoint> list;
    for (int i = 0; i < points; ++i) {
        PTZTourPoint &point = list.emplace_back();
        point.setPresetId(id * 100 + i);
        point.setStopTime(i);
    }
    t.setPTZTourPointV2List(list);
    return t;
}

// Uses nothing but push_back, so the same code fills both RecordList and std::vector. Ids run on
// from `first`, and the point counts cycle 0, 1, 2, so records with and without a nested list sit
// side by side.
template <class List> List tours(int first, int count)
{
    List list;
    for (int i = 0; i < count; ++i)
        list.push_back(tour(first + i, i % 3));
    return list;
}

// Empty when `list` holds records equal in every field to `expected`, in order, each with its id.
template <class A, class B> std::string differences(const A &list, const B &expected)
{
    if (list.size() != expected.size())
        return "size " + std::to_string(list.size()) + " instead of " + std::to_string(expected.size());
    std::string why;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const PTZTour &a = list[i];
        const PTZTour &b = expected[i];
        // The point counts are compared here, before the loop below indexes both lists with the
        // same p; once `same` is false the loop stops. Type ids are checked against fixed numbers
        // on `a` alone, the list under test.
        bool same = a.getTypeId() == 258 && a.getTourId() == b.getTourId() &&
                    a.getTourName() == b.getTourName() &&
                    a.getPTZTourPointV2List().size() == b.getPTZTourPointV2List().size();
        for (std::size_t p = 0; same && p < a.getPTZTourPointV2List().size(); ++p)
            same = a.getPTZTourPointV2List()[p].getPresetId() == b.getPTZTourPointV2List()[p].getPresetId() &&
                   a.getPTZTourPointV2List()[p].getTypeId() == 263;
        if (!same)
            why += " item " + std::to_string(i);
    }
    return why;
}

using Tours = RecordList<PTZTour>;
using Reference = std::vector<PTZTour>;

// A record whose copies fail once a budget is spent, counting the records alive.
class FragileRecord : public DomainRecord<424242>
{
public:
    static inline int alive = 0;
    static inline int copiesLeft = 1000000;

    explicit FragileRecord(int value = 0) : m_value(value) { ++alive; }
    FragileRecord(const FragileRecord &other) : DomainRecord(other), m_value(other.m_value)
    {
        // A budget of 3 lets three copies through and refuses the fourth. The throw comes before
        // ++alive because the destructor doesn't run for an object whose constructor threw, so the
        // count stays balanced.
        if (copiesLeft-- <= 0)
            throw std::runtime_error("copy refused");
        ++alive;
    }
    // Assignment overwrites a record that is already alive, so it neither changes the count nor
    // spends the budget.
    FragileRecord &operator=(const FragileRecord &other)
    {
        DomainRecord::operator=(other);
        m_value = other.m_value;
        return *this;
    }
    ~FragileRecord() override { --alive; }
    int value() const { return m_value; }

private:
    int m_value;
};

// Walks the records by reference: a loop variable taken by value would spend copies and could
// throw itself.
std::vector<int> valuesOf(const RecordList<FragileRecord> &list)
{
    std::vector<int> values;
    for (const FragileRecord &record : list)
        values.push_back(record.value());
    return values;
}

} // namespace

TEST(RecordListTest, AssignmentGivesStdVectorsResultFromEveryStartingShape)
{
    struct Case
    {
        const char *name;
        int held;     // records in the target
        int reserved; // the target's capacity before (at least `held`)
        int source;   // records in the source
    };
    const Case cases[] = {
        {"empty into empty", 0, 0, 0},       {"into empty, growing", 0, 0, 5},
        {"more than the capacity", 2, 3, 7}, {"more than held, within the capacity", 2, 8, 6},
        {"as many as held", 4, 4, 4},        {"fewer than held", 6, 6, 2},
        {"nothing over records", 5, 5, 0},
    };
    for (const Case &c : cases) {
        // Target ids start at 1000 and source ids at 1, so a record left over from before the
        // assignment can't pass for an assigned one.
        Tours target = tours<Tours>(1000, c.held);
        target.reserve(static_cast<std::size_t>(c.reserved));
        const Tours source = tours<Tours>(1, c.source);
        Reference expected = tours<Reference>(1000, c.held);
        expected = tours<Reference>(1, c.source);

        target = source;
        EXPECT_EQ("", differences(target, expected)) << c.name;
        EXPECT_EQ("", differences(source, tours<Reference>(1, c.source))) << c.name << ": the source changed";
        // Appending afterwards shows that the size and capacity left by the assignment are still
        // usable, above all when the target shrank or was emptied.
        target.push_back(tour(77, 2));
        expected.push_back(tour(77, 2));
        EXPECT_EQ("", differences(target, expected)) << c.name << " then push_back";
    }

    Tours self = tours<Tours>(5, 4);
    const Tours &alias = self;
    self = alias;
    EXPECT_EQ("", differences(self, tours<Reference>(5, 4))) << "self-assignment";

    const Tours copied(self);
    EXPECT_EQ("", differences(copied, tours<Reference>(5, 4))) << "copy construction";
    Tours moved(std::move(self));
    EXPECT_EQ("", differences(moved, tours<Reference>(5, 4))) << "move construction";
    moved = tours<Tours>(9, 2);
    EXPECT_EQ("", differences(moved, tours<Reference>(9, 2))) << "move assignment";
    const Tours listed{tour(1, 0), tour(2, 1)};
    EXPECT_EQ("", differences(listed, Reference{tour(1, 0), tour(2, 1)})) << "initializer list";
    // The two lists differ in ids and names and still compare equal, since the records share a
    // type id; the next check fails on size alone, two against three.
    EXPECT_TRUE(listed == (Tours{tour(3, 1), tour(4, 2)}))
        << "== compares as std::vector's (records by type id)";
    EXPECT_FALSE(listed == tours<Tours>(1, 3));
}

TEST(RecordListTest, EditingOperationsGiveStdVectorsResult)
{
    struct Case
    {
        const char *name;
        std::function<void(Tours &)> edit;
        std::function<void(Reference &)> reference;
    };
    const Case cases[] = {
        {"push_back of one of its own records while growing",
         [](Tours &l) {
             l = Tours(l); // a copy's capacity is its size
             // The list is full, so this append must grow, while its argument lies in the very
             // storage being replaced. The record has to be copied before the old storage is
             // released.
             l.push_back(l[1]);
         },
         [](Reference &l) {
             l = Reference(l);
             l.push_back(l[1]);
         }},
        {"emplace_back of a copy of its own record", [](Tours &l) { l.emplace_back(l.front()); },
         [](Reference &l) { l.emplace_back(l.front()); }},
        {"pop_back", [](Tours &l) { l.pop_back(); }, [](Reference &l) { l.pop_back(); }},
        {"erase one in the middle", [](Tours &l) { l.erase(l.begin() + 2); },
         [](Reference &l) { l.erase(l.begin() + 2); }},
        {"erase a range to the end", [](Tours &l) { l.erase(l.begin() + 1, l.end()); },
         [](Reference &l) { l.erase(l.begin() + 1, l.end()); }},
        {"erase nothing", [](Tours &l) { l.erase(l.begin() + 1, l.begin() + 1); },
         [](Reference &l) { l.erase(l.begin() + 1, l.begin() + 1); }},
        {"resize larger, then smaller",
         [](Tours &l) {
             // From five records, this adds three default ones; the id set on the last is dropped
             // again by resize(6). What remains is the five tours and one default record, which
             // must also carry type id 258.
             l.resize(8);
             l[7].setTourId(7);
             l.resize(6);
         },
         [](Reference &l) {
             l.resize(8);
             l[7].setTourId(7);
             l.resize(6);
         }},
        {"clear, then append",
         [](Tours &l) {
             l.clear();
             l.push_back(tour(8, 1));
         },
         [](Reference &l) {
             l.clear();
             l.push_back(tour(8, 1));
         }},
    };
    for (const Case &c : cases) {
        // Starts with ids 1 to 5, so erasing at begin() + 2 removes id 3, and erasing from begin()
        // + 1 to the end leaves id 1 alone.
        Tours list = tours<Tours>(1, 5);
        Reference expected = tours<Reference>(1, 5);
        c.edit(list);
        c.reference(expected);
        EXPECT_EQ("", differences(list, expected)) << c.name;
        EXPECT_GE(list.capacity(), list.size()) << c.name;
    }

    Tours list = tours<Tours>(1, 2);
    EXPECT_EQ(2, list.at(1).getTourId());
    // Index 2 equals the size, the first index out of range.
    EXPECT_THROW(list.at(2), std::out_of_range);
    EXPECT_EQ(&list.back(), list.end() - 1);
    EXPECT_EQ(&list.front(), list.data());
}

TEST(RecordListTest, GrowthKeepsEarlierRecordsAndFreshOnesHaveTheirDefaults)
{
    RecordList<PTZSpeed> list;
    EXPECT_TRUE(list.empty());
    for (int i = 0; i < 40; ++i) {
        PTZSpeed &added = list.emplace_back();
        ASSERT_EQ(static_cast<std::size_t>(i + 1), list.size());
        // The returned reference must point into the current storage, even when this very call has
        // grown the list. It is used only until the next emplace_back, which may move the records.
        ASSERT_EQ(&list.back(), &added);
        EXPECT_EQ(253, added.getTypeId());
        EXPECT_EQ(32, added.getSpeed()) << "a fresh record with its defaults";
        added.setChannelId(i);
    }
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(i, list[static_cast<std::size_t>(i)].getChannelId()) << "moved on growth";
}

TEST(RecordListTest, FailedCopiesLeaveTheListAsItWas)
{
    struct Case
    {
        const char *name;
        // The budget set just before the edit runs. Growing from four to five records takes five
        // copies, so 3 can't suffice; reserve(100) must relocate four, so 2 runs out half way.
        int copiesAllowed;
        std::function<void(RecordList<FragileRecord> &)> edit;
    };
    const RecordList<FragileRecord> five{FragileRecord(1), FragileRecord(2), FragileRecord(3),
                                         FragileRecord(4), FragileRecord(5)};
    const Case cases[] = {
        {"growing push_back, the new record's copy fails", 0,
         [](RecordList<FragileRecord> &l) { l.push_back(FragileRecord(9)); }},
        {"growing push_back, moving an old record fails", 3,
         [](RecordList<FragileRecord> &l) { l.push_back(FragileRecord(9)); }},
        {"reserve fails half way", 2, [](RecordList<FragileRecord> &l) { l.reserve(100); }},
        {"assignment of more than the capacity fails half way", 1000000,
         [&five](RecordList<FragileRecord> &l) {
             // Building `big` takes copies of its own, so this case starts with a large budget and
             // cuts it only afterwards. Assigning six records to a list with capacity 4 then fails
             // on the fifth copy.
             RecordList<FragileRecord> big = five;
             big.push_back(FragileRecord(6));
             FragileRecord::copiesLeft = 4;
             l = big;
         }},
    };
    for (const Case &c : cases) {
        // Counted while `five` is alive, so the baseline includes its records. The inner block
        // destroys `list` before the count is taken again.
        const int aliveBefore = FragileRecord::alive;
        {
            RecordList<FragileRecord> list{FragileRecord(1), FragileRecord(2), FragileRecord(3),
                                           FragileRecord(4)};
            list.reserve(4);
            // The growth cases depend on a capacity of exactly 4: with spare room, push_back would
            // relocate nothing and the second case wouldn't throw.
            ASSERT_EQ(4u, list.capacity());
            FragileRecord::copiesLeft = c.copiesAllowed;
            EXPECT_THROW(c.edit(list), std::runtime_error) << c.name;
            // Restored at once, since the next case copies records while building its list.
            FragileRecord::copiesLeft = 1000000;
            EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), valuesOf(list)) << c.name;
            EXPECT_EQ(4u, list.capacity()) << c.name;
        }
        EXPECT_EQ(aliveBefore, FragileRecord::alive) << c.name << ": records left behind or destroyed twice";
    }
}

TEST(RecordListTest, ClassOperationsAndListRecordsHandOverTheRecords)
{
    // The mapper engine's road: a list reached through its class's operations only.
    const DomainRecordOps &ops = domainRecordOps<PTZTour>();
    // Owned through a raw pointer and handed back with listDelete at the end of the test.
    RecordListCore *fresh = ops.listNew();
    EXPECT_EQ(0u, ops.listSize(fresh));
    for (int i = 0; i < 3; ++i)
        static_cast<PTZTour &>(ops.listAppend(fresh)).setTourName("read " + std::to_string(i));
    // Drops "read 2", leaving "read 0" and "read 1" to be handed over.
    ops.listDropLast(fresh);
    ASSERT_EQ(2u, ops.listSize(fresh));
    EXPECT_EQ("read 1", static_cast<const PTZTour &>(ops.listItem(fresh, 1)).getTourName());

    std::unique_ptr<BaseDomain> list(domainCreateList<PTZTour>());
    EXPECT_EQ(BaseDomain::kListTypeId, list->getTypeId());
    EXPECT_EQ(258, domainElementTypeId(*list));
    // Refers to the container's own member, so after the swap below, made through the type-erased
    // view of the same list, `held` shows the two records read and `fresh` has the five.
    auto &held = static_cast<DomainVectorContainer<PTZTour> &>(*list).m_objDomainVector;
    held = tours<Tours>(1, 5);
    domainContainerItems(*list)->swap(*fresh);
    ASSERT_EQ(2u, held.size());
    EXPECT_EQ("read 1", held[1].getTourName());
    // Deleting frees the five records swapped out (the sanitizer build's leak checker watches).
    EXPECT_EQ(5u, ops.listSize(fresh));
    ops.listDelete(fresh);
}
