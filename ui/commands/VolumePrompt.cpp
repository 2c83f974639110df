/*
 * Asks for a missing volume's path and remembers the accepted answer. A repeated request for the
 * same volume shows that the answer did not serve, and the next prompt then says why.
 */
#include "VolumePrompt.h"

#include <QCoreApplication>
#include <QFileInfo>

void VolumePrompt::Start() {
  FLastRequired.clear();
  FLastAnswer.clear();
}

bool VolumePrompt::Ask(QWidget* Parent, const std::string& Required, std::string& Answer) {
  // Set first, so a cancel hands back the required path.
  Answer = Required;
  const QString required = QString::fromStdString(Required);
  QString prompt = required;
  if (Required == FLastRequired && !FLastAnswer.empty()) {
    const QString given = QString::fromStdString(FLastAnswer);
    prompt += QFileInfo(given).isFile()
                  ? u'\n' + QCoreApplication::translate("VolumePrompt", "\"%1\" is not this volume of the archive.").arg(given)
                  : u'\n' + QCoreApplication::translate("VolumePrompt", "\"%1\" does not exist.").arg(given);
  }
  // Declared outside the loop, so the path typed is still there after the error message.
  QString text = required;
  for (;;) {
    if (!FDialogs.inputBox(QCoreApplication::translate("VolumePrompt", "Next volume"), prompt, text, false, MaxPathBytes)) return false;
    // Characters beyond ASCII take more than one byte each.
    if (text.toUtf8().size() <= MaxPathBytes) break;
    FDialogs.messageBox(Parent,
                        QCoreApplication::translate("VolumePrompt", "The path is too long: a volume's path may take at most %1 bytes.").arg(MaxPathBytes),
                        QCoreApplication::translate("VolumePrompt", "Error"), DialogService::Icon::Error);
  }
  Answer = text.toStdString();
  // Reached only with an accepted path; a cancel leaves the remembered pair as it was.
  FLastRequired = Required;
  FLastAnswer = Answer;
  return true;
}
