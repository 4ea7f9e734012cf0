// The material resource: its members made on first use, the binding of its stages' references
// through operator and function nodes (cycles included), its documents in every format, the
// viewer's image material, and the outside input it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_graphics/materials/combining_material_nodes.h"
#include "zor_graphics/materials/image_material.h"
#include "zor_graphics/materials/material.h"
#include "zor_graphics/materials/material_stages.h"
#include "zor_graphics/materials/material_test_support.h"
#include "zor_graphics/materials/texture_material_nodes.h"
#include "zor_graphics/materials/value_material_nodes.h"

namespace zor_material_test_material {

using zor::GUID_t;
using zor::IObject;
using zor::ObjectInputGUIDReference;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_material_test::document;
using zor_material_test::FORMATS;
using zor_material_test::guidOf;
using zor_material_test::load;
using zor_material_test::replaced;
using zor_material_test::roundTrip;
using zor_material_test::textOf;

// Drives a material from construction through node binding, writing, reading, cloning and GUID
// replacement. Nodes live in a map keyed by GUID, and stages and operator or function nodes refer
// to them by GUID and index. relocateMaterialNodes turns those GUIDs into object pointers and
// lists the image nodes, so it has to run after the nodes and references are in place, and again
// after a read, a clone or a changed stage input. The helpers hand ownership of nodes to the
// material, so the raw pointers the tests keep are valid while that material lives.
class MaterialTest : public zor_graphics_test::GraphicsTest {};

// p_object under the GUID p_text.
template <typename T>
T* withGUID(T* p_object, const char* p_text) {
  // The GUID is set through the replacement call, with a map of one entry from the current GUID to
  // the wanted one. Use it on a node before addNode, which keys the map with the GUID the node has
  // at that moment.
  zor::HashMap<GUID_t, GUID_t> map;
  map.pushBack(p_object->getGUID(), guidOf(p_text), nullptr);
  p_object->replaceGUIDsWhereAvailable(TRUE, map);
  return p_object;
}

// p_node put in p_material's map under its GUID; the map holds the only reference.
template <typename T>
T* addNode(zor::Material* p_material, T* p_node) {
  // A failed insertion is reported without ending the helper, since an ASSERT cannot be used in a
  // function that returns a value. getMutableNodes makes the map on the first call.
  EXPECT_TRUE(p_material->getMutableNodes(FALSE)->pushBack(p_node->getGUID(), p_node, nullptr));
  // The map must take its reference before this one is given back, or the node would be destroyed
  // here. The returned pointer is borrowed, so callers must not release it again.
  p_node->release();
  return p_node;
}

// Makes an unbound reference: the GUID and index are filled in and the object is null. Relocation
// has to supply the pointer, which is what the binding tests check.
ObjectInputGUIDReference to(IObject* p_node, uint32_t p_index = 0) {
  return ObjectInputGUIDReference(nullptr, p_node->getGUID(), p_index);
}

// The search resumes one character after each hit, so overlapping matches count as well: "aa"
// occurs twice in "aaa".
size_t countOf(const std::string& p_text, const std::string& p_part) {
  size_t count = 0;
  for (size_t at = p_text.find(p_part); at != std::string::npos; at = p_text.find(p_part, at + 1)) {
    ++count;
  }
  return count;
}

// Copies the pointers in list order without taking references, so that a whole list can be
// compared with a vector in one expectation. The result must not outlive the list's items.
std::vector<IObject*> listed(const zor::IListOfObjects* p_list) {
  std::vector<IObject*> items;
  for (zor::IListOfObjects::const_iterator it = p_list->beginConst(); it != p_list->endConst(); ++it) {
    items.push_back(*it);
  }
  return items;
}

// Plain getters report what is there and never create; the getMutable ones create on demand. The
// long run of null checks therefore has to come before the first getMutable call.
TEST_F(MaterialTest, ANewMaterialHoldsNothingAndMakesEachMemberOnceOnFirstUse) {
  zor::IMaterial* material = zor_createObject<zor::IMaterial>();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(std::string(material->getClassName().getData()), "Material");
  EXPECT_EQ(textOf(material->getClassGUID()), "1d2a949a-4fce-4cd2-83b2-6a57963d7af0");
  EXPECT_EQ(material->getDisplacementStage(), nullptr);
  EXPECT_EQ(material->getBaseColorStage(), nullptr);
  EXPECT_EQ(material->getLightingStage(), nullptr);
  EXPECT_EQ(material->getOpacityStage(), nullptr);
  EXPECT_EQ(material->getEmissiveStage(), nullptr);
  EXPECT_EQ(material->getNodes(), nullptr);
  EXPECT_EQ(material->getVertexAttributesLayout(), nullptr);
  EXPECT_EQ(material->getUniformBufferDescriptor(), nullptr);
  EXPECT_EQ(material->getMaterialNodesWithTextures(), nullptr);
  EXPECT_EQ(material->getDiscardAlphaThreshold(), 0.0f);

  zor::IBaseColorMaterialStage* stage = material->getMutableBaseColorStage(FALSE);
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(std::string(stage->getClassName().getData()), "BaseColorMaterialStage");
  // The argument says whether the caller gets a reference of its own. TRUE returns the same stage
  // with the count raised by one, which the release below gives back; FALSE only lends the
  // pointer.
  const uint32_t count = stage->getRefCount();
  EXPECT_EQ(material->getMutableBaseColorStage(TRUE), stage);
  EXPECT_EQ(stage->getRefCount(), count + 1);
  stage->release();
  EXPECT_EQ(std::string(material->getMutableLightingStage(FALSE)->getClassName().getData()), "LightingMaterialStage");
  EXPECT_NE(material->getMutableUniformBufferDescriptor(FALSE), nullptr);
  // Deleting returns the member to its initial state, so the plain getter gives null again and a
  // later getMutable call would make a new stage.
  material->deleteLightingStage();
  EXPECT_EQ(material->getLightingStage(), nullptr);

  // Without a node map there is nothing to bind, and no list is made.
  material->relocateMaterialNodes();
  EXPECT_EQ(material->getMaterialNodesWithTextures(), nullptr);
  // Called for its side effect: it creates an empty node map. Relocation then makes the list even
  // though there is no image node to put in it.
  material->getMutableNodes(FALSE);
  material->relocateMaterialNodes();
  // This call takes a reference, and the count then reads 1, so the material's own hold on the
  // list counts as 0. The release below pairs with this TRUE.
  ASSERT_NE(material->getMaterialNodesWithTextures(TRUE), nullptr);
  EXPECT_EQ(material->getMaterialNodesWithTextures()->getRefCount(), 1u);
  material->getMaterialNodesWithTextures(FALSE)->release();
  material->release();
}

// The graph the binding tests walk: base colour -> operator(image A, function(image B, scalar)),
// lighting diffuse -> scalar, lighting's own input and the emissive mask -> scalar, and a
// shader-program node whose input names image A.
struct Graph {
  // Initialised here so that the material exists before the constructor body adds nodes to it. The
  // node pointers below are borrowed from its map.
  zor::Material* m_material = new zor::Material();
  zor::OperatorMaterialNode* m_operator;
  zor::FunctionMaterialNode* m_function;
  zor::ImageTexture2DMaterialNode* m_imageA;
  zor::ImageTexture2DMaterialNode* m_imageB;
  zor::ScalarMaterialNode* m_scalar;
  zor::ShaderProgramTexture2DMaterialNode* m_program;

  Graph() {
    // Image B goes into the map before image A, although a walk from the operator reaches A first.
    // The two orders differ on purpose, so the test can tell which one the texture list follows.
    m_imageB = addNode(m_material, new zor::ImageTexture2DMaterialNode());
    m_operator = addNode(m_material, new zor::OperatorMaterialNode());
    m_imageA = addNode(m_material, new zor::ImageTexture2DMaterialNode());
    m_function = addNode(m_material, new zor::FunctionMaterialNode());
    m_scalar = addNode(m_material, new zor::ScalarMaterialNode());
    m_program = addNode(m_material, new zor::ShaderProgramTexture2DMaterialNode());
    // The indices 3, 1, 0 and 2 used along this branch differ from one another, so a binding step
    // that reset or mixed up the index would be noticed.
    m_operator->getMutableInputs().pushBack(to(m_imageA, 3));
    m_operator->getMutableInputs().pushBack(to(m_function, 1));
    m_function->getMutableInputs().pushBack(to(m_imageB));
    m_function->getMutableInputs().pushBack(to(m_scalar, 2));
    m_program->getMutableInputs().pushBack(to(m_imageA));
    zor::IBaseColorMaterialStage* base = m_material->getMutableBaseColorStage(FALSE);
    base->setEnabled(TRUE);
    base->setInput(to(m_operator, 5));
    zor::ILightingMaterialStage* lighting = m_material->getMutableLightingStage(FALSE);
    lighting->setEnabled(TRUE);
    // The stage's own input and its diffuse reference name the same scalar node. Since relocation
    // binds one and not the other, the difference cannot come from the node.
    lighting->setInput(to(m_scalar));
    lighting->setDiffuse(to(m_scalar, 1));
    lighting->setLightMap(to(m_program));
    zor::IEmissiveMaterialStage* emissive = m_material->getMutableEmissiveStage(FALSE);
    // The emissive stage is enabled, so a mask that stays unbound cannot be put down to the stage
    // being switched off.
    emissive->setEnabled(TRUE);
    emissive->setMask(to(m_scalar));
  }
  // Releasing the material releases its map, which holds the nodes. Copying is deleted below
  // because a copy would hold the same material pointer and release it a second time.
  ~Graph() { m_material->release(); }
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;
};

TEST_F(MaterialTest, RelocatingBindsTheEnabledStagesThroughOperatorAndFunctionNodesAndListsTheImageNodes) {
  Graph graph;
  zor::Material* material = graph.m_material;
  // Two references that cannot be resolved are added before binding: one with a default GUID and
  // one with a GUID that no node has. Neither may stop the rest of the stage from being bound.
  material->getMutableLightingStage(FALSE)->setAmbient(ObjectInputGUIDReference(nullptr, GUID_t(), 4));
  material->getMutableLightingStage(FALSE)->setSpecular(
      ObjectInputGUIDReference(nullptr, guidOf("70000000-0000-0000-0000-000000000007"), 0));
  material->relocateMaterialNodes();

  const zor::MaterialNodeReference& base = material->getBaseColorStage()->getInput();
  // Binding fills in the pointer and leaves the GUID and the index as they were. The index 5 given
  // in the Graph constructor must still be there.
  EXPECT_EQ(base.getObject(), graph.m_operator);
  EXPECT_EQ(base.getGUID(), graph.m_operator->getGUID());
  EXPECT_EQ(base.getInputIndex(), 5u);
  EXPECT_EQ(graph.m_operator->getInputs()[0].getObject(), graph.m_imageA);
  EXPECT_EQ(graph.m_operator->getInputs()[0].getInputIndex(), 3u);
  EXPECT_EQ(graph.m_operator->getInputs()[1].getObject(), graph.m_function);
  EXPECT_EQ(graph.m_function->getInputs()[0].getObject(), graph.m_imageB);
  // The scalar lies two levels below the stage, reached through the operator and then the function
  // node. This check proves that the walk goes on into the inputs of nodes it has just bound.
  EXPECT_EQ(graph.m_function->getInputs()[1].getObject(), graph.m_scalar);
  EXPECT_EQ(graph.m_function->getInputs()[1].getInputIndex(), 2u);
  zor::ILightingMaterialStage* lighting = material->getLightingStage();
  EXPECT_EQ(lighting->getDiffuse().getObject(), graph.m_scalar);
  EXPECT_EQ(lighting->getLightMap().getObject(), graph.m_program);
  // Its own input, a zero GUID, a GUID the map lacks, the emissive stage and the inputs of a
  // shader-program node are left alone.
  EXPECT_EQ(lighting->getInput().getObject(), nullptr);
  EXPECT_EQ(lighting->getAmbient().getObject(), nullptr);
  EXPECT_EQ(lighting->getAmbient().getInputIndex(), 4u);
  EXPECT_EQ(lighting->getSpecular().getObject(), nullptr);
  EXPECT_EQ(textOf(lighting->getSpecular().getGUID()), "70000000-0000-0000-0000-000000000007");
  EXPECT_EQ(material->getEmissiveStage()->getMask().getObject(), nullptr);
  // The light map reference to this node is bound, but the walk stops there: its input still has
  // no object although image A is in the map.
  EXPECT_EQ(graph.m_program->getInputs()[0].getObject(), nullptr);
  // Map order, not the order the graph reaches them.
  EXPECT_EQ(listed(material->getMaterialNodesWithTextures()), (std::vector<IObject*>{graph.m_imageB, graph.m_imageA}));

  // A disabled stage is not bound, yet the image nodes are listed again, once each.
  Graph disabled;
  disabled.m_material->getMutableBaseColorStage(FALSE)->setEnabled(FALSE);
  disabled.m_material->getMutableLightingStage(FALSE)->setEnabled(FALSE);
  disabled.m_material->relocateMaterialNodes();
  // The second call is the point here. If relocation appended to the old list instead of starting
  // afresh, the size checked below would be 4 and not 2.
  disabled.m_material->relocateMaterialNodes();
  EXPECT_EQ(disabled.m_material->getBaseColorStage()->getInput().getObject(), nullptr);
  // The operator's own inputs stay unbound as well, because binding starts at enabled stages and
  // none of them leads to this node any more.
  EXPECT_EQ(disabled.m_operator->getInputs()[0].getObject(), nullptr);
  EXPECT_EQ(disabled.m_material->getLightingStage()->getDiffuse().getObject(), nullptr);
  EXPECT_EQ(listed(disabled.m_material->getMaterialNodesWithTextures()).size(), 2u);
}

// A graph that leads back into itself is bound up to the reference that closes the cycle, which
// stays unbound (a bound one would keep the cycle's nodes alive for ever), with one WARN naming
// the node met again; the walk returns.
TEST_F(MaterialTest, ACycleBindsUpToTheReferenceThatClosesItAndWarnsOnceNamingTheNode) {
  // Three nodes form a ring through other nodes; one node forms the shortest cycle, an input that
  // names its own node.
  for (int nodes : {3, 1}) {
    SCOPED_TRACE(nodes);
    zor::Material* material = new zor::Material();
    std::vector<zor::OperatorMaterialNode*> ring;
    for (int i = 0; i < nodes; ++i) {
      ring.push_back(addNode(material, new zor::OperatorMaterialNode()));
    }
    for (int i = 0; i < nodes; ++i) {
      // The modulo closes the ring. With three nodes the inputs run 0 to 1, 1 to 2 and 2 to 0;
      // with one node, 0 points to 0.
      ring[i]->getMutableInputs().pushBack(to(ring[(i + 1) % nodes]));
    }
    // A second stage entering the ring elsewhere meets no new cycle.
    material->getMutableBaseColorStage(FALSE)->setEnabled(TRUE);
    material->getMutableBaseColorStage(FALSE)->setInput(to(ring[0]));
    material->getMutableLightingStage(FALSE)->setEnabled(TRUE);
    // With three nodes this stage enters at node 2, whose input is the very reference that closes
    // the cycle. It must neither bind that reference nor add a second warning.
    material->getMutableLightingStage(FALSE)->setDiffuse(to(ring[nodes - 1]));
    const std::string log = captureStdout([&] { material->relocateMaterialNodes(); });
    EXPECT_EQ(countOf(log, "WARN"), 1u) << log;
    // The base colour stage enters at node 0, so node 0 is the one met again and the one whose
    // GUID the warning has to name.
    EXPECT_TRUE(contains(log, textOf(ring[0]->getGUID()))) << log;
    EXPECT_EQ(material->getBaseColorStage()->getInput().getObject(), ring[0]);
    EXPECT_EQ(material->getLightingStage()->getDiffuse().getObject(), ring[nodes - 1]);
    // Covers the references before the closing one: 0 to 1 and 1 to 2 in the ring of three. For a
    // single node the loop body does not run, since its only reference is the closing one.
    for (int i = 0; i + 1 < nodes; ++i) {
      EXPECT_EQ(ring[i]->getInputs()[0].getObject(), ring[i + 1]) << i;
    }
    EXPECT_EQ(ring[nodes - 1]->getInputs()[0].getObject(), nullptr);
    // The closing reference loses only its pointer. Its GUID still names node 0, so the cycle
    // remains part of the material's data and would be written out with it.
    EXPECT_EQ(ring[nodes - 1]->getInputs()[0].getGUID(), ring[0]->getGUID());
    material->release();
  }
}

// The walk keeps its own stack: a chain far deeper than the thread's stack would allow for a
// recursive walk binds to its end.
TEST_F(MaterialTest, ALongChainOfNodesBindsToItsEnd) {
  zor::Material* material = new zor::Material();
  const int length = 100000;
  zor::OperatorMaterialNode* previous = nullptr;
  zor::OperatorMaterialNode* first = nullptr;
  for (int i = 0; i < length; ++i) {
    zor::OperatorMaterialNode* node = addNode(material, new zor::OperatorMaterialNode());
    // The link is made from the previous node to the new one, because a reference needs the GUID
    // of a node that already exists. The first pass has no previous node and records the head of
    // the chain instead.
    if (previous != nullptr) {
      previous->getMutableInputs().pushBack(to(node));
    } else {
      first = node;
    }
    previous = node;
  }
  zor::ScalarMaterialNode* end = addNode(material, new zor::ScalarMaterialNode());
  previous->getMutableInputs().pushBack(to(end));
  material->getMutableBaseColorStage(FALSE)->setEnabled(TRUE);
  material->getMutableBaseColorStage(FALSE)->setInput(to(first));
  material->relocateMaterialNodes();
  // Checking the last operator is enough. The walk starts at the head and can reach this input
  // only by going through the 99,999 operators before it.
  EXPECT_EQ(previous->getInputs()[0].getObject(), end);
  // The bindings point one way down the chain, so releasing the material frees it all.
  material->release();
}

// Binary formats write the resource part and the nine keys in one pass; text formats write none
// of the material's keys among the first pass's attributes.
TEST_F(MaterialTest, TheNineKeysFollowTheResourcePartInOrderInTheValuePassOnly) {
  Graph graph;
  // The Graph helper leaves these four members unmade, and a null member is left out of the
  // document. Creating them brings all nine of the material's keys into the recording.
  graph.m_material->getMutableDisplacementStage(FALSE);
  graph.m_material->getMutableOpacityStage(FALSE);
  graph.m_material->getMutableVertexAttributesLayout(FALSE);
  graph.m_material->getMutableUniformBufferDescriptor(FALSE);
  zor_test::RecordingSerializer raw(zor_test::RecordingFormatEnum::RAW);
  zor::bool_t flag = FALSE;
  // FALSE asks for the values rather than the declarations, so the recorder fills m_document. Its
  // entries are the top-level keys, and anything inside a stage or node sits in a nested entry.
  ASSERT_TRUE(graph.m_material->writeSerialized(&raw, FALSE, flag));
  std::vector<std::string> names;
  for (const zor_test::RecordedEntry& entry : raw.m_document.m_entries) {
    names.push_back(entry.m_name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"guid", "name", "label", "groupName", "groupLabel", "readme",
                                             "thumbnailResourceIDs", "displacementStage", "baseColorStage",
                                             "lightingStage", "opacityStage", "emissiveStage",
                                             "discardAlphaThreshold", "nodes", "vertexAttributesLayout",
                                             "uniformBufferDescriptor"}));
  // The material holds its nodes in a hash map but writes them as a plain list. Each node carries
  // its own GUID, so a reader can rebuild the keys from the items.
  const zor_test::RecordedEntry* nodes = raw.m_document.find("nodes");
  ASSERT_NE(nodes, nullptr);
  EXPECT_EQ(nodes->m_typeName, "ListOfObjects");

  zor_test::RecordingSerializer xml(zor_test::RecordingFormatEnum::TEXT);
  ASSERT_TRUE(graph.m_material->writeSerialized(&xml, FALSE, flag));
  // Joins the logged calls into one text so that positions can be compared. A newline after each
  // call keeps two neighbouring calls from forming a false match.
  const std::string calls = [&] {
    std::string all;
    for (const std::string& call : xml.m_calls) {
      all += call + "\n";
    }
    return all;
  }();
  // The leading space matches the key as an argument of a call and not as the tail of a longer
  // name. A count of 1 means that only one of the two text passes wrote it.
  for (const char* key : {" displacementStage", " discardAlphaThreshold", " nodes", " uniformBufferDescriptor"}) {
    EXPECT_EQ(countOf(calls, key), 1u) << key << "\n" << calls;
  }
  // The first pass ends where the material's own keys would begin.
  EXPECT_LT(calls.find(" groupLabel"), calls.find(" readme")) << calls;
  EXPECT_LT(calls.find(" readme"), calls.find(" displacementStage")) << calls;
}

// The exact XML and JSON of a small material: the stage's flag among its attributes, the nodes as
// a list, and the keys in the table's order.
TEST_F(MaterialTest, ASmallMaterialHasItsPinnedTextDocuments) {
  // Fixed GUIDs replace those the objects would otherwise have, because the documents below are
  // compared character by character.
  zor::Material* material = withGUID(new zor::Material(), "10000000-0000-0000-0000-000000000001");
  material->setName(String("M"));
  material->setDiscardAlphaThreshold(0.5f);
  zor::ScalarMaterialNode* scalar =
      addNode(material, withGUID(new zor::ScalarMaterialNode(), "20000000-0000-0000-0000-000000000002"));
  zor::IBaseColorMaterialStage* base = material->getMutableBaseColorStage(FALSE);
  // The return value is not needed, since the helper changes the object in place and returns the
  // same pointer. This has to happen before the document is written.
  withGUID(base, "30000000-0000-0000-0000-000000000003");
  base->setEnabled(TRUE);
  base->setInput(to(scalar, 1));
  // Stages that were never made have no element at all, while empty resource fields such as readme
  // and thumbnailResourceIDs are still written. The threshold 0.5 appears with nine decimals.
  EXPECT_EQ(document(material, "xml"),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<fileHeader format=\"xml\" version=\"100\">\n"
            "    <info> \"\" </info>\n"
            "</fileHeader>\n"
            "<fileObject className=\"Material\" classGUID=\"1d2a949a-4fce-4cd2-83b2-6a57963d7af0\" "
            "guid=\"10000000-0000-0000-0000-000000000001\" name=\"M\" label=\"\" groupName=\"\" groupLabel=\"\">\n"
            "    <readme> \"\" </readme>\n"
            "    <thumbnailResourceIDs />\n"
            "    <baseColorStage className=\"BaseColorMaterialStage\" classGUID=\"496ea4e7-8091-43b4-b5d8-5d6a2416b6b4\" "
            "guid=\"30000000-0000-0000-0000-000000000003\" enabled=\"TRUE\">\n"
            "        <input guidRef=\"20000000-0000-0000-0000-000000000002\" inputIndex=\"1\" />\n"
            "    </baseColorStage>\n"
            "    <discardAlphaThreshold> 0.500000000 </discardAlphaThreshold>\n"
            "    <nodes className=\"ListOfObjects\" classGUID=\"5deface1-0c16-47c9-b72a-cb416064089a\" guid=\"\">\n"
            "        <objects>\n"
            "            <item className=\"ScalarMaterialNode\" classGUID=\"f47ccd03-bed5-4751-afe1-b1ec4c4c56f4\" "
            "guid=\"20000000-0000-0000-0000-000000000002\">\n"
            "                <value>\n"
            "                    <staticValue> 0 </staticValue>\n"
            "                    <inputType> STATIC_VALUE </inputType>\n"
            "                    <inputIndex> 0 </inputIndex>\n"
            "                </value>\n"
            "            </item>\n"
            "        </objects>\n"
            "    </nodes>\n"
            "</fileObject>");
  // The same content in the same key order as the XML. What are attributes there come first on the
  // object's opening line here, and nested members follow on lines of their own.
  EXPECT_EQ(document(material, "json"),
            "\"fileHeader\":{\"format\":\"json\", \"version\":100, \n"
            "    \"info\":\"\"}, \n"
            "\"fileObject\":{\"className\":\"Material\", \"classGUID\":\"1d2a949a-4fce-4cd2-83b2-6a57963d7af0\", "
            "\"guid\":\"10000000-0000-0000-0000-000000000001\", \"name\":\"M\", \"label\":\"\", \"groupName\":\"\", "
            "\"groupLabel\":\"\", \n"
            "    \"readme\":\"\", \n"
            "    \"thumbnailResourceIDs\":[], \n"
            "    \"baseColorStage\":{\"className\":\"BaseColorMaterialStage\", "
            "\"classGUID\":\"496ea4e7-8091-43b4-b5d8-5d6a2416b6b4\", \"guid\":\"30000000-0000-0000-0000-000000000003\", "
            "\"enabled\":TRUE, \n"
            "        \"input\":{\"guidRef\":\"20000000-0000-0000-0000-000000000002\", \"inputIndex\":1}\n"
            "    }, \n"
            "    \"discardAlphaThreshold\":0.500000000, \n"
            "    \"nodes\":{\"className\":\"ListOfObjects\", \"classGUID\":\"5deface1-0c16-47c9-b72a-cb416064089a\", "
            "\"guid\":\"\", \n"
            "        \"objects\":[\n"
            "            {\"className\":\"ScalarMaterialNode\", \"classGUID\":\"f47ccd03-bed5-4751-afe1-b1ec4c4c56f4\", "
            "\"guid\":\"20000000-0000-0000-0000-000000000002\", \n"
            "                \"value\":{\n"
            "                    \"staticValue\":0, \n"
            "                    \"inputType\":\"STATIC_VALUE\", \n"
            "                    \"inputIndex\":0}\n"
            "            }\n"
            "        ]\n"
            "    }\n"
            "}");
  for (const char* format : FORMATS) {
    zor::Material* loaded = roundTrip<zor::Material>(material, format);
    ASSERT_NE(loaded, nullptr) << format;
    // Each loaded material is compared through its XML, whichever format it came from. One
    // readable text thus shows what any format lost, and a failure prints a usable difference.
    EXPECT_EQ(document(loaded, "xml"), document(material, "xml")) << format;
    loaded->release();
  }
  material->release();
}

// The viewer's image material comes back from every format with its GUIDs, unbound, and binds.
TEST_F(MaterialTest, TheImageMaterialRoundTripsThroughEveryFormatAndBindsAfterReading) {
  zor::IImageTexture2D* texture = zor_createObject<zor::IImageTexture2D>();
  zor::IMaterial* material = zor_createImageMaterial(String("CompositionImageMaterial"), texture);
  const GUID_t materialGUID = material->getGUID();
  ASSERT_EQ(material->getNodes()->getSize(), 1u);
  IObject* node = material->getNodes()->frontConst();
  auto* image = dynamic_cast<zor::IImageTexture2DMaterialNode*>(node);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(std::string(material->getName().getData()), "CompositionImageMaterial");
  EXPECT_TRUE(material->getBaseColorStage()->isEnabled());
  // The creating function has already bound the input, so the material can be used without a
  // relocation. That differs from a material that was read, as the loop below shows.
  EXPECT_EQ(material->getBaseColorStage()->getInput().getObject(), node);
  EXPECT_EQ(image->getTexture().staticValue.getGUID(), texture->getGUID());
  EXPECT_EQ(image->getTexture().attributeSlot, zor::SamplerControlLevel::NO_SLOT);
  // These pin the values the creating function chooses for the image node. They would otherwise
  // change unnoticed, since the round trip below does not look at them.
  EXPECT_EQ(image->getHExtend().staticValue, 0);
  EXPECT_EQ(image->getVExtend().staticValue, 0);
  EXPECT_EQ(image->getFiltering().staticValue, 1);
  EXPECT_EQ(image->getTransform().staticValue, zor::Matrix3x3<float>());

  for (const char* format : FORMATS) {
    SCOPED_TRACE(format);
    zor::Material* loaded = roundTrip<zor::Material>(material, format);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getGUID(), materialGUID);
    EXPECT_EQ(std::string(loaded->getName().getData()), "CompositionImageMaterial");
    ASSERT_NE(loaded->getNodes(), nullptr);
    ASSERT_EQ(loaded->getNodes()->getSize(), 1u);
    // The node is looked up by the original's GUID, which shows that reading rebuilt the map under
    // the right key. The iterator is used again after binding to compare the pointers.
    zor::IHashMapOfObjects<GUID_t>::const_iterator it = loaded->getNodes()->findConst(node->getGUID());
    ASSERT_NE(it, loaded->getNodes()->endConst());
    // Reading restores data and not links: there is no texture list and the input has only its
    // GUID. A caller must relocate before following any reference.
    EXPECT_EQ(loaded->getMaterialNodesWithTextures(), nullptr);
    EXPECT_EQ(loaded->getBaseColorStage()->getInput().getObject(), nullptr);
    EXPECT_EQ(loaded->getBaseColorStage()->getInput().getGUID(), node->getGUID());
    EXPECT_EQ(dynamic_cast<zor::IImageTexture2DMaterialNode*>(it->m_second)->getTexture().staticValue.getGUID(),
              texture->getGUID());
    loaded->relocateMaterialNodes();
    EXPECT_EQ(loaded->getBaseColorStage()->getInput().getObject(), it->m_second);
    // The list holds the loaded material's own node and not the original's, although both have the
    // same GUID.
    EXPECT_EQ(listed(loaded->getMaterialNodesWithTextures()), std::vector<IObject*>{it->m_second});
    loaded->release();
  }

  // A clone holds new members equal to the source's, and no list until it is bound.
  material->relocateMaterialNodes();
  IObject* clone = material->clone();
  zor::IMaterial* copy = dynamic_cast<zor::IMaterial*>(clone);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->getBaseColorStage(), material->getBaseColorStage());
  EXPECT_NE(copy->getNodes(), material->getNodes());
  EXPECT_EQ(copy->getMaterialNodesWithTextures(), nullptr);
  EXPECT_EQ(copy->getBaseColorStage()->getInput().getObject(), nullptr);
  // Equal text means that the clone keeps the GUIDs of the source, the material's own included.
  // The bindings do not appear in a document, so they cannot make the two differ.
  EXPECT_EQ(document(copy, "xml"), document(material, "xml"));
  clone->release();
  material->release();
  texture->release();
}

TEST_F(MaterialTest, ANewGUIDForANodeKeepsItInTheMapUnderTheNewKeyAndBound) {
  Graph graph;
  // Binding comes first, because the test is about which pointers survive the replacement. On an
  // unbound graph the null checks would hold for the wrong reason.
  graph.m_material->relocateMaterialNodes();
  // The old GUID is copied out before the replacement, since the node will report the new one
  // afterwards and the old key could no longer be looked up.
  const GUID_t old = graph.m_scalar->getGUID();
  const GUID_t renamed = guidOf("40000000-0000-0000-0000-000000000004");
  const GUID_t renamedOperator = guidOf("50000000-0000-0000-0000-000000000005");
  zor::HashMap<GUID_t, GUID_t> map;
  map.pushBack(old, renamed, nullptr);
  map.pushBack(graph.m_operator->getGUID(), renamedOperator, nullptr);
  graph.m_material->replaceGUIDsWhereAvailable(TRUE, map);
  const zor::IHashMapOfObjects<GUID_t>* nodes = graph.m_material->getNodes();
  // The old key must be gone, the new one must lead to the same node object, and the size must
  // still be 6. Together these show that the entry was moved and not added a second time.
  EXPECT_EQ(nodes->findConst(old), nodes->endConst());
  ASSERT_NE(nodes->findConst(renamed), nodes->endConst());
  EXPECT_EQ(nodes->findConst(renamed)->m_second, graph.m_scalar);
  EXPECT_EQ(nodes->getSize(), 6u);
  // A stage's own input is re-pointed: it names the new GUID and must be bound again.
  EXPECT_EQ(graph.m_material->getBaseColorStage()->getInput().getGUID(), renamedOperator);
  EXPECT_EQ(graph.m_material->getBaseColorStage()->getInput().getObject(), nullptr);
  graph.m_material->relocateMaterialNodes();
  // The operator can be found again because the map key and the stage's GUID were both changed to
  // the same new value.
  EXPECT_EQ(graph.m_material->getBaseColorStage()->getInput().getObject(), graph.m_operator);
  // The lighting and emissive references keep their binding under the new GUID; the function
  // node's input too.
  EXPECT_EQ(graph.m_material->getLightingStage()->getDiffuse().getGUID(), renamed);
  EXPECT_EQ(graph.m_material->getLightingStage()->getDiffuse().getObject(), graph.m_scalar);
  // Only the GUID is checked for the mask, because relocation does not bind the emissive stage and
  // there was no pointer to keep.
  EXPECT_EQ(graph.m_material->getEmissiveStage()->getMask().getGUID(), renamed);
  EXPECT_EQ(graph.m_function->getInputs()[1].getGUID(), renamed);
  EXPECT_EQ(graph.m_function->getInputs()[1].getObject(), graph.m_scalar);
}

// Outside input: a stage of a class this program cannot make reads as no stage; two nodes under
// one GUID refuse the whole read, naming the GUID, and leave nothing behind.
TEST_F(MaterialTest, AnUnknownStageReadsAsNoneAndADuplicatedNodeGUIDRefusesTheRead) {
  Graph graph;
  const std::string xml = document(graph.m_material, "xml");
  // The class name and the class GUID are both changed, here and in the load below, so that
  // neither of them leads the factory back to the real class.
  const std::string unknownStage =
      replaced(xml, "className=\"EmissiveMaterialStage\"", "className=\"NoSuchMaterialStage\"");
  zor::Material* loaded = nullptr;
  captureStdout([&] { loaded = load<zor::Material>(
                          replaced(unknownStage, "classGUID=\"15b1ad56-b675-445d-9518-daefb23d9a40\"",
                                   "classGUID=\"15b1ad56-0000-0000-0000-daefb23d9a40\""),
                          "xml"); });
  ASSERT_NE(loaded, nullptr);
  // The damage stays local: the unknown stage is dropped while the lighting stage and all six
  // nodes still load.
  EXPECT_EQ(loaded->getEmissiveStage(), nullptr);
  EXPECT_NE(loaded->getLightingStage(), nullptr);
  EXPECT_EQ(loaded->getNodes()->getSize(), 6u);
  loaded->release();

  for (const char* format : {"xml", "json"}) {
    SCOPED_TRACE(format);
    // The key and its opening quote are part of the search text. That selects a node's own guid
    // and leaves guidRef values alone, so only image A is renamed to the GUID of image B.
    const std::string quote = std::string(format) == "xml" ? "guid=\"" : "\"guid\":\"";
    const std::string twice = replaced(document(graph.m_material, format), quote + textOf(graph.m_imageA->getGUID()),
                                       quote + textOf(graph.m_imageB->getGUID()));
    zor::Material* refused = nullptr;
    const std::string log = captureStdout([&] { refused = load<zor::Material>(twice, format); });
    EXPECT_EQ(refused, nullptr);
    // Should the read succeed after all, the expectation above has already failed, and the object
    // is released so that the failure does not leak a material as well.
    if (refused != nullptr) {
      refused->release();
    }
    EXPECT_EQ(countOf(log, "WARN  graphics"), 1u) << log;
    // The message has to name the shared GUID, which is the one detail that lets someone find the
    // two nodes in a large document.
    EXPECT_TRUE(contains(log, "two nodes with GUID:" + textOf(graph.m_imageB->getGUID()))) << log;
  }
}

// A read reached without the clearing that normally precedes it gives back what the members held.
TEST_F(MaterialTest, ReadingIntoAFilledMaterialReleasesWhatItHeld) {
  Graph source;
  zor_test::RecordingSerializer recorder(zor_test::RecordingFormatEnum::RAW);
  zor::bool_t flag = FALSE;
  ASSERT_TRUE(source.m_material->writeSerialized(&recorder, FALSE, flag));
  Graph target;
  // The target is bound and given a layout first, so the read meets a texture list, live pointers
  // and a member that the source does not have.
  target.m_material->relocateMaterialNodes();
  target.m_material->getMutableVertexAttributesLayout(FALSE);
  // TRUE takes a reference for the test. Without it the old map could be destroyed during the
  // read, and asking for its count afterwards would touch freed memory.
  zor::IHashMapOfObjects<GUID_t>* oldNodes = target.m_material->getMutableNodes(TRUE);
  zor_test::RecordingDeserializer replay(recorder.m_document, zor_test::RecordingFormatEnum::RAW);
  // Calls the material's own part of the read directly, so the members are still filled when it
  // starts. It must therefore let go of each old member itself before storing the new one.
  ASSERT_TRUE(target.m_material->getMaterialReserved()->readSerialized_This(&replay));
  EXPECT_NE(target.m_material->getNodes(), oldNodes);
  // A count of 0 means that the test's reference is the only one left, so the material gave its
  // own back exactly once. The release at the end then destroys the old map.
  EXPECT_EQ(oldNodes->getRefCount(), 0u);
  // The source had no layout, so the target's must be gone too. A key that is absent clears the
  // member and does not keep the earlier value.
  EXPECT_EQ(target.m_material->getVertexAttributesLayout(), nullptr);
  EXPECT_EQ(target.m_material->getNodes()->getSize(), 6u);
  ASSERT_NE(target.m_material->getNodes()->findConst(source.m_scalar->getGUID()),
            target.m_material->getNodes()->endConst());
  oldNodes->release();
}

// A stated count far beyond the nodes present sizes nothing: the read ends where the nodes do.
TEST_F(MaterialTest, AStatedCountBeyondTheNodesPresentAllocatesNothingForTheMissingOnes) {
  Graph source;
  source.m_material->deleteBaseColorStage();
  source.m_material->deleteLightingStage();
  source.m_material->deleteEmissiveStage();
  // Drops the whole map with the graph's nodes; the addNode calls below make a new one. The stages
  // go first, which leaves nothing but two simple nodes in the recording.
  source.m_material->deleteNodes();
  addNode(source.m_material, new zor::ScalarMaterialNode());
  addNode(source.m_material, new zor::ColorRGBAMaterialNode());
  zor_test::RecordingSerializer recorder(zor_test::RecordingFormatEnum::RAW);
  zor::bool_t flag = FALSE;
  ASSERT_TRUE(source.m_material->writeSerialized(&recorder, FALSE, flag));
  // Points into the recorded document itself, so the change made below is what the replay will
  // read. No entries are added in between, so the pointer stays valid.
  zor_test::RecordedEntry* nodes = nullptr;
  for (zor_test::RecordedEntry& entry : recorder.m_document.m_entries) {
    if (entry.m_name == "nodes") {
      nodes = &entry;
    }
  }
  ASSERT_NE(nodes, nullptr);
  bool counted = false;
  ASSERT_NE(nodes->m_node, nullptr);
  for (zor_test::RecordedEntry& entry : nodes->m_node->m_entries) {
    if (entry.m_name == "objects") {
      EXPECT_EQ(entry.m_count, 2u);
      // Replaces the true count of 2 with 4,294,967,295, the largest 32-bit value. Reserving room
      // for that many items up front would exhaust memory before the first node was read.
      entry.m_count = 0xFFFFFFFFu;
      counted = true;
    }
  }
  // Guards the test itself: if the entry had another name, the count would stay correct and the
  // read below would not meet the case at all.
  ASSERT_TRUE(counted);
  zor_test::RecordingDeserializer replay(recorder.m_document, zor_test::RecordingFormatEnum::RAW);
  zor::Material* target = new zor::Material();
  const zor::bool_t read = target->readSerialized(&replay);
  // The read reports failure after the two nodes that exist, and the target is left without a node
  // map rather than with a partly filled one.
  EXPECT_EQ(read, FALSE);
  EXPECT_EQ(target->getNodes(), nullptr);
  target->release();
}

}  // namespace zor_material_test_material
