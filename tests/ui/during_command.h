// Steps a test takes in the middle of a window command that runs on the
// command thread.
#pragma once

#include <QMetaObject>
#include <QThread>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>

#include "OpenForms.h"

// Runs Step on the window's thread while a command (a listing, Test, an
// extraction) is under way on the command thread: the command waits at the
// component's first row or progress report until the window's event loop
// has served Step, so what Step does (a key, a click, a look at the window)
// lands in the middle of the command on a machine of any speed. A window
// whose event loop stood still while a command ran would never serve it:
// the command then goes on after a minute and the test fails on its checks.
inline void DuringCommand(TOpenForm& Form, std::function<void()> Step) {
  TRAR* component = Form.ArchiveComponent();
  auto asked = std::make_shared<std::atomic<bool>>(false);
  auto served = std::make_shared<std::promise<void>>();
  auto pause = [&Form, asked, served, Step] {
    if (QThread::currentThread() == Form.thread() || asked->exchange(true)) return;
    QMetaObject::invokeMethod(
        &Form,
        [served, Step] {
          Step();
          served->set_value();
        },
        Qt::QueuedConnection);
    served->get_future().wait_for(std::chrono::minutes(1));
  };
  component->OnListFile = [pause, handler = component->OnListFile](TRAR* Sender, const TRARFileItem& Item) {
    handler(Sender, Item);
    pause();
  };
  component->OnProgress = [pause, handler = component->OnProgress](TRAR* Sender, const std::u16string& Name,
                                                                    uint64_t ArchiveTotal, uint64_t ArchiveDone,
                                                                    uint64_t FileTotal, uint64_t FileDone) {
    handler(Sender, Name, ArchiveTotal, ArchiveDone, FileTotal, FileDone);
    pause();
  };
}
