// What the NVIDIA plug-in's OpenGL tests share: a host with the framework's modules started, an X
// server of the test's own for GLX on Mesa's llvmpipe, and read-backs of textures.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "zor_common/application/application_data.h"
#include "zor_common/runtime/common_module.h"
#include "zor_core/runtime/core_module.h"
#include "zor_picture/picture_module.h"
#include "zor_system/xvfb_server.h"

namespace zor_plugins_test {

// GL names as the tests use them.
inline constexpr unsigned GL_TEXTURE_2D_TARGET = 0x0DE1;
inline constexpr unsigned GL_TEXTURE_RECTANGLE_TARGET = 0x84F5;

// The OpenGL calls the tests make themselves, resolved from the same libGL the plug-in opens.
struct TestGL {
  TestGL() {
    library = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
#define ZOR_TEST_GL(p_name, p_type) p_name = reinterpret_cast<p_type>(dlsym(library, #p_name));
    ZOR_TEST_GL(glBindTexture, void (*)(unsigned, unsigned))
    ZOR_TEST_GL(glGetTexImage, void (*)(unsigned, int, unsigned, unsigned, void*))
    ZOR_TEST_GL(glPixelStorei, void (*)(unsigned, int))
    ZOR_TEST_GL(glGetTexLevelParameteriv, void (*)(unsigned, int, unsigned, int*))
    ZOR_TEST_GL(glGenTextures, void (*)(int, unsigned*))
    ZOR_TEST_GL(glDeleteTextures, void (*)(int, const unsigned*))
    ZOR_TEST_GL(glTexImage2D, void (*)(unsigned, int, int, int, int, int, unsigned, unsigned, const void*))
    ZOR_TEST_GL(glIsTexture, unsigned char (*)(unsigned))
#undef ZOR_TEST_GL
  }
  ~TestGL() {
    if (library != nullptr) {
      dlclose(library);
    }
  }

  // The texture's level 0 in p_format (GL_RED 0x1903, GL_BGRA 0x80E1), tightly packed.
  std::vector<uint8_t> read(unsigned p_target, unsigned p_texture, unsigned p_format, size_t p_bytes) const {
    std::vector<uint8_t> bytes(p_bytes, 0);
    glPixelStorei(0x0D05 /* GL_PACK_ALIGNMENT */, 1);
    glBindTexture(p_target, p_texture);
    glGetTexImage(p_target, 0, p_format, 0x1401 /* GL_UNSIGNED_BYTE */, bytes.data());
    glBindTexture(p_target, 0);
    return bytes;
  }
  int level(unsigned p_target, unsigned p_texture, unsigned p_parameter) const {
    int value = 0;
    glBindTexture(p_target, p_texture);
    glGetTexLevelParameteriv(p_target, 0, p_parameter, &value);
    glBindTexture(p_target, 0);
    return value;
  }

  void* library = nullptr;
  void (*glBindTexture)(unsigned, unsigned) = nullptr;
  void (*glGetTexImage)(unsigned, int, unsigned, unsigned, void*) = nullptr;
  void (*glPixelStorei)(unsigned, int) = nullptr;
  void (*glGetTexLevelParameteriv)(unsigned, int, unsigned, int*) = nullptr;
  void (*glGenTextures)(int, unsigned*) = nullptr;
  void (*glDeleteTextures)(int, const unsigned*) = nullptr;
  void (*glTexImage2D)(unsigned, int, int, int, int, int, unsigned, unsigned, const void*) = nullptr;
  unsigned char (*glIsTexture)(unsigned) = nullptr;
};

// A host with the framework's modules and an X server of the test's own as the default display.
class NvidiaOpenGLTest : public testing::Test {
 protected:
  void SetUp() override {
    m_appData = new zor::ApplicationData(TRUE, FALSE);
    m_appData->m_logStream = stdout;
    m_appData->m_logFileOpened = TRUE;
    m_appData->m_coreInitializeFunction = &zor::coreInitialize;
    m_appData->m_pictureInitializeFunction = &zor::pictureInitialize;
    zor_setApplicationData(m_appData);
    ASSERT_TRUE(m_appData->commonInitialize());
    ASSERT_TRUE(m_appData->coreInitialize());
    ASSERT_TRUE(m_appData->pictureInitialize());
    zor_system_test::XvfbServer::Options options;
    options.screen = "640x480x24";
    m_xvfb = std::make_unique<zor_system_test::XvfbServer>(options);
    ASSERT_FALSE(m_xvfb->getDisplay().empty()) << "Xvfb did not start";
    setenv("DISPLAY", m_xvfb->getDisplay().c_str(), 1);
  }
  void TearDown() override {
    m_xvfb.reset();
    zor_setApplicationData(nullptr);
  }

  zor::ApplicationData* m_appData = nullptr;
  std::unique_ptr<zor_system_test::XvfbServer> m_xvfb;
  TestGL m_gl;
};

}  // namespace zor_plugins_test
