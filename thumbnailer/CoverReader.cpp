#include "CoverReader.h"

#include <optional>

#include "CoverChoice.h"
#include "EntryReader.h"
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
  rar.OnPasswordRequired = [&](TRAR*, bool HeaderPassword, const std::string&, std::string&, bool& Cancel) {
    headerEncrypted = headerEncrypted || HeaderPassword;
    Cancel = true;
  };
  rar.OnNextVolumeRequired = [](TRAR*, const std::string&, std::string&, bool& Cancel) { Cancel = true; };

  // Only the best cover so far is kept, so a listing of any length takes
  // the same memory.
  std::optional<TRARFileItem> best;
  rar.OnListFile = [&](TRAR* Sender, const TRARFileItem& Item) {
    if (IsCoverCandidate(Item, ImageSuffixes, Limits.MaxCoverBytes) && (!best || BetterCover(Item, *best)))
      best = Item;
    stopWhenLate(Sender);
  };
  const bool opened = rar.OpenFile(platform::utf8ToUtf16(ArchivePath));
  if (timedOut) return CoverStatus::TimedOut;
  if (!opened || headerEncrypted || rar.ArchiveInformation()->HeaderEncrypted()) return CoverStatus::Unreadable;
  if (!best) return CoverStatus::NoImage;

  EntryReadRequest request;
  request.EntryName = best->FileNameW;
  request.ListedSize = best->UnCompressedSize;
  request.MaxBytes = Limits.MaxCoverBytes;
  request.ShouldStop = [&] { return Clock::now() >= deadline; };
  EntryReadResult read = ReadEntry(rar, request);
  if (read.Status == EntryReadStatus::Stopped) return CoverStatus::TimedOut;
  if (read.Status != EntryReadStatus::Read) {
    Out.Code = read.ErrorCode;
    return CoverStatus::DecodeFailed;
  }
  Out.Data = std::move(read.Data);
  Out.Name = QString::fromStdU16String(best->FileNameW);
  return CoverStatus::Found;
}
