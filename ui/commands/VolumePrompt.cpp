#include "VolumePrompt.h"

#include <QFileInfo>

void VolumePrompt::Start() {
  FLastRequired.clear();
  FLastAnswer.clear();
}

bool VolumePrompt::Ask(QWidget* Parent, const std::string& Required, std::string& Answer) {
  Answer = Required;
  const QString required = QString::fromStdString(Required);
  QString prompt = required;
  if (Required == FLastRequired && !FLastAnswer.empty()) {
    const QString given = QString::fromStdString(FLastAnswer);
    prompt += QFileInfo(given).isFile()
                  ? QStringLiteral("\n\"") + given + QStringLiteral("\" is not this volume of the archive.")
                  : QStringLiteral("\n\"") + given + QStringLiteral("\" does not exist.");
  }
  QString text = required;
  for (;;) {
    if (!FDialogs.inputBox(QStringLiteral("Next volume"), prompt, text, false, MaxPathBytes)) return false;
    // Characters beyond ASCII take more than one byte each.
    if (text.toUtf8().size() <= MaxPathBytes) break;
    FDialogs.messageBox(Parent,
                        QStringLiteral("The path is too long: a volume's path may take at most ") +
                            QString::number(MaxPathBytes) + QStringLiteral(" bytes."),
                        QStringLiteral("Error"), DialogService::Icon::Error);
  }
  Answer = text.toStdString();
  FLastRequired = Required;
  FLastAnswer = Answer;
  return true;
}
