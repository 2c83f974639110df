/*
 * Keeps the passwords given so far and offers them one at a time, before anyone has to be asked.
 * Offer walks the list for one request, Remember adds a typed answer, and HeaderPasswordWasWrong
 * drops the one in use. They share positions in FPasswords (FInUse, FTried), which hold only while
 * that list keeps its order.
 */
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
}

// With passwords a and b kept, a request gets a, its repeat gets b, and the next repeat gets
// false.
bool PasswordMemory::Offer(bool Header, const std::string& Name, std::string& Password) {
  if (!FAsked || Header != FHeader || Name != FName) {
    // A new request. The library asks again within one command only when
    // the password it holds was refused, so that one is tried already.
    FAsked = true;
    FHeader = Header;
    FName = Name;
    FTried.clear();
    if (FAnswered) FTried.push_back(FInUse);
  }
  for (size_t index = 0; index < FPasswords.size(); ++index) {
    if (std::find(FTried.begin(), FTried.end(), index) != FTried.end()) continue;
    FTried.push_back(index);
    FInUse = index;
    FAnswered = true;
    FHeaderAnswered = FHeaderAnswered || Header;
    FHeaderWasWrong = false;
    Password = FPasswords[index];
    return true;
  }
  return false;
}

void PasswordMemory::Remember(const std::string& Password) {
  auto known = std::find(FPasswords.begin(), FPasswords.end(), Password);
  if (known == FPasswords.end()) {
    FPasswords.push_back(Password);
    known = FPasswords.end() - 1;
  }
  FInUse = static_cast<size_t>(known - FPasswords.begin());
  if (std::find(FTried.begin(), FTried.end(), FInUse) == FTried.end()) FTried.push_back(FInUse);
  FAnswered = true;
  FHeaderAnswered = FHeaderAnswered || FHeader;
  FHeaderWasWrong = false;
}

void PasswordMemory::HeaderPasswordWasWrong() {
  if (FAnswered && FInUse < FPasswords.size()) {
    Wipe(FPasswords[FInUse]);
    FPasswords.erase(FPasswords.begin() + static_cast<std::ptrdiff_t>(FInUse));
  }
  // The erase shifted the later positions, so the stored ones are reset. The flag is set
  // afterwards because StartCommand clears it.
  StartCommand();
  FHeaderWasWrong = true;
}
