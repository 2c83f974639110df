/*
 * Decides how an extracted file reaches an application, with every question and error shown
 * through the dialog service. Open works through its checks in order: a file that could run is
 * diverted to OpenWith, a type without applications gets a message, and what remains goes to the
 * desktop's own opener. OpenWith builds a list of applications, lets the user pick a row and
 * starts the command line made for it.
 */
#include "EntryOpener.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>

#include "DesktopApplications.h"
#include "DialogService.h"
#include "RunnableFile.h"
#include "VisibleName.h"

namespace {

// EntryOpener is not a QObject and has no tr() of its own, so the translation context is named
// here.
QString Tr(const char* Text) { return QCoreApplication::translate("EntryOpener", Text); }

// The type by name and, for a name that says nothing, by content.
QMimeType TypeOf(const QString& File) { return QMimeDatabase().mimeTypeForFile(File); }

// Gives "C source code (text/x-csrc)" when the type has a description, else the bare type name.
QString Described(const QMimeType& Type) {
  return Type.comment().isEmpty() ? Type.name() : Type.comment() + QStringLiteral(" (") + Type.name() + u')';
}

}  // namespace

void EntryOpener::Open(const QString& File) {
  const QMimeType type = TypeOf(File);
  // A launcher, a script or a program could be run by the default opener:
  // it is offered to an application the user picks instead.
  const QString runnable = RunnableKind(File, type);
  if (!runnable.isEmpty()) {
    if (FDialogs.question(FParent,
                          Tr("\u201C%1\u201D is %2 (%3). The desktop could run it rather than show it, so it "
                             "is not opened with the default application. Choose an application to open it "
                             "with?")
                              .arg(VisibleName(QFileInfo(File).fileName()), runnable, Described(type)),
                          Tr("Open")))
      OpenWith(File);
    // Both answers end here: after No nothing is opened, after Yes OpenWith has done the work.
    return;
  }
  // Checked beforehand so that a missing application gets its own message rather than the general
  // failure below.
  if (DesktopApplications().For(type.name()).isEmpty()) {
    FDialogs.messageBox(FParent,
                        Tr("No application is set up to open \u201C%1\u201D, a file of type %2. "
                           "Choose one with Open With\u2026")
                            .arg(VisibleName(QFileInfo(File).fileName()), Described(type)),
                        Tr("Open"), DialogService::Icon::Information);
    return;
  }
  if (!FDialogs.shellOpen(File))
    FDialogs.messageBox(FParent,
                        Tr("The desktop could not open \u201C%1\u201D.").arg(VisibleName(QFileInfo(File).fileName())),
                        Tr("Open"), DialogService::Icon::Error);
}

void EntryOpener::OpenWith(const QString& File) {
  const DesktopApplications desktop;
  const QMimeType type = TypeOf(File);
  QList<DesktopApplication> apps = desktop.For(type.name());
  if (apps.isEmpty()) apps = desktop.All();
  const QString name = VisibleName(QFileInfo(File).fileName());
  if (apps.isEmpty()) {
    FDialogs.messageBox(FParent, Tr("No application on this desktop can open files."), Tr("Open With"),
                        DialogService::Icon::Information);
    return;
  }
  // Both lists follow the order of apps, so the row the chooser returns is also an index into
  // apps.
  QStringList names, icons;
  for (const DesktopApplication& app : apps) {
    names << app.Name;
    icons << app.Icon;
  }
  const int chosen = FDialogs.chooseApplication(FParent, name, Described(type), names, icons);
  // A cancelled chooser returns -1.
  if (chosen < 0 || chosen >= apps.size()) return;
  const QStringList arguments = DesktopApplications::LaunchArguments(apps[chosen], File);
  // An empty list means the entry's command line could not be parsed; it is tested first, so
  // startProgram is not called with it.
  if (arguments.isEmpty() || !FDialogs.startProgram(arguments))
    FDialogs.messageBox(FParent, Tr("%1 could not be started.").arg(apps[chosen].Name), Tr("Open With"),
                        DialogService::Icon::Error);
}
