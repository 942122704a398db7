#pragma once
// A point in time on the steady clock by which a wait must end. An exchange with a device takes
// its deadline once, when the request goes out, and hands it down to every receive, so that a
// peer that sends slowly cannot stretch the wait by feeding it a byte at a time.

#include <chrono>
#include <climits>

using SteadyDeadline = std::chrono::steady_clock::time_point;

// A negative ms is no limit.
inline SteadyDeadline deadlineIn(int ms)
{
    if (ms < 0)
        return SteadyDeadline::max();
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
}

// Milliseconds left, rounded up: -1 for no limit, 0 once the deadline passed.
inline int remainingMs(SteadyDeadline deadline)
{
    if (deadline == SteadyDeadline::max())
        return -1;
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero())
        return 0;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return ms > INT_MAX ? INT_MAX : int(ms);
}
