// A stand-in for the driver's desktop capture runtime: it answers the calls of the plug-in's
// function list as its script says, records them, sets up two OpenGL textures in the context
// current at set-up and writes the scripted pixels into one of them at each grab.
#include <dlfcn.h>

#include <algorithm>
#include <cstring>

#include "nvfbc_stub_control.h"

namespace {

using namespace nvidia_stub;

// One object for each loaded instance of this library, shared by the calls below and by the test
// through nvFBCStubControl().
NvFBCStubControl& control() {
  static NvFBCStubControl s_control;
  return s_control;
}

constexpr unsigned TEXTURE_2D = 0x0DE1;

// Looks up the few OpenGL functions the stub needs and holds the library for as long as one set-up
// or grab lasts. RTLD_NOLOAD means it works only with an OpenGL library the process has already
// loaded.
struct GL {
  GL() {
    library = dlopen("libGL.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (library != nullptr) {
      genTextures = reinterpret_cast<void (*)(int, unsigned*)>(dlsym(library, "glGenTextures"));
      bindTexture = reinterpret_cast<void (*)(unsigned, unsigned)>(dlsym(library, "glBindTexture"));
      texImage2D = reinterpret_cast<void (*)(unsigned, int, int, int, int, int, unsigned, unsigned, const void*)>(
          dlsym(library, "glTexImage2D"));
      pixelStorei = reinterpret_cast<void (*)(unsigned, int)>(dlsym(library, "glPixelStorei"));
      finish = reinterpret_cast<void (*)()>(dlsym(library, "glFinish"));
    }
  }
  ~GL() {
    if (library != nullptr) {
      dlclose(library);
    }
  }
  // False when the library is not loaded or a function was not found. specify() calls the pointers
  // unchecked, so callers ask this first.
  bool usable() const {
    return genTextures != nullptr && bindTexture != nullptr && texImage2D != nullptr && pixelStorei != nullptr &&
           finish != nullptr;
  }
  void* library = nullptr;
  void (*genTextures)(int, unsigned*) = nullptr;
  void (*bindTexture)(unsigned, unsigned) = nullptr;
  void (*texImage2D)(unsigned, int, int, int, int, int, unsigned, unsigned, const void*) = nullptr;
  void (*pixelStorei)(unsigned, int) = nullptr;
  void (*finish)() = nullptr;
};

// Defines the whole texture anew, storage and contents; with null pixels it only allocates the
// storage.
void specify(const GL& p_gl, unsigned p_texture, uint32_t p_width, uint32_t p_height, const void* p_pixels) {
  // Reads the rows without padding whatever alignment was set before. At 8, a row of 3 texels (12
  // bytes) would be read as 16 and the lines would shift; OpenGL's default of 4 is put back at the
  // end.
  p_gl.pixelStorei(0x0CF5 /* GL_UNPACK_ALIGNMENT */, 1);
  p_gl.bindTexture(TEXTURE_2D, p_texture);
  p_gl.texImage2D(TEXTURE_2D, 0, 0x8058 /* GL_RGBA8 */, int(p_width), int(p_height), 0, 0x80E1 /* GL_BGRA */,
                  0x1401, p_pixels);
  p_gl.bindTexture(TEXTURE_2D, 0);
  p_gl.pixelStorei(0x0CF5, 4);
  // Waits until OpenGL has carried out the upload, so the texture is complete when the call
  // returns.
  p_gl.finish();
}

const char* getLastErrorStr(nvfbc::SessionHandle) { return "stub capture error"; }

nvfbc::Status createHandle(nvfbc::SessionHandle* p_session, nvfbc::CreateHandleParams* p_params) {
  NvFBCStubControl& c = control();
  c.calls.push_back("nvFBCCreateHandle");
  // Recorded before the checks, so a test can see what was sent even in a refused call; the
  // session and set-up calls do likewise.
  c.createHandleParams = *p_params;
  if (p_params->dwVersion != nvfbc::CREATE_HANDLE_PARAMS_VERSION) {
    return nvfbc::ERR_API_VERSION;
  }
  if (c.createHandleStatus != nvfbc::SUCCESS) {
    return c.createHandleStatus;
  }
  *p_session = 0x5eed;
  c.handles += 1;
  return nvfbc::SUCCESS;
}

nvfbc::Status destroyHandle(nvfbc::SessionHandle, nvfbc::DestroyHandleParams* p_params) {
  control().calls.push_back("nvFBCDestroyHandle");
  // A wrong structure version leaves the handle counted, so a clean-up that did not take effect
  // shows in the balance.
  if (p_params->dwVersion != nvfbc::DESTROY_HANDLE_PARAMS_VERSION) {
    return nvfbc::ERR_API_VERSION;
  }
  control().handles -= 1;
  return nvfbc::SUCCESS;
}

nvfbc::Status getStatus(nvfbc::SessionHandle, nvfbc::GetStatusParams* p_params) {
  NvFBCStubControl& c = control();
  c.calls.push_back("nvFBCGetStatus");
  if (p_params->dwVersion != nvfbc::GET_STATUS_PARAMS_VERSION) {
    return nvfbc::ERR_API_VERSION;
  }
  p_params->bIsCapturePossible = c.capturePossible;
  p_params->bCanCreateNow = c.canCreateNow;
  p_params->screenSize = {c.screenWidth, c.screenHeight};
  p_params->dwOutputNum = 0;
  for (const nvfbc::Output& output : c.outputs) {
    // dwOutputNum is both the write index and the final count; scripted outputs beyond the array's
    // capacity are dropped.
    if (p_params->dwOutputNum < nvfbc::OUTPUT_MAX) {
      p_params->outputs[p_params->dwOutputNum++] = output;
    }
  }
  // Cleared first, so a short token ends in zeros. One that fills the field leaves no terminator,
  // and the reader must stop at the field's size.
  memset(p_params->restoreToken, 0, sizeof(p_params->restoreToken));
  memcpy(p_params->restoreToken, c.statusToken.data(), std::min(c.statusToken.size(), sizeof(p_params->restoreToken)));
  // The fields above are filled in even when a failure is scripted.
  return c.getStatusStatus;
}

nvfbc::Status createCaptureSession(nvfbc::SessionHandle, nvfbc::CreateCaptureSessionParams* p_params) {
  NvFBCStubControl& c = control();
  c.calls.push_back("nvFBCCreateCaptureSession");
  c.captureSessionParams = *p_params;
  if (p_params->dwVersion != nvfbc::CREATE_CAPTURE_SESSION_PARAMS_VERSION) {
    return nvfbc::ERR_API_VERSION;
  }
  // Sessions are counted only past this point, so a scripted refusal needs no matching destroy
  // call.
  if (c.captureSessionStatus != nvfbc::SUCCESS) {
    return c.captureSessionStatus;
  }
  c.sessions += 1;
  return nvfbc::SUCCESS;
}

nvfbc::Status destroyCaptureSession(nvfbc::SessionHandle, nvfbc::DestroyCaptureSessionParams* p_params) {
  control().calls.push_back("nvFBCDestroyCaptureSession");
  if (p_params->dwVersion != nvfbc::DESTROY_CAPTURE_SESSION_PARAMS_VERSION) {
    return nvfbc::ERR_API_VERSION;
  }
  control().sessions -= 1;
  return nvfbc::SUCCESS;
}

nvfbc::Status toGLSetUp(nvfbc::SessionHandle, nvfbc::ToGLSetupParams* p_params) {
  NvFBCStubControl& c = control();
  c.calls.push_back("nvFBCToGLSetUp");
  c.setupParams = *p_params;
  if (p_params->dwVersion != nvfbc::TOGL_SETUP_PARAMS_VERSION) {
    return nvfbc::ERR_API_VERSION;
  }
  if (c.setupStatus != nvfbc::SUCCESS) {
    return c.setupStatus;
  }
  // The version and the script are checked before OpenGL is touched, so a refused set-up makes no
  // textures. The caller's context must be current from here on.
  GL gl;
  if (!gl.usable()) {
    return nvfbc::ERR_GL;
  }
  // The names stay in the control as well, since each later grab picks its target from them.
  gl.genTextures(2, c.textures);
  for (unsigned texture : c.textures) {
    specify(gl, texture, c.screenWidth, c.screenHeight, nullptr);
  }
  p_params->dwTextures[0] = c.textures[0];
  p_params->dwTextures[1] = c.textures[1];
  p_params->dwTexTarget = TEXTURE_2D;
  // The map is handed out only if the caller both asked for it and gave a place for its pointer.
  // That pointer leads into the scripted vector: changing bytes in place is visible to the
  // plug-in, but resizing the vector would leave the pointer stale.
  if (p_params->bWithDiffMap != 0 && p_params->ppDiffMap != nullptr) {
    *p_params->ppDiffMap = c.diffMap.data();
    p_params->diffMapSize = {c.diffMapWidth, c.diffMapHeight};
  }
  return nvfbc::SUCCESS;
}

nvfbc::Status toGLGrabFrame(nvfbc::SessionHandle, nvfbc::ToGLGrabFrameParams* p_params) {
  NvFBCStubControl& c = control();
  c.calls.push_back("nvFBCToGLGrabFrame");
  // A missing info structure is answered with the same error as a wrong version, before it is
  // dereferenced.
  if (p_params->dwVersion != nvfbc::TOGL_GRAB_FRAME_PARAMS_VERSION || p_params->pFrameGrabInfo == nullptr) {
    return nvfbc::ERR_API_VERSION;
  }
  if (c.grabStatus != nvfbc::SUCCESS) {
    return c.grabStatus;
  }
  nvfbc::FrameGrabInfo& info = *p_params->pFrameGrabInfo;
  // UINT32_MAX stands for "not scripted" and yields the screen's size, so any other value, even 0,
  // can be given as the grabbed size.
  info.dwWidth = c.grabWidth != UINT32_MAX ? c.grabWidth : c.screenWidth;
  info.dwHeight = c.grabHeight != UINT32_MAX ? c.grabHeight : c.screenHeight;
  info.bIsNewFrame = c.newFrame;
  p_params->dwTextureIndex = c.textureIndex;
  // Uploads only when the pixels fill the screen exactly: 4 × 2 needs 4 × 2 × 4 = 32 bytes.
  // Otherwise the texture keeps its contents. An index of 2 or more is still reported to the
  // plug-in but does not reach the array here.
  if (!c.pixels.empty() && c.textureIndex < 2 && c.pixels.size() == size_t{c.screenWidth} * c.screenHeight * 4) {
    GL gl;
    if (gl.usable()) {
      specify(gl, c.textures[c.textureIndex], c.screenWidth, c.screenHeight, c.pixels.data());
    }
  }
  return nvfbc::SUCCESS;
}

}  // namespace

// Exported under its plain C name so that a test can look it up and reach the script the calls
// above use.
extern "C" __attribute__((visibility("default"))) nvidia_stub::NvFBCStubControl* nvFBCStubControl() {
  return &control();
}

extern "C" __attribute__((visibility("default"))) nvfbc::Status NvFBCCreateInstance(nvfbc::FunctionList* p_functions) {
  control().calls.push_back("NvFBCCreateInstance");
  // Null or another version is refused first, then the scripted status applies; the function list
  // is filled in only when both are passed.
  if (p_functions == nullptr || p_functions->dwVersion != nvfbc::VERSION) {
    return nvfbc::ERR_API_VERSION;
  }
  if (control().createInstanceStatus != nvfbc::SUCCESS) {
    return control().createInstanceStatus;
  }
  p_functions->nvFBCGetLastErrorStr = &getLastErrorStr;
  p_functions->nvFBCCreateHandle = &createHandle;
  p_functions->nvFBCDestroyHandle = &destroyHandle;
  p_functions->nvFBCGetStatus = &getStatus;
  p_functions->nvFBCCreateCaptureSession = &createCaptureSession;
  p_functions->nvFBCDestroyCaptureSession = &destroyCaptureSession;
  p_functions->nvFBCToGLSetUp = &toGLSetUp;
  p_functions->nvFBCToGLGrabFrame = &toGLGrabFrame;
  return nvfbc::SUCCESS;
}
