// A fake face terminal library built from the client's interface header: a user table with
// photos and feature data, its own callback thread, and a script of refusals, dropped, late and
// wrong-typed replies and failure codes per entry point. Test controls: the FakeXF_* exports.
// Built with FAKE_XF_PARTIAL it lacks XF_GetDevInfo and XF_DeleteUsersEx.
#include "access/XFaceSDK.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Unmangled names with default visibility, so that dlsym finds the functions by their plain names
// even in a build that hides symbols.
#define XF_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using Clock = std::chrono::steady_clock;

// Tests pass these as plain ints through FakeXF_Script. answer() has no case for Late: such a
// reply is late only through its step's delayMs, which works the same way for WrongType and Fail.
enum Mode { Normal = 0, Refuse = 1, Drop = 2, Late = 3, WrongType = 4, Fail = 5 };

struct User
{
    uint32_t id = 0;
    std::string no, name, card, dept;
    // Indexed by vtype - 1, so kinds 1 and 2 are the only ones stored; code that indexes it checks
    // that range first.
    std::vector<uint8_t> res[2];
};

struct Step
{
    int mode = Normal;
    int delayMs = 0;
};

// The library's whole state, guarded by lock. An entry point runs on the caller's thread, logs the
// call and hands answer() a closure; run() later calls that closure on the callback thread,
// outside the lock.
struct Fake
{
    std::mutex lock;
    std::condition_variable wake;
    // Ordered by due time, earliest first; run() looks at the front alone.
    std::deque<std::pair<Clock::time_point, std::function<void()>>> queue;
    std::thread thread;
    bool stop = false;
    // A reply leaves the queue before its callback runs, so an empty queue alone doesn't mean that
    // delivery has finished; Reset and Drain check both.
    int running = 0; // callbacks being delivered

    std::vector<User> users;
    std::map<std::string, std::deque<Step>> script;
    std::map<std::string, int> settings{{"onceNum", 2}, {"delay", 0}, {"repeatUsers", 0}};
    std::string log;
    std::map<std::string, std::vector<uint8_t>> received; // "<no>/<vtype>"
    XF_CALLBACK callback = nullptr;
    void *context = nullptr;
    uint32_t handle = 0;
    int inits = 0;

    // Takes the next scripted step for the entry point, lock held. With no steps left the call
    // answers normally after the "delay" setting; a scripted step uses its own delayMs instead, so
    // a step with delayMs 0 is immediate even when "delay" is 200.
    Step next(const char *entry)
    {
        auto &q = script[entry];
        if (q.empty())
            return {Normal, settings["delay"]};
        Step s = q.front();
        q.pop_front();
        return s;
    }

    // Queues a reply for the callback thread (lock held).
    void deliver(int delayMs, std::function<void()> f)
    {
        queue.emplace_back(Clock::now() + std::chrono::milliseconds(delayMs), std::move(f));
        // A reply due in 0 ms overtakes one queued earlier with 500 ms. The stable sort keeps
        // replies with equal due times in call order.
        std::stable_sort(queue.begin(), queue.end(), [](auto &a, auto &b) { return a.first < b.first; });
        // The thread starts with the first reply. Its run() first blocks on the lock that the
        // caller still holds.
        if (!thread.joinable())
            thread = std::thread([this] { run(); });
        // The thread may be sleeping until a later reply is due and must look at the new front.
        wake.notify_all();
    }

    // Delivers replies one at a time. After each wait the loop starts again from the top, because
    // a wake-up may be spurious, meant for Reset or Drain, or caused by a reply that is now due
    // sooner.
    void run()
    {
        std::unique_lock l(lock);
        while (!stop) {
            if (queue.empty()) {
                wake.wait(l);
                continue;
            }
            if (Clock::now() < queue.front().first) {
                wake.wait_until(l, queue.front().first);
                continue;
            }
            auto f = std::move(queue.front().second);
            queue.pop_front();
            ++running;
            // The callback runs without the lock, so it may call entry points itself; the mutex
            // isn't recursive and would otherwise deadlock.
            l.unlock();
            f();
            l.lock();
            --running;
            // Wakes Reset and Drain, which wait on the same condition variable for running to
            // reach 0.
            wake.notify_all();
        }
    }

    // Answers per the script: the reply type and a builder of the record that the callback
    // receives (built on the callback thread, valid during the call).
    int answer(const char *entry, uint32_t type, std::function<void(uint32_t, XF_CALLBACK, void *, uint32_t)> send)
    {
        // Each call uses up one step, even when it is refused or dropped. Refuse answers 0 to the
        // caller; Drop answers 1 as if accepted, but no callback follows.
        const Step s = next(entry);
        if (s.mode == Refuse)
            return 0;
        if (s.mode == Drop)
            return 1;
        // The substitute type must differ from the true one: a user count is announced as users,
        // anything else as a user count.
        const uint32_t t = s.mode == WrongType ? (type == XF_CB_USERCOUNT ? XF_CB_USERS : XF_CB_USERCOUNT) : type;
        // Copied now, under the lock, so a reply already queued still goes to the callback
        // registered when its call was made.
        XF_CALLBACK cb = callback;
        void *ctx = context;
        const uint32_t h = handle;
        const int failCode = s.mode == Fail ? 1 : 0;
        // The failure code travels to send in bit 31 of the handle: 77 becomes 0x8000004D. Each
        // send tests kFail and masks it off before the client sees the handle, so real handles
        // must stay below 2^31.
        deliver(s.delayMs, [=] { send(t, cb, ctx, h | (uint32_t(failCode) << 31)); });
        return 1;
    }
};

Fake &fake()
{
    // Never deleted: the callback thread may still be waiting at exit, and destroying a joinable
    // std::thread terminates the program.
    static Fake *f = new Fake();
    return *f;
}

// The caller must hold the lock; taking it here would deadlock the entry points.
void logLine(const std::string &s)
{
    fake().log += s + "\n";
}

// Copies at most size bytes into a fixed record field and zeroes the rest, so that no stale bytes
// reach the client.
void fill(char *field, size_t size, const std::string &text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(size, text.size())); // no terminator when full
}

const uint32_t kFail = 1u << 31;

} // namespace

// ---- the library ----

XF_EXPORT int XF_InitSDK(void)
{
    std::lock_guard l(fake().lock);
    ++fake().inits;
    return 1;
}

// Leaves the count of XF_InitSDK calls as it is and writes no log line.
XF_EXPORT int XF_UnInitSDK(void)
{
    return 1;
}

XF_EXPORT int XF_Connect(const char *ip, const char *password, int port, int port2, XF_CALLBACK callback,
                         void *context)
{
    Fake &f = fake();
    std::lock_guard l(f.lock);
    logLine(std::string("Connect ") + ip + " " + password + " " + std::to_string(port) + " " + std::to_string(port2));
    // Registered before the script is consulted, so a refused or dropped Connect leaves them set
    // too.
    f.callback = callback;
    f.context = context;
    f.handle = 77;
    return f.answer("Connect", XF_CB_CONNECT, [](uint32_t t, XF_CALLBACK cb, void *ctx, uint32_t h) {
        int32_t status = (h & kFail) ? 1 : 0; // the reply's first field: 0 connected
        if (t == XF_CB_CONNECT) {
            cb(h & ~kFail, t, &status, ctx);
        } else {
            // The substituted type here is a user count, so the client gets a zeroed record of
            // that shape instead of the status.
            XF_GET_COUNT_RET r{};
            cb(h & ~kFail, t, &r, ctx);
        }
    });
}

XF_EXPORT int XF_DisConnect(uint32_t handle, void *context)
{
    Fake &f = fake();
    std::lock_guard l(f.lock);
    logLine("DisConnect " + std::to_string(handle));
    (void)context;
    return f.answer("DisConnect", XF_CB_DISCONNECT,
                    [](uint32_t t, XF_CALLBACK cb, void *ctx, uint32_t h) { cb(h & ~kFail, t, nullptr, ctx); });
}

#ifndef FAKE_XF_PARTIAL
XF_EXPORT int XF_GetDevInfo(uint32_t handle, uint32_t attribute, void *context)
{
    Fake &f = fake();
    std::lock_guard l(f.lock);
    (void)handle, (void)context;
    logLine("GetDevInfo " + std::to_string(attribute));
    return f.answer("GetDevInfo", XF_CB_DEVINFO, [attribute](uint32_t t, XF_CALLBACK cb, void *ctx, uint32_t h) {
        // Built inside the closure because the record points into it; both last only until the
        // callback returns.
        const std::string v = "v" + std::to_string(attribute);
        XF_DEV_ATT_RET r{1, attribute, reinterpret_cast<const uint8_t *>(v.data()), uint32_t(v.size())};
        cb(h & ~kFail, t, &r, ctx);
    });
}
#endif

XF_EXPORT int XF_GetUserCount(uint32_t handle, const char *condition, void *context)
{
    Fake &f = fake();
    std::lock_guard l(f.lock);
    (void)handle, (void)context;
    logLine(std::string("GetUserCount") + condition);
    // A positive "totalNum" makes the count disagree with the table: with 3 users and a setting of
    // 10 the reply claims 10.
    const int claimed = f.settings["totalNum"];
    const uint32_t total = claimed > 0 ? uint32_t(claimed) : uint32_t(f.users.size());
    const uint32_t once = uint32_t(f.settings["onceNum"]);
    return f.answer("GetUserCount", XF_CB_USERCOUNT, [total, once](uint32_t t, XF_CALLBACK cb, void *ctx, uint32_t h) {
        XF_GET_COUNT_RET r{};
        r.ret = 1;
        r.totalNum = total;
        r.onceNum = once;
        cb(h & ~kFail, t, &r, ctx);
    });
}

XF_EXPORT int XF_GetUsers(uint32_t handle, const char *condition, uint32_t onceNum, void *context)
{
    Fake &f = fake();
    std::lock_guard l(f.lock);
    (void)handle, (void)context;
    logLine(std::string("GetUsers") + condition + std::to_string(onceNum));
    long above = 0;
    // Reads the last id the client has, as in " id > 2". A condition of another form leaves above
    // at 0, which starts from the first user.
    std::sscanf(condition, " id > %ld", &above);
    if (f.settings["repeatUsers"])
        above = 0;
    // Pages follow the order of FakeXF_AddUser, not of the ids, so add users with ascending ids.
    // With ids 1, 2, 3 and onceNum 2 the pages are 1 and 2, then 3, then an empty one with a null
    // pointer.
    std::vector<XF_USER_INFO> page;
    for (const User &u : f.users)
        if (u.id > above && page.size() < onceNum) {
            XF_USER_INFO i{};
            i.dwID = u.id;
            fill(i.szNo, sizeof i.szNo, u.no);
            fill(i.szName, sizeof i.szName, u.name);
            fill(i.szCardNo, sizeof i.szCardNo, u.card);
            fill(i.szDept, sizeof i.szDept, u.dept);
            page.push_back(i);
        }
    return f.answer("GetUsers", XF_CB_USERS, [page](uint32_t t, XF_CALLBACK cb, void *ctx, uint32_t h) {
        XF_GET_USERS_RET r{1, page.empty() ? nullptr : page.data(), uint32_t(page.size())};
        cb(h & ~kFail, t, &r, ctx);
    });
}

XF_EXPORT int XF_GetUserResource(uint32_t handle, const char *userNo, const XF_USER_RESOURCE *res, void *context)
{
    Fake &f = fake();
    std::lock_guard l(f.lock);
    (void)handle, (void)context;
    logLine(std::string("GetUserResource ") + userNo + " " + std::to_string(res->vtype) + " " + res->szResID);
    // Stays empty for an unknown user or a kind other than 1 or 2; the reply then carries a null
    // pointer and size 0.
    std::vector<uint8_t> data;
    for (const User &u : f.users)
        if (u.no == userNo && res->vtype >= 1 && res->vtype <= 2)
            data = u.res[res->vtype - 1];
    const std::string no = userNo;
    const uint32_t vtype = res->vtype;
    const int mode = f.settings["resourceVType"];
    return f.answer("GetUserResource", XF_CB_RESOURCE,
                    [data, no, vtype, mode](uint32_t t, XF_CALLBACK cb, void *ctx, uint32_t h) {
                        XF_USER_RESOURCE_RET r{};
                        r.ret = (h & kFail) ? -1 : 1;
                        // Only the announced kind changes: a setting of 102 names kind 2, while
                        // the data is still that of the kind asked for.
                        r.userRes.vtype = mode >= 100 ? uint32_t(mode - 100) : vtype;
                        fill(r.szNo, sizeof r.szNo, no);
                        r.data = data.empty() ? nullptr : data.data();
                        r.size = uint32_t(data.size());
                        cb(h & ~kFail, t, &r, ctx);
                    });
}

XF_EXPORT int XF_SetUserResource(uint32_t handle, const char *userNo, uint32_t vtype, uint32_t reserved,
                                 const uint8_t *data, uint32_t size, void *context)
{
    Fake &f = fake();
    std::lock_guard l(f.lock);
    (void)handle, (void)context, (void)reserved;
    const std::string no(userNo, strnlen(userNo, 33));
    logLine("SetUserResource " + no + " " + std::to_string(vtype) + " " + std::to_string(size));
    // Kept apart from the user table, so XF_GetUserResource doesn't return it. It is recorded
    // before the script is consulted, even for a refused call, and a later upload of the same kind
    // replaces it.
    f.received[no + "/" + std::to_string(vtype)] = std::vector<uint8_t>(data, data + size);
    return f.answer("SetUserResource", XF_CB_SETRESOURCE,
                    [](uint32_t t, XF_CALLBACK cb, void *ctx, uint32_t h) { cb(h & ~kFail, t, nullptr, ctx); });
}

XF_EXPORT int XF_SynUser(uint32_t handle, const XF_USER_INFO *user, void *context)
{
    Fake &f = fake();
    std::lock_guard l(f.lock);
    (void)handle, (void)context;
    // Bounded by the field size, since a full field has no terminator.
    auto text = [](const char *p, size_t n) { return std::string(p, strnlen(p, n)); };
    logLine("SynUser " + std::to_string(user->dwID) + "|" + text(user->szNo, 36) + "|" + text(user->szName, 65) +
            "|" + text(user->szCardNo, 33) + "|" + text(user->szDept, 65));
    const std::string no = text(user->szNo, 36);
    return f.answer("SynUser", XF_CB_EDITUSERS, [no](uint32_t t, XF_CALLBACK cb, void *ctx, uint32_t h) {
        // Points into the closure's copy of the number, so the client must copy it during the
        // callback. The user table itself isn't changed by this call.
        UserNoRec rec{no.c_str()};
        XF_ADD_MOD_DEL_USERS_RET r{(h & kFail) ? 0 : 1, &rec, 1};
        cb(h & ~kFail, t, &r, ctx);
    });
}

XF_EXPORT int XF_DeleteUsers(uint32_t handle, const UserNoRec *users, uint32_t count, void *context)
{
    Fake &f = fake();
    std::lock_guard l(f.lock);
    (void)handle, (void)context;
    // One log line per user, but one reply and one script step for the whole call. The users stay
    // in the table.
    for (uint32_t i = 0; i < count; ++i)
        logLine(std::string("DeleteUsers ") + std::string(users[i].userNo, strnlen(users[i].userNo, 32)));
    return f.answer("DeleteUsers", XF_CB_DELETE, [](uint32_t t, XF_CALLBACK cb, void *ctx, uint32_t h) {
        XF_COMMON_RET r{(h & kFail) ? 0 : 1};
        cb(h & ~kFail, t, &r, ctx);
    });
}

#ifndef FAKE_XF_PARTIAL
XF_EXPORT int XF_DeleteUsersEx(uint32_t handle, const char *condition, void *context)
{
    Fake &f = fake();
    std::lock_guard l(f.lock);
    (void)handle, (void)context;
    logLine(std::string("DeleteUsersEx") + condition);
    return f.answer("DeleteUsersEx", XF_CB_DELETE, [](uint32_t t, XF_CALLBACK cb, void *ctx, uint32_t h) {
        XF_COMMON_RET r{(h & kFail) ? 0 : 1};
        cb(h & ~kFail, t, &r, ctx);
    });
}
#endif

// ---- test controls ----

// Waits until every queued reply has been delivered, then forgets users, script, log and
// received resources.
XF_EXPORT void FakeXF_Reset(void)
{
    Fake &f = fake();
    std::unique_lock l(f.lock);
    // Waits out delayed replies too, so none from an earlier test arrives in the next. Calling
    // this from a callback would never return, as running is then at least 1.
    f.wake.wait(l, [&] { return f.queue.empty() && f.running == 0; });
    f.users.clear();
    f.script.clear();
    // Replaces the whole map, dropping whatever FakeXF_Set changed. The callback, context, handle
    // and init count survive a reset.
    f.settings = {{"onceNum", 2}, {"delay", 0}, {"repeatUsers", 0}, {"resourceVType", 0}, {"totalNum", 0}};
    f.log.clear();
    f.received.clear();
}

// Waits until every queued reply has been delivered.
XF_EXPORT void FakeXF_Drain(void)
{
    Fake &f = fake();
    std::unique_lock l(f.lock);
    f.wake.wait(l, [&] { return f.queue.empty() && f.running == 0; });
}

XF_EXPORT void FakeXF_AddUser(uint32_t id, const char *no, const char *name, const char *card, const char *dept)
{
    std::lock_guard l(fake().lock);
    fake().users.push_back(User{id, no, name, card, dept, {}});
}

// Changes users already in the table, so FakeXF_AddUser must come first; an unknown number or
// another kind is ignored.
XF_EXPORT void FakeXF_SetUserResource(const char *no, uint32_t vtype, const uint8_t *data, uint32_t size)
{
    std::lock_guard l(fake().lock);
    for (User &u : fake().users)
        if (u.no == no && vtype >= 1 && vtype <= 2)
            u.res[vtype - 1].assign(data, data + size);
}

// Settings: "onceNum" (users per package), "delay" (ms before each reply), "repeatUsers" (1:
// every package starts from the first user), "totalNum" (the count claimed, 0: the true one),
// "resourceVType" (100 + the kind every resource reply names; 0: the kind asked).
// The next call of the entry point answers by mode (0 normal, 1 refused, 2 no reply, 3 reply
// after delayMs, 4 reply of another type, 5 failure code); steps queue per entry point.
XF_EXPORT void FakeXF_Script(const char *entry, int mode, int delayMs)
{
    std::lock_guard l(fake().lock);
    fake().script[entry].push_back(Step{mode, delayMs});
}

XF_EXPORT void FakeXF_Set(const char *key, int value)
{
    std::lock_guard l(fake().lock);
    fake().settings[key] = value;
}

// The call log, one line per call; answers its full length.
XF_EXPORT int FakeXF_Log(char *buf, int cap)
{
    std::lock_guard l(fake().lock);
    const std::string &s = fake().log;
    if (buf && cap > 0) {
        // Leaves room for the terminator: with cap 5 at most 4 bytes are copied. The answer is the
        // full length even when the text was cut.
        const size_t n = std::min(size_t(cap - 1), s.size());
        std::memcpy(buf, s.data(), n);
        buf[n] = 0;
    }
    return int(s.size());
}

// The bytes last sent for the user's resource; answers their count (-1 when none came).
XF_EXPORT int FakeXF_Received(const char *no, uint32_t vtype, uint8_t *buf, int cap)
{
    std::lock_guard l(fake().lock);
    auto it = fake().received.find(std::string(no) + "/" + std::to_string(vtype));
    if (it == fake().received.end())
        return -1;
    // A null buf asks for the size only. A count above cap tells the caller that the copy was cut.
    if (buf)
        std::memcpy(buf, it->second.data(), std::min(size_t(cap), it->second.size()));
    return int(it->second.size());
}

// Counts over the life of the process, since FakeXF_Reset doesn't clear it; compare values from
// before and after.
XF_EXPORT int FakeXF_Inits(void)
{
    std::lock_guard l(fake().lock);
    return fake().inits;
}
