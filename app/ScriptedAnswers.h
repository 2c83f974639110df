// A dialog service that answers from a script instead of a person, for
// end-to-end runs of the real program. Only the test build of the program
// (quillfen_scripted, never installed) holds it, and there it is active only
// when the variable QUILLFEN_SCRIPT names a script file.
//
// Script lines, in order of use:
//   open PATH        the answer of the next file-open dialog
//   folder PATH      the destination typed into the next destination dialog,
//                    which is then confirmed
//   input TEXT       the answer of the next input box (none left: cancelled)
//   remember yes|no  the state the next password box's "Remember in
//                    keyring" is left in when it is answered
//   replace ANSWER   the answer of the next replace question: replace, skip,
//                    replace all or skip all (anything else or none left:
//                    cancel)
//   menu MENU/ITEM   triggers that main-menu command once the window shows;
//                    commands run one after another
//   rows             writes the list's rows, as shown, one "row NAME" line
//                    each (in turn with the menu commands)
//   shot PATH        the next message box is also shown for real; a second
//                    later the screen is saved to PATH (PNG) and the box
//                    closed, for looking at it under a virtual display
// Every message box, replace question, yes/no question and shell request is
// written to standard output as "message CAPTION: TEXT", "replace NAME",
// "question CAPTION: TEXT" or "open TARGET" and answered at once (yes/no
// questions with No).
#pragma once

#include <functional>

#include <memory>

#include "DialogService.h"

std::unique_ptr<DialogService> ScriptedAnswersFromEnvironment();

// Runs the script's menu commands on the window once the event loop starts.
// Busy: the window runs a command (or a listing) now; each menu command
// waits until it has returned, as a user's next click would.
void RunScriptedMenuCommands(DialogService& Dialogs, class QMainWindow& Window, std::function<bool()> Busy);
