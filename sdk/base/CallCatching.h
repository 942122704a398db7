// Runs a thread's callback so that an exception never leaves the thread.
#ifndef MORVANE_BASE_CALLCATCHING_H
#define MORVANE_BASE_CALLCATCHING_H

#include <exception>
#include <string>

// Calls f. When it throws, stores the exception's text ("unknown" for one that is
// not a std::exception) in failure and answers false.
template <class F> bool callCatching(F &&f, std::string &failure)
{
    try {
        f();
        return true;
    } catch (const std::exception &e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown";
    }
    return false;
}

#endif
