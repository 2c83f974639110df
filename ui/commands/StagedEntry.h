// Finds the file an entry was extracted to in the window's private folder,
// so Open, Open With and drag-out hand the desktop that file and nothing
// else. The place comes from the same cleaning extraction uses (a stored
// name such as "x/../../etc/hostname" or "a\b.txt" lands where the library
// puts it), and what is found must resolve inside the folder: a link that
// leads out of it is never handed over. A name whose bytes are no UTF-8
// text cannot travel as a file name to the desktop; such a file is moved
// under its shown name into a subfolder of the private folder first.
#pragma once

#include <QString>
#include <string>

struct StagedEntry {
  enum class Problem {
    None,
    NoFileName,      // the stored name leaves nothing to extract to
    NotExtracted,    // nothing is there after the extraction
    LeadsOutside,    // a link out of the private folder
    NotAFile,        // neither a file nor a folder
    NameNotShowable, // its bytes are no text and it could not be moved to a name that is
    PlaceUnknown,    // the library in use cannot tell where it extracts to
  };
  // The resolved path inside the folder (empty on a problem).
  QString Path;
  Problem Why = Problem::None;

  // Folder: the private folder, canonical. StoredName: the row's UTF-16 name.
  static StagedEntry Find(const QString& Folder, const std::u16string& StoredName);
  // Why the entry is not handed over, as a sentence for the user.
  static QString Reason(Problem Why);
};
