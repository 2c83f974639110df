// The passwords given for the open archive, kept for as long as it stays
// open, so that Test and the extraction commands need not ask again. They are
// offered to the library before the user is asked; a prompt follows only
// when none of them fits. Each is overwritten with zeros when it is
// forgotten (another archive, the window closing).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class PasswordMemory {
 public:
  PasswordMemory() = default;
  ~PasswordMemory() { Forget(); }
  PasswordMemory(const PasswordMemory&) = delete;
  PasswordMemory& operator=(const PasswordMemory&) = delete;

  // Wipes every password: the archive they belong to is no longer open.
  void Forget();
  // A command starts: the library it talks to holds no password yet.
  void StartCommand();

  // The library asks for the password of the archive's headers (Header) or
  // of the named entry. True, with Password set, when a kept password has
  // not been tried for this yet; false when the user has to be asked.
  bool Offer(bool Header, const std::string& Name, std::string& Password);
  // The user typed Password for the last request: it is kept and counts as
  // tried for that request. When the same request comes again, the library
  // refused it, and a password first typed there is dropped.
  void Remember(const std::string& Password);
  // A password the user typed for this request did not fit, so the prompt
  // should say the last one was wrong. (Kept passwords tried on their own
  // were never the user's answer to this request: that is not said then.)
  bool LastWasWrong() const { return (FRepeated && FTypedHere) || FHeaderWasWrong; }

  // The open failed on the headers after a header password was handed over:
  // that password is dropped, and the next prompt says it was wrong.
  bool HeaderPasswordGiven() const { return FHeaderAnswered; }
  void HeaderPasswordWasWrong();

  size_t Count() const { return FPasswords.size(); }
  // The kept passwords, for a reader of the same archive that offers them
  // itself (the preview), and one such a reader found to fit, kept without
  // touching the state of a command that may be running.
  const std::vector<std::string>& Kept() const { return FPasswords; }
  void Keep(const std::string& Password);

 private:
  // The request a password was last handed over for, and which kept
  // passwords (by index) were tried for it.
  bool FHeader = false;
  std::string FName;
  bool FAsked = false;
  bool FRepeated = false;  // the current request came more than once
  bool FTypedHere = false; // the user typed a password for the current request
  std::vector<size_t> FTried;
  void Drop(size_t Index);

  // The password the library is using in this command, if any (index), and
  // whether the user typed it for the current request as a new one.
  size_t FInUse = 0;
  bool FAnswered = false;
  bool FTypedNow = false;
  bool FHeaderAnswered = false;
  // Set by a wrong header password; lasts until the next request is
  // answered or another command starts.
  bool FHeaderWasWrong = false;
  std::vector<std::string> FPasswords;
};

// The passwords of the archive that was open, carried while another one is
// opened: if that fails, the one that was open is read again and gets its
// own passwords back (and no other archive ever sees them). Wiped when
// forgotten.
class PasswordCarry {
 public:
  PasswordCarry() = default;
  ~PasswordCarry() { Forget(); }
  PasswordCarry(const PasswordCarry&) = delete;
  PasswordCarry& operator=(const PasswordCarry&) = delete;

  void Keep(const std::vector<std::string>& Passwords);
  // The next HandTo is for the archive they belong to.
  void Arm() { FArmed = true; }
  // Gives them to Memory when armed, and then holds none; else does nothing.
  void HandTo(PasswordMemory& Memory);
  void Forget();

 private:
  std::vector<std::string> FPasswords;
  bool FArmed = false;
};
