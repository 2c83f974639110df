/*
 * Works out how much memory, in MiB, the component may use to unpack an archive. Prepare and
 * Ceiling both compare the archive's need with the default and then consult the answers stored by
 * archive path, but only Prepare asks and adds to them.
 */
#include "MemoryAllowance.h"

#include <QCoreApplication>
#include <algorithm>

#include "DialogService.h"
#include "MemoryCeiling.h"
#include "RAR.h"

uint32_t MemoryAllowance::Needed(const TRAR& Archive) {
  // The largest need of the listed entries, by the library's own rule, so
  // the amount allowed is exactly the amount the library checks against.
  return std::max(Archive.ArchiveInformation()->MemoryNeedMiB(), kDefaultMaxMemoryMiB);
}

uint32_t MemoryAllowance::Ceiling(const TRAR& Archive) const {
  const uint32_t needed = Needed(Archive);
  if (needed <= kDefaultMaxMemoryMiB) return kDefaultMaxMemoryMiB;
  // A missing answer and a refusal both read as 0 here, and both lead to the default.
  const uint32_t allowed = FAnswers.value(QString::fromStdString(Archive.ArchiveInformation()->FileName()), 0);
  return allowed != 0 ? allowed : kDefaultMaxMemoryMiB;
}

void MemoryAllowance::Prepare(TRAR& Archive, DialogService& Dialogs, QWidget* Parent) {
  const TRARArchiveInformation& info = *Archive.ArchiveInformation();
  const uint32_t needed = Needed(Archive);
  // Set before any return, so an allowance made for an earlier archive does not stay on the
  // component.
  Archive.SetMaxMemoryMiB(kDefaultMaxMemoryMiB);
  if (needed <= kDefaultMaxMemoryMiB) return;

  const QString archive = QString::fromStdString(info.FileName());
  auto answer = FAnswers.find(archive);
  // A stored allowance counts only while it covers the need: 6000 MiB is enough for 5000, but a
  // need of 7000 asks again. A stored 0 is a refusal and is not asked about again.
  if (answer == FAnswers.end() || (answer.value() != 0 && answer.value() < needed)) {
    const QString text =
        QCoreApplication::translate("MemoryAllowance", 
            "Unpacking this archive needs up to %1 MiB of memory, more than the usual limit of %2 MiB.\n\n"
            "Only allow it for an archive you trust: a damaged or hostile archive can ask for this much to "
            "exhaust the computer's memory.\n\nAllow %1 MiB for this archive?")
            .arg(needed)
            .arg(kDefaultMaxMemoryMiB);
    const bool allowed = Dialogs.question(Parent, text, QCoreApplication::translate("MemoryAllowance", "Memory"));
    answer = FAnswers.insert(archive, allowed ? needed : 0);
  }
  if (answer.value() != 0) Archive.SetMaxMemoryMiB(answer.value());
}
