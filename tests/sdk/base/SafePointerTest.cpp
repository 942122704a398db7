#include "base/SafePointerRegistry.h"

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

// Types outside any namespace, so their reported names are plain.
struct Tracked
{
    static inline std::atomic<int> deleted{0};
    virtual ~Tracked() { ++deleted; }
    int value = 7;
};
struct TrackedChild : Tracked
{
    static inline std::atomic<int> childDeleted{0};
    ~TrackedChild() override { ++childDeleted; }
};
struct Unrelated : Tracked
{
};
struct LimitProbe
{
};
struct FewProbe
{
};
struct ManyProbe
{
};
struct LeftBase
{
    virtual ~LeftBase() {}
    int left = 1;
};
struct RightBase
{
    virtual ~RightBase() {}
    int right = 2;
};
struct BothBases : LeftBase, RightBase
{
};

namespace {

// Runs the call, expecting ZQRuntimeError with the text; returns what was printed.
std::string expectRaise(const std::function<void()> &call, const std::string &text)
{
    testing::internal::CaptureStdout();
    try {
        call();
        ADD_FAILURE() << "no exception, expected: " << text;
    } catch (const ZQRuntimeError &e) {
        EXPECT_EQ(text, e.what());
    }
    return testing::internal::GetCapturedStdout();
}

class SafePointerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tracked::deleted = 0;
        TrackedChild::childDeleted = 0;
    }
};

TEST_F(SafePointerTest, MisuseReportsArePrintedAndRaised)
{
    SafePointer<Tracked> empty;
    EXPECT_EQ(nullptr, empty.entry());
    EXPECT_EQ(nullptr, empty.get());
    struct Case
    {
        std::function<void()> call;
        std::string message;
    };
    const Case cases[] = {
        {[&] { (void)empty->value; }, "SafePointer Report:Tracked Use NULL pointer ->"},
        {[&] { (void)(*empty).value; }, "SafePointer Report:Tracked Use NULL pointer *"},
        {[&] { SafePointer<Tracked> p(static_cast<Tracked *>(nullptr)); },
         "SafePointer Report:Tracked Construct from NULL original pointer"},
        {[&] { SafePointer<Tracked> copy(empty); },
         "SafePointer Report:Tracked Construct from NULL <T>pointer"},
        {[&] {
             SafePointer<TrackedChild> child;
             SafePointer<Tracked> base(child);
         },
         "SafePointer Report:Tracked Construct from NULL <U>pointer"},
        {[&] {
             SafePointer<Tracked> target(new Tracked);
             target = empty;
         },
         "SafePointer Report:Tracked Assigned NULL <T>pointer"},
        {[&] { dynamic_pointer_cast<TrackedChild>(empty); },
         "SafePointer Report:Tracked dynamic pointer cast NULL pointer"},
    };
    for (const Case &c : cases) {
        const std::string printed = expectRaise(c.call, c.message);
        EXPECT_EQ(c.message + "\n", printed);
    }
    EXPECT_EQ(1, Tracked::deleted.load()) << "the assignment target kept and then released its object";
}

TEST_F(SafePointerTest, FailedAssignmentLeavesTargetAsItWas)
{
    SafePointer<Tracked> target(new Tracked);
    SafePointer<Tracked> empty;
    testing::internal::CaptureStdout();
    EXPECT_THROW(target = empty, ZQRuntimeError);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(7, target->value);
    EXPECT_EQ(1, target.entry()->count());
    target = target;
    empty = empty;
    EXPECT_EQ(1, target.entry()->count());
    EXPECT_EQ(nullptr, empty.get());
}

TEST_F(SafePointerTest, CopiesShareOneEntryAndLastReleaseDeletesOnce)
{
    auto *first = new SafePointer<Tracked>(new Tracked);
    auto *second = new SafePointer<Tracked>(*first);
    SafePointer<Tracked> third;
    {
        SafePointer<Tracked> other(new Tracked);
        third = other;
    }
    third = *second;
    EXPECT_EQ(1, Tracked::deleted.load()) << "assignment released the target's old object";
    EXPECT_EQ(first->entry(), third.entry());
    EXPECT_EQ(3, third.entry()->count());

    delete second;
    delete first;
    EXPECT_EQ(1, Tracked::deleted.load());
    EXPECT_EQ(1, third.entry()->count());
}

TEST_F(SafePointerTest, ReleaseThroughBaseDeletesDerivedCompletely)
{
    {
        SafePointer<TrackedChild> child(new TrackedChild);
        SafePointer<Tracked> base(child);
        EXPECT_EQ(child.entry(), base.entry());
        EXPECT_EQ(2, base.entry()->count());
        child = SafePointer<TrackedChild>(new TrackedChild);
        EXPECT_EQ(0, TrackedChild::childDeleted.load());
    }
    EXPECT_EQ(2, TrackedChild::childDeleted.load());
    EXPECT_EQ(2, Tracked::deleted.load());
}

TEST_F(SafePointerTest, DownCast)
{
    SafePointer<Tracked> base(new TrackedChild);
    SafePointer<TrackedChild> child = dynamic_pointer_cast<TrackedChild>(base);
    EXPECT_EQ(base.entry(), child.entry());
    EXPECT_EQ(2, base.entry()->count());

    testing::internal::CaptureStdout();
    try {
        dynamic_pointer_cast<Unrelated>(base);
        ADD_FAILURE() << "cast to an unrelated type succeeded";
    } catch (const ZQRuntimeError &e) {
        EXPECT_STREQ("can't dynmic_cast!,src type is(Tracked),dest type is(Unrelated)", e.what());
    }
    EXPECT_EQ("", testing::internal::GetCapturedStdout()) << "a failed cast prints nothing";
    EXPECT_EQ(2, base.entry()->count()) << "the failed cast kept a reference";
}

TEST_F(SafePointerTest, FreedSlotIsTakenAgain)
{
    uint32_t slot;
    {
        SafePointer<Tracked> p(new Tracked);
        slot = p.entry()->index();
    }
    SafePointer<Tracked> again(new Tracked);
    EXPECT_EQ(slot, again.entry()->index());
    EXPECT_EQ(again.get(), again.entry()->pointer());
}

TEST_F(SafePointerTest, CopyDuringTheLastReleaseIsAlreadyDestructed)
{
    // An object whose destructor copies the holder that is deleting it.
    struct SelfCopier : Tracked
    {
        SafePointer<Tracked> *holder = nullptr;
        std::string error;
        ~SelfCopier() override
        {
            testing::internal::CaptureStdout();
            try {
                SafePointer<Tracked> copy(*holder);
            } catch (const ZQRuntimeError &e) {
                error = e.what();
            }
            testing::internal::GetCapturedStdout();
            *result = error;
        }
        std::string *result = nullptr;
    };
    std::string result;
    auto *holder = new SafePointer<Tracked>(new SelfCopier);
    auto *object = static_cast<SelfCopier *>(holder->get());
    object->holder = holder;
    object->result = &result;
    delete holder;
    EXPECT_EQ("SafePointer Report:Tracked Already destructed 3", result);
}

TEST_F(SafePointerTest, EntryThatDoesNotHoldTheAddress)
{
    // A conversion to a second base moves the address away from the entry's.
    static BothBases object;
    SafePointer<BothBases> both(&object);
    SafePointer<RightBase> right(both);
    const std::string copied = "SafePointer Report:RightBase not valid pointer in inc_reference ";
    EXPECT_EQ(copied + "\n", expectRaise([&] { SafePointer<RightBase> copy(right); }, copied));
    SafePointer<RightBase> other(new RightBase);
    const std::string released = "SafePointer Report:RightBase not valid pointer in dec_reference";
    EXPECT_EQ(released + "\n", expectRaise([&] { right = other; }, released));
    EXPECT_EQ(2, both.entry()->count());
}

TEST_F(SafePointerTest, RegistryLimitNamesTheTypesThatFillIt)
{
    // Types holding more than 50 registrations are named in the report, in name order.
    std::vector<SafePointer<ManyProbe>> many;
    for (int i = 0; i < 60; ++i)
        many.emplace_back(new ManyProbe);
    std::vector<SafePointer<FewProbe>> few;
    for (int i = 0; i < 50; ++i)
        few.emplace_back(new FewProbe);

    std::vector<SafePointer<LimitProbe>> held;
    held.reserve(SafePointerRegistry::BlockSize * 160);
    LimitProbe *refused = nullptr;
    std::string error;
    for (int i = 0; i < 30000 && error.empty(); ++i) {
        auto *probe = new LimitProbe;
        try {
            held.emplace_back(probe);
        } catch (const SafePointerTableFull &e) { // its own type, so that job runners tell it
            error = e.what();
            refused = probe;
        }
    }
    ASSERT_FALSE(error.empty()) << "the registry never filled";
    EXPECT_EQ(20096u, SafePointerRegistry::instance().entryCount());
    const std::string counted = "(LimitProbe," + std::to_string(held.size()) + ")(ManyProbe,60)";
    EXPECT_EQ(0u, error.rfind("too much safe poniter(NameMapSize=", 0)) << error;
    EXPECT_NE(std::string::npos, error.find(")(PointerCount=")) << error;
    EXPECT_NE(std::string::npos, error.find(counted)) << error;
    EXPECT_EQ(std::string::npos, error.find("FewProbe")) << "50 registrations are not more than 50";
    delete refused; // not deleted by the refused registration
    held.clear();
    // After the registrations are gone, registering works again.
    SafePointer<LimitProbe> again(new LimitProbe);
    EXPECT_NE(nullptr, again.entry());
}

// A share bounds what the work on one thread holds while it lives: registrations past it raise
// before the table is touched (the object stays its caller's), releases give room back, the
// innermost of nested shares counts, and outside every share nothing is bounded.
TEST_F(SafePointerTest, AShareBoundsWhatOneThreadHoldsInTheTable)
{
    std::vector<SafePointer<Tracked>> outside;
    {
        SafePointerShare share(3);
        std::vector<SafePointer<Tracked>> held;
        for (int i = 0; i < 3; ++i)
            held.emplace_back(new Tracked);
        EXPECT_EQ(3, share.held());
        auto *refused = new Tracked;
        try {
            SafePointer<Tracked> fourth(refused);
            ADD_FAILURE() << "a fourth registration within a share of 3";
        } catch (const SafePointerTableFull &) {
            ADD_FAILURE() << "a used-up share is not a full table";
        } catch (const ZQRuntimeError &e) {
            EXPECT_EQ(0u, std::string(e.what()).rfind("safe pointer share used up(3)", 0)) << e.what();
        }
        EXPECT_EQ(0, Tracked::deleted) << "the refused object is left to its caller";
        delete refused;
        Tracked::deleted = 0;

        // Copies take no entry; a release gives one back.
        SafePointer<Tracked> copy(held[0]);
        EXPECT_EQ(3, share.held());
        held.pop_back();
        EXPECT_EQ(2, share.held());
        held.emplace_back(new Tracked);
        {
            SafePointerShare inner(1);
            outside.emplace_back(new Tracked);
            auto *few = new FewProbe;
            EXPECT_THROW(SafePointer<FewProbe>{few}, ZQRuntimeError);
            delete few;
            EXPECT_EQ(3, share.held()) << "the inner share counted it";
        }
        // Entries made in the share may outlive it.
        outside.insert(outside.end(), held.begin(), held.end());
    }
    for (int i = 0; i < 100; ++i)
        outside.emplace_back(new Tracked); // no share: no bound (a raise fails the test)
}

TEST_F(SafePointerTest, HoldersOnManyThreads)
{
    SafePointer<Tracked> shared(new Tracked);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([shared] {
            for (int i = 0; i < 20000; ++i) {
                SafePointer<Tracked> copy(shared);
                SafePointer<Tracked> own(new Tracked);
                own = copy;
                if (copy->value != 7)
                    ADD_FAILURE();
            }
        });
    }
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(1, shared.entry()->count());
    EXPECT_EQ(8 * 20000, Tracked::deleted.load());
}

} // namespace
