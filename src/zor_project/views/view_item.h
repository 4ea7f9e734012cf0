// ViewItem<T>: one item of a container view's tree. It is a tree node whose children are view
// items of its own coordinate type; it carries a name and an index that the lookups find it by,
// the column it fills when it is another item's cell, five flags, its item boundary, its cells
// by column, the selected feature, state and action of its look, and the template that draws it
// with its own values for that template's variables.
//
// The lookups and paths walk the children of the outermost object, so a GUI item built around
// this one takes part; a null child or one that is no view item is neither matched nor descended
// into.
#pragma once

#include <cstdint>
#include <typeinfo>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/project/item_boundary.h"
#include "zor_common/project/project_value_fields.h"
#include "zor_common/records/font_description.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/wrappers/w_tree_node_list_of_objects.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/views/view_aspect_fields.h"
#include "zor_project/views/view_aspect_object.h"

// GET_SET_SELECTED(getter, setter): as GET_SET_CHANGED, the setter answering TRUE.
#define ZOR_RECORD_ACCESSORS_GET_SET_SELECTED(p_getter, p_setter) ZOR_VIEW_GET_SET_SELECTED, p_getter, p_setter
#define ZOR_VIEW_GET_SET_SELECTED(p_getter, p_setter, p_kind, p_member)                   \
  ZOR_RECORD_GETTER(p_getter, p_kind, p_member)                                           \
  bool_t p_setter(zor::RecordFieldAccessType<zor::Field##p_kind> p_value) override {      \
    auto& field = static_cast<ZorOwner*>(this)->getOwnLevel().p_member;                   \
    if (field != p_value) {                                                               \
      field = p_value;                                                                    \
      static_cast<ZorOwner*>(this)->getTLIObject()->setDirty(TRUE);                       \
    }                                                                                     \
    return TRUE;                                                                          \
  }

// GET_SET_STAMPED(getter, setter): as GET_SET_CHANGED, a change also raising the items' stamp.
#define ZOR_RECORD_ACCESSORS_GET_SET_STAMPED(p_getter, p_setter) ZOR_VIEW_GET_SET_STAMPED, p_getter, p_setter
#define ZOR_VIEW_GET_SET_STAMPED(p_getter, p_setter, p_kind, p_member) \
  ZOR_VIEW_GET_SET_ON_CHANGE(zor::ViewItemSteps::raiseStamp();, p_getter, p_setter, p_kind, p_member)
// GET_SET_SHAPED(getter, setter): as GET_SET_STAMPED, a change also marking the item's shape as
// changed, for it and for its ancestors.
#define ZOR_RECORD_ACCESSORS_GET_SET_SHAPED(p_getter, p_setter) ZOR_VIEW_GET_SET_SHAPED, p_getter, p_setter
#define ZOR_VIEW_GET_SET_SHAPED(p_getter, p_setter, p_kind, p_member)                                          \
  ZOR_VIEW_GET_SET_ON_CHANGE(static_cast<ZorOwner*>(this)->getOwnLevel().markShape(static_cast<ZorOwner*>(this));, \
                             p_getter, p_setter, p_kind, p_member)

namespace zor {

// The keys and steps of the item level that do not depend on T.
struct ViewItemSteps {
  // A count raised whenever an item's boundary, its unfolded size, its hidden or opened flag, its
  // tree depth or its children may have changed: by their setters and mutable getters, by a
  // child pushed, removed, copied in or cleared, and by a read, a copy, a clear or a path that
  // reaches into an item. The array of sizes a container keeps beside its items is current while
  // the count is the one it was made at; the order it unfolds its tree in follows the counts each
  // item keeps of its shape (ViewItemLevel::stampShape). The raise answers the count it set.
  static uint64_t stamp();
  static uint64_t raiseStamp();
  // The head of a path that selects descendant items: "nodes[" pattern "]" or
  // "nodes[" pattern "," range "]", the range a decimal index n or "a..b" with either side
  // empty for an open end. FALSE for any other head. A bound that is no decimal number, or
  // exceeds 32 bits, gives the empty range 1..0: the selector matches nothing.
  static bool_t parseSelector(const String& p_head, String& p_pattern, uint32_t& p_first, uint32_t& p_last);
  // "name", "index", "column", "enabled", "visible", "hidden": their position, else -1.
  static int fieldOf(const String& p_root);
  // "cells": the cells of p_cells as a list in their order, or a null object without a map.
  static bool_t writeCells(ISerializer* p_serializer, const IHashMapOfObjects<String>* p_cells,
                           bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  // "cells": the list read, or null when the key is absent or holds a null object.
  static bool_t readCells(IDeserializer* p_deserializer, RefPtr<IListOfObjects>& p_list);
  // Names, for a restricted reader, what an item's fields hold: its child list ("nodes") and its
  // cell list ("cells"), whose items are view items, any other class failing the read before it
  // is made. Named before the tree reads the children. A class standing on the item that named
  // its own set for the item's fields first (a tree item, whose children are tree items) keeps it.
  static void nameHeldClasses(IDeserializer* p_deserializer);
  // The three selected names, elements, in their order.
  static bool_t writeSelected(ISerializer* p_serializer, const String* const (&p_names)[3], bool_t p_attributePass,
                              bool_t p_structurePass, bool_t& p_flag);
  static bool_t readSelected(IDeserializer* p_deserializer, String* const (&p_names)[3]);
  // The default font every plain item answers: one for the reading getter, one for the other.
  static const FontDescription& sharedFont();
  static FontDescription& sharedMutableFont();
};

template <typename T>
struct ViewItemLevel : ViewAspectFields {
  ZOR_CLASS_TEMPLATE_IDENTITY("ViewItem", ZOR_VIEW_ITEM_CLASS_GUID, T)
  // Its write takes the flag that writes the children as a null object.
  typedef ViewItemReserved<T> ReservedInterface;

  // The first nine rows are written in their order; the selected names are written after the
  // cells and the aspect variables, and the tree depth is never written.
#define ZOR_VIEW_ITEM_FIELDS(p_row)                                                                             \
  p_row(String, m_name, "name", ATTRIBUTE, String("Unnamed"), GET_SET_CHANGED(getName, setName))                \
  p_row(UInt32, m_index, "index", ATTRIBUTE, 0u, GET_SET_CHANGED(getIndex, setIndex))                          \
  p_row(String, m_column, "column", ATTRIBUTE, String(), GET_SET_CHANGED(getColumn, setColumn))                \
  p_row(NestedRecord<ItemBoundary<T>>, m_itemBoundary, "itemBoundary", ELEMENT, ItemBoundary<T>(),             \
        GET_SET_STAMPED(getItemBoundary, setItemBoundary))                                                      \
  p_row(Boolean, m_enabled, "enabled", ATTRIBUTE, TRUE, GET_SET_CHANGED(isEnabled, setEnabled))                \
  p_row(Boolean, m_visible, "visible", ATTRIBUTE, TRUE, GET_SET_CHANGED(isVisible, setVisible))                \
  p_row(Boolean, m_hidden, "hidden", ATTRIBUTE, FALSE, GET_SET_SHAPED(isHidden, setHidden))                      \
  p_row(Boolean, m_opened, "opened", ATTRIBUTE, FALSE, GET_SET_SHAPED(isOpened, setOpened))                    \
  p_row(Boolean, m_alwaysOpened, "alwaysOpened", ATTRIBUTE, FALSE, GET_SET_CHANGED(isAlwaysOpened, setAlwaysOpened)) \
  p_row(Local<String>, m_selectedAspectFeature, "selectedAspectFeature", ELEMENT, String("Normal"),            \
        GET_SET_SELECTED(getSelectedAspectFeature, setSelectedAspectFeature))                                  \
  p_row(Local<String>, m_selectedAspectState, "selectedAspectState", ELEMENT, String("Normal"),                \
        GET_SET_SELECTED(getSelectedAspectState, setSelectedAspectState))                                      \
  p_row(Local<String>, m_selectedAspectAction, "selectedAspectAction", ELEMENT, String("Normal"),              \
        GET_SET_SELECTED(getSelectedAspectAction, setSelectedAspectAction))                                    \
  p_row(Local<uint32_t>, m_treeDepth, "treeDepth", ELEMENT, 0u, GET_SET_SHAPED(getTreeDepth, setTreeDepth))
  ZOR_RECORD_FIELDS(ViewItemLevel, ZOR_VIEW_ITEM_FIELDS)
#undef ZOR_VIEW_ITEM_FIELDS

  void init_This() {
    RecordFieldTable::init(*this);
    initAspect();
    stampShape();
  }
  // The level's steps have no object to reach the ancestors through: the item's operations that
  // run them (clear, copy, read) mark its ancestors first.
  void release_This() {
    stampShape();
    m_name = String();
    m_column = String();
    m_itemBoundary = ItemBoundary<T>();
    m_cells.reset();
    m_unfoldedSize = RectSize<T>(T(), T());
    m_shortcutWidth = T();
    releaseAspect();
    m_selectedAspectFeature = String();
    m_selectedAspectState = String();
    m_selectedAspectAction = String();
  }
  // The cells cloned, each variable with a value anew, the template reference as its assignment
  // takes it (its GUID only, unbound and dirty).
  void copy_This(const ViewItemLevel& p_src) {
    stampShape();
    RecordFieldTable::copy(*this, p_src);
    if (p_src.m_cells) {
      IObject* copy = p_src.m_cells->clone();
      IHashMapOfObjects<String>* cells = copy != nullptr ? dynamic_cast<IHashMapOfObjects<String>*>(copy) : nullptr;
      if (cells == nullptr && copy != nullptr) {
        copy->release();
      }
      m_cells = RefPtr<IHashMapOfObjects<String>>::adopt(cells);
    }
    copyAspect(p_src);
  }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    stampShape();
    if (!RecordFieldTable::read(*this, p_deserializer)) {
      return FALSE;
    }
    RefPtr<IListOfObjects> cells;
    if (!ViewItemSteps::readCells(p_deserializer, cells)) {
      return FALSE;
    }
    if (cells) {
      fileCells(cells.get());
    }
    String* const selected[3] = {&m_selectedAspectFeature, &m_selectedAspectState, &m_selectedAspectAction};
    return readVariables(p_deserializer) && ViewItemSteps::readSelected(p_deserializer, selected) &&
           readTemplate(p_deserializer);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const {
    const String* const selected[3] = {&m_selectedAspectFeature, &m_selectedAspectState, &m_selectedAspectAction};
    return RecordFieldTable::write(*this, p_serializer, p_attributePass, p_structurePass, p_flag) &&
           ViewItemSteps::writeCells(p_serializer, m_cells.get(), p_attributePass, p_structurePass, p_flag) &&
           writeVariables(p_serializer, p_attributePass, p_structurePass, p_flag) &&
           ViewItemSteps::writeSelected(p_serializer, selected, p_attributePass, p_structurePass, p_flag) &&
           writeTemplate(p_serializer, p_attributePass, p_structurePass, p_flag);
  }

  // A new map of the view items of p_list, each under its column, the first of a column winning;
  // any other object is dropped.
  void fileCells(IListOfObjects* p_list) {
    m_cells = RefPtr<IHashMapOfObjects<String>>::adopt(zor_createObject<IHashMapOfObjects<String>>());
    ZOR_ASSERT(m_cells.get() != NULL);
    for (auto it = p_list->begin(); it != p_list->end(); ++it) {
      IViewItem<T>* cell = asItem(*it);
      if (cell != nullptr) {
        (void)m_cells->pushBack(cell->getColumn(), cell, nullptr);
      }
    }
  }
  // p_object as a view item of this T, else null.
  static IViewItem<T>* asItem(IObject* p_object) {
    if (p_object == nullptr || !p_object->findClassGUID(ZOR_VIEW_ITEM_CLASS_GUID)) {
      return nullptr;
    }
    return dynamic_cast<IViewItem<T>*>(p_object);
  }

  // The item's shape (its children, opened and hidden flags and tree depth) as the items' stamp
  // saw it change: m_shapeStamp the last change of this item's own, m_subtreeStamp the last of this
  // item's or of any descendant linked to it through plain items. A container that kept its
  // unfolding at some count walks again only the subtrees whose count is past it.
  void stampShape() {
    m_shapeStamp = ViewItemSteps::raiseStamp();
    m_subtreeStamp = m_shapeStamp;
  }
  // stampShape, and the new count carried up p_node's parent links while they are plain items.
  void markShape(const ITreeNodeListOfObjects* p_node);

  // One reference held; null until asked for, read or copied.
  RefPtr<IHashMapOfObjects<String>> m_cells;
  // Written by the container's layout; not a row, so neither copied nor stored.
  RectSize<T> m_unfoldedSize{T(), T()};
  T m_shortcutWidth = T();
  uint64_t m_shapeStamp = 0;
  uint64_t m_subtreeStamp = 0;
};

template <typename T>
using ViewItemWrapper = WTreeNodeListOfObjectsT<IViewItem<T>, ITreeNodeListOfObjects>;

// The companion: the level services, its read naming the classes the item's lists hold first, so
// that an item of a class standing on the view item, which reaches this level through the
// companion, holds its lists to them too.
template <typename Owner>
class ViewItemCompanion final : public ObjectLevelReservedT<Owner> {
 public:
  using ObjectLevelReservedT<Owner>::ObjectLevelReservedT;

  bool_t readSerialized_This(IDeserializer* p_deserializer) override {
    ViewItemSteps::nameHeldClasses(p_deserializer);
    return ObjectLevelReservedT<Owner>::readSerialized_This(p_deserializer);
  }
};

template <typename T>
class ViewItem
    : public ViewAspectObjectT<T, ViewItem<T>,
                               WrapperLevelT<ViewItem<T>, ViewItemWrapper<T>, ViewItemLevel<T>, ViewItemCompanion>,
                               IViewItem<T>> {
  typedef WrapperLevelT<ViewItem<T>, ViewItemWrapper<T>, ViewItemLevel<T>, ViewItemCompanion> Helper;
  typedef ViewAspectObjectT<T, ViewItem<T>, Helper, IViewItem<T>> Aspect;
  typedef ViewItemLevel<T> Level;

 public:
  // ---- Object services ----
  // Both read forms name the classes the item's lists hold first.
  bool_t readSerialized(IDeserializer* p_deserializer) override {
    markShape();
    ViewItemSteps::nameHeldClasses(p_deserializer);
    return Aspect::readSerialized(p_deserializer);
  }
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    markShape();
    ViewItemSteps::nameHeldClasses(p_deserializer);
    return Aspect::readSerialized_Backwards(p_deserializer);
  }
  // A clear or a copy changes the item's shape: its ancestors are told through its link to its
  // parent, which the clear and the copy leave in place.
  void clear() override {
    markShape();
    Aspect::clear();
  }
  void copyUnsafe(const IObject* p_src) override {
    markShape();
    Aspect::copyUnsafe(p_src);
  }
  VariableReference* getVariableReference(const String& p_path) override;
  VariableReference* getVariableReferenceByPath(const String& p_path) override;
  bool_t setVariableValue(const String& p_path, VariableValue* p_value) override;
  bool_t setVariableValueByPath(const String& p_path, VariableValue* p_value) override {
    markShape();
    return Helper::setVariableValueByPath(p_path, p_value);
  }

  // ---- The tree: its children are view items of this T ----
  // Every change of the children marks the item's shape, which raises the items' stamp.
  bool_t pushFront(ITreeNodeListOfObjects* p_node) override {
    markShape();
    return acceptsChild(p_node) && Helper::pushFront(p_node) ? TRUE : FALSE;
  }
  bool_t pushBack(ITreeNodeListOfObjects* p_node) override {
    markShape();
    return acceptsChild(p_node) && Helper::pushBack(p_node) ? TRUE : FALSE;
  }
  bool_t remove(ITreeNodeListOfObjects* p_node) override {
    markShape();
    return Helper::remove(p_node);
  }
  void setItems(const ITreeNodeListOfObjects* p_src, bool_t p_clone) override {
    markShape();
    Helper::setItems(p_src, p_clone);
  }
  void clearNodes() override {
    markShape();
    Helper::clearNodes();
  }
  // A link to a new parent while another still lists the item (a push without a remove) marks
  // the other's shape too: its own list is unchanged, but the item's later changes no longer
  // reach it, and a container that walks it again finds the link broken and keeps nothing of it.
  // The old parent is only asked for when a new one is given: a null link is set while the parent
  // may be going away.
  void setParent(ITreeNodeListOfObjects* p_parent) override {
    if (p_parent != nullptr) {
      ITreeNodeListOfObjects* old = this->getParent(1);
      if (old != nullptr) {
        ViewItem<T>* oldItem = old != p_parent ? plainOf(old) : nullptr;
        if (oldItem != nullptr) {
          oldItem->markShape();
        }
        old->release();
      }
    }
    Helper::setParent(p_parent);
    markShape();
  }

  // ---- The shape marks, for the container's unfolding ----
  uint64_t getShapeStamp() const { return this->getLevel().m_shapeStamp; }
  uint64_t getSubtreeStamp() const { return this->getLevel().m_subtreeStamp; }
  void markShape() { this->getLevel().markShape(this); }
  void setSubtreeStamp(uint64_t p_stamp) { this->getLevel().m_subtreeStamp = p_stamp; }
  // p_node as an item of this very class, else null.
  static ViewItem<T>* plainOf(ITreeNodeListOfObjects* p_node) {
    return p_node != nullptr && typeid(*p_node) == typeid(ViewItem<T>) ? dynamic_cast<ViewItem<T>*>(p_node) : nullptr;
  }

  // ---- Lookups ----
  IViewItem<T>* findByNameAndIndex(const String& p_name, uint32_t p_index, bool_t p_recursive) const override;
  IListOfObjects* findViewItemsByNameAndIndexRange(const String& p_name, uint32_t p_first, uint32_t p_last,
                                                   bool_t p_recursive, IListOfObjects* p_list) const override;

  // ---- Fields ----
  ItemBoundary<T>& getMutableItemBoundary() override {
    ViewItemSteps::raiseStamp();
    return this->getLevel().m_itemBoundary;
  }
  const IHashMapOfObjects<String>* getCells() const override { return this->getLevel().m_cells.get(); }
  IHashMapOfObjects<String>* getMutableCells(bool_t p_addRef) override {
    RefPtr<IHashMapOfObjects<String>>& cells = this->getLevel().m_cells;
    if (!cells) {
      cells = RefPtr<IHashMapOfObjects<String>>::adopt(zor_createObject<IHashMapOfObjects<String>>());
      ZOR_ASSERT(cells.get() != NULL);
    }
    if (p_addRef) {
      cells->addRef();
    }
    return cells.get();
  }
  void releaseCells() override { this->getLevel().m_cells.reset(); }
  const RectSize<T>& getUnfoldedSize() const override { return this->getLevel().m_unfoldedSize; }
  void setUnfoldedSize(const RectSize<T>& p_size) override {
    RectSize<T>& size = this->getLevel().m_unfoldedSize;
    if (!(size.width == p_size.width && size.height == p_size.height)) {
      size = p_size;
      ViewItemSteps::raiseStamp();
    }
  }
  T getShortcutWidth() const override { return this->getLevel().m_shortcutWidth; }
  void setShortcutWidth(T p_width) override { this->getLevel().m_shortcutWidth = p_width; }

  // ---- The instance element ----
  IElement2D<T>* createInstanceElementToMatchItem() override {
    IInstanceElement2D<T>* newInstanceElement = zor_createObject<IInstanceElement2D<T>>();
    ZOR_ASSERT(newInstanceElement != NULL);
    return newInstanceElement;
  }

  // ---- No font of its own ----
  const FontDescription& getTextFont() const override { return ViewItemSteps::sharedFont(); }
  FontDescription& getMutableTextFont() override { return ViewItemSteps::sharedMutableFont(); }
  void setTextFont(const FontDescription&) override {}
  bool_t isCustomTextFont() const override { return FALSE; }
  void setCustomTextFont(bool_t) override {}

  ViewItemReserved<T>* getViewItemReserved() const override { return this->getLevelReserved(); }

 private:
  using Aspect::outer;
  // A null child is let through, as the tree keeps it; anything but a view item of this T is
  // refused with a WARN line.
  static bool_t acceptsChild(ITreeNodeListOfObjects* p_node) {
    if (p_node == nullptr || Level::asItem(p_node) != nullptr) {
      return TRUE;
    }
    ZOR_LOG_WARN("Child of class %s is no view item of this type, refused", p_node->getClassName().getData());
    return FALSE;
  }
  // The selected descendants for p_head (a new list the caller releases, possibly null), or
  // FALSE when p_head selects nothing by its form.
  bool_t select(const String& p_head, IListOfObjects*& p_selected) const {
    p_selected = nullptr;
    String pattern;
    uint32_t first = IViewItem<T>::ANY_INDEX;
    uint32_t last = IViewItem<T>::ANY_INDEX;
    if (p_head.getLength() == 0 || !ViewItemSteps::parseSelector(p_head, pattern, first, last)) {
      return FALSE;
    }
    p_selected = outer()->findViewItemsByNameAndIndexRange(pattern, first, last, TRUE, nullptr);
    return TRUE;
  }
  static bool_t inRange(uint32_t p_index, uint32_t p_first, uint32_t p_last) {
    return (p_first == IViewItem<T>::ANY_INDEX || p_index >= p_first) &&
           (p_last == IViewItem<T>::ANY_INDEX || p_index <= p_last);
  }
};

template <typename T>
IViewItem<T>* ViewItem<T>::findByNameAndIndex(const String& p_name, uint32_t p_index, bool_t p_recursive) const {
  IListOfObjects* nodes = outer()->getNodes();
  if (nodes == nullptr) {
    return nullptr;
  }
  for (auto it = nodes->beginConst(); it != nodes->endConst(); ++it) {
    IViewItem<T>* child = Level::asItem(*it);
    if (child == nullptr) {
      continue;
    }
    if (child->getName() == p_name && (p_index == IViewItem<T>::ANY_INDEX || child->getIndex() == p_index)) {
      return child;
    }
    if (p_recursive) {
      IViewItem<T>* found = child->findByNameAndIndex(p_name, p_index, TRUE);
      if (found != nullptr) {
        return found;
      }
    }
  }
  return nullptr;
}

template <typename T>
IListOfObjects* ViewItem<T>::findViewItemsByNameAndIndexRange(const String& p_name, uint32_t p_first,
                                                              uint32_t p_last, bool_t p_recursive,
                                                              IListOfObjects* p_list) const {
  IListOfObjects* nodes = outer()->getNodes();
  if (nodes == nullptr) {
    return p_list;
  }
  IListOfObjects* list = listOrNew(p_list);
  for (auto it = nodes->beginConst(); it != nodes->endConst(); ++it) {
    IViewItem<T>* child = Level::asItem(*it);
    if (child == nullptr) {
      continue;
    }
    if (child->getName().compareTruncatedString(p_name) && inRange(child->getIndex(), p_first, p_last)) {
      (void)list->pushBack(child);
    }
    if (p_recursive) {
      (void)child->findViewItemsByNameAndIndexRange(p_name, p_first, p_last, TRUE, list);
    }
  }
  return list;
}

template <typename T>
VariableReference* ViewItem<T>::getVariableReference(const String& p_path) {
  if (p_path.getLength() == 0) {
    return nullptr;
  }
  String rest;
  const String head = p_path.getSeparatedStringLeft('.', &rest, FALSE, TRUE);
  IListOfObjects* selected = nullptr;
  if (select(head, selected) && selected != nullptr) {
    VariableReference* reference = nullptr;
    for (auto it = selected->beginConst(); it != selected->endConst() && reference == nullptr; ++it) {
      IViewItem<T>* item = Level::asItem(*it);
      if (item != nullptr) {
        reference = item->getVariableReference(rest);
      }
    }
    selected->release();
    if (reference != nullptr) {
      return reference;
    }
  }
  return outer()->getVariableReferenceByPath(p_path);
}

template <typename T>
bool_t ViewItem<T>::setVariableValue(const String& p_path, VariableValue* p_value) {
  if (p_path.getLength() == 0 || p_value == nullptr) {
    return FALSE;
  }
  String rest;
  const String head = p_path.getSeparatedStringLeft('.', &rest, FALSE, TRUE);
  IListOfObjects* selected = nullptr;
  if (select(head, selected)) {
    bool_t accepted = FALSE;
    if (selected != nullptr) {
      for (auto it = selected->beginConst(); it != selected->endConst(); ++it) {
        IViewItem<T>* item = Level::asItem(*it);
        if (item != nullptr && item->setVariableValue(rest, p_value)) {
          accepted = TRUE;
        }
      }
      selected->release();
    }
    return accepted;
  }
  IViewItem<T>* top = outer();
  if (top->setVariableValueByPath(p_path, p_value)) {
    return TRUE;
  }
  VariableReference* reference = top->getVariableReference(p_path);
  if (reference == nullptr) {
    return FALSE;
  }
  const bool_t copied = p_value->copyValueToVariableReference(reference) ? TRUE : FALSE;
  reference->release();
  return copied;
}

template <typename T>
VariableReference* ViewItem<T>::getVariableReferenceByPath(const String& p_path) {
  // What the reference is written through is not seen here.
  markShape();
  String root;
  String rest;
  String::getStringPathRoot(p_path, root, rest);
  const int field = ViewItemSteps::fieldOf(root);
  if (field < 0) {
    return Helper::getVariableReferenceByPath(p_path);
  }
  if (rest.getLength() != 0) {
    return nullptr;
  }
  Level& level = this->getLevel();
  switch (field) {
    case 0:
      return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_STRING, &level.m_name);
    case 1:
      return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_UINT32, &level.m_index);
    case 2:
      return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_STRING, &level.m_column);
    case 3:
      return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_UINT8, &level.m_enabled);
    case 4:
      return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_UINT8, &level.m_visible);
    default:
      return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_UINT8, &level.m_hidden);
  }
}

// A cycle of parent links (a tree edited behind its operations) ends the walk up after this many.
constexpr uint32_t kMaxShapeLevels = 256;

template <typename T>
void ViewItemLevel<T>::markShape(const ITreeNodeListOfObjects* p_node) {
  stampShape();
  const uint64_t stamp = m_shapeStamp;
  ITreeNodeListOfObjects* parent = p_node->getParent(1);
  for (uint32_t up = 0; parent != nullptr && up < kMaxShapeLevels; ++up) {
    ViewItem<T>* item = ViewItem<T>::plainOf(parent);
    ITreeNodeListOfObjects* next = nullptr;
    if (item != nullptr) {
      item->setSubtreeStamp(stamp);
      next = item->getParent(1);
    }
    parent->release();
    parent = next;
  }
  if (parent != nullptr) {
    parent->release();
  }
}

}  // namespace zor
