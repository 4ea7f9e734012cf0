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
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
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

// The counting operations sit in a list of their own: a wrapper counts its own references rather
// than forwarding them.
#define ZOR_OBJECT_STATE_OPERATIONS(X)                                                                                 \
  /* Copies the source's state into this object at the level of the source's class. */                                 \
  X(PLAIN, void, copy, (const IObject* p_src), (p_src), )                                                              \
  /* Clears this object and copies the source, which must be of this object's class. */                                \
  X(PLAIN, void, copyUnsafe, (const IObject* p_src), (p_src), )                                                        \
  /* A new object of the same class with a copy of the state; the caller holds its creation */                         \
  /* reference. */                                                                                                     \
  X(PLAIN, IObject*, clone, (), (), const)                                                                             \
  /* Resets every level to its initial state. */                                                                       \
  X(PLAIN, void, clear, (), (), )                                                                                      \
  /* Type name of the class ("Object" for the root; template instances write their parameter in */                     \
  /* braces). */                                                                                                       \
  X(PLAIN, const String&, getClassName, (), (), const)                                                                 \
  /* For a class-template instance the type label of its parameter, else empty. */                                     \
  X(PLAIN, const String&, getClassTemplateTypeName, (), (), const)                                                     \
  /* Tag of the template parameter type; ZOR_VARIABLE_NONE for a class that is no template. */                         \
  X(PLAIN, VariableTypeEnum, getClassTemplateTypeEnum, (), (), const)                                                  \
  /* Byte size of the template parameter type; 0 for a class that is no template. */                                   \
  X(PLAIN, uint32_t, getClassTemplateTypeSize, (), (), const)                                                          \
  X(PLAIN, const GUID_t&, getClassGUID, (), (), const)                                                                 \
  /* True when the GUID is the class GUID of the object's class or of one of its base classes. */                      \
  X(PLAIN, bool_t, findClassGUID, (const GUID_t& p_classGUID), (p_classGUID), const)                                   \
  /* The object seen as the class with that GUID, or null. */                                                          \
  X(PLAIN, IObject*, findInterfaceObjectByClassGUID, (const GUID_t& p_classGUID), (p_classGUID), const)                \
  /* The bool_t of the GUID collectors and replacers is passed on unchanged to contained objects. */                   \
  X(PLAIN, void, collectResourceGUIDReferences,                                                                        \
    (bool_t p_flag, HashMultiSet<String, GUID_t>& p_out), (p_flag, p_out), const)                                      \
  X(PLAIN, void, collectGUIDsWhereAvailable, (bool_t p_flag, List<GUID_t>& p_out), (p_flag, p_out), const)             \
  X(PLAIN, void, replaceGUIDsWhereAvailable, (bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map), (p_flag, p_map), )       \
  /* Reflection: the returned reference is new and owned by the caller; null when there is no */                       \
  /* such field. */                                                                                                    \
  X(PLAIN, VariableReference*, getVariableReference, (const String& p_name), (p_name), )                               \
  X(PLAIN, VariableReference*, getVariableReferenceByPath, (const String& p_path), (p_path), )                         \
  X(CHECKED, bool_t, setVariableValue, (const String& p_name, VariableValue* p_value), (p_name, p_value), )            \
  X(CHECKED, bool_t, setVariableValueByPath, (const String& p_path, VariableValue* p_value), (p_path, p_value), )      \
  /* Clears the object and reads it. */                                                                                \
  X(CHECKED, bool_t, readSerialized, (IDeserializer* p_deserializer), (p_deserializer), )                              \
  X(CHECKED, bool_t, writeSerialized,                                                                                  \
    (ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag), (p_serializer, p_structurePass, p_flag), )    \
  /* Sets the object's GUID to all zeros. */                                                                           \
  X(PLAIN, void, clearGUID, (bool_t p_flag), (p_flag), )                                                               \
  /* An all-zero GUID is replaced by a newly generated one on this call. */                                            \
  X(PLAIN, const GUID_t&, getGUID, (), (), const)                                                                      \
  X(PLAIN, void, regenerateGUIDsWhereAvailable, (bool_t p_flag), (p_flag), )                                           \
  X(PLAIN, void, replaceGUIDsWithFakeCounterGUIDs, (bool_t p_flag), (p_flag), )

#define ZOR_OBJECT_COUNTING_OPERATIONS(X)                                                                              \
  X(PLAIN, uint32_t, getRefCount, (), (), const)                                                                       \
  /* Returns the object itself. */                                                                                     \
  X(PLAIN, IObject*, addRef, (), (), )                                                                                 \
  /* Destroys the object when the counter goes below 0; callers do not use the result. */                              \
  X(PLAIN, uint32_t, release, (), (), )

#define ZOR_OBJECT_ATTRIBUTE_OPERATIONS(X)                                                                             \
  /* Changed since last saved. */                                                                                      \
  X(PLAIN, bool_t, isDirty, (), (), const)                                                                             \
  X(PLAIN, void, setDirty, (bool_t p_dirty), (p_dirty), )                                                              \
  X(PLAIN, bool_t, isDeletePending, (), (), const)                                                                     \
  X(PLAIN, void, setDeletePending, (), (), )                                                                           \
  /* Path of the separate file that holds the object's data, or null. */                                               \
  X(PLAIN, const String*, getDeferredFile, (), (), const)                                                              \
  /* An empty path clears it. */                                                                                       \
  X(PLAIN, void, setDeferredFile, (const String& p_path), (p_path), )                                                  \
  X(PLAIN, bool_t, isDeferredFileReadOnly, (), (), const)                                                              \
  X(PLAIN, void, setDeferredFileReadOnly, (bool_t p_readOnly), (p_readOnly), )                                         \
  /* The attached compression settings or null; with p_addRef the caller receives a reference of */                    \
  /* its own. */                                                                                                       \
  X(PLAIN, ICompressionInfo*, getCompressionInfo, (bool_t p_addRef), (p_addRef), const)                                \
  /* Takes a reference to the new settings and releases the old ones. */                                               \
  X(PLAIN, void, setCompressionInfo, (ICompressionInfo* p_compressionInfo), (p_compressionInfo), )                     \
  /* The outermost object that this object is part of (its wrapper, or the class derived from it); */                  \
  /* the object itself when it stands alone. */                                                                        \
  X(PLAIN, IObject*, getTLIObject, (), (), const)                                                                      \
  /* Null makes the object its own TLI object. */                                                                      \
  X(PLAIN, void, setTLIObject, (IObject* p_tliObject), (p_tliObject), )                                                \
  /* The TLI object's findInterfaceObjectByClassGUID; the TLI object is stored through p_tliObject */                  \
  /* when it is given. */                                                                                              \
  X(PLAIN, IObject*, queryInterfaceObject,                                                                             \
    (const GUID_t& p_classGUID, IObject** p_tliObject), (p_classGUID, p_tliObject), const)                             \
  /* The root level's companion. */                                                                                    \
  X(PLAIN, ObjectReserved*, getObjectReserved, (), (), const)

#define ZOR_OBJECT_OPERATIONS(X)                                                                                       \
  ZOR_OBJECT_STATE_OPERATIONS(X)                                                                                       \
  ZOR_OBJECT_COUNTING_OPERATIONS(X)                                                                                    \
  ZOR_OBJECT_ATTRIBUTE_OPERATIONS(X)

class IObject {
 public:
  virtual ~IObject() = 0;

  ZOR_DECLARE_OPERATIONS(ZOR_OBJECT_OPERATIONS)
};

inline IObject::~IObject() {}

// An interface is its dispatch table alone: objects cross library boundaries as that pointer.
static_assert(sizeof(IObject) == sizeof(void*), "an interface holds no data");

}  // namespace zor

// The root's type name and tag. Each text is a function-local constant built on first call.
ZOR_INTERFACE_TRAITS(IObject, "Object", Core, OBJECT)

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::IObject*>(zor::IObject* const*) {
  static const zor::String s_name("ObjectPtr");
  return s_name;
}

template <>
inline zor::VariableTypeEnum zor_getVariableTypeEnum<zor::IObject*>(zor::IObject* const*) {
  return zor::VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE;
}
