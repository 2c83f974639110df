#include "NameEncodingMenu.h"

#include <QActionGroup>
#include <QMenu>

namespace {

struct CodePageItem {
  const char* Caption;
  const char* CodePage;  // empty: automatic
};

constexpr CodePageItem kItems[] = {
    {"Automatic", ""},
    {"Western European (DOS, CP437)", "CP437"},
    {"Western European (DOS, CP850)", "CP850"},
    {"Central European (DOS, CP852)", "CP852"},
    {"Cyrillic (DOS, CP866)", "CP866"},
    {"Greek (DOS, CP737)", "CP737"},
    {"Turkish (DOS, CP857)", "CP857"},
    {"Hebrew (DOS, CP862)", "CP862"},
    {"Western European (Windows-1252)", "CP1252"},
    {"Central European (Windows-1250)", "CP1250"},
    {"Cyrillic (Windows-1251)", "CP1251"},
    {"Japanese (Shift-JIS, CP932)", "CP932"},
    {"Chinese Simplified (GBK, CP936)", "CP936"},
    {"Korean (CP949)", "CP949"},
    {"Chinese Traditional (Big5, CP950)", "CP950"},
    {"Unicode (UTF-8)", "UTF-8"},
};

}  // namespace

NameEncodingMenu::NameEncodingMenu(QMenu* ViewMenu, QWidget* Parent) : QObject(Parent) {
  FMenu = new QMenu(QStringLiteral("Name Encoding"), Parent);
  FMenu->setObjectName(QStringLiteral("NameEncodingMenu"));
  FGroup = new QActionGroup(this);
  FGroup->setExclusive(true);
  for (const CodePageItem& item : kItems) {
    QAction* action = FMenu->addAction(QString::fromLatin1(item.Caption));
    action->setCheckable(true);
    action->setData(QString::fromLatin1(item.CodePage));
    action->setObjectName(QStringLiteral("NameEncoding_") +
                          (*item.CodePage ? QString::fromLatin1(item.CodePage) : QStringLiteral("Automatic")));
    FGroup->addAction(action);
    if (*item.CodePage == '\0') FMenu->addSeparator();  // Automatic stands apart
  }
  ViewMenu->addSeparator();
  ViewMenu->addMenu(FMenu);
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
  const QString chosen = FChoices.value(FArchive);
  for (QAction* action : FGroup->actions()) action->setChecked(action->data().toString() == chosen);
}

void NameEncodingMenu::Choose(QAction* Action) {
  const QString codePage = Action->data().toString();
  if (FArchive.isEmpty()) {
    ShowChoice();  // nothing open: nothing to apply it to
    return;
  }
  if (FChoices.value(FArchive) == codePage) return;
  if (codePage.isEmpty()) FChoices.remove(FArchive);
  else FChoices.insert(FArchive, codePage);
  if (Reread) Reread();
}
