// Comic mode of the window over the real library, on archives of a few PNG
// pages made here: the menu item, keys and the counter, pages read ahead,
// pages that cannot be shown, encrypted pages and two pages side by side.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>
#include <QBuffer>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ComicMode.h"
#include "EntryProxyModel.h"
#include "FileListModel.h"
#include "FolderDlgs.h"
#include "OpenForms.h"
#include "archive_writer.h"
#include "corpus.h"
#include "qstring_printer.h"
#include "scripted_dialogs.h"

namespace {

using testsupport::ArchiveWriter;
using testsupport::WriterEntry;
using State = ComicReader::PageState;

// Page n (1-based) is filled with its own colour.
QRgb PageColour(int Number) { return QColor::fromHsv((Number * 47) % 360, 200, 220).rgb(); }

std::string Png(int Number) {
  QImage image(60, 90, QImage::Format_RGB32);
  image.fill(PageColour(Number));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

class ComicWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QSettings().remove(QStringLiteral("Comic"));
    form = std::make_unique<TOpenForm>(dialogs);
    form->ArchiveComponent()->SetDllName(UNRAR_PATH);
    form->resize(600, 500);
    form->show();
  }
  void TearDown() override { form.reset(); }

  // Writes and opens an archive of these entries.
  void Open(const std::vector<WriterEntry>& Entries, const QString& Name = QStringLiteral("comic.rar")) {
    const QString path = dir.filePath(Name);
    ArchiveWriter writer(path.toStdString());
    for (const WriterEntry& entry : Entries) writer.add(entry);
    ASSERT_TRUE(writer.finish());
    form->OpenArchive(path);
    ASSERT_EQ(form->ListModel()->rowCount(), int(Entries.size()));
  }
  // Pages 1 to Count, stored out of order and named so that only natural
  // order reads them right ("page10" after "page9").
  void OpenPages(int Count) {
    std::vector<WriterEntry> entries;
    for (int n = Count; n >= 1; --n) entries.push_back(Page(n));
    Open(entries);
  }
  static WriterEntry Page(int Number) {
    WriterEntry entry;
    entry.name = "pages/page" + std::to_string(Number) + ".png";
    entry.data = Png(Number);
    return entry;
  }

  ComicReader* Reader() const { return form->Comic()->Reader(); }
  void Enter() {
    ASSERT_TRUE(form->Comic()->ReadAction()->isEnabled());
    form->Comic()->ReadAction()->trigger();
    ASSERT_TRUE(form->Comic()->Active());
  }
  void Key(int Code) { QTest::keyClick(Reader(), Qt::Key(Code)); }
  // Waits until every page on screen is ready or failed.
  bool Settled() {
    return QTest::qWaitFor([&] {
      const ComicReader& reader = *Reader();
      const int shown = reader.TwoPages() && reader.CurrentPage() > 0 && reader.CurrentPage() + 1 < reader.PageCount() ? 2 : 1;
      for (int p = reader.CurrentPage(); p < reader.CurrentPage() + shown; ++p)
        if (reader.State(p) != State::Ready && reader.State(p) != State::Failed) return false;
      return true;
    }, 10000);
  }
  // The colour painted at a point of the canvas, as a fraction of its size.
  QRgb Painted(double X, double Y) const {
    const QImage shot = Reader()->Canvas()->grab().toImage();
    return shot.pixel(int(X * shot.width()), int(Y * shot.height()));
  }

  QTemporaryDir dir;
  ScriptedDialogs dialogs;
  std::unique_ptr<TOpenForm> form;
};

TEST_F(ComicWindowTest, ReadAsComicIsOfferedOnlyForArchivesOfImages) {
  WriterEntry text;
  text.name = "readme.txt";
  text.data = "hello";
  Open({text, Page(1)});
  EXPECT_FALSE(form->Comic()->ReadAction()->isEnabled());
  Open({text, Page(1)}, QStringLiteral("same.cbr"));
  EXPECT_TRUE(form->Comic()->ReadAction()->isEnabled());
  // The list stays what the window shows first.
  EXPECT_FALSE(form->Comic()->Active());
  // The reader covers the whole client area, the folder tree too.
  form->findChild<QAction*>(QStringLiteral("FoldersAction"))->setChecked(true);
  Enter();
  QWidget* area = form->ui.ClientArea;
  EXPECT_EQ(Reader()->geometry(), area->rect());
  for (const QPoint at : {QPoint(5, area->height() / 2), area->rect().center()}) {
    const QWidget* top = area->childAt(at);
    EXPECT_TRUE(top == Reader() || Reader()->isAncestorOf(top)) << at.x();
  }
  form->findChild<QAction*>(QStringLiteral("FoldersAction"))->setChecked(false);
}

TEST_F(ComicWindowTest, KeysTurnPagesInNaturalOrderAndEscBringsTheListBack) {
  OpenPages(10);
  form->ui.ListView->setCurrentIndex(form->ListProxy()->index(0, 0));
  const QModelIndexList selected = form->ui.ListView->selectionModel()->selectedRows();
  // The list's current row is page 10: reading starts there.
  Enter();
  EXPECT_EQ(Reader()->CounterText(), QStringLiteral("10 / 10"));
  struct Step {
    int key;
    QString counter;
  } steps[] = {
      {Qt::Key_Home, "1 / 10"},     {Qt::Key_Left, "1 / 10"},    {Qt::Key_Right, "2 / 10"},
      {Qt::Key_PageDown, "3 / 10"}, {Qt::Key_Space, "4 / 10"},   {Qt::Key_Down, "5 / 10"},
      {Qt::Key_Up, "4 / 10"},       {Qt::Key_PageUp, "3 / 10"},  {Qt::Key_Backspace, "2 / 10"},
      {Qt::Key_End, "10 / 10"},     {Qt::Key_Right, "10 / 10"},  {Qt::Key_Left, "9 / 10"},
  };
  for (const Step& step : steps) {
    Key(step.key);
    EXPECT_EQ(Reader()->CounterText(), step.counter) << QTest::toString(QKeySequence(step.key));
    ASSERT_TRUE(Settled());
    // The page painted is the one counted.
    const int number = Reader()->CurrentPage() + 1;
    EXPECT_EQ(Painted(0.5, 0.5), PageColour(number)) << number;
  }
  // A click on the right half goes on, on the left half back.
  QTest::mouseClick(Reader()->Canvas(), Qt::LeftButton, {}, QPoint(Reader()->width() * 3 / 4, 10));
  EXPECT_EQ(Reader()->CounterText(), QStringLiteral("10 / 10"));
  QTest::mouseClick(Reader()->Canvas(), Qt::LeftButton, {}, QPoint(Reader()->width() / 4, 10));
  EXPECT_EQ(Reader()->CounterText(), QStringLiteral("9 / 10"));
  Key(Qt::Key_Escape);
  EXPECT_FALSE(form->Comic()->Active());
  EXPECT_TRUE(form->ui.ListView->hasFocus());
  EXPECT_EQ(form->ui.ListView->selectionModel()->selectedRows(), selected);
}

// F11 gives the reader the whole screen without the window's bars; Esc
// leaves full screen first, then comic mode.
TEST_F(ComicWindowTest, F11ReadsFullScreenAndEscLeavesItFirst) {
  OpenPages(2);
  QAction* fullScreen = form->Comic()->FullScreenAction();
  EXPECT_FALSE(fullScreen->isEnabled());
  form->show();
  QApplication::setActiveWindow(form.get());
  Enter();
  ASSERT_TRUE(fullScreen->isEnabled());
  Reader()->setFocus();
  QTest::keyClick(Reader(), Qt::Key_F11);
  EXPECT_TRUE(form->Comic()->FullScreen());
  EXPECT_TRUE(form->windowState() & Qt::WindowFullScreen);
  EXPECT_FALSE(form->menuBar()->isVisible());
  EXPECT_FALSE(form->statusBar()->isVisible());
  Key(Qt::Key_Escape);
  EXPECT_TRUE(form->Comic()->Active());
  EXPECT_FALSE(form->Comic()->FullScreen());
  EXPECT_FALSE(form->windowState() & Qt::WindowFullScreen);
  EXPECT_TRUE(form->menuBar()->isVisible());
  EXPECT_TRUE(form->statusBar()->isVisible());
  // Leaving comic mode from full screen gives the window back as it was.
  QTest::keyClick(Reader(), Qt::Key_F11);
  ASSERT_TRUE(form->Comic()->FullScreen());
  form->Comic()->Leave();
  EXPECT_FALSE(form->windowState() & Qt::WindowFullScreen);
  EXPECT_TRUE(form->menuBar()->isVisible());
  EXPECT_FALSE(fullScreen->isEnabled());
}

TEST_F(ComicWindowTest, TheNextPageIsReadOnceTheCurrentOneShows) {
  OpenPages(4);
  Enter();
  // Read off the window's thread: the page says so until it is decoded.
  EXPECT_TRUE(Reader()->LoadingShown());
  EXPECT_EQ(Reader()->PageText(0), QStringLiteral("Loading…"));
  ASSERT_TRUE(Settled());
  EXPECT_FALSE(Reader()->LoadingShown());
  EXPECT_TRUE(QTest::qWaitFor([&] { return Reader()->State(1) == State::Ready; }, 10000));
  // Only the next page: the rest wait until the reader moves on.
  EXPECT_EQ(Reader()->State(2), State::Waiting);
  Key(Qt::Key_Right);
  // Read ahead, it shows at once.
  EXPECT_FALSE(Reader()->LoadingShown());
  EXPECT_EQ(Painted(0.5, 0.5), PageColour(2));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Reader()->State(2) == State::Ready; }, 10000));
}

TEST_F(ComicWindowTest, APageThatCannotBeShownSaysWhyAndReadingGoesOn) {
  WriterEntry garbage = Page(2);
  garbage.data = "this is no image";
  WriterEntry damaged = Page(3);
  damaged.corruptCrc = true;
  Open({Page(1), garbage, damaged, Page(4)});
  Enter();
  struct Case {
    int page;
    QString says;
  } cases[] = {{1, "not an image that can be shown"}, {2, "could not be read from the archive"}};
  for (const Case& c : cases) {
    Key(Qt::Key_Right);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Reader()->State(c.page), State::Failed);
    EXPECT_TRUE(Reader()->PageText(c.page).contains(c.says)) << Reader()->PageText(c.page).toStdString();
    EXPECT_TRUE(Reader()->PageText(c.page).contains(QStringLiteral("page%1.png").arg(c.page + 1)));
    EXPECT_FALSE(Reader()->LoadingShown());
  }
  Key(Qt::Key_Right);
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Reader()->State(3), State::Ready);
  EXPECT_EQ(Painted(0.5, 0.5), PageColour(4));
}

TEST_F(ComicWindowTest, EncryptedPagesAskForAPasswordOnce) {
  std::vector<WriterEntry> entries = {Page(1), Page(2), Page(3)};
  // Marked encrypted (the data is not): no password can prove it.
  for (WriterEntry& entry : entries) {
    entry.kdfLog2 = 0;
    entry.kdfSaltSeed = 1;
  }
  Open(entries);
  Enter();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.inputs.empty(); }, 10000));
  ASSERT_TRUE(Settled());
  ASSERT_EQ(dialogs.inputs.size(), 1u);
  EXPECT_TRUE(dialogs.inputs[0].masked);
  EXPECT_EQ(dialogs.inputs[0].caption, QStringLiteral("Password required for page1.png"));
  EXPECT_TRUE(Reader()->PageText(0).contains(QStringLiteral("encrypted and no password was given")));
  Key(Qt::Key_Right);
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Reader()->State(1), State::Failed);
  EXPECT_EQ(dialogs.inputs.size(), 1u);
}

TEST_F(ComicWindowTest, TwoPagesSideBySideAreKeptAsTheChoice) {
  OpenPages(5);
  Enter();
  form->findChild<QAction*>(QStringLiteral("TwoPagesMenuItem"))->trigger();
  EXPECT_TRUE(Reader()->TwoPages());
  EXPECT_EQ(Reader()->CounterText(), QStringLiteral("1 / 5"));
  Key(Qt::Key_Right);
  EXPECT_EQ(Reader()->CounterText(), QStringLiteral("2-3 / 5"));
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Painted(0.4, 0.5), PageColour(2));
  EXPECT_EQ(Painted(0.6, 0.5), PageColour(3));
  Key(Qt::Key_End);
  EXPECT_EQ(Reader()->CounterText(), QStringLiteral("4-5 / 5"));
  Key(Qt::Key_W);
  EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("FitToWidthMenuItem"))->isChecked());
  // A new window reads the same way.
  form = std::make_unique<TOpenForm>(dialogs);
  EXPECT_TRUE(form->Comic()->Reader()->TwoPages());
  EXPECT_EQ(form->Comic()->Reader()->Fit(), PageFit::Width);
  EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("TwoPagesMenuItem"))->isChecked());
}

TEST_F(ComicWindowTest, FittedToTheWidthAPageIsReadDownBeforeTheNextOne) {
  OpenPages(3);
  Enter();
  Key(Qt::Key_W);
  ASSERT_TRUE(Settled());
  PageCanvas& canvas = *Reader()->Canvas();
  ASSERT_FALSE(canvas.AtBottom());  // a page taller than the window
  Key(Qt::Key_Space);
  EXPECT_EQ(Reader()->CounterText(), QStringLiteral("1 / 3"));
  EXPECT_FALSE(canvas.AtTop());
  int presses = 1;
  while (Reader()->CurrentPage() == 0 && presses < 10) {
    Key(Qt::Key_Space);
    ++presses;
  }
  EXPECT_EQ(Reader()->CounterText(), QStringLiteral("2 / 3"));
  EXPECT_GT(presses, 1);
  EXPECT_TRUE(canvas.AtTop());
  // Down and Up scroll; Up at the top goes back a page.
  Key(Qt::Key_Down);
  EXPECT_FALSE(canvas.AtTop());
  Key(Qt::Key_Up);
  EXPECT_TRUE(canvas.AtTop());
  EXPECT_EQ(Reader()->CounterText(), QStringLiteral("2 / 3"));
  Key(Qt::Key_Up);
  EXPECT_EQ(Reader()->CounterText(), QStringLiteral("1 / 3"));
}

TEST_F(ComicWindowTest, ComicsOfBothFormatFamiliesShowEveryPageSolidOrNot) {
  QUILLFEN_REQUIRE_CORPUS();
  // A JPEG and a PNG page; in the solid ones the second is reached only by
  // decoding the first.
  for (const char* name : {"rar-test-files/testfile.rar3.cbr", "rar-test-files/testfile.rar3.solid.cbr",
                           "rar-test-files/testfile.rar5.cbr", "rar-test-files/testfile.rar5.solid.cbr"}) {
    form->OpenArchive(QString::fromStdString(testsupport::corpusFile(name).string()));
    Enter();
    ASSERT_EQ(Reader()->PageCount(), 2) << name;
    Key(Qt::Key_End);
    ASSERT_TRUE(Settled()) << name;
    EXPECT_EQ(Reader()->State(1), State::Ready) << name << ": " << Reader()->PageText(1).toStdString();
    Key(Qt::Key_Home);
    ASSERT_TRUE(Settled()) << name;
    EXPECT_EQ(Reader()->State(0), State::Ready) << name << ": " << Reader()->PageText(0).toStdString();
    Key(Qt::Key_Escape);
  }
}

}  // namespace
