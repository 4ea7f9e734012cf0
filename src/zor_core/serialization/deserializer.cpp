/*
 * Holds what deserializers share whatever their format: the current class name and GUID, the
 * working directory, and the reading of optional values into pointers. The optional reads are
 * stamped out by one macro for each serializable type and rest on the plain readSingle variable
 * methods. They take one of two paths, chosen by isBinary(): a binary document states presence in
 * a Boolean before the value, while in other formats the value itself is found or not. A reserved
 * object, created and destroyed with the deserializer, forwards the level steps to it.
 */
#include "zor_core/serialization/deserializer.h"

#include "zor_common/base/log.h"

namespace zor {

// Explicit instantiation: the members of ObjectT<IDeserializer> are emitted in this file, where
// other files can link to them.
template class ObjectT<IDeserializer>;

namespace {

// The name of the Boolean that tells whether the optional value p_name is present.
String getExistName(const String& p_name) {
  // Built once, on the first call, and then reused. The name "radius" gives "exist_radius".
  static const String s_prefix("exist_");
  return s_prefix + p_name;
}

}  // namespace

// Keeps a plain pointer back to the deserializer that owns it, so it must not outlive that object.
DeserializerLevelReserved::DeserializerLevelReserved(Deserializer* p_object) : m_object(p_object) {
  ZOR_ASSERT(m_object != NULL);
}

DeserializerLevelReserved::~DeserializerLevelReserved() {}

void DeserializerLevelReserved::init_This() { m_object->getLevel().init_This(); }

void DeserializerLevelReserved::release_This() { m_object->getLevel().release_This(); }

// Deletes itself, so it must have been created with new, and nothing may use it after this call.
void DeserializerLevelReserved::destroy() { delete this; }

void DeserializerLevel::init_This() {
  m_currentClassName = "";
  m_currentClassGUID = "";
  m_workingDirectory = "";
}

void DeserializerLevel::release_This() {
  m_currentClassName = "";
  m_currentClassGUID = "";
  m_workingDirectory = "";
}

void DeserializerLevel::copy_This(const DeserializerLevel& p_src) {
  m_currentClassName = p_src.m_currentClassName;
  m_currentClassGUID = p_src.m_currentClassGUID;
  m_numberOfItems = p_src.m_numberOfItems;
  m_workingDirectory = p_src.m_workingDirectory;
}

// The object is still under construction when this is passed; that works because the reserved
// constructor only stores the pointer.
Deserializer::Deserializer() : m_reserved(new DeserializerLevelReserved(this)) {}

Deserializer::~Deserializer() { m_reserved->destroy(); }

// In binary, an absent value still takes up its place after the Boolean, so it is read into a
// placeholder and dropped; otherwise the next read would start on its bytes. The result is then a
// null p_value and TRUE. In other formats a value that is not found also gives null, with the
// result of the read. A value that is present is allocated with new and belongs to the caller. The
// pointer passed in is overwritten without being freed.
#define ZOR_DESERIALIZER_DEFINE_POINTER(p_kind, p_type, p_code)                                                     \
  bool_t Deserializer::readSinglePointer##p_kind##Variable(const String& p_name, bool_t& p_found, p_type*& p_value, \
                                                           SerializationConverter_FUNC<p_type> p_converter) {       \
    if (isBinary()) {                                                                                               \
      bool_t ignored = FALSE;                                                                                       \
      bool_t exists = FALSE;                                                                                        \
      if (!readSingleBooleanVariable(getExistName(p_name), ignored, exists, nullptr)) {                             \
        return FALSE;                                                                                               \
      }                                                                                                             \
      if (exists) {                                                                                                 \
        p_value = new p_type();                                                                                     \
        return readSingle##p_kind##Variable(p_name, p_found, *p_value, p_converter);                                \
      }                                                                                                             \
      p_type placeholder = p_type();                                                                                \
      bool_t placeholderFound = FALSE;                                                                              \
      if (!readSingle##p_kind##Variable(p_name, placeholderFound, placeholder, p_converter)) {                      \
        return FALSE;                                                                                               \
      }                                                                                                             \
      p_value = nullptr;                                                                                            \
      return TRUE;                                                                                                  \
    }                                                                                                               \
    p_value = new p_type();                                                                                         \
    const bool_t read = readSingle##p_kind##Variable(p_name, p_found, *p_value, p_converter);                       \
    if (read && p_found) {                                                                                          \
      return TRUE;                                                                                                  \
    }                                                                                                               \
    delete p_value;                                                                                                 \
    p_value = nullptr;                                                                                              \
    return read;                                                                                                    \
  }
// Defines one method for each row of the list. A new row needs a readSingle variable method of its
// kind and a type that can be default constructed.
ZOR_SERIALIZER_ALL_TYPES(ZOR_DESERIALIZER_DEFINE_POINTER)
#undef ZOR_DESERIALIZER_DEFINE_POINTER

}  // namespace zor
