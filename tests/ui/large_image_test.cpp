// Large pages in comic mode and the preview: decoded no larger than they
// can be shown, so an 8000 x 8000 page shows instead of being refused, and
// keeps what it shows (left red, right blue). (The thumbnailer's test reads
// 16000 x 16000 covers.)
#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <cstdlib>

#include "PageDecoder.h"
#include "PreviewContent.h"
#include "large_image.h"

namespace {

TEST(LargeImages, PagesAndPreviewsAreDecodedAtTheSizeTheyAreShown) {
  ImageBound bound;
  bound.MaxWidth = 2000;
  bound.MaxPixels = 4 << 20;
  const struct {
    const char* name;
    std::string data;
    QSize shown;
  } cases[] = {
      {"8000 x 8000 JPEG", testsupport::LargeJpeg(8000, 8000), QSize(2000, 2000)},
      {"8000 x 8000 PNG", testsupport::LargePng(8000, 8000), QSize(2000, 2000)},
      {"a tall strip keeps its height within the pixel ceiling", testsupport::LargePng(500, 20000),
       QSize(500, 20000) * std::sqrt(double(bound.MaxPixels) / (500.0 * 20000.0))},
      {"a small page stays as it is", testsupport::LargeJpeg(300, 200), QSize(300, 200)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray bytes = QByteArray::fromStdString(c.data);
    QString error;
    const QImage page = PageDecoder::Read(bytes, error, bound);
    ASSERT_FALSE(page.isNull()) << error.toStdString();
    EXPECT_LE(std::abs(page.width() - c.shown.width()), 1) << page.width();
    EXPECT_LE(std::abs(page.height() - c.shown.height()), 1) << page.height();
    EXPECT_GT(QColor(page.pixel(page.width() / 8, page.height() / 2)).red(), 200);
    EXPECT_GT(QColor(page.pixel(page.width() * 7 / 8, page.height() / 2)).blue(), 200);

    const preview::PreviewContent content = preview::DecodeContent(bytes, false, "windows-1252", bound);
    EXPECT_EQ(content.What, preview::PreviewContent::Kind::Image);
    EXPECT_EQ(content.Picture.size(), page.size());
  }
}

// A large image that can only be read whole (interlaced PNG) is refused
// within the reader's memory limit, saying why, rather than taking memory.
TEST(LargeImages, ALargeImageThatMustBeReadWholeIsRefusedWithAReason) {
  QString error;
  const QImage page = PageDecoder::Read(QByteArray::fromStdString(testsupport::LargePng(8000, 8000, true)), error);
  EXPECT_TRUE(page.isNull());
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
