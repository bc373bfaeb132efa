// Compiled only to make the precompiled Qt headers (see tools/CMakeLists.txt).
