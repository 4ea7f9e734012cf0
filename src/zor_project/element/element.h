// Element: the base of every node of the element trees that pages, widgets, scenes and templates
// are made of. It stands on the core's tree node (children, parent link, lookup by GUID) through
// its wrapper and adds the name and index it is found by, its flags, the ranked draw order of its
// children, shortcut navigation, the three attribute arrays and the embedded resources pack.
//
// Everything the element does to its own tree or through its own operations goes through its
// top-level object, so a wrapper or a widget built on an element takes part. Children that are
// not elements may sit in the child list (a caller can push any tree node): the searches, paths
// and flag walks skip them and the draw order never lists them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <typeinfo>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/object/cached_cast.h"
#include "zor_common/collections/i_sorted_map_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/project/element_reserved.h"
#include "zor_common/project/i_element.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_value.h"
#include "zor_common/wrappers/w_tree_node_list_of_objects.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

class Element;

// Whether p_pattern holds a "*", the one byte that makes a name pattern match more than itself.
inline bool_t zor_hasNameWildcard(const String& p_pattern) {
  return p_pattern.getLength() != 0 && std::memchr(p_pattern.getData(), '*', p_pattern.getLength()) != nullptr;
}

// The element level's own fields and steps. Its copy and read rebuild the draw order, which
// takes the element itself: the level knows its element from the element's constructor on.
struct ElementLevel {
  ZOR_CLASS_IDENTITY("Element", ZOR_ELEMENT_CLASS_GUID)

  ElementLevel() = default;
  ElementLevel(const ElementLevel&) = delete;
  ElementLevel& operator=(const ElementLevel&) = delete;

  void init_This();
  void release_This();
  void copy_This(const ElementLevel& p_src);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  String m_name;
  uint32_t m_index = 0;
  bool_t m_enabled = TRUE;
  bool_t m_visible = TRUE;
  bool_t m_audible = TRUE;
  bool_t m_collision = TRUE;
  bool_t m_clientPage = FALSE;
  bool_t m_hidden = FALSE;
  bool_t m_overlayed = FALSE;
  bool_t m_hLoop = FALSE;
  bool_t m_vLoop = FALSE;
  int32_t m_drawOrderRank = 0;
  // Rank to layer; a layer maps child GUIDs to the children, back to front, and is never empty.
  ISortedMapOfObjects<int>* m_drawOrder = nullptr;
  // The layers flattened, rebuilt when the map's dirty flag is set.
  IArrayOfObjects* m_unfoldedDrawOrder = nullptr;
  String m_shortcutArrivalKeyword;
  String m_shortcutDepartureTargetParentKeyword;
  String m_shortcutDepartureTargetName;
  uint32_t m_shortcutDepartureTargetIndex = 0;
  uint32_t m_parentToResize = 0;
  uint32_t m_signalEventToParent = 0;
  bool_t m_relevantForContentRect = FALSE;
  IArrayOfObjects* m_graphicsAttributes = nullptr;
  IArrayOfObjects* m_physicsAttributes = nullptr;
  IArrayOfObjects* m_audioAttributes = nullptr;
  String m_graphicsFeedbackPath;
  uint32_t m_graphicsFeedbackParentCount = 0;
  bool_t m_unfoldedAspect = FALSE;
  bool_t m_templateSource = FALSE;
  // One reference held.
  IElement* m_selectedChild = nullptr;
  bool_t m_focusLocked = FALSE;
  IListOfObjects* m_minimizedChain = nullptr;
  bool_t m_actionTriggered = FALSE;
  bool_t m_transformChanged = FALSE;
  bool_t m_stateFlag1 = FALSE;
  bool_t m_stateFlag2 = FALSE;
  bool_t m_stateFlag3 = FALSE;
  bool_t m_hitTestable = FALSE;
  bool_t m_hidingApplied = FALSE;
  bool_t m_stateFlag6 = FALSE;
  bool_t m_stateFlag7 = FALSE;
  IResourcesPack* m_embeddedResourcesPack = nullptr;
  // The element this level belongs to; kept by clear and copy.
  Element* m_element = nullptr;
};

// The element's companion: its run-time flags, its minimized chain and its level services,
// which the element wrappers run on the element behind them.
class ElementCompanion final : public ElementReserved {
 public:
  // p_object is the element under construction; null fails the assertion "m_object != NULL".
  explicit ElementCompanion(IObject* p_object);
  ~ElementCompanion() override {}
  ElementCompanion(const ElementCompanion&) = delete;
  ElementCompanion& operator=(const ElementCompanion&) = delete;

  bool_t isFocusLocked() const override;
  void setFocusLocked(bool_t p_value) override;
  IListOfObjects* getMinimizedChain() const override;
  IListOfObjects* getMutableMinimizedChain(bool_t p_addRef) override;
  bool_t isStateFlag1() const override;
  void setStateFlag1(bool_t p_value) override;
  bool_t isStateFlag2() const override;
  void setStateFlag2(bool_t p_value) override;
  bool_t isStateFlag3() const override;
  void setStateFlag3(bool_t p_value) override;
  bool_t isHitTestable() const override;
  void setHitTestable(bool_t p_value) override;
  bool_t isHidingApplied() const override;
  void setHidingApplied(bool_t p_value) override;
  bool_t isStateFlag6() const override;
  void setStateFlag6(bool_t p_value) override;
  bool_t isStateFlag7() const override;
  void setStateFlag7(bool_t p_value) override;
  void init_This() override;
  void release_This() override;
  void copy_This(const IObject* p_src) override;
  bool_t readSerialized_This(IDeserializer* p_deserializer) override;
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag, bool_t p_withoutNodes) override;
  void destroy() override { delete this; }

 private:
  Element* element() const;
  ElementLevel& level() const;

  IObject* m_object;
};

template <typename Owner>
using ElementCompanionOf = ElementCompanion;

class Element : public WrapperLevelT<Element, WTreeNodeListOfObjectsT<IElement, ITreeNodeListOfObjects>,
                                     ElementLevel, ElementCompanionOf> {
  typedef WrapperLevelT<Element, WTreeNodeListOfObjectsT<IElement, ITreeNodeListOfObjects>, ElementLevel,
                        ElementCompanionOf>
      Helper;

 public:
  Element();

  // ---- Object services ----
  // A read that fails leaves the element as clear leaves it. Before the tree reads the children,
  // both forms name what they may be: elements of the top-level object's kind, 2D or 3D (none for
  // an element of neither kind).
  bool_t readSerialized(IDeserializer* p_deserializer) override;
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer);
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_set) const override;
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;
  VariableReference* getVariableReference(const String& p_path) override;
  VariableReference* getVariableReferenceByPath(const String& p_path) override;
  bool_t setVariableValue(const String& p_path, VariableValue* p_value) override;
  // Every level, the children written as a null object with p_withoutNodes.
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag, bool_t p_withoutNodes = FALSE);

  // ---- The tree, kept in step with the draw order ----
  bool_t pushFront(ITreeNodeListOfObjects* p_node) override;
  bool_t pushBack(ITreeNodeListOfObjects* p_node) override;
  bool_t remove(ITreeNodeListOfObjects* p_node) override;
  void clearNodes() override;

  // ---- Searches ----
  IElement* findByNameAndIndex(const String& p_name, uint32_t p_index, bool_t p_recursive) const override;
  IListOfObjects* findElementsByNameAndIndexRange(const String& p_name, uint32_t p_first, uint32_t p_last,
                                                  bool_t p_recursive, IListOfObjects* p_list) const override;
  IElement* findParentByShortcutArrivalKeyword(const String& p_keyword) const override;
  IElement* findByShortcut() const override;

  // ---- Fields ----
  const String& getName() const override { return getLevel().m_name; }
  void setName(const String& p_name) override { getLevel().m_name = p_name; }
  uint32_t getIndex() const override { return getLevel().m_index; }
  void setIndex(uint32_t p_index) override { getLevel().m_index = p_index; }
  bool_t isEnabled() const override { return getLevel().m_enabled; }
  void setEnabled(bool_t p_value) override { getLevel().m_enabled = p_value; }
  bool_t isVisible(bool_t p_raw) const override;
  void setVisible(bool_t p_value) override { getLevel().m_visible = p_value; }
  bool_t isAudible() const override { return getLevel().m_audible; }
  void setAudible(bool_t p_value) override { getLevel().m_audible = p_value; }
  bool_t isCollision() const override { return getLevel().m_collision; }
  void setCollision(bool_t p_value) override { getLevel().m_collision = p_value; }
  bool_t isClientPage() const override { return getLevel().m_clientPage; }
  void setClientPage(bool_t p_value) override { getLevel().m_clientPage = p_value; }
  bool_t isHidden(bool_t p_raw) const override;
  void setHidden(bool_t p_value) override { getLevel().m_hidden = p_value; }
  bool_t isOverlayed() const override { return getLevel().m_overlayed; }
  void setOverlayed(bool_t p_value) override { getLevel().m_overlayed = p_value; }
  bool_t isHLoop() const override { return getLevel().m_hLoop; }
  void setHLoop(bool_t p_value) override { getLevel().m_hLoop = p_value; }
  bool_t isVLoop() const override { return getLevel().m_vLoop; }
  void setVLoop(bool_t p_value) override { getLevel().m_vLoop = p_value; }
  int32_t getDrawOrderRank() const override { return getLevel().m_drawOrderRank; }
  void setDrawOrderRank(int32_t p_rank) override { getLevel().m_drawOrderRank = p_rank; }

  // ---- Draw order ----
  void setDrawOrderFront(int32_t p_rank) override;
  void setDrawOrderBack(int32_t p_rank) override;
  void moveDrawOrderForward() override;
  void moveDrawOrderBackward() override;
  void setChildDrawOrderFront(int32_t p_rank, const GUID_t& p_guid, IElement* p_node) override;
  void setChildDrawOrderBack(int32_t p_rank, const GUID_t& p_guid, IElement* p_node) override;
  void moveChildDrawOrderForward(const GUID_t& p_guid, IElement* p_node) override;
  void moveChildDrawOrderBackward(const GUID_t& p_guid, IElement* p_node) override;
  const IArrayOfObjects* getUnfoldedDrawOrder() const override;
  ISortedMapOfObjects<int>* getDrawOrder() const override { return getLevel().m_drawOrder; }
  ISortedMapOfObjects<int>* getMutableDrawOrder(bool_t p_addRef) override;
  void clearDrawOrder() override;

  // ---- Shortcuts ----
  const String& getShortcutDepartureTargetParentKeyword() const override {
    return getLevel().m_shortcutDepartureTargetParentKeyword;
  }
  const String& getShortcutDepartureTargetName() const override { return getLevel().m_shortcutDepartureTargetName; }
  uint32_t getShortcutDepartureTargetIndex() const override { return getLevel().m_shortcutDepartureTargetIndex; }
  void setShortcutDepartureTarget(const String& p_parentKeyword, const String& p_name, uint32_t p_index) override;
  const String& getShortcutArrivalKeyword() override;
  void setShortcutArrivalKeyword(const String& p_keyword) override { getLevel().m_shortcutArrivalKeyword = p_keyword; }

  // ---- Attributes: none by index on a plain element ----
  IGraphicsAttribute* getGraphicsAttribute(uint32_t) override { return nullptr; }
  IArrayOfObjects* getGraphicsAttributes() const override { return getLevel().m_graphicsAttributes; }
  void setGraphicsAttribute(uint32_t, IGraphicsAttribute*) override {}
  void clearGraphicsAttributes() override { dropObject(getLevel().m_graphicsAttributes); }
  IPhysicsAttribute* getPhysicsAttribute(uint32_t) override { return nullptr; }
  IArrayOfObjects* getPhysicsAttributes() const override { return getLevel().m_physicsAttributes; }
  void setPhysicsAttribute(uint32_t, IPhysicsAttribute*) override {}
  void clearPhysicsAttributes() override { dropObject(getLevel().m_physicsAttributes); }
  IAudioAttribute* getAudioAttribute(uint32_t) override { return nullptr; }
  IArrayOfObjects* getAudioAttributes() const override { return getLevel().m_audioAttributes; }
  void setAudioAttribute(uint32_t, IAudioAttribute*) override {}
  void clearAudioAttributes() override { dropObject(getLevel().m_audioAttributes); }

  // ---- Run-time flags ----
  bool_t isActionTriggered() const override { return getLevel().m_actionTriggered; }
  void setActionTriggered(bool_t p_value) override { getLevel().m_actionTriggered = p_value; }
  bool_t consumeActionTriggered() override;
  bool_t isTransformChanged() const override { return getLevel().m_transformChanged; }
  void setTransformChanged(bool_t p_value) override { getLevel().m_transformChanged = p_value; }
  bool_t resetTransformChanged() override;
  const String& getGraphicsFeedbackPath() const override { return getLevel().m_graphicsFeedbackPath; }
  void setGraphicsFeedbackPath(const String& p_path) override { getLevel().m_graphicsFeedbackPath = p_path; }
  uint32_t getGraphicsFeedbackParentCount() const override { return getLevel().m_graphicsFeedbackParentCount; }
  void setGraphicsFeedbackParentCount(uint32_t p_value) override { getLevel().m_graphicsFeedbackParentCount = p_value; }
  uint32_t getParentToResize() const override { return getLevel().m_parentToResize; }
  void setParentToResize(uint32_t p_value) override { getLevel().m_parentToResize = p_value; }
  uint32_t getSignalEventToParent() const override { return getLevel().m_signalEventToParent; }
  void setSignalEventToParent(uint32_t p_value) override { getLevel().m_signalEventToParent = p_value; }
  bool_t isRelevantForContentRect() const override { return getLevel().m_relevantForContentRect; }
  void setRelevantForContentRect(bool_t p_value) override { getLevel().m_relevantForContentRect = p_value; }
  bool_t isUnfoldedAspect() const override { return getLevel().m_unfoldedAspect; }
  void setAsUnfoldedAspect(bool_t p_value) override;
  bool_t isTemplateSource() const override { return getLevel().m_templateSource; }
  void setAsTemplateSource(bool_t p_value) override;
  IElement* getSelectedChild(bool_t p_addRef) const override;
  void setSelectedChild(IElement* p_element) override;
  IResourcesPack* getEmbeddedResourcesPack() const override { return getLevel().m_embeddedResourcesPack; }
  IResourcesPack* getMutableEmbeddedResourcesPack(bool_t p_addRef) override;
  void clearEmbeddedResourcesPack() override { dropObject(getLevel().m_embeddedResourcesPack); }
  ElementReserved* getElementReserved() const override { return getLevelReserved(); }

  // ---- For the level's steps ----
  // p_object as an element, or null. The searches and paths ask this of every node they pass: the
  // cast is the walks' cached one.
  template <typename T>
  static IElement* asElement(T* p_object) {
    return zor_cachedCast<IElement>(p_object);
  }
  // The element as the outside sees it.
  IElement* self() const;
  // Lets the constraint bindings of a child that leaves p_nodes (the child list) go: its own four
  // references, and those of the children that stay which are bound to it, are unbound and keep
  // their GUIDs, so a later layout binds them again. Null: every child leaves, and each one's
  // references go. Every way a child leaves an element (remove, clearNodes, the element's
  // release) comes through here.
  static void unbindLeavingChild(IListOfObjects* p_nodes, IObject* p_child);
  // The child of that GUID among the direct children when it is an element, else null.
  IElement* findChildElement(const GUID_t& p_guid) const;
  // Places the children listed in p_src's map, rank by rank and back to front, with
  // setChildDrawOrderFront: entries naming no child of this element are dropped.
  void replaceDrawOrderFrom(const ISortedMapOfObjects<int>* p_src, const HashMap<GUID_t, GUID_t>* p_map);
  // p_do(child) for every child that is an element, in child-list order, until p_do answers
  // TRUE; TRUE when it did.
  template <typename F>
  bool_t forEachChildElement(F p_do) const;

 private:
  template <typename T>
  static void dropObject(T*& p_object) {
    if (p_object != nullptr) {
      p_object->release();
      p_object = nullptr;
    }
  }
  // Takes p_guid out of the layer that lists it; the rank goes with the layer's last entry.
  void takeOutOfDrawOrder(const GUID_t& p_guid);
  // The layer of p_rank, created when missing with p_create.
  IHashMapOfObjects<GUID_t>* findLayer(int32_t p_rank, bool_t p_create);
  // The child to place: p_node when it is a direct child, else the child of p_guid; null for
  // neither.
  IElement* placedChild(const GUID_t& p_guid, IElement* p_node) const;
  void placeChild(int32_t p_rank, const GUID_t& p_guid, IElement* p_node, bool_t p_front);
  void moveChild(const GUID_t& p_guid, IElement* p_node, bool_t p_forward);
  // The parent as an element, with a reference, or null.
  IElement* parentElement() const;
};

template <typename F>
bool_t Element::forEachChildElement(F p_do) const {
  IListOfObjects* nodes = self()->getNodes();
  if (nodes == nullptr) {
    return FALSE;
  }
  for (IListOfObjects::const_iterator it = nodes->beginConst(); it != nodes->endConst(); ++it) {
    IElement* element = *it != nullptr ? asElement(*it) : nullptr;
    if (element != nullptr && p_do(element)) {
      return TRUE;
    }
  }
  return FALSE;
}

}  // namespace zor
