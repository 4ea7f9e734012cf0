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

// The connection pages: one column in the middle of the screen.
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

}  // namespace vyx_layout
