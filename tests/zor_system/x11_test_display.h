// What the X11 tests stand on: an X server of the test's own, the system's X11 display started on
// it, and a second, bare connection to the same server that sees the windows as any other client
// does (their properties, their pixels). A fixture takes it as a second base and starts it in its
// set-up.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/text/string.h"
#include "zor_system/display_pumping.h"
#include "zor_system/xvfb_server.h"

namespace zor_system_test {

class X11TestDisplay {
 protected:
  // A fatal failure when the server, the display or the other connection does not start.
  void startX11(const XvfbServer::Options& p_options = XvfbServer::Options()) {
    m_server = new XvfbServer(p_options);
    ASSERT_FALSE(m_server->getDisplay().empty()) << "Xvfb did not start";
    m_display = zor_createObjectAs<zor::ISystemDisplay>(zor::String("X11SystemDisplay"));
    ASSERT_NE(nullptr, m_display);
    ASSERT_TRUE(m_display->start(zor::String(m_server->getDisplay().c_str()), FALSE));
    m_other = XOpenDisplay(m_server->getDisplay().c_str());
    ASSERT_NE(nullptr, m_other);
  }
  void stopX11() {
    if (m_other != nullptr) {
      XCloseDisplay(m_other);
      m_other = nullptr;
    }
    if (m_display != nullptr) {
      m_display->release();
      m_display = nullptr;
    }
    delete m_server;
    m_server = nullptr;
  }

  // Pumps the display until p_done holds, at most fifteen seconds: bounded, and generous, since a
  // loaded machine can take seconds to start a window manager or to take in a drawing.
  bool pumpUntil(const std::function<bool()>& p_done) {
    return pumpDisplayUntil(m_display, p_done, std::chrono::seconds(15), std::chrono::milliseconds(5));
  }
  // Reads the top left p_width x p_height pixels of p_window over the other connection, pumping,
  // until p_accept takes the image: the drawing is flushed on the window's connection, and a read
  // on this one may come before the server has taken it. False when the bound passes first.
  bool readWindowUntil(::Window p_window, int p_width, int p_height, const std::function<bool(XImage*)>& p_accept) {
    return pumpUntil([&] {
      XImage* image = XGetImage(m_other, p_window, 0, 0, p_width, p_height, AllPlanes, ZPixmap);
      if (image == nullptr) {
        return false;
      }
      const bool accepted = p_accept(image);
      XDestroyImage(image);
      return accepted;
    });
  }

  XvfbServer* m_server = nullptr;
  zor::ISystemDisplay* m_display = nullptr;
  Display* m_other = nullptr;
};

}  // namespace zor_system_test
