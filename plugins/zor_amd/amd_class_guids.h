// The class GUIDs of the AMD plug-in's five classes. They belong to the plug-in, not to a framework
// module: the host learns them only when the plug-in registers its classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

namespace zor {

inline constexpr GUID_t ZOR_AMF_FRAME_DECODER_CLASS_GUID = zor_makeGUID("8fbff090-c4bd-48b1-a21d-338932d5bb9d");
inline constexpr GUID_t ZOR_AMF_FRAME_DECODER_CONTEXT_CLASS_GUID = zor_makeGUID("437bf7b6-a355-4e4a-9e06-6e789809d6d4");
inline constexpr GUID_t ZOR_AMF_FRAME_ENCODER_CLASS_GUID = zor_makeGUID("4b3cfd18-0ab5-42e1-8a31-50c84e0c3be0");
inline constexpr GUID_t ZOR_AMF_FRAME_ENCODER_CONTEXT_CLASS_GUID = zor_makeGUID("9ccc8142-4240-44a8-8d44-12608352c598");
inline constexpr GUID_t ZOR_AMF_SCREEN_CAPTURE_CLASS_GUID = zor_makeGUID("895c673c-1967-4a62-837d-5378791f891e");

}  // namespace zor
