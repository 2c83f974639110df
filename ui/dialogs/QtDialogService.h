// The dialog service of the running program: Qt's message boxes, our input
// box, Qt's file and folder dialogs and the desktop's "open".
#pragma once

#include "DialogService.h"

class QtDialogService : public DialogService {
 public:
  void messageBox(QWidget* parent, const QString& text, const QString& caption, Icon icon) override;
  bool messageBoxWithAction(QWidget* parent, const QString& text, const QString& caption, Icon icon,
                            const QString& actionText) override;
  bool question(QWidget* parent, const QString& text, const QString& caption) override;
  bool inputBox(const QString& caption, const QString& prompt, QString& text, bool masked,
                int maxLength = DefaultInputLength) override;
  bool passwordBox(const QString& caption, const QString& prompt, QString& text, const QString& checkText,
                   bool& checked) override;
  QString openFileName(QWidget* parent, const QString& startFolder, const QStringList& filters,
                       const QString& defaultSuffix) override;
  bool browseFolder(QWidget* parent, const QString& title, const QString& startFolder, QString& folder) override;
  ReplaceAnswer askReplace(QWidget* parent, const ReplaceQuestion& question) override;
  int execDialog(QDialog& dialog) override;
  bool shellOpen(const QString& target) override;
  void showFiles(const QString& folder, const QStringList& files) override;
  int chooseApplication(QWidget* parent, const QString& fileName, const QString& typeText, const QStringList& names,
                        const QStringList& icons) override;
  bool startProgram(const QStringList& arguments) override;

  // The desktop's "open" on a local folder or a web address.
  static bool openWithDesktop(const QString& target);
};
