/*
 * Turns the format names Qt reports into file suffixes, so the result depends on the image plugins
 * present.
 */
#include "ImageSuffixes.h"

#include <QImageReader>

QStringList PageImageSuffixes() {
  QStringList suffixes;
  for (const QByteArray& format : QImageReader::supportedImageFormats()) suffixes << QString::fromLatin1(format).toLower();
  // Aliases are added only beside a format Qt reads, so none stands for an unreadable one.
  if (suffixes.contains(QLatin1String("jpeg"))) suffixes << QStringLiteral("jpg") << QStringLiteral("jpe");
  if (suffixes.contains(QLatin1String("tiff"))) suffixes << QStringLiteral("tif");
  // Formats that are no page of a comic.
  for (const char* skip : {"svg", "svgz", "ico", "cur", "pbm", "pgm", "ppm", "xbm", "xpm", "icns"})
    suffixes.removeAll(QLatin1String(skip));
  return suffixes;
}
