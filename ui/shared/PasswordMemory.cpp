#include "PasswordMemory.h"

#include <string.h>

#include <algorithm>

namespace {

void Wipe(std::string& Text) {
  if (!Text.empty()) ::explicit_bzero(Text.data(), Text.size());
  Text.clear();
}

}  // namespace

void PasswordMemory::Forget() {
  for (std::string& password : FPasswords) Wipe(password);
  FPasswords.clear();
  StartCommand();
}

void PasswordMemory::StartCommand() {
  FAsked = false;
  FHeader = false;
  FName.clear();
  FTried.clear();
  FAnswered = false;
  FHeaderAnswered = false;
  FHeaderWasWrong = false;
  FTypedNow = false;
  FRepeated = false;
  FTypedHere = false;
}

bool PasswordMemory::Offer(bool Header, const std::string& Name, std::string& Password) {
  if (!FAsked || Header != FHeader || Name != FName) {
    // A new request. The library asks again within one command only when
    // the password it holds was refused, so that one is tried already.
    FAsked = true;
    FHeader = Header;
    FName = Name;
    FTried.clear();
    FRepeated = false;
    FTypedHere = false;
    if (FAnswered) FTried.push_back(FInUse);
  } else {
    // Asked again for the same thing: the password just handed over was
    // refused. One the user typed first here is not kept, so it cannot use
    // up later attempts.
    FRepeated = true;
    if (FAnswered && FTypedNow) Drop(FInUse);
  }
  for (size_t index = 0; index < FPasswords.size(); ++index) {
    if (std::find(FTried.begin(), FTried.end(), index) != FTried.end()) continue;
    FTried.push_back(index);
    FInUse = index;
    FAnswered = true;
    FHeaderAnswered = FHeaderAnswered || Header;
    FHeaderWasWrong = false;
    FTypedNow = false;
    Password = FPasswords[index];
    return true;
  }
  return false;
}

void PasswordMemory::Remember(const std::string& Password) {
  auto known = std::find(FPasswords.begin(), FPasswords.end(), Password);
  FTypedHere = true;
  FTypedNow = known == FPasswords.end();
  if (FTypedNow) {
    FPasswords.push_back(Password);
    known = FPasswords.end() - 1;
  }
  FInUse = static_cast<size_t>(known - FPasswords.begin());
  if (std::find(FTried.begin(), FTried.end(), FInUse) == FTried.end()) FTried.push_back(FInUse);
  FAnswered = true;
  FHeaderAnswered = FHeaderAnswered || FHeader;
  FHeaderWasWrong = false;
}

void PasswordMemory::Keep(const std::string& Password) {
  if (!Password.empty() && std::find(FPasswords.begin(), FPasswords.end(), Password) == FPasswords.end())
    FPasswords.push_back(Password);
}

void PasswordMemory::HeaderPasswordWasWrong() {
  if (FAnswered) Drop(FInUse);
  StartCommand();
  FHeaderWasWrong = true;
}

void PasswordMemory::Drop(size_t Index) {
  if (Index >= FPasswords.size()) return;
  Wipe(FPasswords[Index]);
  FPasswords.erase(FPasswords.begin() + static_cast<std::ptrdiff_t>(Index));
  // The tried ones keep pointing at the same passwords.
  std::erase(FTried, Index);
  for (size_t& tried : FTried)
    if (tried > Index) --tried;
  FAnswered = false;
  FTypedNow = false;
}

void PasswordCarry::Keep(const std::vector<std::string>& Passwords) {
  Forget();
  FPasswords = Passwords;
}

void PasswordCarry::HandTo(PasswordMemory& Memory) {
  if (!FArmed) return;
  for (const std::string& password : FPasswords) Memory.Keep(password);
  Forget();
}

void PasswordCarry::Forget() {
  for (std::string& password : FPasswords) Wipe(password);
  FPasswords.clear();
  FArmed = false;
}
