// Where the viewer's pages put the widgets a person clicks or types into: the generator lays the
// pages out from these numbers and the tests that click read them from here, so neither guesses a
// coordinate. Every rectangle is (x, y, width, height) in the screen rectangle the viewer gives
// the compositor.
#pragma once

namespace vyx_layout {

struct Box {
  float m_x;
  float m_y;
  float m_width;
  float m_height;
};

constexpr float kScreenWidth = 1600.0f;
constexpr float kScreenHeight = 900.0f;

// The connection pages: one column in the middle of the screen. Their boxes are given as they
// stand on the design screen and are anchored at the page's centre, so in a window of another size
// the column keeps to the middle: where p_box stands on a page of p_width x p_height.
constexpr Box placedOnPage(const Box& p_box, float p_width, float p_height) {
  return Box{p_box.m_x - kScreenWidth / 2.0f + p_width / 2.0f, p_box.m_y - kScreenHeight / 2.0f + p_height / 2.0f,
             p_box.m_width, p_box.m_height};
}
constexpr float kColumnWidth = 420.0f;
constexpr float kColumnX = (kScreenWidth - kColumnWidth) / 2.0f;
constexpr float kRowHeight = 28.0f;

// The host page.
constexpr Box kHostTitle{kColumnX, 300.0f, kColumnWidth, kRowHeight};
constexpr Box kHostTextBox{kColumnX, 350.0f, kColumnWidth - 110.0f, kRowHeight};
constexpr Box kHostButton{kColumnX + kColumnWidth - 100.0f, 350.0f, 100.0f, kRowHeight};
constexpr Box kHostHint{kColumnX, 384.0f, kColumnWidth, kRowHeight};
constexpr Box kHostErrorLabel{kColumnX, 420.0f, kColumnWidth, kRowHeight};

// The user-name-and-password page.
constexpr Box kCredentialsTitle{kColumnX, 280.0f, kColumnWidth, kRowHeight};
constexpr Box kUserNameTextBox{kColumnX, 330.0f, kColumnWidth, kRowHeight};
constexpr Box kPasswordTextBox{kColumnX, 370.0f, kColumnWidth, kRowHeight};
constexpr Box kCredentialsHint{kColumnX, 404.0f, kColumnWidth, kRowHeight};
constexpr Box kAuthErrorLabel{kColumnX, 440.0f, kColumnWidth, kRowHeight};

// The wait page.
constexpr Box kConnectingLabel{kColumnX, 430.0f, kColumnWidth, kRowHeight};

// The form windows, 512 × 600, placed by the viewer in the middle of the screen; the boxes of
// their widgets are in the form's client area, whose origin is kFormClientOrigin from the form's.
constexpr float kFormWidth = 512.0f;
constexpr float kFormHeight = 600.0f;
constexpr float kFormLeft = kScreenWidth / 2.0f - kFormWidth / 2.0f;
constexpr float kFormTop = kScreenHeight / 2.0f - kFormHeight / 2.0f;
struct Point {
  float m_x;
  float m_y;
};
constexpr Point kFormClientOrigin{9.0f, 30.0f};
constexpr float kFormClientWidth = kFormWidth - 30.0f;
constexpr float kFormButtonWidth = 100.0f;
constexpr float kFormButtonY = 500.0f;
// The exit button the window look puts in a form's title bar, from the form's top left: 30 in
// from its right edge and, under the 10-point title, 5 down; its picture is the middle 16 × 16.
constexpr Box kFormExitButton{kFormWidth - 30.0f, 5.0f, 21.0f, 21.0f};

// The certificate form.
constexpr Box kCertTextBox{0.0f, 0.0f, kFormClientWidth, 440.0f};
constexpr Box kAlwaysCheckBox{0.0f, 456.0f, kFormClientWidth, 20.0f};
constexpr Box kOkButton{kFormClientWidth - 2.0f * kFormButtonWidth - 12.0f, kFormButtonY, kFormButtonWidth, kRowHeight};
constexpr Box kCancelButton{kFormClientWidth - kFormButtonWidth, kFormButtonY, kFormButtonWidth, kRowHeight};

// The about form: its credit lines, one under the other.
constexpr Box kAboutFirstLine{0.0f, 20.0f, kFormClientWidth, kRowHeight};
constexpr float kAboutLineStep = 36.0f;

// The running screen: the menu bar along the top, its top items from the left in this order
// ("Display", "Input", "Streaming", "Help"), each kMenuBarItemWidth wide, and the rows of their
// drop-down menus kMenuItemHeight high; the scroll area fills the rest.
constexpr float kMenuBarHeight = 22.0f;
constexpr float kMenuBarItemWidth = 80.0f;
constexpr float kMenuItemHeight = 22.0f;
// The middle of top item p_position (0 for "Display").
constexpr Point menuBarItemCentre(unsigned p_position) {
  return Point{kMenuBarItemWidth * (static_cast<float>(p_position) + 0.5f), kMenuBarHeight / 2.0f};
}

}  // namespace vyx_layout
