// The plug-in's own declaration of the video encoding runtime it opens at run time
// ("libnvidia-encode.so.1"): the two exported entry points, the function list that
// NvEncodeAPICreateInstance fills, and only the records, fields and values the encoder sets or
// reads. It follows the runtime's interface revision 12.2; nothing here is copied from the vendor's
// headers, so whether it lines up with a driver binary can be checked only on the hardware. The
// tests' stub runtime is built against this file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zor::nvenc {

// The interface revision this layer follows.
inline constexpr uint32_t API_MAJOR_VERSION = 12;
inline constexpr uint32_t API_MINOR_VERSION = 2;
// The major number sits in the low bits and the minor number starts at bit 24, so 12.2 gives
// 0x0200000c. The word that GetMaxSupportedVersionFunction yields is packed differently, with the
// minor number in its low four bits, so the two cannot be compared directly.
inline constexpr uint32_t API_VERSION = API_MAJOR_VERSION | (API_MINOR_VERSION << 24);

// Every record starts with a version word made of the interface revision, the record's own
// revision and a fixed tag, so the runtime can refuse a record of another layout.
constexpr uint32_t structVersion(uint32_t p_revision) { return API_VERSION | (p_revision << 16) | (0x7u << 28); }

// Worked through: 0x0200000c, revision 2 at bit 16 (0x00020000) and the tag (0x70000000) combine
// to 0x7202000c. The assertion pins that sum, so a change to the interface revision or to the
// packing stops the build here. A record revision has eight bits before it would run into the
// minor number.
inline constexpr uint32_t FUNCTION_LIST_VERSION = structVersion(2);
static_assert(FUNCTION_LIST_VERSION == 0x7202000cu);

typedef int32_t Status;

// The named codes leave gaps in the numbering, so success is tested by comparing with SUCCESS, as
// zor_plugin_initialize does, not by looking for a known error.
enum : Status {
  SUCCESS = 0,
  ERR_NO_ENCODE_DEVICE = 1,
  ERR_INVALID_PARAM = 8,
  ERR_INVALID_CALL = 9,
  ERR_OUT_OF_MEMORY = 10,
  ERR_GENERIC = 20,
  ERR_RESOURCE_REGISTER_FAILED = 23,
  ERR_RESOURCE_NOT_REGISTERED = 24,
  ERR_RESOURCE_NOT_MAPPED = 25,
};

struct Guid {
  uint32_t data1;
  uint16_t data2;
  uint16_t data3;
  uint8_t data4[8];
};

// Compares field by field, with a loop over the eight trailing bytes, which keeps it usable in
// constant expressions, where memcmp is not.
constexpr bool operator==(const Guid& p_a, const Guid& p_b) {
  if (p_a.data1 != p_b.data1 || p_a.data2 != p_b.data2 || p_a.data3 != p_b.data3) {
    return false;
  }
  for (int i = 0; i < 8; ++i) {
    if (p_a.data4[i] != p_b.data4[i]) {
      return false;
    }
  }
  return true;
}

// Codec, profile and preset identifiers as this layer and its stub runtime agree on them. They have
// internal linkage: a shared object holding a unique global could never be unloaded.
constexpr Guid CODEC_H264_GUID = {0x6bc82762, 0x4e63, 0x4ca4, {0xaa, 0x85, 0x1e, 0x50, 0xf3, 0x21, 0xf6, 0xbf}};
constexpr Guid CODEC_AV1_GUID = {0x0a352289, 0x0aa7, 0x4759, {0x86, 0x2d, 0x5d, 0x15, 0xcd, 0x16, 0xd2, 0x54}};
constexpr Guid H264_PROFILE_MAIN_GUID = {0x60b5c1d4, 0x67fe, 0x4790, {0x94, 0xd5, 0xc4, 0x72, 0x6d, 0x7b, 0x6e, 0x6d}};
constexpr Guid AV1_PROFILE_MAIN_GUID = {0x5f2a39f5, 0xf14e, 0x4f95, {0x9a, 0x9e, 0xb7, 0x6d, 0x56, 0x8f, 0xcf, 0x97}};
// Valid indexes run from 0 to 6. The preset calls below take the GUID and not the index, so the
// order matters only to code that picks an entry by position.
constexpr Guid PRESET_GUIDS[7] = {
    {0xfc0a8d3e, 0x45f8, 0x4cf8, {0x80, 0xc7, 0x29, 0x88, 0x71, 0x59, 0x0e, 0xbf}},
    {0xf37c4c10, 0x6d49, 0x4d4e, {0x9b, 0x1a, 0x60, 0x01, 0x6e, 0x25, 0x18, 0x4c}},
    {0x36850110, 0x3a07, 0x441f, {0x94, 0xd5, 0x36, 0x70, 0x63, 0x1f, 0x91, 0xf6}},
    {0x90a7b826, 0xdf06, 0x4862, {0xb9, 0xd2, 0xcd, 0x6d, 0x73, 0xa0, 0x86, 0x81}},
    {0x21c6e6b4, 0x297a, 0x4cba, {0x99, 0x8f, 0xb6, 0xcb, 0xde, 0x72, 0xad, 0xe3}},
    {0x8e75c279, 0x6299, 0x4ab6, {0x83, 0x02, 0x0b, 0x21, 0x5a, 0x33, 0x5c, 0xf5}},
    {0x84848c12, 0x6f71, 0x4c13, {0x93, 0x1b, 0x53, 0xe2, 0x83, 0xf5, 0x79, 0x74}},
};

// Values for unrelated fields share this unscoped enumeration, so the compiler does not notice a
// constant stored in the wrong field: RC_CONSTQP, LEVEL_AUTOSELECT and BUFFER_FORMAT_UNDEFINED are
// all 0. Automatic level selection differs by codec: a zeroed record already asks for it in H.264,
// while AV1 needs 0xff written. The PIC_FLAG values are single bits and can be combined, 0x2 | 0x4
// giving 0x6.
enum : uint32_t {
  DEVICE_TYPE_OPENGL = 2,
  TUNING_INFO_ULTRA_LOW_LATENCY = 3,
  INFINITE_GOPLENGTH = 0xffffffffu,
  FRAME_FIELD_MODE_FRAME = 1,
  RC_CONSTQP = 0,
  QP_MAP_DELTA = 2,
  LEVEL_AUTOSELECT = 0,
  LEVEL_AV1_AUTOSELECT = 0xff,
  INPUT_RESOURCE_TYPE_OPENGL_TEX = 3,
  BUFFER_FORMAT_UNDEFINED = 0,
  BUFFER_FORMAT_NV12 = 1,
  BUFFER_FORMAT_ARGB = 0x01000000,
  BUFFER_USAGE_INPUT_IMAGE = 0,
  PIC_STRUCT_FRAME = 1,
  PIC_FLAG_FORCEIDR = 0x2,
  PIC_FLAG_OUTPUT_SPSPPS = 0x4,
};

// The two version fields take different words: version the tagged record word 0x7201000c,
// apiVersion the plain API_VERSION. With 8-byte pointers the reserved arrays bring the record to
// 1552 bytes, so a new field has to take its room from them or the size changes.
struct OpenEncodeSessionExParams {
  uint32_t version;
  uint32_t deviceType;
  void* device;
  void* reserved;
  uint32_t apiVersion;
  uint32_t reserved1[253];
  void* reserved2[64];
};
inline constexpr uint32_t OPEN_ENCODE_SESSION_EX_PARAMS_VERSION = structVersion(1);

struct QP {
  uint32_t qpInterP;
  uint32_t qpInterB;
  uint32_t qpIntra;
};

// Has a version word of its own although it is embedded in Config, so setting Config::version does
// not cover it.
struct RcParams {
  uint32_t version;
  uint32_t rateControlMode;
  QP constQP;
  uint32_t zeroReorderDelay;
  uint32_t qpMapMode;
  uint32_t reserved[32];
};
inline constexpr uint32_t RC_PARAMS_VERSION = structVersion(1);

struct H264VuiParameters {
  uint32_t videoSignalTypePresentFlag;
  uint32_t videoFullRangeFlag;
  uint32_t colourDescriptionPresentFlag;
  uint32_t colourPrimaries;
  uint32_t transferCharacteristics;
  uint32_t colourMatrix;
  uint32_t bitstreamRestrictionFlag;
  uint32_t reserved[9];
};

struct H264Config {
  uint32_t level;
  uint32_t disableSPSPPS;
  uint32_t repeatSPSPPS;
  uint32_t idrPeriod;
  uint32_t chromaFormatIDC;
  uint32_t reserved[11];
  H264VuiParameters h264VUIParameters;
};

struct AV1Config {
  uint32_t level;
  uint32_t chromaFormatIDC;
  uint32_t idrPeriod;
  uint32_t colorPrimaries;
  uint32_t transferCharacteristics;
  uint32_t matrixCoefficients;
  uint32_t colorRange;
  uint32_t reserved[25];
};

// Both codecs overlay the same storage, and their fields do not line up: the second word is
// disableSPSPPS for H.264 but chromaFormatIDC for AV1. Write only the member that matches the
// chosen codec GUID. The reserved array fixes the union at 1280 bytes, well above the 128 bytes of
// either member, so adding fields to a member does not move what follows in Config.
union CodecConfig {
  H264Config h264Config;
  AV1Config av1Config;
  uint32_t reserved[320];
};

struct Config {
  uint32_t version;
  Guid profileGUID;
  uint32_t gopLength;
  int32_t frameIntervalP;
  uint32_t frameFieldMode;
  RcParams rcParams;
  CodecConfig encodeCodecConfig;
  uint32_t reserved[278];
};
// Some records also carry bit 31, which structVersion does not set: here 0x7208000c becomes
// 0xf208000c.
inline constexpr uint32_t CONFIG_VERSION = structVersion(8) | (1u << 31);

// Two version words are involved, this record's (0xf204000c) and the one inside presetCfg
// (0xf208000c); setting the outer one leaves the inner one as it was.
struct PresetConfig {
  uint32_t version;
  Config presetCfg;
  uint32_t reserved[255];
};
inline constexpr uint32_t PRESET_CONFIG_VERSION = structVersion(4) | (1u << 31);

struct InitializeParams {
  uint32_t version;
  Guid encodeGUID;
  Guid presetGUID;
  uint32_t encodeWidth;
  uint32_t encodeHeight;
  uint32_t darWidth;
  uint32_t darHeight;
  uint32_t frameRateNum;
  uint32_t frameRateDen;
  uint32_t enableEncodeAsync;
  uint32_t enablePTD;
  uint32_t bufferFormat;
  uint32_t maxEncodeWidth;
  uint32_t maxEncodeHeight;
  uint32_t tuningInfo;
  // Points to a configuration held elsewhere, so it has to outlive the call that reads it. Copying
  // this record copies the pointer, and both copies then share one Config.
  Config* encodeConfig;
  uint32_t reserved[284];
  void* reserved2[64];
};
inline constexpr uint32_t INITIALIZE_PARAMS_VERSION = structVersion(6) | (1u << 31);

// Embeds a whole InitializeParams by value, including its version word and its encodeConfig
// pointer, so those need valid values here too.
struct ReconfigureParams {
  uint32_t version;
  InitializeParams reInitEncodeParams;
  uint32_t resetEncoder;
  uint32_t forceIDR;
  uint32_t reserved[32];
};
inline constexpr uint32_t RECONFIGURE_PARAMS_VERSION = structVersion(1) | (1u << 31);

// Has no version word, unlike the records passed directly to a call: it is reached through
// RegisterResource::resourceToRegister when the resource type is INPUT_RESOURCE_TYPE_OPENGL_TEX.
struct InputResourceOpenGLTex {
  uint32_t texture;
  uint32_t target;
};

struct RegisterResource {
  uint32_t version;
  uint32_t resourceType;
  uint32_t width;
  uint32_t height;
  uint32_t pitch;
  uint32_t subResourceIndex;
  void* resourceToRegister;
  // Filled in by the register call. This handle goes into MapInputResource and, at the end, to the
  // unregister call; it is not what the picture record takes as input.
  void* registeredResource;
  uint32_t bufferFormat;
  uint32_t bufferUsage;
  uint32_t reserved[246];
  void* reserved2[61];
};
inline constexpr uint32_t REGISTER_RESOURCE_VERSION = structVersion(4);

struct MapInputResource {
  uint32_t version;
  uint32_t subResourceIndex;
  void* registeredResource;
  // Filled in by the map call and used as PicParams::inputBuffer. The unmap call takes this
  // handle, not the registered one; both are void*, so a mix-up compiles without complaint.
  void* mappedResource;
  uint32_t mappedBufferFmt;
  uint32_t reserved[251];
  void* reserved2[63];
};
inline constexpr uint32_t MAP_INPUT_RESOURCE_VERSION = structVersion(4);

struct CreateBitstreamBuffer {
  uint32_t version;
  uint32_t reserved0;
  // The handle that PicParams and LockBitstream name as outputBitstream, and that the unlock and
  // destroy calls take.
  void* bitstreamBuffer;
  void* bitstreamBufferPtr;
  uint32_t reserved[58];
  void* reserved2[64];
};
inline constexpr uint32_t CREATE_BITSTREAM_BUFFER_VERSION = structVersion(1);

// Joins the two handle chains: a mapped input in inputBuffer and a created bitstream buffer in
// outputBitstream. Reading the result then goes through LockBitstream with the same output handle.
struct PicParams {
  uint32_t version;
  uint32_t inputWidth;
  uint32_t inputHeight;
  uint32_t inputPitch;
  uint32_t encodePicFlags;
  uint32_t frameIdx;
  uint64_t inputTimeStamp;
  void* inputBuffer;
  void* outputBitstream;
  void* completionEvent;
  uint32_t bufferFmt;
  uint32_t pictureStruct;
  uint32_t reserved[284];
  void* reserved2[60];
};
inline constexpr uint32_t PIC_PARAMS_VERSION = structVersion(6) | (1u << 31);

struct LockBitstream {
  uint32_t version;
  uint32_t doNotWait;
  void* outputBitstream;
  // Set by the lock call, with the byte count in bitstreamSizeInBytes. The memory is the runtime's
  // and may be read only until the matching unlock, so the bytes have to be copied out before
  // that.
  void* bitstreamBufferPtr;
  uint32_t bitstreamSizeInBytes;
  uint32_t pictureType;
  uint32_t reserved[232];
  void* reserved2[64];
};
inline constexpr uint32_t LOCK_BITSTREAM_VERSION = structVersion(2) | (1u << 31);

// The runtime's calls, in the order of the function list below.
typedef Status (*OpenEncodeSessionExFunction)(OpenEncodeSessionExParams* p_params, void** p_encoder);
typedef Status (*GetEncodePresetCountFunction)(void* p_encoder, Guid p_codec, uint32_t* p_count);
// The capacity counts GUIDs, not bytes; the preset count call tells how much room to provide.
typedef Status (*GetEncodePresetGUIDsFunction)(void* p_encoder, Guid p_codec, Guid* p_presets, uint32_t p_capacity,
                                               uint32_t* p_count);
typedef Status (*GetEncodePresetConfigExFunction)(void* p_encoder, Guid p_codec, Guid p_preset, uint32_t p_tuning,
                                                  PresetConfig* p_config);
typedef Status (*InitializeEncoderFunction)(void* p_encoder, InitializeParams* p_params);
typedef Status (*ReconfigureEncoderFunction)(void* p_encoder, ReconfigureParams* p_params);
typedef Status (*RegisterResourceFunction)(void* p_encoder, RegisterResource* p_params);
// This type is identical to those of the unmap, buffer destroy and unlock calls, all taking two
// void* arguments, so the compiler cannot tell them apart when one is used for another.
typedef Status (*UnregisterResourceFunction)(void* p_encoder, void* p_registered);
typedef Status (*MapInputResourceFunction)(void* p_encoder, MapInputResource* p_params);
typedef Status (*UnmapInputResourceFunction)(void* p_encoder, void* p_mapped);
typedef Status (*CreateBitstreamBufferFunction)(void* p_encoder, CreateBitstreamBuffer* p_params);
typedef Status (*DestroyBitstreamBufferFunction)(void* p_encoder, void* p_buffer);
typedef Status (*EncodePictureFunction)(void* p_encoder, PicParams* p_params);
typedef Status (*LockBitstreamFunction)(void* p_encoder, LockBitstream* p_params);
typedef Status (*UnlockBitstreamFunction)(void* p_encoder, void* p_buffer);
typedef Status (*DestroyEncoderFunction)(void* p_encoder);
typedef const char* (*GetLastErrorStringFunction)(void* p_encoder);

// The runtime fills these slots by position, so the order is part of the binary interface:
// swapping two members would make a call land in another function, often without a type error. The
// reserved tail keeps the list at 2304 bytes with 8-byte pointers.
struct FunctionList {
  uint32_t version;
  uint32_t reserved;
  OpenEncodeSessionExFunction nvEncOpenEncodeSessionEx;
  GetEncodePresetCountFunction nvEncGetEncodePresetCount;
  GetEncodePresetGUIDsFunction nvEncGetEncodePresetGUIDs;
  GetEncodePresetConfigExFunction nvEncGetEncodePresetConfigEx;
  InitializeEncoderFunction nvEncInitializeEncoder;
  ReconfigureEncoderFunction nvEncReconfigureEncoder;
  RegisterResourceFunction nvEncRegisterResource;
  UnregisterResourceFunction nvEncUnregisterResource;
  MapInputResourceFunction nvEncMapInputResource;
  UnmapInputResourceFunction nvEncUnmapInputResource;
  CreateBitstreamBufferFunction nvEncCreateBitstreamBuffer;
  DestroyBitstreamBufferFunction nvEncDestroyBitstreamBuffer;
  EncodePictureFunction nvEncEncodePicture;
  LockBitstreamFunction nvEncLockBitstream;
  UnlockBitstreamFunction nvEncUnlockBitstream;
  DestroyEncoderFunction nvEncDestroyEncoder;
  GetLastErrorStringFunction nvEncGetLastErrorString;
  void* reserved2[270];
};

// The library's two exported entry points.
typedef Status (*GetMaxSupportedVersionFunction)(uint32_t* p_version);
typedef Status (*CreateInstanceFunction)(FunctionList* p_functions);
inline constexpr const char* LIBRARY_NAME = "libnvidia-encode.so.1";
// Looked up by this exact spelling. If the symbol is missing, zor_plugin_initialize closes the
// library and fails, so the capture classes are not registered either.
inline constexpr const char* GET_MAX_SUPPORTED_VERSION_NAME = "NvEncodeAPIGetMaxSupportedVersion";
inline constexpr const char* CREATE_INSTANCE_NAME = "NvEncodeAPICreateInstance";

}  // namespace zor::nvenc
