// The desktop's applications for a type, read from a made-up data folder,
// and the command lines their entries give.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DesktopApplications.h"
#include "qstring_printer.h"

namespace {

void Write(const QString& Path, const QByteArray& Text) {
  QDir().mkpath(QFileInfo(Path).path());
  QFile file(Path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(Text);
}

QByteArray Entry(const char* Name, const char* MimeTypes, const char* Extra = "") {
  return QByteArray("[Desktop Entry]\nType=Application\nName=") + Name + "\nName[de]=Anders\nExec=" + Name +
         " %F\nMimeType=" + MimeTypes + "\n" + Extra;
}

QStringList Names(const QList<DesktopApplication>& Apps) {
  QStringList names;
  for (const auto& app : Apps) names << app.Name;
  return names;
}

TEST(DesktopApplicationsTest, DefaultsAssociationsAndKindsOfTypes) {
  QTemporaryDir root;
  const QString config = root.filePath("config"), user = root.filePath("user"), system = root.filePath("system");
  Write(system + "/applications/editor.desktop", Entry("editor", "text/plain;"));
  Write(system + "/applications/pager.desktop", Entry("pager", "text/plain;"));
  Write(system + "/applications/gone.desktop", Entry("gone", "text/plain;", "Hidden=true\n"));
  Write(system + "/applications/unwanted.desktop", Entry("unwanted", "text/plain;"));
  Write(system + "/applications/uninstalled.desktop",
        Entry("uninstalled", "text/plain;", "TryExec=quillfen-no-such-program\n"));
  Write(system + "/applications/mimeinfo.cache",
        "[MIME Cache]\ntext/plain=pager.desktop;editor.desktop;gone.desktop;unwanted.desktop;uninstalled.desktop;\n");
  // The user's folder has no cache: its entries' own types count.
  Write(user + "/applications/csource.desktop", Entry("csource", "text/x-csrc;"));
  Write(config + "/mimeapps.list",
        "[Default Applications]\ntext/plain=editor.desktop;missing.desktop;\n"
        "[Removed Associations]\ntext/plain=unwanted.desktop;\n");
  const DesktopApplications desktop({config}, {user, system});

  // The default first, then the rest; hidden, removed, missing and not
  // installed ones left out.
  EXPECT_EQ(Names(desktop.For("text/plain")), QStringList({"editor", "pager"}));
  // A C source is also text: its own application, then those for text.
  EXPECT_EQ(Names(desktop.For("text/x-csrc")), QStringList({"csource", "editor", "pager"}));
  EXPECT_TRUE(desktop.For("application/x-zerosize").isEmpty());
  EXPECT_EQ(Names(desktop.All()), QStringList({"csource", "editor", "pager", "unwanted"}));
}

TEST(DesktopApplicationsTest, LaunchArguments) {
  const struct {
    const char* exec;
    QStringList expected;
  } cases[] = {
      {"viewer %f", {"viewer", "/tmp/a b.txt"}},
      {"viewer --new-window %U", {"viewer", "--new-window", "file:///tmp/a%20b.txt"}},
      {R"("/opt/my app/run" "--title=say \"hi\"" %F)", {"/opt/my app/run", R"(--title=say "hi")", "/tmp/a b.txt"}},
      {"viewer %i --name=%c %k", {"viewer", "--icon", "viewer-icon", "--name=Viewer", "/apps/v.desktop", "/tmp/a b.txt"}},
      {"viewer --file=%f 100%% %d", {"viewer", "--file=/tmp/a b.txt", "100%"}},
      {"viewer", {"viewer", "/tmp/a b.txt"}},
      {R"(viewer "unterminated %f)", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exec);
    const DesktopApplication app{"v.desktop", "Viewer", "viewer-icon", c.exec, "/apps/v.desktop"};
    EXPECT_EQ(DesktopApplications::LaunchArguments(app, "/tmp/a b.txt"), c.expected);
  }
  // A program for the terminal runs in the desktop's terminal.
  const DesktopApplication terminal{"t.desktop", "Editor", "", "editor %F", "/apps/t.desktop", true};
  EXPECT_EQ(DesktopApplications::LaunchArguments(terminal, "/tmp/a"),
            QStringList({"x-terminal-emulator", "-e", "editor", "/tmp/a"}));
}

}  // namespace
