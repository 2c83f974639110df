// Decodes one entry of an opened archive into memory through the component's
// test mode, so an entry can be looked at without writing anything to disk
// (the window's preview and comic pages, the file managers' covers).
//
// Contract: Archive has been opened with OpenFile (its listing done). The
// read installs its own data, progress and password handlers for its
// duration and puts the caller's back afterwards. It keeps at most MaxBytes
// of the entry; when the entry is longer the read stops there (Truncated)
// and the checksum is not proven. Data beyond the listed size is refused
// (a damaged header cannot make the read grow without bound). Reaching an
// entry of a solid archive means decoding the entries before it: Progress
// reports that work, and ShouldStop is polled with it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "RAR.h"

struct EntryReadRequest {
  std::u16string EntryName;  // the stored UTF-16 name, as listed
  uint64_t ListedSize = 0;   // the listed unpacked size
  uint64_t MaxBytes = 64ull << 20;
  // Handed to the library in turn when it asks for the entry's password;
  // once they are used up the read ends with NeedsPassword.
  std::vector<std::string> Passwords;
  // Polled on every progress and data report (on the reading thread): true
  // stops the read (Stopped).
  std::function<bool()> ShouldStop;
  // Archive bytes read so far and in all, as the library moves on.
  std::function<void(uint64_t Done, uint64_t Total)> Progress;
};

enum class EntryReadStatus {
  Read,           // the whole entry, checksum proven
  Truncated,      // the first MaxBytes only: the entry is longer
  Stopped,        // ShouldStop said so
  NeedsPassword,  // encrypted, and no password given fitted
  Failed,         // the library's error: see ErrorCode
};

struct EntryReadResult {
  EntryReadStatus Status = EntryReadStatus::Failed;
  std::string Data;
  int32_t ErrorCode = 0;   // the component's code when Failed (0: none reported)
  std::string Password;    // the password that opened the entry, if one was used
};

EntryReadResult ReadEntry(TRAR& Archive, const EntryReadRequest& Request);

// Answers the component's password requests from a list, without asking
// anyone: the password that fitted is offered again to the next request
// (the entries of a solid run, the headers and then an entry), and the
// next one in the list only when the same request comes back, which means
// the library refused the last answer. Once the list is used up the
// request is cancelled.
class PasswordSupply {
 public:
  explicit PasswordSupply(const std::vector<std::string>& Passwords) : FPasswords(Passwords) {}
  // Fits TOnRARPasswordRequired.
  void Answer(bool Header, const std::string& Name, std::string& Password, bool& Cancel);
  bool UsedUp() const { return FUsedUp; }
  // The password handed over last (empty when none was).
  const std::string& Current() const;

 private:
  const std::vector<std::string>& FPasswords;
  size_t FNext = 0;
  bool FAsked = false;
  bool FLastHeader = false;
  std::string FLastName;
  bool FUsedUp = false;
};
