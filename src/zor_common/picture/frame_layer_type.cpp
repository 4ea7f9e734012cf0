#include "zor_common/picture/frame_layer_type.h"

const char* zor_getFrameLayerTypeString(zor::FrameLayerTypeEnum p_layer) {
  switch (p_layer) {
    case zor::FrameLayerTypeEnum::NONE:
      return "None";
    case zor::FrameLayerTypeEnum::SMALL_DYNAMIC:
      return "SmallDynamic";
    case zor::FrameLayerTypeEnum::LARGE_DYNAMIC:
      return "LargeDynamic";
    case zor::FrameLayerTypeEnum::QUALITY_UPDATE:
      return "QualityUpdate";
  }
  return "Unknown";
}
