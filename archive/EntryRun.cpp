// The entry-by-entry bookkeeping of a Test or Extract run that goes on past
// failed entries, and the rule for going on after a broken listing.
#include "EntryRun.h"

#include <algorithm>
#include <utility>

#include "RAR.h"
#include "platform/text.h"

void EntryRun::Start(const TRAR& Component) {
  FComponent = &Component;
  FCurrent.clear();
  FCurrentNumber = 0;
  FOpen = false;
  FVolumeRefusedNow.clear();
  FVolumeRefusedDuring.clear();
  FStartsInMissingVolume.clear();
  for (const std::u16string& name : Component.EntriesStartingInMissingVolumes())
    FStartsInMissingVolume.push_back(platform::utf16ToUtf8(name));
}

bool EntryRun::IsCurrent(const std::string& Name) const {
  return FOpen && Name == FCurrent && (FComponent == nullptr || FComponent->CurrentEntryNumber() == FCurrentNumber);
}

void EntryRun::EntrySeen(const std::string& Name) {
  if (IsCurrent(Name)) return;
  if (FOpen) FinishEntry(false, 0);
  FCurrent = Name;
  FCurrentNumber = FComponent != nullptr ? FComponent->CurrentEntryNumber() : 0;
  FOpen = true;
  if (OnStarted) OnStarted(Name);
}

void EntryRun::FinishEntry(bool Failed, int32_t Code, int SystemError) {
  if (!FOpen) return;
  FOpen = false;
  EntryEnd end{FCurrent, Failed, Failed ? Code : 0, SystemError, {}};
  if (Failed && FVolumeRefusedDuring == FCurrent) end.MissingVolume = std::exchange(FVolumeRefusedNow, {});
  if (OnFinished) OnFinished(end);
}

void EntryRun::ErrorReported(const TRAR& Component, int32_t Code, int SystemError) {
  if (Code == ERAR_SUCCESS || Code == ERAR_END_ARCHIVE) return;
  if (Component.LastErrorAtHeader()) {
    // The entry before the header is done; the run can read no further.
    Break stop{FOpen ? FCurrent : std::string(), Code, std::exchange(FVolumeRefusedNow, {})};
    FinishEntry(false, 0);
    if (OnBroken) OnBroken(stop);
    return;
  }
  const std::string name = platform::utf16ToUtf8(Component.CurrentFileName());
  // The component fails an entry whose start lies in a volume before the
  // first one read before it reads any other.
  if (Code == ERAR_EOPEN &&
      std::find(FStartsInMissingVolume.begin(), FStartsInMissingVolume.end(), name) != FStartsInMissingVolume.end()) {
    FinishEntry(false, 0);
    if (OnStartsInMissingVolume) OnStartsInMissingVolume(name);
    return;
  }
  EntrySeen(name);
  FinishEntry(true, Code, SystemError);
}

void EntryRun::VolumeRefused(const std::string& Volume, const std::string& DuringEntry) {
  FVolumeRefusedNow = Volume;
  FVolumeRefusedDuring = DuringEntry;
}

void EntryRun::Finish(bool Interrupted) {
  if (FOpen) FinishEntry(Interrupted, ERAR_UNKNOWN);
}

bool MayGoOnAfterListing(const TRAR& Component, const ListingEnd& End) {
  if (End.Listed) return true;
  if (End.OpenFailed || End.HeaderPasswordRefused || !Component.IsDLLLoaded()) return false;
  return Component.ArchiveInformation()->Volumes() > 0 || End.VolumeRefused;
}
