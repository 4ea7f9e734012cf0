// The plug-in's own declaration of the desktop capture runtime it opens at run time
// ("libnvidia-fbc.so.1", interface revision 1.9): the exported NvFBCCreateInstance, the function
// list it fills, and the parameter records with the sizes and versions the capture relies on.
// Fields the capture does not touch are kept as reserved words so each record has its exact
// size; nothing here is copied from the vendor's headers. The tests' stub runtime is built against
// this file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zor::nvfbc {

// Major number above an eight-bit minor number, so 1.9 is 0x109. The record versions below carry
// the low byte, 0x09, in their top byte.
inline constexpr uint32_t VERSION = 0x109;

typedef int32_t Status;
// An integer and not a pointer. The create call returns it through its first argument, and the
// other calls in the function list take it by value.
typedef uint64_t SessionHandle;

enum : Status {
  SUCCESS = 0,
  ERR_API_VERSION = 1,
  ERR_INTERNAL = 2,
  ERR_INVALID_PARAM = 3,
  ERR_INVALID_PTR = 4,
  ERR_INVALID_HANDLE = 5,
  ERR_MAX_CLIENTS = 6,
  ERR_UNSUPPORTED = 7,
  ERR_OUT_OF_MEMORY = 8,
  ERR_BAD_REQUEST = 9,
  ERR_X = 10,
  ERR_GLX = 11,
  ERR_GL = 12,
  ERR_CUDA = 13,
  ERR_ENCODER = 14,
  ERR_CONTEXT = 15,
  ERR_MUST_RECREATE = 16,
};

// The length constants set array sizes inside the records, so they are part of the binary layout:
// raising OUTPUT_MAX to 6 would grow GetStatusParams by 148 bytes and trip its size assertion.
// Flags in the records are 32-bit words, hence NVFBC_TRUE and NVFBC_FALSE instead of bool.
enum : uint32_t {
  NVFBC_FALSE = 0,
  NVFBC_TRUE = 1,
  CAPTURE_TO_GL = 3,
  TRACKING_DEFAULT = 0,
  TRACKING_OUTPUT = 1,
  TRACKING_SCREEN = 2,
  BUFFER_FORMAT_BGRA = 5,
  TOGL_GRAB_FLAGS_NOWAIT = 1,
  TOGL_TEXTURE_COUNT = 2,
  OUTPUT_NAME_LENGTH = 128,
  OUTPUT_MAX = 5,
  TOKEN_LENGTH = 64,
};

struct Box {
  uint32_t x, y, w, h;
};

struct Size {
  uint32_t w, h;
};

struct CreateHandleParams {
  uint32_t dwVersion;
  uint32_t reserved0;
  const void* privateData;
  uint32_t privateDataSize;
  uint32_t bExternallyManagedContext;
  void* glxCtx;
  void* glxFBConfig;
  // The two words after the configuration choose the context kind: 0, 1 for GLX; 1, 2 for EGL.
  uint32_t contextWord0;
  uint32_t contextWord1;
  char restoreToken[TOKEN_LENGTH];
};
// Packed as interface revision, record revision and size in bytes: 0x09, 0x03 and 0x0070, which is
// 112. The other record versions follow the same pattern, so a changed size needs a changed
// constant as well as a changed assertion.
inline constexpr uint32_t CREATE_HANDLE_PARAMS_VERSION = 0x9030070;
// The figure assumes 8-byte pointers, as do those of the other records that hold pointers; a
// 32-bit build stops here.
static_assert(sizeof(CreateHandleParams) == 112);
static_assert(offsetof(CreateHandleParams, contextWord0) == 40 && offsetof(CreateHandleParams, contextWord1) == 44);
static_assert(offsetof(CreateHandleParams, restoreToken) == 48);

struct DestroyHandleParams {
  uint32_t dwVersion;
};
inline constexpr uint32_t DESTROY_HANDLE_PARAMS_VERSION = 0x9010004;
static_assert(sizeof(DestroyHandleParams) == 4);

struct Output {
  uint32_t dwId;
  char name[OUTPUT_NAME_LENGTH];
  Box trackedBox;
};
// 4 bytes of identifier, 128 of name and 16 of box; the outputs array in GetStatusParams relies on
// this stride.
static_assert(sizeof(Output) == 148);

struct GetStatusParams {
  uint32_t dwVersion;
  uint32_t bIsCapturePossible;
  uint32_t bCurrentlyCapturing;
  uint32_t bCanCreateNow;
  Size screenSize;
  uint32_t bXRandRAvailable;
  // A fixed array of five, of which the first dwOutputNum entries are filled; a loop over it must
  // stay within OUTPUT_MAX as well.
  Output outputs[OUTPUT_MAX];
  uint32_t dwOutputNum;
  uint32_t dwNvFBCVersion;
  uint32_t bInModeset;
  // Same length as CreateHandleParams::restoreToken, so a token reported here can be copied whole
  // into the record for a later handle.
  char restoreToken[TOKEN_LENGTH];
  uint32_t reserved[23];
};
inline constexpr uint32_t GET_STATUS_PARAMS_VERSION = 0x90403a8;
static_assert(sizeof(GetStatusParams) == 936);
static_assert(offsetof(GetStatusParams, restoreToken) == 780);

// captureBox and frameSize are embedded by value, and the three trailing words bring the 64 bytes
// of named fields to the 76 that the version word states.
struct CreateCaptureSessionParams {
  uint32_t dwVersion;
  uint32_t eCaptureType;
  uint32_t eTrackingType;
  uint32_t dwOutputId;
  Box captureBox;
  Size frameSize;
  uint32_t bWithCursor;
  uint32_t bDisableAutoModesetRecovery;
  uint32_t bRoundFrameSize;
  uint32_t dwSamplingRateMs;
  uint32_t bPushModel;
  uint32_t bAllowDirectCapture;
  uint32_t trailing[3];
};
inline constexpr uint32_t CREATE_CAPTURE_SESSION_PARAMS_VERSION = 0x907004c;
static_assert(sizeof(CreateCaptureSessionParams) == 76);

struct DestroyCaptureSessionParams {
  uint32_t dwVersion;
};
inline constexpr uint32_t DESTROY_CAPTURE_SESSION_PARAMS_VERSION = 0x9010004;
static_assert(sizeof(DestroyCaptureSessionParams) == 4);

struct ToGLSetupParams {
  uint32_t dwVersion;
  uint32_t eBufferFormat;
  uint32_t bWithDiffMap;
  // Fills bytes 12 to 15, so that the pointer after it starts at offset 16.
  uint32_t reserved0;
  void** ppDiffMap;
  uint32_t dwDiffMapScalingFactor;
  // Texture names written by the set-up call. ToGLGrabFrameParams::dwTextureIndex selects one of
  // them after a grab, so its valid values are 0 and 1.
  uint32_t dwTextures[TOGL_TEXTURE_COUNT];
  uint32_t dwTexTarget;
  uint32_t dwTexFormat;
  uint32_t reserved1;
  Size diffMapSize;
};
inline constexpr uint32_t TOGL_SETUP_PARAMS_VERSION = 0x9020038;
static_assert(sizeof(ToGLSetupParams) == 56);

// Has no version word; the runtime reaches it through ToGLGrabFrameParams::pFrameGrabInfo, so the
// caller's instance has to stay alive during the grab. The reserved words make it 64 bytes.
struct FrameGrabInfo {
  uint32_t dwWidth;
  uint32_t dwHeight;
  uint32_t dwByteSize;
  uint32_t dwCurrentFrame;
  uint32_t bIsNewFrame;
  uint32_t reserved[11];
};

struct ToGLGrabFrameParams {
  uint32_t dwVersion;
  uint32_t dwFlags;
  uint32_t dwTextureIndex;
  uint32_t reserved0;
  FrameGrabInfo* pFrameGrabInfo;
  uint32_t dwTimeoutMs;
  uint32_t reserved1;
};
inline constexpr uint32_t TOGL_GRAB_FRAME_PARAMS_VERSION = 0x9020020;
static_assert(sizeof(ToGLGrabFrameParams) == 32);

typedef const char* (*GetLastErrorStrFunction)(SessionHandle p_session);
typedef Status (*CreateHandleFunction)(SessionHandle* p_session, CreateHandleParams* p_params);
typedef Status (*DestroyHandleFunction)(SessionHandle p_session, DestroyHandleParams* p_params);
typedef Status (*GetStatusFunction)(SessionHandle p_session, GetStatusParams* p_params);
typedef Status (*CreateCaptureSessionFunction)(SessionHandle p_session, CreateCaptureSessionParams* p_params);
typedef Status (*DestroyCaptureSessionFunction)(SessionHandle p_session, DestroyCaptureSessionParams* p_params);
typedef Status (*ToGLSetUpFunction)(SessionHandle p_session, ToGLSetupParams* p_params);
typedef Status (*ToGLGrabFrameFunction)(SessionHandle p_session, ToGLGrabFrameParams* p_params);

// Eight calls and fourteen spare slots after an 8-byte head: 8 + 22 * 8 = 184. The runtime fills
// the slots by position, so a newly declared call has to replace the reserved slot at its own
// place, without moving the others.
struct FunctionList {
  uint32_t dwVersion;
  uint32_t reserved0;
  GetLastErrorStrFunction nvFBCGetLastErrorStr;
  CreateHandleFunction nvFBCCreateHandle;
  DestroyHandleFunction nvFBCDestroyHandle;
  GetStatusFunction nvFBCGetStatus;
  CreateCaptureSessionFunction nvFBCCreateCaptureSession;
  DestroyCaptureSessionFunction nvFBCDestroyCaptureSession;
  ToGLSetUpFunction nvFBCToGLSetUp;
  ToGLGrabFrameFunction nvFBCToGLGrabFrame;
  void* reserved[14];
};
static_assert(sizeof(FunctionList) == 184);

typedef Status (*CreateInstanceFunction)(FunctionList* p_functions);
inline constexpr const char* LIBRARY_NAME = "libnvidia-fbc.so.1";
inline constexpr const char* CREATE_INSTANCE_NAME = "NvFBCCreateInstance";

}  // namespace zor::nvfbc
