// Every modal interaction of the window goes through this interface: message
// boxes, input boxes, the file-open dialog, the folder browser, modal forms
// and the shell's "open". The program uses QtDialogService; tests script it.
#pragma once

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

class DialogService {
 public:
  enum class Icon { None, Information, Error };

  // Whether a file that is in the way of an extracted one may be replaced:
  // its name and, ready to show, the sizes and dates of the file that is
  // there and of the one from the archive.
  struct ReplaceQuestion {
    QString Name;
    QString ExistingSize, ExistingDate;
    QString NewSize, NewDate;
  };
  enum class ReplaceAnswer { Replace, Skip, ReplaceAll, SkipAll, Cancel };

  virtual ~DialogService() = default;

  // A modal box with a single OK button.
  virtual void messageBox(QWidget* parent, const QString& text, const QString& caption, Icon icon) = 0;

  // A modal box with OK and one more button captioned ActionText; true when
  // that button closed it. A service without such a box shows a plain one.
  virtual bool messageBoxWithAction(QWidget* parent, const QString& text, const QString& caption, Icon icon,
                                    const QString& actionText) {
    (void)actionText;
    messageBox(parent, text, caption, icon);
    return false;
  }

  // A modal question with Yes and No buttons (No the default); true for Yes.
  virtual bool question(QWidget* parent, const QString& text, const QString& caption) = 0;

  // A modal one-line input box. Text holds the starting text; after OK it
  // holds the edited text and the result is true. On any other way out the
  // result is false and Text is unchanged. Masked hides what is typed;
  // MaxLength is the most characters the edit takes.
  static constexpr int DefaultInputLength = 255;
  virtual bool inputBox(const QString& caption, const QString& prompt, QString& text, bool masked,
                        int maxLength = DefaultInputLength) = 0;

  // The password box: a masked input box with a check box under the edit,
  // captioned CheckText. Checked gives its starting state and, after OK,
  // holds the user's choice. A service without such a box asks with the
  // plain input box and leaves Checked as it was.
  virtual bool passwordBox(const QString& caption, const QString& prompt, QString& text, const QString& checkText,
                           bool& checked) {
    (void)checkText;
    (void)checked;
    return inputBox(caption, prompt, text, true);
  }

  // The file-open dialog: Filters in the dialog's "name (*.ext)" form, the
  // first selected. Returns the chosen file's full path, or an empty text
  // when cancelled.
  virtual QString openFileName(QWidget* parent, const QString& startFolder, const QStringList& filters,
                               const QString& defaultSuffix) = 0;

  // The folder browser; StartFolder is selected when it names an existing
  // folder. Returns true and sets Folder when the user confirms one.
  virtual bool browseFolder(QWidget* parent, const QString& title, const QString& startFolder, QString& folder) = 0;

  // The replace question, modal over Parent; closing it counts as Cancel.
  virtual ReplaceAnswer askReplace(QWidget* parent, const ReplaceQuestion& question) = 0;

  // Shows a form modally and returns the code it closed with
  // (QDialog::Accepted or QDialog::Rejected).
  virtual int execDialog(QDialog& dialog) = 0;

  // Asks the desktop to open a folder or a web address; true when it took it.
  virtual bool shellOpen(const QString& target) = 0;
  // Shows files of a folder in the file manager, selected where it can
  // select them; else opens the folder.
  virtual void showFiles(const QString& folder, const QStringList& files) {
    (void)files;
    shellOpen(folder);
  }

  // The Open With chooser for a file (its shown name and type): the index
  // of the chosen application among Names (icons by theme name or path),
  // or -1 when cancelled.
  virtual int chooseApplication(QWidget* parent, const QString& fileName, const QString& typeText,
                                const QStringList& names, const QStringList& icons) = 0;

  // Starts a program (the first argument) with the rest as its arguments,
  // detached and without a shell; true when it started.
  virtual bool startProgram(const QStringList& arguments) = 0;
};
