// Deserializer, the base of every format's reader (raw, zbf, XML, JSON): the state that does not
// depend on the format (the class name and GUID text of the object entered last, the item count
// of the array entered last, the working directory) and the optional values with their exist
// flags, which every format reads the same way. Everything that touches bytes or text is the
// format class's, which derives from this one with the level helper, fills the state through the
// protected setters and overrides only isBinary, isHeaderRequired and readSingleString among the
// operations given here.
//
// DeserializerLevelReserved is its companion (handed out as DeserializerReserved,
// deserializer_reserved.h): the owner, through which a
// wrapper runs this level's initialisation and release, and the trust its creator gave it.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/deserializer_reserved.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/serializer.h"

namespace zor {

class Deserializer;

class DeserializerLevelReserved final : public DeserializerReserved {
 public:
  // The owner must exist: a companion without one fails the assertion "m_object != NULL".
  explicit DeserializerLevelReserved(Deserializer* p_object);
  ~DeserializerLevelReserved() override;

  void init_This() override;
  void release_This() override;
  void destroy() override;

 private:
  Deserializer* m_object;
};

// The deserializer level's own fields and steps. A deserializer reads no fields of its own.
struct DeserializerLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("Deserializer", ZOR_DESERIALIZER_CLASS_GUID)

  // The class name as stored and the GUID in its 8-4-4-4-12 text, empty for an all-zero GUID.
  String m_currentClassName;
  String m_currentClassGUID;
  // Set by construction and by the formats; initialisation leaves it alone.
  uint32_t m_numberOfItems = 0;
  String m_workingDirectory;

  void init_This();
  void release_This();
  void copy_This(const DeserializerLevel& p_src);
};

// Compiled once, with the deserializer level.
extern template class ObjectT<IDeserializer>;

class Deserializer : public ObjectLevelT<Deserializer, ObjectT<IDeserializer>, DeserializerLevel> {
 public:
  Deserializer();
  ~Deserializer() override;
  Deserializer(const Deserializer&) = delete;
  Deserializer& operator=(const Deserializer&) = delete;

  const String& getCurrentClassName() const override { return getLevel().m_currentClassName; }
  const String& getCurrentClassGUID() const override { return getLevel().m_currentClassGUID; }
  uint32_t getNumberOfItems() const override { return getLevel().m_numberOfItems; }
  bool_t isBinary() const override { return TRUE; }
  bool_t isHeaderRequired() const override { return FALSE; }
  // A bare string is a binary format's, which overrides this.
  bool_t readSingleString(String&) override { return FALSE; }
  const String& getWorkingDirectory() const override { return getLevel().m_workingDirectory; }
  void setWorkingDirectory(const String& p_directory) override { getLevel().m_workingDirectory = p_directory; }

  // A binary format reads the exist flag first: a present value is read into a new value, an
  // absent one's placeholder is read and dropped, leaving p_value null. A text format reads the
  // value by name and keeps it only when it was found. A new value is the caller's, also when the
  // read of it failed in a binary format.
#define ZOR_DESERIALIZER_DECLARE_POINTER(p_kind, p_type, p_code)                                      \
  bool_t readSinglePointer##p_kind##Variable(const String& p_name, bool_t& p_found, p_type*& p_value, \
                                             SerializationConverter_FUNC<p_type> p_converter) override;
  ZOR_SERIALIZER_ALL_TYPES(ZOR_DESERIALIZER_DECLARE_POINTER)
#undef ZOR_DESERIALIZER_DECLARE_POINTER

  DeserializerReserved* getDeserializerReserved() const override { return m_reserved; }

 protected:
  // What the formats' begin operations learn from the document.
  void setCurrentClassName(const String& p_className) { getLevel().m_currentClassName = p_className; }
  void setCurrentClassGUID(const String& p_classGUID) { getLevel().m_currentClassGUID = p_classGUID; }
  // Both emptied, as every object header does before it reads them.
  void clearCurrentClass() {
    getLevel().m_currentClassName = "";
    getLevel().m_currentClassGUID = "";
  }
  void setNumberOfItems(uint32_t p_count) { getLevel().m_numberOfItems = p_count; }

 private:
  DeserializerReserved* m_reserved;
};

}  // namespace zor
