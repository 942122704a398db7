#pragma once

// The waits of the viewer-control families, replaceable by tests: the 300 ms a control gets to
// write a snapshot before its folder is listed, and one 1 ms pass of waiting for the JBN copy
// tick with window messages processed.

#include <functional>

namespace ViewerWaits {
std::function<void()> &CapFileWait();
std::function<void()> &TickWait();
} // namespace ViewerWaits
