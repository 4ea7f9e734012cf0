// The layers into which the server splits a screen's frames, and the names log lines give them.
#pragma once

#include <cstdint>

namespace zor {

enum class FrameLayerTypeEnum : uint8_t { NONE = 0, SMALL_DYNAMIC = 1, LARGE_DYNAMIC = 2, QUALITY_UPDATE = 3 };

}  // namespace zor

// "None", "SmallDynamic", "LargeDynamic", "QualityUpdate"; "Unknown" for any other value. The
// text is static.
const char* zor_getFrameLayerTypeString(zor::FrameLayerTypeEnum p_layer);
