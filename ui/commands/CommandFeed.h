// What the worker of a command hands the window without waiting: the rows a
// listing reads and the latest progress report, with the count of files
// begun. Gathered here under a lock and handed over at most once a frame
// (RedrawPacer), so a listing of a million entries or an extraction of many
// tiny files costs the window a few dozen deliveries a second, not one per
// entry, and the worker never waits on the display. Each batch of rows
// costs the view a pass over all its rows, so a listing's batches grow with
// the rows shown (each at least as large as all before it): a million rows
// arrive in some twenty batches and the window stays free to answer between
// them.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "ProgressDisplay.h"
#include "RAR.h"
#include "RedrawPacer.h"

class CommandThread;

class CommandFeed {
 public:
  // Both are called on the window's thread.
  struct Receivers {
    std::function<void(std::vector<TRARFileItem>& Rows)> Rows;  // in listing order
    std::function<void(const ProgressDisplay::Report& Latest)> Progress;
  };
  CommandFeed(CommandThread& Thread, Receivers To);

  // A command starts (window's thread): FilesTotal is how many files it is
  // to do (0 when not known).
  void Start(int FilesTotal);
  // The component's events (worker). Folder: the entry is a folder, not
  // counted among the files.
  void AddRow(const TRARFileItem& Row);
  void Progress(const std::u16string& FileName, bool Folder, uint64_t ArchiveBytesTotal, uint64_t ArchiveBytesDone,
                uint64_t FileBytesTotal, uint64_t FileBytesDone);
  // The command has returned (window's thread): hands over what is left,
  // the file last begun counted as done.
  void Finish();

 private:
  // Posts a delivery when none is on its way and a frame is due (worker).
  void DeliverWhenDue(std::unique_lock<std::mutex>& Held);
  // Hands the gathered rows and the latest report to the receivers.
  void Deliver(bool Final);

  CommandThread& FThread;
  Receivers FTo;
  std::mutex FLock;
  std::vector<TRARFileItem> FRows;
  ProgressDisplay::Report FLatest;
  bool FProgressed = false;  // a report came since the last delivery
  bool FPosted = false;      // a delivery is on its way
  size_t FRowsHandedOver = 0;
  // Worker side: the pacing of deliveries and the entry last begun.
  RedrawPacer FPacer;
  std::u16string FLastEntry;
};
