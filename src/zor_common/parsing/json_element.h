// One node of a parsed JSON document: the object read under a member name (or an item of an
// array), its scalar members as raw value texts, the objects and arrays among its members as
// children keyed by name, and, for an element read from an array, the raw text of the array's
// scalar items and its object and array items in order. Every text is a view into the parsed
// input: nothing is copied, unescaped or converted, so a tree is valid only while that input is
// alive and unchanged.
//
// Reference-counted: the parser holds the root, each element one reference to each child and to
// each item. The virtual operations follow TreeNodeHashMap's in this order, a dispatch-table
// layout shared by the program and its plug-ins.
//
// An element, its attribute map, its children map's entries and buckets and its items array are
// pooled blocks: a tree is made and given back in whole chunks rather than block by block, and
// an element a caller keeps stays valid with everything below it, as pooled blocks are.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/block_pool.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"
#include "zor_common/text/wrapped_string_tree_node_maps.h"

namespace zor {

class JsonElement : public TreeNodeHashMap<WrappedString> {
 public:
  static void* operator new(size_t p_size) { return zor_allocatePooledBlock(p_size); }
  static void operator delete(void* p_block) { zor_freePooledBlock(p_block); }

  JsonElement();
  // The items, then (through the base) the children.
  ~JsonElement() override;
  JsonElement(const JsonElement&) = delete;
  JsonElement& operator=(const JsonElement&) = delete;

  // The member name; empty for the root and for array items.
  virtual const WrappedString& getName() const { return m_name; }
  // The scalar members: name to raw value text, one value a name, in document order.
  virtual const HashMap<WrappedString, WrappedString>& getAttributes() const { return m_attributes; }
  virtual HashMap<WrappedString, WrappedString>& getMutableAttributes() { return m_attributes; }
  // For an element read from an array, the raw text of its scalar items; otherwise empty.
  virtual const WrappedString& getContent() const { return m_content; }
  // Kept for the element's user; the parser never sets it.
  virtual bool_t getEndTag() const { return m_endTag; }
  virtual unsigned int getNumOfItems() const;
  // The object or array item at p_index, in document order; null when p_index is not below the
  // number of items.
  virtual JsonElement* getItem(unsigned int p_index) const;
  // Replaces the view, not the bytes.
  virtual void setName(const WrappedString& p_name) { m_name = p_name; }
  // Empties the attributes, then inserts every entry of p_attributes in its order.
  virtual void setAttributes(const HashMap<WrappedString, WrappedString>& p_attributes);
  virtual void setContent(const WrappedString& p_content) { m_content = p_content; }
  virtual void setEndTag(bool_t p_endTag) { m_endTag = p_endTag; }
  // Appends p_item with a reference of this element's and becomes its parent; a null item is a
  // broken invariant and ends the process.
  virtual void insertItem(JsonElement* p_item);

  // Clears the end-tag flag.
  void init_This();
  // Gives back every item and returns the items array to its initial allocation model.
  void release_This();

  // "JsonElement".
  const String& getClassName() const;

  // As the node's, with the children map made on pooled blocks.
  void pushFront(const WrappedString& p_key, TreeNodeHashMap<WrappedString>* p_node) override;
  void pushBack(const WrappedString& p_key, TreeNodeHashMap<WrappedString>* p_node) override;

 private:
  // Grow-only, to the next power of two: the items of an array are appended one by one.
  void applyItemsAllocationModel();
  void makePooledNodes();

  WrappedString m_name;
  HashMap<WrappedString, WrappedString> m_attributes;
  WrappedString m_content;
  bool_t m_endTag;
  Array<JsonElement*> m_items;
};

}  // namespace zor

template <>
const zor::String& zor_getNameAssociatedToType<zor::JsonElement>(const zor::JsonElement*);
