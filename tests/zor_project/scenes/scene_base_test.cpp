// The scene level, scene, stage and environment part: their identity, their keys in every format,
// the lists and packs they own, their copies and what their readers make of foreign classes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/project/i_scene.h"
#include "zor_common/project/i_scene_environment_part.h"
#include "zor_common/project/i_scene_level.h"
#include "zor_common/project/i_scene_stage.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/serialization/support/zbf_reader_document.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/project_test_support.h"

namespace zor_scene_base_test {

using namespace zor;
using zor_element_test::OBJECT_FORMATS;
using zor_element_test::ObjectFormat;
using zor_element_test::readDocument;
using zor_element_test::writeDocument;

// Runs the four scene classes through one shared identity and round trip check, then looks closer
// at the level, the one among them with a list of scenes. levelWithScenes builds the sample level,
// readAs brings a document back as an interface, and replaced edits stored text to imitate classes
// the factory does not know. Lists and packs come into being on the first mutable access, so the
// cases tell an absent member, which is null, from an empty one. Objects that are created, cloned
// or read must be released by the case that got them.
class SceneBaseTest : public zor_project_test::ProjectTest {};

// A root of another class is released before null is returned, so callers release only what they
// receive.
template <typename I>
I* readAs(const char* p_deserializer, const std::string& p_bytes) {
  IObject* object = readDocument(p_deserializer, p_bytes);
  I* typed = object != nullptr ? dynamic_cast<I*>(object) : nullptr;
  if (typed == nullptr && object != nullptr) {
    object->release();
  }
  return typed;
}

// Changes the first match only and works on its own copy of the text. A missing p_from records a
// failure and returns the text unchanged, so the calling test goes on.
std::string replaced(std::string p_text, const std::string& p_from, const std::string& p_to) {
  const size_t at = p_text.find(p_from);
  EXPECT_NE(at, std::string::npos) << p_from;
  if (at != std::string::npos) {
    p_text.replace(at, p_from.size(), p_to);
  }
  return p_text;
}

// Identity, the zbf structure table in key order, the name as the root's attribute in XML, and a
// named object holding a pack back from every format.
template <typename I>
void expectDocumentClass(const char* p_className, const GUID_t& p_guid, const std::vector<const char*>& p_keys) {
  SCOPED_TRACE(p_className);
  I* object = zor_createObject<I>();
  // A failed ASSERT in this helper leaves only the helper; the calling test still goes on to the
  // next class.
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(std::string(object->getClassName().getData()), p_className);
  EXPECT_TRUE(object->getClassGUID() == p_guid);
  EXPECT_TRUE(object->findClassGUID(p_guid));
  EXPECT_EQ(object->findInterfaceObjectByClassGUID(p_guid), object);
  EXPECT_EQ(object->getEmbeddedResourcesPack(), nullptr);
  // The object is still unnamed and has no pack here, yet its keys are looked for: zbf declares
  // them in its structure table whether or not a value is set.
  const std::string zbf = writeDocument("ZbfSerializer", object);
  size_t position = 0;
  for (const char* key : p_keys) {
    const size_t found = zbf.find(zor_zbf_test::base64(key), position);
    ASSERT_NE(found, std::string::npos) << key;
    position = found + 1;
  }
  object->setName(String("north"));
  // Called only for its effect of making the pack; with FALSE there is no reference to release.
  object->getMutableEmbeddedResourcesPack(FALSE);
  const std::string xml = writeDocument("XmlSerializer", object);
  // Cutting at the first '>' leaves the root's opening tag, so a name attribute on a nested object
  // can't satisfy the check.
  EXPECT_NE(xml.substr(0, xml.find('>')).find(" name=\"north\""), std::string::npos) << xml;
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, object);
    I* back = readAs<I>(format.m_deserializer, bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back->getName().getData()), "north");
    EXPECT_NE(back->getEmbeddedResourcesPack(), nullptr);
    EXPECT_NE(back->getEmbeddedResourcesPack(), object->getEmbeddedResourcesPack());
    EXPECT_EQ(writeDocument(format.m_serializer, back), bytes);
    // Clearing is tried on the copy, because the source has to stay filled for the next format in
    // the loop.
    back->clear();
    EXPECT_EQ(std::string(back->getName().getData()), "");
    EXPECT_EQ(back->getEmbeddedResourcesPack(), nullptr);
    back->release();
  }
  object->release();
}

TEST_F(SceneBaseTest, EachClassHasItsIdentityAndItsKeysInOrderAndRoundTripsInEveryFormat) {
  expectDocumentClass<ISceneLevel>("SceneLevel", ZOR_SCENE_LEVEL_CLASS_GUID,
                                   {"guid", "name", "scenes", "embeddedResourcesPack"});
  expectDocumentClass<IScene>("Scene", ZOR_SCENE_CLASS_GUID, {"guid", "name", "embeddedResourcesPack"});
  expectDocumentClass<ISceneStage>("SceneStage", ZOR_SCENE_STAGE_CLASS_GUID, {"guid", "name", "embeddedResourcesPack"});
  expectDocumentClass<ISceneEnvironmentPart>("SceneEnvironmentPart", ZOR_SCENE_ENVIRONMENT_PART_CLASS_GUID,
                                             {"guid", "name", "embeddedResourcesPack"});
}

// A level holding one scene and an empty pack: the name in the attribute pass, the nested
// objects in the second, the scene's absent pack left out.
const char* const LEVEL_XML =
    "<root className=\"SceneLevel\" classGUID=\"e1b33cbb-4ff3-4d22-a315-715241b1151c\" guid=\"\" name=\"first\">\n"
    "    <scenes className=\"ListOfObjects\" classGUID=\"5deface1-0c16-47c9-b72a-cb416064089a\" guid=\"\">\n"
    "        <objects>\n"
    "            <item className=\"Scene\" classGUID=\"97486df0-a610-419b-b9e2-f4b596aab89c\" guid=\"\" "
    "name=\"s1\" />\n"
    "        </objects>\n"
    "    </scenes>\n"
    "    <embeddedResourcesPack className=\"ResourcesPack\" classGUID=\"00153802-13ce-4a53-9a05-a37966d7d47b\" "
    "guid=\"\">\n"
    "        <guidToDigestMap />\n"
    "    </embeddedResourcesPack>\n"
    "</root>";

// Makes a level named "first" whose scenes stand in the order of p_names, plus an empty pack. The
// caller owns the one reference returned.
ISceneLevel* levelWithScenes(std::initializer_list<const char*> p_names) {
  ISceneLevel* level = zor_createObject<ISceneLevel>();
  level->setName(String("first"));
  for (const char* name : p_names) {
    IScene* scene = zor_createObject<IScene>();
    scene->setName(String(name));
    EXPECT_TRUE(level->getMutableScenes(FALSE)->pushBack(scene));
    scene->release();
  }
  level->getMutableEmbeddedResourcesPack(FALSE);
  return level;
}

TEST_F(SceneBaseTest, ALevelWritesItsNameAsAnAttributeAndItsListAndPackAsChildren) {
  ISceneLevel* level = levelWithScenes({"s1"});
  const std::string xml = writeDocument("XmlSerializer", level);
  // A search rather than a comparison, so text around the root element is allowed while the
  // element itself must match to the letter.
  EXPECT_NE(xml.find(LEVEL_XML), std::string::npos) << xml;
  ISceneLevel* back = readAs<ISceneLevel>("XmlDeserializer", xml);
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->getScenes(), nullptr);
  ASSERT_EQ(back->getScenes()->getSize(), 1u);
  // The list hands out its entries as plain objects, so the cast is also the check that the reader
  // made a scene.
  const IScene* scene = dynamic_cast<const IScene*>(*back->getScenes()->beginConst());
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(std::string(scene->getName().getData()), "s1");
  EXPECT_EQ(scene->getEmbeddedResourcesPack(), nullptr);
  back->release();
  level->release();
}

TEST_F(SceneBaseTest, TheListAndThePackAreMadeOnFirstUseAndHandedOutWithOrWithoutAReference) {
  ISceneLevel* level = zor_createObject<ISceneLevel>();
  EXPECT_EQ(level->getScenes(), nullptr);
  // Clearing a list that was never made must not make one, hence the second null check.
  level->clearScenes();
  EXPECT_EQ(level->getScenes(), nullptr);
  IListOfObjects* scenes = level->getMutableScenes(FALSE);
  ASSERT_NE(scenes, nullptr);
  EXPECT_EQ(scenes->getSize(), 0u);
  EXPECT_EQ(level->getMutableScenes(FALSE), scenes);
  EXPECT_EQ(level->getScenes(), scenes);
  // Clearing drops the list itself and not only its entries, so the pointer in scenes must not be
  // used after this.
  level->clearScenes();
  EXPECT_EQ(level->getScenes(), nullptr);
  // The caller's reference outlives neither the level's nor is needed by it.
  IResourcesPack* pack = level->getMutableEmbeddedResourcesPack(TRUE);
  ASSERT_NE(pack, nullptr);
  pack->release();
  ASSERT_EQ(level->getEmbeddedResourcesPack(), pack);
  EXPECT_EQ(level->getEmbeddedResourcesPack()->getClassGUID(), pack->getClassGUID());
  // The list was cleared above, so this makes a new one with two owners, the level and the caller.
  // Releasing the level leaves one, which keeps held valid for the size check.
  IListOfObjects* held = level->getMutableScenes(TRUE);
  level->release();
  EXPECT_EQ(held->getSize(), 0u);
  held->release();
}

TEST_F(SceneBaseTest, AClonedLevelHoldsItsOwnListOfClonedScenesAndItsOwnPack) {
  ISceneLevel* level = levelWithScenes({"a", "b", "c"});
  IObject* copy = level->clone();
  ISceneLevel* clone = copy != nullptr ? dynamic_cast<ISceneLevel*>(copy) : nullptr;
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(std::string(clone->getName().getData()), "first");
  ASSERT_NE(clone->getScenes(), nullptr);
  EXPECT_NE(clone->getScenes(), level->getScenes());
  ASSERT_EQ(clone->getScenes()->getSize(), 3u);
  std::string names;
  auto original = level->getScenes()->beginConst();
  // Both iterators move in step, but only the clone's end is tested. That is enough because the
  // source was built with three scenes and the clone's size was just asserted to be 3.
  for (auto it = clone->getScenes()->beginConst(); it != clone->getScenes()->endConst(); ++it, ++original) {
    EXPECT_NE(*it, *original);
    const IScene* scene = dynamic_cast<const IScene*>(*it);
    ASSERT_NE(scene, nullptr);
    names += scene->getName().getData();
  }
  // One string checks names, count and order together: a swapped pair would give "bac".
  EXPECT_EQ(names, "abc");
  ASSERT_NE(clone->getEmbeddedResourcesPack(), nullptr);
  EXPECT_NE(clone->getEmbeddedResourcesPack(), level->getEmbeddedResourcesPack());
  // Nothing is shared: the source goes first and the clone stays whole.
  level->release();
  EXPECT_EQ(writeDocument("XmlSerializer", clone).find("name=\"c\"") != std::string::npos, true);
  clone->release();
}

// A stored pack of a class no factory makes is skipped; a stored list of one is read as the
// plain list. In both text formats the class is named by name and GUID, so both are replaced.
TEST_F(SceneBaseTest, ForeignStoredClassesAreSkippedForThePackAndReadAsThePlainListForTheScenes) {
  ISceneLevel* level = levelWithScenes({"s1"});
  // Entries 2 and 3 of the table are the text formats, so this case depends on the table's order.
  for (const ObjectFormat& format : {OBJECT_FORMATS[2], OBJECT_FORMATS[3]}) {
    SCOPED_TRACE(format.m_label);
    // Holds what stands between the key and its value: className="ResourcesPack" in XML,
    // "className":"ResourcesPack" in JSON. The std::string on the right makes the label compare by
    // content and not by pointer.
    const std::string quote = format.m_label == std::string("xml") ? "=\"" : "\":\"";
    std::string bytes = writeDocument(format.m_serializer, level);
    // Only the first match is replaced, which suffices because the level's pack is the only one in
    // the document; levelWithScenes gives its scenes none.
    bytes = replaced(bytes, "className" + quote + "ResourcesPack\"", "className" + quote + "NoSuchPack\"");
    bytes = replaced(bytes, "00153802-13ce-4a53-9a05-a37966d7d47b", "00000000-0000-4000-8000-000000000001");
    bytes = replaced(bytes, "className" + quote + "ListOfObjects\"", "className" + quote + "NoSuchList\"");
    bytes = replaced(bytes, "5deface1-0c16-47c9-b72a-cb416064089a", "00000000-0000-4000-8000-000000000002");
    ISceneLevel* back = readAs<ISceneLevel>(format.m_deserializer, bytes);
    ASSERT_NE(back, nullptr) << bytes;
    EXPECT_EQ(back->getEmbeddedResourcesPack(), nullptr);
    ASSERT_NE(back->getScenes(), nullptr);
    EXPECT_EQ(std::string(back->getScenes()->getClassName().getData()), "ListOfObjects");
    // The scene inside the renamed list must survive, so falling back to the plain list may not
    // lose the entries.
    EXPECT_EQ(back->getScenes()->getSize(), 1u);
    back->release();
  }
  level->release();
}

// The binary formats end at a count of bytes, so a cut anywhere fails a key.
TEST_F(SceneBaseTest, ACutBinaryDocumentReadsAsNothing) {
  ISceneLevel* level = levelWithScenes({"s1", "s2"});
  for (const ObjectFormat& format : {OBJECT_FORMATS[0], OBJECT_FORMATS[1]}) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, level);
    // Tries a deep cut and a shallow one: a document of 400 bytes would be cut to 200 and to 397.
    // The subtraction is unsigned, so the document must have at least three bytes.
    for (size_t keep : {bytes.size() / 2, bytes.size() - 3}) {
      IObject* read = readDocument(format.m_deserializer, bytes.substr(0, keep));
      EXPECT_EQ(read, nullptr) << keep;
      if (read != nullptr) {
        read->release();
      }
    }
  }
  level->release();
}

}  // namespace zor_scene_base_test
