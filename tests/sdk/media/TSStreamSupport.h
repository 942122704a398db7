#pragma once
// Test streams from the independent writer (ts_writer.py): the file's bytes and the frames a
// reader must give (media type, codec, sequence number, time, payload length and MD5).

#include "base/MD5.h"
#include "domain/records/AVData.h"
#include "services/SDK_RecordDataController.h"
#include "support/MiniJson.h"
#include "support/TestEnv.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace tsstreams {
struct Frame
{
    int media = 0;
    int codec = 0;
    int64_t seq = 0;
    int64_t time = 0;
    int length = 0;
    std::string md5;
};

inline std::string md5Of(const uint8_t *data, int length)
{
    MD5Context c;
    md5Init(c);
    if (data != nullptr && length > 0)
        md5Update(c, data, static_cast<unsigned>(length));
    unsigned char d[16];
    md5Final(d, c);
    char text[33];
    for (int i = 0; i < 16; ++i)
        std::snprintf(text + 2 * i, 3, "%02x", d[i]);
    return text;
}

inline Frame frameOf(const AVData &r)
{
    return {r.getMediaType(), r.getEncoderType(), r.getSequenceId(), r.getTimeStamp(), r.getDataLength(),
            md5Of(r.getData(), r.getDataLength())};
}

// Times beyond a double's exact integers come as decimal texts.
inline int64_t timeOf(const testsupport::Json &value)
{
    return value.kind == testsupport::Json::String ? std::stoll(value.text) : value.asInt();
}

struct Written
{
    std::vector<uint8_t> bytes;
    // The frames a reader gives while the data goes on (the last one still pending), and
    // once it is told that the data has ended (the last one too).
    std::vector<Frame> expected;
    std::vector<Frame> atEnd;
};

// A playback's controller that hands out a byte string in blocks of a fixed size, then 0 (the
// end of the data).
class BlockController : public SDK_RecordDataController
{
public:
    BlockController(std::vector<uint8_t> bytes, int block) : m_bytes(std::move(bytes)), m_block(block) {}
    int read(uint8_t *buffer, int size) override
    {
        ++reads;
        const int n = int(std::min<size_t>({size_t(size), size_t(m_block), m_bytes.size() - m_at}));
        if (n > 0) // an empty recording has no data pointer to copy from
            std::memcpy(buffer, m_bytes.data() + m_at, n);
        m_at += n;
        return n;
    }
    std::atomic<int> reads{0};

private:
    std::vector<uint8_t> m_bytes;
    size_t m_at = 0;
    int m_block;
};

// Writes the scenario; keepAt names a file to keep the stream in (empty: none kept).
inline Written writeScenario(const std::string &name, const std::string &keepAt = "")
{
    Written w;
    char folder[] = "/tmp/tsread-XXXXXX";
    if (!mkdtemp(folder))
        return w;
    const std::string ts = keepAt.empty() ? std::string(folder) + "/s.ts" : keepAt;
    const std::string js = std::string(folder) + "/s.json";
    const std::string cmd = "python3 " + vmtest::sourcePath("tests/sdk/media/ts_writer.py") + " " + name + " " +
                            ts + " " + js;
    if (std::system(cmd.c_str()) == 0) {
        std::ifstream in(ts, std::ios::binary);
        w.bytes.assign(std::istreambuf_iterator<char>(in), {});
        std::ifstream j(js);
        std::stringstream text;
        text << j.rdbuf();
        testsupport::Json doc;
        if (testsupport::Json::parse(text.str(), doc))
            for (auto [list, into] : {std::pair{"frames", &w.expected}, std::pair{"frames_at_end", &w.atEnd}})
                for (const testsupport::Json &f : doc[list].items)
                    into->push_back({int(f["media"].asInt()), int(f["codec"].asInt()), f["seq"].asInt(),
                                     timeOf(f["time"]), int(f["length"].asInt()), f["md5"].asText()});
    }
    if (keepAt.empty())
        std::remove(ts.c_str());
    std::remove(js.c_str());
    ::rmdir(folder);
    return w;
}
} // namespace tsstreams
