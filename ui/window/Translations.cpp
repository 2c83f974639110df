/*
 * Loads Qt's translations and the window's own for a locale, replacing the set installed by the
 * previous call.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace {

// Owns the translators: Qt keeps only their pointers, so they must live as long as they are
// installed.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
  static std::vector<std::unique_ptr<QTranslator>> translators;
  return translators;
}

bool Install(const QLocale& Locale, const QString& Name, const QString& Folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(Locale, Name, QStringLiteral("_"), Folder)) return false;
  QCoreApplication::installTranslator(translator.get());
  Installed().push_back(std::move(translator));
  return true;
}

}  // namespace

bool InstallTranslations(const QLocale& Locale) {
  for (const auto& translator : Installed()) QCoreApplication::removeTranslator(translator.get());
  Installed().clear();
  // Its result is ignored, as Qt's texts may be missing. Installed first, because Qt searches the
  // latest translator first.
  Install(Locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return Install(Locale, QStringLiteral("quillfen"),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quillfen/translations"));
}
