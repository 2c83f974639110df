#include "Session.h"

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <string.h>
#include <filesystem>
#include <system_error>
#include <utility>

#include "ErrorText.h"
#include "ArchiveFolderName.h"
#include "Json.h"
#include "MemoryCeiling.h"
#include "Terminal.h"
#include "platform/files.h"
#include "platform/text.h"

namespace cli {
namespace {

ListingWriter::Kind listingKind(Command command) {
  switch (command) {
    case Command::ListTechnical: return ListingWriter::Kind::Technical;
    case Command::Info: return ListingWriter::Kind::Information;
    default: return ListingWriter::Kind::Short;
  }
}

std::string lastComponent(const std::string& name) {
  const size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

Session::Session(Options options, Environment env)
    : options_(std::move(options)),
      env_(env),
      prompts_(PromptSettings{env.inputIsTerminal, options_.passwordFromStdin, options_.overwrite, env.inputFd}),
      keyring_(options_.keyring, options_.remember),
      passwords_(prompts_, options_.passwordFile, env.inputFd),
      progress_(env.errorIsTerminal),
      selection_(options_.names, options_.excludes),
      results_(options_.json) {
  // Asks for a missing volume during the first listing too, and lists an
  // entry split over volumes once, with its packed size summed.
  rar_.SetReadMultiVolumeToEnd(true);
  rar_.SetStopOnFirstError(options_.stopOnError);
  rar_.SetMaxMemoryMiB(options_.maxMemoryMiB != 0 ? options_.maxMemoryMiB : kDefaultMaxMemoryMiB);
  rar_.SetNameEncoding(options_.encoding);
  if (!env_.libraryName.empty()) rar_.SetDllName(env_.libraryName);
  const bool listingCommand = options_.command == Command::List || options_.command == Command::ListTechnical ||
                              options_.command == Command::Info;
  if (listingCommand)
    listing_ = std::make_unique<ListingWriter>(listingKind(options_.command), options_.json, options_.archive,
                                               [this](const std::string& text) { print(text, false); });
  bindEvents();
  bindEntryRun();
  if (env_.watch) env_.watch(rar_);
}

Session::~Session() {
  if (headerPassword_ && !headerPassword_->empty()) ::explicit_bzero(headerPassword_->data(), headerPassword_->size());
}

void Session::print(const std::string& text, bool flush) {
  progress_.clear();
  std::fwrite(text.data(), 1, text.size(), env_.out);
  if (flush && env_.outIsTerminal) std::fflush(env_.out);
}

void Session::status(const std::string& text) {
  if (options_.toStdout) {
    progress_.clear();
    writeError(text);
  } else {
    print(text);
  }
}

void Session::bindEvents() {
  rar_.OnError = [this](TRAR*, int32_t code, TRAROperation operation) {
    const int systemError = errno;  // the cause of a failed write, before anything else runs
    if (stage_ == Stage::Processing && operation != roInitArchive) {
      entries_.ErrorReported(rar_, code, systemError);
      return;
    }
    outcome_.recordError(code, operation);
    if (code != ERAR_SUCCESS && operation == roListFiles) listingBroken_ = true;
    if (code != ERAR_SUCCESS && code != ERAR_END_ARCHIVE && operation == roInitArchive) {
      if (stage_ == Stage::Listing) {
        openFailed_ = true;
        outcome_.openResult = rar_.OpenResult();
      } else {
        runFailure(code == textformat::kNoArchiveHandle ? openFailureText(rar_.OpenResult(), outcome_.passwordsGiven > 0)
                                                         : describeErrorCode(code),
                   kExitDamaged);
      }
    }
  };
  rar_.OnListFile = [this](TRAR*, const TRARFileItem& item) {
    // After a failed header read the record holds no trustworthy entry.
    if (!listingBroken_) listed(item);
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
    if (!headerPassword && stage_ == Stage::Processing) {
      entries_.EntrySeen(platform::utf16ToUtf8(rar_.CurrentFileName()));
      entryFacts_.passwordAsked = true;
    }
    // The keyring's password for the set comes first (--keyring), then the
    // list's or the prompt's.
    auto password = keyring_.offer(rar_);
    if (!password) {
      password = passwords_.next(headerPassword ? options_.archive : fileName);
      if (password) keyring_.given(*password);
    }
    if (!password) {
      outcome_.passwordRefused = true;
      if (!headerPassword) entryFacts_.passwordRefused = true;
      cancel = true;
      return;
    }
    ++outcome_.passwordsGiven;
    if (!headerPassword) entryFacts_.passwordGiven = true;
    newPassword = *password;
    if (headerPassword) headerPassword_ = *password;
    ::explicit_bzero(password->data(), password->size());
  };
  rar_.OnNextVolumeRequired = [this](TRAR*, const std::string& required, std::string& newName, bool& cancel) {
    progress_.clear();
    // Testing and extracting open the archive again after the listing: a
    // volume found once is taken from the same place without asking again,
    // and one refused once is refused again.
    if (auto known = volumeAnswers_.find(required); known != volumeAnswers_.end()) {
      newName = known->second;
      return;
    }
    std::optional<std::string> answer;
    if (!refusedVolumes_.contains(required)) answer = prompts_.volume(required);
    if (!answer) {
      refusedVolumes_.insert(required);
      outcome_.volumeRefused = true;
      outcome_.missingVolume = required;
      // The entry whose data was being read; during a header read this is
      // still the previous entry, and the header's error tells them apart.
      entries_.VolumeRefused(required, platform::utf16ToUtf8(rar_.CurrentFileName()));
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
    if (stage_ == Stage::Processing) entries_.EntrySeen(name);
    const auto total = static_cast<uint64_t>(std::max<int64_t>(rar_.ArchiveInformation()->UnCompressedSize(), 0));
    progress_.update(name, total, static_cast<uint32_t>(archiveDone));
  };
  // Bound with --overwrite=always too: two entries of the archive that
  // resolve to one path are never replaced without a word.
  rar_.OnReplace = [this](TRAR*, const TRARReplaceData& existing, const TRARReplaceData& incoming,
                          TRARReplace& action) {
      progress_.clear();
      const std::string name = platform::utf16ToUtf8(rar_.CurrentFileName());
      // The previous entry is done (with -O its file is copied out and gone).
      if (stage_ == Stage::Processing) entries_.EntrySeen(name);
      if (options_.toStdout) return;  // the file is a leftover of this run's own folder
      const ReplaceAnswer answer = options_.overwrite == OverwriteMode::Always ? ReplaceAnswer::Overwrite
                                                                               : prompts_.replace(existing, incoming);
      switch (answer) {
        case ReplaceAnswer::Overwrite:
          action = rrOverwrite;
          entryReplacesEarlier_ = existing.WrittenThisRun;
          break;
        case ReplaceAnswer::Skip:
          action = rrSkip;
          entries_.CloseEntry();
          // An entry whose data is not written because an earlier entry of
          // this archive took its path fails the run: its data is lost.
          if (existing.WrittenThisRun)
            report({name, EntryResult::Kept, "an earlier entry was extracted to the same path; that one kept",
                    kExitWrite});
          else
            report({name, EntryResult::Kept, "exists", kExitOk});
          break;
        case ReplaceAnswer::Stop:
          action = rrCancel;
          entries_.CloseEntry();
          replaceStopped_ = true;
          outcome_.stoppedAt = existing.FileName;
          break;
      }
    };
}

void Session::listed(const TRARFileItem& item) {
  const bool wanted = options_.command == Command::Info || selection_.wants(item.FileName);
  if (!wanted) return;
  if (listing_) {
    listing_->entry(item);
    return;
  }
  ++wantedCount_;
  // Everything wanted: the component needs no list of names.
  if (!selection_.everything()) wanted_.push_back(item.FileNameW);
}

bool Session::allPatternsMatched() {
  const std::vector<std::string> unmatched = selection_.unmatched();
  for (const std::string& pattern : unmatched)
    writeError("quillfen-cli: " + printable(options_.archive) + ": no entry matches " + printable(pattern) + "\n");
  return unmatched.empty();
}

int Session::fail(bool succeeded) {
  progress_.clear();
  if (const int signal = interruptSignal(); signal != 0) {
    writeError("quillfen-cli: interrupted\n");
    return 128 + signal;
  }
  if (!rar_.IsDLLLoaded()) {
    outcome_.libraryMissing = true;
    outcome_.libraryName = rar_.DllName();
  }
  const int code = exitCodeFor(outcome_, succeeded);
  if (code != kExitOk)
    writeError("quillfen-cli: " + printable(options_.archive) + ": " + failureMessage(outcome_, succeeded) + "\n");
  return code;
}

int Session::finishListing(bool listed) {
  listing_->finish(*rar_.ArchiveInformation(), listed);
  std::fflush(env_.out);
  const int code = fail(listed);
  if (code != kExitOk) return code;
  return allPatternsMatched() ? kExitOk : kExitUsage;
}

int Session::run() {
  if (platform::folderExists(options_.archive)) {
    writeError("quillfen-cli: " + printable(options_.archive) + ": is a folder, not an archive file\n");
    return kExitDamaged;
  }
  if (!platform::fileExists(options_.archive)) {
    writeError("quillfen-cli: " + printable(options_.archive) + ": no such archive file\n");
    return kExitDamaged;
  }
  if (const auto ended = tryPasswordList()) return *ended;
  const bool listed = rar_.OpenFile(platform::utf8ToUtf16(options_.archive));
  switch (options_.command) {
    case Command::List:
    case Command::ListTechnical:
    case Command::Info:
      return finishListing(listed);
    case Command::Test:
    case Command::Extract:
      return process(listed);
    case Command::Audit:
    case Command::Convert:
    case Command::Help:
    case Command::Version:
      break;
  }
  return kExitUsage;
}

std::optional<int> Session::tryPasswordList() {
  if (!passwords_.hasList()) return std::nullopt;
  if (!passwords_.loadList()) {
    writeError("quillfen-cli: " + passwords_.error() + "\n");
    return kExitPassword;
  }
  const TRARPasswordTrial trial = rar_.TryPasswords(platform::utf8ToUtf16(options_.archive), passwords_.candidates());
  progress_.clear();
  const std::string tried = std::to_string(passwords_.candidates().size());
  switch (trial.Code) {
    case ERAR_SUCCESS:
      if (trial.NotNeeded) return std::nullopt;  // nothing encrypted: the list is not needed
      passwords_.choose(trial.Found);
      writeError("quillfen-cli: the password on line " + std::to_string(passwords_.lineOf(trial.Found)) + " of " +
                 passwords_.listName() + " fits" + (trial.Verified ? "" : " (its checksum came out right)") + "\n");
      return std::nullopt;
    case ERAR_BAD_PASSWORD:
      writeError("quillfen-cli: " + printable(options_.archive) + ": wrong password: none of the " + tried +
                 " passwords in " + passwords_.listName() + " fits\n");
      return kExitPassword;
    case ERAR_BAD_PASSWORD_OR_DATA:
      writeError("quillfen-cli: " + printable(options_.archive) + ": wrong password or damaged data: none of the " +
                 tried + " passwords in " + passwords_.listName() + " passes the checksum of the entry tried\n");
      return kExitPassword;
    case ERAR_UNKNOWN:
      writeError("quillfen-cli: " + printable(options_.archive) +
                 ": the password list cannot be tried on this archive (stopped, or no encrypted entry that can be "
                 "read on its own)\n");
      return kExitPassword;
    default:
      // Not an archive, a missing volume...: the listing meets it again and says so.
      return std::nullopt;
  }
}

// A listing that broke off (a damaged header, a refused volume) still lets t
// and x rescue the entries before the break; one that could not open the
// archive, or was refused its header password, does not.
bool Session::mayGoOnAfterListing(bool listed) const {
  if (options_.stopOnError && !listed) return false;
  return MayGoOnAfterListing(rar_, {listed, openFailed_, outcome_.passwordRefused, outcome_.volumeRefused});
}

int Session::process(bool listed) {
  if (!mayGoOnAfterListing(listed)) return fail(false);
  if (!allPatternsMatched()) return kExitUsage;
  // The run meets whatever broke the listing again and reports it there.
  if (options_.command == Command::Extract && !options_.toStdout) {
    std::error_code error;
    std::filesystem::create_directories(options_.outputDir, error);
    if (error || !platform::folderExists(options_.outputDir)) {
      outcome_ = Outcome{};
      outcome_.outputFailed = true;
      outcome_.outputProblem = "cannot create the folder " + printable(options_.outputDir) +
                               (error ? ": " + error.message() : std::string());
      return fail(false);
    }
    extractFolder_ = options_.outputDir;
    if (options_.intoFolder) {
      extractFolder_ = CreateUniqueFolder(options_.outputDir, FolderNameForArchive(options_.archive));
      if (extractFolder_.empty()) {
        outcome_ = Outcome{};
        outcome_.outputFailed = true;
        outcome_.outputProblem = "cannot create a folder for the archive in " + printable(options_.outputDir) + ": " +
                                 std::strerror(errno);
        return fail(false);
      }
    }
    destination_ = extractFolder_;
    if (destination_.back() != '/') destination_ += '/';
  }
  if (options_.toStdout) {
    stdoutData_ = std::make_unique<StdoutData>();
    if (!stdoutData_->ready()) {
      writeError("quillfen-cli: cannot make a private folder for -O: " + std::string(std::strerror(errno)) + "\n");
      return kExitWrite;
    }
    destination_ = stdoutData_->folder() + "/";
  }

  stage_ = Stage::Processing;
  entries_.Start(rar_);
  StopOnInterrupt stopOnInterrupt;
  progress_.start();
  const bool everything = selection_.everything();
  if (!everything && wanted_.empty()) return finishProcessing(true);  // all left out
  bool succeeded = false;
  if (options_.command == Command::Test)
    succeeded = rar_.Test();
  else
    succeeded = rar_.Extract(destination_, !options_.toStdout, everything ? nullptr : &wanted_);
  return finishProcessing(succeeded);
}

void Session::bindEntryRun() {
  entries_.OnStarted = [this](const std::string&) {
    entryFacts_ = EntryFailureFacts{};
    entryReplacesEarlier_ = false;
  };
  entries_.OnFinished = [this](const EntryRun::EntryEnd& end) { entryFinished(end); };
  entries_.OnStartsInMissingVolume = [this](const std::string& name) {
    report({name, EntryResult::Failed, "starts in an earlier volume that is missing; skipped", kExitVolume});
  };
  entries_.OnBroken = [this](const EntryRun::Break& stop) { runBroken(stop); };
}

void Session::entryFinished(const EntryRun::EntryEnd& end) {
  if (!end.Failed && stdoutData_) {
    std::string problem;
    if (!stdoutData_->deliver(lastComponent(end.Name), env_.out, problem)) {
      report({end.Name, EntryResult::Failed, "cannot copy to standard output: " + problem, kExitWrite});
      return;
    }
  }
  if (!end.Failed && entryReplacesEarlier_) {
    report({end.Name, EntryResult::Replaced, "an earlier entry was extracted to the same path; replaced",
            kExitWrite});
    return;
  }
  if (!end.Failed) {
    report({end.Name, EntryResult::Ok, {}, kExitOk});
    return;
  }
  entryFacts_.code = end.Code;
  entryFacts_.systemError = end.SystemError;
  entryFacts_.missingVolume = end.MissingVolume;
  entryFacts_.interrupted = interruptSignal() != 0;
  entryFacts_.memoryLimitMiB = rar_.MaxMemoryMiB();
  if (options_.command == Command::Extract)
    entryFacts_.target = options_.toStdout ? end.Name : destination_ + end.Name;
  const EntryFailure failure = describeEntryFailure(entryFacts_);
  report({end.Name, EntryResult::Failed, failure.cause, failure.exitCode});
  // A full disk (or quota) fails every later entry for the same cause: the
  // run stops here, and the end says how many entries were left unwritten.
  if (options_.command == Command::Extract && (end.SystemError == ENOSPC || end.SystemError == EDQUOT)) {
    diskFull_ = true;
    rar_.Abort();
  }
}

void Session::runBroken(const EntryRun::Break& stop) {
  if (!stop.MissingVolume.empty())
    runFailure("volume " + printable(stop.MissingVolume) + " is missing; the entries from there on cannot be read",
               kExitVolume);
  else
    runFailure("damaged header" + (stop.After.empty() ? std::string() : " after " + printable(stop.After)) + ": " +
                   describeErrorCode(stop.Code),
               stop.Code == ERAR_EOPEN ? kExitVolume : kExitDamaged);
}

void Session::report(EntryReport entry) {
  const bool show = !options_.json && (!options_.quiet || entry.result == EntryResult::Failed);
  if (show) status(EntryResults::line(entry));
  results_.add(std::move(entry));
}

void Session::runFailure(const std::string& cause, int exitCode) {
  progress_.clear();
  writeError("quillfen-cli: " + printable(options_.archive) + ": " + cause + "\n");
  results_.addRunFailure(cause, exitCode);
}

int Session::finishProcessing(bool succeeded) {
  entries_.Finish(interruptSignal() != 0);
  progress_.clear();
  if (const int signal = interruptSignal(); signal != 0) {
    writeError("quillfen-cli: interrupted\n");
    if (options_.json) print(results_.json(options_.archive));
    return 128 + signal;
  }
  if (replaceStopped_) {
    runFailure("stopped: " + printable(outcome_.stoppedAt) + " exists", kExitWrite);
  } else if (diskFull_) {
    const size_t handled = results_.ok() + results_.failed() + results_.kept();
    const size_t left = wantedCount_ > handled ? wantedCount_ - handled : 0;
    runFailure(std::string("no space left on the device: stopped; ") + std::to_string(left) +
                   (left == 1 ? " more entry was" : " more entries were") + " not written",
               kExitWrite);
  } else if (!succeeded && !results_.anyFailure()) {
    runFailure(rar_.IsDLLLoaded() ? "the archive could not be read again" : "the RAR library cannot be loaded",
               kExitDamaged);
  }
  if (results_.failed() > 0)
    writeError("quillfen-cli: " + printable(options_.archive) + ": " +
               (results_.failed() == 1 ? results_.firstFailure()
                                       : std::to_string(results_.failed()) + " entries failed, the first " +
                                             results_.firstFailure()) +
               "\n");
  if (options_.json) {
    print(results_.json(options_.archive));
  } else if (results_.anyFailure()) {
    status((options_.command == Command::Test ? "Test: " : "Extract: ") + results_.summary() + "\n");
  } else if (!options_.quiet) {
    if (options_.command == Command::Test)
      status("All OK: " + std::to_string(results_.ok()) + " entries tested\n");
    else if (options_.toStdout)
      status("Wrote " + std::to_string(results_.ok()) + " entries to standard output\n");
    else
      status("Extracted " + std::to_string(results_.ok()) + " entries into " + printable(extractFolder_) + "\n");
  }
  if (!results_.anyFailure() && options_.command == Command::Extract && prompts_.skippedWithoutAsking() > 0)
    writeError("quillfen-cli: " + std::to_string(prompts_.skippedWithoutAsking()) +
               " existing files kept (no terminal to ask; use --overwrite=always to replace them)\n");
  return results_.exitCode();
}

}  // namespace cli
