/*
 * Feeds reads through one worker thread and brings the outcomes back as queued calls on the
 * loader's thread. Load copies the archive settings into a job, Run takes jobs off the queue, and
 * Perform opens the archive if needed and reads the entry. FLock guards the queue, the settings
 * and the stop flags; FOutstanding stays on the loader's thread and needs no lock. A cancel
 * therefore acts on both sides: the flags stop the worker, and the erased ticket drops what is
 * already posted.
 */
#include "EntryLoader.h"

#include <QMetaObject>

#include "platform/text.h"

EntryLoader::EntryLoader(QObject* parent) : QObject(parent) {
  qRegisterMetaType<EntryLoader::Ticket>("EntryLoader::Ticket");
  qRegisterMetaType<EntryReadResult>("EntryReadResult");
  FWorker = std::thread([this] { Run(); });
}

EntryLoader::~EntryLoader() {
  {
    std::lock_guard<std::mutex> lock(FLock);
    FQuit = true;
    FStopRunning = true;
    FQueue.clear();
  }
  FWake.notify_all();
  // The worker uses the members until Run returns, so they may go only after the join. Calls it
  // has already posted are discarded with this object.
  FWorker.join();
}

void EntryLoader::SetArchive(const QString& Path, uint32_t MaxMemoryMiB, const std::string& DllName,
                             const std::string& NameEncoding) {
  FOutstanding.clear();
  std::lock_guard<std::mutex> lock(FLock);
  FQueue.clear();
  if (FRunning != 0) FStopRunning = true;
  FArchive = Path;
  FMaxMemoryMiB = MaxMemoryMiB;
  FDllName = DllName;
  FNameEncoding = NameEncoding;
  ++FEpoch;
}

EntryLoader::Ticket EntryLoader::Load(const Request& What) {
  Ticket id;
  {
    std::lock_guard<std::mutex> lock(FLock);
    id = FNextTicket++;
    FQueue.push_back(Job{id, What, FArchive, FMaxMemoryMiB, FDllName, FNameEncoding, FEpoch});
  }
  // The worker may finish before this insert, but its result is a queued call on this thread and
  // cannot run until Load has returned.
  FOutstanding.insert(id);
  FWake.notify_one();
  return id;
}

void EntryLoader::Cancel(Ticket Which) {
  FOutstanding.erase(Which);
  std::lock_guard<std::mutex> lock(FLock);
  if (FRunning == Which) FStopRunning = true;
  for (auto it = FQueue.begin(); it != FQueue.end(); ++it) {
    if (it->Id == Which) {
      FQueue.erase(it);
      break;
    }
  }
}

void EntryLoader::CancelAll() {
  FOutstanding.clear();
  std::lock_guard<std::mutex> lock(FLock);
  FQueue.clear();
  if (FRunning != 0) FStopRunning = true;
}

void EntryLoader::Run() {
  for (;;) {
    Job work;
    {
      std::unique_lock<std::mutex> lock(FLock);
      FWake.wait(lock, [this] { return FQuit || !FQueue.empty(); });
      if (FQuit) break;
      work = std::move(FQueue.front());
      FQueue.pop_front();
      FRunning = work.Id;
      // Cleared under the same lock that sets FRunning, so a stop meant for the previous job
      // cannot hit this one and a cancel of this one is not lost.
      FStopRunning = false;
    }
    EntryReadResult result = Perform(work);
    bool deliver;
    {
      std::lock_guard<std::mutex> lock(FLock);
      deliver = !FStopRunning && !FQuit;
      FRunning = 0;
    }
    // A cancel that comes after this point, while the result waits in the
    // event queue, is honoured there: the ticket is no longer outstanding.
    if (deliver) {
      const Ticket id = work.Id;
      QMetaObject::invokeMethod(
          this,
          [this, id, result = std::move(result)] {
            if (FOutstanding.erase(id) != 0) emit Loaded(id, result);
          },
          Qt::QueuedConnection);
    }
  }
  FComponent.reset();
}

bool EntryLoader::StopAsked() {
  std::lock_guard<std::mutex> lock(FLock);
  return FStopRunning || FQuit;
}

EntryReadResult EntryLoader::Perform(const Job& Work) {
  EntryReadResult result;
  PasswordSupply passwords(Work.What.Passwords);
  // With epoch 1 open, further jobs of epoch 1 reuse the component; the next SetArchive makes it 2
  // and forces a new open.
  if (!FComponent || FOpenEpoch != Work.Epoch) {
    FComponent = std::make_unique<TRAR>();
    TRAR& rar = *FComponent;
    if (!Work.DllName.empty()) rar.SetDllName(Work.DllName);
    rar.SetNameEncoding(Work.NameEncoding);
    rar.LoadDLL();
    // Nothing may be asked from this thread: the request brings the
    // passwords, and a missing volume simply fails the read.
    rar.OnPasswordRequired = [&](TRAR*, bool Header, const std::string& Name, std::string& Password,
                                 bool& Cancel) { passwords.Answer(Header, Name, Password, Cancel); };
    rar.OnNextVolumeRequired = [](TRAR*, const std::string&, std::string&, bool& Cancel) { Cancel = true; };
    rar.OnError = [&](TRAR*, int32_t Code, TRAROperation) {
      if (result.ErrorCode == 0) result.ErrorCode = Code;
    };
    rar.OnListFile = [this](TRAR* Sender, const TRARFileItem&) {
      if (StopAsked()) Sender->Abort();
    };
    rar.SetMaxMemoryMiB(Work.MaxMemoryMiB);
    const bool opened = rar.OpenFile(platform::utf8ToUtf16(Work.Archive.toStdString()));
    // The component outlives this call, while the password and error handlers refer to its locals,
    // so they must be detached before any return.
    rar.OnPasswordRequired = nullptr;
    rar.OnError = nullptr;
    rar.OnListFile = nullptr;
    if (!opened || StopAsked()) {
      // Without a component the next job tries the open again, perhaps with other passwords.
      FComponent.reset();
      result.Status = StopAsked() ? EntryReadStatus::Stopped
                      : passwords.UsedUp() ? EntryReadStatus::NeedsPassword
                                        : EntryReadStatus::Failed;
      return result;
    }
    FOpenEpoch = Work.Epoch;
  }
  FComponent->SetMaxMemoryMiB(Work.MaxMemoryMiB);

  EntryReadRequest request;
  request.EntryName = Work.What.EntryName;
  request.ListedSize = Work.What.ListedSize;
  request.MaxBytes = Work.What.MaxBytes;
  request.Passwords = Work.What.Passwords;
  request.ShouldStop = [this] { return StopAsked(); };
  // Progress goes out when it has moved by a percent or more.
  uint64_t lastSent = 0;
  bool sentAny = false;
  const Ticket id = Work.Id;
  request.Progress = [&, id](uint64_t Done, uint64_t Total) {
    // With Total 1000 and 200 last sent, 209 is held back (900 < 1000) and 210 goes out. The first
    // report and the one that reaches Total pass regardless.
    if (sentAny && Done < Total && (Done - lastSent) * 100 < Total) return;
    sentAny = true;
    lastSent = Done;
    QMetaObject::invokeMethod(
        this,
        [this, id, Done, Total] {
          if (FOutstanding.count(id) != 0) emit Progress(id, Done, Total);
        },
        Qt::QueuedConnection);
  };
  return ReadEntry(*FComponent, request);
}
