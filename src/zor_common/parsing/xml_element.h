// One node of the XML parser's element tree: an element's name, its attributes, its text content
// and whether it was read from a processing instruction or an end tag, with its children by name
// (several children may share a name; each name's children keep their document order). In a tree
// built by the parser every text is a view into the parser's input bytes: nothing is copied or
// decoded, so the tree is valid only while that input is alive and unchanged.
//
// An element, its attribute map and its children map with their entries, buckets and arrays of
// children are pooled blocks: a tree is made and given back in whole chunks rather than block by block, and an
// element a caller keeps stays valid with everything below it, as pooled blocks are.
//
// The parser's children (appendChild) are kept in document order in a plain list of the element,
// each with its name and a signature of the name, and looked up by a scan of the signatures: a
// document's element has a few dozen children read once, for which the map's buckets, slots and
// per-name arrays (each with a counter of its own) cost more to build, walk and give back than the
// scan. The map of the node is made from that list, in the same order, the first time anything
// asks for what only the map answers (getNodes, findVectorOfNodes for a name that is there,
// pushFront, pushBack, a lookup in an element of many children) and from then on holds the
// children, as in any node; the list is then given back.
#pragma once

#include <cstddef>
#include <cstdint>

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
  // The value getAttributes() holds for p_name; FALSE when it holds none. Answered from the
  // parser's list while there is no map, which it does not make.
  virtual bool_t findAttribute(const WrappedString& p_name, WrappedString& p_value) const;
  // Adds an attribute after the others, as a map's pushBack does: a name already there keeps its
  // first value. The parser's way in: the attributes are kept in a list of the element, in their
  // order, until something asks for the map (getAttributes, getMutableAttributes, setAttributes),
  // which is then made from the list and holds them from then on.
  void appendAttribute(const WrappedString& p_name, const WrappedString& p_value);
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

  // Stores p_child after every other child under the name p_key, taking over the caller's
  // reference (the caller does not release it). The parser's way in: no map is made.
  void appendChild(const WrappedString& p_key, XmlElement* p_child);
  // Told by the parser once the element's children are all there: when no two of them share a
  // name, a lookup may start where the last one ended, since the first match is then the only one.
  void noteChildrenComplete();

  // Releasing the children also forgets the kept "item" vector, which lived in their map.
  void clear() override;
  void clearNodes() override;
  // As the node's, with the children map made on pooled blocks.
  Array<TreeNodeHashMultiMap<WrappedString>*>* pushFront(const WrappedString& p_key,
                                                          TreeNodeHashMultiMap<WrappedString>* p_node) override;
  Array<TreeNodeHashMultiMap<WrappedString>*>* pushBack(const WrappedString& p_key,
                                                         TreeNodeHashMultiMap<WrappedString>* p_node) override;
  // As the node's; the map is made when the list does not answer them itself.
  NodeArray* findVectorOfNodes(const WrappedString& p_key) const override;
  TreeNodeHashMultiMap<WrappedString>* findNode(const WrappedString& p_key, unsigned long p_index) const override;
  NodeMap* getNodes() const override;

  // The most children the list is scanned for a name; an element with more is looked up through
  // the map, made on that lookup, so that reading many names of a long list stays linear.
  static constexpr uint32_t MOST_SCANNED_CHILDREN = 64;

 private:
  // A child of the list: its name's view, the name's signature and the node.
  struct Child {
    const char* m_name;
    uint32_t m_nameLength;
    uint32_t m_signature;
    Node* m_node;
  };

  // An attribute of the list: its name's view and its value's.
  struct Attribute {
    const char* m_name;
    const char* m_value;
    uint32_t m_nameLength;
    uint32_t m_valueLength;
  };

  // Null while the attributes are in the map or there is none; its capacity is the count
  // rounded up to a power of two, at least 4.
  Attribute* m_attributeList = nullptr;
  uint32_t m_attributeCount = 0;
  // One bit for each length of a name in the list, modulo 32: most names asked for are of no
  // length the element has, and are answered without reading the list.
  uint32_t m_attributeLengths = 0;
  // Null while the children are in the map or there is none.
  Child* m_children = nullptr;
  uint32_t m_childCount = 0;
  // Where the next lookup of a name starts, after the child found last, while the names of the
  // children are known to be distinct (see noteChildrenComplete): reads mostly ask for the
  // children in their order.
  mutable uint32_t m_childHint = 0;
  // The "item" vector made from the list, kept until the children are released, also after the
  // map took over (getItems then answers the map's).
  mutable NodeArray* m_listItems = nullptr;

  WrappedString m_name;
  // Most elements of a document (the values) have no attribute, so the map, a record of ten
  // words with a counter of its own, is made on a pooled block only for the first one.
  HashMap<WrappedString, WrappedString>* m_attributes = nullptr;
  WrappedString m_content;
  bool_t m_processingInstruction = FALSE;
  bool_t m_endTag = FALSE;
  bool_t m_distinctNames = FALSE;
  mutable NodeArray* m_items = nullptr;

  void makePooledNodes();
  // Moves the list's attributes into the element's own map, made if need be, in their order.
  void moveAttributesToMap();
  // Moves the list's children into the map, in their order, and gives the list back.
  void moveChildrenToMap();
  // Gives back every child of the list, the list and its "item" vector.
  void releaseListChildren();
  // The index of the p_index-th child of the list named p_key, or m_childCount.
  uint32_t findListChild(const WrappedString& p_key, unsigned long p_index) const;
};

}  // namespace zor

template <>
const zor::String& zor_getNameAssociatedToType<zor::XmlElement>(const zor::XmlElement*);
