// How the frame codec request, proposal and agreed info hand their fields to a serializer: the
// field kinds of their field tables beside the plain ones (the strings as attributes, the flags
// as elements), and the 28 feature rows that the request and the proposal share, in their stored
// order. The adapter is an attribute; the rating and the levels are one byte with their name
// converter and read as NONE when absent; an agreed set is a byte a value, one value a line.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/records/negotiation_enum_names.h"
#include "zor_common/records/proposal_type_enum.h"
#include "zor_common/records/request_type_enum.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"

// The rows that name the codec, first in every record: its strings and its speed class.
#define ZOR_FRAME_CODEC_NAME_ROWS(p_row)                                            \
  p_row(String, m_codecName, "codecName", ATTRIBUTE, String())                      \
  p_row(String, m_codecImplementation, "codecImplementation", ATTRIBUTE, String())  \
  p_row(String, m_codecOptions, "codecOptions", ATTRIBUTE, String())                \
  p_row(String, m_hardwareDeviceName, "hardwareDeviceName", ATTRIBUTE, String())    \
  p_row(CodecRating, m_rating, "rating", ELEMENT, FrameCodecRatingEnum::NONE, NONE, \
        &zor_convertFrameCodecRatingEnumName)

// The feature rows of a request and a proposal in stored order: the levels of kind p_level (NONE
// p_none, named by p_converter) and the family flags.
#define ZOR_FRAME_CODEC_FEATURE_ROWS(p_row, p_level, p_none, p_converter)                                    \
  p_row(p_level, m_planesModelSingle, "planesModelSingle", ELEMENT, p_none, NONE, p_converter)               \
  p_row(p_level, m_planesModel420, "planesModel420", ELEMENT, p_none, NONE, p_converter)                     \
  p_row(p_level, m_planesModel410, "planesModel410", ELEMENT, p_none, NONE, p_converter)                     \
  p_row(p_level, m_planesModel411, "planesModel411", ELEMENT, p_none, NONE, p_converter)                     \
  p_row(p_level, m_planesModel422, "planesModel422", ELEMENT, p_none, NONE, p_converter)                     \
  p_row(p_level, m_planesModel444, "planesModel444", ELEMENT, p_none, NONE, p_converter)                     \
  p_row(Boolean, m_planesModelYUV, "planesModelYUV", ELEMENT, FALSE)                                         \
  p_row(Boolean, m_planesModel, "planesModel", ELEMENT, FALSE)                                               \
  p_row(p_level, m_colorSpaceRGB, "colorSpaceRGB", ELEMENT, p_none, NONE, p_converter)                       \
  p_row(p_level, m_colorSpaceBT601, "colorSpaceBT601", ELEMENT, p_none, NONE, p_converter)                   \
  p_row(p_level, m_colorSpaceBT601FullRange, "colorSpaceBT601FullRange", ELEMENT, p_none, NONE, p_converter) \
  p_row(p_level, m_colorSpaceBT709, "colorSpaceBT709", ELEMENT, p_none, NONE, p_converter)                   \
  p_row(p_level, m_colorSpaceBT709FullRange, "colorSpaceBT709FullRange", ELEMENT, p_none, NONE, p_converter) \
  p_row(Boolean, m_colorSpaceYUV, "colorSpaceYUV", ELEMENT, FALSE)                                           \
  p_row(Boolean, m_colorSpace, "colorSpace", ELEMENT, FALSE)                                                 \
  p_row(p_level, m_codecProfileBaseline, "codecProfileBaseline", ELEMENT, p_none, NONE, p_converter)         \
  p_row(p_level, m_codecProfileMain, "codecProfileMain", ELEMENT, p_none, NONE, p_converter)                 \
  p_row(p_level, m_codecProfileHigh, "codecProfileHigh", ELEMENT, p_none, NONE, p_converter)                 \
  p_row(Boolean, m_codecProfile, "codecProfile", ELEMENT, FALSE)                                             \
  p_row(p_level, m_variableQuality, "variableQuality", ELEMENT, p_none, NONE, p_converter)                   \
  p_row(p_level, m_video, "video", ELEMENT, p_none, NONE, p_converter)                                       \
  p_row(p_level, m_lossless, "lossless", ELEMENT, p_none, NONE, p_converter)                                 \
  p_row(p_level, m_packedBlocks, "packedBlocks", ELEMENT, p_none, NONE, p_converter)                         \
  p_row(p_level, m_multiSlice, "multiSlice", ELEMENT, p_none, NONE, p_converter)                             \
  p_row(p_level, m_compressionRle, "compressionRle", ELEMENT, p_none, NONE, p_converter)                     \
  p_row(p_level, m_compressionLz4, "compressionLz4", ELEMENT, p_none, NONE, p_converter)                     \
  p_row(p_level, m_compressionZip, "compressionZip", ELEMENT, p_none, NONE, p_converter)                     \
  p_row(Boolean, m_compression, "compression", ELEMENT, FALSE)

namespace zor {

struct FrameCodecFields {
  // In a structure pass the field is declared; in a value pass it is written when its role
  // belongs to the pass, and otherwise skipped with TRUE.
  static bool_t writeAdapter(ISerializer* p_serializer, const String& p_key, const uint64_t& p_value,
                             RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass,
                             bool_t& p_flag);
  static bool_t writeBytes(ISerializer* p_serializer, const String& p_key, const Array<uint8_t>& p_bytes,
                           SerializationConverter_FUNC<uint8_t> p_converter, RecordFieldRoleEnum p_role,
                           bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  // An absent adapter keeps the field; an absent byte list leaves p_bytes empty.
  static bool_t readAdapter(IDeserializer* p_deserializer, const String& p_key, uint64_t& p_value);
  static bool_t readBytes(IDeserializer* p_deserializer, const String& p_key, Array<uint8_t>& p_bytes,
                          SerializationConverter_FUNC<uint8_t> p_converter);
};

// The graphics adapter, 0 for none.
typedef FieldPlainKind<uint64_t, &FrameCodecFields::writeAdapter, &FrameCodecFields::readAdapter> FieldAdapter;

// An enumeration stored as one byte whatever its own size, named by the row's converter; an
// absent one reads as its NONE (0).
template <typename E>
struct FieldCodecEnum {
  typedef E Type;
  typedef SerializationConverter_FUNC<uint8_t> Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const E& p_value, Converter p_converter,
                      RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    const uint8_t value = static_cast<uint8_t>(p_value);
    return RecordFields::writeUInt8(p_serializer, p_key, value, p_converter, p_role, p_attributePass, p_structurePass,
                                    p_flag);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, E& p_value, Converter p_converter) {
    uint8_t value = 0;
    if (!RecordFields::readUInt8(p_deserializer, p_key, value, p_converter)) {
      return FALSE;
    }
    p_value = static_cast<E>(value);
    return TRUE;
  }
};

typedef FieldCodecEnum<FrameCodecRatingEnum> FieldCodecRating;
typedef FieldCodecEnum<RequestTypeEnum> FieldRequestCodecLevel;
typedef FieldCodecEnum<ProposalTypeEnum> FieldProposalCodecLevel;

// An agreed set in its order, one byte a value. A read adds the stored values in their order;
// values the set holds stay where they are, and an absent set adds nothing.
template <typename E>
struct FieldCodecSet {
  typedef HashSet<E> Type;
  typedef SerializationConverter_FUNC<uint8_t> Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const HashSet<E>& p_values,
                      Converter p_converter, RecordFieldRoleEnum p_role, bool_t p_attributePass,
                      bool_t p_structurePass, bool_t& p_flag) {
    Array<uint8_t> bytes;
    for (typename HashSet<E>::const_iterator it = p_values.beginConst(); it != p_values.endConst(); ++it) {
      bytes.pushBack(static_cast<uint8_t>(*it));
    }
    return FrameCodecFields::writeBytes(p_serializer, p_key, bytes, p_converter, p_role, p_attributePass,
                                        p_structurePass, p_flag);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, HashSet<E>& p_values,
                     Converter p_converter) {
    Array<uint8_t> bytes;
    if (!FrameCodecFields::readBytes(p_deserializer, p_key, bytes, p_converter)) {
      return FALSE;
    }
    for (size_t i = 0; i < bytes.getSize(); ++i) {
      p_values.pushBack(static_cast<E>(bytes[i]), nullptr);
    }
    return TRUE;
  }
};

typedef FieldCodecSet<PixelPlanesModelEnum> FieldPlanesModelSet;
typedef FieldCodecSet<ColorSpaceEnum> FieldColorSpaceSet;
typedef FieldCodecSet<FrameCodecProfileEnum> FieldCodecProfileSet;
typedef FieldCodecSet<CompressionTypeEnum> FieldCompressionSet;

}  // namespace zor
