/*
 * Puts into words which entries suffer from missing volumes. AfterListing uses only its arguments
 * and keeps no state. For a command, Start clears the object, ErrorReported and VolumeRefused
 * collect the failed entries and the declined volume while it runs, and CauseLine builds the
 * sentences at the end. CauseLine also compares the entries with the component's own list, so the
 * component must still hold the archive the command ran on.
 */
#include "MissingVolumeNotice.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "unrar.h"

namespace {

constexpr int kNamesShown = 10;

// "/sets/b.rar" gives "b.rar". Without a slash lastIndexOf returns -1, so the text is taken from
// position 0, whole.
QString NamePart(const QString& Path) { return Path.mid(Path.lastIndexOf(u'/') + 1); }

QString Quoted(const QString& Text) { return u'"' + Text + u'"'; }

// "a", "b" and 3 more
QString NameList(const QStringList& Names) {
  // Twelve names give ten quoted ones "and 2 more"; exactly ten are listed without that ending.
  QStringList shown;
  for (int i = 0; i < Names.size() && i < kNamesShown; ++i) shown << Quoted(Names[i]);
  QString text = shown.join(QStringLiteral(", "));
  if (Names.size() > kNamesShown)
    text = QCoreApplication::translate("MissingVolumeNotice", "%1 and %2 more").arg(text, QString::number(Names.size() - kNamesShown));
  return text;
}

}  // namespace

QString MissingVolumeNotice::AfterListing(const TRARArchiveInformation& Info,
                                          const std::vector<std::u16string>& StartingEarlier) {
  if (Info.EarlierVolumes() == 0) return {};
  // The wording depends on what is known. Without a name for the missing volume, the text names
  // the archive file that was read instead. With one earlier volume the named one is the only
  // loss; with three, it also blocks the two before it, and the sentence says so.
  const QString missing = NamePart(QString::fromStdString(Info.MissingVolume()));
  QString text;
  if (missing.isEmpty())
    text = QCoreApplication::translate("MissingVolumeNotice", "The volumes before %1 are missing: entries that start in them are not shown.")
               .arg(Quoted(NamePart(QString::fromStdString(Info.FileName()))));
  else if (Info.EarlierVolumes() == 1)
    text = QCoreApplication::translate("MissingVolumeNotice", "The volume %1 is missing: entries that start in it are not shown.").arg(Quoted(missing));
  else
    text = QCoreApplication::translate("MissingVolumeNotice", "The volume %1 is missing, so the volumes before it cannot be read either: entries that start in "
              "them are not shown.")
               .arg(Quoted(missing));
  if (!StartingEarlier.empty()) {
    QStringList names;
    for (const std::u16string& name : StartingEarlier) names << QString::fromStdU16String(name);
    text += u'\n' + QCoreApplication::translate("MissingVolumeNotice", "Listed but starting there, so they cannot be tested or extracted: %1.").arg(NameList(names));
  }
  return text;
}

void MissingVolumeNotice::Start(bool Extracting) {
  *this = MissingVolumeNotice{};
  FExtracting = Extracting;
}

void MissingVolumeNotice::ErrorReported(int32_t Code, const std::u16string& Entry) {
  // An open error counts only when it belongs to an entry; without a name there is nothing
  // CauseLine could list. Other codes do not point to a missing volume and are passed over.
  if (Code != ERAR_EOPEN || Entry.empty()) return;
  const QString name = QString::fromStdU16String(Entry);
  // An entry reported twice is kept once, since the length of the list decides between "it needs"
  // and "they need".
  if (!FEntries.contains(name)) FEntries << name;
}

void MissingVolumeNotice::VolumeRefused(const QString& Volume) {
  // The first refusal stays; later ones in the same command do not replace it.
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
  // Each group is paired with the volume it lacks, which may be empty when its name is not known.
  // With entries in both groups the result is two sentences, those starting earlier first.
  for (const auto& [entries, volume] : {std::pair{startingEarlier, listed}, std::pair{cut, FRefused}}) {
    if (entries.isEmpty()) continue;
    // [extracting][several entries][volume known], whole sentences so that
    // each reads well in every language.
    static const char* const kSentences[2][2][2] = {
        {{QT_TRANSLATE_NOOP("MissingVolumeNotice", "%1 could not be tested: it needs a volume that is missing."),
          QT_TRANSLATE_NOOP("MissingVolumeNotice", "%1 could not be tested: it needs the volume %2, which is missing.")},
         {QT_TRANSLATE_NOOP("MissingVolumeNotice", "%1 could not be tested: they need a volume that is missing."),
          QT_TRANSLATE_NOOP("MissingVolumeNotice",
                            "%1 could not be tested: they need the volume %2, which is missing.")}},
        {{QT_TRANSLATE_NOOP("MissingVolumeNotice", "%1 could not be extracted: it needs a volume that is missing."),
          QT_TRANSLATE_NOOP("MissingVolumeNotice",
                            "%1 could not be extracted: it needs the volume %2, which is missing.")},
         {QT_TRANSLATE_NOOP("MissingVolumeNotice", "%1 could not be extracted: they need a volume that is missing."),
          QT_TRANSLATE_NOOP("MissingVolumeNotice",
                            "%1 could not be extracted: they need the volume %2, which is missing.")}}};
    // Two cut entries in an extraction with a known refused volume select [1][1][1]: "could not be
    // extracted: they need the volume %2".
    const QString sentence =
        QCoreApplication::translate("MissingVolumeNotice",
                                    kSentences[FExtracting ? 1 : 0][entries.size() == 1 ? 0 : 1][volume.isEmpty() ? 0 : 1]);
    // The two texts go into one arg call, which replaces both places in a single pass, so a "%2"
    // inside an entry's name is not taken for a placeholder.
    sentences << (volume.isEmpty() ? sentence.arg(NameList(entries)) : sentence.arg(NameList(entries), Quoted(volume)));
  }
  return sentences.join(u' ');
}
