#include "PasswordMemory.h"

#include <string.h>

#include <algorithm>

namespace {

// All the storage the string holds, not only its characters: a short
// password lives inside the string object itself.
void Wipe(std::string& Text) {
  ::explicit_bzero(Text.data(), Text.capacity());
  Text.clear();
}

// A vector that grows or shrinks in place moves its strings and gives up
// storage that still holds copies of short passwords: the list is rebuilt
// in fresh storage instead, and every old copy wiped.
void ReplaceWiping(std::vector<std::string>& List, std::vector<std::string>& Next) {
  for (std::string& password : List) Wipe(password);
  List.swap(Next);
}

void AddWiping(std::vector<std::string>& List, const std::string& Password) {
  std::vector<std::string> next;
  next.reserve(List.size() + 1);
  next.insert(next.end(), List.begin(), List.end());
  next.push_back(Password);
  ReplaceWiping(List, next);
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
    AddWiping(FPasswords, Password);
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
    AddWiping(FPasswords, Password);
}

void PasswordMemory::HeaderPasswordWasWrong() {
  if (FAnswered) Drop(FInUse);
  StartCommand();
  FHeaderWasWrong = true;
}

void PasswordMemory::Drop(size_t Index) {
  if (Index >= FPasswords.size()) return;
  std::vector<std::string> next;
  next.reserve(FPasswords.size() - 1);
  for (size_t i = 0; i < FPasswords.size(); ++i)
    if (i != Index) next.push_back(FPasswords[i]);
  ReplaceWiping(FPasswords, next);
  // The tried ones keep pointing at the same passwords.
  std::erase(FTried, Index);
  for (size_t& tried : FTried)
    if (tried > Index) --tried;
  FAnswered = false;
  FTypedNow = false;
}

void PasswordCarry::Keep(const std::vector<std::string>& Passwords) {
  Forget();
  std::vector<std::string> copy;
  copy.reserve(Passwords.size());
  copy.insert(copy.end(), Passwords.begin(), Passwords.end());
  ReplaceWiping(FPasswords, copy);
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
