#include "Prompts.h"

#include "Listing.h"
#include "Terminal.h"
#include "TextFormat.h"

namespace cli {
namespace {

std::string fileDescription(const TRARReplaceData& data) {
  return FormatSize(data.Size, ".") + ", " + dateTimeText(data.Time);
}

}  // namespace

std::optional<std::string> Prompts::password(const std::string& name) {
  if (settings_.passwordFromStdin) return readLine(settings_.inputFd, true);
  if (!settings_.interactive) {
    // Said once: a run that goes on past entries may meet many encrypted ones.
    if (!saidNoTerminal_)
      writeError("quillfen-cli: " + printable(name) +
                 " is encrypted: a password is needed; run on a terminal or use --password-stdin\n");
    saidNoTerminal_ = true;
    return std::nullopt;
  }
  return readLine(settings_.inputFd, true, "Password for " + printable(name) + ": ");
}

std::optional<std::string> Prompts::volume(const std::string& requiredName) {
  if (!settings_.interactive) return std::nullopt;
  auto answer = readLine(settings_.inputFd, false,
                         "Volume " + printable(requiredName) + " is missing.\nPath of that volume (empty to stop): ");
  if (!answer || answer->empty()) return std::nullopt;
  return answer;
}

ReplaceAnswer Prompts::replace(const TRARReplaceData& existing, const TRARReplaceData& incoming) {
  if (settings_.overwrite) {
    switch (*settings_.overwrite) {
      case OverwriteMode::Always: return ReplaceAnswer::Overwrite;
      case OverwriteMode::Skip: return ReplaceAnswer::Skip;
      case OverwriteMode::Stop: return ReplaceAnswer::Stop;
      case OverwriteMode::Ask: break;
    }
  }
  if (standingAnswer_) return *standingAnswer_;
  if (!settings_.interactive) {
    ++skippedWithoutAsking_;
    return ReplaceAnswer::Skip;
  }
  for (;;) {
    auto answer = readLine(settings_.inputFd, false,
                           printable(existing.FileName) + " exists (" + fileDescription(existing) +
                               ").\nReplace it with " + printable(incoming.FileName) + " (" +
                               fileDescription(incoming) + ")? [y]es, [n]o, [A]lways, [N]ever, [q]uit: ");
    if (!answer) return ReplaceAnswer::Stop;
    if (*answer == "y" || *answer == "yes") return ReplaceAnswer::Overwrite;
    if (*answer == "n" || *answer == "no") return ReplaceAnswer::Skip;
    if (*answer == "A" || *answer == "always") return *(standingAnswer_ = ReplaceAnswer::Overwrite);
    if (*answer == "N" || *answer == "never") return *(standingAnswer_ = ReplaceAnswer::Skip);
    if (*answer == "q" || *answer == "quit") return ReplaceAnswer::Stop;
  }
}

}  // namespace cli
