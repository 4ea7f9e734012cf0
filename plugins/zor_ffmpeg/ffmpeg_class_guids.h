// The class GUIDs of the FFmpeg plug-in's four classes. They belong to the plug-in, not to a
// framework module: the host learns them only when the plug-in registers its classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

namespace zor {

inline constexpr GUID_t ZOR_FFMPEG_FRAME_DECODER_CLASS_GUID = zor_makeGUID("999bc88e-a780-4b21-a85c-eef13c553370");
inline constexpr GUID_t ZOR_FFMPEG_FRAME_DECODER_CONTEXT_CLASS_GUID =
    zor_makeGUID("7b5db4cd-2b4d-424f-89f1-16944cdaba08");
inline constexpr GUID_t ZOR_FFMPEG_FRAME_ENCODER_CLASS_GUID = zor_makeGUID("34a75fed-1d36-4ea9-9756-43bb88c2ba21");
inline constexpr GUID_t ZOR_FFMPEG_FRAME_ENCODER_CONTEXT_CLASS_GUID =
    zor_makeGUID("84529d24-3e2d-41c1-bbd7-cf0c705c87f2");

}  // namespace zor
