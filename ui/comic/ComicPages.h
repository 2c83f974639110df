// Which entries of an archive are the pages of a comic, and in what order:
// its images in natural order of their names ("page2" before "page10").
// An archive reads as a comic when it is a ".cbr" or when most of its files
// (more than half) are images.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <vector>

struct ComicEntry {
  // The stored name, '/' between folders; a view, so that a listing of a
  // million rows is looked at without copying its names.
  QStringView Name;
  bool Folder = false;
  bool Link = false;
};

// Indexes into Entries of the pages in archive order, or none when the
// archive is not a comic. Folders, links and files without an image suffix
// (lower case in ImageSuffixes) are no pages, nor is the metadata some
// systems store beside files ("__MACOSX/", names starting "._").
std::vector<int> ComicPages(const QString& ArchivePath, const std::vector<ComicEntry>& Entries,
                            const QStringList& ImageSuffixes);
// Puts such pages in reading order. Apart from ComicPages, so that a long
// listing is sorted only when it is read as a comic.
void PutInReadingOrder(std::vector<int>& Pages, const std::vector<ComicEntry>& Entries);
// Both: the pages in reading order.
std::vector<int> ComicPageOrder(const QString& ArchivePath, const std::vector<ComicEntry>& Entries,
                                const QStringList& ImageSuffixes);
