// Runs one archive command of the window (a listing, Test, an extraction)
// on a thread of its own while the window's thread goes on serving its
// events: menus open, the progress panel repaints, Esc and Abort are heard.
//
// The component calls its events on the worker. Questions (password,
// replace, next volume) go to the window with OnWindow, which blocks the
// worker, not the window, until the answer is there; progress and listed
// rows go with Post, which does not wait. A stop asked for on the window's
// thread (AskStop) is taken by the worker at the component's next event
// (TakeStop), so the component and the command's session are only ever
// used by one thread at a time: the worker while it runs, the window's
// thread before and after.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>

class CommandThread : public QObject {
  Q_OBJECT
 public:
  // Lives on the window's thread; that thread serves the events.
  explicit CommandThread(QObject* parent = nullptr);

  // Runs Work on a new thread and serves the window's events until it has
  // returned; its result. Not reentrant: one command at a time.
  bool Run(const std::function<bool()>& Work);
  // Run is under way (window's thread).
  bool Running() const { return FRunning; }
  // The calling thread is the worker of a running command.
  bool OnWorker() const;

  // Runs Call on the window's thread and waits for it to return; from any
  // other thread than the worker, runs it at once.
  void OnWindow(const std::function<void()>& Call);
  // Hands Call to the window's thread without waiting (worker). A call that
  // has not run when Run returns is dropped: the window has drawn the end
  // of the command by then, and a late call would draw over it.
  void Post(std::function<void()> Call);

  // The window asks the running command to stop (window's thread).
  void AskStop() { FStop = true; }
  bool StopAsked() const { return FStop; }
  // True once after AskStop, for the worker to stop the component; after
  // Run, for the window to note a stop the worker never took.
  bool TakeStop() { return FStop && !FStopTaken.exchange(true); }

 private:
  bool FRunning = false;
  std::atomic<bool> FStop{false};
  std::atomic<bool> FStopTaken{false};
  std::atomic<bool> FDone{false};
  // Counts the commands run: a posted call belongs to the one it was
  // posted in.
  std::atomic<uint64_t> FGeneration{0};
};
