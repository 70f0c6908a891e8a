#pragma once
// While it lives, a message the toolkit shows with ORKDlgNotify::DisplayBlocked appears as a
// message box over the window and blocks until the user closes it, as the toolkit promises.
class QWidget;

class StdGuiMessages {
 public:
  explicit StdGuiMessages(QWidget* window);
  ~StdGuiMessages();
  StdGuiMessages(const StdGuiMessages&) = delete;
  StdGuiMessages& operator=(const StdGuiMessages&) = delete;
};
