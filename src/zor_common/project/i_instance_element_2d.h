// IInstanceElement2D<T>: a 2D element that shows a template. It names the template by GUID, keeps
// values for the variables the template declares, and draws through its unfolded aspect: a molded
// clone of the template's content (or the content itself, shared), into which every value is
// pushed along the paths its declaration lists. Selecting a feature, state or action switches the
// look when the unfolded aspect is a multi-aspect element, and a feedback value reads a field of
// the unfolded aspect back. The GUI's widgets are built on it. Its operations follow IElement2D's
// and their order is frozen; the typed setters take the order of their list
// (aspect_variable_setters.h).
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/aspect_variable_setters.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/guid_reference.h"
#include "zor_common/variant/variable_value.h"

namespace zor {

class IDeserializer;
class ISerializer;
template <typename T>
class IViewItem;

// The private companion of a 2D instance element: its level services and the container-view item
// the element was made for, with one reference held.
template <typename T>
class InstanceElement2DReserved {
 public:
  virtual ~InstanceElement2DReserved() = 0;

  virtual void init_This() = 0;
  virtual void release_This() = 0;
  virtual void copy_This(const IObject* p_src) = 0;
  virtual bool_t readSerialized_This(IDeserializer* p_deserializer) = 0;
  virtual bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                      bool_t& p_flag) = 0;
  // Null without an item; p_addRef adds a reference for the caller.
  virtual IViewItem<T>* getViewItem(bool_t p_addRef) const = 0;
  // Holds one reference to p_item (null allowed) in place of the item held.
  virtual void setViewItem(IViewItem<T>* p_item) = 0;
  virtual void destroy() = 0;
};

template <typename T>
inline InstanceElement2DReserved<T>::~InstanceElement2DReserved() {}

// The operations both instance interfaces share: p_template and p_element name the 2D or 3D
// template and element interfaces, p_siblings adds the 2D sibling selection.
#define ZOR_INSTANCE_ELEMENT_OPERATIONS(X, p_template, p_element, p_siblings)                                       \
  X(PLAIN, const GUIDReference<p_template<T>>&, getReference, (), (), const)                                        \
  /* The compositor binds the resolved template through it and clears its dirty flag. */                          \
  X(PLAIN, GUIDReference<p_template<T>>&, getMutableReference, (), (), )                                            \
  /* Drops the bound template and makes the reference dirty; the unfolded aspect stays. */                         \
  X(PLAIN, void, setReference, (const GUIDReference<p_template<T>>& p_reference), (p_reference), )                  \
  /* Null until a variable is stored; p_addRef adds a reference for the caller. */                                  \
  X(PLAIN, AspectVariablesByName*, getAspectVariables, (bool_t p_addRef), (p_addRef), const)                        \
  ZOR_ASPECT_VARIABLE_SETTER_KINDS(ZOR_ASPECT_VARIABLE_SETTER_OPERATION, X)                                         \
  /* Takes over the caller's reference in every case. FALSE, the value released, while the */                      \
  /* reference is dirty or unbound, for a name the template does not declare or a value of */                      \
  /* another type than the declared one. */                                                                         \
  X(CHECKED, bool_t, setAspectVariableValue, (const String& p_name, VariableValue* p_value), (p_name, p_value), )   \
  /* TRUE for a variable the element derives itself: it is pushed into the unfolded aspect but */                 \
  /* never stored. FALSE for every name here. */                                                                    \
  X(CHECKED, bool_t, setFeedbackValue, (const String& p_name), (p_name), )                                          \
  X(PLAIN, bool_t, isAspectUpdateLocked, (), (), const)                                                             \
  X(PLAIN, void, lockAspectUpdate, (), (), )                                                                        \
  /* The count after the change; 0 stays 0. */                                                                      \
  X(PLAIN, uint32_t, unlockAspectUpdate, (), (), )                                                                  \
  X(PLAIN, bool_t, isSkipUnchanged, (), (), const)                                                                  \
  X(PLAIN, void, beginSkipUnchanged, (), (), )                                                                      \
  X(PLAIN, uint32_t, endSkipUnchanged, (), (), )                                                                    \
  X(PLAIN, const String&, getSelectedAspectFeature, (), (), const)                                                  \
  /* FALSE, nothing stored, without a molded unfolded aspect or when its look refuses the name. */                 \
  X(CHECKED, bool_t, setSelectedAspectFeature, (const String& p_feature), (p_feature), )                            \
  X(PLAIN, const String&, getSelectedAspectState, (), (), const)                                                    \
  X(CHECKED, bool_t, setSelectedAspectState, (const String& p_state), (p_state), )                                  \
  X(PLAIN, const String&, getSelectedAspectAction, (), (), const)                                                   \
  X(CHECKED, bool_t, setSelectedAspectAction, (const String& p_action), (p_action), )                               \
  p_siblings(X)                                                                                                     \
  X(PLAIN, bool_t, isMoldedAspect, (), (), const)                                                                   \
  /* Takes effect at the next setUnfoldedAspect. */                                                                 \
  X(PLAIN, void, setMoldedAspect, (bool_t p_molded), (p_molded), )                                                  \
  /* No reference added. */                                                                                         \
  X(PLAIN, p_element<T>*, getUnfoldedAspect, (), (), const)                                                         \
  /* Molded: a clone of p_aspect under this element, given the stored selection; shared: */                       \
  /* p_aspect itself. No value is applied: updateUnfoldedAspect follows. */                                         \
  X(PLAIN, void, setUnfoldedAspect, (p_element<T> * p_aspect), (p_aspect), )                                        \
  /* Pushes every stored variable, in the order stored, into a molded unfolded aspect. */                          \
  X(PLAIN, void, updateUnfoldedAspect, (), (), )                                                                    \
  /* A new value, owned by the caller, copied from the field the declaration's first path names; */                \
  /* p_reset sets the field back to its zero value. Null when there is nothing to read. */                         \
  X(PLAIN, VariableValue*, getFeedbackValue, (const String& p_name, bool_t p_reset), (p_name, p_reset), )

#define ZOR_INSTANCE_ELEMENT_2D_SIBLINGS(X)                                                                        \
  /* This element takes p_ownAction, every other 2D instance sibling p_siblingAction, falling */                   \
  /* back to "Normal"; FALSE without a parent element. */                                                           \
  X(CHECKED, bool_t, setSelectedAspectActionAmongSiblings, (const String& p_ownAction, const String& p_siblingAction), \
    (p_ownAction, p_siblingAction), )
#define ZOR_INSTANCE_ELEMENT_NO_SIBLINGS(X)

#define ZOR_INSTANCE_ELEMENT_2D_OPERATIONS(X)                                                \
  ZOR_INSTANCE_ELEMENT_OPERATIONS(X, ITemplate2D, IElement2D, ZOR_INSTANCE_ELEMENT_2D_SIBLINGS) \
  X(PLAIN, InstanceElement2DReserved<T>*, getInstanceElement2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IInstanceElement2D, IElement2D<T>, ZOR_INSTANCE_ELEMENT_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IInstanceElement2D, "InstanceElement2D", Project, INSTANCE_ELEMENT_2D)
