// Test entry point: a headless GUI application (fonts, images, timers) around GoogleTest.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "tests/support/test_env.h"

int main(int argc, char** argv) {
  testing_support::TestEnvironment environment;
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
