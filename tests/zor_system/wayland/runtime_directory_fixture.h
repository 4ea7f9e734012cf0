// The base of the Wayland fixtures whose compositors live in runtime directories of their own:
// the process's XDG_RUNTIME_DIR, or its absence, is given back when the test ends.
#pragma once

#include <stdlib.h>

#include <string>

#include "zor_system/system_test_support.h"

namespace zor_wayland_test {

class OwnRuntimeDirectoryTest : public zor_system_test::InitializedSystem {
 protected:
  void SetUp() override {
    InitializedSystem::SetUp();
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    m_hadRuntimeDir = runtime != nullptr;
    m_savedRuntimeDir = runtime != nullptr ? runtime : "";
  }
  void TearDown() override {
    if (m_hadRuntimeDir) {
      setenv("XDG_RUNTIME_DIR", m_savedRuntimeDir.c_str(), 1);
    } else {
      unsetenv("XDG_RUNTIME_DIR");
    }
    InitializedSystem::TearDown();
  }

 private:
  bool m_hadRuntimeDir = false;
  std::string m_savedRuntimeDir;
};

}  // namespace zor_wayland_test
