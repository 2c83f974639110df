// make_comic_archive OUTPUT COUNT [WIDTHxHEIGHT]: writes a comic of COUNT
// pages, each a PNG of its own colour with its number large in the middle,
// stored in reverse order under names that only natural order reads right
// ("page2.png" before "page10.png"), for looking at comic mode.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "archive_writer.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTPUT COUNT [WIDTHxHEIGHT]\n", argv[0]);
    return 64;
  }
  const int count = std::atoi(argv[2]);
  int width = 600, height = 900;
  if (argc > 3) std::sscanf(argv[3], "%dx%d", &width, &height);
  if (count < 1 || width < 10 || height < 10) return 64;
  QGuiApplication app(argc, argv);  // fonts for the numbers
  std::vector<testsupport::WriterEntry> pages;
  for (int number = 1; number <= count; ++number) {
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(QColor::fromHsv((number * 37) % 360, 120, 235));
    QPainter painter(&page);
    painter.setPen(QPen(Qt::black, 6));
    painter.drawRect(page.rect().adjusted(20, 20, -21, -21));
    QFont font = painter.font();
    font.setPixelSize(height / 3);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(page.rect(), Qt::AlignCenter, QString::number(number));
    font.setPixelSize(height / 30);
    painter.setFont(font);
    painter.drawText(page.rect().adjusted(0, 0, 0, -height / 12), Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("page %1 of %2").arg(number).arg(count));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    page.save(&buffer, "PNG");
    testsupport::WriterEntry entry;
    entry.name = "pages/page" + std::to_string(number) + ".png";
    entry.data = bytes.toStdString();
    pages.insert(pages.begin(), entry);
  }
  testsupport::ArchiveWriter writer(argv[1]);
  for (const testsupport::WriterEntry& entry : pages) writer.add(entry);
  if (!writer.finish()) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
