/*
 * Classifies a file by its name, its first bytes and its MIME type, and returns the phrase for the
 * first test that matches. The order matters, because one file can match several tests and the
 * phrase is shown to the user.
 */
#include "RunnableFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QMimeType>

#include "platform/executable_type.h"

namespace {

// A file that cannot be opened or has fewer than two bytes counts as having no such line.
bool StartsWithInterpreterLine(const QString& File) {
  QFile file(File);
  return file.open(QIODevice::ReadOnly) && file.read(2) == "#!";
}

// Types a desktop may start as programs whatever the file's mode; scripts
// are recognised by their common parent type.
bool IsProgramType(const QMimeType& Type) {
  static const char* const kProgramTypes[] = {
      "application/x-executable",     "application/x-sharedlib",     "application/x-pie-executable",
      "application/x-ms-dos-executable", "application/x-msdownload", "application/x-msi",
      "application/x-bat",            "application/x-ms-shortcut",   "application/vnd.appimage",
      "application/x-java-archive",   "application/x-java-jnlp-file"};
  // inherits() also accepts descendants, so a type derived from a listed one matches too.
  for (const char* name : kProgramTypes)
    if (Type.inherits(QString::fromLatin1(name))) return true;
  return false;
}

}  // namespace

QString RunnableKind(const QString& File, const QMimeType& Type) {
  if (File.endsWith(QStringLiteral(".desktop"), Qt::CaseInsensitive) ||
      Type.inherits(QStringLiteral("application/x-desktop")))
    return QCoreApplication::translate("RunnableFile", "a desktop launcher");
  if (StartsWithInterpreterLine(File)) return QCoreApplication::translate("RunnableFile", "a script");
  if (platform::executableTypeOf(QFile::encodeName(File).toStdString())) return QCoreApplication::translate("RunnableFile", "a program");
  // Script types descend from both parents. This must come before IsProgramType, which also
  // matches application/x-executable and would call a shell script without a "#!" line "a
  // program".
  if (Type.inherits(QStringLiteral("application/x-executable")) && Type.inherits(QStringLiteral("text/plain")))
    return QCoreApplication::translate("RunnableFile", "a script");
  if (IsProgramType(Type)) return QCoreApplication::translate("RunnableFile", "a program");
  return QString();
}
