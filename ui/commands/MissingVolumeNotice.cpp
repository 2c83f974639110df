#include "MissingVolumeNotice.h"

#include <algorithm>
#include <utility>

#include "unrar.h"

namespace {

constexpr int kNamesShown = 10;

QString NamePart(const QString& Path) { return Path.mid(Path.lastIndexOf(u'/') + 1); }

QString Quoted(const QString& Text) { return u'"' + Text + u'"'; }

// "a", "b" and 3 more
QString NameList(const QStringList& Names) {
  QStringList shown;
  for (int i = 0; i < Names.size() && i < kNamesShown; ++i) shown << Quoted(Names[i]);
  QString text = shown.join(QStringLiteral(", "));
  if (Names.size() > kNamesShown) text += QStringLiteral(" and ") + QString::number(Names.size() - kNamesShown) +
                                          QStringLiteral(" more");
  return text;
}

}  // namespace

QString MissingVolumeNotice::AfterListing(const TRARArchiveInformation& Info,
                                          const std::vector<std::u16string>& StartingEarlier) {
  if (Info.EarlierVolumes() == 0) return {};
  const QString missing = NamePart(QString::fromStdString(Info.MissingVolume()));
  QString text;
  if (missing.isEmpty())
    text = QStringLiteral("The volumes before ") + Quoted(NamePart(QString::fromStdString(Info.FileName()))) +
           QStringLiteral(" are missing: entries that start in them are not shown.");
  else if (Info.EarlierVolumes() == 1)
    text = QStringLiteral("The volume ") + Quoted(missing) +
           QStringLiteral(" is missing: entries that start in it are not shown.");
  else
    text = QStringLiteral("The volume ") + Quoted(missing) +
           QStringLiteral(" is missing, so the volumes before it cannot be read either: entries that start in "
                          "them are not shown.");
  if (!StartingEarlier.empty()) {
    QStringList names;
    for (const std::u16string& name : StartingEarlier) names << QString::fromStdU16String(name);
    text += QStringLiteral("\nListed but starting there, so they cannot be tested or extracted: ") + NameList(names) +
            u'.';
  }
  return text;
}

void MissingVolumeNotice::Start(bool Extracting) {
  *this = MissingVolumeNotice{};
  FExtracting = Extracting;
}

void MissingVolumeNotice::ErrorReported(int32_t Code, const std::u16string& Entry) {
  if (Code != ERAR_EOPEN || Entry.empty()) return;
  const QString name = QString::fromStdU16String(Entry);
  if (!FEntries.contains(name)) FEntries << name;
}

void MissingVolumeNotice::VolumeRefused(const QString& Volume) {
  if (FRefused.isEmpty()) FRefused = Volume;
}

QString MissingVolumeNotice::CauseLine(const TRAR& Component) const {
  // An entry that starts before the first volume read goes on through the
  // missing volume right before it; any other was cut at a volume declined
  // in this command.
  QStringList startingEarlier, cut;
  for (const QString& entry : FEntries) {
    const auto& earlier = Component.EntriesStartingInMissingVolumes();
    const bool starts = std::find(earlier.begin(), earlier.end(), entry.toStdU16String()) != earlier.end();
    (starts ? startingEarlier : cut) << entry;
  }
  const QString listed = NamePart(QString::fromStdString(Component.ArchiveInformation()->MissingVolume()));
  QStringList sentences;
  for (const auto& [entries, volume] : {std::pair{startingEarlier, listed}, std::pair{cut, FRefused}}) {
    if (entries.isEmpty()) continue;
    QString text = NameList(entries) + (FExtracting ? QStringLiteral(" could not be extracted: ")
                                                    : QStringLiteral(" could not be tested: "));
    text += entries.size() == 1 ? QStringLiteral("it needs ") : QStringLiteral("they need ");
    text += volume.isEmpty() ? QStringLiteral("a volume that is missing.")
                             : QStringLiteral("the volume ") + Quoted(volume) + QStringLiteral(", which is missing.");
    sentences << text;
  }
  return sentences.join(u' ');
}
