// Decodes entries of one archive into memory on a thread of its own, so the
// window stays responsive while an entry (and, in a solid archive, every
// entry before it) is decoded. Nothing is written to disk.
//
// Contract: every call and every signal is on the thread that made the
// loader. Requests run one at a time in the order given; Cancel drops a
// queued request and stops a running one, and a cancelled request reports
// nothing. Every other request ends with exactly one Loaded. The worker
// opens (lists) the archive once, at its first request, and keeps it for
// the next ones until SetArchive is called again. Destroying the loader stops
// the running read and waits for the thread.
#pragma once

#include <QObject>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "EntryReader.h"

class EntryLoader : public QObject {
  Q_OBJECT
 public:
  struct Request {
    std::u16string EntryName;  // stored name, as listed
    uint64_t ListedSize = 0;
    uint64_t MaxBytes = 64ull << 20;
    // Offered in turn for the archive's headers and for the entry.
    std::vector<std::string> Passwords;
  };
  using Ticket = quint64;

  explicit EntryLoader(QObject* parent = nullptr);
  ~EntryLoader() override;
  EntryLoader(const EntryLoader&) = delete;
  EntryLoader& operator=(const EntryLoader&) = delete;

  // The archive later requests read from, the library's memory ceiling for
  // one entry, and the library to load (pass the window component's
  // DllName(); empty: the component's default), and the code page of names
  // stored in 8 bits (the window component's NameEncoding(), so entries are
  // found under the names the list shows; empty: automatic). Cancels
  // everything asked of the previous archive.
  void SetArchive(const QString& Path, uint32_t MaxMemoryMiB, const std::string& DllName = std::string(),
                  const std::string& NameEncoding = std::string());
  // Queues a read; the ticket names it in the signals and in Cancel.
  Ticket Load(const Request& What);
  void Cancel(Ticket Which);
  void CancelAll();

 signals:
  // Archive bytes decoded so far for the running request (solid archives
  // decode earlier entries first); sent at most about once per percent.
  void Progress(EntryLoader::Ticket Which, quint64 Done, quint64 Total);
  void Loaded(EntryLoader::Ticket Which, const EntryReadResult& Result);

 private:
  struct Job {
    Ticket Id;
    Request What;
    QString Archive;
    uint32_t MaxMemoryMiB;
    std::string DllName;
    std::string NameEncoding;
    uint64_t Epoch;  // which SetArchive call it belongs to
  };
  void Run();
  EntryReadResult Perform(const Job& Work);
  bool StopAsked();

  // The requests asked for and neither delivered nor cancelled (loader's
  // thread only): a result or progress report that was already on its way
  // when its request was cancelled is dropped against it.
  std::unordered_set<Ticket> FOutstanding;

  std::mutex FLock;
  std::condition_variable FWake;
  std::deque<Job> FQueue;          // waiting requests, oldest first
  Ticket FRunning = 0;             // the request being read (0: none)
  bool FStopRunning = false;       // the running request was cancelled
  bool FQuit = false;              // the loader is being destroyed
  Ticket FNextTicket = 1;
  QString FArchive;                // as SetArchive gave it
  uint32_t FMaxMemoryMiB = 0;
  std::string FDllName;
  std::string FNameEncoding;
  // Counts SetArchive calls: naming the same path again (the archive was
  // opened anew, and may have changed on disk) also opens it anew.
  uint64_t FEpoch = 0;
  // Worker side (touched only by the worker thread): the component, and
  // the SetArchive call whose archive it has open.
  std::unique_ptr<TRAR> FComponent;
  uint64_t FOpenEpoch = 0;
  std::thread FWorker;             // started last, joined in the destructor
};

Q_DECLARE_METATYPE(EntryReadResult)
