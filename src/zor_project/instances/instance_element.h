// InstanceElement2D<T> and InstanceElement3D<T>: elements that show a template. Each names its
// template by GUID, stores values for the template's variables by name, in the order they were
// set, and draws through an unfolded aspect: a molded clone of the template's content, placed
// under the element, or the content itself, shared. A value set is pushed along every path of the
// template's declaration into a molded aspect; the selection goes to it when it is a multi-aspect
// element; a feedback value copies a field of it back out.
//
// The element part is the module's Element2D<T> or Element3D<T> behind its wrapper, made directly
// rather than through the project table, as the multi-aspect elements make theirs. No lookup of
// templates happens here: whoever resolves the reference binds it and hands over the content.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/project/aspect_variable.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_instance_element_3d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_3d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/project/i_template_3d.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/guid_reference.h"
#include "zor_common/variant/object_guid_reference.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_common/variant/variable_value.h"
#include "zor_common/wrappers/w_element_2d.h"
#include "zor_common/wrappers/w_element_3d.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/aspects/aspect_variables.h"
#include "zor_project/levels/element_2d.h"
#include "zor_project/levels/element_3d.h"
#include "zor_project/multi_aspect/multi_aspect_element.h"

namespace zor {

// The fields and steps both instance levels share, apart from the reference and the unfolded
// aspect, whose types differ.
struct InstanceState {
  InstanceState() = default;
  InstanceState(const InstanceState&) = delete;
  InstanceState& operator=(const InstanceState&) = delete;

  void init_This();
  void release_This();
  // The selection, the molded flag and a new variable for each source variable with a value.
  void copy_This(const InstanceState& p_src);
  // "reference" through p_reference, then the level's own keys.
  bool_t readSerialized_This(IDeserializer* p_deserializer, ObjectGUIDReference& p_reference);
  bool_t writeSerialized_This(ISerializer* p_serializer, const ObjectGUIDReference& p_reference,
                              bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) const;

  // One reference held to the map and, through it, to each variable; never a null entry.
  AspectVariablesByName* m_aspectVariables = nullptr;
  String m_selectedAspectFeature;
  String m_selectedAspectState;
  String m_selectedAspectAction;
  bool_t m_moldedAspect = TRUE;
  uint32_t m_aspectUpdateLockCount = 0;
  uint32_t m_skipUnchangedCount = 0;
};

// A new value named p_name holding a copy of the field p_reference designates; with p_reset the
// field goes back to its zero value. A String* or IObject* field hands its reference over to the
// value. Null, with a WARN line, for a field type a feedback value cannot hold.
VariableValue* zor_takeFeedbackValue(const String& p_name, VariableReference* p_reference, bool_t p_reset);

// What tells a 2D instance from a 3D one.
template <typename T>
struct Instance2DKinds {
  typedef IElement2D<T> Element;
  typedef ITemplate2D<T> Template;
  typedef IMultiAspectElement2D<T> MultiAspect;
  static constexpr const GUID_t& kTemplateGUID = ZOR_TEMPLATE_2D_CLASS_GUID;
  static constexpr const GUID_t& kMultiAspectGUID = ZOR_MULTI_ASPECT_ELEMENT_2D_CLASS_GUID;
  static constexpr bool kFlagsUnfoldedAspect = true;
  static constexpr bool kHasViewItem = true;
};

template <typename T>
struct Instance3DKinds {
  typedef IElement3D<T> Element;
  typedef ITemplate3D<T> Template;
  typedef IMultiAspectElement3D<T> MultiAspect;
  static constexpr const GUID_t& kTemplateGUID = ZOR_TEMPLATE_3D_CLASS_GUID;
  static constexpr const GUID_t& kMultiAspectGUID = ZOR_MULTI_ASPECT_ELEMENT_3D_CLASS_GUID;
  static constexpr bool kFlagsUnfoldedAspect = false;
  static constexpr bool kHasViewItem = false;
};

template <typename Kinds>
struct InstanceLevelT : InstanceState {
  void init_This() { InstanceState::init_This(); }
  void release_This() {
    if (m_unfoldedAspect != nullptr) {
      m_unfoldedAspect->release();
      m_unfoldedAspect = nullptr;
    }
    m_reference.clear();
    InstanceState::release_This();
  }
  void copy_This(const InstanceLevelT& p_src) {
    m_reference = p_src.m_reference;
    InstanceState::copy_This(p_src);
  }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    return InstanceState::readSerialized_This(p_deserializer, m_reference);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const {
    return InstanceState::writeSerialized_This(p_serializer, m_reference, p_attributePass, p_structurePass, p_flag);
  }

  GUIDReference<typename Kinds::Template> m_reference;
  // One reference held.
  typename Kinds::Element* m_unfoldedAspect = nullptr;
};

template <typename T>
struct InstanceElement2DLevel : InstanceLevelT<Instance2DKinds<T>> {
  ZOR_CLASS_TEMPLATE_IDENTITY("InstanceElement2D", ZOR_INSTANCE_ELEMENT_2D_CLASS_GUID, T)
  typedef T CoordinateType;

  void release_This() {
    if (m_viewItem != nullptr) {
      m_viewItem->release();
      m_viewItem = nullptr;
    }
    InstanceLevelT<Instance2DKinds<T>>::release_This();
  }

  // The container-view item the element was made for; one reference held; never copied. A
  // selection the element takes is handed on to it.
  IViewItem<T>* m_viewItem = nullptr;
};

template <typename T>
struct InstanceElement3DLevel : InstanceLevelT<Instance3DKinds<T>> {
  ZOR_CLASS_TEMPLATE_IDENTITY("InstanceElement3D", ZOR_INSTANCE_ELEMENT_3D_CLASS_GUID, T)
};

// The 2D instance's companion: the level services and the view item.
template <typename Owner>
class InstanceElement2DCompanion final
    : public InstanceElement2DReserved<typename Owner::LevelState::CoordinateType> {
 public:
  typedef IViewItem<typename Owner::LevelState::CoordinateType> Item;

  // The owner must exist: a companion without one fails the assertion "m_object != NULL".
  explicit InstanceElement2DCompanion(Owner* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~InstanceElement2DCompanion() override {}
  InstanceElement2DCompanion(const InstanceElement2DCompanion&) = delete;
  InstanceElement2DCompanion& operator=(const InstanceElement2DCompanion&) = delete;

  void init_This() override { LevelStepsT<typename Owner::LevelState>::init(m_object->getOwnLevel()); }
  void release_This() override { LevelStepsT<typename Owner::LevelState>::release(m_object->getOwnLevel()); }
  void copy_This(const IObject* p_src) override { m_object->copy_Backwards(p_src); }
  bool_t readSerialized_This(IDeserializer* p_deserializer) override {
    return m_object->readSerialized_Backwards(p_deserializer);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) override {
    return m_object->writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag);
  }
  Item* getViewItem(bool_t p_addRef) const override {
    Item* item = m_object->getOwnLevel().m_viewItem;
    if (item != nullptr && p_addRef) {
      item->addRef();
    }
    return item;
  }
  void setViewItem(Item* p_item) override {
    Item*& held = m_object->getOwnLevel().m_viewItem;
    // The new reference first: the item held may be the one given.
    if (p_item != nullptr) {
      p_item->addRef();
    }
    if (held != nullptr) {
      held->release();
    }
    held = p_item;
  }
  void destroy() override { delete this; }

 private:
  Owner* m_object;
};

// The operations both classes share; Derived is the class, I its interface.
template <typename Derived, typename I, typename W, typename Level, template <typename> class ReservedT,
          typename Kinds>
class InstanceElementT : public WrapperLevelT<Derived, W, Level, ReservedT> {
  typedef WrapperLevelT<Derived, W, Level, ReservedT> Helper;
  typedef typename Kinds::Element E;
  typedef typename Kinds::Template TemplateInterface;
  typedef GUIDReference<TemplateInterface> Reference;

 public:
  // The base's, then the template's GUID under "Templates" when there is one.
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override;
  // The base's, then the template's GUID when p_map holds it (the reference becomes dirty).
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;

  const Reference& getReference() const override { return this->getLevel().m_reference; }
  Reference& getMutableReference() override { return this->getLevel().m_reference; }
  void setReference(const Reference& p_reference) override { this->getLevel().m_reference = p_reference; }
  AspectVariablesByName* getAspectVariables(bool_t p_addRef) const override;

  ZOR_ASPECT_VARIABLE_SETTER_KINDS(ZOR_ASPECT_VARIABLE_SETTER_OVERRIDE, top()->)

  bool_t setAspectVariableValue(const String& p_name, VariableValue* p_value) override;
  bool_t setFeedbackValue(const String& p_name) override {
    (void)p_name;
    return FALSE;
  }
  bool_t isAspectUpdateLocked() const override { return this->getLevel().m_aspectUpdateLockCount != 0; }
  void lockAspectUpdate() override { ++this->getLevel().m_aspectUpdateLockCount; }
  uint32_t unlockAspectUpdate() override { return countDown(this->getLevel().m_aspectUpdateLockCount); }
  bool_t isSkipUnchanged() const override { return this->getLevel().m_skipUnchangedCount != 0; }
  void beginSkipUnchanged() override { ++this->getLevel().m_skipUnchangedCount; }
  uint32_t endSkipUnchanged() override { return countDown(this->getLevel().m_skipUnchangedCount); }
  const String& getSelectedAspectFeature() const override { return this->getLevel().m_selectedAspectFeature; }
  bool_t setSelectedAspectFeature(const String& p_feature) override { return select(FEATURE, p_feature); }
  const String& getSelectedAspectState() const override { return this->getLevel().m_selectedAspectState; }
  bool_t setSelectedAspectState(const String& p_state) override { return select(STATE, p_state); }
  const String& getSelectedAspectAction() const override { return this->getLevel().m_selectedAspectAction; }
  bool_t setSelectedAspectAction(const String& p_action) override { return select(ACTION, p_action); }
  bool_t isMoldedAspect() const override { return this->getLevel().m_moldedAspect; }
  void setMoldedAspect(bool_t p_molded) override { this->getLevel().m_moldedAspect = p_molded; }
  E* getUnfoldedAspect() const override { return this->getLevel().m_unfoldedAspect; }
  void setUnfoldedAspect(E* p_aspect) override;
  void updateUnfoldedAspect() override;
  VariableValue* getFeedbackValue(const String& p_name, bool_t p_reset) override;

 protected:
  enum Selected { FEATURE, STATE, ACTION };
  // The element as its outermost object sees it, so that a class built on this one (a widget)
  // has its own operations used.
  I* top() const;
  // The bound template of the matching kind, or null; the dirty flag is not looked at.
  TemplateInterface* boundTemplate() const;
  // The template's declaration of p_name, or null.
  static VariableDescriptor* findDescriptor(TemplateInterface* p_template, const String& p_name);
  // setVariableValue of p_value on the unfolded aspect at every path of p_descriptor, in order.
  void pushValue(const VariableDescriptor* p_descriptor, VariableValue* p_value);
  bool_t select(Selected p_which, const String& p_name);
  static uint32_t countDown(uint32_t& p_count) {
    if (p_count != 0) {
      --p_count;
    }
    return p_count;
  }

};

template <typename T>
class InstanceElement2D;
template <typename T>
class InstanceElement3D;

template <typename T>
using InstanceElement2DWrapper =
    ModuleElementLevelWrapperT<WElement2DT<T, IInstanceElement2D<T>, IElement2D<T>>, Element2D<T>>;
template <typename T>
using InstanceElement3DWrapper =
    ModuleElementLevelWrapperT<WElement3DT<T, IInstanceElement3D<T>, IElement3D<T>>, Element3D<T>>;

template <typename T>
using InstanceElement2DBase = InstanceElementT<InstanceElement2D<T>, IInstanceElement2D<T>, InstanceElement2DWrapper<T>,
                                               InstanceElement2DLevel<T>, InstanceElement2DCompanion, Instance2DKinds<T>>;
template <typename T>
using InstanceElement3DBase = InstanceElementT<InstanceElement3D<T>, IInstanceElement3D<T>, InstanceElement3DWrapper<T>,
                                               InstanceElement3DLevel<T>, ObjectLevelReservedT, Instance3DKinds<T>>;

template <typename T>
class InstanceElement2D : public InstanceElement2DBase<T> {
 public:
  // The children as every element searches them, then the unfolded aspect: taken when its name is
  // the one asked for (its index plays no part), and searched in with p_recursive unless it is a
  // client page. Without a child list the list given comes back untouched.
  IListOfObjects* findElementsByNameAndIndexRange(const String& p_name, uint32_t p_first, uint32_t p_last,
                                                  bool_t p_recursive, IListOfObjects* p_list) const override;
  bool_t setSelectedAspectActionAmongSiblings(const String& p_ownAction, const String& p_siblingAction) override;
  InstanceElement2DReserved<T>* getInstanceElement2DReserved() const override { return this->getLevelReserved(); }
};

template <typename T>
class InstanceElement3D : public InstanceElement3DBase<T> {
 public:
  InstanceElement3DReserved* getInstanceElement3DReserved() const override { return this->getLevelReserved(); }
};

extern template class InstanceElementT<InstanceElement2D<float>, IInstanceElement2D<float>,
                                       InstanceElement2DWrapper<float>, InstanceElement2DLevel<float>,
                                       InstanceElement2DCompanion, Instance2DKinds<float>>;
extern template class InstanceElementT<InstanceElement2D<double>, IInstanceElement2D<double>,
                                       InstanceElement2DWrapper<double>, InstanceElement2DLevel<double>,
                                       InstanceElement2DCompanion, Instance2DKinds<double>>;
extern template class InstanceElementT<InstanceElement3D<float>, IInstanceElement3D<float>,
                                       InstanceElement3DWrapper<float>, InstanceElement3DLevel<float>,
                                       ObjectLevelReservedT, Instance3DKinds<float>>;
extern template class InstanceElementT<InstanceElement3D<double>, IInstanceElement3D<double>,
                                       InstanceElement3DWrapper<double>, InstanceElement3DLevel<double>,
                                       ObjectLevelReservedT, Instance3DKinds<double>>;
extern template class InstanceElement2D<float>;
extern template class InstanceElement2D<double>;
extern template class InstanceElement3D<float>;
extern template class InstanceElement3D<double>;

}  // namespace zor
