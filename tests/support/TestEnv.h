#pragma once
// Access to the services ./test.sh starts (scripts/testenv). A test that needs
// one and runs without it fails with the variable's name instead of passing.

#include <cstdlib>
#include <string>

namespace vmtest {

// An instrumented build runs our code several times slower: a bound a test sets on what a user
// waits for (a picture greyed within 5 s, the window never still for 200 ms) is stretched by this
// much under a sanitizer. The plain lane checks the bound itself.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr int kSanitizerSlowdown = 4;
#else
inline constexpr int kSanitizerSlowdown = 1;
#endif

inline std::string envOrEmpty(const char *name)
{
    const char *v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// The source tree's root, given to every test as VM_SOURCE_DIR (vm_add_gtests),
// so that no test depends on how its own path was compiled in.
inline std::string sourcePath(const std::string &relative)
{
    std::string root = envOrEmpty("VM_SOURCE_DIR");
    if (root.empty())
        root = ".";
    return root + "/" + relative;
}

// The folder for what this test leaves to look at (pictures, logs): its own, made from its name
// (build/tests/<test name>/, given by ctest as VM_TEST_OUT and as the working folder), so that
// nothing it writes is written by a test running beside it. Run otherwise: the working folder.
inline std::string outputFolder()
{
    const std::string own = envOrEmpty("VM_TEST_OUT");
    return own.empty() ? std::string(".") : own;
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
