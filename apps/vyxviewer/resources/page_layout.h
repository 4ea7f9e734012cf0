// Where the viewer's pages put the widgets a person clicks or types into: the generator lays the
// pages out from these numbers and the tests that click read them from here, so neither guesses a
// coordinate. Every rectangle is (x, y, width, height) as it stands in its parent at the parent's
// design size (the screen rectangle the viewer gives the compositor, or a form's client area),
// with the edges it keeps to when the parent has another size.
#pragma once

namespace vyx_layout {

// What a box keeps its distances to in a parent that is not of its design size: the parent's top
// and left edges; its middle; its bottom and left edges; its bottom and right edges; or all four
// edges, the box growing and shrinking with the parent.
enum class Anchoring : unsigned char { TOP_LEFT, MIDDLE, BOTTOM_LEFT, BOTTOM_RIGHT, ALL_EDGES };

struct Box {
  float m_x;
  float m_y;
  float m_width;
  float m_height;
  Anchoring m_anchoring = Anchoring::TOP_LEFT;
};

// Where p_box, laid out in a parent of p_designWidth x p_designHeight, stands in one of p_width x
// p_height.
constexpr Box placedIn(const Box& p_box, float p_designWidth, float p_designHeight, float p_width, float p_height) {
  const float wider = p_width - p_designWidth;
  const float higher = p_height - p_designHeight;
  switch (p_box.m_anchoring) {
    case Anchoring::MIDDLE:
      return Box{p_box.m_x + wider / 2.0f, p_box.m_y + higher / 2.0f, p_box.m_width, p_box.m_height, p_box.m_anchoring};
    case Anchoring::BOTTOM_LEFT:
      return Box{p_box.m_x, p_box.m_y + higher, p_box.m_width, p_box.m_height, p_box.m_anchoring};
    case Anchoring::BOTTOM_RIGHT:
      return Box{p_box.m_x + wider, p_box.m_y + higher, p_box.m_width, p_box.m_height, p_box.m_anchoring};
    case Anchoring::ALL_EDGES:
      return Box{p_box.m_x, p_box.m_y, p_box.m_width + wider, p_box.m_height + higher, p_box.m_anchoring};
    case Anchoring::TOP_LEFT:
      break;
  }
  return p_box;
}

constexpr float kScreenWidth = 1600.0f;
constexpr float kScreenHeight = 900.0f;

// Where p_box stands on a page of p_width x p_height.
constexpr Box placedOnPage(const Box& p_box, float p_width, float p_height) {
  return placedIn(p_box, kScreenWidth, kScreenHeight, p_width, p_height);
}

// The connection pages: one column in the middle of the screen, each box kept to the page's
// middle, so in a window of another size the column keeps to the middle.
constexpr float kColumnWidth = 420.0f;
constexpr float kColumnX = (kScreenWidth - kColumnWidth) / 2.0f;
constexpr float kRowHeight = 28.0f;

// The host page.
constexpr Box kHostTitle{kColumnX, 300.0f, kColumnWidth, kRowHeight, Anchoring::MIDDLE};
constexpr Box kHostTextBox{kColumnX, 350.0f, kColumnWidth - 110.0f, kRowHeight, Anchoring::MIDDLE};
constexpr Box kHostButton{kColumnX + kColumnWidth - 100.0f, 350.0f, 100.0f, kRowHeight, Anchoring::MIDDLE};
constexpr Box kHostHint{kColumnX, 384.0f, kColumnWidth, kRowHeight, Anchoring::MIDDLE};
constexpr Box kHostErrorLabel{kColumnX, 420.0f, kColumnWidth, kRowHeight, Anchoring::MIDDLE};

// The user-name-and-password page.
constexpr Box kCredentialsTitle{kColumnX, 280.0f, kColumnWidth, kRowHeight, Anchoring::MIDDLE};
constexpr Box kUserNameTextBox{kColumnX, 330.0f, kColumnWidth, kRowHeight, Anchoring::MIDDLE};
constexpr Box kPasswordTextBox{kColumnX, 370.0f, kColumnWidth, kRowHeight, Anchoring::MIDDLE};
constexpr Box kCredentialsHint{kColumnX, 404.0f, kColumnWidth, kRowHeight, Anchoring::MIDDLE};
constexpr Box kAuthErrorLabel{kColumnX, 440.0f, kColumnWidth, kRowHeight, Anchoring::MIDDLE};

// The wait page.
constexpr Box kConnectingLabel{kColumnX, 430.0f, kColumnWidth, kRowHeight, Anchoring::MIDDLE};

// The form windows, 512 × 600, placed by the viewer in the middle of the screen; the boxes of
// their widgets are in the form's client area, whose origin is kFormClientOrigin from the form's,
// and keep to its edges as a dialog's do: the viewer shrinks a form to a window too small for it.
constexpr float kFormWidth = 512.0f;
constexpr float kFormHeight = 600.0f;
constexpr float kFormLeft = kScreenWidth / 2.0f - kFormWidth / 2.0f;
constexpr float kFormTop = kScreenHeight / 2.0f - kFormHeight / 2.0f;
struct Point {
  float m_x;
  float m_y;
};
constexpr Point kFormClientOrigin{9.0f, 30.0f};
// What the frame takes of a form's size: 9 on either side, the title bar above and 4 below.
constexpr float kFormFrameWidth = 2.0f * kFormClientOrigin.m_x;
constexpr float kFormFrameHeight = kFormClientOrigin.m_y + 4.0f;
constexpr float kFormClientWidth = kFormWidth - kFormFrameWidth;
constexpr float kFormClientHeight = kFormHeight - kFormFrameHeight;
// The widgets leave a margin of 12 on the client area's right.
constexpr float kFormContentWidth = kFormClientWidth - 12.0f;
constexpr float kFormButtonWidth = 100.0f;
constexpr float kFormButtonY = 500.0f;
// Where p_box of a form's widgets stands in a client area of p_clientWidth x p_clientHeight, from
// its top left.
constexpr Box placedInForm(const Box& p_box, float p_clientWidth, float p_clientHeight) {
  return placedIn(p_box, kFormClientWidth, kFormClientHeight, p_clientWidth, p_clientHeight);
}
// The exit button the window look puts in a form's title bar, from the form's top left: 30 in
// from its right edge and, under the 10-point title, 5 down; its picture is the middle 16 × 16.
constexpr Box kFormExitButton{kFormWidth - 30.0f, 5.0f, 21.0f, 21.0f};

// The certificate form: the details take what the check box and the buttons, kept to the bottom,
// leave of the client area.
constexpr Box kCertTextBox{0.0f, 0.0f, kFormContentWidth, 440.0f, Anchoring::ALL_EDGES};
constexpr Box kAlwaysCheckBox{0.0f, 456.0f, kFormContentWidth, 20.0f, Anchoring::BOTTOM_LEFT};
constexpr Box kOkButton{kFormContentWidth - 2.0f * kFormButtonWidth - 12.0f, kFormButtonY, kFormButtonWidth, kRowHeight,
                        Anchoring::BOTTOM_RIGHT};
constexpr Box kCancelButton{kFormContentWidth - kFormButtonWidth, kFormButtonY, kFormButtonWidth, kRowHeight,
                            Anchoring::BOTTOM_RIGHT};

// The about form: its credit lines, one under the other.
constexpr Box kAboutFirstLine{0.0f, 20.0f, kFormContentWidth, kRowHeight};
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
