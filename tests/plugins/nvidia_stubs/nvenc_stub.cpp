// A stand-in for the driver's encoding runtime: it answers the calls of the plug-in's function
// list as its script says, records each call and its parameters, hands out a canned bitstream and
// reads the registered OpenGL texture at each picture, so a test sees what the encoder was given.
#include <dlfcn.h>

#include <cstring>

#include "nvenc_stub_control.h"

namespace {

using namespace nvidia_stub;

// Built on first use, one for each loaded instance of this library. The calls below and
// nvEncStubControl() reach the same object, so what a test writes there takes effect at the next
// call.
NvEncStubControl& control() {
  static NvEncStubControl s_control;
  return s_control;
}

// Only the addresses of these matter: they serve as distinct, non-null handles that later calls
// compare against. There is one of each kind, so two sessions opened at once would share a handle.
int s_session = 0;
int s_resource = 0;
int s_mapping = 0;
int s_buffer = 0;

// Records the call before deciding, so the count includes the present one. With failAfter 0 the
// first call already fails (1 > 0); with failAfter 2 the first two pass and the third fails (3 >
// 2), as do those after it.
nvenc::Status enter(const char* p_call) {
  NvEncStubControl& c = control();
  c.calls.push_back(p_call);
  if (c.failCall == p_call && c.count(p_call) > c.failAfter) {
    return c.failStatus;
  }
  return nvenc::SUCCESS;
}

// The texture's texels as the context current on this thread holds them.
void readTexture(const nvenc::RegisterResource& p_resource) {
  typedef void (*BindTexture)(unsigned, unsigned);
  typedef void (*GetTexImage)(unsigned, int, unsigned, unsigned, void*);
  typedef void (*PixelStorei)(unsigned, int);
  // Uses the OpenGL library only if the process has loaded it already; otherwise pictureTexels
  // keeps what it held before.
  void* gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_NOLOAD);
  if (gl == nullptr) {
    return;
  }
  auto bindTexture = reinterpret_cast<BindTexture>(dlsym(gl, "glBindTexture"));
  auto getTexImage = reinterpret_cast<GetTexImage>(dlsym(gl, "glGetTexImage"));
  auto pixelStorei = reinterpret_cast<PixelStorei>(dlsym(gl, "glPixelStorei"));
  // A pointer to the caller's own structure, kept since registration, so that structure must still
  // exist whenever a picture is encoded.
  const auto* texture = static_cast<const nvenc::InputResourceOpenGLTex*>(p_resource.resourceToRegister);
  if (bindTexture != nullptr && getTexImage != nullptr && pixelStorei != nullptr && texture != nullptr) {
    const bool nv12 = p_resource.bufferFormat == nvenc::BUFFER_FORMAT_NV12;
    // NV12 has a full plane of luma rows followed by half as many chroma rows, one byte a texel.
    // 640 × 480 gives 720 rows and 460800 bytes, where a four-byte format needs 640 × 480 × 4 =
    // 1228800.
    const size_t rows = nv12 ? p_resource.height + p_resource.height / 2 : p_resource.height;
    std::vector<uint8_t>& texels = control().pictureTexels;
    // glGetTexImage writes through a bare pointer without knowing the buffer's size, so the vector
    // gets its full size first.
    texels.assign(size_t{p_resource.width} * rows * (nv12 ? 1 : 4), 0);
    // Packs rows without padding. At OpenGL's default of 4, a one-byte row 6 texels wide would
    // take 8 bytes and the read would run past the vector; the default is put back below.
    pixelStorei(0x0D05 /* GL_PACK_ALIGNMENT */, 1);
    bindTexture(texture->target, texture->texture);
    getTexImage(texture->target, 0, nv12 ? 0x1903 /* GL_RED */ : 0x80E1 /* GL_BGRA */, 0x1401, texels.data());
    bindTexture(texture->target, 0);
    pixelStorei(0x0D05, 4);
  }
  // Gives back the reference that the RTLD_NOLOAD open took.
  dlclose(gl);
}

nvenc::Status openEncodeSessionEx(nvenc::OpenEncodeSessionExParams* p_params, void** p_encoder) {
  const nvenc::Status status = enter("nvEncOpenEncodeSessionEx");
  // Parameters are recorded even when the call is scripted to fail, whereas the handle and the
  // session count change only on success. After a clean shutdown the count is back at 0.
  control().openParams = *p_params;
  if (status != nvenc::SUCCESS) {
    return status;
  }
  *p_encoder = &s_session;
  control().sessions += 1;
  return nvenc::SUCCESS;
}

nvenc::Status getEncodePresetCount(void*, nvenc::Guid, uint32_t* p_count) {
  const nvenc::Status status = enter("nvEncGetEncodePresetCount");
  *p_count = static_cast<uint32_t>(control().presets.size());
  return status;
}

nvenc::Status getEncodePresetGUIDs(void*, nvenc::Guid, nvenc::Guid* p_presets, uint32_t p_capacity,
                                   uint32_t* p_count) {
  const nvenc::Status status = enter("nvEncGetEncodePresetGUIDs");
  const std::vector<nvenc::Guid>& presets = control().presets;
  uint32_t n = 0;
  // Stops at the smaller of the two sizes: with seven presets and room for three, three are
  // written and the count says 3.
  for (; n < p_capacity && n < presets.size(); ++n) {
    p_presets[n] = presets[n];
  }
  *p_count = n;
  return status;
}

nvenc::Status getEncodePresetConfigEx(void*, nvenc::Guid, nvenc::Guid, uint32_t, nvenc::PresetConfig* p_config) {
  const nvenc::Status status = enter("nvEncGetEncodePresetConfigEx");
  // A preset whose values the encoder must override.
  p_config->presetCfg.gopLength = 250;
  p_config->presetCfg.frameIntervalP = 3;
  p_config->presetCfg.rcParams.rateControlMode = 7;
  return status;
}

nvenc::Status initializeEncoder(void*, nvenc::InitializeParams* p_params) {
  const nvenc::Status status = enter("nvEncInitializeEncoder");
  control().initParams = *p_params;
  // The configuration is copied by value because the pointer inside initParams belongs to the
  // caller and may be stale once the call returns; a test should read initConfig.
  if (p_params->encodeConfig != nullptr) {
    control().initConfig = *p_params->encodeConfig;
  }
  return status;
}

nvenc::Status reconfigureEncoder(void*, nvenc::ReconfigureParams* p_params) {
  const nvenc::Status status = enter("nvEncReconfigureEncoder");
  control().reconfigureParams = *p_params;
  // Copied for the same reason, into fields of its own, so the values from the first
  // initialisation stay readable beside the new ones.
  if (p_params->reInitEncodeParams.encodeConfig != nullptr) {
    control().reconfigureConfig = *p_params->reInitEncodeParams.encodeConfig;
  }
  return status;
}

nvenc::Status registerResource(void*, nvenc::RegisterResource* p_params) {
  const nvenc::Status status = enter("nvEncRegisterResource");
  // Also the source for later calls: mapInputResource takes the format from here and encodePicture
  // the texture it reads.
  control().registerParams = *p_params;
  if (status != nvenc::SUCCESS) {
    return status;
  }
  p_params->registeredResource = &s_resource;
  control().registered += 1;
  return nvenc::SUCCESS;
}

nvenc::Status unregisterResource(void*, void* p_registered) {
  const nvenc::Status status = enter("nvEncUnregisterResource");
  // An unknown handle leaves the count alone, whereas a scripted failure still lowers it, since
  // the status is returned only after that.
  if (p_registered != &s_resource) {
    return nvenc::ERR_RESOURCE_NOT_REGISTERED;
  }
  control().registered -= 1;
  return status;
}

nvenc::Status mapInputResource(void*, nvenc::MapInputResource* p_params) {
  const nvenc::Status status = enter("nvEncMapInputResource");
  if (status != nvenc::SUCCESS) {
    return status;
  }
  // Only the handle given out by registerResource can be mapped, so a plug-in that mixes up its
  // handles gets an error here.
  if (p_params->registeredResource != &s_resource) {
    return nvenc::ERR_RESOURCE_NOT_REGISTERED;
  }
  p_params->mappedResource = &s_mapping;
  p_params->mappedBufferFmt = control().registerParams.bufferFormat;
  control().mapped += 1;
  return nvenc::SUCCESS;
}

nvenc::Status unmapInputResource(void*, void* p_mapped) {
  const nvenc::Status status = enter("nvEncUnmapInputResource");
  // Expects the mapped handle, not the registered one; passing &s_resource is refused and the
  // mapping stays counted.
  if (p_mapped != &s_mapping) {
    return nvenc::ERR_RESOURCE_NOT_MAPPED;
  }
  control().mapped -= 1;
  return status;
}

nvenc::Status createBitstreamBuffer(void*, nvenc::CreateBitstreamBuffer* p_params) {
  const nvenc::Status status = enter("nvEncCreateBitstreamBuffer");
  if (status != nvenc::SUCCESS) {
    return status;
  }
  p_params->bitstreamBuffer = &s_buffer;
  control().bitstreams += 1;
  return nvenc::SUCCESS;
}

nvenc::Status destroyBitstreamBuffer(void*, void* p_buffer) {
  const nvenc::Status status = enter("nvEncDestroyBitstreamBuffer");
  // A foreign or null buffer is refused and not counted as destroyed, so the balance still shows
  // the buffer as open.
  if (p_buffer != &s_buffer) {
    return nvenc::ERR_INVALID_PARAM;
  }
  control().bitstreams -= 1;
  return status;
}

// The flags are collected for each picture, while picParams holds the latest only. The texture is
// read during the call, on the calling thread, so the OpenGL context must be current there.
nvenc::Status encodePicture(void*, nvenc::PicParams* p_params) {
  const nvenc::Status status = enter("nvEncEncodePicture");
  control().picParams = *p_params;
  control().pictureFlags.push_back(p_params->encodePicFlags);
  readTexture(control().registerParams);
  return status;
}

nvenc::Status lockBitstream(void*, nvenc::LockBitstream* p_params) {
  const nvenc::Status status = enter("nvEncLockBitstream");
  if (status != nvenc::SUCCESS) {
    return status;
  }
  // Points into the scripted vector itself: a test must not resize or reset it while the plug-in
  // holds the lock.
  p_params->bitstreamBufferPtr = control().bitstream.data();
  p_params->bitstreamSizeInBytes = static_cast<uint32_t>(control().bitstream.size());
  control().locked += 1;
  return nvenc::SUCCESS;
}

nvenc::Status unlockBitstream(void*, void*) {
  const nvenc::Status status = enter("nvEncUnlockBitstream");
  control().locked -= 1;
  return status;
}

nvenc::Status destroyEncoder(void* p_encoder) {
  const nvenc::Status status = enter("nvEncDestroyEncoder");
  // Any other handle leaves the session count as it is, though the call still returns the scripted
  // status.
  if (p_encoder == &s_session) {
    control().sessions -= 1;
  }
  return status;
}

const char* getLastErrorString(void*) {
  // Recorded directly, not through enter(), because this call returns a text and has no status to
  // script.
  control().calls.push_back("nvEncGetLastErrorString");
  return control().lastError;
}

}  // namespace

// C linkage keeps the name unmangled and default visibility exports it, so dlsym finds it by
// NVENC_STUB_CONTROL_NAME.
extern "C" __attribute__((visibility("default"))) nvidia_stub::NvEncStubControl* nvEncStubControl() {
  return &control();
}

extern "C" __attribute__((visibility("default"))) nvenc::Status NvEncodeAPIGetMaxSupportedVersion(
    uint32_t* p_version) {
  // Bypasses enter(), so failCall has no effect here; maxVersionStatus decides instead. The
  // version is written even along with an error.
  control().calls.push_back("NvEncodeAPIGetMaxSupportedVersion");
  *p_version = control().maxVersion;
  return control().maxVersionStatus;
}

extern "C" __attribute__((visibility("default"))) nvenc::Status NvEncodeAPICreateInstance(
    nvenc::FunctionList* p_functions) {
  control().calls.push_back("NvEncodeAPICreateInstance");
  // The list's version is checked before the scripted status, and no function is filled in until
  // both are passed, so a refused caller's list stays untouched.
  if (p_functions == nullptr || p_functions->version != nvenc::FUNCTION_LIST_VERSION) {
    return nvenc::ERR_INVALID_PARAM;
  }
  if (control().createInstanceStatus != nvenc::SUCCESS) {
    return control().createInstanceStatus;
  }
  p_functions->nvEncOpenEncodeSessionEx = &openEncodeSessionEx;
  p_functions->nvEncGetEncodePresetCount = &getEncodePresetCount;
  p_functions->nvEncGetEncodePresetGUIDs = &getEncodePresetGUIDs;
  p_functions->nvEncGetEncodePresetConfigEx = &getEncodePresetConfigEx;
  p_functions->nvEncInitializeEncoder = &initializeEncoder;
  p_functions->nvEncReconfigureEncoder = &reconfigureEncoder;
  p_functions->nvEncRegisterResource = &registerResource;
  p_functions->nvEncUnregisterResource = &unregisterResource;
  p_functions->nvEncMapInputResource = &mapInputResource;
  p_functions->nvEncUnmapInputResource = &unmapInputResource;
  p_functions->nvEncCreateBitstreamBuffer = &createBitstreamBuffer;
  p_functions->nvEncDestroyBitstreamBuffer = &destroyBitstreamBuffer;
  p_functions->nvEncEncodePicture = &encodePicture;
  p_functions->nvEncLockBitstream = &lockBitstream;
  p_functions->nvEncUnlockBitstream = &unlockBitstream;
  p_functions->nvEncDestroyEncoder = &destroyEncoder;
  p_functions->nvEncGetLastErrorString = &getLastErrorString;
  return nvenc::SUCCESS;
}
