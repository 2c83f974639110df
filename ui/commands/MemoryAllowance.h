// The memory ceiling for unpacking in the window. Every archive gets the
// desktop default; one with an entry that needs more (as the listing found)
// is asked about once, and the answer holds for that archive until the
// program ends, so a small hostile archive cannot take the machine's memory
// unasked.
#pragma once

#include <QHash>
#include <QString>
#include <cstdint>

class DialogService;
class QWidget;
class TRAR;

class MemoryAllowance {
 public:
  // Sets the component's ceiling for a test or an extraction of its open
  // archive, asking first when that archive needs more than the default
  // and no answer was given for it yet. Declining keeps the default: the
  // entries that need more then fail and say so, the others unpack.
  void Prepare(TRAR& Archive, DialogService& Dialogs, QWidget* Parent);
  // The ceiling for reading entries of the open archive in the background
  // (the preview): what Prepare would set, without asking.
  uint32_t Ceiling(const TRAR& Archive) const;

 private:
  // Answers given this session, by archive path: the ceiling in MiB allowed,
  // or 0 when the user declined.
  QHash<QString, uint32_t> FAnswers;
  // What the archive's entries need at most, never below the default.
  static uint32_t Needed(const TRAR& Archive);
};
