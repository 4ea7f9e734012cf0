// Serializer, the base of every format's writer (raw, zbf, XML, JSON): the state that does not
// depend on the format (the current class name and GUID text, the item count, the working
// directory, the deferred-file setting) and the operations that every format shares: the header
// declarations of single, optional and array values and the optional values with their exist
// flags. Everything that touches bytes or text is the format class's, which derives from this one
// with the level helper and overrides only isBinary, isHeaderRequired and writeSingleString among
// the operations given here.
//
// SerializerLevelReserved is its companion (handed out as SerializerReserved,
// serializer_reserved.h): the owner, through which a wrapper runs this level's initialisation and
// release.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/serializer_reserved.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

class Serializer;

class SerializerLevelReserved final : public SerializerReserved {
 public:
  // The owner must exist: a companion without one fails the assertion "m_object != NULL".
  explicit SerializerLevelReserved(Serializer* p_object);
  ~SerializerLevelReserved() override;

  void init_This() override;
  void release_This() override;
  void destroy() override;

 private:
  Serializer* m_object;
};

// The serializer level's own fields and steps. A serializer writes no fields of its own.
struct SerializerLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("Serializer", ZOR_SERIALIZER_CLASS_GUID)

  // No writer operation fills the class name, GUID text or count: they stay empty and 0 in a
  // serializer and exist so both sides answer the same questions.
  String m_currentClassName;
  String m_currentClassGUID;
  // Set once by construction; initialisation leaves it alone.
  uint32_t m_numberOfItems = 0;
  String m_workingDirectory;
  bool_t m_saveDeferredFiles = TRUE;

  // Empty texts, deferred files saved.
  void init_This();
  void release_This();
  void copy_This(const SerializerLevel& p_src);
};

// The type families of the shared operations: integers, which carry a hexadecimal flag, and the
// others. String writes through writeSingleStringVariable.
#define ZOR_SERIALIZER_INTEGER_TYPES(X) \
  X(Int8, int8_t, 2)                    \
  X(UInt8, uint8_t, 3)                  \
  X(Int16, int16_t, 4)                  \
  X(UInt16, uint16_t, 5)                \
  X(Int32, int32_t, 6)                  \
  X(UInt32, uint32_t, 7)                \
  X(Int64, int64_t, 8)                  \
  X(UInt64, uint64_t, 9)
#define ZOR_SERIALIZER_PLAIN_TYPES(X) \
  X(Boolean, bool_t, 1)               \
  X(Float, float, 11)                 \
  X(Double, double, 12)               \
  X(String, String, 15)
// The integer array writes without a converter: all but the unsigned bytes, whose arrays may
// hold enumeration values and take their name converter, so each format declares them apart.
#define ZOR_SERIALIZER_MULTIPLE_INTEGER_TYPES(X) \
  X(Int8, int8_t, 2)                             \
  X(Int16, int16_t, 4)                           \
  X(UInt16, uint16_t, 5)                         \
  X(Int32, int32_t, 6)                           \
  X(UInt32, uint32_t, 7)                         \
  X(Int64, int64_t, 8)                           \
  X(UInt64, uint64_t, 9)
#define ZOR_SERIALIZER_ALL_TYPES(X) \
  ZOR_SERIALIZER_INTEGER_TYPES(X)   \
  ZOR_SERIALIZER_PLAIN_TYPES(X)

// Compiled once, with the serializer level.
extern template class ObjectT<ISerializer>;

class Serializer : public ObjectLevelT<Serializer, ObjectT<ISerializer>, SerializerLevel> {
 public:
  Serializer();
  ~Serializer() override;
  Serializer(const Serializer&) = delete;
  Serializer& operator=(const Serializer&) = delete;

  const String& getCurrentClassName() const override { return getLevel().m_currentClassName; }
  const String& getCurrentClassGUID() const override { return getLevel().m_currentClassGUID; }
  uint32_t getNumberOfItems() const override { return getLevel().m_numberOfItems; }
  bool_t isBinary() const override { return TRUE; }
  bool_t isHeaderRequired() const override { return FALSE; }
  // A bare string is a binary format's, which overrides this.
  bool_t writeSingleString(const String&) override { return FALSE; }
  const String& getWorkingDirectory() const override { return getLevel().m_workingDirectory; }
  void setWorkingDirectory(const String& p_directory) override { getLevel().m_workingDirectory = p_directory; }
  bool_t getSaveDeferredFiles() const override { return getLevel().m_saveDeferredFiles; }
  void setSaveDeferredFiles(bool_t p_save) override { getLevel().m_saveDeferredFiles = p_save; }

  // The exist flag is declared whether the value will be there or not, so that a format that
  // describes structures describes the same fields for every object of a class.
#define ZOR_SERIALIZER_DECLARE_HEADER(p_kind, p_type, p_code)                                                       \
  bool_t writeHeaderSinglePointer##p_kind##Variable(const String& p_name, const p_type* p_value, bool_t& p_flag)    \
      override;                                                                                                     \
  bool_t writeHeaderSingle##p_kind##Variable(const String& p_name, const p_type& p_value, bool_t& p_flag) override; \
  bool_t writeHeaderMultiple##p_kind##Variables(const String& p_name, uint32_t p_count, const p_type* p_values,     \
                                                bool_t& p_flag) override;
  ZOR_SERIALIZER_ALL_TYPES(ZOR_SERIALIZER_DECLARE_HEADER)
#undef ZOR_SERIALIZER_DECLARE_HEADER

  // Binary formats precede the value with its exist flag and write a placeholder (false, 0, 0.0,
  // the empty string) for a null one, so a positional reader finds every field where it expects
  // it; text formats write nothing for a null value.
#define ZOR_SERIALIZER_DECLARE_POINTER_INTEGER(p_kind, p_type, p_code)                                             \
  bool_t writeSinglePointer##p_kind##Variable(const String& p_name, const p_type* p_value, bool_t p_hexadecimal,   \
                                              bool_t p_attribute, SerializationConverter_FUNC<p_type> p_converter) \
      override;
  ZOR_SERIALIZER_INTEGER_TYPES(ZOR_SERIALIZER_DECLARE_POINTER_INTEGER)
#undef ZOR_SERIALIZER_DECLARE_POINTER_INTEGER
#define ZOR_SERIALIZER_DECLARE_POINTER_PLAIN(p_kind, p_type, p_code)                                           \
  bool_t writeSinglePointer##p_kind##Variable(const String& p_name, const p_type* p_value, bool_t p_attribute, \
                                              SerializationConverter_FUNC<p_type> p_converter) override;
  ZOR_SERIALIZER_PLAIN_TYPES(ZOR_SERIALIZER_DECLARE_POINTER_PLAIN)
#undef ZOR_SERIALIZER_DECLARE_POINTER_PLAIN

  SerializerReserved* getSerializerReserved() const override { return m_reserved; }

 private:
  SerializerLevelReserved* m_reserved;
};

}  // namespace zor
