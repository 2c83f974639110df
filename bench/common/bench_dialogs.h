// The dialog service of the benchmarks and picture tools: every box is
// printed (so a failure shows) and counted, the file-open dialog answers
// with `archive`, the destination dialog with `destination` (cancelled when
// it is empty), a replace question with Replace; nothing else is asked.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <cstdio>

#include "DialogService.h"

struct BenchDialogs : DialogService {
  QString archive, destination;
  int boxes = 0;

  void messageBox(QWidget*, const QString& text, const QString& caption, Icon) override {
    ++boxes;
    std::fprintf(stderr, "%s: %s\n", caption.toUtf8().constData(), text.toUtf8().constData());
  }
  bool question(QWidget*, const QString&, const QString&) override { return false; }
  bool inputBox(const QString&, const QString&, QString&, bool, int) override { return false; }
  QString openFileName(QWidget*, const QString&, const QStringList&, const QString&) override { return archive; }
  bool browseFolder(QWidget*, const QString&, const QString&, QString&) override { return false; }
  ReplaceAnswer askReplace(QWidget*, const ReplaceQuestion&) override { return ReplaceAnswer::Replace; }
  int execDialog(QDialog& dialog) override {
    if (destination.isEmpty()) return QDialog::Rejected;
    if (auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("FolderEdit"))) edit->setText(destination);
    return QDialog::Accepted;
  }
  bool shellOpen(const QString&) override { return false; }
  int chooseApplication(QWidget*, const QString&, const QString&, const QStringList&, const QStringList&) override {
    return -1;
  }
  bool startProgram(const QStringList&) override { return false; }
};
