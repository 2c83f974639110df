// GoogleTest main for tests that need a Qt application object.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  // No screen is needed, also when the test list is read at build time.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
