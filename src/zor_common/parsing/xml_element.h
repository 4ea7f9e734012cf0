// One node of the XML parser's element tree: an element's name, its attributes, its text content
// and whether it was read from a processing instruction or an end tag, with its children by name
// (several children may share a name; each name's children keep their document order). In a tree
// built by the parser every text is a view into the parser's input bytes: nothing is copied or
// decoded, so the tree is valid only while that input is alive and unchanged.
//
// An element, its attribute map and its children map with their entries, buckets and arrays of
// children are pooled blocks: a tree is made and given back in whole chunks rather than block by block, and an
// element a caller keeps stays valid with everything below it, as pooled blocks are.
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

class XmlElement : public TreeNodeHashMultiMap<WrappedString> {
 public:
  typedef TreeNodeHashMultiMap<WrappedString> Node;

  static void* operator new(size_t p_size) { return zor_allocatePooledBlock(p_size); }
  static void operator delete(void* p_block) { zor_freePooledBlock(p_block); }

  // An empty name, no attribute, no content, both flags clear.
  XmlElement();
  XmlElement(const XmlElement&) = delete;
  XmlElement& operator=(const XmlElement&) = delete;
  ~XmlElement() override;

  // "XmlElement".
  const String& getClassName() const;

  virtual const WrappedString& getName() const { return m_name; }
  // The view is copied, not the bytes.
  virtual void setName(const WrappedString& p_name) { m_name = p_name; }
  // Attribute name to value, the value without its quotes and undecoded; one value per name. An
  // element that never had an attribute answers one empty map that all such elements share.
  virtual const HashMap<WrappedString, WrappedString>& getAttributes() const;
  // Empties the map, then inserts every entry of p_attributes in its order.
  virtual void setAttributes(const HashMap<WrappedString, WrappedString>& p_attributes);
  // The element's own map, made on the first call.
  virtual HashMap<WrappedString, WrappedString>& getMutableAttributes();
  virtual const WrappedString& getContent() const { return m_content; }
  virtual void setContent(const WrappedString& p_content) { m_content = p_content; }
  virtual bool_t isProcessingInstruction() const { return m_processingInstruction; }
  virtual void setProcessingInstruction(bool_t p_processingInstruction) {
    m_processingInstruction = p_processingInstruction;
  }
  virtual bool_t getEndTag() const { return m_endTag; }
  virtual void setEndTag(bool_t p_endTag) { m_endTag = p_endTag; }
  // The children named "item" in document order, or null when there is none. The first found
  // vector is kept and handed out again without a new lookup, until the children are released.
  virtual Array<TreeNodeHashMultiMap<WrappedString>*>* getItems() const;

  // Releasing the children also forgets the kept "item" vector, which lived in their map.
  void clear() override;
  void clearNodes() override;
  // As the node's, with the children map made on pooled blocks.
  Array<TreeNodeHashMultiMap<WrappedString>*>* pushFront(const WrappedString& p_key,
                                                          TreeNodeHashMultiMap<WrappedString>* p_node) override;
  Array<TreeNodeHashMultiMap<WrappedString>*>* pushBack(const WrappedString& p_key,
                                                         TreeNodeHashMultiMap<WrappedString>* p_node) override;

 private:
  WrappedString m_name;
  // Most elements of a document (the values) have no attribute, so the map, a record of ten
  // words with a counter of its own, is made on a pooled block only for the first one.
  HashMap<WrappedString, WrappedString>* m_attributes = nullptr;
  WrappedString m_content;
  bool_t m_processingInstruction = FALSE;
  bool_t m_endTag = FALSE;
  mutable NodeArray* m_items = nullptr;

  void makePooledNodes();
};

}  // namespace zor

template <>
const zor::String& zor_getNameAssociatedToType<zor::XmlElement>(const zor::XmlElement*);
