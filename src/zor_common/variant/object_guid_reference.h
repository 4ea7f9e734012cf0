// A reference to an object by its GUID, held by value in fields and variant values: the GUID is
// what persists, and a live object may be bound to it, on which the reference holds one count.
// The dirty flag tells the owner that the GUID or the binding changed since it last resolved it.
//
// Copies take the GUID only: a copy is unbound and dirty, so a bound object is never shared by
// two references without a count of its own. Only the GUID is serialized, as the attribute
// "guidRef"; reading clears the reference first, so it comes back unbound and dirty.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

class IObject;

class ObjectGUIDReference {
 public:
  // Unbound, all-zero GUID, dirty.
  ObjectGUIDReference();
  // Binds p_object as refObject does.
  ObjectGUIDReference(IObject* p_object, const GUID_t& p_guid);
  ObjectGUIDReference(const ObjectGUIDReference& p_other);
  ObjectGUIDReference& operator=(const ObjectGUIDReference& p_other);
  // Gives back the bound object's count.
  virtual ~ObjectGUIDReference();

  // Gives back the bound object, zeroes the GUID and sets the dirty flag.
  virtual void clear();
  // Clears, then reads the GUID; a stored text that is not a whole GUID fails the read.
  virtual bool_t readSerialized(IDeserializer* p_deserializer);
  // One value pass for binary formats, an attribute and an element pass for text formats.
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;

  // Binds p_object (taking a count on it before the old binding is given back, so binding the
  // bound object keeps it alive). A bound object keeps the stored GUID when p_guid is all zero;
  // a null object unbinds and stores p_guid whatever it is. Sets the dirty flag.
  virtual void refObject(IObject* p_object, const GUID_t& p_guid);
  // The bound object without a count for the caller, or null.
  virtual IObject* getObject() const { return m_object; }
  virtual const GUID_t& getGUID() const { return m_guid; }
  // Stores the GUID and sets the dirty flag; the binding stays.
  virtual void setGUID(const GUID_t& p_guid);
  virtual void setDirty(bool_t p_dirty) { m_dirty = p_dirty; }
  virtual bool_t isDirty() const { return m_dirty; }

  void init_This();
  void release_This();
  void copy_This(const ObjectGUIDReference& p_other);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

 private:
  IObject* m_object;
  GUID_t m_guid;
  bool_t m_dirty;
};

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::ObjectGUIDReference>(const zor::ObjectGUIDReference*) {
  static const zor::String s_name("ObjectGUIDReference");
  return s_name;
}

template <>
inline zor::VariableTypeEnum zor_getVariableTypeEnum<zor::ObjectGUIDReference>(const zor::ObjectGUIDReference*) {
  return zor::VariableTypeEnum::ZOR_VARIABLE_GUID_OBJECT_REFERENCE;
}
