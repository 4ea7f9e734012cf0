// The class GUIDs of the TurboJPEG plug-in's four classes. They belong to the plug-in, not to a
// framework module: the host learns them only when the plug-in registers its classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

namespace zor {

inline constexpr GUID_t ZOR_TURBOJPEG_FRAME_DECODER_CLASS_GUID = zor_makeGUID("e67b6b5f-fc3d-4d39-a701-3e25b9475e69");
inline constexpr GUID_t ZOR_TURBOJPEG_FRAME_DECODER_CONTEXT_CLASS_GUID =
    zor_makeGUID("825f5318-9f11-46a5-90cf-f7c95eb8ce54");
inline constexpr GUID_t ZOR_TURBOJPEG_FRAME_ENCODER_CLASS_GUID = zor_makeGUID("c25dcab8-6c9b-45e5-95fe-2b1ad75b1ed2");
inline constexpr GUID_t ZOR_TURBOJPEG_FRAME_ENCODER_CONTEXT_CLASS_GUID =
    zor_makeGUID("af702ba3-6f72-4613-bb7c-b93f4f853800");

}  // namespace zor
