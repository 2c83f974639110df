// The window at a scale factor of 2 (set by this test program's own main,
// before the application starts): its first size and a saved geometry stay
// within the screen's available area, so the status bar is never off screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QSettings>
#include <QWidget>

#include "OpenForms.h"
#include "scripted_dialogs.h"

namespace {

TEST(ScaledWindowTest, TheWindowFitsTheScreenAtScaleTwo) {
  ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
  QSettings().remove(QStringLiteral("Window"));
  ScriptedDialogs dialogs;
  {
    TOpenForm form(dialogs);
    const QRect available = form.screen()->availableGeometry();
    EXPECT_LE(form.frameGeometry().width(), available.width());
    EXPECT_LE(form.frameGeometry().height(), available.height()) << "first size";
    form.close();  // saves the layout
  }
  // A geometry saved on a larger screen.
  QWidget big;
  big.setGeometry(0, 0, 3000, 2000);
  QSettings().setValue(QStringLiteral("Window/Geometry"), big.saveGeometry());
  TOpenForm form(dialogs);
  const QRect available = form.screen()->availableGeometry();
  EXPECT_LE(form.frameGeometry().width(), available.width());
  EXPECT_LE(form.frameGeometry().height(), available.height()) << "saved geometry";
  QSettings().remove(QStringLiteral("Window"));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", "2");
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Quillfen-tests"));
  QApplication::setApplicationName(QStringLiteral("Quillfen-tests"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
