#include "Session.h"

#include <filesystem>
#include <system_error>

#include "Json.h"
#include "Listing.h"
#include "Terminal.h"
#include "platform/files.h"
#include "platform/text.h"

namespace cli {

Session::Session(Options options, Environment env)
    : options_(std::move(options)),
      env_(env),
      prompts_(PromptSettings{env.inputIsTerminal, options_.passwordFromStdin, options_.overwrite, env.inputFd}),
      progress_(env.errorIsTerminal) {
  // Asks for a missing volume during the first listing too, and lists an
  // entry split over volumes once, with its packed size summed.
  rar_.SetReadMultiVolumeToEnd(true);
  keepEntries_ = options_.command != Command::Test && !(options_.command == Command::Extract && options_.names.empty());
  if (!env_.libraryName.empty()) rar_.SetDllName(env_.libraryName);
  bindEvents();
}

void Session::print(const std::string& text) {
  progress_.clear();
  std::fputs(text.c_str(), env_.out);
  std::fflush(env_.out);
}

void Session::bindEvents() {
  rar_.OnError = [this](TRAR*, int32_t code, TRAROperation operation) {
    outcome_.recordError(code, operation);
    if (code != ERAR_SUCCESS && operation == roListFiles) listingBroken_ = true;
  };
  rar_.OnListFile = [this](TRAR*, const TRARFileItem& item) {
    // After a failed header read the record holds no trustworthy entry.
    // Testing and extracting everything need no copy of the listing.
    if (!listingBroken_ && keepEntries_) entries_.push_back(item);
  };
  rar_.OnPasswordRequired = [this](TRAR*, bool headerPassword, const std::string& fileName,
                                   std::string& newPassword, bool& cancel) {
    progress_.clear();
    outcome_.passwordRequested = true;
    // An archive with encrypted headers asks again when it is opened for
    // testing or extraction: answer with the password that opened it for
    // the listing.
    if (headerPassword && headerPassword_) {
      newPassword = *headerPassword_;
      return;
    }
    // The request for an entry comes before its first data: it starts the entry.
    if (!headerPassword && !fileName.empty() && (!entryOpen_ || fileName != currentEntry_)) entryStarted(fileName);
    auto password = prompts_.password(headerPassword ? options_.archive : fileName);
    if (!password) {
      outcome_.passwordRefused = true;
      cancel = true;
      return;
    }
    newPassword = *password;
    if (headerPassword) headerPassword_ = *password;
  };
  rar_.OnNextVolumeRequired = [this](TRAR*, const std::string& required, std::string& newName, bool& cancel) {
    progress_.clear();
    // Testing and extracting open the archive again after the listing: a
    // volume found once is taken from the same place without asking again.
    if (auto known = volumeAnswers_.find(required); known != volumeAnswers_.end()) {
      newName = known->second;
      return;
    }
    auto answer = prompts_.volume(required);
    if (!answer) {
      outcome_.volumeRefused = true;
      outcome_.missingVolume = required;
      newName = required;
      cancel = true;
      return;
    }
    newName = *answer;
    volumeAnswers_[required] = *answer;
  };
  rar_.OnProgress = [this](TRAR*, const std::u16string& fileName, uint64_t, uint64_t archiveDone, uint64_t,
                           uint64_t) {
    if (interruptSignal() != 0) rar_.Abort();
    // The library also reports while it derives a key before any entry
    // (encrypted headers): only the stop matters then.
    if (fileName.empty()) return;
    const std::string name = platform::utf16ToUtf8(fileName);
    if (!entryOpen_ || name != currentEntry_) entryStarted(name);
    const auto total = static_cast<uint64_t>(std::max<int64_t>(rar_.ArchiveInformation()->UnCompressedSize(), 0));
    progress_.update(name, total, static_cast<uint32_t>(archiveDone));
  };
  rar_.OnReplace = [this](TRAR*, const TRARReplaceData& existing, const TRARReplaceData& incoming,
                          TRARReplace& action) {
    progress_.clear();
    switch (prompts_.replace(existing, incoming)) {
      case ReplaceAnswer::Overwrite: action = rrOverwrite; break;
      case ReplaceAnswer::Skip:
        action = rrSkip;
        keptNames_.insert(incoming.FileName);
        print("kept    " + printable(incoming.FileName) + " (exists)\n");
        break;
      case ReplaceAnswer::Stop:
        action = rrCancel;
        outcome_.replaceStopped = true;
        outcome_.stoppedAt = existing.FileName;
        break;
    }
  };
}

void Session::entryStarted(const std::string& name) {
  closeEntries(true);
  currentEntry_ = name;
  entryOpen_ = true;
}

// Writes the line of the entry in progress: OK when the run went on past it
// (or ended well), FAILED when the run ended with it.
void Session::closeEntries(bool succeeded) {
  if (!entryOpen_) return;
  entryOpen_ = false;
  const bool listed = wantedNames_.empty() || wantedNames_.count(currentEntry_) > 0;
  if (!listed || keptNames_.count(currentEntry_) > 0) return;
  if (succeeded) {
    ++entriesOk_;
    print("OK      " + printable(currentEntry_) + "\n");
  } else {
    print("FAILED  " + printable(currentEntry_) + "\n");
  }
}

bool Session::listArchive() { return rar_.OpenFile(platform::utf8ToUtf16(options_.archive)); }

int Session::fail(bool succeeded) {
  progress_.clear();
  if (const int signal = interruptSignal(); signal != 0) {
    writeError("quillfen-cli: interrupted\n");
    return 128 + signal;
  }
  if (!rar_.IsDLLLoaded()) outcome_.libraryMissing = true;
  const int code = exitCodeFor(outcome_, succeeded);
  if (code != kExitOk)
    writeError("quillfen-cli: " + printable(options_.archive) + ": " + failureMessage(outcome_, succeeded) + "\n");
  return code;
}

int Session::finishListing(bool listed) {
  const TRARArchiveInformation& info = *rar_.ArchiveInformation();
  // An archive that could not be opened at all gets only the error; one whose
  // listing broke off shows the entries read before the error.
  if (!listed && entries_.empty()) return fail(listed);
  if (options_.json) {
    print(archiveJson(info, entries_));
  } else if (options_.command == Command::List) {
    print(shortListing(info, entries_));
  } else if (options_.command == Command::ListTechnical) {
    print(technicalListing(info, entries_));
  } else {
    print(informationText(info));
  }
  return fail(listed);
}

int Session::run() {
  if (!platform::fileExists(options_.archive)) {
    writeError("quillfen-cli: " + printable(options_.archive) + ": no such archive file\n");
    return kExitDamaged;
  }
  const bool listed = listArchive();
  switch (options_.command) {
    case Command::List:
    case Command::ListTechnical:
    case Command::Info:
      return finishListing(listed);
    case Command::Test:
    case Command::Extract:
      if (!listed) return fail(false);
      {
        StopOnInterrupt stopOnInterrupt;
        return options_.command == Command::Test ? test() : extract();
      }
    case Command::Help:
      break;
  }
  return kExitUsage;
}

int Session::test() {
  progress_.start();
  const bool succeeded = rar_.Test();
  closeEntries(succeeded);
  const int code = fail(succeeded);
  if (code == kExitOk) print("All OK: " + std::to_string(entriesOk_) + " entries tested\n");
  return code;
}

std::optional<std::vector<std::u16string>> Session::wantedEntries() {
  std::vector<std::u16string> wanted;
  for (std::string name : options_.names) {
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    bool matched = false;
    for (const TRARFileItem& entry : entries_) {
      const std::string& stored = entry.FileName;
      const bool below = stored.size() > name.size() && stored.compare(0, name.size(), name) == 0 &&
                         stored[name.size()] == '/';
      if (stored == name || below) {
        matched = true;
        if (wantedNames_.insert(stored).second) wanted.push_back(platform::utf8ToUtf16(stored));
      }
    }
    if (!matched) {
      writeError("quillfen-cli: " + printable(options_.archive) + ": no entry named " + printable(name) + "\n");
      return std::nullopt;
    }
  }
  return wanted;
}

int Session::extract() {
  std::optional<std::vector<std::u16string>> wanted;
  if (!options_.names.empty()) {
    wanted = wantedEntries();
    if (!wanted) return kExitUsage;
  }
  std::error_code error;
  std::filesystem::create_directories(options_.outputDir, error);
  if (error || !platform::folderExists(options_.outputDir)) {
    outcome_.outputFailed = true;
    outcome_.outputProblem = "cannot create the folder " + printable(options_.outputDir) +
                             (error ? ": " + error.message() : std::string());
    return fail(false);
  }
  std::string destination = options_.outputDir;
  if (destination.back() != '/') destination += '/';
  progress_.start();
  const bool succeeded = rar_.Extract(destination, true, wanted ? &*wanted : nullptr);
  closeEntries(succeeded);
  const int code = fail(succeeded);
  if (code == kExitOk) {
    print("Extracted " + std::to_string(entriesOk_) + " entries into " + printable(options_.outputDir) + "\n");
    if (prompts_.skippedWithoutAsking() > 0)
      writeError("quillfen-cli: " + std::to_string(prompts_.skippedWithoutAsking()) +
                 " existing files kept (no terminal to ask; use --overwrite=always to replace them)\n");
  }
  return code;
}

}  // namespace cli
