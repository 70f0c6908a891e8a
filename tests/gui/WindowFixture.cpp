#include "WindowFixture.h"

#include <QSettings>

#include "StdGuiStandardTree.h"
#include "StdOpenStandard.h"

WindowFixture::WindowFixture(const std::string& bundled) : _File(bundled) {
  // Each test's window starts from the layout a first run has, whatever an earlier one left.
  QSettings("Torvex", "stdedit").clear();
  _Window = std::make_unique<StdGuiMainWindow>(StdOpenStandard::OpenFile(_File.Path()));
  _Window->show();
  GuiTest::Settle();
}

WindowFixture::~WindowFixture() {
  // Destroyed by hand, ahead of the members, so that settling happens while the file copy still
  // exists.
  _Window.reset();
  GuiTest::Settle();
}

void WindowFixture::Select(const std::string& address) const {
  EXPECT_TRUE(GuiTest::ClickNode(*_Window->Tree(), address))
      << "no node " << address << " in the tree";
}
