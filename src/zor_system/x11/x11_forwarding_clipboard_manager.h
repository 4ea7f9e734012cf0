// The part that every clipboard manager working through a hidden X11 window shares: a thread of
// its own opens the X display, keeps a hidden window with the clipboard monitor on and pumps its
// events. Every operation is the hidden window's, under the manager's mutex; the window
// answers other clients' requests under the same mutex, so a request never sees payloads half
// changed (lock order: the manager's mutex, then the display's).
//
// Derived names its window's event data (static const String& eventDataName()), opens the X
// display its thread works on (static ISystemDisplay* openDisplay(), null with the reason logged)
// and handles the window's ClipboardUpdate (static void eventClipboardUpdate(IWindow*)); its level
// holds an X11TrackedWindow as m_track.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_common/system/i_window.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_core/object/object_level.h"
#include "zor_system/managers/clipboard_manager.h"
#include "zor_system/x11/x11_tracked_window.h"

namespace zor {

// Gives p_window's clipboard monitor, update event and payload mutex to p_manager.
void setUpClipboardTrackWindow(X11TrackedWindow& p_track, IWindow* p_window, void (*p_onUpdate)(IWindow* p_window),
                               const String& p_eventDataName, void* p_manager);

template <typename Derived, typename Level>
class X11ForwardingClipboardManagerT : public ObjectLevelT<Derived, ClipboardManager, Level> {
 public:
  // Starts the thread on Derived's X display and waits, at most 10 s, for its hidden window;
  // FALSE when already started or when the window does not come up, after which a later start
  // may try again.
  bool_t start() override {
    static Atomic<uint32_t> s_windowCounter(1);
    return track().start(&Derived::openDisplay, "ClipboardManagerWindow", &s_windowCounter, 20000,
                         "Clipboard manager", &setUpTrackWindow, static_cast<Derived*>(this));
  }

  bool_t clearClipboard() override {
    return forward([&](IWindow* p_window) { return p_window->clearClipboard(); });
  }
  bool_t isStringAvailableFromClipboard() const override {
    return forward([&](IWindow* p_window) { return p_window->isStringAvailableFromClipboard(); });
  }
  bool_t getStringFromClipboard(String& p_text) const override {
    return forward([&](IWindow* p_window) { return p_window->getStringFromClipboard(p_text); });
  }
  bool_t setStringToClipboard(const String& p_text) override {
    return forward([&](IWindow* p_window) { return p_window->setStringToClipboard(p_text); });
  }
  bool_t isImageAvailableFromClipboard() const override {
    return forward([&](IWindow* p_window) { return p_window->isImageAvailableFromClipboard(); });
  }
  bool_t getImageFromClipboard(IImage*& p_image) const override {
    return forward([&](IWindow* p_window) { return p_window->getImageFromClipboard(p_image); });
  }
  bool_t setImageToClipboard(const IImage* p_image) override {
    return forward([&](IWindow* p_window) { return p_window->setImageToClipboard(p_image); });
  }
  bool_t isCustomDataAvailableFromClipboard(const String& p_format) const override {
    return forward(
        [&](IWindow* p_window) { return p_window->isCustomDataAvailableFromClipboard(p_format); });
  }
  bool_t getAvailableCustomFormatsFromClipboard(List<String>& p_formats) const override {
    return forward(
        [&](IWindow* p_window) { return p_window->getAvailableCustomFormatsFromClipboard(p_formats); });
  }
  bool_t getCustomDataFromClipboard(const String& p_format, Array<unsigned char>& p_data) const override {
    return forward(
        [&](IWindow* p_window) { return p_window->getCustomDataFromClipboard(p_format, p_data); });
  }
  bool_t setCustomDataToClipboard(const String& p_format, const Array<unsigned char>& p_data) override {
    return forward(
        [&](IWindow* p_window) { return p_window->setCustomDataToClipboard(p_format, p_data); });
  }
  bool_t isFileListAvailableFromClipboard() const override {
    return forward([&](IWindow* p_window) { return p_window->isFileListAvailableFromClipboard(); });
  }
  bool_t getFileListFromClipboard(List<ClipboardFileDescriptor>& p_files) const override {
    return forward([&](IWindow* p_window) { return p_window->getFileListFromClipboard(p_files); });
  }
  // Handed to the hidden window at once, whether or not the entries carry local paths.
  bool_t setFileListToClipboard(const List<ClipboardFileDescriptor>& p_files) override {
    return forward([&](IWindow* p_window) { return p_window->setFileListToClipboard(p_files); });
  }
  bool_t getCustomObjectFromClipboard(const String& p_format, IObject*& p_object) const override {
    return forward(
        [&](IWindow* p_window) { return p_window->getCustomObjectFromClipboard(p_format, p_object); });
  }
  bool_t setCustomObjectToClipboard(const String& p_format, IObject* p_object) override {
    return forward(
        [&](IWindow* p_window) { return p_window->setCustomObjectToClipboard(p_format, p_object); });
  }

  // The manager thread's window: the clipboard monitor, the update event and the payload mutex.
  static void setUpTrackWindow(IWindow* p_window, void* p_manager) {
    Derived* manager = static_cast<Derived*>(p_manager);
    setUpClipboardTrackWindow(manager->getLevel().m_track, p_window, &Derived::eventClipboardUpdate,
                              Derived::eventDataName(), manager);
  }

  // The manager whose window raised an event.
  static Derived* managerOf(IWindow* p_window) {
    Derived* manager = static_cast<Derived*>(p_window->getEventData(Derived::eventDataName()));
    ZOR_ASSERT(manager != NULL);
    return manager;
  }

 protected:
  // The operations change nothing of the manager's own; the window is guarded by the mutex.
  X11TrackedWindow& track() const { return const_cast<X11TrackedWindow&>(this->getLevel().m_track); }

 private:
  // p_call's answer on the window, under the mutex; FALSE with a warning while there is none.
  template <typename Call>
  bool_t forward(Call p_call) const {
    X11TrackedWindow& window = track();
    LockGuard<Mutex> guard(window.m_mutex);
    if (window.m_window == nullptr) {
      ZOR_LOG_WARN("Clipboard manager is not initialized yet");
      return FALSE;
    }
    return p_call(window.m_window);
  }
};

}  // namespace zor
