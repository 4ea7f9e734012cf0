// The tests' wait for something a display's events bring about: the display is pumped, a round at a
// time, until the awaited thing holds or the bound passes.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "zor_common/system/i_system_display.h"

namespace zor_system_test {

// Pumps p_display until p_done holds, for p_limit at most, resting p_rest between rounds: true once
// p_done holds, false when the bound passes first or the display cannot handle its events.
inline bool pumpDisplayUntil(zor::ISystemDisplay* p_display, const std::function<bool()>& p_done,
                             std::chrono::milliseconds p_limit, std::chrono::milliseconds p_rest) {
  const auto deadline = std::chrono::steady_clock::now() + p_limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (!p_display->handleEvents()) {
      return false;
    }
    if (p_done()) {
      return true;
    }
    std::this_thread::sleep_for(p_rest);
  }
  return p_done();
}

}  // namespace zor_system_test
