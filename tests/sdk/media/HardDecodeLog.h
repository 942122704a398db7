// Reads the lines the library appended to "ffmpegDxva2.log" since a mark.
#ifndef TESTS_SDK_MEDIA_HARDDECODELOG_H
#define TESTS_SDK_MEDIA_HARDDECODELOG_H

#include "base/ZQLogger.h"

#include <fstream>
#include <iterator>
#include <string>

class HardDecodeLogMark
{
public:
    HardDecodeLogMark() : m_start(read().size()) {}
    // Text written since the mark (other test processes may add lines too).
    std::string since() const
    {
        const std::string all = read();
        return all.size() >= m_start ? all.substr(m_start) : all;
    }
    bool has(const std::string &text) const { return since().find(text) != std::string::npos; }

    static std::string read()
    {
        std::ifstream in(libraryLogPath("ffmpegDxva2.log"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    size_t m_start;
};

#endif
