// The class GUIDs of the NVIDIA plug-in's five classes. They belong to the plug-in, not to a
// framework module: the host learns them only when the plug-in registers its classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

namespace zor {

inline constexpr GUID_t ZOR_NVENC_FRAME_ENCODER_CLASS_GUID = zor_makeGUID("72f7718c-4c5e-42fe-99cb-6603cbc66f7f");
inline constexpr GUID_t ZOR_NVENC_FRAME_ENCODER_CONTEXT_CLASS_GUID =
    zor_makeGUID("85cf414c-c03b-4598-9be4-5cdda686bc69");
inline constexpr GUID_t ZOR_NVFBC_SCREEN_CAPTURE_CLASS_GUID = zor_makeGUID("36465720-e19a-4951-a480-39d847777eb4");
inline constexpr GUID_t ZOR_NVFBC_WAYLAND_SCREEN_CAPTURE_CLASS_GUID =
    zor_makeGUID("cc2e3c16-fad9-4cde-983f-8a7cba15f008");
inline constexpr GUID_t ZOR_NVFBC_SHARED_TEXTURE_CLASS_GUID = zor_makeGUID("e519c624-463a-4807-b6a7-4f12d8366b94");

}  // namespace zor
