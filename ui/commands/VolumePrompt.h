// Asks the user where a volume is that the library cannot find. The edit
// takes a path as long as the library's name buffer holds, and the whole
// path is handed back. When the library asks again for the volume that was
// just answered, the file given was not there or was not that volume of the
// set, and the prompt says so under the volume's name.
#pragma once

#include <QString>
#include <string>

#include "DialogService.h"
#include "unrar.h"

class QWidget;

class VolumePrompt {
 public:
  // The most bytes a volume's path may take: the library's buffer without
  // its terminating zero.
  static constexpr int MaxPathBytes = UNRAR_VOLNAME_CAPACITY - 1;

  explicit VolumePrompt(DialogService& Dialogs) : FDialogs(Dialogs) {}

  // A new command: the last answer says nothing about its requests.
  void Start();

  // Asks for the volume Required (8-bit path). True with the path given in
  // Answer; false when the user cancelled, with Required in Answer.
  bool Ask(QWidget* Parent, const std::string& Required, std::string& Answer);

 private:
  DialogService& FDialogs;
  std::string FLastRequired;  // the volume last asked for in this command
  std::string FLastAnswer;    // ... and the path given for it
};
