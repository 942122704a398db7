#pragma once
// Access to the services ./test.sh starts (scripts/testenv). A test that needs
// one and runs without it fails with the variable's name instead of passing.

#include <cstdlib>
#include <string>

namespace vmtest {

inline std::string envOrEmpty(const char *name)
{
    const char *v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

}  // namespace vmtest

// Declares std::string `var` holding the environment variable `name`; fails the
// current test when it is not set.
#define VM_ASSERT_ENV(var, name)                                                               \
    const std::string var = ::vmtest::envOrEmpty(name);                                        \
    if (var.empty())                                                                           \
    GTEST_FAIL() << "environment variable " << name                                            \
                 << " is not set: run the tests through ./test.sh (scripts/testenv starts the " \
                    "service it names)"
