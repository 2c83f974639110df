// A dialog service for tests: answers come from queues, every request is
// recorded, nothing is shown.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QThread>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "DialogService.h"

// The box after a successful extraction into Folder, with a line added
// (skipped files) or none.
inline QString ExtractedText(const QString& Folder, const QString& Then = QString()) {
  return QStringLiteral("Extract the file has been successfully\nThe files are in \"") + Folder +
         QStringLiteral("\".") + (Then.isEmpty() ? QString() : QStringLiteral("\n") + Then);
}

struct ScriptedDialogs : DialogService {
  struct Message {
    QString text, caption;
    Icon icon;
  };
  struct Input {
    QString caption, prompt, start;
    bool masked;
    int maxLength;
  };
  struct InputAnswer {
    bool confirm;
    QString text;
  };
  // The destination dialog: the text to type (none keeps the offered one),
  // whether to confirm, and the state to leave the check box in.
  struct DialogAnswer {
    bool confirm = true;
    std::optional<QString> typed;
    std::optional<bool> showFiles;
  };

  std::vector<Message> messages;
  std::vector<Message> questions;        // asked with Yes and No
  std::deque<bool> questionAnswers;      // none left: No
  std::vector<Input> inputs;
  std::deque<InputAnswer> inputAnswers;  // none left: cancelled
  std::deque<QString> openAnswers;       // none left or empty: cancelled
  int openRequests = 0;
  QStringList openFilters;  // the filters of the last file-open dialog
  std::deque<DialogAnswer> dialogAnswers;  // none left: cancelled
  std::vector<QString> dialogOffers;       // the folder text each dialog showed
  std::optional<QString> browseAnswer;
  QString browseStart;
  std::vector<QString> shellRequests;
  std::vector<QStringList> shownFiles;  // the files each showFiles named
  std::vector<QStringList> chooserOffers;  // the names each Open With chooser offered
  QString chooserPick;                     // the name chosen; none offered: cancelled
  std::vector<QStringList> startedPrograms;
  std::vector<ReplaceQuestion> replaceQuestions;
  std::deque<ReplaceAnswer> replaceAnswers;  // none left: cancelled
  std::vector<QThread*> questionThreads;  // the thread each input box or replace question came on
  std::function<void()> onMessage;  // runs inside each message box
  std::vector<QString> actionOffers;  // the extra button of each box that had one
  bool takeAction = false;            // press that button rather than OK

  void messageBox(QWidget*, const QString& text, const QString& caption, Icon icon) override {
    messages.push_back({text, caption, icon});
    if (onMessage) onMessage();
  }
  bool messageBoxWithAction(QWidget* parent, const QString& text, const QString& caption, Icon icon,
                            const QString& actionText) override {
    actionOffers.push_back(actionText);
    messageBox(parent, text, caption, icon);
    return takeAction;
  }
  bool question(QWidget*, const QString& text, const QString& caption) override {
    questions.push_back({text, caption, Icon::None});
    if (questionAnswers.empty()) return false;
    const bool yes = questionAnswers.front();
    questionAnswers.pop_front();
    return yes;
  }
  bool inputBox(const QString& caption, const QString& prompt, QString& text, bool masked,
                int maxLength = DefaultInputLength) override {
    inputs.push_back({caption, prompt, text, masked, maxLength});
    questionThreads.push_back(QThread::currentThread());
    if (inputAnswers.empty()) return false;
    InputAnswer answer = inputAnswers.front();
    inputAnswers.pop_front();
    // As typed into an edit that takes at most maxLength characters.
    if (answer.confirm) text = answer.text.left(maxLength);
    return answer.confirm;
  }
  QString openFileName(QWidget*, const QString&, const QStringList& filters, const QString&) override {
    ++openRequests;
    openFilters = filters;
    if (openAnswers.empty()) return QString();
    QString answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
  }
  bool browseFolder(QWidget*, const QString&, const QString& startFolder, QString& folder) override {
    browseStart = startFolder;
    if (!browseAnswer) return false;
    folder = *browseAnswer;
    return true;
  }
  ReplaceAnswer askReplace(QWidget*, const ReplaceQuestion& question) override {
    replaceQuestions.push_back(question);
    questionThreads.push_back(QThread::currentThread());
    if (replaceAnswers.empty()) return ReplaceAnswer::Cancel;
    const ReplaceAnswer answer = replaceAnswers.front();
    replaceAnswers.pop_front();
    return answer;
  }
  int execDialog(QDialog& dialog) override {
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("FolderEdit"));
    dialogOffers.push_back(edit ? edit->text() : QString());
    if (dialogAnswers.empty()) return QDialog::Rejected;
    DialogAnswer answer = dialogAnswers.front();
    dialogAnswers.pop_front();
    if (answer.typed && edit) edit->setText(*answer.typed);
    if (answer.showFiles)
      if (auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("OpenFolderCheckBox")))
        box->setChecked(*answer.showFiles);
    return answer.confirm ? QDialog::Accepted : QDialog::Rejected;
  }
  bool shellOpen(const QString& target) override {
    shellRequests.push_back(target);
    return true;
  }
  // Recorded, and the folder handed on as the plain service does.
  void showFiles(const QString& folder, const QStringList& files) override {
    shownFiles.push_back(files);
    shellOpen(folder);
  }
  int chooseApplication(QWidget*, const QString&, const QString&, const QStringList& names,
                        const QStringList&) override {
    chooserOffers.push_back(names);
    return static_cast<int>(names.indexOf(chooserPick));
  }
  bool startProgram(const QStringList& arguments) override {
    startedPrograms.push_back(arguments);
    return true;
  }
};
