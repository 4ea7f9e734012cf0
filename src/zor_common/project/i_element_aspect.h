// One look of an element, chosen by its feature, state and action names. Choosing it passes its
// variables on to the children they name; the descriptors belong to the element. The typed
// setters are generated from the list in aspect_variable_setters.h.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/containers_fwd.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/aspect_variable.h"
#include "zor_common/project/aspect_variable_setters.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/object_guid_reference.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_common/variant/variable_value.h"

namespace zor {

typedef ObjectReserved ElementAspectReserved;
// The variables of a look by name; one reference held to each.
typedef HashMap<String, AspectVariable*> AspectVariablesByName;
// The declarations an element shares with its looks, by name.
typedef HashMap<String, VariableDescriptor*> AspectVariableDescriptors;

#define ZOR_ELEMENT_ASPECT_OPERATIONS(X)                                                                           \
  X(PLAIN, const String&, getFeature, (), (), const)                                                               \
  X(PLAIN, void, setFeature, (const String& p_feature), (p_feature), )                                             \
  X(PLAIN, const String&, getState, (), (), const)                                                                 \
  X(PLAIN, void, setState, (const String& p_state), (p_state), )                                                   \
  X(PLAIN, const String&, getAction, (), (), const)                                                                \
  X(PLAIN, void, setAction, (const String& p_action), (p_action), )                                                \
  /* Unbound: the owning element binds it to the child of that GUID. */                                            \
  X(PLAIN, void, pushBackElementLayer, (const GUID_t& p_guid), (p_guid), )                                         \
  /* An index beyond the last layer changes nothing and answers FALSE. */                                          \
  X(CHECKED, bool_t, removeElementLayer, (uint32_t p_index), (p_index), )                                          \
  X(PLAIN, void, clearAllElementLayers, (), (), )                                                                  \
  X(PLAIN, const Array<ObjectGUIDReference>*, getElementLayers, (), (), const)                                     \
  X(PLAIN, Array<ObjectGUIDReference>*, getMutableElementLayers, (), (), )                                         \
  /* Swaps in p_descriptors (may be null) with a reference of its own; each kept setting then */                    \
  /* gets the declaration under its key if the types agree. */                                                     \
  X(PLAIN, void, setVariableDescriptors, (AspectVariableDescriptors* p_descriptors), (p_descriptors), )            \
  /* Null while empty; p_addRef TRUE counts one more holder for the caller. */                                     \
  X(PLAIN, AspectVariablesByName*, getAspectVariables, (bool_t p_addRef), (p_addRef), )                            \
  ZOR_ASPECT_VARIABLE_SETTER_KINDS(ZOR_ASPECT_VARIABLE_SETTER_OPERATION, X)                                        \
  /* p_value is always consumed. When no declarations are attached, the key is not declared or */                 \
  /* the types disagree, it is dropped and the answer is FALSE. */                                                 \
  X(CHECKED, bool_t, setAspectVariableValue, (const String& p_name, VariableValue* p_value), (p_name, p_value), )  \
  X(PLAIN, ElementAspectReserved*, getElementAspectReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IElementAspect, IObject, ZOR_ELEMENT_ASPECT_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IElementAspect, "ElementAspect", Project, ELEMENT_ASPECT)
