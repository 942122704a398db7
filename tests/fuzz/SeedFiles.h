#pragma once
// For the seed programs beside the fuzz targets: a seed file named after its content (so an
// unchanged seed keeps its name and a run again adds only new ones) and a dictionary file.

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

namespace fuzzseeds {

inline std::string contentName(const std::string &bytes)
{
    uint64_t hash = 1469598103934665603ull; // FNV-1a
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
    return name;
}

inline bool writeFile(const std::string &path, const std::string &bytes)
{
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// Collects seeds and dictionary words; write() puts them into the folder and the file.
class Seeds
{
public:
    void add(const std::string &bytes) { m_seeds.insert(bytes); }
    void word(const std::string &w)
    {
        if (!w.empty())
            m_words.insert(w);
    }
    std::size_t size() const { return m_seeds.size(); }

    // Words are written in libFuzzer's form: quoted, with \\, \" and bytes outside printable
    // ASCII as \xNN.
    bool write(const std::string &folder, const std::string &dictPath, const std::string &header) const
    {
        bool ok = true;
        for (const std::string &s : m_seeds)
            ok = writeFile(folder + "/" + contentName(s), s) && ok;
        if (dictPath.empty())
            return ok;
        std::string dict = header;
        for (const std::string &w : m_words) {
            dict += '"';
            for (unsigned char c : w) {
                if (c == '"' || c == '\\') {
                    dict += '\\';
                    dict += char(c);
                } else if (c < 0x20 || c > 0x7E) {
                    char hex[5];
                    std::snprintf(hex, sizeof hex, "\\x%02X", c);
                    dict += hex;
                } else {
                    dict += char(c);
                }
            }
            dict += "\"\n";
        }
        return writeFile(dictPath, dict) && ok;
    }

private:
    std::set<std::string> m_seeds;
    std::set<std::string> m_words;
};

} // namespace fuzzseeds
