// IMultiAspectElement2D<T>: a 2D element whose look exists in several aspects, one of them current.
// Its children are the layers of every aspect; each aspect names the children that draw it and
// holds the values of the look's variables, which the element declares once and shares with its
// aspects. An aspect is filed under action + "|" + state + "|" + feature; selecting one of the
// three names makes the aspect of the resulting key current and pushes its values into its
// layers. Its operations follow IElement2D's and their order is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/object_guid_reference.h"

namespace zor {

typedef ObjectReserved MultiAspectElement2DReserved;

// The operations both multi-aspect interfaces share, with the 2D one's sibling selection at
// p_siblings.
#define ZOR_MULTI_ASPECT_ELEMENT_OPERATIONS(X, p_siblings)                                                          \
  /* Never null: without declarations, one empty map shared by the program. */                                     \
  X(PLAIN, AspectVariableDescriptors*, getVariableDescriptors, (), (), const)                                       \
  /* FALSE, nothing taken, for null or a name declared already. */                                                  \
  X(CHECKED, bool_t, pushBackVariableDescriptor, (VariableDescriptor* p_descriptor), (p_descriptor), )              \
  X(CHECKED, bool_t, removeVariableDescriptor, (const String& p_name), (p_name), )                                  \
  X(PLAIN, void, clearAllVariableDescriptors, (), (), )                                                             \
  /* The current aspect's layers bound to direct children; null when one cannot be bound. */                        \
  X(PLAIN, const Array<ObjectGUIDReference>*, getCurrentAspectElementLayers, (), (), )                              \
  /* FALSE for null or a key filed already; the caller keeps its reference in every case. */                        \
  X(CHECKED, bool_t, pushBackAspect, (IElementAspect* p_aspect), (p_aspect), )                                      \
  X(CHECKED, bool_t, removeAspect, (const String& p_aspectKey), (p_aspectKey), )                                    \
  X(PLAIN, void, clearAllAspects, (), (), )                                                                         \
  X(PLAIN, const String&, getSelectedAspectFeature, (), (), const)                                                  \
  X(CHECKED, bool_t, setSelectedAspectFeature, (const String& p_feature), (p_feature), )                            \
  X(PLAIN, const String&, getSelectedAspectState, (), (), const)                                                    \
  X(CHECKED, bool_t, setSelectedAspectState, (const String& p_state), (p_state), )                                  \
  X(PLAIN, const String&, getSelectedAspectAction, (), (), const)                                                   \
  X(CHECKED, bool_t, setSelectedAspectAction, (const String& p_action), (p_action), )                               \
  p_siblings(X)                                                                                                     \
  /* No reference added. */                                                                                         \
  X(PLAIN, IElementAspect*, getCurrentAspect, (), (), const)

#define ZOR_MULTI_ASPECT_ELEMENT_2D_SIBLINGS(X)                                                                     \
  /* This element takes p_ownAction, every 2D multi-aspect sibling p_siblingAction, falling back */                 \
  /* to "Normal"; FALSE without a parent element. */                                                                \
  X(CHECKED, bool_t, setSelectedAspectActionAmongSiblings, (const String& p_ownAction, const String& p_siblingAction), \
    (p_ownAction, p_siblingAction), )
#define ZOR_MULTI_ASPECT_ELEMENT_NO_SIBLINGS(X)

#define ZOR_MULTI_ASPECT_ELEMENT_2D_OPERATIONS(X)                                    \
  ZOR_MULTI_ASPECT_ELEMENT_OPERATIONS(X, ZOR_MULTI_ASPECT_ELEMENT_2D_SIBLINGS)       \
  X(PLAIN, MultiAspectElement2DReserved*, getMultiAspectElement2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IMultiAspectElement2D, IElement2D<T>, ZOR_MULTI_ASPECT_ELEMENT_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IMultiAspectElement2D, "MultiAspectElement2D", Project, MULTI_ASPECT_ELEMENT_2D)
