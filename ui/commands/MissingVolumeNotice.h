// What the window says about the volumes of a set that are not at hand:
// once after a listing that could not start at the set's first volume, and,
// when a test or extraction failed on entries that need a missing volume,
// the cause line that names those entries.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

#include "RAR.h"

class MissingVolumeNotice {
 public:
  // The message after a listing, or empty when the set was read from its
  // first volume. StartingEarlier: the entries listed that start in the
  // missing volumes.
  static QString AfterListing(const TRARArchiveInformation& Info, const std::vector<std::u16string>& StartingEarlier);

  // A new command; Extracting: an extraction rather than a test or a listing.
  void Start(bool Extracting = false);
  // A result code reported for an entry (empty while headers are read).
  void ErrorReported(int32_t Code, const std::u16string& Entry);
  // The user declined to give a volume (its name).
  void VolumeRefused(const QString& Volume);

  // Why the command failed, when entries failed because a volume is
  // missing: the entries and the volume each needs; empty otherwise.
  QString CauseLine(const TRAR& Component) const;

 private:
  bool FExtracting = false;
  QStringList FEntries;  // entries that failed for a missing volume
  QString FRefused;      // the volume declined in this command
};
