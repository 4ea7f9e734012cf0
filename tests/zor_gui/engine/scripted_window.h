// A window for the engine's input tests: the keys its display reports as held, a clipboard of one
// text, the pointer shapes asked of it and whether the pointer is on it, all set by the test; the
// events themselves are replayed by calling the handlers the engine installed on it.
#pragma once

#include <string>
#include <vector>

#include "zor_common/system/system_key_enum.h"
#include "zor_common/text/string.h"
#include "zor_system/display/system_display.h"
#include "zor_system/display/window.h"

namespace zor_gui_test {

// Answers isKeyDown from the keys the test holds.
class ScriptedDisplay final : public zor::SystemDisplay {
 public:
  zor::bool_t isKeyDown(zor::SystemKeyEnum p_key) override {
    for (zor::SystemKeyEnum held : m_held) {
      if (held == p_key) {
        return TRUE;
      }
    }
    return FALSE;
  }
  std::vector<zor::SystemKeyEnum> m_held;
};

class ScriptedWindow final : public zor::Window {
 public:
  ScriptedWindow() {
    m_display = new ScriptedDisplay();
    getWindowReserved()->setSystemDisplay(m_display);
  }
  ~ScriptedWindow() override { m_display->release(); }

  zor::bool_t setSystemPointerCursor(zor::SystemPointerCursorEnum p_cursor, zor::bool_t) override {
    m_cursors.push_back(static_cast<int>(p_cursor));
    return TRUE;
  }
  zor::bool_t isPointerOnWindow() const override { return m_pointerOn; }
  const zor::Rect<double>& getSurfaceRect() const override { return m_surface; }
  const zor::Rect<double>& getClientRect() const override { return m_surface; }
  zor::bool_t clearClipboard() override {
    m_clipboard.clear();
    ++m_clears;
    return TRUE;
  }
  zor::bool_t isStringAvailableFromClipboard() const override { return m_hasClipboard; }
  zor::bool_t getStringFromClipboard(zor::String& p_text) const override {
    if (!m_hasClipboard) {
      return FALSE;
    }
    p_text = zor::String(m_clipboard);
    return TRUE;
  }
  zor::bool_t setStringToClipboard(const zor::String& p_text) override {
    m_clipboard.assign(p_text.getData(), p_text.getLength());
    m_hasClipboard = TRUE;
    ++m_copies;
    return TRUE;
  }

  void hold(std::vector<zor::SystemKeyEnum> p_keys) { m_display->m_held = p_keys; }

  ScriptedDisplay* m_display = nullptr;
  std::vector<int> m_cursors;
  zor::bool_t m_pointerOn = TRUE;
  zor::Rect<double> m_surface = zor::Rect<double>(0, 0, 320, 200);
  // Any bytes: the clipboard is another program's.
  std::string m_clipboard;
  zor::bool_t m_hasClipboard = FALSE;
  int m_clears = 0;
  int m_copies = 0;
};

}  // namespace zor_gui_test
