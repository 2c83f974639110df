// Which entries of an archive are the pages of a comic, and in what order:
// its images in natural order of their names ("page2" before "page10").
// An archive reads as a comic when it is a ".cbr" or when most of its files
// (more than half) are images.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct ComicEntry {
  QString Name;  // the stored name, '/' between folders
  bool Folder = false;
  bool Link = false;
};

// Indexes into Entries of the pages in reading order, or none when the
// archive is not a comic. Folders, links and files without an image suffix
// (lower case in ImageSuffixes) are no pages, nor is the metadata some
// systems store beside files ("__MACOSX/", names starting "._").
std::vector<int> ComicPageOrder(const QString& ArchivePath, const std::vector<ComicEntry>& Entries,
                                const QStringList& ImageSuffixes);
