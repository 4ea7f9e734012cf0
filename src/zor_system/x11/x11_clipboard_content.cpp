// The typed clipboard operations of X11Window on its CLIPBOARD transfer: text as UTF8_STRING and
// custom data under a format name. Publishing one kind keeps what the window offers of the others.
#include <X11/Xlib.h>

#include "zor_common/base/log.h"
#include "zor_system/x11/x11_window.h"

namespace zor {

namespace {

Atom atom(Display* p_display, const char* p_name) { return XInternAtom(p_display, p_name, False); }

}  // namespace

bool_t X11Window::isStringAvailableFromClipboard() const {
  Display* display = getLevel().m_display;
  if (display == nullptr) {
    return FALSE;
  }
  Array<Atom> wanted;
  wanted.pushBack(atom(display, "UTF8_STRING"));
  return isAnyClipboardTargetAvailable(wanted);
}

bool_t X11Window::getStringFromClipboard(String& p_text) const {
  if (!isStringAvailableFromClipboard()) {
    return FALSE;
  }
  const X11WindowLevel& level = getLevel();
  if (ownsClipboard()) {
    p_text.pushBackUTF8SubString(reinterpret_cast<const char*>(level.m_clipboardStringData.getData()),
                                 level.m_clipboardStringData.getSize());
    return TRUE;
  }
  Array<uint8_t> received;
  if (!getTargetDataFromClipboard(atom(level.m_display, "UTF8_STRING"), received)) {
    return FALSE;
  }
  p_text.pushBackUTF8SubString(reinterpret_cast<const char*>(received.getData()), received.getSize());
  return TRUE;
}

bool_t X11Window::setStringToClipboard(const String& p_text) {
  if (!requireStarted()) {
    return FALSE;
  }
  X11WindowLevel& level = getLevel();
  Array<uint8_t> bytes;
  bytes.pushBackRange(reinterpret_cast<const uint8_t*>(p_text.getData()), p_text.getLength());
  level.m_clipboardStringData.copy(&bytes);
  level.m_clipboardStringFormat = "utf8";
  Array<Atom> targets;
  targets.pushBack(atom(level.m_display, "UTF8_STRING"));
  targets.pushBack(atom(level.m_display, "STRING"));
  if (!setTargetDataToClipboard(targets, bytes)) {
    ZOR_LOG_WARN("Unable to set string data to clipboard");
    level.m_clipboardStringFormat = "";
    level.m_clipboardStringData.clear();
    return FALSE;
  }
  return TRUE;
}

bool_t X11Window::isCustomDataAvailableFromClipboard(const String& p_format) const {
  Display* display = getLevel().m_display;
  if (display == nullptr) {
    return FALSE;
  }
  Array<Atom> wanted;
  wanted.pushBack(atom(display, p_format.getData()));
  return isAnyClipboardTargetAvailable(wanted);
}

bool_t X11Window::getCustomDataFromClipboard(const String& p_format, Array<uint8_t>& p_data) const {
  const X11WindowLevel& level = getLevel();
  if (level.m_display == nullptr) {
    return FALSE;
  }
  if (ownsClipboard()) {
    X11WindowLevel& stored = const_cast<X11WindowLevel&>(level);
    auto found = stored.m_clipboardCustomData.find(p_format);
    if (found == stored.m_clipboardCustomData.end()) {
      return FALSE;
    }
    p_data.copy(&found->m_second);
    return TRUE;
  }
  return getTargetDataFromClipboard(atom(level.m_display, p_format.getData()), p_data);
}

bool_t X11Window::setCustomDataToClipboard(const String& p_format, const Array<uint8_t>& p_data) {
  if (p_data.getSize() == 0 || p_data.getData() == nullptr) {
    ZOR_LOG_WARN("Cannot set NULL custom data to clipboard");
    return FALSE;
  }
  if (!requireStarted()) {
    return FALSE;
  }
  X11WindowLevel& level = getLevel();
  Array<Atom> targets;
  targets.pushBack(atom(level.m_display, p_format.getData()));
  if (!setTargetDataToClipboard(targets, p_data)) {
    ZOR_LOG_WARN("Unable to set custom data to clipboard");
    return FALSE;
  }
  Array<uint8_t>* existing = nullptr;
  if (!level.m_clipboardCustomData.pushBack(p_format, p_data, &existing) && existing != nullptr) {
    existing->copy(&p_data);
  }
  return TRUE;
}

}  // namespace zor
