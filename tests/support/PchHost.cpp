// The translation unit of the precompiled headers the test programs share (tests/CMakeLists.txt):
// it holds nothing of its own.
