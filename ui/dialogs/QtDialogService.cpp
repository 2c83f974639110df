/*
 * Implements the dialog service with real windows. Most methods build a dialog, run it modally and
 * translate its result into the interface's terms, where a cancelled dialog gives false, an empty
 * string or -1 and leaves output parameters untouched. The remaining methods hand files, folders
 * or command lines to the desktop and report at most whether that was accepted.
 */
#include "QtDialogService.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

#include "ApplicationChooser.h"
#include "FileManagerItems.h"
#include "InputBox.h"
#include "ReplaceDialog.h"
#include "ReportTable.h"

// An empty action text adds no second button, so the result is of no interest here.
void QtDialogService::messageBox(QWidget* parent, const QString& text, const QString& caption, Icon icon) {
  messageBoxWithAction(parent, text, caption, icon, QString());
}

bool QtDialogService::messageBoxWithAction(QWidget* parent, const QString& text, const QString& caption, Icon icon,
                                           const QString& actionText) {
  QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
  if (icon == Icon::Information) boxIcon = QMessageBox::Information;
  if (icon == Icon::Error) boxIcon = QMessageBox::Critical;
  // A report of labels and values shows its values in one column.
  const bool table = reporttable::HasColumns(text);
  QMessageBox box(boxIcon, caption, table ? reporttable::AsTable(text) : text, QMessageBox::Ok, parent);
  // The format must follow the text: the table is shown as rich text, while any other message is
  // plain, so angle brackets in a file name appear as written.
  box.setTextFormat(table ? Qt::RichText : Qt::PlainText);
  QPushButton* action = actionText.isEmpty() ? nullptr : box.addButton(actionText, QMessageBox::ActionRole);
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
  // True only for the action button; OK gives false, as does a box without an action.
  return action != nullptr && box.clickedButton() == action;
}

// No is the default button, so pressing Enter at once does not agree.
bool QtDialogService::question(QWidget* parent, const QString& text, const QString& caption) {
  return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
         QMessageBox::Yes;
}

// text is both the initial content and the result; it is written only after OK. The box has no
// parent window.
bool QtDialogService::inputBox(const QString& caption, const QString& prompt, QString& text, bool masked,
                               int maxLength) {
  InputBox box(caption, prompt, text, masked, nullptr, maxLength);
  if (box.exec() != QDialog::Accepted) return false;
  text = box.text();
  return true;
}

// Works as inputBox does, but masked and with the default length limit; text and checked change
// together or not at all.
bool QtDialogService::passwordBox(const QString& caption, const QString& prompt, QString& text,
                                  const QString& checkText, bool& checked) {
  InputBox box(caption, prompt, text, true);
  QCheckBox* check = box.addCheckBox(checkText, checked);
  if (box.exec() != QDialog::Accepted) return false;
  text = box.text();
  checked = check->isChecked();
  return true;
}

QString QtDialogService::openFileName(QWidget* parent, const QString& startFolder, const QStringList& filters,
                                      const QString& defaultSuffix) {
  QFileDialog dialog(parent, QString(), startFolder);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setNameFilters(filters);
  if (!filters.isEmpty()) dialog.selectNameFilter(filters.first());
  dialog.setDefaultSuffix(defaultSuffix);
  // The second test guards first(), which must not be called on an empty list.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

bool QtDialogService::browseFolder(QWidget* parent, const QString& title, const QString& startFolder,
                                   QString& folder) {
  // A start folder that does not exist, or is a file, is replaced by an empty string, which leaves
  // the choice to Qt.
  const QString start = QFileInfo(startFolder).isDir() ? startFolder : QString();
  const QString chosen = QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
  if (chosen.isEmpty()) return false;
  folder = QDir::toNativeSeparators(chosen);
  return true;
}

DialogService::ReplaceAnswer QtDialogService::askReplace(QWidget* parent, const ReplaceQuestion& question) {
  ReplaceDialog dialog(question, parent);
  return dialog.Ask();
}

int QtDialogService::execDialog(QDialog& dialog) { return dialog.exec(); }

bool QtDialogService::shellOpen(const QString& target) { return openWithDesktop(target); }

// folder is captured by value because the fallback may run after this method has returned.
// openWithDesktop is static, so the fallback does not depend on this object either.
void QtDialogService::showFiles(const QString& folder, const QStringList& files) {
  ShowItemsInFileManager(files, [folder] { openWithDesktop(folder); });
}

int QtDialogService::chooseApplication(QWidget* parent, const QString& fileName, const QString& typeText,
                                       const QStringList& names, const QStringList& icons) {
  ApplicationChooser chooser(fileName, typeText, names, icons, parent);
  return chooser.Choose();
}

// The first element is the program, the rest its arguments, passed without a shell: "viewer" and
// "a b.txt" give one argument despite the space. The process is detached and outlives this
// program; true means that it started, not that it succeeded.
bool QtDialogService::startProgram(const QStringList& arguments) {
  return !arguments.isEmpty() && QProcess::startDetached(arguments.first(), arguments.mid(1));
}

bool QtDialogService::openWithDesktop(const QString& target) {
  const QUrl url = QUrl::fromUserInput(target, QDir::currentPath(), QUrl::AssumeLocalFile);
  return url.isValid() && QDesktopServices::openUrl(url);
}
