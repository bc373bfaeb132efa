// Compiled only to make the tests' precompiled headers (see tests/CMakeLists.txt).
