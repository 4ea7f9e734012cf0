// The codec parameters that a frame encoder's proposal and a frame decoder's request agreed: the
// codec's strings, speed class and adapter, the agreed planes models, colour spaces, profiles and
// compressions in order of preference, and the five single features. Encoders and decoders are
// initialised with one and keep a copy; the display channel carries it between the two sides.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

class FrameCodecInfo : public RefCountedData {
 public:
  // Empty strings and sets, rating NONE, adapter 0, every flag false.
  FrameCodecInfo();
  // The sets keep the source's order.
  FrameCodecInfo(const FrameCodecInfo& p_other) = default;
  FrameCodecInfo& operator=(const FrameCodecInfo& p_other) = default;
  ~FrameCodecInfo() override;

  // The keys in field order; the first read that fails ends the read with FALSE, what was read
  // before it staying. Absent strings, adapter and flags keep their field, an absent rating reads
  // as NONE, and the stored values of a set are added to what it holds.
  virtual bool_t readSerialized(IDeserializer* p_deserializer);
  // Text formats get the strings and the adapter as attributes in a first pass, the rest in a
  // second.
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;

  String m_codecName;
  String m_codecImplementation;
  String m_codecOptions;
  String m_hardwareDeviceName;
  FrameCodecRatingEnum m_rating;
  uint64_t m_adapterID;
  // Each in order of preference, the preferred value first.
  HashSet<PixelPlanesModelEnum> m_planesModels;
  HashSet<ColorSpaceEnum> m_colorSpaces;
  HashSet<FrameCodecProfileEnum> m_codecProfiles;
  bool_t m_variableQuality;
  bool_t m_video;
  bool_t m_lossless;
  bool_t m_packedBlocks;
  bool_t m_multiSlice;
  HashSet<CompressionTypeEnum> m_compressions;
};

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::FrameCodecInfo>(const zor::FrameCodecInfo*) {
  static const zor::String s_name("FrameCodecInfo");
  return s_name;
}
