/*
 * Captures an NVIDIA desktop through NvFBC into OpenGL textures and hands each frame on as a
 * shared texture with a change map. refresh() builds the chain of context, library, handle,
 * capture session and textures; captureScreenData() then polls it for a frame, and a poll that
 * sets the refresh flag means refresh() must run again, which starts by tearing the old chain
 * down. The level's mutex guards the graphics context, and the shared handle carries that mutex
 * along with the context and a function to bind it. The Wayland variant swaps in a standard
 * capture when NvFBC cannot serve, and forwards to it from then on.
 */
#include "nvfbc_screen_capture.h"

#include <dlfcn.h>

#include <cstring>

#include "nv_egl_display_registry.h"
#include "nv_gl_functions.h"
#include "nvfbc_restore_token.h"
#include "nvfbc_shared_texture.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/mutex_guard.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace zor {

namespace {

// The largest side a grab may report; anything larger is not a frame of this capture.
constexpr uint32_t MAX_GRAB_SIDE = 16384;
// Side in pixels of one square block of the change map. NvFBC and the IDiffmap both receive this
// value, so their grids line up and rows can be copied as bytes: a 1920 pixel wide frame has 1920
// / 32 = 60 blocks in a row.
constexpr uint32_t DIFF_BLOCK = 32;

// Every refresh of every capture of the process runs under this lock.
Mutex& refreshMutex() {
  // A function-local static is built on first use, and the language makes that construction
  // thread-safe. refresh() takes this lock before a level's own mutex, so code that already holds
  // a level's mutex must not call refresh().
  static Mutex s_mutex;
  return s_mutex;
}

// The GLX entry points refresh() needs, resolved from the loaded libGL. The table lives for that
// call alone; the helpers that bind, unbind and destroy look their functions up again by name.
struct CaptureGLX {
  ZOR_NV_GL_FUNCTION(glXChooseFBConfig);
  ZOR_NV_GL_FUNCTION(glXCreateNewContext);
  ZOR_NV_GL_FUNCTION(glXCreatePixmap);
  ZOR_NV_GL_FUNCTION(glXMakeCurrent);
};

// Name and value pairs ended by EGL_NONE, asking for an OpenGL 4.2 core context. The GLX path does
// not use them and creates its context without such a list.
const EGLint EGL_CONTEXT_ATTRIBUTES[] = {EGL_CONTEXT_MAJOR_VERSION, 4, EGL_CONTEXT_MINOR_VERSION, 2,
                                         EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};

}  // namespace

// The null and zero values set here are what the release code tests before each step, so a level
// that never acquired anything can still be released.
void NvFBCScreenCaptureLevel::init_This() {
  m_screenWidth = 0;
  m_screenHeight = 0;
  m_initialized = FALSE;
  m_generation = 0;
  m_xDisplay = nullptr;
  m_screen = 0;
  m_fbcLibrary = nullptr;
  m_glLibrary = nullptr;
  m_eglLibrary = nullptr;
  m_egl = NvFBCEGLContext();
  m_eglDestroySurface = nullptr;
  m_eglDestroyContext = nullptr;
  m_eglTerminate = nullptr;
  memset(&m_functions, 0, sizeof(m_functions));
  m_session = 0;
  m_hasSession = FALSE;
  m_captureSessionCreated = FALSE;
  m_glxContext = nullptr;
  m_glxConfig = nullptr;
  m_pixmap = 0;
  m_glxPixmap = 0;
  m_textures[0] = m_textures[1] = 0;
  m_textureTarget = 0;
  // Size and mutex are set after the memset and then stay for the life of the level:
  // initScreenResources() and the release code clear the other handle fields one by one and leave
  // these two alone.
  memset(&m_handle, 0, sizeof(m_handle));
  m_handle.size = NV_OPENGL_SHARED_HANDLE_SIZE;
  m_handle.mutex = &m_mutex;
  m_nvfbcDiffMap = nullptr;
  m_diffMapWidth = 0;
  m_diffMapHeight = 0;
  m_hasPreviousFrame = FALSE;
}

// A capture destroyed while it holds the runtime gives everything back as deinitialize would.
void NvFBCScreenCaptureLevel::release_This() { NvFBCScreenCapture::releaseScreenResourcesOf(*this); }

const String& NvFBCScreenCapture::getLibName() const {
  static const String s_name("nvfbc");
  return s_name;
}

void NvFBCScreenCapture::getAdapter(MonitorAdapter& p_adapter) const {
  p_adapter.clear();
  p_adapter.m_name = "NVIDIA NvFBC";
  p_adapter.m_vendorID = 4318;
  p_adapter.m_gpuSupport = TRUE;
}

// Probes by loading the library, asking it to fill a function table and unloading it again. The
// table is dropped because its pointers die with the library. No handle is opened, so TRUE says
// that the library accepts this API version, not that a capture is possible now; refresh() finds
// that out.
bool_t NvFBCScreenCapture::validate() const {
  void* library = zor_loadLibrary(String(nvfbc::LIBRARY_NAME), TRUE, FALSE, FALSE, TRUE);
  if (library == nullptr) {
    return FALSE;
  }
  auto create =
      reinterpret_cast<nvfbc::CreateInstanceFunction>(zor_getProcAddress(library, String(nvfbc::CREATE_INSTANCE_NAME)));
  nvfbc::FunctionList functions = {};
  functions.dwVersion = nvfbc::VERSION;
  const bool valid = create != nullptr && create(&functions) == nvfbc::SUCCESS;
  zor_freeLibrary(library);
  return valid ? TRUE : FALSE;
}

// Has the same shape as the GLX call, so a user of the shared handle need not know which of the
// two it holds. The first argument is a display for GLX but an NvFBCEGLContext here, since EGL
// also needs the function pointer. Drawable 0 with a null context unbinds.
int NvFBCScreenCapture::makeEGLContextCurrent(void* p_record, uintptr_t p_drawable, void* p_context) {
  const NvFBCEGLContext* record = static_cast<const NvFBCEGLContext*>(p_record);
  if (record == nullptr || record->m_display == nullptr || record->m_eglMakeCurrent == nullptr) {
    return 0;
  }
  void* surface = reinterpret_cast<void*>(p_drawable);
  return record->m_eglMakeCurrent(record->m_display, surface, surface, p_context) == EGL_TRUE ? 1 : 0;
}

bool_t NvFBCScreenCapture::makeCaptureContextCurrent() { return makeCaptureContextCurrentOf(getLevel()); }

void NvFBCScreenCapture::releaseCaptureContextCurrent() { releaseCaptureContextCurrentOf(getLevel()); }

void NvFBCScreenCapture::releaseScreenResources() { releaseScreenResourcesOf(getLevel()); }

// Takes the level instead of using a capture object, because release_This() has only the level. A
// non-null EGL context selects the EGL path, otherwise GLX is tried. Missing pieces give FALSE, so
// it can be called on a half-built capture. It takes no lock: captureScreenData() and the release
// code call it or its counterpart with the mutex already held.
bool_t NvFBCScreenCapture::makeCaptureContextCurrentOf(NvFBCScreenCaptureLevel& p_level) {
  NvFBCScreenCaptureLevel& level = p_level;
  if (level.m_egl.m_context != nullptr) {
    return makeEGLContextCurrent(&level.m_egl, reinterpret_cast<uintptr_t>(level.m_egl.m_surface),
                                 level.m_egl.m_context) != 0;
  }
  decltype(&::glXMakeCurrent) makeCurrent = nullptr;
  if (level.m_xDisplay == nullptr || level.m_glxContext == nullptr || level.m_glxPixmap == 0 ||
      !zor_resolveNvGLFunction(level.m_glLibrary, "glXMakeCurrent", makeCurrent)) {
    return FALSE;
  }
  return makeCurrent(static_cast<Display*>(level.m_xDisplay), level.m_glxPixmap,
                     static_cast<GLXContext>(level.m_glxContext)) != 0;
}

void NvFBCScreenCapture::releaseCaptureContextCurrentOf(NvFBCScreenCaptureLevel& p_level) {
  NvFBCScreenCaptureLevel& level = p_level;
  if (level.m_egl.m_context != nullptr) {
    makeEGLContextCurrent(&level.m_egl, 0, nullptr);
    return;
  }
  decltype(&::glXMakeCurrent) makeCurrent = nullptr;
  // Unbinding through GLX needs only the display, not the pixmap or context that binding requires.
  if (level.m_xDisplay != nullptr && zor_resolveNvGLFunction(level.m_glLibrary, "glXMakeCurrent", makeCurrent)) {
    makeCurrent(static_cast<Display*>(level.m_xDisplay), None, nullptr);
  }
}

// Forgets the resources without freeing them, so releaseScreenResources() has to run first or they
// leak. Screen size, generation and the initialized flag are kept. Clearing m_hasPreviousFrame
// makes the next frame count as the first one, with no earlier frame to compare against.
void NvFBCScreenCapture::initScreenResources() {
  NvFBCScreenCaptureLevel& level = getLevel();
  MutexGuard guard(level.m_mutex);
  level.m_xDisplay = nullptr;
  level.m_fbcLibrary = nullptr;
  level.m_glLibrary = nullptr;
  level.m_eglLibrary = nullptr;
  level.m_egl = NvFBCEGLContext();
  memset(&level.m_functions, 0, sizeof(level.m_functions));
  level.m_session = 0;
  level.m_hasSession = FALSE;
  level.m_captureSessionCreated = FALSE;
  level.m_glxContext = nullptr;
  level.m_glxConfig = nullptr;
  level.m_pixmap = 0;
  level.m_glxPixmap = 0;
  level.m_textures[0] = level.m_textures[1] = 0;
  level.m_textureTarget = 0;
  level.m_handle.textureTarget = 0;
  level.m_handle.display = nullptr;
  level.m_handle.drawable = 0;
  level.m_handle.context = nullptr;
  level.m_handle.makeCurrent = nullptr;
  level.m_hasPreviousFrame = FALSE;
  level.m_nvfbcDiffMap = nullptr;
  level.m_diffMapWidth = 0;
  level.m_diffMapHeight = 0;
}

// In reverse order of acquisition: the runtime's session and handle, the contexts, the libraries.
void NvFBCScreenCapture::releaseScreenResourcesOf(NvFBCScreenCaptureLevel& p_level) {
  NvFBCScreenCaptureLevel& level = p_level;
  // captureScreenData() holds the same mutex while it grabs, so the session cannot vanish in the
  // middle of a grab.
  MutexGuard guard(level.m_mutex);
  // Goes up with each release, so a value noted earlier no longer matches once these resources
  // have been given up.
  level.m_generation += 1;
  // NvFBC was told that the caller manages the context, so it has to be current when the session
  // is destroyed. The result is ignored: on a half-built capture this fails, and the steps below
  // decide by their own flags.
  makeCaptureContextCurrentOf(level);
  // The capture session belongs to the handle and so goes before it. The flags record what was
  // really created, and clearing them keeps a second release from destroying the same thing twice.
  if (level.m_captureSessionCreated && level.m_functions.nvFBCDestroyCaptureSession != nullptr) {
    nvfbc::DestroyCaptureSessionParams params = {nvfbc::DESTROY_CAPTURE_SESSION_PARAMS_VERSION};
    if (level.m_functions.nvFBCDestroyCaptureSession(level.m_session, &params) != nvfbc::SUCCESS) {
      ZOR_LOG_DEBUG("Unable to destroy NvFBC capture session");
    }
  }
  level.m_captureSessionCreated = FALSE;
  if (level.m_hasSession && level.m_functions.nvFBCDestroyHandle != nullptr) {
    nvfbc::DestroyHandleParams params = {nvfbc::DESTROY_HANDLE_PARAMS_VERSION};
    if (level.m_functions.nvFBCDestroyHandle(level.m_session, &params) != nvfbc::SUCCESS) {
      ZOR_LOG_DEBUG("Unable to destroy NvFBC handle");
    }
  }
  level.m_hasSession = FALSE;
  Display* display = static_cast<Display*>(level.m_xDisplay);
  // The display alone is enough to enter this branch: initializeEGLContext() can fail after it has
  // acquired the display but before it has a context, and the display must still be given back.
  if (level.m_egl.m_context != nullptr || level.m_egl.m_display != nullptr) {
    if (level.m_egl.m_eglMakeCurrent != nullptr && level.m_egl.m_display != nullptr) {
      level.m_egl.m_eglMakeCurrent(level.m_egl.m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    if (level.m_egl.m_surface != nullptr && level.m_eglDestroySurface != nullptr) {
      reinterpret_cast<decltype(&::eglDestroySurface)>(level.m_eglDestroySurface)(level.m_egl.m_display,
                                                                                 level.m_egl.m_surface);
    }
    if (level.m_egl.m_context != nullptr && level.m_eglDestroyContext != nullptr) {
      reinterpret_cast<decltype(&::eglDestroyContext)>(level.m_eglDestroyContext)(level.m_egl.m_display,
                                                                                 level.m_egl.m_context);
    }
    if (level.m_egl.m_display != nullptr) {
      // Comes after the surface and the context, which belong to the display. The registry call
      // pairs with nvAcquireEGLDisplay(), because EGL returns the same display to other users in
      // the process and a direct eglTerminate would end it for them too.
      nvReleaseEGLDisplay(level.m_egl.m_display, reinterpret_cast<NvEGLTerminateFunction>(level.m_eglTerminate));
    }
  } else if (display != nullptr) {
    decltype(&::glXMakeCurrent) makeCurrent = nullptr;
    decltype(&::glXDestroyPixmap) destroyPixmap = nullptr;
    decltype(&::glXDestroyContext) destroyContext = nullptr;
    if (zor_resolveNvGLFunction(level.m_glLibrary, "glXMakeCurrent", makeCurrent)) {
      // The context is unbound before its drawable and the context itself are destroyed. The X
      // display is not closed here, since it was obtained from the ISystemDisplay.
      makeCurrent(display, None, nullptr);
    }
    if (level.m_glxPixmap != 0 && zor_resolveNvGLFunction(level.m_glLibrary, "glXDestroyPixmap", destroyPixmap)) {
      destroyPixmap(display, level.m_glxPixmap);
    }
    if (level.m_glxContext != nullptr &&
        zor_resolveNvGLFunction(level.m_glLibrary, "glXDestroyContext", destroyContext)) {
      destroyContext(display, static_cast<GLXContext>(level.m_glxContext));
    }
    // The X pixmap goes after the GLX pixmap that wraps it.
    if (level.m_pixmap != 0) {
      XFreePixmap(display, level.m_pixmap);
    }
  }
  // Cleared while the mutex is held and before the libraries go, because in the GLX case
  // makeCurrent points into libGL. captureScreenData() checks these fields for null before it uses
  // them.
  level.m_handle.textureTarget = 0;
  level.m_handle.display = nullptr;
  level.m_handle.drawable = 0;
  level.m_handle.context = nullptr;
  level.m_handle.makeCurrent = nullptr;
  // The libraries come last, since the destroy functions called above are code inside them.
  zor_freeNvGLLibrary(level.m_eglLibrary);
  zor_freeNvGLLibrary(level.m_fbcLibrary);
  zor_freeNvGLLibrary(level.m_glLibrary);
  level.m_egl = NvFBCEGLContext();
  level.m_xDisplay = nullptr;
  level.m_glxContext = nullptr;
  level.m_glxConfig = nullptr;
  level.m_pixmap = 0;
  level.m_glxPixmap = 0;
}

// Gives back whatever refresh() had acquired so far and returns FALSE, so a failing step can end
// with one statement. Both calls lock the level's mutex themselves, so it is called without that
// lock.
bool_t NvFBCScreenCapture::failRefresh() {
  releaseScreenResources();
  initScreenResources();
  return FALSE;
}

bool_t NvFBCScreenCapture::initialize() {
  NvFBCScreenCaptureLevel& level = getLevel();
  if (level.m_initialized) {
    ZOR_LOG_WARN("Screen capture is already initialized");
    return FALSE;
  }
  if (!WrapperLevelT::initialize()) {
    return FALSE;
  }
  // Goes through the interface rather than calling this class's refresh() directly, so that the
  // override in NvFBCWaylandScreenCapture is reached when that is the object in use.
  IScreenCapture* self = dynamic_cast<IScreenCapture*>(getTLIObject());
  if (self == nullptr || !self->refresh()) {
    ZOR_LOG_DEBUG("Unable to initialize screen capture with NvFBC");
    (void)WrapperLevelT::deinitialize();
    return FALSE;
  }
  // Set only after refresh() succeeded. captureScreenData() and deinitialize() test it, so a
  // failed initialize() leaves nothing for deinitialize() to do and can be tried again.
  level.m_initialized = TRUE;
  return TRUE;
}

bool_t NvFBCScreenCapture::deinitialize() {
  NvFBCScreenCaptureLevel& level = getLevel();
  if (!level.m_initialized) {
    return FALSE;
  }
  releaseScreenResources();
  initScreenResources();
  level.m_initialized = FALSE;
  return WrapperLevelT::deinitialize();
}

// Finds an NVIDIA device through EGL itself, as there is no X display to start from, and makes a
// context on it. A failing step returns FALSE without cleaning up; refresh() answers with
// failRefresh(), whose release copes with each half-built state.
bool_t NvFBCScreenCapture::initializeEGLContext() {
  NvFBCScreenCaptureLevel& level = getLevel();
  level.m_eglLibrary = zor_loadNvGLLibrary(ZOR_NV_LIBEGL_NAME);
  if (level.m_glLibrary == nullptr) {
    level.m_glLibrary = zor_loadNvGLLibrary(ZOR_NV_LIBGL_NAME);
  }
  void* egl = level.m_eglLibrary;
  decltype(&::eglGetProcAddress) getProcAddress = nullptr;
  decltype(&::eglInitialize) eglInit = nullptr;
  decltype(&::eglQueryString) queryString = nullptr;
  decltype(&::eglChooseConfig) chooseConfig = nullptr;
  decltype(&::eglBindAPI) bindAPI = nullptr;
  decltype(&::eglCreateContext) createContext = nullptr;
  decltype(&::eglCreatePbufferSurface) createSurface = nullptr;
  decltype(&::eglTerminate) terminate = nullptr;
  decltype(&::eglMakeCurrent) makeCurrent = nullptr;
  decltype(&::eglDestroySurface) destroySurface = nullptr;
  decltype(&::eglDestroyContext) destroyContext = nullptr;
  if (level.m_glLibrary == nullptr || !zor_resolveNvGLFunction(egl, "eglGetProcAddress", getProcAddress) ||
      !zor_resolveNvGLFunction(egl, "eglInitialize", eglInit) ||
      !zor_resolveNvGLFunction(egl, "eglQueryString", queryString) ||
      !zor_resolveNvGLFunction(egl, "eglChooseConfig", chooseConfig) ||
      !zor_resolveNvGLFunction(egl, "eglBindAPI", bindAPI) ||
      !zor_resolveNvGLFunction(egl, "eglCreateContext", createContext) ||
      !zor_resolveNvGLFunction(egl, "eglCreatePbufferSurface", createSurface) ||
      !zor_resolveNvGLFunction(egl, "eglTerminate", terminate) ||
      !zor_resolveNvGLFunction(egl, "eglMakeCurrent", makeCurrent) ||
      !zor_resolveNvGLFunction(egl, "eglDestroySurface", destroySurface) ||
      !zor_resolveNvGLFunction(egl, "eglDestroyContext", destroyContext)) {
    return FALSE;
  }
  // These two are EGL extensions, which are fetched through eglGetProcAddress and may be absent,
  // hence the null check before use.
  auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(getProcAddress("eglQueryDevicesEXT"));
  auto platformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(getProcAddress("eglGetPlatformDisplayEXT"));
  if (queryDevices == nullptr || platformDisplay == nullptr) {
    return FALSE;
  }
  // Stored before a display is acquired: if a later step fails, the release code needs these
  // pointers to destroy the objects and give the display back.
  level.m_egl.m_eglMakeCurrent = reinterpret_cast<unsigned int (*)(void*, void*, void*, void*)>(makeCurrent);
  level.m_eglDestroySurface = reinterpret_cast<void*>(destroySurface);
  level.m_eglDestroyContext = reinterpret_cast<void*>(destroyContext);
  level.m_eglTerminate = reinterpret_cast<void*>(terminate);
  EGLDeviceEXT devices[32];
  EGLint count = 0;
  if (queryDevices(32, devices, &count) == EGL_FALSE) {
    count = 0;
  }
  // Stops at the first NVIDIA display. With another vendor's device at index 0 and an NVIDIA one
  // at index 1, the first display is acquired and released again, the second is kept, and index 2
  // is not tried.
  for (EGLint i = 0; i < count && level.m_egl.m_display == nullptr; ++i) {
    EGLDisplay display = platformDisplay(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr);
    if (display == EGL_NO_DISPLAY || !nvAcquireEGLDisplay(display, reinterpret_cast<NvEGLInitializeFunction>(eglInit))) {
      continue;
    }
    const char* vendor = queryString(display, EGL_VENDOR);
    if (vendor != nullptr && strstr(vendor, "NVIDIA") != nullptr) {
      level.m_egl.m_display = display;
    } else {
      // A display that is not kept is released at once, so that acquires and releases in the
      // registry stay balanced.
      nvReleaseEGLDisplay(display, reinterpret_cast<NvEGLTerminateFunction>(terminate));
    }
  }
  if (level.m_egl.m_display == nullptr) {
    ZOR_LOG_WARN("No NVIDIA EGL device is available for Wayland NvFBC capture");
    return FALSE;
  }
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                     EGL_RED_SIZE,     8,               EGL_GREEN_SIZE,      8,
                                     EGL_BLUE_SIZE,    8,               EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configs = 0;
  // eglBindAPI has to come before the context is created: EGL starts each thread on OpenGL ES, and
  // eglCreateContext makes a context for whichever API is bound.
  if (chooseConfig(level.m_egl.m_display, configAttributes, &config, 1, &configs) == EGL_FALSE || configs < 1 ||
      bindAPI(EGL_OPENGL_API) == EGL_FALSE) {
    return FALSE;
  }
  level.m_egl.m_context = createContext(level.m_egl.m_display, config, EGL_NO_CONTEXT, EGL_CONTEXT_ATTRIBUTES);
  // The 1x1 surface only gives the context something to be bound to; the frames arrive in textures
  // that NvFBC provides.
  const EGLint pbuffer[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
  level.m_egl.m_surface = createSurface(level.m_egl.m_display, config, pbuffer);
  if (level.m_egl.m_context == EGL_NO_CONTEXT || level.m_egl.m_surface == EGL_NO_SURFACE) {
    return FALSE;
  }
  return makeCaptureContextCurrent();
}

bool_t NvFBCScreenCapture::refresh() {
  // Held for the whole rebuild, while the level's mutex is taken just for the short parts that
  // need it. The steps below depend on their order: a context must be current before the NvFBC
  // handle is created, and the handle must exist before the session and the textures.
  MutexGuard serialised(refreshMutex());
  NvFBCScreenCaptureLevel& level = getLevel();
  releaseScreenResources();
  initScreenResources();
  IScreenCapture* self = dynamic_cast<IScreenCapture*>(getTLIObject());
  const bool wayland = self != nullptr && self->getSystemDisplayType() == SystemDisplayTypeEnum::WAYLAND;
  ISystemDisplay* systemDisplay = getSystemDisplay();
  if (!wayland) {
    Display* display =
        systemDisplay != nullptr ? reinterpret_cast<Display*>(systemDisplay->getOSDisplay()) : nullptr;
    if (display == nullptr) {
      ZOR_LOG_WARN("Unable to initialize NvFBC with a NULL X11 display");
      return FALSE;
    }
    level.m_xDisplay = display;
    level.m_screen = DefaultScreen(display);
    level.m_glLibrary = zor_loadNvGLLibrary(ZOR_NV_LIBGL_NAME);
    if (level.m_glLibrary == nullptr) {
      ZOR_LOG_WARN("Unable to load libGL.so.1 for NvFBC");
      // This return does not pass through failRefresh(), so the borrowed display pointer is reset
      // by hand.
      level.m_xDisplay = nullptr;
      return FALSE;
    }
    // GLX leaves hooks on the host's display, which outlives this capture: libGL must stay loaded
    // for the process's life once a context was made on it, or closing the display calls into
    // unmapped code.
    void* pinned = dlopen(ZOR_NV_LIBGL_NAME, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    // RTLD_NOLOAD still adds a reference to the loaded library. dlclose drops that reference,
    // while the RTLD_NODELETE mark stays.
    if (pinned != nullptr) {
      dlclose(pinned);
    }
    CaptureGLX glx;
    if (!ZOR_NV_RESOLVE(level.m_glLibrary, glx, glXChooseFBConfig) ||
        !ZOR_NV_RESOLVE(level.m_glLibrary, glx, glXCreateNewContext) ||
        !ZOR_NV_RESOLVE(level.m_glLibrary, glx, glXCreatePixmap) ||
        !ZOR_NV_RESOLVE(level.m_glLibrary, glx, glXMakeCurrent)) {
      ZOR_LOG_WARN("Unable to resolve the GLX functions required by NvFBC");
      return failRefresh();
    }
    // The configuration must work with pixmaps, because the context is bound to one, and must
    // allow binding as an RGBA 2D texture.
    const int attributes[] = {GLX_DRAWABLE_TYPE, GLX_PIXMAP_BIT, GLX_BIND_TO_TEXTURE_RGBA_EXT, True,
                              GLX_BIND_TO_TEXTURE_TARGETS_EXT, GLX_TEXTURE_2D_BIT_EXT, None};
    int count = 0;
    GLXFBConfig* configs = glx.glXChooseFBConfig(display, level.m_screen, attributes, &count);
    if (configs == nullptr || count == 0) {
      if (configs != nullptr) {
        XFree(configs);
      }
      ZOR_LOG_WARN("Unable to find a GLX framebuffer configuration for NvFBC");
      return failRefresh();
    }
    // The handle is copied out before XFree, which frees the returned array but not the
    // configurations its entries refer to.
    level.m_glxConfig = configs[0];
    level.m_glxContext = glx.glXCreateNewContext(display, configs[0], GLX_RGBA_TYPE, nullptr, True);
    // A 1x1 pixmap of the root window's depth is the drawable the context is bound to, like the
    // small pbuffer on the EGL path. If it cannot be made, m_glxPixmap stays 0 and the check below
    // fails.
    level.m_pixmap = XCreatePixmap(display, RootWindow(display, level.m_screen), 1, 1,
                                   static_cast<unsigned>(DefaultDepth(display, level.m_screen)));
    if (level.m_pixmap != 0) {
      level.m_glxPixmap = glx.glXCreatePixmap(display, configs[0], level.m_pixmap, nullptr);
    }
    XFree(configs);
    if (level.m_glxContext == nullptr || level.m_pixmap == 0 || level.m_glxPixmap == 0 ||
        glx.glXMakeCurrent(display, level.m_glxPixmap, static_cast<GLXContext>(level.m_glxContext)) == 0) {
      ZOR_LOG_WARN("Unable to create or bind the NvFBC GLX context");
      return failRefresh();
    }
  } else if (!initializeEGLContext()) {
    return failRefresh();
  }

  level.m_fbcLibrary = zor_loadLibrary(String(nvfbc::LIBRARY_NAME), TRUE, FALSE, FALSE, TRUE);
  auto create = level.m_fbcLibrary != nullptr
                    ? reinterpret_cast<nvfbc::CreateInstanceFunction>(
                          zor_getProcAddress(level.m_fbcLibrary, String(nvfbc::CREATE_INSTANCE_NAME)))
                    : nullptr;
  if (create == nullptr) {
    ZOR_LOG_WARN("Unable to load libnvidia-fbc.so.1 or resolve NvFBCCreateInstance");
    return failRefresh();
  }
  nvfbc::FunctionList& f = level.m_functions;
  memset(&f, 0, sizeof(f));
  // The version has to be filled in before the call, as it tells the library which layout the
  // table has.
  f.dwVersion = nvfbc::VERSION;
  int32_t status = create(&f);
  // The entry points used from here on are checked once, so that later calls need no null checks.
  // The release code tests its two again because it can run with an empty table.
  if (status != nvfbc::SUCCESS || f.nvFBCCreateHandle == nullptr || f.nvFBCGetStatus == nullptr ||
      f.nvFBCCreateCaptureSession == nullptr || f.nvFBCToGLSetUp == nullptr || f.nvFBCToGLGrabFrame == nullptr ||
      f.nvFBCDestroyHandle == nullptr || f.nvFBCDestroyCaptureSession == nullptr ||
      f.nvFBCGetLastErrorStr == nullptr) {
    ZOR_LOG_WARN("Unable to create an NvFBC API instance (status:%d)", status);
    return failRefresh();
  }

  nvfbc::CreateHandleParams handleParams = {};
  handleParams.dwVersion = nvfbc::CREATE_HANDLE_PARAMS_VERSION;
  // NvFBC then works with the context current on the calling thread instead of making its own,
  // which is why one is bound before this call and again around each grab.
  handleParams.bExternallyManagedContext = nvfbc::NVFBC_TRUE;
  handleParams.glxCtx = wayland ? nullptr : level.m_glxContext;
  handleParams.glxFBConfig = wayland ? nullptr : level.m_glxConfig;
  handleParams.contextWord0 = wayland ? 1 : 0;
  handleParams.contextWord1 = wayland ? 2 : 1;
  String tokenPath;
  if (wayland) {
    tokenPath = zor_getNvFBCRestoreTokenPath();
    char token[NVFBC_RESTORE_TOKEN_CAPACITY];
    const size_t length = zor_takeNvFBCRestoreToken(tokenPath, token);
    // The extra byte is the terminator. The length is at most 63, so at most 64 bytes are copied;
    // without a stored token it is 0 and a single NUL goes in.
    memcpy(handleParams.restoreToken, token, length + 1);
  }
  status = f.nvFBCCreateHandle(&level.m_session, &handleParams);
  // Cleared before the status is examined, so this also happens when the handle could not be
  // created.
  memset(handleParams.restoreToken, 0, sizeof(handleParams.restoreToken));
  if (status != nvfbc::SUCCESS) {
    ZOR_LOG_WARN("Unable to create an NvFBC handle (status:%d)", status);
    return failRefresh();
  }
  // Stands for the NvFBC handle, while m_captureSessionCreated stands for the capture session made
  // on it. From here failRefresh() destroys the handle.
  level.m_hasSession = TRUE;

  // Lives on the heap until the token has been stored. The failure paths before that delete it by
  // hand, so a new early return in this stretch has to do the same.
  nvfbc::GetStatusParams* statusParams = new nvfbc::GetStatusParams();
  memset(statusParams, 0, sizeof(*statusParams));
  statusParams->dwVersion = nvfbc::GET_STATUS_PARAMS_VERSION;
  status = f.nvFBCGetStatus(level.m_session, statusParams);
  // On X11 the two flags must also say that a capture is possible now; on Wayland just the result
  // of the call counts.
  if (status != nvfbc::SUCCESS ||
      (!wayland && (statusParams->bIsCapturePossible == 0 || statusParams->bCanCreateNow == 0))) {
    ZOR_LOG_WARN("NvFBC capture is not currently available (status:%d)", status);
    delete statusParams;
    return failRefresh();
  }
  uint32_t tracking = nvfbc::TRACKING_SCREEN;
  uint32_t outputId = 0;
  if (wayland) {
    HashMap<String, MonitorDisplay> monitors;
    String primary;
    // No output is named to NvFBC on this path, so it works only when a single monitor is active.
    // The check also makes begin() below valid.
    if (systemDisplay == nullptr || !systemDisplay->getActiveMonitorDisplays(monitors, primary) ||
        monitors.getSize() != 1) {
      delete statusParams;
      return failRefresh();
    }
    const MonitorDisplay& monitor = monitors.begin()->m_second;
    level.m_screenWidth = static_cast<uint32_t>(monitor.m_rect.width);
    level.m_screenHeight = static_cast<uint32_t>(monitor.m_rect.height);
    tracking = nvfbc::TRACKING_DEFAULT;
  } else if (getMonitorName().getLength() != 0) {
    bool found = false;
    // The reported count is capped at the size of the outputs array, so the loop cannot read past
    // its end.
    const uint32_t outputs = statusParams->dwOutputNum < nvfbc::OUTPUT_MAX ? statusParams->dwOutputNum
                                                                          : static_cast<uint32_t>(nvfbc::OUTPUT_MAX);
    for (uint32_t i = 0; i < outputs && !found; ++i) {
      const nvfbc::Output& output = statusParams->outputs[i];
      // The comparison is bounded because a name may fill its field without a terminator. The
      // length check then rejects a monitor name that is longer than the field but begins with the
      // same OUTPUT_NAME_LENGTH characters.
      if (strncmp(output.name, getMonitorName().getData(), nvfbc::OUTPUT_NAME_LENGTH) == 0 &&
          strnlen(output.name, nvfbc::OUTPUT_NAME_LENGTH) == getMonitorName().getLength()) {
        found = true;
        outputId = output.dwId;
        // The size is that of the output's own box: with two 1920 pixel wide outputs side by side
        // it is 1920, not the 3840 of the whole screen.
        level.m_screenWidth = output.trackedBox.w;
        level.m_screenHeight = output.trackedBox.h;
      }
    }
    if (!found) {
      ZOR_LOG_WARN("Unable to find NvFBC output named:%s", zor_escapeLogText(getMonitorName()).getData());
      delete statusParams;
      return failRefresh();
    }
    tracking = nvfbc::TRACKING_OUTPUT;
  } else {
    // Without a monitor name the whole X screen is captured.
    level.m_screenWidth = statusParams->screenSize.w;
    level.m_screenHeight = statusParams->screenSize.h;
  }

  nvfbc::CreateCaptureSessionParams session = {};
  session.dwVersion = nvfbc::CREATE_CAPTURE_SESSION_PARAMS_VERSION;
  session.eCaptureType = nvfbc::CAPTURE_TO_GL;
  session.eTrackingType = tracking;
  session.dwOutputId = outputId;
  session.bWithCursor = nvfbc::NVFBC_TRUE;
  // After a mode change NvFBC then reports that it must be recreated instead of recovering by
  // itself; captureScreenData() turns that into a refresh request, and refresh() reads the new
  // size.
  session.bDisableAutoModesetRecovery = nvfbc::NVFBC_TRUE;
  // Frames keep their exact size. captureScreenData() compares it with m_screenWidth and
  // m_screenHeight, and a rounded frame would be refused there.
  session.bRoundFrameSize = nvfbc::NVFBC_FALSE;
  session.dwSamplingRateMs = 0;
  session.bPushModel = wayland ? nvfbc::NVFBC_FALSE : nvfbc::NVFBC_TRUE;
  session.bAllowDirectCapture = wayland ? nvfbc::NVFBC_FALSE : nvfbc::NVFBC_TRUE;
  status = f.nvFBCCreateCaptureSession(level.m_session, &session);
  if (status != nvfbc::SUCCESS) {
    const char* error = f.nvFBCGetLastErrorStr(level.m_session);
    ZOR_LOG_WARN("Unable to create NvFBC ToGL session: %s (status:%d)", error != nullptr ? error : "", status);
    delete statusParams;
    return failRefresh();
  }
  // Set right after the call succeeded, so that a failure further down destroys the session as
  // well.
  level.m_captureSessionCreated = TRUE;

  if (wayland) {
    // The status is asked for a second time because the token of the new session is read after
    // that session exists. The structure is zeroed again so that nothing of the first answer
    // remains.
    memset(statusParams, 0, sizeof(*statusParams));
    statusParams->dwVersion = nvfbc::GET_STATUS_PARAMS_VERSION;
    if (f.nvFBCGetStatus(level.m_session, statusParams) == nvfbc::SUCCESS) {
      const size_t length = strnlen(statusParams->restoreToken, nvfbc::TOKEN_LENGTH);
      // A length below TOKEN_LENGTH proves that a terminator lies inside the field, so it can be
      // passed on as a string. The result of the store is not checked: without a saved token this
      // capture still works.
      if (length > 0 && length < nvfbc::TOKEN_LENGTH && tokenPath.getLength() != 0) {
        zor_storeNvFBCRestoreToken(tokenPath, statusParams->restoreToken);
      }
    }
    memset(statusParams->restoreToken, 0, sizeof(statusParams->restoreToken));
  }
  delete statusParams;

  nvfbc::ToGLSetupParams setup = {};
  setup.dwVersion = nvfbc::TOGL_SETUP_PARAMS_VERSION;
  setup.eBufferFormat = nvfbc::BUFFER_FORMAT_BGRA;
  setup.bWithDiffMap = wayland ? nvfbc::NVFBC_FALSE : nvfbc::NVFBC_TRUE;
  // NvFBC writes the address of its own map buffer into this member, so the capture reads the
  // buffer but never frees it. On Wayland no map is requested and the member stays null, which
  // captureScreenData() handles.
  setup.ppDiffMap = &level.m_nvfbcDiffMap;
  setup.dwDiffMapScalingFactor = DIFF_BLOCK;
  status = f.nvFBCToGLSetUp(level.m_session, &setup);
  if (status != nvfbc::SUCCESS) {
    const char* error = f.nvFBCGetLastErrorStr(level.m_session);
    ZOR_LOG_WARN("Unable to set up NvFBC ToGL: %s (status:%d)", error != nullptr ? error : "", status);
    return failRefresh();
  }
  level.m_textures[0] = setup.dwTextures[0];
  level.m_textures[1] = setup.dwTextures[1];
  level.m_textureTarget = setup.dwTexTarget;
  level.m_diffMapWidth = setup.diffMapSize.w;
  level.m_diffMapHeight = setup.diffMapSize.h;
  {
    // captureScreenData() reads the handle under the same mutex, so it sees either the cleared
    // fields or the complete set.
    MutexGuard guard(level.m_mutex);
    level.m_handle.textureTarget = setup.dwTexTarget;
    if (wayland) {
      // Points at the record inside the level, because makeEGLContextCurrent() expects that record
      // and not an EGL display.
      level.m_handle.display = &level.m_egl;
      level.m_handle.drawable = reinterpret_cast<uintptr_t>(level.m_egl.m_surface);
      level.m_handle.context = level.m_egl.m_context;
      level.m_handle.makeCurrent = &NvFBCScreenCapture::makeEGLContextCurrent;
    } else {
      decltype(&::glXMakeCurrent) makeCurrent = nullptr;
      // Looked up again, as the table filled earlier is local to the X11 branch.
      zor_resolveNvGLFunction(level.m_glLibrary, "glXMakeCurrent", makeCurrent);
      level.m_handle.display = level.m_xDisplay;
      level.m_handle.drawable = level.m_glxPixmap;
      level.m_handle.context = level.m_glxContext;
      level.m_handle.makeCurrent = reinterpret_cast<NvMakeCurrentFunction>(makeCurrent);
    }
    // The context has been current on this thread since it was made. It can be current on only one
    // thread at a time, so it is let go here for captureScreenData() to bind on whichever thread
    // calls it.
    releaseCaptureContextCurrent();
  }
  ZOR_LOG_INFO("Initialized NvFBC ToGL capture (%s) for %ux%u screen", wayland ? "Wayland/PipeWire/EGL" : "X11/GLX",
               level.m_screenWidth, level.m_screenHeight);
  return TRUE;
}

// Polls once without waiting. A null result has three meanings: with the refresh flag set the
// capture must be rebuilt; with the polled flag set there is no frame yet; with neither set this
// attempt failed but the capture can go on.
IScreenData* NvFBCScreenCapture::captureScreenData(bool_t* p_needsRefresh, bool_t* p_polled) {
  bool_t ignoredRefresh = FALSE;
  bool_t ignoredPolled = FALSE;
  // Both pointers are optional, so references to locals stand in for those that are null and the
  // code below can write without checks.
  bool_t& needsRefresh = p_needsRefresh != nullptr ? *p_needsRefresh : ignoredRefresh;
  bool_t& polled = p_polled != nullptr ? *p_polled : ignoredPolled;
  needsRefresh = FALSE;
  polled = FALSE;
  NvFBCScreenCaptureLevel& level = getLevel();
  // After a failed refresh() the session flag is FALSE, so the caller keeps being asked for a
  // refresh until one succeeds.
  if (!level.m_initialized || !level.m_captureSessionCreated) {
    needsRefresh = TRUE;
    return nullptr;
  }
  MutexGuard guard(level.m_mutex);
  const NvOpenGLSharedHandle& handle = level.m_handle;
  if (handle.display == nullptr || handle.drawable == 0 || handle.context == nullptr ||
      handle.makeCurrent == nullptr || handle.makeCurrent(handle.display, handle.drawable, handle.context) == 0) {
    ZOR_LOG_WARN("Unable to make the NvFBC graphics context current");
    needsRefresh = TRUE;
    return nullptr;
  }
  // Unbinds the context on each way out below. It is declared after the guard and so destroyed
  // before it, which means the context is let go while the mutex is still held.
  struct ReleaseOnExit {
    NvFBCScreenCapture* m_capture;
    ~ReleaseOnExit() { m_capture->releaseCaptureContextCurrent(); }
  } release{this};

  nvfbc::FrameGrabInfo info = {};
  nvfbc::ToGLGrabFrameParams grab = {};
  grab.dwVersion = nvfbc::TOGL_GRAB_FRAME_PARAMS_VERSION;
  // The grab returns at once even if the desktop has not changed, so the same picture can come
  // back; bIsNewFrame tells the difference.
  grab.dwFlags = nvfbc::TOGL_GRAB_FLAGS_NOWAIT;
  grab.pFrameGrabInfo = &info;
  grab.dwTimeoutMs = 0;
  const int32_t status = level.m_functions.nvFBCToGLGrabFrame(level.m_session, &grab);
  if (status != nvfbc::SUCCESS) {
    const char* error = level.m_functions.nvFBCGetLastErrorStr(level.m_session);
    ZOR_LOG_WARN("Unable to grab NvFBC frame: %s (status:%d)", error != nullptr ? error : "", status);
    IScreenCapture* self = dynamic_cast<IScreenCapture*>(getTLIObject());
    // On X11 two errors ask for a rebuild and others merely lose this frame. On Wayland a failed
    // grab of whatever kind asks for one, which the Wayland variant takes as its cue to leave
    // NvFBC.
    if (status == nvfbc::ERR_MUST_RECREATE || status == nvfbc::ERR_X ||
        (self != nullptr && self->getSystemDisplayType() == SystemDisplayTypeEnum::WAYLAND)) {
      needsRefresh = TRUE;
    }
    return nullptr;
  }
  if (info.dwWidth == 0 || info.dwHeight == 0) {
    polled = TRUE;
    return nullptr;
  }
  // A frame of another size than the textures were set up with is not this capture's any more.
  if (info.dwWidth != level.m_screenWidth || info.dwHeight != level.m_screenHeight || info.dwWidth > MAX_GRAB_SIDE ||
      info.dwHeight > MAX_GRAB_SIDE) {
    needsRefresh = TRUE;
    return nullptr;
  }
  // NvFBC alternates between the two textures from the setup; the index is checked before it is
  // used on the array.
  if (grab.dwTextureIndex >= 2 || level.m_textures[grab.dwTextureIndex] == 0) {
    ZOR_LOG_WARN("NvFBC returned invalid OpenGL texture index:%u", grab.dwTextureIndex);
    return nullptr;
  }
  NvFBCSharedTexture* texture = new NvFBCSharedTexture();
  texture->setProducer(this);
  ISharedTexture* shared = dynamic_cast<ISharedTexture*>(texture->getTLIObject());
  if (shared == nullptr) {
    texture->release();
    ZOR_LOG_WARN("Unable to create NvFBCSharedTexture for frame");
    return nullptr;
  }
  SharedTextureReserved* reserved = texture->getSharedTextureReserved();
  reserved->setWidth(level.m_screenWidth);
  reserved->setHeight(level.m_screenHeight);
  reserved->setFormat(static_cast<uint32_t>(PixelFormatEnum::BGRA_32));
  // The pointer value is the OpenGL texture name itself, widened to pointer size, and not an
  // address to read from.
  texture->setOriginalTexture(reinterpret_cast<void*>(static_cast<uintptr_t>(level.m_textures[grab.dwTextureIndex])));
  texture->setSharedHandle(&level.m_handle);

  IDiffmap* diffmap = zor_createObjectAs<IDiffmap>(ZOR_DIFFMAP_CLASS_GUID);
  ZOR_ASSERT(diffmap != NULL);
  // The last argument is 1 for the first frame after a refresh, which has nothing to be compared
  // with. Later frames start from 0 and are filled in below.
  if (!diffmap->init(level.m_screenWidth, level.m_screenHeight, DIFF_BLOCK, DIFF_BLOCK,
                     level.m_hasPreviousFrame ? 0 : 1)) {
    diffmap->release();
    texture->release();
    ZOR_LOG_WARN("Unable to create the change map of a %ux%u NvFBC frame", level.m_screenWidth, level.m_screenHeight);
    return nullptr;
  }
  // There are three outcomes: a map delivered by NvFBC is copied; without a usable map a new frame
  // is marked as changed everywhere; and without a map or a new frame the blocks stay 0.
  if (level.m_hasPreviousFrame) {
    const uint32_t columns = diffmap->getHBlocks();
    const uint32_t rows = diffmap->getVBlocks();
    const uint8_t* delivered = static_cast<const uint8_t*>(level.m_nvfbcDiffMap);
    // The delivered map must cover the grid in both directions, or the row copies would read past
    // its end.
    if (delivered != nullptr && level.m_diffMapWidth >= columns && level.m_diffMapHeight >= rows &&
        diffmap->getData() != nullptr) {
      // A map larger than the frame's grid is cut to the grid, row by row.
      for (uint32_t row = 0; row < rows; ++row) {
        // The two maps have different row lengths. With 60 columns and a delivered width of 64,
        // row 1 is read from offset 64 and written at offset 60.
        memcpy(diffmap->getData() + size_t{row} * columns, delivered + size_t{row} * level.m_diffMapWidth, columns);
      }
    } else if (info.bIsNewFrame != 0) {
      diffmap->clearValue(1);
    }
  }
  IScreenData* screenData = zor_createObjectAs<IScreenData>(ZOR_SCREEN_DATA_CLASS_GUID);
  ZOR_ASSERT(screenData != NULL);
  ScreenDataReserved* data = screenData->getScreenDataReserved();
  data->setWidth(level.m_screenWidth);
  data->setHeight(level.m_screenHeight);
  // The frame stays on the GPU: there is no system memory copy, just the shared texture.
  data->assignSystemMemory(nullptr);
  data->assignGPUMemory(shared);
  data->assignDiffmap(diffmap);
  // This method's own references are dropped only now that the screen data has been given both
  // objects.
  texture->release();
  diffmap->release();
  // Set once the frame is complete, so a first frame that fails part way leaves the next one to be
  // treated as the first.
  level.m_hasPreviousFrame = TRUE;
  polled = TRUE;
  return screenData;
}

// A null m_fallback means that NvFBC is in use. m_fallbackLatched records that NvFBC has been
// given up; releaseFallback() does not clear it, so a capture initialized again goes straight to
// the standard one. A m_lastMonitorCheck of 0 makes the first poll check the monitors.
void NvFBCWaylandScreenCaptureLevel::init_This() {
  m_fallback = nullptr;
  m_fallbackInitialized = FALSE;
  m_fallbackLatched = FALSE;
  m_lastMonitorCheck = 0;
}

// Does the work of releaseFallback() for a capture that is destroyed without deinitialize(), when
// only the level is at hand.
void NvFBCWaylandScreenCaptureLevel::release_This() {
  if (m_fallback != nullptr) {
    if (m_fallbackInitialized) {
      (void)m_fallback->deinitialize();
    }
    m_fallback->release();
  }
  m_fallback = nullptr;
  m_fallbackInitialized = FALSE;
}

// The fallback answers as soon as it exists, even if its initialization failed, because the size
// kept by the NvFBC level may belong to an earlier session.
uint32_t NvFBCWaylandScreenCapture::getScreenWidth() const {
  const IScreenCapture* fallback = getLevel().m_fallback;
  return fallback != nullptr ? fallback->getScreenWidth() : NvFBCScreenCapture::getScreenWidth();
}

uint32_t NvFBCWaylandScreenCapture::getScreenHeight() const {
  const IScreenCapture* fallback = getLevel().m_fallback;
  return fallback != nullptr ? fallback->getScreenHeight() : NvFBCScreenCapture::getScreenHeight();
}

void NvFBCWaylandScreenCapture::getAdapter(MonitorAdapter& p_adapter) const {
  const IScreenCapture* fallback = getLevel().m_fallback;
  if (fallback != nullptr) {
    fallback->getAdapter(p_adapter);
  } else {
    NvFBCScreenCapture::getAdapter(p_adapter);
  }
}

// The fallback is deinitialized only if its last initialize() or refresh() succeeded, but released
// either way.
void NvFBCWaylandScreenCapture::releaseFallback() {
  NvFBCWaylandScreenCaptureLevel& level = getLevel();
  if (level.m_fallback != nullptr) {
    if (level.m_fallbackInitialized) {
      (void)level.m_fallback->deinitialize();
    }
    level.m_fallback->release();
  }
  level.m_fallback = nullptr;
  level.m_fallbackInitialized = FALSE;
}

bool_t NvFBCWaylandScreenCapture::deinitialize() {
  releaseFallback();
  return NvFBCScreenCapture::deinitialize();
}

// Tries NvFBC first and otherwise sets up the standard Wayland capture in its place. Once a
// fallback object exists, this call concerns that object alone.
bool_t NvFBCWaylandScreenCapture::refresh() {
  NvFBCWaylandScreenCaptureLevel& level = getLevel();
  if (level.m_fallback != nullptr) {
    // A fallback that is running is refreshed, and one that is not is initialized. A failed
    // refresh clears the flag, so the next call takes the initialize() way.
    level.m_fallbackInitialized = level.m_fallbackInitialized ? level.m_fallback->refresh()
                                                              : level.m_fallback->initialize();
    return level.m_fallbackInitialized;
  }
  ISystemDisplay* systemDisplay = getSystemDisplay();
  if (systemDisplay == nullptr || systemDisplay->getSystemDisplayType() != SystemDisplayTypeEnum::WAYLAND) {
    return FALSE;
  }
  HashMap<String, MonitorDisplay> monitors;
  String primary;
  const bool oneMonitor = systemDisplay->getActiveMonitorDisplays(monitors, primary) && monitors.getSize() == 1;
  // The order of the conditions matters: with several monitors, or after the latch is set, NvFBC
  // is not started at all.
  if (oneMonitor && !level.m_fallbackLatched && NvFBCScreenCapture::refresh()) {
    return TRUE;
  }
  // Needed when the attempt above was skipped: the base refresh() would have released the old
  // session first, and without it an earlier NvFBC session would stay open beside the fallback.
  releaseScreenResources();
  initScreenResources();
  const char* reason = oneMonitor ? "NvFBC Wayland initialization failed" : "NvFBC Wayland requires one monitor";
  level.m_fallbackLatched = TRUE;
  ZOR_LOG_INFO("Use standard PipeWire capture for %s: %s", zor_escapeLogText(getMonitorName()).getData(), reason);
  IObject* created = zor_createObjectFromName(String("WaylandScreenCapture"));
  level.m_fallback = dynamic_cast<IScreenCapture*>(created);
  if (level.m_fallback == nullptr) {
    if (created != nullptr) {
      // An object of the wrong type is released here. m_fallback is then null, so the next
      // refresh() tries to create one again.
      created->release();
    }
    ZOR_LOG_WARN("Unable to create the standard Wayland screen capture");
    return FALSE;
  }
  // The display and the monitor name are set before initialize() is called. If that call fails the
  // object is kept, and the next refresh() initializes it once more.
  level.m_fallback->setSystemDisplay(systemDisplay);
  level.m_fallback->setMonitorName(getMonitorName());
  level.m_fallbackInitialized = level.m_fallback->initialize();
  return level.m_fallbackInitialized;
}

// Forwards to the fallback when there is one, and otherwise watches for the conditions under which
// NvFBC has to be left. Leaving takes two steps: this method sets the latch and asks for a
// refresh, and refresh() then builds the fallback that later polls go to.
IScreenData* NvFBCWaylandScreenCapture::captureScreenData(bool_t* p_needsRefresh, bool_t* p_polled) {
  NvFBCWaylandScreenCaptureLevel& level = getLevel();
  if (level.m_fallback != nullptr) {
    return level.m_fallback->captureScreenData(p_needsRefresh, p_polled);
  }
  const int64_t now = zor_getCurrentTime();
  // The monitors are queried on the first poll and then only after more than 999999999 units of
  // zor_getCurrentTime() have passed, so that not each poll pays for the query.
  if (level.m_lastMonitorCheck == 0 || now - level.m_lastMonitorCheck > 999999999) {
    level.m_lastMonitorCheck = now;
    ISystemDisplay* systemDisplay = getSystemDisplay();
    HashMap<String, MonitorDisplay> monitors;
    String primary;
    if (systemDisplay == nullptr || !systemDisplay->getActiveMonitorDisplays(monitors, primary) ||
        monitors.getSize() != 1) {
      // A second monitor has appeared, or the list cannot be read. The latch makes the requested
      // refresh skip NvFBC even if a single monitor is back by then.
      level.m_fallbackLatched = TRUE;
      if (p_needsRefresh != nullptr) {
        *p_needsRefresh = TRUE;
      }
      if (p_polled != nullptr) {
        *p_polled = FALSE;
      }
      return nullptr;
    }
  }
  // A local flag is used because the caller's pointer may be null, while the latch below depends
  // on the answer.
  bool_t refresh = FALSE;
  IScreenData* data = NvFBCScreenCapture::captureScreenData(&refresh, p_polled);
  if (data == nullptr && refresh) {
    // A refresh request from NvFBC, for example after a change of frame size, ends its use here:
    // the next refresh() goes to the fallback instead of starting NvFBC again.
    level.m_fallbackLatched = TRUE;
  }
  if (p_needsRefresh != nullptr) {
    *p_needsRefresh = refresh;
  }
  return data;
}

}  // namespace zor
