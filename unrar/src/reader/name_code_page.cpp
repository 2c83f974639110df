#include "reader/name_code_page.h"

#include "common/locale_code_page.h"
#include "common/name_detection.h"
#include "common/utf.h"

namespace unrar {

bool NameCodePage::choose(const std::string& codePage) {
  if (!codePage.empty() && !codePageKnown(codePage)) return false;
  chosen_ = codePage;
  codePage_.clear();
  decoder_.reset();
  if (!chosen_.empty()) {
    codePage_ = chosen_;
    decoder_ = std::make_unique<CodePageDecoder>(codePage_);
  }
  return true;
}

void NameCodePage::decideFrom(const std::vector<std::string>& names) {
  if (decided()) return;
  codePage_ = detectNameCodePage(names, codePagesForLocale(environmentLocaleName()));
  decoder_ = std::make_unique<CodePageDecoder>(codePage_);
}

void NameCodePage::apply(EntryHeader& e) {
  if (!decoder_) decideFrom({e.codePageName});
  std::string name = decoder_->decode(e.codePageName);
  // '\\' is the stored path separator, whatever the host.
  for (char& c : name)
    if (c == '\\') c = '/';
  e.name = std::move(name);
  e.nameW = utf8ToUtf16(e.name);
}

}  // namespace unrar
