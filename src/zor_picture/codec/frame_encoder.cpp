#include "zor_picture/codec/frame_encoder.h"

namespace zor {

const String& zor_getEmptyCodecText() {
  static const String s_empty;
  return s_empty;
}

}  // namespace zor
