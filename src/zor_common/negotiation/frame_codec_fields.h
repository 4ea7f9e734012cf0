// How the frame codec request, proposal and agreed info hand their fields to a serializer: the
// strings and the adapter as attributes, the enumerations as one byte with their name converter
// (the agreed sets too, a byte a value), the flags and the agreed sets as elements, and the 28 feature keys that the request and the
// proposal share, in their stored order.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"

// The feature keys of a request and a proposal in stored order, each handed to p_level (a
// requirement level) or p_flag (a family flag) by name; the member is m_<name>.
#define ZOR_FRAME_CODEC_FEATURE_KEYS(p_level, p_flag)                                                                  \
  p_level(planesModelSingle) p_level(planesModel420) p_level(planesModel410) p_level(planesModel411)                   \
      p_level(planesModel422) p_level(planesModel444) p_flag(planesModelYUV) p_flag(planesModel)                       \
          p_level(colorSpaceRGB) p_level(colorSpaceBT601) p_level(colorSpaceBT601FullRange) p_level(colorSpaceBT709)   \
              p_level(colorSpaceBT709FullRange) p_flag(colorSpaceYUV) p_flag(colorSpace) p_level(codecProfileBaseline) \
                  p_level(codecProfileMain) p_level(codecProfileHigh) p_flag(codecProfile) p_level(variableQuality)    \
                      p_level(video) p_level(lossless) p_level(packedBlocks) p_level(multiSlice)                       \
                          p_level(compressionRle) p_level(compressionLz4) p_level(compressionZip) p_flag(compression)

namespace zor {

struct FrameCodecKeys {
#define ZOR_FRAME_CODEC_KEY(p_name) String m_##p_name{#p_name};
  ZOR_FRAME_CODEC_KEY(codecName)
  ZOR_FRAME_CODEC_KEY(codecImplementation)
  ZOR_FRAME_CODEC_KEY(codecOptions)
  ZOR_FRAME_CODEC_KEY(hardwareDeviceName)
  ZOR_FRAME_CODEC_KEY(rating)
  ZOR_FRAME_CODEC_KEY(adapterID)
  ZOR_FRAME_CODEC_KEY(planesModels)
  ZOR_FRAME_CODEC_KEY(colorSpaces)
  ZOR_FRAME_CODEC_KEY(codecProfiles)
  ZOR_FRAME_CODEC_KEY(compressions)
  ZOR_FRAME_CODEC_FEATURE_KEYS(ZOR_FRAME_CODEC_KEY, ZOR_FRAME_CODEC_KEY)
#undef ZOR_FRAME_CODEC_KEY

  // Built once for the process.
  static const FrameCodecKeys& get();
};

struct FrameCodecFields {
  // In a structure pass the field is declared; in a value pass it is written when its role
  // belongs to the pass, and otherwise skipped with TRUE.
  static bool_t writeString(ISerializer* p_serializer, const String& p_key, const String& p_value,
                            bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  static bool_t writeAdapter(ISerializer* p_serializer, const String& p_key, const uint64_t& p_value,
                             bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  static bool_t writeEnum(ISerializer* p_serializer, const String& p_key, uint8_t p_value,
                          SerializationConverter_FUNC<uint8_t> p_converter, bool_t p_attributePass,
                          bool_t p_structurePass, bool_t& p_flag);
  static bool_t writeFlag(ISerializer* p_serializer, const String& p_key, const bool_t& p_value, bool_t p_attributePass,
                          bool_t p_structurePass, bool_t& p_flag);
  // The set in its order, one byte a value, one value a line, named by p_converter in text formats.
  template <typename E>
  static bool_t writeSet(ISerializer* p_serializer, const String& p_key, const HashSet<E>& p_values,
                         SerializationConverter_FUNC<uint8_t> p_converter, bool_t p_attributePass,
                         bool_t p_structurePass, bool_t& p_flag) {
    Array<uint8_t> bytes;
    for (typename HashSet<E>::const_iterator it = p_values.beginConst(); it != p_values.endConst(); ++it) {
      bytes.pushBack(static_cast<uint8_t>(*it));
    }
    return writeBytes(p_serializer, p_key, bytes, p_converter, p_attributePass, p_structurePass, p_flag);
  }

  // Absent strings, adapters and flags keep the field.
  static bool_t readString(IDeserializer* p_deserializer, const String& p_key, String& p_value);
  static bool_t readAdapter(IDeserializer* p_deserializer, const String& p_key, uint64_t& p_value);
  static bool_t readFlag(IDeserializer* p_deserializer, const String& p_key, bool_t& p_value);
  // An absent enumeration reads as its NONE (0).
  template <typename E>
  static bool_t readEnum(IDeserializer* p_deserializer, const String& p_key, E& p_value,
                         SerializationConverter_FUNC<uint8_t> p_converter) {
    uint8_t value = 0;
    if (!readByte(p_deserializer, p_key, value, p_converter)) {
      return FALSE;
    }
    p_value = static_cast<E>(value);
    return TRUE;
  }
  // The stored values are added in their order; present values stay where they are, and an absent
  // set adds nothing.
  template <typename E>
  static bool_t readSet(IDeserializer* p_deserializer, const String& p_key, HashSet<E>& p_values,
                        SerializationConverter_FUNC<uint8_t> p_converter) {
    Array<uint8_t> bytes;
    if (!readBytes(p_deserializer, p_key, bytes, p_converter)) {
      return FALSE;
    }
    for (size_t i = 0; i < bytes.getSize(); ++i) {
      p_values.pushBack(static_cast<E>(bytes[i]), nullptr);
    }
    return TRUE;
  }

 private:
  static bool_t writeBytes(ISerializer* p_serializer, const String& p_key, const Array<uint8_t>& p_bytes,
                           SerializationConverter_FUNC<uint8_t> p_converter, bool_t p_attributePass,
                           bool_t p_structurePass, bool_t& p_flag);
  static bool_t readByte(IDeserializer* p_deserializer, const String& p_key, uint8_t& p_value,
                         SerializationConverter_FUNC<uint8_t> p_converter);
  static bool_t readBytes(IDeserializer* p_deserializer, const String& p_key, Array<uint8_t>& p_bytes,
                          SerializationConverter_FUNC<uint8_t> p_converter);
};

}  // namespace zor
