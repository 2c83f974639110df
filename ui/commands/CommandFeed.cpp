/*
 * Gathers the worker's rows and progress under FLock and passes them to the window's receivers in
 * batches. AddRow and Progress store first and then try DeliverWhenDue, which keeps at most one
 * posted Deliver on its way; Deliver empties the store and clears FPosted so that the next can go.
 * Start comes before the worker's events and Finish after them, delivering directly instead of
 * posting.
 */
#include "CommandFeed.h"

#include <algorithm>
#include <utility>

#include "CommandThread.h"

CommandFeed::CommandFeed(CommandThread& Thread, Receivers To) : FThread(Thread), FTo(std::move(To)) {}

void CommandFeed::Start(int FilesTotal) {
  const std::lock_guard<std::mutex> lock(FLock);
  FRows.clear();
  FLatest = ProgressDisplay::Report{};
  FLatest.FilesTotal = FilesTotal;
  FProgressed = false;
  FPosted = false;
  FPacer.Start();
  FLastEntry.clear();
  FRowsHandedOver = 0;
}

void CommandFeed::AddRow(const TRARFileItem& Row) {
  std::unique_lock<std::mutex> lock(FLock);
  FRows.push_back(Row);
  // Once 1000 rows are handed over, AddRow asks for no delivery until 1000 more have gathered;
  // Finish hands over a smaller remainder.
  if (FRows.size() < FRowsHandedOver) return;
  DeliverWhenDue(lock);
}

void CommandFeed::Progress(const std::u16string& FileName, bool Folder, uint64_t ArchiveBytesTotal,
                           uint64_t ArchiveBytesDone, uint64_t FileBytesTotal, uint64_t FileBytesDone) {
  std::unique_lock<std::mutex> lock(FLock);
  if (FileName != FLastEntry) {
    FLastEntry = FileName;
    if (!Folder) ++FLatest.FilesBegun;
  }
  FLatest.FileName = FileName;
  FLatest.ArchiveBytesTotal = ArchiveBytesTotal;
  FLatest.ArchiveBytesDone = ArchiveBytesDone;
  FLatest.FileBytesTotal = FileBytesTotal;
  FLatest.FileBytesDone = FileBytesDone;
  FProgressed = true;
  DeliverWhenDue(lock);
}

void CommandFeed::DeliverWhenDue(std::unique_lock<std::mutex>& Held) {
  if (FPosted || !FPacer.Due()) return;
  FPosted = true;
  Held.unlock();
  FThread.Post([this] { Deliver(false); });
}

void CommandFeed::Finish() { Deliver(true); }

void CommandFeed::Deliver(bool Final) {
  std::vector<TRARFileItem> rows;
  ProgressDisplay::Report latest;
  bool progressed;
  {
    const std::lock_guard<std::mutex> lock(FLock);
    rows.swap(FRows);
    FRowsHandedOver += rows.size();
    latest = FLatest;
    progressed = FProgressed;
    FProgressed = false;
    FPosted = false;
  }
  // The receivers run outside the lock, so the worker can go on adding rows while the window
  // draws.
  if (!rows.empty() && FTo.Rows) FTo.Rows(rows);
  // The end is drawn also when the last report was drawn already: the file
  // last begun now counts as done.
  if (Final) progressed = progressed || latest.FilesBegun > 0 || latest.ArchiveBytesTotal > 0;
  if (!progressed || !FTo.Progress) return;
  // During the command the file last begun is still open: with 3 begun, 2 are done.
  latest.FilesDone = Final ? latest.FilesBegun : std::max(latest.FilesBegun - 1, 0);
  FTo.Progress(latest);
}
