// Shared by the OpenGL device's tests: an installed application data with the OpenGL module up
// (and taken down again, so that each test loads it afresh). Mesa's software driver is not built
// for ThreadSanitizer, so the tests that reach it skip under it.
#pragma once

#include <gtest/gtest.h>

#include "lib_modules/zor_lib_opengl/opengl_functions.h"
#include "lib_modules/zor_lib_opengl/opengl_module.h"
#include "zor_core/core_test_support.h"

#if defined(__SANITIZE_THREAD__)
#define ZOR_OPENGL_TEST_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZOR_OPENGL_TEST_THREAD_SANITIZER 1
#endif
#endif

#if defined(ZOR_OPENGL_TEST_THREAD_SANITIZER)
#define ZOR_SKIP_WITHOUT_UNINSTRUMENTED_DRIVER() GTEST_SKIP() << "Mesa is not instrumented for ThreadSanitizer"
#else
#define ZOR_SKIP_WITHOUT_UNINSTRUMENTED_DRIVER() (void)0
#endif

namespace zor_opengl_test {

using zor_core_test::captureStdout;
using zor_core_test::contains;

// The application data installed; the module is not started.
class OpenGLModuleTest : public zor_core_test::InstalledApplicationData {
 protected:
  void TearDown() override {
    zor::zor_openGLSetLibraryNames(nullptr);
    zor::zor_openGLSetMissingEntryPoint(nullptr);
    zor::openGLDeinitialize();
    InstalledApplicationData::TearDown();
  }
};

// The module started.
class OpenGLTest : public OpenGLModuleTest {
 protected:
  void SetUp() override {
    OpenGLModuleTest::SetUp();
    ZOR_SKIP_WITHOUT_UNINSTRUMENTED_DRIVER();
    ASSERT_TRUE(zor::libOpenGLInitialize(m_appData));
  }
};

}  // namespace zor_opengl_test
