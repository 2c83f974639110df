// The window on volume sets through the real library: a later volume opens
// the whole set, volumes missing before it are named once after the listing
// and the entries that need them fail Extract All and Test, a wrong volume
// given at the prompt is asked for again, and the prompt takes long paths.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <filesystem>
#include <zlib.h>

#include "FileListModel.h"
#include "FolderDlgs.h"
#include "InputBox.h"
#include "OpenForms.h"
#include "qstring_printer.h"
#include "scripted_dialogs.h"

namespace {

namespace fs = std::filesystem;

// The six volumes of a corpus set copied into a folder of their own, and
// the window on the real library.
class WindowVolumes : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path corpus = fs::path(QUILLFEN_CORPUS_DIR) / "sharpcompress";
    if (!fs::exists(corpus / "Rar5.multi.part01.rar")) GTEST_SKIP() << "RAR corpus not found at " << corpus;
    ASSERT_TRUE(folder.isValid());
    for (int part = 1; part <= 6; ++part) fs::copy_file(corpus / Part(part), Path(part));
    form = std::make_unique<TOpenForm>(dialogs);
    form->ArchiveComponent()->SetDllName(UNRAR_PATH);
    FolderDlg = &folderDlg;
  }
  void TearDown() override { FolderDlg = nullptr; }

  static std::string Part(int n) { return "Rar5.multi.part0" + std::to_string(n) + ".rar"; }
  fs::path Path(int n) const { return fs::path(folder.path().toStdString()) / Part(n); }
  QString Text(int n) const { return QString::fromStdString(Path(n).string()); }
  int Rows() const { return form->ListModel()->rowCount(); }
  QString LastMessage() const { return dialogs.messages.empty() ? QString() : dialogs.messages.back().text; }

  // Extract All into a fresh folder; the folder's path.
  QString ExtractAll() {
    out = std::make_unique<QTemporaryDir>();
    dialogs.dialogAnswers.push_back({true, out->path(), false});
    form->ui.ExtractAllMenuItem->trigger();
    return out->path();
  }

  QTemporaryDir folder;
  ScriptedDialogs dialogs;
  TFolderDlg folderDlg{dialogs};
  std::unique_ptr<TOpenForm> form;
  std::unique_ptr<QTemporaryDir> out;
};

TEST_F(WindowVolumes, AMiddleVolumeOpensTheWholeSet) {
  form->OpenArchive(Text(3));
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].text.toStdString();
  ASSERT_EQ(Rows(), 6);

  const QString destination = ExtractAll();
  ASSERT_EQ(LastMessage(), ExtractedText(destination));
  const FileListModel* model = form->ListModel();
  for (int row = 0; row < Rows(); ++row) {
    const QString path = destination + u'/' + model->CellText(row, FileListModel::FileNameColumn);
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    if (model->IsFolder(row)) continue;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uInt>(bytes.size()));
    EXPECT_EQ(model->CellText(row, FileListModel::CRCColumn), QString::number(crc, 16).toUpper()) << path.toStdString();
  }
}

TEST_F(WindowVolumes, MissingEarlierVolumesAreNamedAndTheirEntriesFail) {
  fs::remove(Path(1));
  fs::remove(Path(2));
  form->OpenArchive(Text(3));
  EXPECT_EQ(Rows(), 5);
  ASSERT_EQ(dialogs.messages.size(), 1u) << "said once, after the listing";
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Information"));
  EXPECT_EQ(dialogs.messages[0].text,
            QStringLiteral("The volume \"Rar5.multi.part02.rar\" is missing, so the volumes before it cannot be read "
                           "either: entries that start in them are not shown.\nListed but starting there, so they "
                           "cannot be tested or extracted: \"jpg/test.jpg\"."));

  const QString destination = ExtractAll();
  EXPECT_EQ(dialogs.messages.back().caption, QStringLiteral("Error"));
  EXPECT_EQ(LastMessage(), QStringLiteral("1 file was extracted into \"") + destination +
                               QStringLiteral("\", 1 failed.\n\"jpg/test.jpg\" could not be extracted: it needs the "
                                              "volume \"Rar5.multi.part02.rar\", which is missing."));
  EXPECT_FALSE(QFileInfo::exists(destination + QStringLiteral("/jpg/test.jpg")));
  EXPECT_TRUE(QFileInfo::exists(destination + QStringLiteral("/тест.txt"))) << "the rest is written";

  form->ui.TestMenuItem->trigger();
  EXPECT_EQ(LastMessage(), QStringLiteral("Not every entry could be tested.\n\"jpg/test.jpg\" could not be tested: it "
                                          "needs the volume \"Rar5.multi.part02.rar\", which is missing."));
}

TEST_F(WindowVolumes, AWrongVolumeAtThePromptIsAskedForAgain) {
  const fs::path elsewhere = fs::path(folder.path().toStdString()) / "elsewhere.rar";
  fs::rename(Path(4), elsewhere);
  dialogs.inputAnswers.push_back({true, Text(5)});
  dialogs.inputAnswers.push_back({true, QString::fromStdString(elsewhere.string())});
  form->OpenArchive(Text(1));
  EXPECT_TRUE(dialogs.messages.empty()) << LastMessage().toStdString();
  EXPECT_EQ(Rows(), 6);
  ASSERT_EQ(dialogs.inputs.size(), 2u);
  EXPECT_EQ(dialogs.inputs[0].prompt, Text(4));
  EXPECT_EQ(dialogs.inputs[1].prompt, Text(4) + QStringLiteral("\n\"") + Text(5) +
                                          QStringLiteral("\" is not this volume of the archive."));
  EXPECT_EQ(dialogs.inputs[1].start, Text(4));

  // Declined after a wrong answer: the listing fails and names the volume;
  // the entries listed before it stay usable.
  dialogs.inputs.clear();
  dialogs.inputAnswers.push_back({true, Text(3)});
  form->OpenArchive(Text(1));
  EXPECT_EQ(dialogs.inputs.size(), 2u);
  EXPECT_EQ(LastMessage(), QStringLiteral("Error opening file.\nThe volume \"Rar5.multi.part04.rar\" is missing.\n"
                                          "The entries listed before the fault can still be tested and extracted."));
}

TEST_F(WindowVolumes, ThePromptTakesAPathAsLongAsTheLibraryHolds) {
  // A volume in a folder deep enough that its path is 300 characters long.
  fs::path deep = fs::path(folder.path().toStdString());
  const size_t nameLength = std::string("/elsewhere.rar").size();
  while (deep.string().size() + 50 + nameLength < 300) deep /= std::string(49, 'd');
  deep /= std::string(300 - nameLength - deep.string().size() - 1, 'e');
  fs::create_directories(deep);
  const fs::path moved = deep / "elsewhere.rar";
  ASSERT_EQ(moved.string().size(), 300u);
  fs::rename(Path(4), moved);

  // First a path too long for the library's buffer in bytes, though not in
  // characters: refused with a message and asked again.
  dialogs.inputAnswers.push_back({true, QString(1100, QChar(0xE9))});
  dialogs.inputAnswers.push_back({true, QString::fromStdString(moved.string())});
  form->OpenArchive(Text(1));
  ASSERT_EQ(dialogs.inputs.size(), 2u);
  EXPECT_EQ(dialogs.inputs[0].maxLength, 2047);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("The path is too long: a volume's path may take at most 2047 bytes."));
  EXPECT_EQ(Rows(), 6) << "the whole 300-character path reached the library";

  InputBox box(QStringLiteral("Next volume"), Text(4), Text(4), false, nullptr, VolumePrompt::MaxPathBytes);
  auto* edit = box.findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  edit->setText(QString::fromStdString(moved.string()));
  EXPECT_EQ(box.text().size(), 300);
}

}  // namespace
