/*
 * Shows the toolkit's notices in a modal warning box over the window: the constructor installs a
 * responder holding the window pointer, and the destructor replaces it with an empty one.
 */
#include "StdGuiMessages.h"

#include <QMessageBox>

#include "ORKDlgNotify.h"

StdGuiMessages::StdGuiMessages(QWidget* window) {
  ORKDlgNotify::SetResponder(
      [window](ORKDlgNotify&, const ORKUnicodeString& message, const ORKUnicodeString& title) {
        QMessageBox box(QMessageBox::Warning, QString::fromStdString(title.ConvertToUTF8()),
                        QString::fromStdString(message.ConvertToUTF8()), QMessageBox::Ok, window);
        box.setObjectName("ToolkitMessage");
        box.exec();
      });
}

StdGuiMessages::~StdGuiMessages() { ORKDlgNotify::SetResponder({}); }
