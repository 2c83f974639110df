/*
 * Supplies row icons from caches filled on demand. For keeps folders and links in arrays indexed
 * by kind and files in hashes keyed by suffix, with separate caches for encrypted entries. On a
 * miss it asks the theme, through KindIcon or TypeIcon, and passes the result to Locked if needed.
 */
#include "EntryIcons.h"

#include <QApplication>
#include <QMimeDatabase>
#include <QPainter>
#include <QStyle>

namespace {

QIcon KindIcon(EntryIcons::Kind Kind) {
  QStyle* style = QApplication::style();
  switch (Kind) {
    case EntryIcons::Folder: return QIcon::fromTheme(QStringLiteral("folder"), style->standardIcon(QStyle::SP_DirIcon));
    case EntryIcons::Link:
      return QIcon::fromTheme(QStringLiteral("inode-symlink"), style->standardIcon(QStyle::SP_FileLinkIcon));
    case EntryIcons::File: break;
  }
  return QIcon::fromTheme(QStringLiteral("text-x-generic"), style->standardIcon(QStyle::SP_FileIcon));
}

// The suffix a type is guessed from: after the last '.' of the last name
// component, in lower case; empty when there is none.
QString SuffixOf(QStringView Name) {
  const qsizetype slash = Name.lastIndexOf(u'/');
  const QStringView last = Name.mid(slash + 1);
  const qsizetype dot = last.lastIndexOf(u'.');
  // A dot in first place starts a hidden name, not a suffix: ".profile" gives an empty suffix,
  // "a/b.TXT" gives "txt".
  return dot <= 0 ? QString() : last.mid(dot + 1).toString().toLower();
}

}  // namespace

QIcon EntryIcons::For(Kind EntryKind, QStringView Name, bool Encrypted) {
  if (EntryKind != File) {
    QIcon& icon = Encrypted ? FLockedKinds[EntryKind] : FKinds[EntryKind];
    if (icon.isNull()) icon = Encrypted ? Locked(KindIcon(EntryKind)) : KindIcon(EntryKind);
    return icon;
  }
  const QString suffix = SuffixOf(Name);
  QHash<QString, QIcon>& cache = Encrypted ? FLockedBySuffix : FBySuffix;
  auto found = cache.constFind(suffix);
  if (found != cache.constEnd()) return found.value();
  // The first name seen with a suffix settles the icon for later names that share it, the empty
  // suffix included.
  QIcon icon = TypeIcon(Name);
  if (Encrypted) icon = Locked(icon);
  cache.insert(suffix, icon);
  return icon;
}

QIcon EntryIcons::TypeIcon(QStringView Name) {
  static const QMimeDatabase types;
  // Only the name is matched, because the entry need not exist as a file on disk.
  const QMimeType type = types.mimeTypeForFile(Name.toString(), QMimeDatabase::MatchExtension);
  const QIcon fallback = KindIcon(File);
  if (!type.isValid() || type.isDefault()) return fallback;
  return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), fallback));
}

// The icon with a small padlock in its lower right corner, drawn here so it
// shows whatever the theme offers.
QIcon EntryIcons::Locked(const QIcon& Base) {
  QIcon result;
  for (const int size : {16, 22, 24, 32, 48}) {
    QPixmap pixmap = Base.pixmap(size, size);
    if (pixmap.isNull()) {
      pixmap = QPixmap(size, size);
      pixmap.fill(Qt::transparent);
    }
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The lock is scaled from half the icon's size: at 32, s is 16 and the body starts at (16,
    // 22.4), 14.4 wide and 8.8 high.
    const qreal s = size / 2.0;
    const QRectF body(size - s, size - s * 0.6, s * 0.9, s * 0.55);
    painter.setPen(QPen(QColor(60, 60, 60), std::max(1.0, size / 16.0)));
    painter.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree, so this is the upper half of the ellipse, the
    // shackle.
    painter.drawArc(QRectF(body.x() + body.width() * 0.2, body.y() - body.height() * 0.7, body.width() * 0.6,
                           body.height() * 1.2),
                    0, 180 * 16);
    painter.setBrush(QColor(230, 180, 40));
    painter.drawRoundedRect(body, 1.5, 1.5);
    result.addPixmap(pixmap);
  }
  return result;
}
