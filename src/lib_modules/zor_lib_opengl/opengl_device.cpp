/*
 * Brings up an OpenGL 4.3 compatibility context on an existing window, through EGL when the window
 * is Wayland's and GLX otherwise. Both paths run alike: list the configurations offered, record
 * their properties, let the shared scorer pick one, create the context, make it current, then
 * check version and renderer. The context handles are stored in the device only once those checks
 * pass. Creating the fallback texture and path buffers comes last, because it needs the current
 * context.
 */
#include "lib_modules/zor_lib_opengl/opengl_device.h"

#include <EGL/eglext.h>
#include <GL/glxext.h>

#include <cstring>

#include "lib_modules/zor_lib_opengl/opengl_config_choice.h"
#include "lib_modules/zor_lib_opengl/opengl_image_texture_2d.h"
#include "lib_modules/zor_lib_opengl/opengl_window_drawable.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/base/log.h"
#include "zor_common/graphics/device/gpu_path_data.h"
#include "zor_common/graphics/device/i_device_storage_buffer.h"
#include "zor_common/graphics/values/graphics_device_options.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_window.h"
#include "zor_common/text/text_escaping.h"
#include "zor_system/x11/x11_error_trap.h"

namespace zor {

namespace {

// The GLX functions are not kept: each is resolved by name where it is used.
template <typename F>
F glxFunction(const char* p_name) {
  // The cast takes F on faith, so the function type and the name string must be changed together.
  // A name that cannot be resolved is for the caller to test as null.
  return reinterpret_cast<F>(zor_openGLGetProcAddress(p_name));
}

// p_api names the window system ("GLX"), p_config its configurations ("GLX framebuffer").
void logChosenConfig(const char* p_function, const char* p_api, const char* p_config,
                     const OpenGLConfigRecord& p_chosen, const GraphicsDeviceSettings& p_settings) {
  // Only exact depth and stencil bits count as optimal; alpha, samples and the slow flag do not
  // matter. With 24/8 asked, a chosen 24/0 is logged as a fallback.
  if (p_chosen.m_depth == p_settings.m_depthBits && p_chosen.m_stencil == p_settings.m_stencilBits) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::DEBUG, p_function,
                 "Select optimal %s config:{depth:%d, stencil:%d, alpha:%d}", p_config, p_chosen.m_depth,
                 p_chosen.m_stencil, p_chosen.m_alpha);
  } else {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::DEBUG, p_function,
                 "Unable to select optimal %s depth-stencil buffer:{depth:%u, stencil:%u}. Fallback to %s "
                 "config:{depth:%d, stencil:%d, alpha:%d}",
                 p_api, static_cast<unsigned int>(p_settings.m_depthBits),
                 static_cast<unsigned int>(p_settings.m_stencilBits), p_config, p_chosen.m_depth, p_chosen.m_stencil,
                 p_chosen.m_alpha);
  }
}

// Whether the space-separated p_list names p_extension whole.
bool_t hasExtension(const char* p_list, const char* p_extension) {
  // A failed string query gives null, which counts as naming no extension.
  if (p_list == nullptr) {
    return FALSE;
  }
  const size_t length = std::strlen(p_extension);
  // strstr also finds the name inside a longer one, so a hit counts only between spaces or the
  // ends of the list, and the search otherwise resumes one character on. Looking for "GLX_EXT_a"
  // in "GLX_EXT_ab GLX_EXT_a", the hit at 0 is rejected because 'b' follows it and the hit at 11
  // is accepted.
  for (const char* at = std::strstr(p_list, p_extension); at != nullptr; at = std::strstr(at + 1, p_extension)) {
    const bool before = at == p_list || at[-1] == ' ';
    const bool after = at[length] == '\0' || at[length] == ' ';
    if (before && after) {
      return TRUE;
    }
  }
  return FALSE;
}

// FALSE only when GLX's renderer query (GLX_MESA_query_renderer) reports the current context's
// renderer unaccelerated, as Mesa's llvmpipe and softpipe do; a driver without the query is taken
// for hardware.
bool_t glxRendererAccelerated(Display* p_display, int p_screen) {
  // The extension string is consulted before the query function is resolved, because a GLX lookup
  // may return a non-null pointer even for a function the driver does not support.
  auto extensions = glxFunction<decltype(&::glXQueryExtensionsString)>("glXQueryExtensionsString");
  if (extensions == nullptr || !hasExtension(extensions(p_display, p_screen), "GLX_MESA_query_renderer")) {
    return TRUE;
  }
  // The query describes the current context, so this must run after the context has been made
  // current and before it is unbound.
  auto query = glxFunction<PFNGLXQUERYCURRENTRENDERERINTEGERMESAPROC>("glXQueryCurrentRendererIntegerMESA");
  unsigned int accelerated = 1;
  if (query == nullptr || !query(GLX_RENDERER_ACCELERATED_MESA, &accelerated)) {
    return TRUE;
  }
  return accelerated != 0 ? TRUE : FALSE;
}

// FALSE only when the display's EGL device says it is software (EGL_MESA_device_software, through
// EGL_EXT_device_query); a driver without the query is taken for hardware.
bool_t eglRendererAccelerated(const OpenGLModuleState& p_egl, EGLDisplay p_display) {
  if (p_egl.eglGetProcAddress == nullptr) {
    return TRUE;
  }
  auto queryDisplay =
      reinterpret_cast<PFNEGLQUERYDISPLAYATTRIBEXTPROC>(p_egl.eglGetProcAddress("eglQueryDisplayAttribEXT"));
  auto queryDevice =
      reinterpret_cast<PFNEGLQUERYDEVICESTRINGEXTPROC>(p_egl.eglGetProcAddress("eglQueryDeviceStringEXT"));
  // Stays 0 if the display reports no device, and that case is taken for hardware too.
  EGLAttrib device = 0;
  if (queryDisplay == nullptr || queryDevice == nullptr || !queryDisplay(p_display, EGL_DEVICE_EXT, &device) ||
      device == 0) {
    return TRUE;
  }
  // The display attribute carries the device handle as an integer, hence the cast. A null list
  // passes through hasExtension as "not software", so a failed string query also ends in TRUE.
  const char* list = queryDevice(reinterpret_cast<EGLDeviceEXT>(device), EGL_EXTENSIONS);
  return hasExtension(list, "EGL_MESA_device_software") ? FALSE : TRUE;
}

// With GRAPHICS_DEVICE_OPTION_HARDWARE_ONLY, an unaccelerated renderer is refused, with its one line.
bool_t acceptedRenderer(const GraphicsDeviceSettings& p_settings, bool_t p_accelerated) {
  // Without the option, a software renderer is accepted like any other; the accelerated flag
  // matters only when the option bit is set.
  if ((p_settings.m_option1 & GRAPHICS_DEVICE_OPTION_HARDWARE_ONLY) == 0 || p_accelerated) {
    return TRUE;
  }
  // The name can be read only while the context is current, so callers refuse the renderer before
  // they unbind it. A null name is replaced below, since printing null through %s is undefined.
  const char* renderer = zor_gl().glGetString != nullptr
                             ? reinterpret_cast<const char*>(zor_gl().glGetString(GL_RENDERER))
                             : nullptr;
  ZOR_LOG_WARN("OpenGL offers no GPU, only a renderer that reports itself unaccelerated (%s): refused for GPU "
               "rendering",
               renderer != nullptr ? renderer : "unnamed");
  return FALSE;
}

// Reads what the current framebuffer really has, for comparison with the configuration logged
// earlier. Both queries belong to the compatibility profile, which the contexts here request; a
// core profile rejects them.
void logDepthStencilBits(const char* p_function) {
  GLint depth = 0;
  GLint stencil = 0;
  zor_gl().glGetIntegerv(GL_DEPTH_BITS, &depth);
  zor_gl().glGetIntegerv(GL_STENCIL_BITS, &stencil);
  zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::DEBUG, p_function,
               "Current OpenGL framebuffer depth-stencil bits:{depth:%d, stencil:%d}", depth, stencil);
}

}  // namespace

OpenGLDevice::OpenGLDevice()
    : m_conventions(DeviceBackEndEnum::OPENGL, this),
      m_fonts(zor_getSystemFontFunctions(), m_conventions.getIdentity().m_logTag, 1) {
  m_glslGenerator = zor_createObject<IGLSLGenerator>();
  ZOR_ASSERT(m_glslGenerator != NULL);
  m_glslGenerator->setStorageBindingBase(3);
  m_glslGenerator->setStorageBindingCount(3);
  // The generator holds the only copy of this setting that storageInTextures reads, so a later
  // change made on the generator is seen there at once.
  m_glslGenerator->setStorageInTextures(0);
  m_glslGenerator->setImageTextureMaskCount(1);
  m_glslGenerator->setLightVolumeTextureCount(1);
  m_glslGenerator->setMaxImageTextures(8);
}

OpenGLDevice::~OpenGLDevice() {
  // The count has wrapped past its last holder; one reference back lets the own resources give
  // theirs without destroying the device a second time.
  addRef();
  releaseDeviceObjects();
}

// A resource made by this device holds a reference on it. For the device's own fallback resources
// that reference is given back here, since otherwise device and resource would keep each other
// alive. A null resource took no reference, so nothing is given back. Call it once for each
// resource created.
void OpenGLDevice::holdOwnResource(IObject* p_resource) {
  if (p_resource != nullptr) {
    release();
  }
}

// A missing generator counts as storage outside textures.
bool_t OpenGLDevice::storageInTextures() const {
  return m_glslGenerator != nullptr && m_glslGenerator->getStorageInTextures() != 0;
}

bool_t OpenGLDevice::initialize(IWindow* p_window, const GraphicsDeviceSettings& p_settings) {
  if (p_window == nullptr) {
    ZOR_LOG_WARN("Unable to initialize OpenGLDevice with NULL window");
    return FALSE;
  }
  DeviceState& state = m_conventions.getState();
  // The flag is set only after a context has been created and accepted, so an attempt that failed
  // before that point can be repeated on the same device.
  if (state.m_initialized) {
    ZOR_LOG_WARN("OpenGLDevice has been already initialized");
    return FALSE;
  }
  // Stored before branching, because both paths read the wanted bits and options from the state
  // rather than from a parameter.
  state.m_settings = p_settings;
  // Any display type other than Wayland is handled as X11.
  if (p_window->getSystemDisplayType() == SystemDisplayTypeEnum::WAYLAND) {
    return initializeEGL(p_window);
  }
  return initializeGLX(p_window);
}

bool_t OpenGLDevice::initializeGLX(IWindow* p_window) {
  Display* windowDisplay = reinterpret_cast<Display*>(p_window->getOSDisplay());
  const Window window = static_cast<Window>(p_window->getOSWindow());
  // X uses 0 for "no window", so it is rejected together with a null display.
  if (windowDisplay == nullptr || window == 0) {
    ZOR_LOG_WARN("Unable to initialize OpenGLDevice from invalid X11 display/window handles");
    return FALSE;
  }
  // The driver's screen (with its worker threads and its memory) lives as long as the connection
  // GLX first ran on, whatever becomes of the context: on a connection of the device's own, which
  // it closes when it fails or is released, a refused or released device leaves nothing running.
  // The window is the server's, so the other connection draws into it once the server has it.
  XSync(windowDisplay, False);
  Display* display = XOpenDisplay(DisplayString(windowDisplay));
  if (display == nullptr) {
    ZOR_LOG_WARN("Unable to open an X11 connection of the OpenGL device's own to %s",
                 zor_escapeLogText(DisplayString(windowDisplay)).getData());
    return FALSE;
  }
  // createGLXContext never closes the connection it is given; on failure that is done here, after
  // it has destroyed any context it made.
  if (!createGLXContext(display, window)) {
    XCloseDisplay(display);
    return FALSE;
  }
  // Set before the fallback resources are made. If those fail, FALSE is returned from a device
  // that already counts as initialized, with its context and connection still stored in it.
  m_conventions.getState().m_initialized = TRUE;
  m_x11Display = display;
  return initEmptyImageTexture2D();
}

// Leaves the context current on the window when it succeeds. The handles reach the members only at
// the end, so each earlier return works on locals alone.
bool_t OpenGLDevice::createGLXContext(Display* p_display, Window p_window) {
  auto queryVersion = glxFunction<decltype(&::glXQueryVersion)>("glXQueryVersion");
  auto chooseConfig = glxFunction<decltype(&::glXChooseFBConfig)>("glXChooseFBConfig");
  auto visualFromConfig = glxFunction<decltype(&::glXGetVisualFromFBConfig)>("glXGetVisualFromFBConfig");
  auto configAttribute = glxFunction<decltype(&::glXGetFBConfigAttrib)>("glXGetFBConfigAttrib");
  auto createContext = glxFunction<PFNGLXCREATECONTEXTATTRIBSARBPROC>("glXCreateContextAttribsARB");
  auto makeCurrent = glxFunction<decltype(&::glXMakeCurrent)>("glXMakeCurrent");
  auto destroyContext = glxFunction<decltype(&::glXDestroyContext)>("glXDestroyContext");
  // glXDestroyContext is not among the required functions, which is why each cleanup below tests
  // it before calling.
  if (queryVersion == nullptr || chooseConfig == nullptr || visualFromConfig == nullptr ||
      configAttribute == nullptr || createContext == nullptr || makeCurrent == nullptr) {
    ZOR_LOG_WARN("Unable to load required GLX context creation functions");
    return FALSE;
  }
  int major = 0;
  int minor = 0;
  if (!queryVersion(p_display, &major, &minor)) {
    ZOR_LOG_WARN("glXQueryVersion failed");
    return FALSE;
  }
  XWindowAttributes attributes;
  if (XGetWindowAttributes(p_display, p_window, &attributes) == 0 || attributes.visual == nullptr) {
    ZOR_LOG_WARN("Unable to get X11 window attributes for OpenGL context creation");
    return FALSE;
  }
  const int screen = XScreenNumberOfScreen(attributes.screen);
  // The visual is compared by its ID, which is the server's. Visual pointers belong to one
  // connection and would not match those of another.
  const VisualID windowVisual = XVisualIDFromVisual(attributes.visual);
  const GraphicsDeviceSettings& settings = m_conventions.getState().m_settings;
  // The colour sizes are minimums, so configurations with more than 8 bits per channel may also be
  // returned, while the double-buffer value must match exactly. The list of pairs ends with None.
  const int configAttributes[] = {GLX_X_RENDERABLE, True, GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT,
                                  GLX_RENDER_TYPE,  GLX_RGBA_BIT, GLX_RED_SIZE, 8,
                                  GLX_GREEN_SIZE,   8,    GLX_BLUE_SIZE, 8,
                                  GLX_DOUBLEBUFFER, settings.m_doubleBuffering ? True : False, None};
  int count = 0;
  GLXFBConfig* configs = chooseConfig(p_display, screen, configAttributes, &count);
  if (configs == nullptr || count < 1) {
    // A list that is returned empty still has to be freed.
    if (configs != nullptr) {
      XFree(configs);
    }
    ZOR_LOG_WARN("Unable to find a GLX framebuffer config for OpenGL context creation");
    return FALSE;
  }
  Array<OpenGLConfigRecord> records;
  for (int i = 0; i < count; ++i) {
    OpenGLConfigRecord record;
    XVisualInfo* visual = visualFromConfig(p_display, configs[i]);
    // A configuration without any visual counts as a mismatch. GLX allocates the visual
    // information for the caller, so it is freed in each round once its ID has been compared.
    record.m_visualMatch = visual != nullptr && visual->visualid == windowVisual;
    if (visual != nullptr) {
      XFree(visual);
    }
    // GLX reports success as 0, hence the comparison with Success, where the EGL path tests a
    // boolean.
    record.m_queried = configAttribute(p_display, configs[i], GLX_DEPTH_SIZE, &record.m_depth) == Success &&
                       configAttribute(p_display, configs[i], GLX_STENCIL_SIZE, &record.m_stencil) == Success &&
                       configAttribute(p_display, configs[i], GLX_ALPHA_SIZE, &record.m_alpha) == Success;
    // The caveat and sample queries only shift the score, so a failure in either does not bar the
    // configuration.
    int caveat = 0;
    (void)configAttribute(p_display, configs[i], GLX_CONFIG_CAVEAT, &caveat);
    record.m_slow = caveat == GLX_SLOW_CONFIG;
    (void)configAttribute(p_display, configs[i], GLX_SAMPLES, &record.m_samples);
    // Pushed even when its queries failed, so that an index into the records is also an index into
    // the configurations.
    records.pushBack(record);
  }
  const int64_t best = zor_chooseOpenGLConfig(records.getData(), records.getSize(), settings.m_depthBits,
                                              settings.m_stencilBits);
  // The chosen handle is copied out before the list is freed. XFree releases only the array, and
  // the configuration itself stays valid. Freeing before the test below covers both outcomes.
  GLXFBConfig config = best >= 0 ? configs[best] : nullptr;
  XFree(configs);
  if (best < 0) {
    ZOR_LOG_WARN("Unable to find a GLX framebuffer config for OpenGL context creation");
    return FALSE;
  }
  // A context of another visual cannot be made current on this window: the server answers
  // BadMatch. Refused here, so that the caller can choose another device.
  if (!records[static_cast<size_t>(best)].m_visualMatch) {
    ZOR_LOG_WARN(
        "Unable to match the X11 window visual with a GLX framebuffer config. No compatible config can be made "
        "current on this window");
    return FALSE;
  }
  logChosenConfig(ZOR_FUNCTION, "GLX", "GLX framebuffer", records[static_cast<size_t>(best)], settings);
  const int contextAttributes[] = {GLX_CONTEXT_MAJOR_VERSION_ARB,
                                   4,
                                   GLX_CONTEXT_MINOR_VERSION_ARB,
                                   3,
                                   GLX_CONTEXT_PROFILE_MASK_ARB,
                                   GLX_CONTEXT_COMPATIBILITY_PROFILE_BIT_ARB,
                                   None};
  GLXContext context = nullptr;
  {
    // GLX reports a refused version or profile as an X protocol error, on which Xlib's default
    // handler ends the process. The trap turns it into an ordinary failure, and its scope is kept
    // to this one call.
    X11ErrorTrap trap;
    context = createContext(p_display, config, nullptr, True, contextAttributes);
    // A handle can come back although the server raised an error, so it is destroyed and nulled to
    // reach the common failure test below.
    if (trap.check(p_display) && context != nullptr && destroyContext != nullptr) {
      destroyContext(p_display, context);
      context = nullptr;
    }
  }
  if (context == nullptr) {
    ZOR_LOG_WARN("Unable to create an OpenGL %u.%u GLX context", 4u, 3u);
    return FALSE;
  }
  bool_t current = FALSE;
  {
    X11ErrorTrap trap;
    // The call's own result and the trap are both needed: making a context current can return true
    // and still raise an error at the server.
    current = makeCurrent(p_display, p_window, context) && !trap.check(p_display);
  }
  if (!current) {
    // Unbinding comes first, because GLX puts off the destruction of a context for as long as it
    // is current.
    makeCurrent(p_display, None, nullptr);
    if (destroyContext != nullptr) {
      destroyContext(p_display, context);
    }
    ZOR_LOG_WARN("Unable to make the OpenGL GLX context current");
    return FALSE;
  }
  // Both checks read from the current context. The version is tested first, so a context that is
  // too old is refused without asking about its renderer.
  if (!zor_openGLCheckVersion(4, 3) || !acceptedRenderer(settings, glxRendererAccelerated(p_display, screen))) {
    makeCurrent(p_display, None, nullptr);
    if (destroyContext != nullptr) {
      destroyContext(p_display, context);
    }
    return FALSE;
  }
  logDepthStencilBits(ZOR_FUNCTION);
  m_glxContext = context;
  // The X window itself serves as the GLX drawable; no separate GLX window is created that would
  // need destroying.
  m_glxDrawable = p_window;
  return TRUE;
}

bool_t OpenGLDevice::initializeEGL(IWindow* p_window) {
  EGLNativeDisplayType waylandDisplay = reinterpret_cast<EGLNativeDisplayType>(p_window->getOSDisplay());
  wl_surface* surface = reinterpret_cast<wl_surface*>(p_window->getOSWindow());
  // The native window of a Wayland window is its wl_surface; EGL needs it wrapped in a
  // wl_egl_window, which is made further down.
  if (waylandDisplay == nullptr || surface == nullptr) {
    ZOR_LOG_WARN("Unable to initialize OpenGLDevice from invalid Wayland display/surface handles");
    return FALSE;
  }
  const OpenGLModuleState& egl = zor_openGLState();
  // The destroy and terminate functions of EGL are not required here, so the cleanup lambdas test
  // them. wl_egl_window_destroy is required, so it is called without a test.
  if (egl.eglGetDisplay == nullptr || egl.eglInitialize == nullptr || egl.eglBindAPI == nullptr ||
      egl.eglChooseConfig == nullptr || egl.eglGetConfigAttrib == nullptr || egl.eglCreateContext == nullptr ||
      egl.eglCreateWindowSurface == nullptr || egl.eglMakeCurrent == nullptr || egl.wl_egl_window_create == nullptr ||
      egl.wl_egl_window_destroy == nullptr) {
    ZOR_LOG_WARN("Unable to load required EGL context creation functions");
    return FALSE;
  }
  EGLDisplay display = egl.eglGetDisplay(waylandDisplay);
  if (display == EGL_NO_DISPLAY) {
    ZOR_LOG_WARN("Unable to get EGL display for Wayland OpenGL context creation");
    return FALSE;
  }
  EGLint major = 0;
  EGLint minor = 0;
  if (!egl.eglInitialize(display, &major, &minor)) {
    ZOR_LOG_WARN("eglInitialize failed for Wayland OpenGL context creation");
    return FALSE;
  }
  // Each failure below undoes what came before it, in reverse order.
  auto terminate = [&]() {
    if (egl.eglTerminate != nullptr) {
      egl.eglTerminate(display);
    }
  };
  // EGL starts out bound to OpenGL ES. Without this call, eglCreateContext below would be asked
  // for an ES context instead of a desktop one.
  if (!egl.eglBindAPI(EGL_OPENGL_API)) {
    ZOR_LOG_WARN("Unable to bind EGL_OPENGL_API for Wayland OpenGL context creation");
    terminate();
    return FALSE;
  }
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_WINDOW_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                     EGL_RED_SIZE,     8,              EGL_GREEN_SIZE,      8,
                                     EGL_BLUE_SIZE,    8,              EGL_NONE};
  EGLint count = 0;
  // With a null output array this call only reports how many configurations match; the second call
  // fills an array of that size.
  if (!egl.eglChooseConfig(display, configAttributes, nullptr, 0, &count) || count < 1) {
    ZOR_LOG_WARN("Unable to choose an EGL config for Wayland OpenGL context creation");
    terminate();
    return FALSE;
  }
  Array<EGLConfig> configs;
  // The count goes in as the capacity and comes back as the number written, which may be smaller,
  // so it is tested again and bounds the loop below.
  if (!configs.resize(static_cast<size_t>(count)) ||
      !egl.eglChooseConfig(display, configAttributes, configs.getData(), count, &count) || count < 1) {
    ZOR_LOG_WARN("Unable to choose an EGL config for Wayland OpenGL context creation");
    terminate();
    return FALSE;
  }
  Array<OpenGLConfigRecord> records;
  for (EGLint i = 0; i < count; ++i) {
    OpenGLConfigRecord record;
    record.m_queried = egl.eglGetConfigAttrib(display, configs[i], EGL_DEPTH_SIZE, &record.m_depth) &&
                       egl.eglGetConfigAttrib(display, configs[i], EGL_STENCIL_SIZE, &record.m_stencil) &&
                       egl.eglGetConfigAttrib(display, configs[i], EGL_ALPHA_SIZE, &record.m_alpha);
    // Preset to "no caveat", so a query that fails without writing leaves the configuration
    // unpenalized.
    EGLint caveat = EGL_NONE;
    (void)egl.eglGetConfigAttrib(display, configs[i], EGL_CONFIG_CAVEAT, &caveat);
    record.m_slow = caveat == EGL_SLOW_CONFIG;
    records.pushBack(record);
  }
  const GraphicsDeviceSettings& settings = m_conventions.getState().m_settings;
  const int64_t best = zor_chooseOpenGLConfig(records.getData(), records.getSize(), settings.m_depthBits,
                                              settings.m_stencilBits);
  if (best < 0) {
    ZOR_LOG_WARN("Unable to choose an EGL config for Wayland OpenGL context creation");
    terminate();
    return FALSE;
  }
  EGLConfig config = configs[static_cast<size_t>(best)];
  logChosenConfig(ZOR_FUNCTION, "EGL", "EGL", records[static_cast<size_t>(best)], settings);
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                      4,
                                      EGL_CONTEXT_MINOR_VERSION,
                                      3,
                                      EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                      EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                                      EGL_NONE};
  EGLContext context = egl.eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) {
    ZOR_LOG_WARN("Unable to create an OpenGL %u.%u EGL context", 4u, 3u);
    terminate();
    return FALSE;
  }
  // The cleanups are chained: this one ends in terminate, and destroySurface below ends in this
  // one. A failure therefore calls only the lambda for the latest thing created.
  auto destroyContext = [&]() {
    if (egl.eglDestroyContext != nullptr) {
      egl.eglDestroyContext(display, context);
    }
    terminate();
  };
  // A wl_egl_window cannot be created with a zero or negative size, so the size starts at 1 by 1
  // before the window's pixel size is asked for.
  int32_t width = 1;
  int32_t height = 1;
  zor_getOpenGLWindowPixelSize(p_window, width, height);
  wl_egl_window* eglWindow = egl.wl_egl_window_create(surface, width, height);
  if (eglWindow == nullptr) {
    ZOR_LOG_WARN("Unable to create Wayland EGL window for OpenGL context creation");
    destroyContext();
    return FALSE;
  }
  EGLSurface eglSurface =
      egl.eglCreateWindowSurface(display, config, reinterpret_cast<EGLNativeWindowType>(eglWindow), nullptr);
  if (eglSurface == EGL_NO_SURFACE) {
    ZOR_LOG_WARN("Unable to create EGL window surface for Wayland OpenGL context creation");
    // No EGL surface exists yet, so the native window is destroyed directly and the chain is
    // entered at the context.
    egl.wl_egl_window_destroy(eglWindow);
    destroyContext();
    return FALSE;
  }
  // The EGL surface goes before the wl_egl_window it draws into, and both go before the context
  // and the display.
  auto destroySurface = [&]() {
    if (egl.eglDestroySurface != nullptr) {
      egl.eglDestroySurface(display, eglSurface);
    }
    egl.wl_egl_window_destroy(eglWindow);
    destroyContext();
  };
  // One surface serves for drawing and reading. If the call fails, the new context was not made
  // current, so nothing is unbound before the cleanup.
  if (!egl.eglMakeCurrent(display, eglSurface, eglSurface, context)) {
    ZOR_LOG_WARN("Unable to make the OpenGL EGL context current");
    destroySurface();
    return FALSE;
  }
  if (!zor_openGLCheckVersion(4, 3) || !acceptedRenderer(settings, eglRendererAccelerated(egl, display))) {
    // The context is current by now. EGL defers destroying a current surface or context, so both
    // are unbound before the cleanup chain runs.
    egl.eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    destroySurface();
    return FALSE;
  }
  logDepthStencilBits(ZOR_FUNCTION);
  m_eglSurface = eglSurface;
  // Tracks the surface the context is current on, which at this point is the window's own.
  m_eglCurrentSurface = eglSurface;
  m_eglWindow = eglWindow;
  m_conventions.getState().m_initialized = TRUE;
  m_eglDisplay = display;
  m_eglConfig = config;
  m_eglContext = context;
  return initEmptyImageTexture2D();
}

// Makes the resources that stand in where a draw has no texture or path data of its own. Each
// follows the same order: drop the old one, create, give back its device reference, then test for
// null. A failure returns at once and leaves those already made in their members.
bool_t OpenGLDevice::initEmptyImageTexture2D() {
  dropOwnResource(m_emptyImageTexture2D);
  IImage* emptyImage =
      zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID, String(""));
  ZOR_ASSERT(emptyImage != NULL);
  // One opaque white pixel: each channel reads as 1.0, so multiplying a colour by the sample
  // leaves it unchanged.
  uint8_t white[4] = {255, 255, 255, 255};
  emptyImage->bindFixedSizeData(white, 1, 1, 4, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE,
                                0);
  m_emptyImageTexture2D = createDeviceImageTexture2DFromImage(1, 1, PixelFormatEnum::RGBA_32, emptyImage);
  // The image only carries the pixel into the texture, so its reference is given up whether or not
  // the texture was created.
  emptyImage->release();
  // May come before the null test because holdOwnResource ignores null.
  holdOwnResource(m_emptyImageTexture2D);
  if (m_emptyImageTexture2D == nullptr) {
    ZOR_LOG_WARN("Unable to create OpenGL fallback texture");
    return FALSE;
  }
  dropOwnResource(m_emptyPathContoursStorageBuffer);
  // A single default-constructed record gives the buffer a nonzero size, so there is something to
  // bind when a draw has no contours.
  GPUPathContourShaderData contour;
  m_emptyPathContoursStorageBuffer = createDeviceStorageBuffer(sizeof(contour), &contour);
  holdOwnResource(m_emptyPathContoursStorageBuffer);
  if (m_emptyPathContoursStorageBuffer == nullptr) {
    ZOR_LOG_WARN("Unable to create OpenGL fallback path contour buffer");
    return FALSE;
  }
  dropOwnResource(m_emptyPathSegmentsStorageBuffer);
  // The segment buffer is filled in the same way, sized from its own shader record type.
  GPUPathSegmentShaderData segment;
  m_emptyPathSegmentsStorageBuffer = createDeviceStorageBuffer(sizeof(segment), &segment);
  holdOwnResource(m_emptyPathSegmentsStorageBuffer);
  if (m_emptyPathSegmentsStorageBuffer == nullptr) {
    ZOR_LOG_WARN("Unable to create OpenGL fallback path segment buffer");
    return FALSE;
  }
  return TRUE;
}

}  // namespace zor
