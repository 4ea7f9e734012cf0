// The font that a text asks for: family, size in points and the style flags. Text elements and
// widgets serialize it and expose its fields by path; the graphics context keys its cache of
// device font faces by its description key, so two descriptions share a device font exactly
// when their keys are equal. A plain value without a virtual table.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

class FontDescription {
 public:
  // "Sans", 12 points, no style flag.
  FontDescription();
  // Not a raster font.
  FontDescription(const String& p_family, float p_size, bool_t p_bold, bool_t p_italic, bool_t p_underline,
                  bool_t p_strikeOut);
  FontDescription(const FontDescription& p_other);
  FontDescription& operator=(const FontDescription& p_other);
  ~FontDescription();

  void clear();
  // Every field equal; sizes compare as floats, so a NaN size is never equal.
  bool_t operator==(const FontDescription& p_other) const;
  bool_t operator!=(const FontDescription& p_other) const;

  // "family|size|bold|italic|underline|strikeOut|raster", the size with six decimals and each
  // flag "1" or "0": "Sans|12.000000|0|0|0|0|0" for the defaults. A family holding '|' cannot
  // make two descriptions collide, since exactly six fields follow it.
  void getDescriptionKey(String& p_key) const;

  // The serialized keys with nothing after them; the caller owns the reference. Null for any
  // other path.
  VariableReference* getVariableReferenceByPath(const String& p_path);
  // The fields in declared order; the first failed read ends it, the fields read before keep
  // their new values and a field the input lacks keeps its own.
  bool_t readSerialized(IDeserializer* p_deserializer);
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;

  static const String& getTypeName();

  void init_This();
  void release_This();
  void copy_This(const FontDescription& p_other);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  String m_family;
  float m_size;
  bool_t m_bold;
  bool_t m_italic;
  bool_t m_underline;
  bool_t m_strikeOut;
  bool_t m_raster;
};

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::FontDescription>(const zor::FontDescription*) {
  static const zor::String s_name("FontDescription");
  return s_name;
}
