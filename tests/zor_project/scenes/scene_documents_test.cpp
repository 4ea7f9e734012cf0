// The 2D and 3D scene, stage and environment part documents, the grid stage and the light volume
// as files hold them: one table of every class in both instances with its identity and its keys in
// the order of each format, the round trip through the four formats, and what their readers make
// of lists holding other classes and of packs of an unknown class.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/project/i_grid_scene_stage_3d.h"
#include "zor_common/project/i_light_volume_scene_environment_part_3d.h"
#include "zor_common/project/i_project.h"
#include "zor_common/project/i_scene_2d.h"
#include "zor_common/project/i_scene_3d.h"
#include "zor_common/project/i_scene_environment_part_2d.h"
#include "zor_common/project/i_scene_environment_part_3d.h"
#include "zor_common/project/i_scene_level.h"
#include "zor_common/project/i_scene_stage_2d.h"
#include "zor_common/project/i_scene_stage_3d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/serialization/support/zbf_reader_document.h"
#include "zor_project/scenes/scene_document_support.h"

namespace zor_scene_documents_test {

using namespace zor;
using namespace zor_element_test::document_names;
using zor_scene_document_test::readAs;
using zor_scene_document_test::replacedOnce;

// Drives the 2D and 3D scene documents from a table with one row per class and number type. A
// row's maker builds a filled object through makeFilled, and the main test checks its identity,
// its key order in zbf, XML and JSON, and its round trip. makeProject and makeGridStage build a
// larger nested sample for the list order and cut document checks, and writeSeeds can store such
// samples as files. The remaining cases give readers foreign list entries or an unknown pack
// class. Makers return one reference, which the calling test releases.
class SceneDocumentsTest : public zor_project_test::ProjectTest {};

// Named, with every member it can hold, so that the text formats write each of its keys (a null
// object is left out of them). A grid stage holds no graphics aspect: no mesh class is built.
template <typename I>
IObject* makeFilled() {
  I* object = zor_createObject<I>();
  // Null is passed on, so the test that called the maker reports the class the factory could not
  // make.
  if (object == nullptr) {
    return nullptr;
  }
  object->setName(String("north"));
  object->getMutableEmbeddedResourcesPack(FALSE);
  if constexpr (requires { object->getMutableSpace(FALSE); }) {
    object->getMutableSpace(FALSE);
    // The list stays empty; being present is enough for the text formats to write its key.
    object->getMutableStages(FALSE);
    // 1.5 is exact in binary floating point, so rounding plays no part in comparing the written
    // text.
    object->setGravityForce(1.5);
  }
  // In the table below, only the 3D scenes have this list; the 2D scenes stop at space and stages.
  if constexpr (requires { object->getMutableEnvironmentParts(FALSE); }) {
    object->getMutableEnvironmentParts(FALSE);
  }
  if constexpr (requires { object->getMutableCollisionAttributes(FALSE); }) {
    object->getMutableCollisionAttributes(FALSE);
    object->getMutableRigidBodyAttributes(FALSE);
  }
  // Fills just enough to have both arrays written: a width of two against a single grid entry and
  // a single block. The round trip needs no agreement between these sizes.
  if constexpr (requires { object->getMutableGrid(); }) {
    object->setHBlocks(2);
    object->getMutableGrid().pushBack(1);
    object->getMutableBlocks().resize(1);
  }
  if constexpr (requires { object->getTextureAttribute(); }) {
    IGraphicsAttribute* attribute = zor_createObject<IGraphicsAttribute>();
    object->setTextureAttribute(attribute);
    // The object keeps its own reference to the attribute, so only the creator's is dropped here.
    attribute->release();
  }
  return object;
}

// One row of the table: the identity the class must report, the maker of a filled object, and the
// key lists its documents are checked against. The maker hands over one reference.
struct DocumentClass {
  const char* m_className;
  const GUID_t* m_classGUID;
  const char* m_typeName;
  IObject* (*m_make)();
  // After "guid": every key in the order of a one-pass format, the keys of the attribute pass,
  // and those of the second pass.
  std::vector<const char*> m_onePass;
  // Taken together, the attribute and element lists hold the keys of m_onePass. The exception is
  // the grid stage's graphicsAspect, which makeFilled leaves null and the text formats therefore
  // leave out.
  std::vector<const char*> m_attributes;
  std::vector<const char*> m_elements;
};

// Makes the eight rows for one number type. #p_type turns the argument into text, so float gives
// "Scene2D{float}" as class name and "float" as type name. Both number types share a class GUID,
// so only the names tell them apart. The last row ends in a comma, which lets two uses stand side
// by side in one initializer; a new row has to end in one too.
#define ZOR_SCENE_DOCUMENT_ROWS(p_type)                                                                               \
  {"Scene2D{" #p_type "}", &ZOR_SCENE_2D_CLASS_GUID, #p_type, &makeFilled<IScene2D<p_type>>,                          \
   {"name", "embeddedResourcesPack", "space", "stages", "gravityForce"}, {"name"},                                    \
   {"embeddedResourcesPack", "space", "stages", "gravityForce"}},                                                     \
  {"SceneStage2D{" #p_type "}", &ZOR_SCENE_STAGE_2D_CLASS_GUID, #p_type, &makeFilled<ISceneStage2D<p_type>>,          \
   {"name", "embeddedResourcesPack", "collisionAttributes", "rigidBodyAttributes"}, {"name"},                         \
   {"embeddedResourcesPack", "collisionAttributes", "rigidBodyAttributes"}},                                          \
  {"SceneEnvironmentPart2D{" #p_type "}", &ZOR_SCENE_ENVIRONMENT_PART_2D_CLASS_GUID, #p_type,                         \
   &makeFilled<ISceneEnvironmentPart2D<p_type>>, {"name", "embeddedResourcesPack"}, {"name"},                         \
   {"embeddedResourcesPack"}},                                                                                        \
  {"Scene3D{" #p_type "}", &ZOR_SCENE_3D_CLASS_GUID, #p_type, &makeFilled<IScene3D<p_type>>,                          \
   {"name", "embeddedResourcesPack", "environmentParts", "space", "stages", "gravityForce"}, {"name"},                \
   {"embeddedResourcesPack", "environmentParts", "space", "stages", "gravityForce"}},                                 \
  {"SceneStage3D{" #p_type "}", &ZOR_SCENE_STAGE_3D_CLASS_GUID, #p_type, &makeFilled<ISceneStage3D<p_type>>,          \
   {"name", "embeddedResourcesPack", "collisionAttributes", "rigidBodyAttributes"}, {"name"},                         \
   {"embeddedResourcesPack", "collisionAttributes", "rigidBodyAttributes"}},                                          \
  {"GridSceneStage3D{" #p_type "}", &ZOR_GRID_SCENE_STAGE_3D_CLASS_GUID, #p_type,                                     \
   &makeFilled<IGridSceneStage3D<p_type>>,                                                                            \
   {"name", "embeddedResourcesPack", "collisionAttributes", "rigidBodyAttributes", "hBlocks", "vBlocks",              \
    "blockWidth", "blockDepth", "grid", "blocks", "graphicsAspect"},                                                  \
   {"name", "hBlocks", "vBlocks", "blockWidth", "blockDepth"},                                                        \
   {"embeddedResourcesPack", "collisionAttributes", "rigidBodyAttributes", "grid", "blocks"}},                        \
  {"SceneEnvironmentPart3D{" #p_type "}", &ZOR_SCENE_ENVIRONMENT_PART_3D_CLASS_GUID, #p_type,                         \
   &makeFilled<ISceneEnvironmentPart3D<p_type>>, {"name", "embeddedResourcesPack"}, {"name"},                         \
   {"embeddedResourcesPack"}},                                                                                        \
  {"LightVolumeSceneEnvironmentPart3D{" #p_type "}", &ZOR_LIGHT_VOLUME_SCENE_ENVIRONMENT_PART_3D_CLASS_GUID, #p_type,  \
   &makeFilled<ILightVolumeSceneEnvironmentPart3D<p_type>>,                                                           \
   {"name", "embeddedResourcesPack", "textureAttribute", "transformMatrix"}, {"name"},                                \
   {"embeddedResourcesPack", "textureAttribute", "transformMatrix"}},

const std::vector<DocumentClass>& documentClasses() {
  // Built on the first call and kept, so the returned reference stays valid for the whole run. The
  // two uses of the macro give 16 rows.
  static const std::vector<DocumentClass> s_classes = {ZOR_SCENE_DOCUMENT_ROWS(float) ZOR_SCENE_DOCUMENT_ROWS(double)};
  return s_classes;
}

// Each of p_keys found in p_text after the one before it.
void expectInOrder(const std::string& p_text, const std::vector<std::string>& p_keys, const char* p_format) {
  size_t position = 0;
  for (const std::string& key : p_keys) {
    const size_t found = p_text.find(key, position);
    // The ASSERT ends only this function, so the caller still checks its other formats after a key
    // is missed.
    ASSERT_NE(found, std::string::npos) << p_format << ": " << key << " after " << position << " in\n" << p_text;
    // Moves past the whole match, so two keys can't be satisfied by overlapping text.
    position = found + key.size();
  }
}

TEST_F(SceneDocumentsTest, EveryClassHasItsIdentityItsKeysInTheOrderOfEachFormatAndRoundTrips) {
  for (const DocumentClass& c : documentClasses()) {
    SCOPED_TRACE(c.m_className);
    IObject* object = c.m_make();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(std::string(object->getClassName().getData()), c.m_className);
    EXPECT_TRUE(object->getClassGUID() == *c.m_classGUID);
    EXPECT_EQ(std::string(object->getClassTemplateTypeName().getData()), c.m_typeName);
    // zbf: the structure table declares every key in the one pass's order.
    std::vector<std::string> encoded = {zor_zbf_test::base64("guid")};
    // Keys stand base64 encoded in the zbf text, so the plain names have to be encoded before the
    // search. This list includes graphicsAspect even though its object is null, as the table
    // declares keys without regard to values.
    for (const char* key : c.m_onePass) {
      encoded.push_back(zor_zbf_test::base64(key));
    }
    expectInOrder(writeDocument("ZbfSerializer", object), encoded, "zbf");
    // XML: the attribute pass on the root's tag, the second pass as its children.
    const std::string xml = writeDocument("XmlSerializer", object);
    // Only the root's opening tag, so attributes of nested objects can't stand in for missing ones
    // of the root.
    const std::string tag = xml.substr(0, xml.find('>'));
    std::vector<std::string> attributes = {" guid=\""};
    // JSON is checked against the order of the two passes, not the one-pass order: guid, then the
    // attribute keys, then the element keys. Both loops below append to this list, so they must
    // run in this sequence.
    std::vector<std::string> members = {"\"guid\""};
    for (const char* key : c.m_attributes) {
      // The leading space and the trailing =" make the search match a whole attribute name and not
      // a part of a longer one.
      attributes.push_back(std::string(" ") + key + "=\"");
      members.push_back(std::string("\"") + key + "\"");
    }
    expectInOrder(tag, attributes, "xml attributes");
    std::vector<std::string> children;
    for (const char* key : c.m_elements) {
      // A key of the second pass must not show up as an attribute as well.
      EXPECT_EQ(tag.find(std::string(" ") + key + "="), std::string::npos) << key << " in " << tag;
      // A line break and exactly four spaces pick out the root's direct children. A deeper element
      // is indented by eight or more, so its line break is not followed by four spaces and '<'.
      children.push_back(std::string("\n    <") + key);
      members.push_back(std::string("\n    \"") + key + "\"");
    }
    // Starts behind the root's tag, so only its contents are searched.
    expectInOrder(xml.substr(tag.size()), children, "xml children");
    expectInOrder(writeDocument("JsonSerializer", object), members, "json");
    for (const ObjectFormat& format : OBJECT_FORMATS) {
      SCOPED_TRACE(format.m_label);
      const std::string bytes = writeDocument(format.m_serializer, object);
      IObject* back = readDocument(format.m_deserializer, bytes);
      ASSERT_NE(back, nullptr);
      EXPECT_EQ(std::string(back->getClassName().getData()), c.m_className);
      // Equal bytes on the second write show that the reader lost nothing the writer stores,
      // without a getter check for each class.
      EXPECT_EQ(writeDocument(format.m_serializer, back), bytes);
      back->release();
    }
    object->release();
  }
}

// A grid stage of 3 × 2 cells naming its two blocks, with an entry past them.
IGridSceneStage3D<double>* makeGridStage() {
  IGridSceneStage3D<double>* grid = zor_createObject<IGridSceneStage3D<double>>();
  grid->setName(String("grid"));
  grid->setHBlocks(3);
  grid->setVBlocks(2);
  grid->setBlockWidth(1.5);
  grid->setBlockDepth(2.0);
  // Six entries for the 3 × 2 cells. The 3 exceeds the block count of two, and the document has to
  // carry it unchanged.
  for (uint32_t entry : {1u, 0u, 2u, 2u, 3u, 1u}) {
    grid->getMutableGrid().pushBack(entry);
  }
  grid->getMutableBlocks().resize(2);
  // Only the second block is changed, so a reader that swapped the blocks or kept only the first
  // would show in the later check of index 1. The height 0.25 is exact in binary and can be
  // compared with ==.
  grid->getMutableBlocks()[1].m_floor = TRUE;
  grid->getMutableBlocks()[1].m_floorHeight = 0.25;
  // The rigid body list is left unmade, so this sample has one of the two attribute lists present
  // and the other absent.
  grid->getMutableCollisionAttributes(FALSE);
  return grid;
}

// A project of one level holding a 2D scene with a stage and a 3D scene with a grid stage, a
// plain stage and a light volume.
IProject* makeProject() {
  // The caller releases only the project. Each nested object is released here once its list holds
  // it, so the whole tree goes with the root.
  IProject* project = zor_createObject<IProject>();
  project->setName(String("atlas"));
  ISceneLevel* level = zor_createObject<ISceneLevel>();
  level->setName(String("first"));
  IScene2D<float>* flat = zor_createObject<IScene2D<float>>();
  flat->getMutableSpace(FALSE);
  // 9.80665 has no exact binary form, so the byte comparison also covers a rounded number being
  // written, read and written again.
  flat->setGravityForce(9.80665);
  ISceneStage2D<float>* flatStage = zor_createObject<ISceneStage2D<float>>();
  EXPECT_TRUE(flat->getMutableStages(FALSE)->pushBack(flatStage));
  flatStage->release();
  IScene3D<double>* deep = zor_createObject<IScene3D<double>>();
  deep->getMutableSpace(FALSE);
  IGridSceneStage3D<double>* grid = makeGridStage();
  ISceneStage3D<double>* plain = zor_createObject<ISceneStage3D<double>>();
  // The order of these two calls matters: the round trip test expects the grid stage first and
  // casts the first entry to it.
  EXPECT_TRUE(deep->getMutableStages(FALSE)->pushBack(grid));
  EXPECT_TRUE(deep->getMutableStages(FALSE)->pushBack(plain));
  grid->release();
  plain->release();
  ILightVolumeSceneEnvironmentPart3D<double>* volume = zor_createObject<ILightVolumeSceneEnvironmentPart3D<double>>();
  // One changed entry sets the matrix apart from a fresh one, so losing it would alter the written
  // bytes.
  volume->getMutableTransformMatrix().v[12] = 4.0;
  EXPECT_TRUE(deep->getMutableEnvironmentParts(FALSE)->pushBack(volume));
  volume->release();
  // The 2D scene goes in first; the round trip test steps one past it to reach the 3D scene.
  EXPECT_TRUE(level->getMutableScenes(FALSE)->pushBack(flat));
  EXPECT_TRUE(level->getMutableScenes(FALSE)->pushBack(deep));
  flat->release();
  deep->release();
  EXPECT_TRUE(project->getMutableSceneLevels(FALSE)->pushBack(level));
  level->release();
  return project;
}

// Joins the class names in list order with single spaces, so one string comparison checks count,
// classes and order. An empty list gives an empty string; p_list must not be null.
std::string classesOf(const IListOfObjects* p_list) {
  std::string classes;
  for (auto it = p_list->beginConst(); it != p_list->endConst(); ++it) {
    classes += std::string(classes.empty() ? "" : " ") + (*it)->getClassName().getData();
  }
  return classes;
}

// With ZOR_WRITE_SCENE_DOCUMENT_SEEDS=<directory>, the data files of the project, the grid stage
// and the light volume are the seeds of the scene document readers' fuzz target.
void writeSeeds(IObject* p_object, const char* p_stem) {
  // Without the variable nothing is written, so an ordinary run leaves no files behind.
  const char* seeds = getenv("ZOR_WRITE_SCENE_DOCUMENT_SEEDS");
  if (seeds == nullptr) {
    return;
  }
  for (const char* format : {"zbf", "xml", "json"}) {
    Array<unsigned char> data;
    ASSERT_TRUE(zor_saveToData(p_object, data, String(format), FALSE, String()));
    // For the stem "project" and the format "zbf" this gives <directory>/project.zbf. The
    // directory must already exist, as fopen does not create it.
    const std::string path = std::string(seeds) + "/" + p_stem + "." + format;
    // Binary mode keeps the bytes as saved; text mode would change line ends on some platforms.
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    EXPECT_EQ(fwrite(data.getData(), 1, data.getSize(), file), data.getSize());
    fclose(file);
  }
}

TEST_F(SceneDocumentsTest, AProjectOfScenesOfEveryKindRoundTripsInEveryFormatWithItsListsInOrder) {
  IProject* project = makeProject();
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, project);
    IProject* back = readAs<IProject>(format.m_deserializer, bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(writeDocument(format.m_serializer, back), bytes);
    // Dereferencing the start needs a level in the list, which makeProject provides. The cast
    // shows that the entry came back as a level.
    const ISceneLevel* level = dynamic_cast<const ISceneLevel*>(*back->getSceneLevels()->beginConst());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(classesOf(level->getScenes()), "Scene2D{float} Scene3D{double}");
    auto scene = level->getScenes()->beginConst();
    ++scene;
    const IScene3D<double>* deep = dynamic_cast<const IScene3D<double>*>(*scene);
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(classesOf(deep->getStages()), "GridSceneStage3D{double} SceneStage3D{double}");
    EXPECT_EQ(classesOf(deep->getEnvironmentParts()), "LightVolumeSceneEnvironmentPart3D{double}");
    // The grid stage is the first entry of the stages, as makeProject pushed it before the plain
    // one.
    const IGridSceneStage3D<double>* grid =
        dynamic_cast<const IGridSceneStage3D<double>*>(*deep->getStages()->beginConst());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getGrid().getSize(), 6u);
    ASSERT_EQ(grid->getBlocks().getSize(), 2u);
    EXPECT_EQ(grid->getBlocks()[1].m_floorHeight, 0.25);
    back->release();
    // The binary formats end at a count of bytes, so a cut anywhere fails a key and the read.
    if (format.m_label == std::string("raw") || format.m_label == std::string("zbf")) {
      // Cuts at a third, at half and two bytes before the end: 300 bytes would be cut to 100, 150
      // and 298. The last one checks that even a nearly complete document is refused.
      for (size_t keep : {bytes.size() / 3, bytes.size() / 2, bytes.size() - 2}) {
        IObject* cut = readDocument(format.m_deserializer, bytes.substr(0, keep));
        EXPECT_EQ(cut, nullptr) << keep;
        if (cut != nullptr) {
          cut->release();
        }
      }
    }
  }
  // Placed after the loop, so the samples are stored once and not again for each format.
  writeSeeds(project, "project");
  IGridSceneStage3D<double>* grid = makeGridStage();
  writeSeeds(grid, "grid_stage");
  grid->release();
  // The light volume inside the project has no texture attribute, so a separate one with it is
  // built for the seeds.
  ILightVolumeSceneEnvironmentPart3D<float>* volume = zor_createObject<ILightVolumeSceneEnvironmentPart3D<float>>();
  IGraphicsAttribute* attribute = zor_createObject<IGraphicsAttribute>();
  volume->setTextureAttribute(attribute);
  attribute->release();
  writeSeeds(volume, "light_volume");
  volume->release();
  project->release();
}

// A scene with one item in the list under p_key, made by p_fill.
template <typename S>
std::string sceneHolding(void (*p_fill)(S*)) {
  // The scene is needed only for its text: it is filled, written and released here, so the caller
  // has no reference to look after.
  S* scene = zor_createObject<S>();
  p_fill(scene);
  const std::string xml = writeDocument("XmlSerializer", scene);
  scene->release();
  return xml;
}

// S is the scene and Item the class to put among its stages. The two are independent because the
// list accepts any object, which is what lets a case build a document its reader must refuse.
template <typename S, typename Item>
void pushStage(S* p_scene) {
  Item* item = zor_createObject<Item>();
  EXPECT_TRUE(p_scene->getMutableStages(FALSE)->pushBack(item));
  item->release();
}

// Takes the 3D float scene only, while Item may be of any class, a stage included.
template <typename Item>
void pushEnvironmentPart(IScene3D<float>* p_scene) {
  Item* item = zor_createObject<Item>();
  EXPECT_TRUE(p_scene->getMutableEnvironmentParts(FALSE)->pushBack(item));
  item->release();
}

// One document with a single list entry and the outcome expected of reading it. The text is made
// while the table is built, so writing is already over when the reads begin.
struct ForeignListCase {
  const char* m_name;
  std::string m_xml;
  // The class the WARN names, or null when the list is the scene's kind.
  const char* m_refused;
};

TEST_F(SceneDocumentsTest, AListOfStagesOrEnvironmentPartsHoldingAnotherClassFailsTheReadNamingIt) {
  // Three rows are accepted and five refused. Derived kinds pass, as with grid stages among 3D
  // stages. A stage of the right dimension with the other number type is refused, so float and
  // double documents don't mix within a scene.
  const ForeignListCase cases[] = {
      {"2D stages", sceneHolding<IScene2D<float>>(&pushStage<IScene2D<float>, ISceneStage2D<float>>), nullptr},
      {"a 3D stage among 2D stages", sceneHolding<IScene2D<float>>(&pushStage<IScene2D<float>, ISceneStage3D<float>>),
       "SceneStage3D{float}"},
      {"a stage of the other type", sceneHolding<IScene2D<float>>(&pushStage<IScene2D<float>, ISceneStage2D<double>>),
       "SceneStage2D{double}"},
      {"grid stages among 3D stages",
       sceneHolding<IScene3D<float>>(&pushStage<IScene3D<float>, IGridSceneStage3D<float>>), nullptr},
      {"a 2D stage among 3D stages", sceneHolding<IScene3D<float>>(&pushStage<IScene3D<float>, ISceneStage2D<float>>),
       "SceneStage2D{float}"},
      {"light volumes", sceneHolding<IScene3D<float>>(&pushEnvironmentPart<ILightVolumeSceneEnvironmentPart3D<float>>),
       nullptr},
      {"a 2D part among 3D parts", sceneHolding<IScene3D<float>>(&pushEnvironmentPart<ISceneEnvironmentPart2D<float>>),
       "SceneEnvironmentPart2D{float}"},
      {"a stage among the environment parts", sceneHolding<IScene3D<float>>(&pushEnvironmentPart<ISceneStage3D<float>>),
       "SceneStage3D{float}"},
  };
  for (const ForeignListCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    IObject* read = nullptr;
    // The lambda stores the result in the outer variable because captureStdout returns the log.
    const std::string log = captureStdout([&] { read = readDocument("XmlDeserializer", c.m_xml); });
    // Covers both outcomes: a row without a refused class must be read, a row with one must give
    // null.
    EXPECT_EQ(read != nullptr, c.m_refused == nullptr) << log;
    if (c.m_refused != nullptr) {
      // Only the start of the message is compared, up to the class name, so the rest of the
      // wording may differ between stages and parts.
      EXPECT_TRUE(contains(log, std::string("Entry of class ") + c.m_refused)) << log;
    }
    if (read != nullptr) {
      read->release();
    }
  }
}

// In the text formats a class is named by name and GUID, so both are replaced.
TEST_F(SceneDocumentsTest, AStoredPackOfAnUnknownClassIsSkippedAndTheReadGoesOn) {
  IScene2D<double>* scene = zor_createObject<IScene2D<double>>();
  scene->getMutableEmbeddedResourcesPack(FALSE);
  scene->setGravityForce(2.5);
  std::string xml = writeDocument("XmlSerializer", scene);
  // The scene has one pack and no nested objects, so the first match is the right one for both
  // replacements.
  xml = replacedOnce(xml, "className=\"ResourcesPack\"", "className=\"NoSuchPack\"");
  xml = replacedOnce(xml, "00153802-13ce-4a53-9a05-a37966d7d47b", "00000000-0000-4000-8000-000000000001");
  IScene2D<double>* back = readAs<IScene2D<double>>("XmlDeserializer", xml);
  ASSERT_NE(back, nullptr) << xml;
  EXPECT_EQ(back->getEmbeddedResourcesPack(), nullptr);
  // In the second pass gravityForce comes after embeddedResourcesPack, so getting 2.5 back shows
  // that the reader stepped over the whole stored pack and went on at the right place.
  EXPECT_EQ(back->getGravityForce(), 2.5);
  back->release();
  scene->release();
}

}  // namespace zor_scene_documents_test
