// What the clipboard tests share: xclip kept running as the owner of CLIPBOARD, for another
// client's offer on an X server of the test's own (it ends, by its process id, with the
// TestProcess that holds it), the pixels of an image to compare what went through a clipboard,
// and a wait for what a manager's thread does.
#pragma once

#include <X11/Xlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_system/system_test_support.h"

namespace zor_system_test {

// Starts "xclip -quiet" offering the bytes of p_file under p_target on p_display and waits at most
// five seconds until it has taken CLIPBOARD from whoever held it; false when it did not.
inline bool offerWithXclip(TestProcess& p_process, const std::string& p_display, const std::string& p_target,
                           const std::string& p_file) {
  Display* other = XOpenDisplay(p_display.c_str());
  if (other == nullptr) {
    return false;
  }
  const Atom clipboard = XInternAtom(other, "CLIPBOARD", False);
  // The owner p_process made is gone before the new one starts: the server may give the new
  // client the slot of the old, and with it the same window id, which would read as no change.
  const bool wasRunning = p_process.getPid() > 0;
  const ::Window old = XGetSelectionOwner(other, clipboard);
  p_process.stop();
  const auto gone = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (wasRunning && old != None && XGetSelectionOwner(other, clipboard) == old &&
         std::chrono::steady_clock::now() < gone) {
    usleep(5000);
  }
  const ::Window before = XGetSelectionOwner(other, clipboard);
  std::vector<std::string> argv = {"xclip", "-quiet", "-selection", "clipboard"};
  if (!p_target.empty()) {
    argv.insert(argv.end(), {"-t", p_target});
  }
  argv.insert(argv.end(), {"-i", p_file});
  bool owned = p_process.start(argv, p_display);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (owned && XGetSelectionOwner(other, clipboard) == before && std::chrono::steady_clock::now() < deadline) {
    usleep(5000);
  }
  owned = owned && XGetSelectionOwner(other, clipboard) != before;
  XCloseDisplay(other);
  return owned;
}

// The pixels of an image as BGRA rows, whatever its format.
inline std::vector<uint8_t> bgraPixels(const zor::IImage* p_image) {
  zor::IImage* bgra = zor_createObject<zor::IImage>();
  bgra->init(p_image->getWidth(), p_image->getHeight(), 0, zor::PixelFormatEnum::BGRA_32, zor::ColorSpaceEnum::RGB,
             zor::PixelFormatEnum::NONE, 0);
  EXPECT_TRUE(p_image->convert(0, 0, 0, bgra, 0, FALSE));
  std::vector<uint8_t> pixels;
  for (uint32_t y = 0; y < bgra->getHeight(); ++y) {
    const uint8_t* row = bgra->getData() + size_t(y) * bgra->getPitch();
    pixels.insert(pixels.end(), row, row + size_t(bgra->getWidth()) * 4);
  }
  bgra->release();
  return pixels;
}

// Polls p_done every 5 ms for at most p_ms milliseconds; true once it holds.
template <typename F>
bool waitFor(int p_ms, F p_done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(p_ms);
  while (!p_done()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    usleep(5000);
  }
  return true;
}

}  // namespace zor_system_test
