// The root interface of the framework's object model: every framework object, in every module,
// the program and each plug-in, is used through an IObject pointer (or the pointer of an interface
// derived from it).
//
// The order of the operations below is the dispatch-table layout shared by the program and every
// plug-in, which exchange objects across deliverables: it is frozen. Never reorder, insert or
// remove an operation, nor change a signature; an interface derived from IObject appends its own
// operations after these. Implementations and wrappers derive (through their bases) from the
// interface they are handed out as, so their tables follow this order by construction.
//
// Reference counts start at 0 for an object with one holder; release destroys the object when the
// count would go below 0. Getters of held objects take a bool_t and add a reference for the
// caller only when it is true.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/containers_fwd.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/text/string.h"

namespace zor {

// The multi-set of resource references that the GUID collectors fill; declared by the containers.
template <typename K, typename V>
class HashMultiSet;

class ICompressionInfo;
class IDeserializer;
class ISerializer;
class ObjectReserved;
class VariableReference;
class VariableValue;

class IObject {
 public:
  virtual ~IObject() = 0;

  // Copies the source's state into this object at the level of the source's class.
  virtual void copy(const IObject* p_src) = 0;
  // Clears this object and copies the source, which must be of this object's class.
  virtual void copyUnsafe(const IObject* p_src) = 0;
  // A new object of the same class with a copy of the state; the caller holds its creation
  // reference.
  virtual IObject* clone() const = 0;
  // Resets every level to its initial state.
  virtual void clear() = 0;

  // Type name of the class ("Object" for the root; template instances write their parameter in
  // braces).
  virtual const String& getClassName() const = 0;
  // For a class-template instance the type label of its parameter, else empty.
  virtual const String& getClassTemplateTypeName() const = 0;
  // Tag of the template parameter type; ZOR_VARIABLE_NONE for a class that is no template.
  virtual VariableTypeEnum getClassTemplateTypeEnum() const = 0;
  // Byte size of the template parameter type; 0 for a class that is no template.
  virtual uint32_t getClassTemplateTypeSize() const = 0;
  virtual const GUID_t& getClassGUID() const = 0;
  // True when the GUID is the class GUID of the object's class or of one of its base classes.
  virtual bool_t findClassGUID(const GUID_t& p_classGUID) const = 0;
  // The object seen as the class with that GUID, or null.
  virtual IObject* findInterfaceObjectByClassGUID(const GUID_t& p_classGUID) const = 0;

  // The bool_t of the GUID collectors and replacers is passed on unchanged to contained objects.
  virtual void collectResourceGUIDReferences(bool_t p_flag, HashMultiSet<String, GUID_t>& p_out) const = 0;
  virtual void collectGUIDsWhereAvailable(bool_t p_flag, List<GUID_t>& p_out) const = 0;
  virtual void replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) = 0;

  // Reflection: the returned reference is new and owned by the caller; null when there is no
  // such field.
  virtual VariableReference* getVariableReference(const String& p_name) = 0;
  virtual VariableReference* getVariableReferenceByPath(const String& p_path) = 0;
  virtual bool_t setVariableValue(const String& p_name, VariableValue* p_value) = 0;
  virtual bool_t setVariableValueByPath(const String& p_path, VariableValue* p_value) = 0;

  // Clears the object and reads it.
  virtual bool_t readSerialized(IDeserializer* p_deserializer) = 0;
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) = 0;

  // Sets the object's GUID to all zeros.
  virtual void clearGUID(bool_t p_flag) = 0;
  // An all-zero GUID is replaced by a newly generated one on this call.
  virtual const GUID_t& getGUID() const = 0;
  virtual void regenerateGUIDsWhereAvailable(bool_t p_flag) = 0;
  virtual void replaceGUIDsWithFakeCounterGUIDs(bool_t p_flag) = 0;

  virtual uint32_t getRefCount() const = 0;
  // Returns the object itself.
  virtual IObject* addRef() = 0;
  // Destroys the object when the counter goes below 0; callers do not use the result.
  virtual uint32_t release() = 0;

  // Changed since last saved.
  virtual bool_t isDirty() const = 0;
  virtual void setDirty(bool_t p_dirty) = 0;
  virtual bool_t isDeletePending() const = 0;
  virtual void setDeletePending() = 0;

  // Path of the separate file that holds the object's data, or null.
  virtual const String* getDeferredFile() const = 0;
  // An empty path clears it.
  virtual void setDeferredFile(const String& p_path) = 0;
  virtual bool_t isDeferredFileReadOnly() const = 0;
  virtual void setDeferredFileReadOnly(bool_t p_readOnly) = 0;

  // The attached compression settings or null; with p_addRef the caller receives a reference of
  // its own.
  virtual ICompressionInfo* getCompressionInfo(bool_t p_addRef) const = 0;
  // Takes a reference to the new settings and releases the old ones.
  virtual void setCompressionInfo(ICompressionInfo* p_compressionInfo) = 0;

  // The outermost object that this object is part of (its wrapper, or the class derived from it);
  // the object itself when it stands alone.
  virtual IObject* getTLIObject() const = 0;
  // Null makes the object its own TLI object.
  virtual void setTLIObject(IObject* p_tliObject) = 0;
  // The TLI object's findInterfaceObjectByClassGUID; the TLI object is stored through p_tliObject
  // when it is given.
  virtual IObject* queryInterfaceObject(const GUID_t& p_classGUID, IObject** p_tliObject) const = 0;

  // The root level's companion.
  virtual ObjectReserved* getObjectReserved() const = 0;
};

inline IObject::~IObject() {}

// An interface is its dispatch table alone: objects cross library boundaries as that pointer.
static_assert(sizeof(IObject) == sizeof(void*), "an interface holds no data");

}  // namespace zor

// The root's type name and tag. Each text is a function-local constant built on first call.
template <>
inline const zor::String& zor_getNameAssociatedToType<zor::IObject>(const zor::IObject*) {
  static const zor::String s_name("Object");
  return s_name;
}

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::IObject*>(zor::IObject* const*) {
  static const zor::String s_name("ObjectPtr");
  return s_name;
}

template <>
inline zor::VariableTypeEnum zor_getVariableTypeEnum<zor::IObject*>(zor::IObject* const*) {
  return zor::VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE;
}
