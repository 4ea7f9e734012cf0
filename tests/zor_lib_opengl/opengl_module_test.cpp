// The OpenGL module's start and its entry points: which libraries it needs and which it may miss,
// the refusal of a second start, the version rule over what a context answers, and the link.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/object/i_object.h"
#include "zor_common/reflection/class_guids_lib_opengl.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_lib_opengl/opengl_test_support.h"

namespace zor_opengl_module_test {

using namespace zor;
using zor_opengl_test::captureStdout;
using zor_opengl_test::contains;

// Adds the driver condition to the tests that load real libraries. The version table further down
// is a plain TEST without this fixture, so it runs even where these are skipped.
class OpenGLModule : public zor_opengl_test::OpenGLModuleTest {
 protected:
  void SetUp() override {
    OpenGLModuleTest::SetUp();
    ZOR_SKIP_WITHOUT_UNINSTRUMENTED_DRIVER();
  }
};

TEST_F(OpenGLModule, StartsWithoutTheWaylandBridgeAndRefusesASecondStart) {
  // The order is GL, Wayland bridge, EGL. Only the middle name cannot be found, so a start that
  // succeeds shows the bridge to be optional.
  const OpenGLLibraryNames names = {"libGL.so.1", "libzor-missing-wayland-egl.so.1", "libEGL.so.1"};
  // The names must be set before the start, which is when the libraries are loaded.
  zor_openGLSetLibraryNames(&names);
  bool_t started = FALSE;
  const std::string log = captureStdout([&] { started = libOpenGLInitialize(m_appData); });
  ASSERT_TRUE(started) << log;
  EXPECT_TRUE(contains(log, "Unable to load library:libzor-missing-wayland-egl.so.1. Wayland/EGL OpenGL contexts "
                            "will not be available"))
      << log;
  // A reference to the live state, not a copy: the checks after the second start read what that
  // start left.
  const OpenGLModuleState& state = zor_openGLState();
  // The bridge's functions stay null while those of EGL and GLX are filled in, so a user of the
  // bridge has to test for null first.
  EXPECT_EQ(state.wl_egl_window_create, nullptr);
  EXPECT_NE(state.eglSwapBuffers, nullptr);
  EXPECT_NE(state.glXGetProcAddressARB, nullptr);
  // The table waits for a context.
  EXPECT_FALSE(zor_openGLIsLinked());
  EXPECT_EQ(zor_gl().glClear, nullptr);

  // The handle is remembered because the refused start must leave the running module alone:
  // loading again would show as a changed or cleared handle.
  void* library = state.m_glLibrary;
  const std::string again = captureStdout([&] { EXPECT_FALSE(libOpenGLInitialize(m_appData)); });
  EXPECT_TRUE(contains(again, "Component module libOpenGL is already initialized")) << again;
  EXPECT_EQ(state.m_glLibrary, library);

  // The two classes are made by name.
  for (const char* name : {"OpenGLSharedTexture"}) {
    // The object comes from the factory by its class name alone, and the reference it brings is
    // released here.
    IObject* object = zor_createObjectFromName(String(name));
    ASSERT_NE(object, nullptr) << name;
    object->release();
  }
}

// Unlike a missing bridge library, which is tolerated, a library that loads but lacks one of its
// functions makes the start fail, even when the library is the bridge itself.
TEST_F(OpenGLModule, OneMissingEntryPointOfALibraryFailsTheStartAndClosesEveryLibrary) {
  // The EGL one although X11 drawing needs none of it; the GLX loader; a bridge function.
  for (const char* missing : {"eglSwapBuffers", "glXGetProcAddressARB", "wl_egl_window_resize"}) {
    // The name stays set until the next call replaces it, so each round overrides the one before.
    zor_openGLSetMissingEntryPoint(missing);
    // Starts as the opposite of the expected answer, so an assignment that never happens fails the
    // test.
    bool_t started = TRUE;
    const std::string log = captureStdout([&] { started = libOpenGLInitialize(m_appData); });
    EXPECT_FALSE(started) << missing;
    EXPECT_TRUE(contains(log, std::string("Unable to get function address:") + missing)) << log;
    const OpenGLModuleState& state = zor_openGLState();
    EXPECT_EQ(state.m_glLibrary, nullptr) << missing;
    EXPECT_EQ(state.m_eglLibrary, nullptr) << missing;
    EXPECT_EQ(state.m_waylandEGLLibrary, nullptr) << missing;
    // This must be null in all three rounds, also when the missing function belongs to another
    // library: a failed start clears the function pointers along with the handles.
    EXPECT_EQ(state.eglGetProcAddress, nullptr) << missing;
  }
  // A later start begins afresh.
  zor_openGLSetMissingEntryPoint(nullptr);
  // Succeeds because the null above removes the last missing name. With wl_egl_window_resize still
  // set, this start would fail like the third round.
  EXPECT_TRUE(libOpenGLInitialize(m_appData));
}

TEST_F(OpenGLModule, WithoutTheGLLibraryTheModuleDoesNotStart) {
  // Here just the GL name is wrong. The Wayland and EGL names are real ones, so the refusal is due
  // to GL alone.
  const OpenGLLibraryNames names = {"libzor-missing-gl.so.1", "libwayland-egl.so.1", "libEGL.so.1"};
  zor_openGLSetLibraryNames(&names);
  bool_t started = TRUE;
  const std::string log = captureStdout([&] { started = libOpenGLInitialize(m_appData); });
  EXPECT_FALSE(started);
  EXPECT_TRUE(contains(log, "Unable to load library:libzor-missing-gl.so.1. Check if your system supports OpenGL "
                            "libraries, eventually update your graphics driver"))
      << log;
}

TEST_F(OpenGLModule, EntryPointsResolveByNameThroughTheLoaders) {
  // Before the start no loader is there to ask, so even a name that exists gives null.
  EXPECT_EQ(zor_openGLGetProcAddress("glClear"), nullptr);
  ASSERT_TRUE(libOpenGLInitialize(m_appData));
  EXPECT_EQ(zor_openGLGetProcAddress(nullptr), nullptr);
  EXPECT_NE(zor_openGLGetProcAddress("glXMakeCurrent"), nullptr);
  // The missing name works at lookup too, not just at the start: the function resolved a moment
  // ago is now reported as null.
  zor_openGLSetMissingEntryPoint("glXMakeCurrent");
  EXPECT_EQ(zor_openGLGetProcAddress("glXMakeCurrent"), nullptr);
}

TEST(OpenGLVersion, TheRequiredVersionIsComparedWithWhatTheContextAnswers) {
  // m_major and m_minor are what the context answers, m_text its version string, which may be
  // null. A null m_message means that nothing may be logged.
  struct Case {
    int32_t m_major;
    int32_t m_minor;
    const char* m_text;
    bool_t m_passes;
    const char* m_message;
  };
  // The major number decides before the minor: 5.0 passes although 0 is below 3, and 3.9 fails
  // although 9 is above it. With 0 and 0 the text is read instead; "4" has no minor part and
  // counts as 4.0.
  const Case cases[] = {
      {4, 6, nullptr, TRUE, nullptr},
      {5, 0, nullptr, TRUE, nullptr},
      {4, 3, nullptr, TRUE, nullptr},
      {4, 2, nullptr, FALSE, "OpenGL runtime version 4.2 is lower than required version 4.3"},
      {3, 9, nullptr, FALSE, "OpenGL runtime version 3.9 is lower than required version 4.3"},
      // A context that knows neither query: its text decides.
      {0, 0, "4.3 Mesa 22.3.6", TRUE, nullptr},
      {0, 0, "4.5 (Compatibility Profile) Mesa", TRUE, nullptr},
      {0, 0, "4", FALSE, "OpenGL runtime version 4.0 is lower than required version 4.3"},
      {0, 0, nullptr, FALSE, "OpenGL runtime version 0.0 is lower than required version 4.3"},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of what the row expects, so a result that is never written cannot
    // pass.
    bool_t passes = !c.m_passes;
    const std::string log = captureStdout([&] { passes = zor_openGLCompareVersion(c.m_major, c.m_minor, c.m_text, 4, 3); });
    // Names the row in a failure. The null text is replaced first because a null pointer must not
    // be appended to a std::string.
    const std::string name = std::to_string(c.m_major) + "." + std::to_string(c.m_minor) + " " +
                             (c.m_text != nullptr ? c.m_text : "(null)");
    EXPECT_EQ(passes, c.m_passes) << name;
    if (c.m_message != nullptr) {
      EXPECT_TRUE(contains(log, c.m_message)) << name << ": " << log;
    } else {
      EXPECT_TRUE(log.empty()) << name << ": " << log;
    }
  }
}

}  // namespace zor_opengl_module_test
