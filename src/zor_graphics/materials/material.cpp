/*
 * Keeps, stores and copies a material's graph and connects it. Reading fills the stages, the node
 * map, the layout and the descriptor, while references between them are still GUIDs; relocateNodes
 * then walks from the stages with a NodeBinder, puts the objects into the references and lists the
 * image texture nodes. Neither reading nor copying runs that step here, so it has to follow before
 * the graph is used through its bound references. The node map is keyed by the GUID each node
 * carries, which is why a deep GUID replacement ends by rebuilding it.
 */
#include "zor_graphics/materials/material.h"

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/graphics/materials/i_function_material_node.h"
#include "zor_common/graphics/materials/i_material_node.h"
#include "zor_common/graphics/materials/i_operator_material_node.h"
#include "zor_common/object/object_clone.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/string.h"
#include "zor_core/resources/resources_category.h"

namespace zor {

namespace {

// Each key is built at the first call and never deleted, so it stays usable even while other
// static objects are being destroyed.
#define ZOR_MATERIAL_KEY(p_function, p_text)          \
  const String& p_function() {                        \
    static const String* const s_key = new String(p_text); \
    return *s_key;                                    \
  }
ZOR_MATERIAL_KEY(displacementKey, "displacementStage")
ZOR_MATERIAL_KEY(baseColorKey, "baseColorStage")
ZOR_MATERIAL_KEY(lightingKey, "lightingStage")
ZOR_MATERIAL_KEY(opacityKey, "opacityStage")
ZOR_MATERIAL_KEY(emissiveKey, "emissiveStage")
ZOR_MATERIAL_KEY(thresholdKey, "discardAlphaThreshold")
ZOR_MATERIAL_KEY(nodesKey, "nodes")
ZOR_MATERIAL_KEY(layoutKey, "vertexAttributesLayout")
ZOR_MATERIAL_KEY(descriptorKey, "uniformBufferDescriptor")
#undef ZOR_MATERIAL_KEY

// What a material's fields may hold under a restriction: its stages, its node list, whose items are
// the material nodes, its vertex attributes layout and its uniform buffer descriptor, each taken
// from the graphics rows so a new stage or node joins by itself; each key's own type then takes
// only the object that fits it.
struct MaterialFieldClasses {
  // The member initialisers have run before this body, so m_count starts at 0 and serves as the
  // write index into m_guids.
  MaterialFieldClasses() {
    for (const ElementClasses::Row& row : ElementClasses::kGraphicsRows) {
      if (ElementClasses::endsWith(row.m_name, "MaterialStage")) {
        m_guids[m_fields.m_count++] = row.m_guid;
      }
    }
    m_guids[m_fields.m_count++] = ZOR_LIST_OF_OBJECTS_CLASS_GUID;
    m_guids[m_fields.m_count++] = ZOR_VERTEX_ATTRIBUTES_LAYOUT_CLASS_GUID;
    m_guids[m_fields.m_count++] = ZOR_UNIFORM_BUFFER_DESCRIPTOR_CLASS_GUID;
  }
  // m_fields points into this very object, at m_guids and m_nodes; a copy would still point at the
  // original.
  MaterialFieldClasses(const MaterialFieldClasses&) = delete;
  MaterialFieldClasses& operator=(const MaterialFieldClasses&) = delete;

  ElementClasses::Set m_nodes{nullptr, ElementClasses::kGraphicsRows, ElementClasses::kGraphicsRowCount,
                              "MaterialNode"};
  // Room for every graphics row being a stage, plus the list, layout and descriptor added after
  // the loop. With 20 rows of which 5 are stages, 8 of the 23 places are used, and m_count tells
  // how many.
  GUID_t m_guids[ElementClasses::kGraphicsRowCount + 3];
  // Declared last because its initialiser takes the address of m_nodes.m_allowed; members are
  // initialised in the order of declaration.
  AllowedClasses m_fields = {m_guids, 0, &m_nodes.m_allowed, TRUE};
};

// The member takes the object read; an object left by a failed read goes.
template <typename T>
bool_t readMember(IDeserializer* p_deserializer, const String& p_key, T*& p_member) {
  bool_t found = FALSE;
  T* object = nullptr;
  // The result tells whether reading failed, not whether the key was there: a read that succeeds
  // without an object leaves the member as it was and returns TRUE.
  const bool_t read = p_deserializer->readSingleObject<T>(p_key, found, &object, String());
  if (object != nullptr) {
    if (read) {
      zor_deleteMaterialMember(p_member);
      p_member = object;
    } else {
      object->release();
    }
  }
  return read;
}

// Called for each pass of the serializer. The structure pass writes the header alone; otherwise
// the member is written in the pass that takes elements, and a pass that does not take them
// returns TRUE, since having nothing to write is no failure. Null members are passed on to the
// serializer too.
template <typename T>
bool_t writeMember(ISerializer* p_serializer, const String& p_key, T* p_member, bool_t p_attributePass,
                   bool_t p_structurePass, bool_t& p_flag) {
  if (p_structurePass) {
    p_flag = TRUE;
    return p_serializer->writeHeaderSingleObject<T>(p_key, p_member, p_flag);
  }
  if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleObject<T>(p_key, p_member);
}

// The nodes in map order, null ones included, in a new list that the caller releases.
IListOfObjects* createNodeList(const IHashMapOfObjects<GUID_t>* p_nodes) {
  IListOfObjects* tempList = zor_createObject<IListOfObjects>();
  if (tempList == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "tempList != NULL");
  }
  for (IHashMapOfObjects<GUID_t>::const_iterator it = p_nodes->beginConst(); it != p_nodes->endConst(); ++it) {
    tempList->pushBack(it->m_second);
  }
  return tempList;
}

// Never returns null, because a factory that cannot make the map ends in the failed assertion;
// callers use the result unchecked and own its reference.
IHashMapOfObjects<GUID_t>* createNodeMap() {
  IHashMapOfObjects<GUID_t>* map = zor_createObject<IHashMapOfObjects<GUID_t>>();
  if (map == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_nodes != NULL");
  }
  return map;
}

// The inputs of a node the binding descends into: an operator or function node of exactly that
// class. A node of a class derived from them, or of any other class, keeps its inputs as they are.
Array<ObjectInputGUIDReference>* descendedInputs(IObject* p_node) {
  const GUID_t& classGUID = p_node->getClassGUID();
  if (classGUID == ZOR_OPERATOR_MATERIAL_NODE_CLASS_GUID) {
    // A failed cast gives null, which the binder treats like a node without inputs.
    IOperatorMaterialNode* node = dynamic_cast<IOperatorMaterialNode*>(p_node);
    return node != nullptr ? &node->getMutableInputs() : nullptr;
  }
  if (classGUID == ZOR_FUNCTION_MATERIAL_NODE_CLASS_GUID) {
    IFunctionMaterialNode* node = dynamic_cast<IFunctionMaterialNode*>(p_node);
    return node != nullptr ? &node->getMutableInputs() : nullptr;
  }
  return nullptr;
}

// One walk of the graph from the stages. The walk keeps its own stack, so a long chain of nodes
// costs memory, not the thread's stack; the nodes on the current path tell a cycle, and the nodes
// whose inputs are all bound are not walked again, so shared nodes cost one visit.
class NodeBinder {
 public:
  explicit NodeBinder(const IHashMapOfObjects<GUID_t>& p_nodes) : m_nodes(p_nodes) {}

  // Depth first: the top frame gives its next input, and a node is popped once its inputs are used
  // up. For a stage naming operator A with inputs B and C, where B is a function node with input C
  // and C an image texture node: A is bound and pushed, then B, then C is bound through B without
  // being pushed; B is popped, A's second input is bound to C, and A is popped.
  void bindFrom(ObjectInputGUIDReference& p_reference) {
    bindOne(p_reference);
    while (!m_path.isEmpty()) {
      Frame& frame = m_path[m_path.getSize() - 1];
      Array<ObjectInputGUIDReference>* inputs = descendedInputs(frame.m_node);
      // The count is asked again before each input: binding may not change it, but a node is
      // free to.
      if (inputs == nullptr || frame.m_next >= inputs->getSize()) {
        // Taken out of the frame before the resize below destroys the frame.
        IObject* node = frame.m_node;
        m_onPath.remove(node);
        // A node counts as done only here, after its last input; marking it when pushed would
        // claim bindings not yet made.
        m_done.pushBack(node, nullptr);
        m_path.resize(m_path.getSize() - 1);
        continue;
      }
      ObjectInputGUIDReference& input = (*inputs)[frame.m_next];
      // Must come before bindOne, which may push onto m_path and move its frames, leaving this
      // reference dangling. The input itself lies in the node's array and is not affected by that.
      ++frame.m_next;
      bindOne(input);
    }
  }

 private:
  struct Frame {
    // Not counted: the node map keeps the node alive during the walk.
    IObject* m_node;
    // Index of the next input to bind, hence also the number already dealt with.
    uint64_t m_next;
  };

  // Binds one reference and, if its node has inputs still to be walked, pushes that node for
  // bindFrom. A null GUID, or one without a node in the map, leaves the reference untouched and is
  // not reported.
  void bindOne(ObjectInputGUIDReference& p_reference) {
    const GUID_t guid = p_reference.getGUID();
    if (guid.isNull()) {
      return;
    }
    IHashMapOfObjects<GUID_t>::const_iterator it = m_nodes.findConst(guid);
    if (it == m_nodes.endConst() || it->m_second == nullptr) {
      return;
    }
    IObject* node = it->m_second;
    // With A taking B and B taking A, the walk binds A and B and then meets A again while it is on
    // the path. B's reference then loses any object from an earlier binding but keeps its GUID and
    // input index, so the graph still names the same nodes.
    if (m_onPath.count(node) != 0) {
      // A bound reference back along the path would keep the nodes of the cycle alive for ever.
      if (p_reference.getObject() != nullptr) {
        p_reference.refObjectInputIndex(nullptr, guid, p_reference.getInputIndex());
      }
      ZOR_LOG_WARN("Material node:%s is reached again through its own inputs: the reference that closes the cycle "
                   "stays unbound",
                   RecordFields::toText(guid).getData());
      return;
    }
    // Done before the test for finished nodes: a shared node is walked once, yet every acceptable
    // reference to it has to be bound.
    p_reference.refObjectInputIndex(node, guid, p_reference.getInputIndex());
    // Nodes without inputs to descend into enter neither the path nor the done set; meeting them
    // again costs one lookup.
    if (m_done.count(node) == 0 && descendedInputs(node) != nullptr) {
      m_onPath.pushBack(node, nullptr);
      m_path.pushBack(Frame{node, 0});
    }
  }

  // Held by reference, so the map must outlive the binder and stay unchanged while it walks.
  const IHashMapOfObjects<GUID_t>& m_nodes;
  Array<Frame> m_path;
  // Holds the same nodes as m_path, for a quick lookup; the two must be pushed and popped
  // together.
  HashSet<IObject*> m_onPath;
  // Kept from one bindFrom to the next, so nodes shared by several stage inputs are walked for the
  // first of them.
  HashSet<IObject*> m_done;
};

}  // namespace

// Overwrites the pointers without releasing anything; on a level that holds objects, release_This
// has to come first.
void MaterialLevel::init_This() {
  m_displacementStage = nullptr;
  m_baseColorStage = nullptr;
  m_lightingStage = nullptr;
  m_opacityStage = nullptr;
  m_emissiveStage = nullptr;
  m_discardAlphaThreshold = 0.0f;
  m_nodes = nullptr;
  m_vertexAttributesLayout = nullptr;
  m_uniformBufferDescriptor = nullptr;
  m_materialNodesWithTextures = nullptr;
}

void MaterialLevel::release_This() {
  zor_deleteMaterialMember(m_displacementStage);
  zor_deleteMaterialMember(m_baseColorStage);
  zor_deleteMaterialMember(m_lightingStage);
  zor_deleteMaterialMember(m_opacityStage);
  zor_deleteMaterialMember(m_emissiveStage);
  zor_deleteMaterialMember(m_nodes);
  zor_deleteMaterialMember(m_vertexAttributesLayout);
  zor_deleteMaterialMember(m_uniformBufferDescriptor);
  zor_deleteMaterialMember(m_materialNodesWithTextures);
}

// Everything held here is released before the source is cloned, so p_src must be another level.
// The clones are objects of their own: later changes to one material's nodes or stages do not
// reach the other's.
void MaterialLevel::copy_This(const MaterialLevel& p_src) {
  // Taken out of the member so that release_This does not drop the list. It is derived data and
  // not copied from the source; relocateNodes empties it and fills it from the cloned nodes.
  IListOfObjects* textured = m_materialNodesWithTextures;
  m_materialNodesWithTextures = nullptr;
  release_This();
  init_This();
  m_materialNodesWithTextures = textured;
  m_displacementStage = zor_cloneAs(p_src.m_displacementStage);
  m_baseColorStage = zor_cloneAs(p_src.m_baseColorStage);
  m_lightingStage = zor_cloneAs(p_src.m_lightingStage);
  m_opacityStage = zor_cloneAs(p_src.m_opacityStage);
  m_emissiveStage = zor_cloneAs(p_src.m_emissiveStage);
  m_discardAlphaThreshold = p_src.m_discardAlphaThreshold;
  m_nodes = zor_cloneAs(p_src.m_nodes);
  m_vertexAttributesLayout = zor_cloneAs(p_src.m_vertexAttributesLayout);
  m_uniformBufferDescriptor = zor_cloneAs(p_src.m_uniformBufferDescriptor);
}

// Starts from an empty level, so nothing of an earlier content survives. A failure returns at once
// and leaves the members read so far in place, where release_This finds them.
bool_t MaterialLevel::readSerialized_This(IDeserializer* p_deserializer) {
  // Static because the deserializer is given a pointer into it, which must not end with this call.
  static const MaterialFieldClasses s_classes;
  release_This();
  init_This();
  zor_setDeserializerHeldClasses(p_deserializer, &s_classes.m_fields);
  if (!readMember(p_deserializer, displacementKey(), m_displacementStage) ||
      !readMember(p_deserializer, baseColorKey(), m_baseColorStage) ||
      !readMember(p_deserializer, lightingKey(), m_lightingStage) ||
      !readMember(p_deserializer, opacityKey(), m_opacityStage) ||
      !readMember(p_deserializer, emissiveKey(), m_emissiveStage)) {
    return FALSE;
  }
  bool_t found = FALSE;
  if (!p_deserializer->readSingleFloatVariable(thresholdKey(), found, m_discardAlphaThreshold, nullptr)) {
    return FALSE;
  }
  // Stays null when no list is read, and then m_nodes stays null as well; an empty list gives an
  // empty map instead.
  IListOfObjects* list = nullptr;
  if (!zor_readObjectList(p_deserializer, nodesKey(), list)) {
    return FALSE;
  }
  if (list != nullptr) {
    // Filled as a local and stored only when complete, so a list refused halfway leaves m_nodes
    // null.
    IHashMapOfObjects<GUID_t>* nodes = createNodeMap();
    for (IListOfObjects::const_iterator it = list->beginConst(); it != list->endConst(); ++it) {
      IObject* node = *it;
      if (node == nullptr) {
        continue;
      }
      // Only a node has a place among the nodes: a stage reference bound to anything else would
      // hand the shader generator an object it cannot read.
      if (!node->findClassGUID(ZOR_MATERIAL_NODE_CLASS_GUID)) {
        ZOR_LOG_WARN("Material skips an object of class:%s among its nodes that is not a material node",
                     node->getClassName().getData());
        continue;
      }
      // The push fails when the GUID is already a key. Two nodes under one GUID would make each
      // reference to it ambiguous, so the whole material is refused, whereas a foreign object or a
      // null entry is just skipped.
      if (!nodes->pushBack(node->getGUID(), node, nullptr)) {
        ZOR_LOG_WARN("Material holds two nodes with GUID:%s: unable to read it",
                     RecordFields::toText(node->getGUID()).getData());
        nodes->release();
        list->release();
        return FALSE;
      }
    }
    // The map holds its own references to the nodes, so they outlive the list they were read in.
    list->release();
    m_nodes = nodes;
  }
  return readMember(p_deserializer, layoutKey(), m_vertexAttributesLayout) &&
         readMember(p_deserializer, descriptorKey(), m_uniformBufferDescriptor);
}

// Visits the fields in the order in which readSerialized_This reads them; keep the two in step
// when adding a field.
bool_t MaterialLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                           bool_t& p_flag) {
  if (!writeMember(p_serializer, displacementKey(), m_displacementStage, p_attributePass, p_structurePass, p_flag) ||
      !writeMember(p_serializer, baseColorKey(), m_baseColorStage, p_attributePass, p_structurePass, p_flag) ||
      !writeMember(p_serializer, lightingKey(), m_lightingStage, p_attributePass, p_structurePass, p_flag) ||
      !writeMember(p_serializer, opacityKey(), m_opacityStage, p_attributePass, p_structurePass, p_flag) ||
      !writeMember(p_serializer, emissiveKey(), m_emissiveStage, p_attributePass, p_structurePass, p_flag)) {
    return FALSE;
  }
  // Follows the same choice of pass as writeMember, written out here because a float is not an
  // object.
  if (p_structurePass) {
    if (!p_serializer->writeHeaderSingleFloatVariable(thresholdKey(), m_discardAlphaThreshold, p_flag)) {
      return FALSE;
    }
  } else if (RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
    if (!p_serializer->writeSingleFloatVariable(thresholdKey(), m_discardAlphaThreshold, FALSE, nullptr)) {
      return FALSE;
    }
  }
  // The stored form of the nodes is the list of them, each carrying its GUID: the keys are not
  // stored.
  IListOfObjects* tempList = m_nodes != nullptr ? createNodeList(m_nodes) : nullptr;
  // The result is kept rather than returned at once, so that the temporary list is released on
  // failure too.
  const bool_t written = writeMember(p_serializer, nodesKey(), tempList, p_attributePass, p_structurePass, p_flag);
  if (tempList != nullptr) {
    tempList->release();
  }
  return written &&
         writeMember(p_serializer, layoutKey(), m_vertexAttributesLayout, p_attributePass, p_structurePass,
                     p_flag) &&
         writeMember(p_serializer, descriptorKey(), m_uniformBufferDescriptor, p_attributePass, p_structurePass,
                     p_flag);
}

// Binds what the enabled base colour and lighting stages reach. The other stages are not walked,
// and nodes reached from neither keep their references as they are. It may be run again after a
// change to the graph: references are bound afresh and the list of textured nodes is refilled.
// Without a node map it returns before touching either.
void MaterialLevel::relocateNodes() {
  if (m_nodes == nullptr) {
    return;
  }
  // One binder for both stages, so a node feeding both is walked once.
  NodeBinder binder(*m_nodes);
  if (m_baseColorStage != nullptr && m_baseColorStage->isEnabled()) {
    binder.bindFrom(m_baseColorStage->getMutableInput());
  }
  if (m_lightingStage != nullptr && m_lightingStage->isEnabled()) {
    ILightingMaterialStage* stage = m_lightingStage;
    ObjectInputGUIDReference* references[] = {
        &stage->getMutableAmbient(),   &stage->getMutableDiffuse(),   &stage->getMutableSpecular(),
        &stage->getMutableMetallic(),  &stage->getMutableRoughness(), &stage->getMutableNormalMap(),
        &stage->getMutableHeightMap(), &stage->getMutableLightMap()};
    // Each of the eight inputs is the root of its own walk; one that names no node ends
    // immediately.
    for (ObjectInputGUIDReference* reference : references) {
      binder.bindFrom(*reference);
    }
  }
  if (m_materialNodesWithTextures != nullptr) {
    // The list object is reused, so whoever holds it sees the new content.
    m_materialNodesWithTextures->clear();
  } else {
    m_materialNodesWithTextures = zor_createObject<IListOfObjects>();
    if (m_materialNodesWithTextures == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_materialNodesWithTextures != NULL");
    }
  }
  // Goes through the whole map, so image texture nodes are listed whether or not a stage reaches
  // them. The class GUID must match exactly; a derived class is not listed.
  for (IHashMapOfObjects<GUID_t>::iterator it = m_nodes->begin(); it != m_nodes->end(); ++it) {
    if (it->m_second != nullptr && it->m_second->getClassGUID() == ZOR_IMAGE_TEXTURE_2D_MATERIAL_NODE_CLASS_GUID) {
      m_materialNodesWithTextures->pushBack(it->m_second);
    }
  }
}

// Files the nodes under the GUIDs they carry now. If node A was renamed to B, the map still has it
// under A, and a reference already changed to B would not find it. The caller makes sure that
// m_nodes is not null; a null node inside it is a failed assertion, as it has no GUID to be filed
// under.
void MaterialLevel::rebuildNodeMap() {
  IHashMapOfObjects<GUID_t>* rebuilt = createNodeMap();
  for (IHashMapOfObjects<GUID_t>::const_iterator it = m_nodes->beginConst(); it != m_nodes->endConst(); ++it) {
    if (it->m_second == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "it->m_second != NULL");
    }
    (void)rebuilt->pushBack(it->m_second->getGUID(), it->m_second, nullptr);
  }
  // Released only after the new map holds the nodes, since the old one may have the last reference
  // to them.
  m_nodes->release();
  m_nodes = rebuilt;
}

namespace {

// Calls p_visit for the stages that exist, in a fixed order and without asking whether they are
// enabled, so GUIDs in a disabled stage are collected and replaced too.
template <typename F>
void forEachStage(const MaterialLevel& p_level, F p_visit) {
  IObject* stages[] = {p_level.m_displacementStage, p_level.m_baseColorStage, p_level.m_lightingStage,
                       p_level.m_opacityStage, p_level.m_emissiveStage};
  for (IObject* stage : stages) {
    if (stage != nullptr) {
      p_visit(stage);
    }
  }
}

}  // namespace

// The stages count as part of the material and are always visited, with p_deep passed on; the
// nodes are visited only for a deep collection.
void Material::collectResourceGUIDReferences(bool_t p_deep, HashMultiSet<String, GUID_t>& p_references) const {
  Base::collectResourceGUIDReferences(p_deep, p_references);
  forEachStage(getLevel(), [&](IObject* p_stage) { p_stage->collectResourceGUIDReferences(p_deep, p_references); });
  if (p_deep && getLevel().m_nodes != nullptr) {
    getLevel().m_nodes->collectResourceGUIDReferences(p_deep, p_references);
  }
}

void Material::collectGUIDsWhereAvailable(bool_t p_deep, List<GUID_t>& p_out) const {
  Base::collectGUIDsWhereAvailable(p_deep, p_out);
  forEachStage(getLevel(), [&](IObject* p_stage) { p_stage->collectGUIDsWhereAvailable(p_deep, p_out); });
  if (p_deep && getLevel().m_nodes != nullptr) {
    getLevel().m_nodes->collectGUIDsWhereAvailable(p_deep, p_out);
  }
}

// Base and stages first, then, if deep, the nodes, and the map last: the new keys are read from
// the nodes, so they must have their new GUIDs by then. A shallow call leaves the nodes alone, so
// their keys remain right without a rebuild.
void Material::replaceGUIDsWhereAvailable(bool_t p_deep, HashMap<GUID_t, GUID_t>& p_map) {
  Base::replaceGUIDsWhereAvailable(p_deep, p_map);
  forEachStage(getLevel(), [&](IObject* p_stage) { p_stage->replaceGUIDsWhereAvailable(p_deep, p_map); });
  if (p_deep && getLevel().m_nodes != nullptr) {
    getLevel().m_nodes->replaceGUIDsWhereAvailable(p_deep, p_map);
    getLevel().rebuildNodeMap();
  }
}

}  // namespace zor
