#include "StagingFolder.h"

#include <fcntl.h>
#include <ftw.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>

namespace {

const QString kPrefix = QStringLiteral("quillfen-");

int DropBits(const char* Path, const struct stat* Status, int Kind, FTW*) {
  constexpr mode_t executable = S_IXUSR | S_IXGRP | S_IXOTH;
  if (Kind == FTW_F && S_ISREG(Status->st_mode) && (Status->st_mode & executable) != 0)
    ::chmod(Path, Status->st_mode & 07777 & ~(executable | S_ISUID | S_ISGID));
  return 0;
}

int RemoveOne(const char* Path, const struct stat*, int Kind, FTW*) {
  if (Kind == FTW_DP)
    ::rmdir(Path);
  else
    ::unlink(Path);  // files and links alike: a link is removed, never followed
  return 0;
}

// True when no process of that number runs. A process of another user
// answers EPERM: it runs.
bool ProcessGone(long Pid) {
  if (Pid <= 0 || Pid == ::getpid()) return false;
  return ::kill(static_cast<pid_t>(Pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

QString StagingFolder::Path() {
  if (!FDir) {
    // QTemporaryDir makes the folder with mode 0700 and a random name; the
    // path is canonical, as what is handed over is checked to lie below it.
    FDir = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).canonicalPath() + u'/' + kPrefix +
                                           QString::number(::getpid()) + QStringLiteral("-XXXXXX"));
    if (!FDir->isValid()) {
      FDir.reset();
      return QString();
    }
  }
  return FDir->path();
}

void StagingFolder::DropExecutableBits() const {
  if (!FDir) return;
  // FTW_PHYS: a link is reported as one and never followed.
  ::nftw(QFile::encodeName(FDir->path()).constData(), DropBits, 16, FTW_PHYS);
}

int StagingFolder::RemoveStale(const QString& TempFolder) {
  static const QRegularExpression naming(QStringLiteral("^quillfen-([0-9]{1,9})-[A-Za-z0-9]{6}$"));
  const QByteArray folder = QFile::encodeName(TempFolder);
  const QStringList names =
      QDir(TempFolder).entryList({kPrefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  int removed = 0;
  for (const QString& name : names) {
    const QRegularExpressionMatch match = naming.match(name);
    if (!match.hasMatch() || !ProcessGone(match.captured(1).toLong())) continue;
    const QByteArray path = folder + '/' + QFile::encodeName(name);
    struct stat st{};
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) continue;
    // Depth first, without crossing into other file systems or following links.
    ::nftw(path.constData(), RemoveOne, 16, FTW_PHYS | FTW_DEPTH | FTW_MOUNT);
    if (::lstat(path.constData(), &st) != 0) ++removed;
  }
  return removed;
}
