// A reference to an object by its name, held by value: the name is what persists (the attribute
// "nameRef"), and a live object may be bound to it, on which the reference holds one count. The
// dirty flag tells the owner that the name or the binding changed since it last resolved it.
// Copies and reads take the name only: the result is unbound and dirty.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/value_record.h"
#include "zor_common/text/string.h"

namespace zor {

class IObject;

class ObjectNameReference {
 public:
  // Unbound, empty name, dirty.
  ObjectNameReference();
  ObjectNameReference(const ObjectNameReference& p_other);
  ObjectNameReference& operator=(const ObjectNameReference& p_other);
  // Gives back the bound object's count.
  virtual ~ObjectNameReference();

  // Gives back the bound object, empties the name and sets the dirty flag.
  virtual void clear();
  virtual bool_t readSerialized(IDeserializer* p_deserializer);
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;
  // Binds p_object (taking a count on it before the old binding is given back, so binding the
  // bound object keeps it alive). A bound object keeps the stored name when p_name is empty; a
  // null object unbinds and stores p_name whatever it is. Sets the dirty flag.
  virtual void refObject(IObject* p_object, const String& p_name);
  // The bound object without a count for the caller, or null.
  virtual IObject* getObject() const { return m_object; }
  virtual const String& getName() const { return m_name; }
  virtual void setDirty(bool_t p_dirty) { m_dirty = p_dirty; }
  virtual bool_t isDirty() const { return m_dirty; }

  void init_This();
  void release_This();
  void copy_This(const ObjectNameReference& p_other);

  // Only the name is stored; the binding and the dirty flag stay with this object.
#define ZOR_OBJECT_NAME_REFERENCE_FIELDS(p_row) p_row(String, m_name, "nameRef", ATTRIBUTE, String())
  ZOR_RECORD_FIELD_ROWS(ObjectNameReference, ZOR_OBJECT_NAME_REFERENCE_FIELDS)
  ZOR_VALUE_RECORD_STEPS()
#undef ZOR_OBJECT_NAME_REFERENCE_FIELDS

 private:
  IObject* m_object = nullptr;
  String m_name;
  bool_t m_dirty = TRUE;
};

}  // namespace zor

ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(ObjectNameReference)
