// MultiAspectElement2D<T> and MultiAspectElement3D<T>: elements whose look exists in several
// aspects. The element declares the look's variables once and shares the declarations with every
// aspect it files; it files each aspect under action + "|" + state + "|" + feature, keeps one
// selection of the three names, binds the current aspect's layers to its direct children and
// pushes the current aspect's values along the declarations' propagation paths into them. Its
// paths also reach the aspects' variables ("aspects[pattern].name") and descendant elements
// ("nodes[pattern,range].field").
//
// The element part is the module's Element2D<T> or Element3D<T> behind its wrapper, made directly
// rather than through the project table, as the element levels make theirs.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_3d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/object_guid_reference.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_common/variant/variable_value.h"
#include "zor_common/wrappers/w_element_2d.h"
#include "zor_common/wrappers/w_element_3d.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/levels/element_2d.h"
#include "zor_project/levels/element_3d.h"

namespace zor {

// The fields and steps both multi-aspect levels share.
struct MultiAspectState {
  MultiAspectState() = default;
  MultiAspectState(const MultiAspectState&) = delete;
  MultiAspectState& operator=(const MultiAspectState&) = delete;

  void init_This();
  void release_This();
  // Clones of the declarations and of the aspects, each clone given this element's declarations;
  // neither the selection nor the current aspect, which a copy finds again once re-selected.
  void copy_This(const MultiAspectState& p_src);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  // Files p_aspect under its key, handing it the declarations first; FALSE, nothing filed, for a
  // key filed already.
  bool_t file(IElementAspect* p_aspect);
  void releaseDescriptors();
  void releaseAspects();
  IHashMapOfObjects<String>* createStore();

  // One reference held to the map and, through it, to each descriptor; shared with the aspects.
  AspectVariableDescriptors* m_variableDescriptors = nullptr;
  // One reference held to each aspect.
  IHashMapOfObjects<String>* m_aspects = nullptr;
  String m_selectedAspectFeature;
  String m_selectedAspectState;
  String m_selectedAspectAction;
  // Held by the store; no reference of its own.
  IElementAspect* m_currentAspect = nullptr;
};

// The key an aspect is filed under.
String zor_aspectKey(const String& p_action, const String& p_state, const String& p_feature);

template <typename T>
struct MultiAspectElement2DLevel : MultiAspectState {
  ZOR_CLASS_TEMPLATE_IDENTITY("MultiAspectElement2D", ZOR_MULTI_ASPECT_ELEMENT_2D_CLASS_GUID, T)
};

template <typename T>
struct MultiAspectElement3DLevel : MultiAspectState {
  ZOR_CLASS_TEMPLATE_IDENTITY("MultiAspectElement3D", ZOR_MULTI_ASPECT_ELEMENT_3D_CLASS_GUID, T)
};

// The element wrapper of a multi-aspect level: handed out as I, it wraps the module's element
// level E (Element2D<T> or Element3D<T>) through E's wrapper level W.
template <typename W, typename E>
class ModuleElementLevelWrapperT : public W {
 public:
  // Hides the wrapper's creation through the table; a second call keeps the first element.
  void initObjectInterface() {
    if (this->m_interfaceObject != nullptr) {
      return;
    }
    E* created = new E();
    created->setTLIObject(this);
    this->m_interfaceObject = created;
  }
};

// The operations both classes share; Derived is the class, I its interface.
template <typename Derived, typename I, typename W, typename Level>
class MultiAspectElementT : public WrapperLevelT<Derived, W, Level> {
  typedef WrapperLevelT<Derived, W, Level> Helper;

 public:
  // The children's GUIDs, then every aspect's layer GUIDs found in p_map.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;
  // "aspects[pattern].name" and "nodes[pattern,range].field" first, then the element's own paths.
  VariableReference* getVariableReference(const String& p_path) override;
  bool_t setVariableValue(const String& p_path, VariableValue* p_value) override;

  AspectVariableDescriptors* getVariableDescriptors() const override;
  bool_t pushBackVariableDescriptor(VariableDescriptor* p_descriptor) override;
  bool_t removeVariableDescriptor(const String& p_name) override;
  void clearAllVariableDescriptors() override { this->getLevel().releaseDescriptors(); }
  const Array<ObjectGUIDReference>* getCurrentAspectElementLayers() override;
  bool_t pushBackAspect(IElementAspect* p_aspect) override;
  bool_t removeAspect(const String& p_aspectKey) override;
  void clearAllAspects() override { this->getLevel().releaseAspects(); }
  const String& getSelectedAspectFeature() const override { return this->getLevel().m_selectedAspectFeature; }
  bool_t setSelectedAspectFeature(const String& p_feature) override { return select(FEATURE, p_feature); }
  const String& getSelectedAspectState() const override { return this->getLevel().m_selectedAspectState; }
  bool_t setSelectedAspectState(const String& p_state) override { return select(STATE, p_state); }
  const String& getSelectedAspectAction() const override { return this->getLevel().m_selectedAspectAction; }
  bool_t setSelectedAspectAction(const String& p_action) override { return select(ACTION, p_action); }
  IElementAspect* getCurrentAspect() const override { return this->getLevel().m_currentAspect; }

  // Pushes every value of the current aspect into the targets its declarations name.
  void propagateToCurrentAspect();

 protected:
  enum Selected { FEATURE, STATE, ACTION };
  bool_t select(Selected p_which, const String& p_name);
  // The element as its outermost object sees it, so a class built on this one has its own
  // operations used.
  I* top() const;
  // The elements among p_layers and their descendants (client pages not entered) that match.
  IListOfObjects* findTargets(const Array<ObjectGUIDReference>& p_layers, const String& p_pattern, uint32_t p_first,
                              uint32_t p_last) const;
  // p_visit(targets, field) for the targets in p_layers of each propagation path of the
  // declaration named p_name, in path order, until it answers TRUE; the targets are released after
  // each call. TRUE when a call answered TRUE.
  template <typename F>
  bool_t visitPropagationTargets(const Array<ObjectGUIDReference>& p_layers, const String& p_name, F p_visit);
  // Pushes p_value along every propagation path of the declaration named p_name.
  void propagate(const Array<ObjectGUIDReference>& p_layers, const String& p_name, VariableValue* p_value);
  // The first field reference the declaration named p_name reaches in the current layers.
  VariableReference* findPropagatedReference(const String& p_name);
  // Splits "nodes[pattern,range]" into its parts; FALSE for any other form.
  static bool_t parseNodeSelector(const String& p_content, String& p_pattern, uint32_t& p_first, uint32_t& p_last);

  // What a path's head names: the aspects whose keys match a pattern, the descendant elements of
  // a node selector, a node selector that does not parse, or nothing (the element's own path).
  enum PathHead { OWN_PATH, ASPECTS, NODES, BAD_NODES };
  struct PathTarget {
    PathHead m_head = OWN_PATH;
    // After the head's ".".
    String m_rest;
    // The aspect pattern, or the node selector's name pattern and range.
    String m_pattern;
    uint32_t m_first = 0;
    uint32_t m_last = 0;
  };
  // The head of p_path, for both the look-up and the write of a path; aspects are named only when
  // the element has a store.
  PathTarget parsePath(const String& p_path) const;
  // p_visit(aspect) for every filed element aspect whose key matches p_pattern, in filing order,
  // until it answers TRUE; TRUE when one did.
  template <typename F>
  bool_t visitMatchingAspects(const String& p_pattern, F p_visit);
};

template <typename T>
class MultiAspectElement2D;
template <typename T>
class MultiAspectElement3D;

template <typename T>
using MultiAspectElement2DBase =
    MultiAspectElementT<MultiAspectElement2D<T>, IMultiAspectElement2D<T>,
                        ModuleElementLevelWrapperT<WElement2DT<T, IMultiAspectElement2D<T>, IElement2D<T>>, Element2D<T>>,
                        MultiAspectElement2DLevel<T>>;
template <typename T>
using MultiAspectElement3DBase =
    MultiAspectElementT<MultiAspectElement3D<T>, IMultiAspectElement3D<T>,
                        ModuleElementLevelWrapperT<WElement3DT<T, IMultiAspectElement3D<T>, IElement3D<T>>, Element3D<T>>,
                        MultiAspectElement3DLevel<T>>;

template <typename T>
class MultiAspectElement2D : public MultiAspectElement2DBase<T> {
 public:
  bool_t setSelectedAspectActionAmongSiblings(const String& p_ownAction, const String& p_siblingAction) override;
  MultiAspectElement2DReserved* getMultiAspectElement2DReserved() const override { return this->getLevelReserved(); }
};

template <typename T>
class MultiAspectElement3D : public MultiAspectElement3DBase<T> {
 public:
  MultiAspectElement3DReserved* getMultiAspectElement3DReserved() const override { return this->getLevelReserved(); }
};

extern template class MultiAspectElementT<MultiAspectElement2D<float>, IMultiAspectElement2D<float>,
                                          ModuleElementLevelWrapperT<WElement2DT<float, IMultiAspectElement2D<float>,
                                                                                 IElement2D<float>>,
                                                                     Element2D<float>>,
                                          MultiAspectElement2DLevel<float>>;
extern template class MultiAspectElementT<MultiAspectElement2D<double>, IMultiAspectElement2D<double>,
                                          ModuleElementLevelWrapperT<WElement2DT<double, IMultiAspectElement2D<double>,
                                                                                 IElement2D<double>>,
                                                                     Element2D<double>>,
                                          MultiAspectElement2DLevel<double>>;
extern template class MultiAspectElementT<MultiAspectElement3D<float>, IMultiAspectElement3D<float>,
                                          ModuleElementLevelWrapperT<WElement3DT<float, IMultiAspectElement3D<float>,
                                                                                 IElement3D<float>>,
                                                                     Element3D<float>>,
                                          MultiAspectElement3DLevel<float>>;
extern template class MultiAspectElementT<MultiAspectElement3D<double>, IMultiAspectElement3D<double>,
                                          ModuleElementLevelWrapperT<WElement3DT<double, IMultiAspectElement3D<double>,
                                                                                 IElement3D<double>>,
                                                                     Element3D<double>>,
                                          MultiAspectElement3DLevel<double>>;
extern template class MultiAspectElement2D<float>;
extern template class MultiAspectElement2D<double>;
extern template class MultiAspectElement3D<float>;
extern template class MultiAspectElement3D<double>;

}  // namespace zor
