// Marks the window busy with an archive command for as long as it lives:
// Set(true) when made, Set(false) when it ends, however the command ends.
#pragma once

#include <functional>

class BusyScope {
 public:
  explicit BusyScope(const std::function<void(bool)>& Set) : FSet(Set) { FSet(true); }
  ~BusyScope() { FSet(false); }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  const std::function<void(bool)>& FSet;
};
