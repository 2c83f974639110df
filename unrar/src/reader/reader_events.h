// What the reader needs from whoever drives it: volume and password
// requests. The C interface maps these onto the caller's callbacks.
#pragma once

#include <string>

namespace unrar {

class ReaderEvents {
 public:
  virtual ~ReaderEvents() = default;
  // The volume `name` is missing; the answer may rewrite the name. False
  // stops the request.
  virtual bool askVolume(std::string& name) = 0;
  // The reader has just moved to `name`. False stops the request.
  virtual bool volumeChanged(const std::string& name) = 0;
  // A password is needed; false (or an empty answer) means none is given.
  virtual bool askPassword(std::string& password) = 0;
};

// Events for a reader that only looks at a volume: nothing is asked, so
// encrypted headers stay unread and a missing volume ends the request.
class NoQuestions final : public ReaderEvents {
 public:
  bool askVolume(std::string&) override { return false; }
  bool volumeChanged(const std::string&) override { return true; }
  bool askPassword(std::string&) override { return false; }
};

}  // namespace unrar
