/*
 * Filters an archive listing down to its image entries and sorts their indexes by name. The
 * entries themselves are never moved, so an index is good only for the listing it came from.
 * ComicPageOrder runs the filter, then the sort.
 */
#include "ComicPages.h"

#include <algorithm>

#include "NaturalOrder.h"

namespace {

QStringView Suffix(QStringView Name) {
  const qsizetype slash = Name.lastIndexOf(u'/');
  const qsizetype dot = Name.lastIndexOf(u'.');
  // With no slash, slash is -1, so ".png" has dot 0 <= 0 and gives none; "a/b.png" has slash 1 and
  // dot 3 and gives "png". A dot in a folder name lies before the slash and does not count.
  if (dot <= slash + 1) return {};  // none, or a name that is only ".suffix"
  return Name.mid(dot + 1);
}

bool IsMetadata(QStringView Name) {
  const QStringView base = Name.mid(Name.lastIndexOf(u'/') + 1);
  return Name.startsWith(QLatin1String("__MACOSX/")) || Name.contains(QLatin1String("/__MACOSX/")) ||
         base.startsWith(QLatin1String("._"));
}

}  // namespace

std::vector<int> ComicPages(const QString& ArchivePath, const std::vector<ComicEntry>& Entries,
                            const QStringList& ImageSuffixes) {
  std::vector<int> pages;
  size_t files = 0;
  for (size_t index = 0; index < Entries.size(); ++index) {
    const ComicEntry& entry = Entries[index];
    // Links and metadata beside the files count neither way.
    if (entry.Folder || entry.Link || IsMetadata(entry.Name)) continue;
    ++files;
    const QStringView suffix = Suffix(entry.Name);
    if (!suffix.isEmpty() && ImageSuffixes.contains(suffix, Qt::CaseInsensitive))
      pages.push_back(static_cast<int>(index));
  }
  const bool comicBook = ArchivePath.endsWith(QLatin1String(".cbr"), Qt::CaseInsensitive);
  // Exactly half is not enough: 5 images among 10 files give 10 <= 10 and no pages. A ".cbr" skips
  // this test but still needs one image.
  if (pages.empty() || (!comicBook && pages.size() * 2 <= files)) return {};
  return pages;
}

void PutInReadingOrder(std::vector<int>& Pages, const std::vector<ComicEntry>& Entries) {
  std::stable_sort(Pages.begin(), Pages.end(),
                   [&](int A, int B) { return NaturalCompare(Entries[A].Name, Entries[B].Name) < 0; });
}

std::vector<int> ComicPageOrder(const QString& ArchivePath, const std::vector<ComicEntry>& Entries,
                                const QStringList& ImageSuffixes) {
  std::vector<int> pages = ComicPages(ArchivePath, Entries, ImageSuffixes);
  PutInReadingOrder(pages, Entries);
  return pages;
}
