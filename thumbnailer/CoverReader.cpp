#include "CoverReader.h"

#include <optional>
#include <vector>

#include "CoverChoice.h"
#include "EntryReader.h"
#include "Keyring.h"
#include "RAR.h"
#include "platform/text.h"

CoverStatus ReadCover(const std::string& ArchivePath, const QStringList& ImageSuffixes, const CoverLimits& Limits,
                      Cover& Out) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + Limits.Time;
  bool timedOut = false;
  bool headerEncrypted = false;
  const auto stopWhenLate = [&](TRAR* Sender) {
    if (Clock::now() < deadline) return;
    timedOut = true;
    Sender->Abort();
  };

  TRAR rar;
  rar.SetMaxMemoryMiB(Limits.MaxDictionaryMiB);
  rar.LoadDLL();
  if (!rar.IsDLLLoaded()) return CoverStatus::Unreadable;
  // Nothing is asked for: a file manager runs this on every file in view.
  // The password the desktop's keyring keeps for the set is used, looked up
  // only once the archive turns out to need one; a keyring that does not
  // answer is passed over in silence.
  struct KeptPasswords {
    std::vector<std::string> Passwords;
    bool LookedUp = false;
    ~KeptPasswords() {
      for (std::string& password : Passwords) keyring::WipePassword(password);
    }
    void LookUp(const TRAR& Archive) {
      if (LookedUp) return;
      LookedUp = true;
      std::string found;
      const std::string identity = Archive.SetIdentity();
      if (!identity.empty() && keyring::Find(identity, found) == keyring::Status::Done) Passwords.push_back(found);
      keyring::WipePassword(found);
    }
  } kept;
  bool keptOffered = false;
  rar.OnPasswordRequired = [&](TRAR* Sender, bool HeaderPassword, const std::string&, std::string& Password,
                               bool& Cancel) {
    kept.LookUp(*Sender);
    if (!keptOffered && !kept.Passwords.empty()) {
      keptOffered = true;
      Password = kept.Passwords.front();
      return;
    }
    headerEncrypted = headerEncrypted || HeaderPassword;
    Cancel = true;
  };
  rar.OnNextVolumeRequired = [](TRAR*, const std::string&, std::string&, bool& Cancel) { Cancel = true; };

  // Only the best cover so far is kept, so a listing of any length takes
  // the same memory.
  std::optional<TRARFileItem> best;
  rar.OnListFile = [&](TRAR* Sender, const TRARFileItem& Item) {
    // An encrypted image is a candidate with the keyring's password.
    if (Item.Encrypted && IsCoverCandidate(Item, ImageSuffixes, Limits.MaxCoverBytes, true)) kept.LookUp(*Sender);
    if (IsCoverCandidate(Item, ImageSuffixes, Limits.MaxCoverBytes, !kept.Passwords.empty()) &&
        (!best || BetterCover(Item, *best)))
      best = Item;
    stopWhenLate(Sender);
  };
  const bool opened = rar.OpenFile(platform::utf8ToUtf16(ArchivePath));
  if (timedOut) return CoverStatus::TimedOut;
  if (!opened || headerEncrypted || (rar.ArchiveInformation()->HeaderEncrypted() && kept.Passwords.empty()))
    return CoverStatus::Unreadable;
  if (!best) return CoverStatus::NoImage;

  EntryReadRequest request;
  request.EntryName = best->FileNameW;
  request.ListedSize = best->UnCompressedSize;
  request.MaxBytes = Limits.MaxCoverBytes;
  request.ShouldStop = [&] { return Clock::now() >= deadline; };
  request.Passwords = kept.Passwords;
  EntryReadResult read = ReadEntry(rar, request);
  for (std::string& password : request.Passwords) keyring::WipePassword(password);
  keyring::WipePassword(read.Password);
  if (read.Status == EntryReadStatus::Stopped) return CoverStatus::TimedOut;
  if (read.Status != EntryReadStatus::Read) {
    Out.Code = read.ErrorCode;
    return CoverStatus::DecodeFailed;
  }
  Out.Data = std::move(read.Data);
  Out.Name = QString::fromStdU16String(best->FileNameW);
  return CoverStatus::Found;
}
