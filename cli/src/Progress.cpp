#include "Progress.h"

#include <algorithm>
#include <cstdio>

#include "TextFormat.h"
#include "Terminal.h"
#include "Listing.h"

namespace cli {

std::string speedText(uint64_t bytes, double seconds) {
  if (seconds <= 0) return "-";
  const auto perSecond = static_cast<int64_t>(static_cast<double>(bytes) / seconds);
  return FormatSize(perSecond, ".") + "/s";
}

void Progress::start() {
  started_ = true;
  start_ = std::chrono::steady_clock::now();
  lastDraw_ = start_ - std::chrono::seconds(1);
  lastDone32_ = 0;
  done_ = 0;
}

void Progress::update(const std::string& entryName, uint64_t total, uint32_t done32) {
  const auto now = std::chrono::steady_clock::now();
  if (!started_) start();
  done_ += static_cast<uint32_t>(done32 - lastDone32_);
  lastDone32_ = done32;
  if (!enabled_ || now - lastDraw_ < std::chrono::milliseconds(100)) return;
  lastDraw_ = now;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  const unsigned percent = total == 0 ? 0u : static_cast<unsigned>(std::min<uint64_t>(done_ * 100 / total, 100));
  std::string name = printable(entryName);
  if (name.size() > 50) {
    size_t cut = name.size() - 47;
    while (cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) ++cut;  // whole characters
    name = "..." + name.substr(cut);
  }
  char line[160];
  std::snprintf(line, sizeof line, "\r\033[K%3u%%  %s of %s  %s  %s", percent, FormatSize(static_cast<int64_t>(done_), ".").c_str(),
                FormatSize(static_cast<int64_t>(total), ".").c_str(), speedText(done_, seconds).c_str(), name.c_str());
  writeError(line);
  shown_ = true;
}

void Progress::clear() {
  if (!shown_) return;
  writeError("\r\033[K");
  shown_ = false;
}

}  // namespace cli
