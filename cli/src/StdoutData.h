// x -O: entries are extracted one at a time into a private folder and copied
// from there to standard output, each file removed once it is copied, so the
// disk holds at most one entry at a time.
#pragma once

#include <cstdio>
#include <string>

namespace cli {

class StdoutData {
 public:
  StdoutData();  // makes the private folder under $TMPDIR (or /tmp)
  ~StdoutData();  // removes it with whatever is left in it
  StdoutData(const StdoutData&) = delete;
  StdoutData& operator=(const StdoutData&) = delete;

  bool ready() const { return !folder_.empty(); }
  // The folder to extract into, without the trailing '/'.
  const std::string& folder() const { return folder_; }

  // Copies the file that flat extraction wrote for `fileName` (a last name
  // component) to `out` and removes it. Anything but a regular file (a
  // link) is removed and gives no bytes, so nothing outside the folder is
  // ever read. False with the reason when copying fails.
  bool deliver(const std::string& fileName, std::FILE* out, std::string& problem);

 private:
  std::string folder_;
};

}  // namespace cli
