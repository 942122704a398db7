// The socket wait set: capacity, removal and packing, readiness states, and the rotation
// over the groups.

#include "protocol/SocketReadSelect.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <utility>
#include <vector>

namespace {
// Connected socket pairs, closed at the end.
class Pairs
{
public:
    explicit Pairs(int count)
    {
        // A pair that cannot be created is left out, so size() can be smaller than count.
        for (int i = 0; i < count; ++i) {
            int fds[2];
            if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) == 0)
                m_pairs.emplace_back(fds[0], fds[1]);
        }
    }
    ~Pairs()
    {
        for (auto &p : m_pairs) {
            ::close(p.first);
            if (p.second >= 0)
                ::close(p.second);
        }
    }
    int local(int i) const { return m_pairs[i].first; }
    // ASSERT_EQ returns from the enclosing function only, so a failed write ends this helper and
    // the calling test goes on.
    void write(int i) const { ASSERT_EQ(1, ::write(m_pairs[i].second, "x", 1)); }
    void closeRemote(int i)
    {
        ::close(m_pairs[i].second);
        // The destructor skips -1. Without the mark it would close the number a second time, and
        // by then that number could belong to another descriptor.
        m_pairs[i].second = -1;
    }
    size_t size() const { return m_pairs.size(); }

private:
    std::vector<std::pair<int, int>> m_pairs;
};

TEST(SocketReadSelect, HoldsAtMost256SocketsOnceEach)
{
    Pairs pairs(130);
    SocketReadSelect set;
    // Slots 0 to 129 get real descriptors, the rest the plain numbers 1130 to 1255. Those need not
    // be open, because this test fills the set and never waits on it.
    for (int i = 0; i < 256; ++i)
        ASSERT_TRUE(set.addSocket(i < 130 ? pairs.local(i) : 1000 + i)) << i;
    EXPECT_FALSE(set.addSocket(5000));
    SocketReadSelect small;
    EXPECT_TRUE(small.addSocket(pairs.local(0)));
    // A repeated add reports success but takes no second slot.
    EXPECT_TRUE(small.addSocket(pairs.local(0)));
    EXPECT_EQ(1, small.getCount());
}

TEST(SocketReadSelect, RemovedSlotsCountUntilTheNextWait)
{
    Pairs pairs(3);
    SocketReadSelect set;
    for (int i = 0; i < 3; ++i)
        set.addSocket(pairs.local(i));
    set.removeSocket(pairs.local(1));
    // Removing a socket the set does not hold leaves the count alone.
    set.removeSocket(12345);
    EXPECT_EQ(3, set.getCount());
    pairs.write(2);
    // The result counts the slots from the first ready one to the end of the group, and
    // checkSocket indexes from that same slot. Here two sockets remain after packing and the
    // second is ready, so 2 - 1 = 1.
    const int candidates = set.waitReadable(100);
    EXPECT_EQ(2, set.getCount()) << "the wait packed the group";
    ASSERT_EQ(1, candidates) << "the packed group keeps the order: the third socket is now second";
    int state = -1;
    EXPECT_EQ(pairs.local(2), set.checkSocket(0, state));
    EXPECT_EQ(2, state);
}

TEST(SocketReadSelect, StatesOfReadyAndClosedSockets)
{
    Pairs pairs(3);
    SocketReadSelect set;
    for (int i = 0; i < 3; ++i)
        set.addSocket(pairs.local(i));
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(-1, set.waitReadable(100));
    // The bound is 10 ms under the requested wait, to leave room for timer granularity.
    EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(90));

    pairs.write(0);
    pairs.write(2);
    pairs.closeRemote(2);
    // Slot 0 is ready, so all three slots are candidates, the quiet one included. Only checkSocket
    // tells them apart.
    ASSERT_EQ(3, set.waitReadable(100));
    int states[3];
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pairs.local(i), set.checkSocket(i, states[i]));
    EXPECT_EQ(2, states[0]) << "data";
    EXPECT_EQ(0, states[1]) << "nothing";
    EXPECT_EQ(1, states[2]) << "data and close together: closed, and removed";
    // This wait is made for its packing: the slot freed by checkSocket counts until then.
    set.waitReadable(0);
    EXPECT_EQ(2, set.getCount());

    SocketReadSelect empty;
    EXPECT_EQ(-1, empty.waitReadable(10));
}

TEST(SocketReadSelect, CheckSeesWhatChangedSinceTheWait)
{
    Pairs pairs(4);
    SocketReadSelect set;
    for (int i = 0; i < 3; ++i)
        set.addSocket(pairs.local(i));
    pairs.write(0);
    ASSERT_EQ(3, set.waitReadable(100));
    pairs.write(1);      // quiet at the wait, readable now
    pairs.closeRemote(2); // quiet at the wait, closed now
    int states[3];
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pairs.local(i), set.checkSocket(i, states[i]));
    EXPECT_EQ(2, states[0]);
    EXPECT_EQ(2, states[1]);
    EXPECT_EQ(1, states[2]);

    // A socket now in the slot that the wait saw ready is not taken for ready.
    set.clearSockets();
    set.addSocket(pairs.local(3));
    int state = -1;
    EXPECT_EQ(pairs.local(3), set.checkSocket(0, state));
    EXPECT_EQ(0, state);
}

TEST(SocketReadSelect, RotatesOverTheGroups)
{
    // A group holds 64 sockets, so the 65th opens group 1.
    Pairs pairs(65);
    SocketReadSelect set;
    for (int i = 0; i < 65; ++i)
        set.addSocket(pairs.local(i));
    pairs.write(10); // group 0
    pairs.write(64); // group 1
    int state = 0;
    // Group 0 was served last: group 1 is polled first.
    ASSERT_EQ(1, set.waitReadable(300));
    EXPECT_EQ(pairs.local(64), set.checkSocket(0, state));
    // The first ready slot is 10, which leaves 64 - 10 = 54 candidates.
    ASSERT_EQ(54, set.waitReadable(300)) << "then group 0";
    EXPECT_EQ(pairs.local(10), set.checkSocket(0, state));
    EXPECT_EQ(2, state);
    // The written bytes are never read, so both groups stay ready and only the rotation decides
    // which one is reported.
    ASSERT_EQ(1, set.waitReadable(300)) << "and group 1 again";
}
} // namespace
