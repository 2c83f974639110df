// Follows a run of Test or Extract that goes on past failed entries (the
// component with StopOnFirstError off), entry by entry: which entry each of
// the component's events belongs to, when an entry is done and whether it
// failed, and which failures end the run (a header that cannot be read, a
// volume refused between entries). Every front end feeds it the same events
// and words its verdicts in its own way, so the command line and the window
// count and blame entries alike.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TRAR;

class EntryRun {
 public:
  // An entry is done.
  struct EntryEnd {
    std::string Name;           // stored name, UTF-8
    bool Failed = false;
    int32_t Code = 0;           // the library's result for a failed entry
    int SystemError = 0;        // errno after the failed request (0: none known)
    std::string MissingVolume;  // a volume refused while the entry was read
  };
  // The run can read no further: a header failed to read after the entry
  // After (empty: before any), or the volume MissingVolume was refused there.
  struct Break {
    std::string After;
    int32_t Code = 0;
    std::string MissingVolume;
  };

  // An entry begins: whatever a front end gathered for the previous one is
  // done with.
  std::function<void(const std::string& Name)> OnStarted;
  std::function<void(const EntryEnd& End)> OnFinished;
  // An entry that starts in an earlier volume, which is missing, failed
  // without being read.
  std::function<void(const std::string& Name)> OnStartsInMissingVolume;
  std::function<void(const Break& Stop)> OnBroken;

  // A run starts over the component's last listing. The component is asked
  // which entry of the run an event belongs to, so two entries of the same
  // name are two entries.
  void Start(const TRAR& Component);
  // An event for the entry Name, the component's current one: its data, a
  // password or replace question.
  void EntrySeen(const std::string& Name);
  // The entry open now is the component's current one, of that name.
  bool IsCurrent(const std::string& Name) const;
  // The open entry ends without a verdict (kept as it was, or the run was
  // stopped at it before it began).
  void CloseEntry() { FOpen = false; }
  // The component reported Code during the run (OnError, not while opening).
  void ErrorReported(const TRAR& Component, int32_t Code, int SystemError);
  // A volume was refused while the entry DuringEntry was read (or, during a
  // header read, the entry before the header).
  void VolumeRefused(const std::string& Volume, const std::string& DuringEntry);
  // The run is over; an entry still open ends as failed when the run was
  // interrupted at it, else as done.
  void Finish(bool Interrupted);

  const std::string& CurrentEntry() const { return FCurrent; }
  bool EntryOpen() const { return FOpen; }

 private:
  void FinishEntry(bool Failed, int32_t Code, int SystemError = 0);

  const TRAR* FComponent = nullptr;
  std::string FCurrent;
  uint64_t FCurrentNumber = 0;  // the component's number of the open entry
  bool FOpen = false;
  std::vector<std::string> FStartsInMissingVolume;
  std::string FVolumeRefusedNow;     // refused and not yet blamed for a failure
  std::string FVolumeRefusedDuring;  // ... and the entry being read then
};

// Whether Test and Extract may go on after a listing that did not finish.
// A listing that broke off (a damaged header, a refused volume) still lets
// them rescue the entries before the break; one that could not open the
// archive at all, or was refused its header password, does not.
struct ListingEnd {
  bool Listed = false;                 // OpenFile returned true
  bool OpenFailed = false;             // an error while opening, before any header
  bool HeaderPasswordRefused = false;  // the password of the headers was not given
  bool VolumeRefused = false;          // a volume was refused during the listing
};
bool MayGoOnAfterListing(const TRAR& Component, const ListingEnd& End);
