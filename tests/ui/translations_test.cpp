// The window in the user's language: the translations built with the
// program are found from the locale and reach the menus, the dialogs and
// the texts of the Qt-free text code; dates keep their four-digit years in
// every locale. Run with LANGUAGE=de and LANG=de_DE.UTF-8 (see
// CMakeLists.txt), so that the locale the program starts with is German.
#include <gtest/gtest.h>

#include <QLocale>
#include <QMenuBar>

#include "ListingText.h"
#include "OpenForms.h"
#include "Translations.h"
#include "WindowWords.h"
#include "scripted_dialogs.h"

namespace {

QStringList MenuTitles(const QMainWindow& Window) {
  QStringList titles;
  for (const QAction* action : Window.menuBar()->actions()) titles << action->text();
  return titles;
}

class TranslationsTest : public ::testing::Test {
 protected:
  void TearDown() override { InstallTranslations(QLocale::system()); }
  ScriptedDialogs dialogs;
};

TEST_F(TranslationsTest, TheLocaleOfTheEnvironmentChoosesTheLanguage) {
  ASSERT_EQ(QLocale::system().language(), QLocale::German);
  ASSERT_TRUE(InstallTranslations(QLocale::system()));
  TOpenForm form(dialogs);
  EXPECT_EQ(MenuTitles(form), QStringList({"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"}));
  EXPECT_EQ(form.ui.ExtractAllMenuItem->text(), QStringLiteral("Alles &entpacken"));
  // The component's texts are translated where the window shows them.
  EXPECT_EQ(WindowWords("Archive is damaged."), "Das Archiv ist beschädigt.");
}

TEST_F(TranslationsTest, EveryShippedLanguageTranslatesTheWindow) {
  const struct {
    const char* Locale;
    const char* FileMenu;
    const char* Damaged;
  } cases[] = {
      {"de_DE", "&Datei", "Das Archiv ist beschädigt."},
      {"fr_FR", "&Fichier", "L’archive est endommagée."},
      {"es_ES", "&Archivo", "El archivo comprimido está dañado."},
      {"ru_RU", "&Файл", "Архив повреждён."},
      {"zh_CN", "文件(&F)", "压缩包已损坏。"},
      {"ja_JP", "ファイル(&F)", "アーカイブが破損しています。"},
  };
  for (const auto& language : cases) {
    ASSERT_TRUE(InstallTranslations(QLocale(QString::fromLatin1(language.Locale)))) << language.Locale;
    TOpenForm form(dialogs);
    EXPECT_EQ(form.ui.FileMenuItem->title(), QString::fromUtf8(language.FileMenu)) << language.Locale;
    EXPECT_EQ(WindowWords("Archive is damaged."), language.Damaged) << language.Locale;
  }
  // English is the texts' own language: no translation, the source texts.
  EXPECT_FALSE(InstallTranslations(QLocale(QStringLiteral("en_US"))));
  TOpenForm form(dialogs);
  EXPECT_EQ(form.ui.FileMenuItem->title(), QStringLiteral("&File"));
  EXPECT_EQ(WindowWords("Archive is damaged."), "Archive is damaged.");
}

TEST(DateText, EveryLocaleWritesTheYearInFourDigits) {
  for (const char* name : {"de_DE", "fr_FR", "es_ES", "ru_RU", "zh_CN", "ja_JP", "en_US", "en_GB", "nl_NL"}) {
    const QLocale locale{QString::fromLatin1(name)};
    const QString text = listingtext::DateTimeText({2009, 3, 7, 14, 5, 9}, locale);
    EXPECT_TRUE(text.contains(QStringLiteral("2009"))) << name << ": " << text.toStdString();
    EXPECT_TRUE(text.contains(u'7')) << name << ": " << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("09")), 2) << name << ": " << text.toStdString();  // the year's and 09 s
  }
  // A format that quotes a y keeps it.
  EXPECT_FALSE(listingtext::FourDigitYearDateFormat(QLocale(QStringLiteral("de_DE"))).contains(QStringLiteral("yyyyy")));
}

}  // namespace
