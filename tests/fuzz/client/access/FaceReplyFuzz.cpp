// Fuzzes the face terminal client's handling of the library's reply records: the first byte
// picks the reply type, the rest fills the record (counts that do not fit what follows, texts
// without terminators, resource sizes). The client must never read beyond the record or the
// bytes it names, keep at most one package of users per reply, and keep texts within their
// fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "access/TFace.h"
#include "access/XFaceSDK.h"

namespace {

const uint32_t kTypes[] = {0, 1, 2, 3, 8, 9, 10, 13, 14, 15, 20, 4, 31, 40};

struct Reader
{
    const uint8_t *p;
    size_t n;
    uint32_t u32()
    {
        uint32_t v = 0;
        const size_t k = n < 4 ? n : 4;
        std::memcpy(&v, p, k);
        p += k, n -= k;
        return v;
    }
    // Up to size bytes into a field (the rest zero), as raw bytes: no terminator promised.
    void field(void *dst, size_t size)
    {
        const size_t k = n < size ? n : size;
        std::memset(dst, 0, size);
        std::memcpy(dst, p, k);
        p += k, n -= k;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    static TFace face;
    const uint32_t type = kTypes[data[0] % (sizeof kTypes / sizeof kTypes[0])];
    Reader r{data + 1, size - 1};
    const uint32_t vtype = r.u32() % 4;
    char no[36] = {};
    r.field(no, 8);
    face.ResetDataList();
    face.ExpectReply(type < 32 ? 1u << type : 0, vtype, QByteArray(no, int(strnlen(no, 8))));

    switch (type) {
    case 0: {
        int32_t status = int32_t(r.u32());
        face.HandleReply(r.u32(), type, &status);
        break;
    }
    case 2:
    case 3: {
        XF_DEV_ATT_RET a{};
        a.ret = int32_t(r.u32());
        a.vtype = r.u32() % 16;
        const uint32_t claimed = r.u32();
        a.data = r.p;
        a.size = uint32_t(r.n ? claimed % (r.n + 1) : 0);
        face.HandleReply(1, type, &a);
        break;
    }
    case 8: {
        XF_GET_COUNT_RET c{};
        r.field(&c, sizeof c);
        face.HandleReply(1, type, &c);
        break;
    }
    case 9: {
        const uint32_t claimed = r.u32();
        std::vector<XF_USER_INFO> users;
        while (r.n > 0 && users.size() < 64) {
            XF_USER_INFO u{};
            r.field(&u, offsetof(XF_USER_INFO, resAry));
            users.push_back(u);
        }
        XF_GET_USERS_RET g{};
        // Counts beyond what is there go with no list; counts within it with the list.
        g.count = claimed % 2 ? claimed : uint32_t(users.size() ? claimed % (users.size() + 1) : 0);
        g.userAry = g.count <= users.size() && !users.empty() ? users.data() : nullptr;
        face.HandleReply(1, type, &g);
        for (const XF_RFace &f : face.FaceList())
            if (f.Code.size() > 36 || f.Name.size() > 65 || f.CardNo.size() > 33 || f.Dept.size() > 65)
                abort();
        if (face.FacesNum() > int(users.size()))
            abort();
        break;
    }
    case 10: {
        XF_USER_RESOURCE_RET res{};
        r.field(&res, offsetof(XF_USER_RESOURCE_RET, data));
        const uint32_t claimed = r.u32();
        res.data = r.n ? r.p : nullptr;
        res.size = uint32_t(r.n ? claimed % (r.n + 1) : claimed);
        if (!res.data)
            res.size = claimed; // a size with no bytes behind it must not be read
        face.HandleReply(1, type, &res);
        break;
    }
    case 13:
    case 15: {
        std::vector<std::vector<char>> texts;
        std::vector<UserNoRec> recs;
        while (r.n > 0 && texts.size() < 16) {
            std::vector<char> t(37, 0);
            r.field(t.data(), 36);
            texts.push_back(std::move(t));
        }
        for (auto &t : texts)
            recs.push_back(UserNoRec{t.data()});
        XF_ADD_MOD_DEL_USERS_RET e{1, recs.empty() ? nullptr : recs.data(), uint32_t(recs.size())};
        face.HandleReply(1, type, &e);
        break;
    }
    case 20: {
        XF_COMMON_RET c{int32_t(r.u32())};
        face.HandleReply(1, type, &c);
        break;
    }
    default:
        face.HandleReply(1, type, size % 2 ? nullptr : data);
        break;
    }
    return 0;
}
