/*
 * Builds an exclusive submenu from a table of code pages and keeps each pick in a hash keyed by
 * archive path. A pick goes through Choose, which updates the hash and then calls Reread; the
 * window's listing asks EncodingFor for the page and reports the archive through ArchiveOpened,
 * which sets the check mark. Both calls need the same spelling of the path, or the choice is not
 * found.
 */
#include "NameEncodingMenu.h"

#include <QActionGroup>
#include <QMenu>

namespace {

struct CodePageItem {
  const char* Caption;
  const char* CodePage;  // empty: automatic
};

constexpr CodePageItem kItems[] = {
    {QT_TRANSLATE_NOOP("NameEncodingMenu", "&Automatic"), ""},
    {QT_TRANSLATE_NOOP("NameEncodingMenu", "Western European (DOS, CP437)"), "CP437"},
    {QT_TRANSLATE_NOOP("NameEncodingMenu", "Western European (DOS, CP850)"), "CP850"},
    {QT_TRANSLATE_NOOP("NameEncodingMenu", "Central European (DOS, CP852)"), "CP852"},
    {QT_TRANSLATE_NOOP("NameEncodingMenu", "Cyrillic (DOS, CP866)"), "CP866"},
    {QT_TRANSLATE_NOOP("NameEncodingMenu", "Greek (DOS, CP737)"), "CP737"},
    {QT_TRANSLATE_NOOP("NameEncodingMenu", "Turkish (DOS, CP857)"), "CP857"},
    {QT_TRANSLATE_NOOP("NameEncodingMenu", "Hebrew (DOS, CP862)"), "CP862"},
    {QT_TRANSLATE_NOOP("NameEncodingMenu", "Western European (Windows-1252)"), "CP1252"},
    {QT_TRANSLATE_NOOP("NameEncodingMenu", "Central European (Windows-1250)"), "CP1250"},
    {QT_TRANSLATE_NOOP("NameEncodingMenu", "Cyrillic (Windows-1251)"), "CP1251"},
    {QT_TRANSLATE_NOOP("NameEncodingMenu", "Japanese (Shift-JIS, CP932)"), "CP932"},
    {QT_TRANSLATE_NOOP("NameEncodingMenu", "Chinese Simplified (GBK, CP936)"), "CP936"},
    {QT_TRANSLATE_NOOP("NameEncodingMenu", "Korean (CP949)"), "CP949"},
    {QT_TRANSLATE_NOOP("NameEncodingMenu", "Chinese Traditional (Big5, CP950)"), "CP950"},
    {QT_TRANSLATE_NOOP("NameEncodingMenu", "Unicode (UTF-8)"), "UTF-8"},
};

}  // namespace

NameEncodingMenu::NameEncodingMenu(QMenu* ViewMenu, QWidget* Parent) : QObject(Parent) {
  FMenu = new QMenu(tr("Name &Encoding"), Parent);
  FMenu->setObjectName(QStringLiteral("NameEncodingMenu"));
  FGroup = new QActionGroup(this);
  FGroup->setExclusive(true);
  for (const CodePageItem& item : kItems) {
    QAction* action = FMenu->addAction(tr(item.Caption));
    action->setCheckable(true);
    action->setData(QString::fromLatin1(item.CodePage));
    // Gives names such as NameEncoding_CP437, and NameEncoding_Automatic for the entry without a
    // page.
    action->setObjectName(QStringLiteral("NameEncoding_") +
                          (*item.CodePage ? QString::fromLatin1(item.CodePage) : QStringLiteral("Automatic")));
    FGroup->addAction(action);
    if (*item.CodePage == '\0') FMenu->addSeparator();  // Automatic stands apart
  }
  ViewMenu->addSeparator();
  // addMenu takes no ownership; the submenu belongs to Parent.
  ViewMenu->addMenu(FMenu);
  // triggered follows a user's pick, not setChecked, so ShowChoice cannot set off Choose.
  connect(FGroup, &QActionGroup::triggered, this, [this](QAction* action) { Choose(action); });
  ShowChoice();
}

std::string NameEncodingMenu::EncodingFor(const QString& ArchivePath) const {
  return FChoices.value(ArchivePath).toStdString();
}

void NameEncodingMenu::ArchiveOpened(const QString& ArchivePath) {
  FArchive = ArchivePath;
  ShowChoice();
}

void NameEncodingMenu::ShowChoice() {
  // Without an archive or a stored choice this is empty, which checks Automatic.
  const QString chosen = FChoices.value(FArchive);
  for (QAction* action : FGroup->actions()) action->setChecked(action->data().toString() == chosen);
}

void NameEncodingMenu::Choose(QAction* Action) {
  const QString codePage = Action->data().toString();
  if (FArchive.isEmpty()) {
    // The click has already moved the check mark; this puts it back on Automatic.
    ShowChoice();  // nothing open: nothing to apply it to
    return;
  }
  // Picking the checked item triggers again, and this spares a needless second read.
  if (FChoices.value(FArchive) == codePage) return;
  if (codePage.isEmpty()) FChoices.remove(FArchive);
  else FChoices.insert(FArchive, codePage);
  // Comes after the hash is updated, because the reread fetches its page through EncodingFor.
  if (Reread) Reread();
}
