// A reference to an object by its GUID, held by value in fields and variant values: the GUID is
// what persists, and a live object may be bound to it, on which the reference holds one count.
// The dirty flag tells the owner that the GUID or the binding changed since it last resolved it.
//
// Copies take the GUID only: a copy is unbound and dirty, so a bound object is never shared by
// two references without a count of its own.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_type_enum.h"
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
  void clear();

  // Binds p_object (taking a count on it before the old binding is given back, so binding the
  // bound object keeps it alive). A bound object keeps the stored GUID when p_guid is all zero;
  // a null object unbinds and stores p_guid whatever it is. Sets the dirty flag.
  void refObject(IObject* p_object, const GUID_t& p_guid);
  // The bound object without a count for the caller, or null.
  IObject* getObject() const { return m_object; }
  const GUID_t& getGUID() const { return m_guid; }
  // Stores the GUID and sets the dirty flag; the binding stays.
  void setGUID(const GUID_t& p_guid);
  bool_t isDirty() const { return m_dirty; }
  void setDirty(bool_t p_dirty) { m_dirty = p_dirty; }

  void init_This();
  void release_This();
  void copy_This(const ObjectGUIDReference& p_other);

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
