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
#include "zor_common/serialization/value_record.h"
#include "zor_common/text/string.h"

namespace zor {

class FontDescription {
 public:
  // "Sans", 12 points, no style flag; every field an attribute.
#define ZOR_FONT_DESCRIPTION_FIELDS(p_row)                     \
  p_row(String, m_family, "family", ATTRIBUTE, String("Sans")) \
  p_row(Float, m_size, "size", ATTRIBUTE, 12.0f)               \
  p_row(Boolean, m_bold, "bold", ATTRIBUTE, FALSE)             \
  p_row(Boolean, m_italic, "italic", ATTRIBUTE, FALSE)         \
  p_row(Boolean, m_underline, "underline", ATTRIBUTE, FALSE)   \
  p_row(Boolean, m_strikeOut, "strikeOut", ATTRIBUTE, FALSE)   \
  p_row(Boolean, m_raster, "raster", ATTRIBUTE, FALSE)
  // The fields in declared order: the first failed read ends a read, the fields read before keep
  // their new values and a field the input lacks keeps its own. Every field is compared, the
  // sizes as floats, so a NaN size is never equal.
  ZOR_VALUE_RECORD(FontDescription, ZOR_FONT_DESCRIPTION_FIELDS)
#undef ZOR_FONT_DESCRIPTION_FIELDS

  FontDescription() = default;
  // Not a raster font.
  FontDescription(const String& p_family, float p_size, bool_t p_bold, bool_t p_italic, bool_t p_underline,
                  bool_t p_strikeOut)
      : m_family(p_family),
        m_size(p_size),
        m_bold(p_bold),
        m_italic(p_italic),
        m_underline(p_underline),
        m_strikeOut(p_strikeOut) {}

  // "family|size|bold|italic|underline|strikeOut|raster", the size with six decimals and each
  // flag "1" or "0": "Sans|12.000000|0|0|0|0|0" for the defaults. A family holding '|' cannot
  // make two descriptions collide, since exactly six fields follow it.
  void getDescriptionKey(String& p_key) const;

  // The serialized keys with nothing after them; the caller owns the reference. Null for any
  // other path.
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    bool_t isRow = FALSE;
    return RecordFieldTable::refer(*this, p_path, isRow);
  }

  static const String& getTypeName();

  void init_This() { RecordFieldTable::init(*this); }
  void release_This() {}
  void copy_This(const FontDescription& p_other) { RecordFieldTable::copy(*this, p_other); }
};

}  // namespace zor

ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(FontDescription)
