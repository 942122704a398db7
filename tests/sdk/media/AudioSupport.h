// Helpers of the audio tests: test tones, their dominant frequency and level,
// and running the outside tools (ffmpeg, ffprobe, python3) on files.
#ifndef TESTS_SDK_MEDIA_AUDIOSUPPORT_H
#define TESTS_SDK_MEDIA_AUDIOSUPPORT_H

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace audiotest {

// A sine tone of 16-bit samples at 8000 Hz as little-endian bytes.
inline std::string tone(double hertz, int samples, double amplitude = 8000.0)
{
    std::string pcm(static_cast<size_t>(samples) * 2, '\0');
    for (int i = 0; i < samples; ++i) {
        const auto s = static_cast<int16_t>(std::lround(amplitude * std::sin(2 * M_PI * hertz * i / 8000.0)));
        pcm[2 * i] = static_cast<char>(s & 0xFF);
        pcm[2 * i + 1] = static_cast<char>((s >> 8) & 0xFF);
    }
    return pcm;
}

inline std::vector<double> samplesOf(const std::string &pcm, size_t skipSamples = 0)
{
    std::vector<double> out;
    for (size_t i = skipSamples * 2; i + 1 < pcm.size(); i += 2)
        out.push_back(static_cast<int16_t>(static_cast<uint8_t>(pcm[i]) | (static_cast<uint8_t>(pcm[i + 1]) << 8)));
    return out;
}

inline double rms(const std::vector<double> &s)
{
    double sum = 0;
    for (double v : s)
        sum += v * v;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// The strongest frequency between 50 and 3950 Hz in 10 Hz steps (Goertzel).
inline double dominantHertz(const std::vector<double> &s)
{
    double best = 0, bestPower = -1;
    for (double f = 50; f < 3950; f += 10) {
        const double w = 2 * M_PI * f / 8000.0, c = 2 * std::cos(w);
        double q1 = 0, q2 = 0;
        for (double v : s) {
            const double q0 = c * q1 - q2 + v;
            q2 = q1;
            q1 = q0;
        }
        const double power = q1 * q1 + q2 * q2 - c * q1 * q2;
        if (power > bestPower)
            bestPower = power, best = f;
    }
    return best;
}

inline double decibels(double level, double reference) { return 20 * std::log10(level / reference); }

inline std::string run(const std::string &command)
{
    std::string out;
    FILE *p = popen(command.c_str(), "r");
    if (!p)
        throw std::runtime_error("cannot run " + command);
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    if (pclose(p) != 0)
        throw std::runtime_error("failed: " + command);
    return out;
}

} // namespace audiotest

#endif
