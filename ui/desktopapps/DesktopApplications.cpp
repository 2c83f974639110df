/*
 * Finds the installed applications that can open a file and builds the command line to start one.
 * For ranks those associated with a MIME type, All lists the ones that take files, and both get
 * their data from Load, which reads a desktop entry by its id. The order of the folder lists is
 * the order of precedence throughout: the first folder holding an id decides about it.
 * LaunchArguments works from a loaded application alone and starts nothing itself.
 */
#include "DesktopApplications.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>

namespace {

using Group = QHash<QString, QString>;

// The general escapes of a desktop entry's string values.
QString Unescape(const QString& Value) {
  QString out;
  out.reserve(Value.size());
  for (qsizetype i = 0; i < Value.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (Value[i] != u'\\' || i + 1 == Value.size()) {
      out += Value[i];
      continue;
    }
    const QChar next = Value[++i];
    switch (next.unicode()) {
      case 's': out += u' '; break;
      case 'n': out += u'\n'; break;
      case 't': out += u'\t'; break;
      case 'r': out += u'\r'; break;
      case '\\': out += u'\\'; break;
      // An unknown escape keeps its backslash, so a \" in an Exec line reaches LaunchArguments
      // intact and is resolved there as quoting.
      default: out += u'\\'; out += next; break;
    }
  }
  return out;
}

// One group of a key file ("[Name]" then "key=value" lines); a missing
// file or group gives an empty one. Keys with a locale ("Name[de]") are
// left out: the chooser shows the plain name.
Group ReadGroup(const QString& Path, const QString& Name) {
  Group group;
  QFile file(Path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return group;
  bool inGroup = false;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    if (line.startsWith(u'[')) {
      // The next header ends the wanted group, so the rest of the file is not read.
      if (inGroup) break;
      inGroup = line == u'[' + Name + u']';
      continue;
    }
    if (!inGroup) continue;
    const qsizetype equals = line.indexOf(u'=');
    // Skips lines without "=" as well as those with nothing before it.
    if (equals <= 0) continue;
    const QString key = line.left(equals).trimmed();
    // When a key occurs twice in the group, the later line wins.
    if (!key.contains(u'[')) group.insert(key, Unescape(line.mid(equals + 1).trimmed()));
  }
  return group;
}

// Lists usually end in a semicolon: "a.desktop;b.desktop;" gives two items, not a third empty one.
QStringList ListValue(const QString& Value) {
  QStringList items = Value.split(u';', Qt::SkipEmptyParts);
  for (QString& item : items) item = item.trimmed();
  return items;
}

// The mimeapps.list files, the most important first: the desktops' own
// ones before the general one in each folder.
QStringList MimeAppsLists(const QStringList& ConfigDirs, const QStringList& ApplicationDirs) {
  // The variable may name several desktops: "ubuntu:GNOME" puts ubuntu-mimeapps.list and
  // gnome-mimeapps.list, in that order, before each folder's mimeapps.list.
  QStringList desktops;
  for (const QString& desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
    desktops << desktop.toLower();
  QStringList files;
  for (const QStringList& dirs : {ConfigDirs, ApplicationDirs}) {
    for (const QString& dir : dirs) {
      for (const QString& desktop : desktops) files << dir + u'/' + desktop + QStringLiteral("-mimeapps.list");
      files << dir + QStringLiteral("/mimeapps.list");
    }
  }
  return files;
}

// The applications a folder declares for each type: its mimeinfo.cache,
// or, where none was built, the MimeType lines of its entries.
QHash<QString, QStringList> DeclaredTypes(const QString& Dir) {
  QHash<QString, QStringList> byType;
  const QString cache = Dir + QStringLiteral("/mimeinfo.cache");
  // An existing cache is the sole source for its folder; the entries are then not searched for
  // types.
  if (QFile::exists(cache)) {
    const Group group = ReadGroup(cache, QStringLiteral("MIME Cache"));
    for (auto it = group.begin(); it != group.end(); ++it) byType.insert(it.key(), ListValue(it.value()));
    return byType;
  }
  // Sorted by name so that the order of applications does not depend on the file system.
  for (const QString& name : QDir(Dir).entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name)) {
    const Group entry = ReadGroup(Dir + u'/' + name, QStringLiteral("Desktop Entry"));
    for (const QString& type : ListValue(entry.value(QStringLiteral("MimeType")))) byType[type] << name;
  }
  return byType;
}

}  // namespace

// An empty list stands for the system's standard locations; a list passed in replaces them, so the
// search can be pointed at other folders.
DesktopApplications::DesktopApplications(QStringList ConfigDirs, QStringList DataDirs)
    : FConfigDirs(std::move(ConfigDirs)) {
  if (FConfigDirs.isEmpty()) FConfigDirs = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
  if (DataDirs.isEmpty()) DataDirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
  for (const QString& dir : DataDirs) FApplicationDirs << dir + QStringLiteral("/applications");
}

// False means the application is not to be offered. Out may be filled in by then, so callers use
// it only when the answer is true.
bool DesktopApplications::Load(const QString& Id, DesktopApplication& Out) const {
  for (const QString& dir : FApplicationDirs) {
    const QString path = dir + u'/' + Id;
    if (!QFile::exists(path)) continue;
    // The first folder holding the entry decides, even when it hides it.
    const Group entry = ReadGroup(path, QStringLiteral("Desktop Entry"));
    if (entry.value(QStringLiteral("Type")) != u"Application" || entry.value(QStringLiteral("Hidden")) == u"true")
      return false;
    Out = {Id, entry.value(QStringLiteral("Name"), Id), entry.value(QStringLiteral("Icon")),
           entry.value(QStringLiteral("Exec")), path, entry.value(QStringLiteral("Terminal")) == u"true"};
    // TryExec names a program that must be present for the entry to count, given either as a name
    // to look up or as an absolute path.
    const QString tryExec = entry.value(QStringLiteral("TryExec"));
    if (!tryExec.isEmpty() && QStandardPaths::findExecutable(tryExec).isEmpty() &&
        !(tryExec.startsWith(u'/') && QFileInfo(tryExec).isExecutable()))
      return false;
    // LaunchArguments starts terminal programs through x-terminal-emulator, so without it they
    // could not run.
    if (Out.Terminal && QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator")).isEmpty()) return false;
    return !Out.Exec.isEmpty();
  }
  return false;
}

QList<DesktopApplication> DesktopApplications::For(const QString& MimeType) const {
  QStringList types{MimeType};
  const QMimeType known = QMimeDatabase().mimeTypeForName(MimeType);
  if (known.isValid()) {
    // From the type itself to its ancestors, so applications for the exact type come before those
    // for a general one such as text/plain.
    types = QStringList{known.name()} + known.allAncestors();
    // An alias resolves to another name, but the lists may use the alias, so it is searched too,
    // and first.
    if (!types.contains(MimeType)) types.prepend(MimeType);
  }

  const QStringList lists = MimeAppsLists(FConfigDirs, FApplicationDirs);
  // Read once here, as the loop below goes through the same groups for each type.
  QList<Group> defaults, added, removed;
  for (const QString& list : lists) {
    defaults << ReadGroup(list, QStringLiteral("Default Applications"));
    added << ReadGroup(list, QStringLiteral("Added Associations"));
    removed << ReadGroup(list, QStringLiteral("Removed Associations"));
  }
  QList<QHash<QString, QStringList>> declared;
  for (const QString& dir : FApplicationDirs) declared << DeclaredTypes(dir);

  QList<DesktopApplication> found;
  QSet<QString> seen;
  for (const QString& type : types) {
    // Removals count per type: an application removed for a special type can still be found
    // through a more general one.
    QSet<QString> removedHere;
    for (const Group& group : removed)
      for (const QString& id : ListValue(group.value(type))) removedHere.insert(id);
    const auto take = [&](const QString& id) {
      if (seen.contains(id) || removedHere.contains(id)) return;
      // Marked before loading, so an entry that Load refuses is not tried again for another type.
      seen.insert(id);
      DesktopApplication app;
      if (Load(id, app)) found << app;
    };
    // Within a type the defaults come first, then the associations added, then what the
    // applications declare; the order of the calls to take is the order of the result.
    for (const Group& group : defaults)
      for (const QString& id : ListValue(group.value(type))) take(id);
    for (const Group& group : added)
      for (const QString& id : ListValue(group.value(type))) take(id);
    for (const auto& byType : declared)
      for (const QString& id : byType.value(type)) take(id);
  }
  return found;
}

QList<DesktopApplication> DesktopApplications::All() const {
  QList<DesktopApplication> apps;
  QSet<QString> seen;
  for (const QString& dir : FApplicationDirs) {
    for (const QString& id : QDir(dir).entryList({QStringLiteral("*.desktop")}, QDir::Files)) {
      if (seen.contains(id)) continue;
      // Marked even if Load then fails, because an entry hidden by an earlier folder must stay
      // hidden when a later folder has the same id.
      seen.insert(id);
      DesktopApplication app;
      if (!Load(id, app)) continue;
      // Read a second time because Load does not pass NoDisplay on. For does not test it, so such
      // an application can still appear for its types.
      const Group entry = ReadGroup(app.EntryPath, QStringLiteral("Desktop Entry"));
      if (entry.value(QStringLiteral("NoDisplay")) == u"true") continue;
      // Keeps applications whose command line has a place for a file or URL.
      static const QRegularExpression takesFiles(QStringLiteral("%[fFuU]"));
      if (app.Exec.contains(takesFiles)) apps << app;
    }
  }
  std::sort(apps.begin(), apps.end(), [](const DesktopApplication& a, const DesktopApplication& b) {
    return QString::localeAwareCompare(a.Name, b.Name) < 0;
  });
  return apps;
}

// Splits the command line first and fills in the field codes afterwards, so spaces in a file name
// never split an argument. With Exec "view -t %c %f", the name "My View" and the file "/tmp/a
// b.txt", the result is four arguments: view, -t, My View and /tmp/a b.txt. An empty result means
// there is no usable command.
QStringList DesktopApplications::LaunchArguments(const DesktopApplication& App, const QString& File) {
  // Split the command line: spaces separate arguments; inside double
  // quotes a backslash keeps the next '"', '`', '$' or '\' literal.
  QStringList words;
  QString word;
  bool inWord = false;
  bool quoted = false;
  for (qsizetype i = 0; i < App.Exec.size(); ++i) {
    const QChar c = App.Exec[i];
    if (quoted) {
      if (c == u'"') {
        // A closing quote does not end the word: a"b c"d becomes the one word "ab cd".
        quoted = false;
      } else if (c == u'\\' && i + 1 < App.Exec.size() && QStringLiteral("\"`$\\").contains(App.Exec[i + 1])) {
        word += App.Exec[++i];
      } else {
        word += c;
      }
    } else if (c == u'"') {
      // inWord is set at the quote itself, so "" gives an empty argument instead of none.
      quoted = inWord = true;
    } else if (c == u' ' || c == u'\t') {
      if (inWord) words << word;
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  // A quote left open makes the whole command unusable.
  if (quoted) return {};
  if (inWord) words << word;
  if (words.isEmpty()) return {};

  // Field codes: the file where the entry asks for it, the rest as the
  // entry describes them; codes of no use here are dropped.
  const QString url = QUrl::fromLocalFile(File).toString(QUrl::FullyEncoded);
  bool filePlaced = false;
  QStringList arguments;
  for (const QString& each : words) {
    // Handled apart from the other codes because it becomes two arguments, and only when it is a
    // word of its own.
    if (each == u"%i") {
      if (!App.Icon.isEmpty()) arguments << QStringLiteral("--icon") << App.Icon;
      continue;
    }
    QString out;
    bool dropped = false;
    for (qsizetype i = 0; i < each.size(); ++i) {
      // A percent sign at the end of a word is no code and stays as it is.
      if (each[i] != u'%' || i + 1 == each.size()) {
        out += each[i];
        continue;
      }
      const QChar code = each[++i];
      switch (code.unicode()) {
        // With a single file, the list forms F and U give the same as f and u.
        case 'f': case 'F': out += File; filePlaced = true; break;
        case 'u': case 'U': out += url; filePlaced = true; break;
        case 'c': out += App.Name; break;
        case 'k': out += App.EntryPath; break;
        case '%': out += u'%'; break;
        default: dropped = true; break;
      }
    }
    // A word made only of dropped codes disappears, while "--x=%d" stays as "--x=" and an argument
    // that was empty from the start is kept.
    if (!out.isEmpty() || !dropped) arguments << out;
  }
  if (arguments.isEmpty()) return {};
  // An entry that names no place for the file gets it as the last argument.
  if (!filePlaced) arguments << File;
  // Put in front last of all, so that everything after -e is the complete command the terminal
  // runs.
  if (App.Terminal) arguments = QStringList{QStringLiteral("x-terminal-emulator"), QStringLiteral("-e")} + arguments;
  return arguments;
}
