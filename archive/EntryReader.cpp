/*
 * Reads one entry into memory by running the component's Test on that name alone and collecting
 * the blocks it reports. The handlers set flags and call Abort rather than return a result, and
 * the status is worked out from those flags once Test returns. PasswordSupply feeds the password
 * requests and remembers whether its list ran out.
 */
#include "EntryReader.h"

#include <algorithm>
#include <utility>

namespace {

// Puts a handler back when the read ends, however it ends.
template <typename Handler>
class HandlerSwap {
 public:
  HandlerSwap(Handler& Slot, Handler Replacement) : FSlot(Slot), FSaved(std::move(Slot)) {
    FSlot = std::move(Replacement);
  }
  ~HandlerSwap() { FSlot = std::move(FSaved); }
  HandlerSwap(const HandlerSwap&) = delete;
  HandlerSwap& operator=(const HandlerSwap&) = delete;

 private:
  Handler& FSlot;
  Handler FSaved;
};

}  // namespace

EntryReadResult ReadEntry(TRAR& Archive, const EntryReadRequest& Request) {
  EntryReadResult result;
  bool stopped = false;
  bool truncated = false;
  bool overflow = false;
  PasswordSupply passwords(Request.Passwords);
  const auto pollStop = [&](TRAR* Sender) {
    if (stopped || !Request.ShouldStop || !Request.ShouldStop()) return;
    stopped = true;
    Sender->Abort();
  };
  // No more than the smaller limit is held, so have stays at or below keep and the subtraction
  // below cannot wrap.
  const uint64_t keep = std::min(Request.MaxBytes, Request.ListedSize);

  HandlerSwap data(Archive.OnData, TOnRARData([&](TRAR* Sender, const unsigned char* Block, std::size_t Size) {
    pollStop(Sender);
    if (stopped || truncated) return;
    const uint64_t have = result.Data.size();
    // Too much data is an error only when the whole entry should fit: listed 100 with a limit of
    // 1000, 90 held and 20 more gives 110 and refuses. Listed 5000 with the same limit, 900 held
    // and 200 more takes 100 and counts as truncated instead.
    if (have + Size > Request.ListedSize && Request.ListedSize < Request.MaxBytes) {
      overflow = true;
      Sender->Abort();
      return;
    }
    const uint64_t take = std::min<uint64_t>(Size, keep - have);
    // Room for what is kept, at once: growing step by step would hold up to
    // three times the entry while the buffer moves.
    if (have == 0) result.Data.reserve(static_cast<size_t>(keep));
    result.Data.append(reinterpret_cast<const char*>(Block), static_cast<size_t>(take));
    // The second test stops at an exactly full buffer, without waiting for another block to show
    // that more follows.
    if (take < Size || (result.Data.size() == keep && keep < Request.ListedSize)) {
      truncated = true;
      Sender->Abort();
    }
  }));
  HandlerSwap progress(Archive.OnProgress,
                       TOnRARProcess([&](TRAR* Sender, const std::u16string&, uint64_t Total, uint64_t Done,
                                         uint64_t, uint64_t) {
                         if (Request.Progress) Request.Progress(Done, Total);
                         pollStop(Sender);
                       }));
  HandlerSwap password(Archive.OnPasswordRequired,
                       TOnRARPasswordRequired([&](TRAR*, bool Header, const std::string& Name,
                                                  std::string& NewPassword, bool& Cancel) {
                         passwords.Answer(Header, Name, NewPassword, Cancel);
                       }));
  HandlerSwap error(Archive.OnError, TOnRARErrorNotifyEvent([&](TRAR*, int32_t Code, TRAROperation) {
                      if (result.ErrorCode == 0) result.ErrorCode = Code;
                    }));

  const bool tested = Archive.Test({Request.EntryName});
  // The order decides: a read ended on purpose is not a plain failure, so the flags are asked
  // before the result of Test.
  if (stopped) {
    result.Status = EntryReadStatus::Stopped;
  } else if (truncated) {
    result.Status = EntryReadStatus::Truncated;
  } else if (passwords.UsedUp()) {
    result.Status = EntryReadStatus::NeedsPassword;
  } else if (tested && !overflow && result.Data.size() == Request.ListedSize) {
    result.Status = EntryReadStatus::Read;
  } else {
    result.Status = EntryReadStatus::Failed;
  }
  if (!passwords.UsedUp()) result.Password = passwords.Current();
  if (result.Status != EntryReadStatus::Read && result.Status != EntryReadStatus::Truncated) {
    result.Data.clear();
    result.Data.shrink_to_fit();
  }
  return result;
}

void PasswordSupply::Answer(bool Header, const std::string& Name, std::string& Password, bool& Cancel) {
  // With passwords a and b: entry x gets a, entry y gets a again, y once more gets b, and y a
  // third time cancels.
  if (FAsked && Header == FLastHeader && Name == FLastName) ++FNext;
  FAsked = true;
  FLastHeader = Header;
  FLastName = Name;
  if (FNext < FPasswords.size()) {
    Password = FPasswords[FNext];
    return;
  }
  FUsedUp = true;
  Cancel = true;
}

const std::string& PasswordSupply::Current() const {
  static const std::string none;
  return FAsked && FNext < FPasswords.size() ? FPasswords[FNext] : none;
}
