#pragma once
// Captures the library's level-3 debug lines on standard output for one test.

#include <gtest/gtest.h>

#include <string>

#include "base/DebugPrint.h"

namespace vmtest {

class DebugLines
{
public:
    DebugLines() : m_saved(debugPrintState().level)
    {
        debugPrintState().level = 3;
        testing::internal::CaptureStdout();
    }
    ~DebugLines() { debugPrintState().level = m_saved; }
    std::string take() { return testing::internal::GetCapturedStdout(); }

private:
    int m_saved;
};

}  // namespace vmtest
