#include "zor_common/records/font_description.h"

#include "zor_common/math/value_services.h"
#include "zor_common/serialization/record_fields.h"

namespace zor {

namespace {

enum FieldCase : unsigned int { FAMILY, SIZE, BOLD, ITALIC, UNDERLINE, STRIKE_OUT, RASTER, FIELD_COUNT };

const char* s_fieldNames[FIELD_COUNT] = {"family", "size", "bold", "italic", "underline", "strikeOut", "raster"};

const ValueFieldNames<FIELD_COUNT>& getFieldNames() {
  static const ValueFieldNames<FIELD_COUNT> s_names(s_fieldNames);
  return s_names;
}

const char* getFlagText(bool_t p_flag) { return p_flag ? "1" : "0"; }

}  // namespace

FontDescription::FontDescription() { init_This(); }

FontDescription::FontDescription(const String& p_family, float p_size, bool_t p_bold, bool_t p_italic,
                                 bool_t p_underline, bool_t p_strikeOut)
    : m_family(p_family),
      m_size(p_size),
      m_bold(p_bold),
      m_italic(p_italic),
      m_underline(p_underline),
      m_strikeOut(p_strikeOut),
      m_raster(FALSE) {}

FontDescription::FontDescription(const FontDescription& p_other) : FontDescription() { copy_This(p_other); }

FontDescription& FontDescription::operator=(const FontDescription& p_other) {
  if (this != &p_other) {
    clear();
    copy_This(p_other);
  }
  return *this;
}

FontDescription::~FontDescription() { release_This(); }

void FontDescription::init_This() {
  m_family = "Sans";
  m_size = 12.0f;
  m_bold = FALSE;
  m_italic = FALSE;
  m_underline = FALSE;
  m_strikeOut = FALSE;
  m_raster = FALSE;
}

void FontDescription::release_This() {}

void FontDescription::copy_This(const FontDescription& p_other) {
  m_family = p_other.m_family;
  m_size = p_other.m_size;
  m_bold = p_other.m_bold;
  m_italic = p_other.m_italic;
  m_underline = p_other.m_underline;
  m_strikeOut = p_other.m_strikeOut;
  m_raster = p_other.m_raster;
}

void FontDescription::clear() {
  release_This();
  init_This();
}

bool_t FontDescription::operator==(const FontDescription& p_other) const {
  const bool equal = m_family == p_other.m_family && m_size == p_other.m_size && m_bold == p_other.m_bold &&
                     m_italic == p_other.m_italic && m_underline == p_other.m_underline &&
                     m_strikeOut == p_other.m_strikeOut && m_raster == p_other.m_raster;
  return equal ? TRUE : FALSE;
}

bool_t FontDescription::operator!=(const FontDescription& p_other) const { return *this == p_other ? FALSE : TRUE; }

void FontDescription::getDescriptionKey(String& p_key) const {
  String::newFormatted(p_key, "%s|%f|%s|%s|%s|%s|%s", m_family.getData(), static_cast<double>(m_size),
                       getFlagText(m_bold), getFlagText(m_italic), getFlagText(m_underline), getFlagText(m_strikeOut),
                       getFlagText(m_raster));
}

VariableReference* FontDescription::getVariableReferenceByPath(const String& p_path) {
  String rest;
  switch (getFieldNames().findCase(p_path, rest)) {
    case FAMILY:
      return ValueServices::referField(m_family, rest);
    case SIZE:
      return ValueServices::referField(m_size, rest);
    case BOLD:
      return ValueServices::referField(m_bold, rest);
    case ITALIC:
      return ValueServices::referField(m_italic, rest);
    case UNDERLINE:
      return ValueServices::referField(m_underline, rest);
    case STRIKE_OUT:
      return ValueServices::referField(m_strikeOut, rest);
    case RASTER:
      return ValueServices::referField(m_raster, rest);
    default:
      return nullptr;
  }
}

bool_t FontDescription::readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }

bool_t FontDescription::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) {
    return writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
  });
}

bool_t FontDescription::readSerialized_This(IDeserializer* p_deserializer) {
  const ValueFieldNames<FIELD_COUNT>& keys = getFieldNames();
  return RecordFields::readString(p_deserializer, keys.getKey(FAMILY), m_family) &&
         RecordFields::readFloat(p_deserializer, keys.getKey(SIZE), m_size) &&
         RecordFields::readBoolean(p_deserializer, keys.getKey(BOLD), m_bold) &&
         RecordFields::readBoolean(p_deserializer, keys.getKey(ITALIC), m_italic) &&
         RecordFields::readBoolean(p_deserializer, keys.getKey(UNDERLINE), m_underline) &&
         RecordFields::readBoolean(p_deserializer, keys.getKey(STRIKE_OUT), m_strikeOut) &&
         RecordFields::readBoolean(p_deserializer, keys.getKey(RASTER), m_raster);
}

bool_t FontDescription::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                             bool_t& p_flag) const {
  const ValueFieldNames<FIELD_COUNT>& keys = getFieldNames();
  const RecordFieldRoleEnum role = RecordFieldRoleEnum::ATTRIBUTE;
  return RecordFields::writeString(p_serializer, keys.getKey(FAMILY), m_family, role, p_attributePass, p_structurePass,
                                   p_flag) &&
         RecordFields::writeFloat(p_serializer, keys.getKey(SIZE), m_size, role, p_attributePass, p_structurePass,
                                  p_flag) &&
         RecordFields::writeBoolean(p_serializer, keys.getKey(BOLD), m_bold, role, p_attributePass, p_structurePass,
                                    p_flag) &&
         RecordFields::writeBoolean(p_serializer, keys.getKey(ITALIC), m_italic, role, p_attributePass, p_structurePass,
                                    p_flag) &&
         RecordFields::writeBoolean(p_serializer, keys.getKey(UNDERLINE), m_underline, role, p_attributePass,
                                    p_structurePass, p_flag) &&
         RecordFields::writeBoolean(p_serializer, keys.getKey(STRIKE_OUT), m_strikeOut, role, p_attributePass,
                                    p_structurePass, p_flag) &&
         RecordFields::writeBoolean(p_serializer, keys.getKey(RASTER), m_raster, role, p_attributePass, p_structurePass,
                                    p_flag);
}

const String& FontDescription::getTypeName() { return zor_getNameAssociatedToType<FontDescription>(); }

}  // namespace zor
