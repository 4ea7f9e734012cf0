// The project document: its keys, the lists it makes on demand and the pack it is handed, its
// copies, and the classes its reader lets into the scene lists.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/project/i_element.h"
#include "zor_common/project/i_project.h"
#include "zor_common/project/i_scene.h"
#include "zor_common/project/i_scene_level.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_core/serialization/support/zbf_reader_document.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/project_test_support.h"

namespace zor_project_document_test {

using namespace zor;
using namespace zor_element_test::document_names;

// Builds project documents through the object factory, writes them with the named serializers and
// reads them back, comparing bytes, list sizes and pointers. fullProject supplies the filled
// sample, and readAs turns the root that was read into the interface a case wants. References are
// counted by hand: a created, cloned or read object arrives with one that the case must release,
// while a list or project that is handed an object keeps its own. A getter called with FALSE gives
// a plain pointer, and one called with TRUE adds a reference for the caller.
class ProjectDocumentTest : public zor_project_test::ProjectTest {};

template <typename I>
I* readAs(const char* p_deserializer, const std::string& p_bytes) {
  IObject* object = readDocument(p_deserializer, p_bytes);
  I* typed = object != nullptr ? dynamic_cast<I*>(object) : nullptr;
  if (typed == nullptr && object != nullptr) {
    object->release();
  }
  return typed;
}

// Two levels, a skin stand-in (any registered object) and a program stand-in, and a pack.
IProject* fullProject() {
  IProject* project = zor_createObject<IProject>();
  project->setName(String("demo"));
  for (const char* name : {"one", "two"}) {
    ISceneLevel* level = zor_createObject<ISceneLevel>();
    level->setName(String(name));
    EXPECT_TRUE(project->getMutableSceneLevels(FALSE)->pushBack(level));
    // The list took its own reference in pushBack, so dropping the creator's one leaves the list
    // as sole owner.
    level->release();
  }
  IElement* skin = zor_createObject<IElement>();
  EXPECT_TRUE(project->getMutableGuiSkins(FALSE)->pushBack(skin));
  skin->release();
  IScene* program = zor_createObject<IScene>();
  EXPECT_TRUE(project->getMutableExecutableTextPrograms(FALSE)->pushBack(program));
  program->release();
  IResourcesPack* pack = zor_createObject<IResourcesPack>();
  project->setResources(pack);
  pack->release();
  return project;
}

TEST_F(ProjectDocumentTest, ANewProjectWritesItsFiveKeysInOrderAndHoldsNoPack) {
  IProject* project = zor_createObject<IProject>();
  EXPECT_EQ(std::string(project->getClassName().getData()), "Project");
  EXPECT_TRUE(project->getClassGUID() == ZOR_PROJECT_CLASS_GUID);
  // TRUE hands out a reference only when there is a pack; the null expected here means none has to
  // be released.
  EXPECT_EQ(project->getResources(TRUE), nullptr);
  EXPECT_EQ(project->getSceneLevels(), nullptr);
  const std::string zbf = writeDocument("ZbfSerializer", project);
  size_t position = 0;
  // Each search starts one past the previous match, so a key that is present but declared too
  // early also fails. The guid comes ahead of the five keys the test name counts.
  for (const char* key : {"guid", "name", "sceneLevels", "guiSkins", "executableTextPrograms", "resources"}) {
    const size_t found = zbf.find(zor_zbf_test::base64(key), position);
    ASSERT_NE(found, std::string::npos) << key;
    position = found + 1;
  }
  project->setName(String("demo"));
  const std::string xml = writeDocument("XmlSerializer", project);
  // rfind with position 0 can match only at the very start. The expected text closes with " />",
  // so it also proves that the null lists and the null pack write no children.
  EXPECT_EQ(xml.rfind("<root className=\"Project\" classGUID=\"d0f90c31-c7e3-49bc-9fd3-eaca85a69f70\" guid=\"\" "
                      "name=\"demo\" />",
                      0),
            0u)
      << xml;
  project->release();
}

TEST_F(ProjectDocumentTest, EveryListAndThePackRoundTripInEveryFormat) {
  IProject* project = fullProject();
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, project);
    IProject* back = readAs<IProject>(format.m_deserializer, bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back->getName().getData()), "demo");
    ASSERT_NE(back->getSceneLevels(), nullptr);
    EXPECT_EQ(back->getSceneLevels()->getSize(), 2u);
    ASSERT_NE(back->getGuiSkins(), nullptr);
    EXPECT_EQ(back->getGuiSkins()->getSize(), 1u);
    ASSERT_NE(back->getExecutableTextPrograms(), nullptr);
    EXPECT_EQ(back->getExecutableTextPrograms()->getSize(), 1u);
    EXPECT_NE(back->getResources(FALSE), nullptr);
    // Writing the copy again and comparing bytes covers what the getters above don't look at, such
    // as the contents of the entries and their order.
    EXPECT_EQ(writeDocument(format.m_serializer, back), bytes);
    back->release();
  }
  project->release();
}

TEST_F(ProjectDocumentTest, AHandedPackOutlivesTheCallersReferenceAndSettingItAgainKeepsIt) {
  IProject* project = zor_createObject<IProject>();
  IResourcesPack* pack = zor_createObject<IResourcesPack>();
  project->setResources(pack);
  // Setting the held pack again must leave the count unchanged. Creation makes 1, the first set 2,
  // this one still 2, and the caller's release 1, which is the project's own.
  project->setResources(pack);
  pack->release();
  ASSERT_EQ(project->getResources(FALSE), pack);
  IResourcesPack* held = project->getResources(TRUE);
  ASSERT_EQ(held, pack);
  // With the reference from getResources(TRUE) the count is 2; setting null drops the project's
  // share and leaves 1 for held.
  project->setResources(nullptr);
  EXPECT_EQ(project->getResources(FALSE), nullptr);
  // Only the reference handed out is left.
  EXPECT_EQ(std::string(held->getClassName().getData()), "ResourcesPack");
  held->release();
  project->release();
}

TEST_F(ProjectDocumentTest, AClonedProjectHoldsClonesOfEveryListAndOfThePack) {
  IProject* project = fullProject();
  IObject* copy = project->clone();
  IProject* clone = copy != nullptr ? dynamic_cast<IProject*>(copy) : nullptr;
  ASSERT_NE(clone, nullptr);
  const IListOfObjects* lists[][2] = {{project->getSceneLevels(), clone->getSceneLevels()},
                                      {project->getGuiSkins(), clone->getGuiSkins()},
                                      {project->getExecutableTextPrograms(), clone->getExecutableTextPrograms()}};
  for (const auto& pair : lists) {
    ASSERT_NE(pair[1], nullptr);
    EXPECT_NE(pair[0], pair[1]);
    ASSERT_EQ(pair[0]->getSize(), pair[1]->getSize());
    // Different list pointers could still share their entries, so the first entries are compared
    // too. Dereferencing the start is valid because fullProject puts 2, 1 and 1 objects into the
    // three lists.
    EXPECT_NE(*pair[0]->beginConst(), *pair[1]->beginConst());
  }
  ASSERT_NE(clone->getResources(FALSE), nullptr);
  EXPECT_NE(clone->getResources(FALSE), project->getResources(FALSE));
  // The text has to be taken while the source is alive. The clone must then produce the same text
  // after the source is gone, which fails if it leaned on anything the source owned.
  const std::string before = writeDocument("JsonSerializer", project);
  project->release();
  EXPECT_EQ(writeDocument("JsonSerializer", clone), before);
  clone->release();
}

TEST_F(ProjectDocumentTest, ADocumentWithoutSkinsLeavesThemNullUntilAskedFor) {
  IProject* project = fullProject();
  project->clearGuiSkins();
  const std::string bytes = writeDocument("ZbfSerializer", project);
  IProject* back = readAs<IProject>("ZbfDeserializer", bytes);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->getGuiSkins(), nullptr);
  // Only the mutable getter makes the missing list; the const getter above reports null and leaves
  // the project unchanged.
  IListOfObjects* skins = back->getMutableGuiSkins(FALSE);
  ASSERT_NE(skins, nullptr);
  EXPECT_EQ(skins->getSize(), 0u);
  back->release();
  project->release();
}

// A list of scene levels or of scenes that holds another class is no project of ours; the skin
// and program lists hold classes of other modules and take any object.
TEST_F(ProjectDocumentTest, AListOfLevelsOrScenesHoldingAnotherClassFailsTheReadNamingIt) {
  struct Case {
    const char* m_label;
    const char* m_warn;
    // Returns a document with one reference, which the loop below releases.
    IObject* (*m_make)();
  };
  const Case cases[] = {
      {"element among the levels", "Entry of class Element under sceneLevels is no scene level, refused",
       []() -> IObject* {
         IProject* project = fullProject();
         IElement* stray = zor_createObject<IElement>();
         // pushBack accepts the stray element, since the list itself takes any object; the check
         // is the reader's. It lands third, behind two valid levels, so a reader that looked only
         // at the first entry would miss it.
         EXPECT_TRUE(project->getMutableSceneLevels(FALSE)->pushBack(stray));
         stray->release();
         return project;
       }},
      {"level among a level's scenes", "Entry of class SceneLevel under scenes is no scene, refused",
       []() -> IObject* {
         ISceneLevel* level = zor_createObject<ISceneLevel>();
         ISceneLevel* stray = zor_createObject<ISceneLevel>();
         EXPECT_TRUE(level->getMutableScenes(FALSE)->pushBack(stray));
         stray->release();
         return level;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_label);
    IObject* document = c.m_make();
    // The log folds a run of identical lines, so the WARN shows once for the four reads.
    const std::string log = captureStdout([&] {
      for (const ObjectFormat& format : OBJECT_FORMATS) {
        SCOPED_TRACE(format.m_label);
        IObject* read = readDocument(format.m_deserializer, writeDocument(format.m_serializer, document));
        EXPECT_EQ(read, nullptr);
        // A read that succeeds against expectation is still released, so the failure is reported
        // without leaking the object.
        if (read != nullptr) {
          read->release();
        }
      }
    });
    EXPECT_TRUE(contains(log, c.m_warn)) << log;
    document->release();
  }
}

}  // namespace zor_project_document_test
