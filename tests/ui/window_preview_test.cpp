// The window's preview pane over the real library: what it shows for each
// kind of entry, passwords asked once and then kept, a read cancelled by a
// new selection, a solid archive's last entry, and no file written anywhere.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>
#include <sys/stat.h>

#include "EntryFilterField.h"
#include "EntryProxyModel.h"
#include "FileListModel.h"
#include "FolderTreeView.h"
#include "OpenForms.h"
#include "archive_writer.h"
#include "ImageView.h"
#include "PreviewPane.h"
#include "qstring_printer.h"
#include "scripted_dialogs.h"

namespace {

using Page = preview::PreviewPane::Page;
using testsupport::ArchiveWriter;
using testsupport::WriterEntry;

// Sets only the name and the data; other fields keep the writer's defaults. Data is a std::string,
// so bytes that contain zeros must arrive with an explicit length.
WriterEntry Stored(const std::string& Name, const std::string& Data) {
  WriterEntry entry;
  entry.name = Name;
  entry.data = Data;
  return entry;
}

// Encodes a one-colour picture through a QBuffer, so the PNG exists only in memory and the test
// folder gains no file beside the archive. Its pixel size is what the image tests compare.
QByteArray Png(int Width, int Height) {
  QImage image(Width, Height, QImage::Format_RGB32);
  image.fill(Qt::darkYellow);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// Each test gets a fresh folder and a window built on scripted dialogs. The usual order is
// ShowPane, OpenArchive on a path from Write or Corpus, then SelectAndWait before looking at the
// pane.
class PreviewWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Cleared before the window is built, so a switch left on by an earlier test cannot be
    // restored here and the pane starts as on a first run.
    QSettings().remove(QStringLiteral("Window"));
    MakeForm();
  }
  // make_unique builds the new window before the assignment destroys an old one, so a test that
  // needs the old one gone first resets form itself. The pane pointer and the spy belong to one
  // window and are renewed with it.
  void MakeForm() {
    form = std::make_unique<TOpenForm>(dialogs);
    form->ArchiveComponent()->SetDllName(UNRAR_PATH);
    pane = form->Preview();
    shown = std::make_unique<QSignalSpy>(pane, &preview::PreviewPane::Shown);
  }
  QAction* Switch() const { return form->findChild<QAction*>(QStringLiteral("PreviewAction")); }
  void ShowPane() {
    Switch()->setChecked(true);
    form->show();
  }

  // The path is the same on each call, so a test has one such archive at a time. EXPECT is used
  // because ASSERT cannot return from a function with a result.
  QString Write(const std::vector<WriterEntry>& Entries) {
    const QString path = dir.filePath(QStringLiteral("made.rar"));
    ArchiveWriter writer(path.toStdString());
    for (const WriterEntry& entry : Entries) writer.add(entry);
    EXPECT_TRUE(writer.finish());
    return path;
  }
  // Joins the path without checking it; the callers test for the file and skip when the corpus is
  // absent.
  static QString Corpus(const std::string& Name) {
    return QString::fromStdString((std::filesystem::path(QUILLFEN_CORPUS_DIR) / Name).string());
  }

  // Selects the entry by its stored name and waits until the pane has come
  // to rest on it.
  void Select(const QString& Name) {
    FileListModel* model = form->ListModel();
    for (int row = 0; row < model->rowCount(); ++row)
      if (model->CellText(row, FileListModel::FileNameColumn) == Name) {
        // The row was found in the source model, but the view works on the proxy, whose order can
        // differ, so the index has to be mapped first.
        const QModelIndex index = form->ListProxy()->mapFromSource(model->index(row, 0));
        // ClearAndSelect drops the previous selection, leaving exactly one entry selected, and
        // sets the current index along with it.
        form->ui.ListView->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
      }
    // This records a failure without throwing, so SelectAndWait still goes on to its wait
    // afterwards.
    ADD_FAILURE() << "no entry " << Name.toStdString();
  }
  void SelectAndWait(const QString& Name) {
    // Must come before Select: a signal left from the previous entry would otherwise satisfy the
    // count check below at once.
    shown->clear();
    Select(Name);
    // The count is looked at first because wait() notices only signals emitted after it starts,
    // and Shown may already have come during Select. A failed ASSERT leaves this helper only; the
    // calling test continues.
    ASSERT_TRUE(shown->count() > 0 || shown->wait(20000)) << "nothing shown for " << Name.toStdString();
    EXPECT_EQ(shown->last().at(0).toString(), Name);
  }

  // Members are destroyed in reverse order: the spy, then the window, then the dialogs the window
  // was given, and the folder last. The pane is owned by the window, so its pointer is dead once
  // form is reset.
  QTemporaryDir dir;
  ScriptedDialogs dialogs;
  std::unique_ptr<TOpenForm> form;
  preview::PreviewPane* pane = nullptr;
  std::unique_ptr<QSignalSpy> shown;
};

TEST_F(PreviewWindowTest, OffOnTheFirstRunThenRemembered) {
  ASSERT_NE(Switch(), nullptr);
  EXPECT_FALSE(Switch()->isChecked());
  EXPECT_EQ(Switch()->shortcut(), QKeySequence(Qt::Key_F3));
  form->show();
  EXPECT_FALSE(pane->isVisible());
  EXPECT_TRUE(form->ui.ListView->isVisible());
  Switch()->setChecked(true);
  EXPECT_TRUE(pane->isVisible());
  // With the first window gone, the checked state of the second can only come from what was
  // stored.
  form.reset();
  MakeForm();
  EXPECT_TRUE(Switch()->isChecked());
}

TEST_F(PreviewWindowTest, ShowsEachKindOfEntry) {
  // E9 followed by a space is not valid UTF-8, so these bytes can only be read as an eight-bit
  // page.
  const std::string latin = "caf\xE9 cr\xE8me";
  std::string longText;
  while (longText.size() < 1536 * 1024) longText += "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcde\n";
  WriterEntry folder;
  folder.name = "docs";
  folder.directory = true;
  WriterEntry link;
  link.name = "shortcut";
  link.linkType = 1;
  link.linkTarget = "docs/utf8.txt";
  WriterEntry huge;  // over the decoding limit, never read
  huge.name = "huge.png";
  // 65 MB, just over the 64 MB named in the expected message; the size is sparse, so no such
  // amount of data is held in memory here.
  huge.sparseSize = 65ull << 20;
  ShowPane();
  // The UTF-16 text and tool.bin contain zero bytes, so their lengths, 6 and 8, are given; a bare
  // literal would end at the first zero. The ELF literal is split because E would otherwise be
  // read as part of the hex escape.
  form->OpenArchive(Write({Stored("docs/utf8.txt", "Grüße aus Köln"),
                           Stored("docs/utf16.txt", std::string("\xFF\xFEH\0i\0", 6)),
                           Stored("docs/latin.txt", latin),
                           Stored("long.log", longText),
                           Stored("picture.png", Png(64, 32).toStdString()),
                           // An image under a name that does not say so.
                           Stored("picture.dat", Png(30, 60).toStdString()),
                           Stored("tool.bin", std::string("\x7F" "ELF\0\0\0\x01", 8)),
                           Stored("empty.txt", ""),
                           folder,
                           link,
                           huge}));
  ASSERT_EQ(form->ListModel()->rowCount(), 11);
  struct Case {
    QString Name;
    Page Shown;
    QString Text;      // the text, or a line the facts must hold
    QString Caption;   // a part of the caption
  };
  const Case cases[] = {
      {"docs/utf8.txt", Page::Text, "Grüße aus Köln", "(UTF-8)"},
      {"docs/utf16.txt", Page::Text, "Hi", "(UTF-16LE)"},
      {"docs/latin.txt", Page::Text, "café crème", "(windows-1252)"},
      {"long.log", Page::Text, QString::fromLatin1(longText.substr(0, 1024 * 1024)), "the first 1 MB of 1.5 MB"},
      {"tool.bin", Page::Message, "There is no preview for this entry.", "tool.bin"},
      {"empty.txt", Page::Message, "There is no preview: the entry is empty.", "empty.txt"},
      {"docs", Page::Message, "Type: folder", "docs"},
      {"shortcut", Page::Message, "Type: link to docs/utf8.txt", "shortcut"},
      {"huge.png", Page::Message, "The image is too large to preview (over 64 MB).", "huge.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name.toStdString());
    SelectAndWait(c.Name);
    EXPECT_EQ(pane->ShownPage(), c.Shown);
    // A text must match as a whole, which also proves where the long one is cut. A message page
    // holds further facts, so only a part is looked for.
    if (c.Shown == Page::Text)
      EXPECT_EQ(pane->ShownText(), c.Text);
    else
      EXPECT_TRUE(pane->ShownText().contains(c.Text)) << pane->ShownText().toStdString();
    EXPECT_TRUE(pane->Caption().contains(c.Caption)) << pane->Caption().toStdString();
  }
  // Facts name the entry and its sizes.
  SelectAndWait(QStringLiteral("tool.bin"));
  EXPECT_TRUE(pane->ShownText().startsWith(QStringLiteral("Name: tool.bin\nSize: 8 Byte")))
      << pane->ShownText().toStdString();

  // The two sizes differ, so a picture left over from the first selection would fail the second
  // check.
  for (const auto& [name, size] : {std::pair{"picture.png", QSize(64, 32)}, {"picture.dat", QSize(30, 60)}}) {
    SCOPED_TRACE(name);
    SelectAndWait(QString::fromLatin1(name));
    EXPECT_EQ(pane->ShownPage(), Page::Image);
    EXPECT_EQ(pane->ShownImage().size(), size);
  }
}

// A text in a Russian Windows page reads right by itself, and the pane's
// encoding choice reads it again at once in the page chosen.
TEST_F(PreviewWindowTest, EightBitTextIsDetectedAndTheEncodingCanBeChosen) {
  const QString russian = QStringLiteral("Привет, мир! Это текстовый файл в кодировке Windows, записанный давно.");
  const QByteArray cp1251 = QStringEncoder("windows-1251").encode(russian);
  ShowPane();
  form->OpenArchive(Write({Stored("notes.txt", cp1251.toStdString())}));
  SelectAndWait(QStringLiteral("notes.txt"));
  ASSERT_EQ(pane->ShownPage(), Page::Text);
  EXPECT_EQ(pane->ShownText(), russian);
  QComboBox* choice = pane->EncodingChoice();
  // Asks whether the box is shown within the pane, whatever the state of the window around them.
  ASSERT_TRUE(choice->isVisibleTo(pane));
  const int koi8 = choice->findData(QByteArray("KOI8-R"));
  ASSERT_GE(koi8, 0);
  QSignalSpy shownAgain(pane, &preview::PreviewPane::Shown);
  choice->setCurrentIndex(koi8);
  // Setting the index from code does not emit activated, which Qt keeps for a user's choice, so
  // the test emits it.
  emit choice->activated(koi8);
  ASSERT_TRUE(shownAgain.wait(10000));
  // The expected text is deliberately the wrong reading: the same bytes decoded as KOI8-R.
  EXPECT_EQ(pane->ShownText(), QStringDecoder("KOI8-R").decode(cp1251));
  EXPECT_TRUE(pane->Caption().contains(QStringLiteral("KOI8-R"))) << pane->Caption().toStdString();
}

TEST_F(PreviewWindowTest, AnImageIsScaledToFitAndAgainOnResize) {
  ShowPane();
  form->resize(900, 600);
  form->OpenArchive(Write({Stored("wide.png", Png(2000, 500).toStdString()),
                           Stored("small.png", Png(20, 10).toStdString())}));
  SelectAndWait(QStringLiteral("wide.png"));
  auto* view = pane->findChild<preview::ImageView*>(QStringLiteral("PreviewImage"));
  ASSERT_NE(view, nullptr);
  // The picture is 4:1 and limited by the view's width, so it fills the width and its height is a
  // quarter of that, give or take one pixel for rounding.
  const auto check = [&] {
    const QRect drawn = view->ImageRect();
    EXPECT_TRUE(view->rect().contains(drawn));
    EXPECT_EQ(drawn.width(), view->width());
    EXPECT_NEAR(drawn.height(), drawn.width() / 4, 1);
  };
  check();
  const int before = view->ImageRect().width();
  form->resize(1200, 700);
  // Lets the layout act on the new size before the view is measured.
  QCoreApplication::processEvents();
  check();
  EXPECT_GT(view->ImageRect().width(), before);
  // A small image keeps its own size.
  SelectAndWait(QStringLiteral("small.png"));
  EXPECT_EQ(view->ImageRect().size(), QSize(20, 10));
}

TEST_F(PreviewWindowTest, AnEncryptedEntryAsksOnceThenUsesTheKeptPassword) {
  // b.txt is encrypted with "password", d.txt with "password2". The older
  // kind of archive cannot tell a wrong password until the checksum fails.
  for (const char* name :
       {"libarchive/test_read_format_rar5_encrypted.rar", "libarchive/test_read_format_rar4_encrypted.rar"}) {
    SCOPED_TRACE(name);
    const QString archive = Corpus(name);
    if (!QFile::exists(archive)) GTEST_SKIP() << "corpus archive missing";
    // Both archives share one dialogs object, so the record is emptied for the indexes below to
    // count from this pass.
    dialogs.inputs.clear();
    ShowPane();
    form->OpenArchive(archive);
    // A wrong password is asked again, saying so.
    dialogs.inputAnswers = {{true, QStringLiteral("wrong")}, {true, QStringLiteral("password")}};
    SelectAndWait(QStringLiteral("b.txt"));
    EXPECT_EQ(pane->ShownText(), QStringLiteral("This is from b.txt"));
    ASSERT_EQ(dialogs.inputs.size(), 2u);
    EXPECT_EQ(dialogs.inputs[0].caption, QStringLiteral("Password required for b.txt"));
    EXPECT_EQ(dialogs.inputs[0].prompt, QStringLiteral("b.txt"));
    EXPECT_TRUE(dialogs.inputs[0].masked);
    EXPECT_EQ(dialogs.inputs[1].prompt, QStringLiteral("b.txt\nThe last password was wrong."));

    // Kept: another entry and back ask no more, and Test asks for d.txt only.
    SelectAndWait(QStringLiteral("a.txt"));
    SelectAndWait(QStringLiteral("b.txt"));
    EXPECT_EQ(pane->ShownText(), QStringLiteral("This is from b.txt"));
    EXPECT_EQ(dialogs.inputs.size(), 2u);
    // b.txt used up both scripted answers, and its password does not fit d.txt, so a third prompt
    // must appear.
    form->ui.TestMenuItem->trigger();
    ASSERT_GE(dialogs.inputs.size(), 3u) << "Test asks for d.txt's password only";
    EXPECT_TRUE(dialogs.inputs[2].prompt.startsWith(QStringLiteral("d.txt")));

    // A password prompt that is cancelled leaves the facts and says why.
    form->OpenArchive(archive);
    // Counted afresh, since the Test command above may have asked more than once.
    const size_t asked = dialogs.inputs.size();
    SelectAndWait(QStringLiteral("d.txt"));
    EXPECT_EQ(dialogs.inputs.size(), asked + 1);
    EXPECT_EQ(pane->ShownPage(), Page::Message);
    EXPECT_TRUE(pane->ShownText().endsWith(
        QStringLiteral("There is no preview: the entry is encrypted, and no password was given.")));
  }
}

TEST_F(PreviewWindowTest, ANewSelectionCancelsTheReadUnderWay) {
  ShowPane();
  form->OpenArchive(Write({Stored("first.txt", std::string(1 << 20, 'a')),
                           Stored("second.txt", "second")}));
  Select(QStringLiteral("first.txt"));
  // No events are processed between the selection and this check, so the pane must switch to
  // progress within the selection itself.
  EXPECT_EQ(pane->ShownPage(), Page::Progress);
  SelectAndWait(QStringLiteral("second.txt"));
  // Whatever the first read had done, it never shows.
  QTest::qWait(200);
  // SelectAndWait cleared the spy, so a late result of the first read would make this 2.
  ASSERT_EQ(shown->count(), 1);
  EXPECT_EQ(pane->ShownText(), QStringLiteral("second"));
}

TEST_F(PreviewWindowTest, ASolidArchivesLastEntry) {
  // Reaching the image means decoding the two entries packed before it.
  const QString archive = Corpus("sharpcompress/Rar5.solid.rar");
  if (!QFile::exists(archive)) GTEST_SKIP() << "corpus archive missing";
  ShowPane();
  form->OpenArchive(archive);
  SelectAndWait(QStringLiteral("jpg/test.jpg"));
  EXPECT_EQ(pane->ShownPage(), Page::Image);
  EXPECT_FALSE(pane->ShownImage().isNull());
  SelectAndWait(QStringLiteral("тест.txt"));
  EXPECT_EQ(pane->ShownPage(), Page::Text);
}

TEST_F(PreviewWindowTest, WritesNoFileAnywhere) {
  // Every place a program might write to is a folder that must stay empty.
  QTemporaryDir sealed;
  ASSERT_TRUE(sealed.isValid());
  const QString archive = Write({Stored("notes.txt", "plain notes"),
                                 Stored("picture.png", Png(16, 16).toStdString())});
  const char* const variables[] = {"HOME", "TMPDIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
                                   "XDG_STATE_HOME", "XDG_RUNTIME_DIR"};
  // qgetenv gives a null array for an unset variable, which lets the restore below unset it again
  // instead of leaving it empty.
  std::vector<std::pair<const char*, QByteArray>> saved;
  for (const char* name : variables) {
    saved.emplace_back(name, qgetenv(name));
    qputenv(name, sealed.path().toLocal8Bit());
  }
  ASSERT_EQ(::chmod(sealed.path().toLocal8Bit().constData(), 0555), 0);
  ShowPane();
  form->OpenArchive(archive);
  SelectAndWait(QStringLiteral("notes.txt"));
  EXPECT_EQ(pane->ShownText(), QStringLiteral("plain notes"));
  SelectAndWait(QStringLiteral("picture.png"));
  EXPECT_EQ(pane->ShownPage(), Page::Image);
  // Closed while the variables still point at the sealed folder, so anything written on closing is
  // covered too.
  form.reset();
  for (const auto& [name, value] : saved) value.isNull() ? qunsetenv(name) : qputenv(name, value);
  ::chmod(sealed.path().toLocal8Bit().constData(), 0755);
  // Hidden is included because settings and caches often go into dot files.
  EXPECT_TRUE(QDir(sealed.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"made.rar"});
}

TEST_F(PreviewWindowTest, TabGoesFromTreeToListPreviewAndFilter) {
  form->findChild<QAction*>(QStringLiteral("FoldersAction"))->setChecked(true);
  ShowPane();
  // Keyboard focus needs an active window, so the form is made active before focus is set.
  QApplication::setActiveWindow(form.get());
  form->OpenArchive(Write({Stored("notes.txt", "Tab goes round the panes.")}));
  SelectAndWait(QStringLiteral("notes.txt"));
  QWidget* tree = form->findChild<FolderTreeView*>();
  ASSERT_NE(tree, nullptr);
  tree->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  std::vector<QWidget*> visited;
  // Focus is noted before each Tab, so visited[0] is the starting point. Six steps leave room for
  // the tree, the list, up to three preview controls and the filter.
  for (int step = 0; step < 6; ++step) {
    visited.push_back(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  std::string names;
  for (const QWidget* widget : visited)
    names += std::string(widget != nullptr ? widget->metaObject()->className() : "none") + ' ';
  SCOPED_TRACE(names);
  EXPECT_EQ(visited[0], tree);
  EXPECT_EQ(visited[1], form->ui.ListView);
  // The preview's controls, then the filter.
  size_t next = 2;
  while (next < visited.size() && visited[next] != nullptr && pane->isAncestorOf(visited[next])) ++next;
  // At least one control of the preview must have been visited; the next line guards the index in
  // case focus never left the pane.
  EXPECT_GT(next, 2u);
  ASSERT_LT(next, visited.size());
  EXPECT_EQ(visited[next], form->FilterField());
}

}  // namespace
