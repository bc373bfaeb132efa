// Compiled only to make the precompiled Qt headers (see the top CMakeLists.txt).
