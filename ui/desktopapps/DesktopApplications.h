// The desktop's applications for a file type, read from the installed
// desktop entries the way file managers read them: the user's and the
// system's default choices (mimeapps.list), the associations they add or
// remove, and what each application declares (mimeinfo.cache), for the
// type and then for the types it is a kind of (a C source is also text).
// Qt Core only, so it can be tested against a made-up data folder.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct DesktopApplication {
  QString Id;        // the desktop entry's name, e.g. "org.example.Viewer.desktop"
  QString Name;      // what the chooser shows
  QString Icon;      // a theme icon name or a path (may be empty)
  QString Exec;      // the command line template
  QString EntryPath; // the .desktop file it came from
  bool Terminal = false;  // runs in a terminal window
};

class DesktopApplications {
 public:
  // The folders are searched in order, the first the most important:
  // ConfigDirs for mimeapps.list, DataDirs for applications/. Empty lists
  // take the user's and system's standard folders.
  explicit DesktopApplications(QStringList ConfigDirs = {}, QStringList DataDirs = {});

  // The applications for the type, the default first; empty when none is
  // set up for it.
  QList<DesktopApplication> For(const QString& MimeType) const;
  // Every application that takes files, by name: what Open With offers
  // when none is set up for the type.
  QList<DesktopApplication> All() const;
  // The program and its arguments to open File with App: the command
  // line split as desktop entries quote it, the file put where the entry
  // asks for it (as a path or a file: URL), or at the end when it does
  // not say; an application that runs in a terminal is started in the
  // desktop's terminal (x-terminal-emulator -e). Empty when the command
  // line cannot be parsed.
  static QStringList LaunchArguments(const DesktopApplication& App, const QString& File);

 private:
  // The entry with that name from the first applications folder holding
  // it; false when there is none, it is hidden, it runs nothing, its
  // TryExec program is not installed, or it needs a terminal and the
  // desktop has none.
  bool Load(const QString& Id, DesktopApplication& Out) const;

  QStringList FConfigDirs;
  QStringList FApplicationDirs;
};
