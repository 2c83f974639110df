#include "CommandThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <thread>

namespace {

// The command thread whose worker the current thread is, if any.
thread_local const CommandThread* tWorkerOf = nullptr;

}  // namespace

CommandThread::CommandThread(QObject* parent) : QObject(parent) {}

bool CommandThread::OnWorker() const { return tWorkerOf == this; }

bool CommandThread::Run(const std::function<bool()>& Work) {
  FStop = false;
  FStopTaken = false;
  FDone = false;
  FRunning = true;
  bool result = false;
  std::thread worker([this, &Work, &result] {
    tWorkerOf = this;
    result = Work();
    tWorkerOf = nullptr;
    FDone = true;
    // Wakes the window's thread, which may be waiting for events.
    QMetaObject::invokeMethod(this, [] {}, Qt::QueuedConnection);
  });
  // The window's events are served here, as a modal dialog's loop serves
  // them. Not an event loop of its own: one that an application's quit
  // ended early would leave the worker running.
  while (!FDone) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  worker.join();
  ++FGeneration;
  FRunning = false;
  return result;
}

void CommandThread::OnWindow(const std::function<void()>& Call) {
  if (!OnWorker()) return Call();
  QMetaObject::invokeMethod(this, Call, Qt::BlockingQueuedConnection);
}

void CommandThread::Post(std::function<void()> Call) {
  QMetaObject::invokeMethod(
      this,
      [this, generation = FGeneration.load(), Call = std::move(Call)] {
        if (generation == FGeneration) Call();
      },
      Qt::QueuedConnection);
}
