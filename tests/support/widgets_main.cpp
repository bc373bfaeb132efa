// Test entry point for the window's tests: the game's own application object, headless.
#include <gtest/gtest.h>

#include "shell/application.h"
#include "tests/support/test_env.h"

int main(int argc, char** argv) {
  testing_support::TestEnvironment environment;
  ::testing::InitGoogleTest(&argc, argv);
  TApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
