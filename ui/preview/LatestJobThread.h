// A thread of its own that runs the latest job it is given: a job that
// waits when a newer one comes is dropped (the preview only wants the
// newest selection decoded). Jobs are handed over under a standard mutex,
// so thread checkers see the hand-over.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace preview {

class LatestJobThread {
 public:
  LatestJobThread();
  // Stops (the running job finishes first).
  ~LatestJobThread() { Stop(); }
  LatestJobThread(const LatestJobThread&) = delete;
  LatestJobThread& operator=(const LatestJobThread&) = delete;

  void Run(std::function<void()> Job);
  // Drops the waiting job, waits for the running one and ends the thread.
  void Stop();

 private:
  void Loop();

  std::mutex FLock;
  std::condition_variable FWake;
  std::function<void()> FWaiting;
  bool FQuit = false;
  std::thread FThread;  // started last
};

}  // namespace preview
