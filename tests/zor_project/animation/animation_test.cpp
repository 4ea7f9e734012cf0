// Animation nodes, actions and animations: what a new node stores, the copies and GUID walks that
// the element model relies on, actions filed under their own names on a read, and what the
// readers refuse.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/project/i_animation.h"
#include "zor_common/project/i_animation_action.h"
#include "zor_common/project/i_animation_node.h"
#include "zor_common/project/i_element.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/project_test_support.h"
#include "zor_project/solids/solid_seeds.h"

namespace zor_animation_test {

using namespace zor;
using zor_element_test::OBJECT_FORMATS;
using zor_element_test::ObjectFormat;
using zor_element_test::readDocument;
using zor_element_test::writeDocument;

// The tests build nodes, actions and animations by hand, then clone, remap or write and read them.
// Objects are reference counted: whatever a test creates, clones or reads it releases itself,
// while nodes and maps reached through a getter are borrowed unless the getter was asked for a
// reference with TRUE. ProjectTest supplies the set-up.
class AnimationTest : public zor_project_test::ProjectTest {};

// Three distinct element identities; the remapping tests use them as keys, as replacements and as
// a GUID the map does not hold.
const GUID_t ELEMENT_A = zor_makeGUID("11111111-2222-4333-8444-555555555555");
const GUID_t ELEMENT_B = zor_makeGUID("66666666-7777-4888-8999-aaaaaaaaaaaa");
const GUID_t ELEMENT_C = zor_makeGUID("bbbbbbbb-cccc-4ddd-8eee-ffffffffffff");

// Reads a document and returns it as I, with a reference the caller must release. The result is
// null both when the read was refused and when the object is of another class.
template <typename I>
I* readAs(const char* p_deserializer, const std::string& p_bytes) {
  IObject* object = readDocument(p_deserializer, p_bytes);
  I* read = object != nullptr ? dynamic_cast<I*>(object) : nullptr;
  // An object of another class is released here, since the caller gets only null and could not do
  // it.
  if (read == nullptr && object != nullptr) {
    object->release();
  }
  return read;
}

// Copies the characters out, so that checks compare contents and print readable text on failure.
std::string text(const String& p_text) { return std::string(p_text.getData()); }

// A node of element p_guid named p_name with one key on each track, at p_time.
template <typename T>
IAnimationNode<T>* makeNode(const GUID_t& p_guid, const char* p_name, double p_time) {
  IAnimationNode<T>* node = zor_createObject<IAnimationNode<T>>();
  // ASSERT_NE returns without a value, so it cannot stand in a function that returns a pointer;
  // the EXPECT form records the failure instead.
  EXPECT_NE(node, nullptr);
  node->getMutableNodeRef().setGUID(p_guid);
  node->setNodeName(String(p_name));
  AnimationPositionKey<T> position;
  position.m_time = p_time;
  position.m_value = Vector3<T>(1, 2, 3);
  node->getMutablePositionKeys().pushBack(position);
  AnimationRotationKey<T> rotation;
  rotation.m_time = p_time;
  // The w of 1 is the only component that is not zero, which is why the clone test reads w back.
  rotation.m_value = Vector4<T>(0, 0, 0, 1);
  node->getMutableRotationKeys().pushBack(rotation);
  AnimationScaleKey<T> scale;
  scale.m_time = p_time;
  scale.m_value = Vector3<T>(2, 2, 2);
  node->getMutableScaleKeys().pushBack(scale);
  return node;
}

// An action named p_name holding p_node (the caller keeps its reference).
template <typename T>
IAnimationAction<T>* makeAction(const char* p_name, double p_duration, IObject* p_node) {
  IAnimationAction<T>* action = zor_createObject<IAnimationAction<T>>();
  EXPECT_NE(action, nullptr);
  action->setName(String(p_name));
  action->setDuration(p_duration);
  // FALSE asks for the array without an extra reference, so there is nothing to release here.
  action->getMutableNodes(FALSE)->pushBack(p_node);
  return action;
}

// Walks from the animation to its action by map key and on to the node at p_index. It gives null
// when a step finds nothing or another class, so callers can assert on one pointer. The node is
// borrowed and lives only as long as the animation holds it.
template <typename T>
IAnimationNode<T>* nodeOf(const IAnimation<T>* p_animation, const char* p_action, uint32_t p_index = 0) {
  // The const is cast away for the lookup alone; the map is not changed here.
  IHashMapOfObjects<String>* actions = const_cast<IHashMapOfObjects<String>*>(p_animation->getActions());
  if (actions == nullptr) {
    return nullptr;
  }
  auto it = actions->find(String(p_action));
  if (it == actions->end()) {
    return nullptr;
  }
  IAnimationAction<T>* action = dynamic_cast<IAnimationAction<T>*>(it->m_second);
  // The order matters: the array must exist before its size is asked for, and the index must be
  // below the size before the raw data is indexed further down.
  if (action == nullptr || action->getNodes() == nullptr || action->getNodes()->getSize() <= p_index) {
    return nullptr;
  }
  return dynamic_cast<IAnimationNode<T>*>(action->getNodes()->getData()[p_index]);
}

TEST_F(AnimationTest, ANewNodeStoresAnEmptyReferenceNameAndTracksAsElementsAndReadsBackEmpty) {
  IAnimationNode<float>* node = zor_createObject<IAnimationNode<float>>();
  ASSERT_NE(node, nullptr);
  const std::string xml = writeDocument("XmlSerializer", node);
  // Nothing of the node is an attribute of its element: every key is a child, written in the
  // second pass, the reference with an empty GUID text.
  EXPECT_EQ(xml.find("nodeName="), std::string::npos) << xml;
  // The names are searched without a closing bracket, so a child matches whether or not it carries
  // attributes.
  for (const char* child : {"<nodeRef", "<nodeName", "<positionKeys", "<rotationKeys", "<scaleKeys"}) {
    EXPECT_NE(xml.find(child), std::string::npos) << child << "\n" << xml;
  }
  EXPECT_NE(xml.find("guidRef=\"\""), std::string::npos) << xml;
  const std::string json = writeDocument("JsonSerializer", node);
  EXPECT_NE(json.find("\"positionKeys\""), std::string::npos) << json;
  // The same empty node must survive each format; an absent or empty track has to come back as
  // size 0 and not fail the read.
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    IAnimationNode<float>* read = readAs<IAnimationNode<float>>(format.m_deserializer,
                                                                writeDocument(format.m_serializer, node));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getNodeRef().getGUID(), GUID_t());
    EXPECT_EQ(text(read->getNodeName()), "");
    EXPECT_EQ(read->getPositionKeys().getSize(), 0u);
    EXPECT_EQ(read->getRotationKeys().getSize(), 0u);
    EXPECT_EQ(read->getScaleKeys().getSize(), 0u);
    read->release();
  }
  node->release();
}

// The second position key is earlier than the first, 0.5 after 2.0, so a clone that sorted its
// keys by time would fail here. Binding the node to a live element shows that the copy takes over
// the GUID but not the object pointer.
TEST_F(AnimationTest, ACloneOfABoundNodeKeepsGUIDNameAndKeysInTheirOrderAndIsUnbound) {
  IElement* element = zor_createObject<IElement>();
  ASSERT_NE(element, nullptr);
  IAnimationNode<double>* node = makeNode<double>(ELEMENT_A, "arm", 2.0);
  AnimationPositionKey<double> earlier;
  // Only the time is set, as it alone is compared later to prove the order.
  earlier.m_time = 0.5;
  node->getMutablePositionKeys().pushBack(earlier);
  // The GUID stays ELEMENT_A, so binding adds the object without changing the identity the clone
  // must carry.
  node->getMutableNodeRef().refObject(element, ELEMENT_A);
  IAnimationNode<double>* copy = dynamic_cast<IAnimationNode<double>*>(node->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getNodeRef().getGUID(), ELEMENT_A);
  EXPECT_EQ(copy->getNodeRef().getObject(), nullptr);
  // Cloning must not unbind the source either.
  EXPECT_EQ(node->getNodeRef().getObject(), element);
  EXPECT_EQ(text(copy->getNodeName()), "arm");
  ASSERT_EQ(copy->getPositionKeys().getSize(), 2u);
  EXPECT_EQ(copy->getPositionKeys()[0].m_time, 2.0);
  EXPECT_EQ(copy->getPositionKeys()[1].m_time, 0.5);
  EXPECT_EQ(copy->getRotationKeys()[0].m_value.w, 1.0);
  EXPECT_EQ(copy->getScaleKeys()[0].m_value.x, 2.0);
  copy->release();
  node->release();
  element->release();
}

// The map holds ELEMENT_A and the default GUID, both leading to ELEMENT_B. ELEMENT_A is replaced
// and ELEMENT_C is not found. The default GUID stays as it is although the map has an entry for
// it, so an unset reference never turns into a real one.
TEST_F(AnimationTest, ReplacingGUIDsChangesTheElementReferenceOnlyWhenTheMapHoldsIt) {
  struct Case {
    const char* m_label;
    GUID_t m_held;
    bool m_mapped;
  };
  const Case cases[] = {{"mapped", ELEMENT_A, true}, {"not in the map", ELEMENT_C, false}, {"zero", GUID_t(), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_label);
    IAnimationNode<float>* node = makeNode<float>(c.m_held, "n", 0.0);
    // Cleared after the node was built, so that the flag read below can only come from the
    // replacement.
    node->getMutableNodeRef().setDirty(FALSE);
    HashMap<GUID_t, GUID_t> map;
    map.pushBack(ELEMENT_A, ELEMENT_B, nullptr);
    map.pushBack(GUID_t(), ELEMENT_B, nullptr);
    node->replaceGUIDsWhereAvailable(TRUE, map);
    EXPECT_EQ(node->getNodeRef().getGUID(), c.m_mapped ? ELEMENT_B : c.m_held);
    // The comparison with FALSE turns the bool_t into a bool that can be matched against m_mapped.
    EXPECT_EQ(node->getNodeRef().isDirty() != FALSE, c.m_mapped);
    node->release();
  }
}

// The map forms a chain, A to C and B to A. The node in "run" must go from B to A and stop there;
// a second pass over it would carry it on to C. Checking both actions shows that the walk does not
// end after the first.
TEST_F(AnimationTest, RemappingAnAnimationReachesTheNodesOfEveryActionAndAClonesKeysAreItsOwn) {
  IAnimationNode<float>* first = makeNode<float>(ELEMENT_A, "a", 1.0);
  IAnimationNode<float>* second = makeNode<float>(ELEMENT_B, "b", 1.0);
  IAnimationAction<float>* walk = makeAction<float>("walk", 1.0, first);
  IAnimationAction<float>* run = makeAction<float>("run", 2.0, second);
  IAnimation<float>* animation = zor_createObject<IAnimation<float>>();
  ASSERT_NE(animation, nullptr);
  ASSERT_TRUE(animation->getMutableActions(FALSE)->pushBack(String("walk"), walk, nullptr));
  ASSERT_TRUE(animation->getMutableActions(FALSE)->pushBack(String("run"), run, nullptr));

  // The remapping is done on the clone, so the original nodes can show afterwards whether anything
  // is shared.
  IAnimation<float>* copy = dynamic_cast<IAnimation<float>*>(animation->clone());
  ASSERT_NE(copy, nullptr);
  HashMap<GUID_t, GUID_t> map;
  map.pushBack(ELEMENT_A, ELEMENT_C, nullptr);
  map.pushBack(ELEMENT_B, ELEMENT_A, nullptr);
  copy->replaceGUIDsWhereAvailable(TRUE, map);
  ASSERT_NE(nodeOf(copy, "walk"), nullptr);
  EXPECT_EQ(nodeOf(copy, "walk")->getNodeRef().getGUID(), ELEMENT_C);
  EXPECT_EQ(nodeOf(copy, "run")->getNodeRef().getGUID(), ELEMENT_A);
  // The original still names ELEMENT_A, so the clone's node reference is separate.
  EXPECT_EQ(first->getNodeRef().getGUID(), ELEMENT_A);

  // Changes a key in the clone to 9.0; the original must keep its 1.0, which a shared key array
  // would not allow.
  nodeOf(copy, "walk")->getMutablePositionKeys()[0].m_time = 9.0;
  EXPECT_NE(nodeOf(copy, "walk"), first);
  EXPECT_EQ(first->getPositionKeys()[0].m_time, 1.0);

  // The test still holds the reference from each creation, so the actions and nodes are released
  // one by one after the animation.
  copy->release();
  animation->release();
  walk->release();
  run->release();
  first->release();
  second->release();
}

// The keys used when the map is filled differ on purpose from the action names. After the read
// "jump" must be found by its name, although it was filed under another key, and the two actions
// of one name must shrink to one, so three entries come back as two.
TEST_F(AnimationTest, ReadActionsAreFiledUnderTheirOwnNamesAndOfTwoOfOneNameTheFirstIsKept) {
  IAnimationNode<double>* node = makeNode<double>(ELEMENT_A, "a", 1.0);
  IAnimationAction<double>* jump = makeAction<double>("jump", 1.5, node);
  IAnimationAction<double>* first = makeAction<double>("twice", 1.0, node);
  IAnimationAction<double>* second = makeAction<double>("twice", 2.0, node);
  IAnimation<double>* animation = zor_createObject<IAnimation<double>>();
  ASSERT_NE(animation, nullptr);
  animation->setDuration(4.5);
  IHashMapOfObjects<String>* actions = animation->getMutableActions(FALSE);
  ASSERT_TRUE(actions->pushBack(String("under another key"), jump, nullptr));
  ASSERT_TRUE(actions->pushBack(String("first"), first, nullptr));
  ASSERT_TRUE(actions->pushBack(String("second"), second, nullptr));
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    // A name of its own for each format: the log folds a line repeated at once.
    const std::string twice = std::string("twice in ") + format.m_label;
    // Both actions are renamed in place; the map keeps its keys "first" and "second", so both are
    // still written.
    first->setName(String(twice.c_str()));
    second->setName(String(twice.c_str()));
    const std::string bytes = writeDocument(format.m_serializer, animation);
    zor_solid_seeds::writeSeed(bytes, "animation_double", format.m_label);
    IAnimation<double>* read = nullptr;
    // Only the read runs inside the capture, which hands its result out through the captured
    // pointer.
    const std::string log =
        zor_core_test::captureStdout([&] { read = readAs<IAnimation<double>>(format.m_deserializer, bytes); });
    ASSERT_NE(read, nullptr);
    EXPECT_NE(log.find("Animation action " + twice + " is stored twice, the later one is dropped"), std::string::npos) << log;
    EXPECT_EQ(read->getDuration(), 4.5);
    ASSERT_NE(read->getActions(), nullptr);
    EXPECT_EQ(read->getActions()->getSize(), 2u);
    ASSERT_NE(nodeOf(read, "jump"), nullptr);
    EXPECT_EQ(nodeOf(read, "jump")->getNodeRef().getGUID(), ELEMENT_A);
    IHashMapOfObjects<String>* readActions = read->getMutableActions(FALSE);
    // The duration tells the two apart: 1.0 belongs to the first action, and 2.0 would mean that
    // the later one had replaced it.
    EXPECT_EQ(dynamic_cast<IAnimationAction<double>*>(readActions->find(String(twice.c_str()))->m_second)->getDuration(),
              1.0);
    read->release();
  }
  animation->release();
  jump->release();
  first->release();
  second->release();
  node->release();
}

// Each document is written without complaint, since the collections accept any object; the class
// is checked on the read, which must give back nothing at all and not an object with the bad entry
// left out.
TEST_F(AnimationTest, EntriesOfAnotherClassInNodesOrActionsAreRefusedWithAWarn) {
  IElement* element = zor_createObject<IElement>();
  IAnimationNode<float>* node = makeNode<float>(ELEMENT_A, "a", 1.0);
  // The same template with double instead of float is a different class, so it must be refused
  // like an unrelated object.
  IAnimationAction<double>* otherType = zor_createObject<IAnimationAction<double>>();
  ASSERT_NE(otherType, nullptr);
  // A node array holding an element, and an animation holding a node and an action of the other
  // coordinate type where its actions go.
  IAnimationAction<float>* action = makeAction<float>("walk", 1.0, element);
  IAnimation<float>* withNode = zor_createObject<IAnimation<float>>();
  ASSERT_TRUE(withNode->getMutableActions(FALSE)->pushBack(String("walk"), node, nullptr));
  IAnimation<float>* withDouble = zor_createObject<IAnimation<float>>();
  ASSERT_TRUE(withDouble->getMutableActions(FALSE)->pushBack(String("walk"), otherType, nullptr));
  IObject* documents[] = {action, withNode, withDouble};
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    for (IObject* document : documents) {
      const std::string bytes = writeDocument(format.m_serializer, document);
      IObject* read = nullptr;
      const std::string log = zor_core_test::captureStdout([&] { read = readDocument(format.m_deserializer, bytes); });
      // A refused read returns null, so the loop has nothing to release.
      EXPECT_EQ(read, nullptr);
      EXPECT_NE(log.find("is not of the class this entry holds, read refused"), std::string::npos) << log;
    }
  }
  withDouble->release();
  withNode->release();
  action->release();
  otherType->release();
  node->release();
  element->release();
}

// The target starts with a name, a duration of 1.0 and a node, and the bytes carry "walk", 3.0 and
// an array with a foreign entry. After the failure neither set may remain, not even the name and
// duration that were readable.
TEST_F(AnimationTest, AFailedReadLeavesTheActionAsClearLeftIt) {
  IElement* element = zor_createObject<IElement>();
  IAnimationAction<float>* foreign = makeAction<float>("walk", 3.0, element);
  const std::string bytes = writeDocument("RawSerializer", foreign);
  IAnimationNode<float>* node = makeNode<float>(ELEMENT_A, "a", 1.0);
  IAnimationAction<float>* target = makeAction<float>("kept", 1.0, node);
  // The deserializer is driven by hand because the read must go into an existing object, which
  // readAs cannot do.
  IDeserializer* deserializer = dynamic_cast<IDeserializer*>(zor_createObjectFromName(String("RawDeserializer")));
  ASSERT_NE(deserializer, nullptr);
  bool_t found = FALSE;
  // The document is opened, then its root object, and only then may the target read; the two are
  // closed in the reverse order below.
  ASSERT_TRUE(deserializer->begin(bytes.data(), bytes.size()));
  ASSERT_TRUE(deserializer->beginReadSingleObject(String("root"), found));
  const std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(target->readSerialized(deserializer)); });
  deserializer->endReadSingleObject();
  deserializer->end();
  deserializer->release();
  EXPECT_EQ(text(target->getName()), "");
  EXPECT_EQ(target->getDuration(), 0.0);
  // The array itself is gone, not merely emptied, just as in an action that was never filled.
  EXPECT_EQ(target->getNodes(), nullptr);
  target->release();
  node->release();
  foreign->release();
  element->release();
}

// A getter for reading never creates the collection, while the mutable one creates it and then
// returns the same object as the reading getter.
TEST_F(AnimationTest, CollectionsAreMadeOnFirstUseAndAnAddedReferenceIsTheCallers) {
  IAnimationAction<float>* action = zor_createObject<IAnimationAction<float>>();
  EXPECT_EQ(action->getNodes(), nullptr);
  IArrayOfObjects* nodes = action->getMutableNodes(FALSE);
  EXPECT_EQ(action->getNodes(), nodes);
  // Drops the array, so the pointer in nodes must not be used after this.
  action->releaseNodes();
  EXPECT_EQ(action->getNodes(), nullptr);
  IAnimation<double>* animation = zor_createObject<IAnimation<double>>();
  IHashMapOfObjects<String>* actions = animation->getMutableActions(TRUE);
  // TRUE gave the caller a reference of its own. Giving it back must leave the map alive in the
  // animation, which the next two checks rely on.
  actions->release();
  EXPECT_EQ(animation->getActions(), actions);
  EXPECT_TRUE(animation->getActions()->isEmpty());
  animation->release();
  action->release();
}

}  // namespace zor_animation_test
