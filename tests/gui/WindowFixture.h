#pragma once
// A window over a fresh copy of a bundled standard, shown offscreen, with the controls of its
// open editor at hand by name.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <memory>
#include <stdexcept>
#include <string>

#include "GuiTestSupport.h"
#include "StdGuiDialogView.h"
#include "StdGuiMainWindow.h"

class WindowFixture {
 public:
  explicit WindowFixture(const std::string& bundled);
  ~WindowFixture();

  StdGuiMainWindow& Window() const { return *_Window; }
  const std::string& Path() const { return _File.Path(); }
  std::string Folder() const { return _File.Folder(); }

  // Clicks the node in the tree; fails the test when the tree has no such node.
  void Select(const std::string& address) const;
  // A widget of the open editor (or of its open dialog box) by control name; a missing one
  // ends the test with a failure.
  template <class W>
  W& Control(const char* name) const {
    W* w = nullptr;
    if (StdGuiDialogView* view = _Window->Editor()) w = view->findChild<W*>(name);
    if (!w) throw std::runtime_error(std::string("no control ") + name + " in the open editor");
    return *w;
  }
  QPushButton& Button(const char* name) const { return *_Window->findChild<QPushButton*>(name); }
  void Trigger(const char* action) const { _Window->findChild<QAction*>(action)->trigger(); }

 private:
  GuiTest::TempStandard _File;
  std::unique_ptr<StdGuiMainWindow> _Window;
};
