#include "ScaledImageReader.h"

#include <png.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kLeastScreenBound = 4096;

struct PngInput {
  const png_byte* Data;
  size_t Size;
  size_t Position;
  char Error[128];
};

void ReadPngBytes(png_structp Png, png_bytep Out, png_size_t Count) {
  auto* input = static_cast<PngInput*>(png_get_io_ptr(Png));
  if (Count > input->Size - input->Position) png_error(Png, "the image data is cut short");
  std::memcpy(Out, input->Data + input->Position, Count);
  input->Position += Count;
}

void PngFailed(png_structp Png, png_const_charp Message) {
  auto* input = static_cast<PngInput*>(png_get_error_ptr(Png));
  std::snprintf(input->Error, sizeof input->Error, "%s", Message);
  png_longjmp(Png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// The state of one reduced PNG read. Everything with a destructor lives
// here, outside the frames an error jump of the PNG library skips.
struct PngJob {
  QSize Target;
  QImage Result;
  std::vector<png_byte> Row;         // one source row, RGBA
  std::vector<int> Column;           // the reduced column of each source column
  std::vector<uint32_t> PerColumn;   // how many source columns each reduced one takes
  std::vector<uint64_t> Sums;        // four a reduced pixel: premultiplied blue, green, red; alpha
  bool Interlaced = false;
};

// Reads the rows, summing each block of source pixels into its reduced
// pixel. Errors leave through the PNG library's jump.
void ReadRows(png_structp Png, png_infop Info, PngJob& Job) {
  png_read_info(Png, Info);
  const png_uint_32 width = png_get_image_width(Png, Info);
  const png_uint_32 height = png_get_image_height(Png, Info);
  if (png_get_interlace_type(Png, Info) != PNG_INTERLACE_NONE) {
    Job.Interlaced = true;
    return;
  }
  // Every colour type becomes 8-bit RGBA.
  png_set_expand(Png);
  png_set_strip_16(Png);
  png_set_gray_to_rgb(Png);
  png_set_add_alpha(Png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(Png, Info);
  if (png_get_rowbytes(Png, Info) != static_cast<size_t>(width) * 4) png_error(Png, "unexpected row layout");
  const int targetWidth = Job.Target.width();
  const int targetHeight = Job.Target.height();
  Job.Row.resize(static_cast<size_t>(width) * 4);
  Job.Column.resize(width);
  Job.PerColumn.assign(static_cast<size_t>(targetWidth), 0);
  for (png_uint_32 x = 0; x < width; ++x) {
    Job.Column[x] = static_cast<int>(uint64_t{x} * static_cast<uint64_t>(targetWidth) / width);
    ++Job.PerColumn[static_cast<size_t>(Job.Column[x])];
  }
  Job.Sums.assign(static_cast<size_t>(targetWidth) * 4, 0);
  const auto reducedRow = [&](png_uint_32 y) {
    return static_cast<int>(uint64_t{y} * static_cast<uint64_t>(targetHeight) / height);
  };
  uint64_t rowsSummed = 0;
  for (png_uint_32 y = 0; y < height; ++y) {
    png_read_row(Png, Job.Row.data(), nullptr);
    for (png_uint_32 x = 0; x < width; ++x) {
      const png_byte* p = &Job.Row[static_cast<size_t>(x) * 4];
      const uint64_t alpha = p[3];
      uint64_t* sum = &Job.Sums[static_cast<size_t>(Job.Column[x]) * 4];
      sum[0] += p[2] * alpha;
      sum[1] += p[1] * alpha;
      sum[2] += p[0] * alpha;
      sum[3] += alpha;
    }
    ++rowsSummed;
    const int targetRow = reducedRow(y);
    if (y + 1 < height && reducedRow(y + 1) == targetRow) continue;
    auto* out = reinterpret_cast<QRgb*>(Job.Result.scanLine(targetRow));
    for (int x = 0; x < targetWidth; ++x) {
      const uint64_t count = uint64_t{Job.PerColumn[static_cast<size_t>(x)]} * rowsSummed;
      const uint64_t* sum = &Job.Sums[static_cast<size_t>(x) * 4];
      if (count == 0) {
        out[x] = 0;
        continue;
      }
      // The colour sums carry alpha (0 to 255) as a factor: premultiplied.
      const auto colour = [count](uint64_t value) {
        return static_cast<int>((value + count * 255 / 2) / (count * 255));
      };
      out[x] = qRgba(colour(sum[2]), colour(sum[1]), colour(sum[0]), static_cast<int>((sum[3] + count / 2) / count));
    }
    std::fill(Job.Sums.begin(), Job.Sums.end(), 0);
    rowsSummed = 0;
  }
  png_read_end(Png, nullptr);
}

// False when the PNG library reported an error (its jump lands here).
bool RunPngRead(png_structp Png, png_infop Info, PngJob* Job) {
  if (setjmp(png_jmpbuf(Png)) != 0) return false;
  ReadRows(Png, Info, *Job);
  return true;
}

// Reads a non-interlaced PNG row by row into an image of Target, each
// pixel the mean of the source pixels it covers: besides the result only
// one source row and one row of sums are held. Null on failure (Error
// set); Handled false for an interlaced image, which is left to the whole
// read.
QImage ReadPngReduced(const QByteArray& Data, const QSize& Target, bool& Handled, QString& Error) {
  Handled = true;
  PngInput input{reinterpret_cast<const png_byte*>(Data.constData()), static_cast<size_t>(Data.size()), 0, {}};
  PngJob job;
  job.Target = Target;
  job.Result = QImage(Target, QImage::Format_ARGB32_Premultiplied);
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &input, PngFailed, PngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (info == nullptr || job.Result.isNull()) {
    png_destroy_read_struct(png ? &png : nullptr, nullptr, nullptr);
    Error = QCoreApplication::translate("ScaledImageReader", "not enough memory for the image");
    return QImage();
  }
  png_set_read_fn(png, &input, ReadPngBytes);
  png_set_user_limits(png, 1u << 20, 1u << 20);
  const bool read = RunPngRead(png, info, &job);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!read) {
    Error = QString::fromUtf8(input.Error);
    return QImage();
  }
  if (job.Interlaced) {
    Handled = false;
    return QImage();
  }
  return std::move(job.Result);
}

}  // namespace

QSize SizeWithin(const QSize& Size, const ImageBound& Bound) {
  if (Size.isEmpty()) return Size;
  const double w = Size.width(), h = Size.height();
  double scale = 1.0;
  scale = std::min(scale, Bound.MaxWidth / w);
  scale = std::min(scale, Bound.MaxHeight / h);
  const auto pixels = static_cast<double>(Bound.MaxPixels);
  if (w * h > pixels) scale = std::min(scale, std::sqrt(pixels / (w * h)));
  if (scale >= 1.0) return Size;
  return QSize(std::max(1, static_cast<int>(w * scale)), std::max(1, static_cast<int>(h * scale)));
}

QImage ReadImageWithin(const QByteArray& Data, const ImageBound& Bound, QString& Error) {
  QBuffer buffer;
  buffer.setData(Data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // Pages shot with a camera carry their orientation in their metadata. The
  // reader's allocation limit keeps what is still read whole (formats that
  // cannot decode at a smaller size) from taking the machine's memory.
  reader.setAutoTransform(true);
  const QSize stored = reader.size();
  if (stored.isValid()) {
    // The bound applies to the image as shown; the decoder works on it as
    // stored, before a quarter turn.
    ImageBound bound = Bound;
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) std::swap(bound.MaxWidth, bound.MaxHeight);
    const QSize target = SizeWithin(stored, bound);
    if (target != stored) {
      if (reader.format() == "png") {
        bool handled = false;
        QImage image = ReadPngReduced(Data, target, handled, Error);
        if (handled) return image;
        Error.clear();
      }
      reader.setScaledSize(target);
    }
  }
  QImage image = reader.read();
  if (image.isNull()) Error = reader.errorString();
  return image;
}

ImageBound ScreenBound() {
  ImageBound bound;
  int widest = kLeastScreenBound;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QSize size = screen->size() * screen->devicePixelRatio();
    widest = std::max({widest, size.width(), size.height()});
  }
  bound.MaxWidth = widest;
  return bound;
}
