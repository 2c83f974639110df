/*
 * Run replaces FWaiting under FLock, and Loop, on FThread, takes it out and runs it.
 */
#include "LatestJobThread.h"

namespace preview {

LatestJobThread::LatestJobThread() : FThread([this] { Loop(); }) {}

void LatestJobThread::Run(std::function<void()> Job) {
  {
    std::lock_guard<std::mutex> lock(FLock);
    FWaiting = std::move(Job);
  }
  FWake.notify_one();
}

void LatestJobThread::Stop() {
  {
    std::lock_guard<std::mutex> lock(FLock);
    FQuit = true;
    FWaiting = nullptr;
  }
  FWake.notify_one();
  if (FThread.joinable()) FThread.join();
}

void LatestJobThread::Loop() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock<std::mutex> lock(FLock);
      FWake.wait(lock, [this] { return FQuit || FWaiting; });
      if (FQuit) return;
      job = std::move(FWaiting);
      // A moved-from std::function may still hold something, which would end the next wait without
      // a new job.
      FWaiting = nullptr;
    }
    // Run outside the lock, so Run never waits for a job.
    job();
  }
}

}  // namespace preview
