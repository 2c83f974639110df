// quillfen-thumbnailer -s SIZE INPUT OUTPUT: writes the cover of the RAR
// archive INPUT, scaled to fit SIZE x SIZE pixels, as a PNG file OUTPUT, for
// the desktop's thumbnail machinery. Exit status 0 with OUTPUT written, 1
// when the archive has no cover it can show (nothing is written), 2 for a
// wrong command line.
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdio>
#include <cstring>
#include <string>

#include "CoverReader.h"
#include "ErrorText.h"
#include "ImageSuffixes.h"
#include "ScaledImageReader.h"

namespace {

constexpr int kMaxSize = 4096;
// The memory of an image that must be decoded whole, on top of the cover's
// data: with the program itself it stays within 128 MB.
constexpr int kImageAllocationMiB = 64;
// The process ends this long after the deadline if the library has not
// stopped by then (the callback is not reached while some data is decoded).
constexpr unsigned kHardStopSeconds = 5;

int Usage() {
  std::fputs("usage: quillfen-thumbnailer -s SIZE INPUT OUTPUT\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int size = 0;
  std::string input, output;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-s" && i + 1 < argc) {
      char* end = nullptr;
      const long value = std::strtol(argv[++i], &end, 10);
      if (end == argv[i] || *end != '\0' || value < 1 || value > kMaxSize) return Usage();
      size = static_cast<int>(value);
    } else if (arg == "-h" || arg == "--help") {
      std::puts("usage: quillfen-thumbnailer -s SIZE INPUT OUTPUT\n"
                "Writes the cover of the RAR archive INPUT (its first image) as a PNG file\n"
                "OUTPUT of at most SIZE x SIZE pixels.");
      return 0;
    } else if (input.empty() && !arg.empty() && arg[0] != '-') {
      input = arg;
    } else if (output.empty() && !arg.empty() && arg[0] != '-') {
      output = arg;
    } else {
      return Usage();
    }
  }
  if (size == 0 || input.empty() || output.empty()) return Usage();

  QCoreApplication app(argc, argv);
  const CoverLimits limits;
  ::alarm(static_cast<unsigned>(std::chrono::duration_cast<std::chrono::seconds>(limits.Time).count()) +
          kHardStopSeconds);

  Cover cover;
  const CoverStatus status = ReadCover(input, PageImageSuffixes(), limits, cover);
  if (status != CoverStatus::Found) {
    static const char* const kWhy[] = {"", "no image in the archive", "the archive cannot be read",
                                       "the cover could not be unpacked", "out of time"};
    // The library's words for why, where it gave a code (a wrong password
    // reads as one, never as damage).
    const std::string cause = cover.Code != 0 ? " (" + textformat::ErrorCodeText(cover.Code) + ")" : std::string();
    std::fprintf(stderr, "quillfen-thumbnailer: %s: %s%s\n", input.c_str(), kWhy[static_cast<int>(status)],
                 cause.c_str());
    return 1;
  }

  // The cover is decoded at the thumbnail's size where its format allows
  // (a 16000 x 16000 JPEG or PNG takes a few megabytes that way); what must
  // be read whole stays within the allocation limit.
  QImageReader::setAllocationLimit(kImageAllocationMiB);
  ImageBound bound;
  bound.MaxWidth = size;
  bound.MaxHeight = size;
  QString error;
  QImage image =
      ReadImageWithin(QByteArray::fromRawData(cover.Data.data(), static_cast<qsizetype>(cover.Data.size())), bound, error);
  cover.Data = std::string();
  if (image.isNull()) {
    std::fprintf(stderr, "quillfen-thumbnailer: %s: %s: %s\n", input.c_str(), qPrintable(cover.Name),
                 qPrintable(error));
    return 1;
  }
  // Formats decoded whole are fitted into the square here, keeping the
  // aspect; a smaller image stays as is.
  if (image.width() > size || image.height() > size)
    image = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // The hard stop ends here: it must not cut the output file short.
  ::alarm(0);
  if (!image.save(QString::fromStdString(output), "PNG")) {
    QFile::remove(QString::fromStdString(output));
    std::fprintf(stderr, "quillfen-thumbnailer: cannot write %s\n", output.c_str());
    return 1;
  }
  return 0;
}
