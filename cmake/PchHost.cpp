// The translation unit of a precompiled header host (sdk/CMakeLists.txt, tests/CMakeLists.txt,
// cmake/VmQtPch.cmake): it holds nothing of its own.
