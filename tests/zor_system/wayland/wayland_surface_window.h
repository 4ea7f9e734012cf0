// A bare surface of the test's making on a compositor, and a window of the Wayland type over it,
// for the graphics devices' Wayland branches: the window answers the display and the surface and
// the size it is given, and nothing else of the system layer is involved.
#pragma once

#include <wayland-client.h>

#include <cstring>
#include <string>

#include "zor_common/layout/rect.h"
#include "zor_common/system/i_window.h"
#include "zor_common/system/system_enums.h"
#include "zor_core/recording_fakes.h"

namespace zor_wayland_test {

class SurfaceWindow : public zor_core_test::RecordingFake<zor::IWindow> {
 public:
  uintptr_t getOSWindow() override { return reinterpret_cast<uintptr_t>(m_surface); }
  uintptr_t getOSDisplay() override { return reinterpret_cast<uintptr_t>(m_display); }
  zor::SystemDisplayTypeEnum getSystemDisplayType() const override { return zor::SystemDisplayTypeEnum::WAYLAND; }
  const zor::Rect<double>& getSurfaceRect() const override { return m_rect; }
  double getLogicalToPixelScaling() const override { return 1.0; }
  double getPixelToOversizedScaling() const override { return 1.0; }
  zor::bool_t isResizing() const override { return FALSE; }
  void setSwapChained(zor::bool_t p_swapChained) override { m_swapChained = p_swapChained; }
  wl_display* m_display = nullptr;
  wl_surface* m_surface = nullptr;
  zor::Rect<double> m_rect = zor::Rect<double>(0, 0, 64, 48);
  // What the device last told the window about presenting to its surface itself.
  zor::bool_t m_swapChained = FALSE;
};

// The connection to the compositor's socket, its compositor global and one surface; the window
// over that surface is the caller's to release, before the client goes.
class SurfaceClient {
 public:
  explicit SurfaceClient(const std::string& p_socket) {
    m_display = wl_display_connect(p_socket.c_str());
    if (m_display == nullptr) {
      return;
    }
    wl_registry* registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(registry, &REGISTRY_LISTENER, &m_compositor);
    wl_display_roundtrip(m_display);
    wl_registry_destroy(registry);
    if (m_compositor == nullptr) {
      return;
    }
    m_window = new SurfaceWindow();
    m_window->m_display = m_display;
    m_window->m_surface = wl_compositor_create_surface(m_compositor);
  }
  ~SurfaceClient() {
    if (m_window != nullptr) {
      wl_surface_destroy(m_window->m_surface);
      m_window->release();
    }
    if (m_compositor != nullptr) {
      wl_compositor_destroy(m_compositor);
    }
    if (m_display != nullptr) {
      wl_display_disconnect(m_display);
    }
  }
  SurfaceClient(const SurfaceClient&) = delete;
  SurfaceClient& operator=(const SurfaceClient&) = delete;

  wl_display* getDisplay() const { return m_display; }
  wl_compositor* getCompositor() const { return m_compositor; }
  // Null when the connection or the compositor global is missing.
  SurfaceWindow* getWindow() const { return m_window; }

 private:
  static void onGlobal(void* p_data, wl_registry* p_registry, uint32_t p_name, const char* p_interface, uint32_t) {
    if (std::strcmp(p_interface, wl_compositor_interface.name) == 0) {
      *static_cast<wl_compositor**>(p_data) =
          static_cast<wl_compositor*>(wl_registry_bind(p_registry, p_name, &wl_compositor_interface, 1));
    }
  }
  static void onGlobalRemove(void*, wl_registry*, uint32_t) {}
  static constexpr wl_registry_listener REGISTRY_LISTENER = {&onGlobal, &onGlobalRemove};

  wl_display* m_display = nullptr;
  wl_compositor* m_compositor = nullptr;
  SurfaceWindow* m_window = nullptr;
};

}  // namespace zor_wayland_test
