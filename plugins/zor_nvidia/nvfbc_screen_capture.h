// The NVIDIA desktop captures: NvFBCScreenCapture grabs the X11 screen (or one output) into OpenGL
// textures with its own GLX context on the host's X display and hands each frame on, still on the
// GPU, as an NvFBCSharedTexture with the runtime's 32 × 32 change map. NvFBCWaylandScreenCapture
// does the same with an EGL context on an NVIDIA EGL device and a restore token kept on disk, and
// falls back for good to the host's standard Wayland capture when that cannot be used.
#pragma once

#include <cstdint>

#include "nv_opengl_shared_handle.h"
#include "nvidia_class_guids.h"
#include "runtime/nvfbc_api.h"
#include "zor_common/base/types.h"
#include "zor_common/system/i_screen_capture.h"
#include "zor_common/system/i_screen_data.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_screen_capture.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

// The EGL objects of the Wayland capture, and the make-current call over them.
struct NvFBCEGLContext {
  void* m_display = nullptr;
  void* m_context = nullptr;
  void* m_surface = nullptr;
  unsigned int (*m_eglMakeCurrent)(void*, void*, void*, void*) = nullptr;
};

struct NvFBCScreenCaptureLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("NvFBCScreenCapture", ZOR_NVFBC_SCREEN_CAPTURE_CLASS_GUID)

  NvFBCScreenCaptureLevel() = default;
  NvFBCScreenCaptureLevel(const NvFBCScreenCaptureLevel&) = delete;
  NvFBCScreenCaptureLevel& operator=(const NvFBCScreenCaptureLevel&) = delete;

  void init_This();
  void release_This();

  uint32_t m_screenWidth = 0;
  uint32_t m_screenHeight = 0;
  bool_t m_initialized = FALSE;
  uint64_t m_generation = 0;
  void* m_xDisplay = nullptr;
  int m_screen = 0;
  void* m_fbcLibrary = nullptr;
  void* m_glLibrary = nullptr;
  void* m_eglLibrary = nullptr;
  NvFBCEGLContext m_egl;
  // Resolved with the EGL objects.
  void* m_eglDestroySurface = nullptr;
  void* m_eglDestroyContext = nullptr;
  void* m_eglTerminate = nullptr;
  nvfbc::FunctionList m_functions = {};
  nvfbc::SessionHandle m_session = 0;
  bool_t m_hasSession = FALSE;
  bool_t m_captureSessionCreated = FALSE;
  void* m_glxContext = nullptr;
  void* m_glxConfig = nullptr;
  unsigned long m_pixmap = 0;
  unsigned long m_glxPixmap = 0;
  uint32_t m_textures[2] = {0, 0};
  uint32_t m_textureTarget = 0;
  Mutex m_mutex;
  NvOpenGLSharedHandle m_handle = {};
  void* m_nvfbcDiffMap = nullptr;
  uint32_t m_diffMapWidth = 0;
  uint32_t m_diffMapHeight = 0;
  bool_t m_hasPreviousFrame = FALSE;
};

class NvFBCScreenCapture : public WrapperLevelT<NvFBCScreenCapture, WScreenCapture, NvFBCScreenCaptureLevel> {
 public:
  const String& getLibName() const override;
  int32_t getPriority() const override { return 100; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::X11; }
  uint32_t getScreenWidth() const override { return getLevel().m_screenWidth; }
  uint32_t getScreenHeight() const override { return getLevel().m_screenHeight; }
  // "NVIDIA NvFBC", vendor 0x10DE, GPU support.
  void getAdapter(MonitorAdapter& p_adapter) const override;
  // Whether the runtime is there and gives its function list.
  bool_t validate() const override;
  bool_t initialize() override;
  bool_t deinitialize() override;
  bool_t refresh() override;
  IScreenData* captureScreenData(bool_t* p_needsRefresh, bool_t* p_polled) override;

  // For the shared textures this capture hands out.
  uint64_t getGeneration() const { return getLevel().m_generation; }
  Mutex& getCaptureMutex() { return getLevel().m_mutex; }
  void* getGLLibrary() const { return getLevel().m_glLibrary; }
  bool_t makeCaptureContextCurrent();
  void releaseCaptureContextCurrent();

  static int makeEGLContextCurrent(void* p_record, uintptr_t p_drawable, void* p_context);
  // What the members do, on a level: its release step runs them too.
  static bool_t makeCaptureContextCurrentOf(NvFBCScreenCaptureLevel& p_level);
  static void releaseCaptureContextCurrentOf(NvFBCScreenCaptureLevel& p_level);
  static void releaseScreenResourcesOf(NvFBCScreenCaptureLevel& p_level);

 protected:
  void initScreenResources();
  void releaseScreenResources();

 private:
  bool_t initializeEGLContext();
  bool_t failRefresh();
};

struct NvFBCWaylandScreenCaptureLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("NvFBCWaylandScreenCapture", ZOR_NVFBC_WAYLAND_SCREEN_CAPTURE_CLASS_GUID)

  NvFBCWaylandScreenCaptureLevel() = default;
  NvFBCWaylandScreenCaptureLevel(const NvFBCWaylandScreenCaptureLevel&) = delete;
  NvFBCWaylandScreenCaptureLevel& operator=(const NvFBCWaylandScreenCaptureLevel&) = delete;

  void init_This();
  void release_This();

  IScreenCapture* m_fallback = nullptr;
  bool_t m_fallbackInitialized = FALSE;
  bool_t m_fallbackLatched = FALSE;
  int64_t m_lastMonitorCheck = 0;
};

class NvFBCWaylandScreenCapture
    : public ObjectLevelT<NvFBCWaylandScreenCapture, NvFBCScreenCapture, NvFBCWaylandScreenCaptureLevel> {
 public:
  int32_t getPriority() const override { return 200; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::WAYLAND; }
  uint32_t getScreenWidth() const override;
  uint32_t getScreenHeight() const override;
  void getAdapter(MonitorAdapter& p_adapter) const override;
  bool_t deinitialize() override;
  bool_t refresh() override;
  IScreenData* captureScreenData(bool_t* p_needsRefresh, bool_t* p_polled) override;

  // The capture it forwards to after falling back, or null.
  IScreenCapture* getFallback() const { return getLevel().m_fallback; }

 private:
  void releaseFallback();
};

}  // namespace zor
