#include "zor_core/serialization/serializer.h"

#include "zor_common/base/log.h"

namespace zor {

template class ObjectT<ISerializer>;

namespace {

// The name of the Boolean that tells whether the optional value p_name is present.
String getExistName(const String& p_name) {
  static const String s_prefix("exist_");
  return s_prefix + p_name;
}

const String& getNoTypeName() {
  static const String s_empty;
  return s_empty;
}

}  // namespace

SerializerLevelReserved::SerializerLevelReserved(Serializer* p_object) : m_object(p_object) {
  ZOR_ASSERT(m_object != NULL);
}

SerializerLevelReserved::~SerializerLevelReserved() {}

void SerializerLevelReserved::init_This() { m_object->getLevel().init_This(); }

void SerializerLevelReserved::release_This() { m_object->getLevel().release_This(); }

void SerializerLevelReserved::destroy() { delete this; }

void SerializerLevel::init_This() {
  m_currentClassName = "";
  m_currentClassGUID = "";
  m_workingDirectory = "";
  m_saveDeferredFiles = TRUE;
}

void SerializerLevel::release_This() {
  m_currentClassName = "";
  m_currentClassGUID = "";
  m_workingDirectory = "";
}

void SerializerLevel::copy_This(const SerializerLevel& p_src) {
  m_currentClassName = p_src.m_currentClassName;
  m_currentClassGUID = p_src.m_currentClassGUID;
  m_numberOfItems = p_src.m_numberOfItems;
  m_workingDirectory = p_src.m_workingDirectory;
  m_saveDeferredFiles = p_src.m_saveDeferredFiles;
}

Serializer::Serializer() : m_reserved(new SerializerLevelReserved(this)) {}

Serializer::~Serializer() { m_reserved->destroy(); }

#define ZOR_SERIALIZER_DEFINE_HEADER(p_kind, p_type, p_code)                                                          \
  bool_t Serializer::writeHeaderSinglePointer##p_kind##Variable(const String& p_name, const p_type*, bool_t&) {       \
    if (!writeHeaderVariable(getExistName(p_name), 1, 0, getNoTypeName())) {                                          \
      return FALSE;                                                                                                   \
    }                                                                                                                 \
    return writeHeaderVariable(p_name, p_code, 0, getNoTypeName());                                                   \
  }                                                                                                                   \
  bool_t Serializer::writeHeaderSingle##p_kind##Variable(const String& p_name, const p_type&, bool_t&) {              \
    return writeHeaderVariable(p_name, p_code, 0, getNoTypeName());                                                   \
  }                                                                                                                   \
  bool_t Serializer::writeHeaderMultiple##p_kind##Variables(const String& p_name, uint32_t, const p_type*, bool_t&) { \
    return writeHeaderVariable(p_name, 253, p_code, getNoTypeName());                                                 \
  }
ZOR_SERIALIZER_ALL_TYPES(ZOR_SERIALIZER_DEFINE_HEADER)
#undef ZOR_SERIALIZER_DEFINE_HEADER

#define ZOR_SERIALIZER_DEFINE_POINTER_INTEGER(p_kind, p_type, p_code)                                           \
  bool_t Serializer::writeSinglePointer##p_kind##Variable(const String& p_name, const p_type* p_value,          \
                                                          bool_t p_hexadecimal, bool_t p_attribute,             \
                                                          SerializationConverter_FUNC<p_type> p_converter) {    \
    const bool_t binary = isBinary();                                                                           \
    if (binary &&                                                                                               \
        !writeSingleBooleanVariable(getExistName(p_name), p_value != nullptr ? TRUE : FALSE, FALSE, nullptr)) { \
      return FALSE;                                                                                             \
    }                                                                                                           \
    if (p_value != nullptr) {                                                                                   \
      return writeSingle##p_kind##Variable(p_name, *p_value, p_hexadecimal, p_attribute, p_converter);          \
    }                                                                                                           \
    if (!binary) {                                                                                              \
      return TRUE;                                                                                              \
    }                                                                                                           \
    const p_type placeholder = 0;                                                                               \
    return writeSingle##p_kind##Variable(p_name, placeholder, p_hexadecimal, p_attribute, p_converter);         \
  }
ZOR_SERIALIZER_INTEGER_TYPES(ZOR_SERIALIZER_DEFINE_POINTER_INTEGER)
#undef ZOR_SERIALIZER_DEFINE_POINTER_INTEGER

// The placeholders are the types' zero values: false, 0.0 and the empty string.
#define ZOR_SERIALIZER_DEFINE_POINTER_PLAIN(p_kind, p_type, p_code)                                             \
  bool_t Serializer::writeSinglePointer##p_kind##Variable(const String& p_name, const p_type* p_value,          \
                                                          bool_t p_attribute,                                   \
                                                          SerializationConverter_FUNC<p_type> p_converter) {    \
    const bool_t binary = isBinary();                                                                           \
    if (binary &&                                                                                               \
        !writeSingleBooleanVariable(getExistName(p_name), p_value != nullptr ? TRUE : FALSE, FALSE, nullptr)) { \
      return FALSE;                                                                                             \
    }                                                                                                           \
    if (p_value != nullptr) {                                                                                   \
      return writeSingle##p_kind##Variable(p_name, *p_value, p_attribute, p_converter);                         \
    }                                                                                                           \
    if (!binary) {                                                                                              \
      return TRUE;                                                                                              \
    }                                                                                                           \
    const p_type placeholder = p_type();                                                                        \
    return writeSingle##p_kind##Variable(p_name, placeholder, p_attribute, p_converter);                        \
  }
ZOR_SERIALIZER_PLAIN_TYPES(ZOR_SERIALIZER_DEFINE_POINTER_PLAIN)
#undef ZOR_SERIALIZER_DEFINE_POINTER_PLAIN

}  // namespace zor
