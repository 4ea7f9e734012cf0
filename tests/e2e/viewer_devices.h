// The devices the viewer's window tests run over, one table for the host page's and the running
// page's cases, and what the window's own title bar looks like at 96 dpi.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/picture_locator.h"
#include "e2e/viewer_launcher.h"

namespace viewer_road {

// The window's own decoration at 96 dpi inside its X window: a border of 1 around, a title bar of
// 32; the client area starts below them.
constexpr int kClientLeft = 1;
constexpr int kClientTop = 33;

// The devices the viewer draws its window with on this machine, which has no GPU: the software
// device when asked for and as its own choice (lavapipe and llvmpipe refuse that choice), OpenGL
// on llvmpipe when asked for, and Vulkan on lavapipe as the only way to it goes, OpenGL asked for
// without a GL driver, where the row is skipped when the viewer's choice still refuses lavapipe.
struct WindowDevice {
  const char* m_name;
  std::vector<std::string> m_arguments;
  // A GL driver directory that holds none.
  bool m_noGLDriver;
  // The lines of the log that tell this device took the window.
  std::vector<std::string> m_chosen;
};

inline void PrintTo(const WindowDevice& p_device, std::ostream* p_out) { *p_out << p_device.m_name; }

inline const std::string kSoftwareFallBack =
    "WARN vyxviewer Graphics context is unable to initalize with GPU graphics device. Fallback to software graphics "
    "device";

inline const std::vector<WindowDevice>& windowDevices() {
  static const std::vector<WindowDevice> s_devices = {
      {"SoftwareRendering", {"--software-rendering"}, false, {"INFO vyxviewer Selected software rendering"}},
      {"OwnChoice", {}, false, {"INFO vyxviewer Selected GPU rendering", kSoftwareFallBack}},
      {"OpenGLOnLlvmpipe", {"--opengl"}, false, {"INFO vyxviewer Selected GPU rendering"}},
      {"VulkanOnLavapipe",
       {"--opengl"},
       true,
       {"INFO vyxviewer Selected GPU rendering",
        "WARN vyxviewer Unable to initialize GPU graphics context. Try Vulkan"}},
  };
  return s_devices;
}

// The directories a run on a device needs below p_root: a runtime directory of the viewer's user's
// own (XDG_RUNTIME_DIR), which the GPU drivers want, in p_runtime, and an empty one, where a driver
// is looked for in vain, in p_nothing. What failed; empty on success.
inline std::string makeDeviceDirectories(const std::string& p_root, std::string& p_runtime, std::string& p_nothing) {
  p_runtime = p_root + "/runtime";
  p_nothing = p_root + "/nothing";
  if (mkdir(p_runtime.c_str(), 0700) != 0 || mkdir(p_nothing.c_str(), 0755) != 0) {
    return "no runtime directory below " + p_root;
  }
  if (geteuid() == 0 && chown(p_runtime.c_str(), kViewerUser, kViewerUser) != 0) {
    return "the runtime directory is not the viewer user's";
  }
  return std::string();
}

// The environment the viewer is started on p_device with. Mesa's drivers keep allocations past
// their unloading, where the leak check can no longer name them: it is off for these runs.
inline std::vector<std::pair<std::string, std::string>> deviceEnvironment(const WindowDevice& p_device,
                                                                          const std::string& p_runtime,
                                                                          const std::string& p_nothing) {
  std::vector<std::pair<std::string, std::string>> environment = {{"XDG_RUNTIME_DIR", p_runtime}};
  if (p_device.m_noGLDriver) {
    environment.push_back({"LIBGL_DRIVERS_PATH", p_nothing});
  }
  const char* sanitizer = getenv("ASAN_OPTIONS");
  environment.push_back({"ASAN_OPTIONS", std::string(sanitizer != nullptr ? sanitizer : "") + ":detect_leaks=0"});
  return environment;
}

// Whether p_device's row cannot run: forced to Vulkan, the viewer still went to the software
// device.
inline bool deviceRefused(const WindowDevice& p_device, const std::vector<std::string>& p_messages) {
  return p_device.m_noGLDriver && std::find(p_messages.begin(), p_messages.end(), kSoftwareFallBack) != p_messages.end();
}

// What is wrong with the device choice in the log's p_messages: a line of the row's missing, or a
// fall-back to software that the row does not expect. Empty when the row's device took the window.
inline std::string deviceChoiceProblem(const WindowDevice& p_device, const std::vector<std::string>& p_messages) {
  for (const std::string& line : p_device.m_chosen) {
    if (std::find(p_messages.begin(), p_messages.end(), line) == p_messages.end()) {
      return "not logged: " + line;
    }
  }
  const bool expected =
      std::find(p_device.m_chosen.begin(), p_device.m_chosen.end(), kSoftwareFallBack) != p_device.m_chosen.end();
  if (!expected && std::find(p_messages.begin(), p_messages.end(), kSoftwareFallBack) != p_messages.end()) {
    return "fell back to the software device";
  }
  return std::string();
}

// Whether the pixel is ink on the bar: dark grey to black, as a line of one pixel is where it
// straddles two rows.
inline bool isInk(const uint8_t* p_pixel) { return p_pixel[0] < 0x90 && p_pixel[1] < 0x90 && p_pixel[2] < 0x90; }

inline size_t inkIn(const RgbPicture& p_grab, int p_x, int p_y, int p_width, int p_height) {
  size_t ink = 0;
  for (int y = std::max(p_y, 0); y < p_y + p_height && y < p_grab.height; ++y) {
    for (int x = std::max(p_x, 0); x < p_x + p_width && x < p_grab.width; ++x) {
      ink += isInk(p_grab.at(x, y)) ? 1 : 0;
    }
  }
  return ink;
}

// What is wrong with the title bar at 96 dpi in p_grab, a whole window's: the frame border's grey
// row, then 32 white rows (but for ink) down to the page; the caption's ink from 16 in, none
// between p_captionEnd and the buttons, and each button's sign about its middle, the buttons 46
// wide at the right beside the frame border.
inline std::string titleBarProblem(const RgbPicture& p_grab, int p_captionEnd = 200) {
  constexpr int kButton = 46;
  if (p_grab.width < 600 || p_grab.height < 100) {
    return "no window to look at";
  }
  const int bottom = titleBarBottom(p_grab);
  if (bottom != kClientTop) {
    return "the title bar ends at row " + std::to_string(bottom) + ", not " + std::to_string(kClientTop);
  }
  const uint8_t* frame = p_grab.at(p_grab.width / 2, 0);
  if (frame[0] != 112 || frame[1] != 112 || frame[2] != 112) {
    return "the frame border's row is not grey";
  }
  size_t white = 0;
  for (int y = kClientLeft; y < kClientTop; ++y) {
    for (int x = kClientLeft; x < p_grab.width - kClientLeft; ++x) {
      const uint8_t* pixel = p_grab.at(x, y);
      white += pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255 ? 1 : 0;
    }
  }
  if (white < static_cast<size_t>(p_grab.width - 2 * kClientLeft) * (kClientTop - kClientLeft) * 95 / 100) {
    return "the title bar is not white: " + std::to_string(white) + " white pixels";
  }
  // "VYX Viewer 2026.1" at 10 points is some 110 pixels wide.
  const size_t caption = inkIn(p_grab, kClientLeft + 16, kClientLeft, 160, 32);
  if (caption < 60) {
    return "no caption's ink: " + std::to_string(caption) + " pixels";
  }
  const int buttons = p_grab.width - kClientLeft - 3 * kButton;
  if (inkIn(p_grab, p_captionEnd, kClientLeft, buttons - p_captionEnd, 32) != 0) {
    return "ink between the caption and the buttons";
  }
  for (int button = 0; button < 3; ++button) {
    const int middle = buttons + button * kButton + kButton / 2;
    if (inkIn(p_grab, middle - 8, kClientLeft + 16 - 8, 16, 16) < 8) {
      return "no sign on button " + std::to_string(button);
    }
  }
  return std::string();
}

}  // namespace viewer_road
