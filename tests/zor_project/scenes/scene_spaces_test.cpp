// What the 2D and 3D scenes and the light volume do beyond their keys: the space made and named
// on first use, the engines' unfolded area (emptied by clear, never copied), the gravity force in
// double precision, the fog of the 3D scene, the GUID walks and the light volume's attribute and
// matrix.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/math/color.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/object/minimal_object.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/project/i_instance_element_3d.h"
#include "zor_common/project/i_light_volume_scene_environment_part_3d.h"
#include "zor_common/project/i_scene_2d.h"
#include "zor_common/project/i_scene_3d.h"
#include "zor_common/project/i_scene_environment_part_3d.h"
#include "zor_common/project/i_scene_stage_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_project/scenes/scene_document_support.h"

namespace zor_scene_spaces_test {

using namespace zor;
using zor_element_test::OBJECT_FORMATS;
using zor_element_test::ObjectFormat;
using zor_element_test::writeDocument;
using zor_scene_document_test::cloneOf;
using zor_scene_document_test::readAs;
using zor_scene_document_test::replacedOnce;

class SceneSpacesTest : public zor_project_test::ProjectTest {};

// Works for a scene type with getSpace, getMutableSpace and clearSpace, and runs below for one 2D
// and one 3D instance. A failed ASSERT returns from this helper only, so the test that called it
// still goes on to the next scene type.
template <typename S>
void expectTheSpaceIsMadeOnceAndNamedOnlyThen() {
  S* scene = zor_createObject<S>();
  // Must come before the first getMutableSpace call, because that call makes the space; getSpace
  // itself only looks and leaves a new scene without one.
  EXPECT_EQ(scene->getSpace(), nullptr);
  auto* space = scene->getMutableSpace(FALSE);
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(std::string(space->getName().getData()), "space");
  EXPECT_EQ(scene->getMutableSpace(FALSE), space);
  EXPECT_EQ(scene->getSpace(), space);
  // A space read from a document keeps its stored name.
  space->setName(String("level one"));
  // The written scene holds a space named "level one", so the getMutableSpace call below finds a
  // space already there and has no cause to make or name one.
  S* back = readAs<S>("XmlDeserializer", writeDocument("XmlSerializer", scene));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(std::string(back->getMutableSpace(FALSE)->getName().getData()), "level one");
  // With the read space gone, the next getMutableSpace has to make a new one, and its name is
  // "space" again: the name is given on making, whatever the scene held before.
  back->clearSpace();
  EXPECT_EQ(back->getSpace(), nullptr);
  EXPECT_EQ(std::string(back->getMutableSpace(FALSE)->getName().getData()), "space");
  back->release();
  scene->release();
}

TEST_F(SceneSpacesTest, TheSpaceIsMadeOnFirstUseNamedSpaceAndAReadSpaceKeepsItsName) {
  expectTheSpaceIsMadeOnceAndNamedOnlyThen<IScene2D<float>>();
  expectTheSpaceIsMadeOnceAndNamedOnlyThen<IScene3D<double>>();
}

// Three records, each holding every reference it has on p_object (an instance element, so it
// fills every slot); the rectangle and the matrices moved away from their initial values.
template <typename Area, typename E>
void fillUnfoldedArea(Area& p_area, E* p_object) {
  for (int i = 0; i < 3; ++i) {
    // Indexing can yield a reference, perhaps to const, so the qualifiers are stripped to get a
    // plain record that can be filled here.
    std::remove_cvref_t<decltype(p_area.m_elements[0])> record;
    // Storing a raw pointer in a record counts nothing, so each slot gets its own addRef first.
    // The clearing scene gives back one reference per slot; without these calls it would release
    // references that nobody took.
    p_object->addRef();
    record.m_element = p_object;
    p_object->addRef();
    record.m_parent = p_object;
    // Decided at compile time: a record with an m_instance slot takes a third reference, a record
    // without it stops at two. The callers' p_references has to match this.
    if constexpr (requires { record.m_instance; }) {
      p_object->addRef();
      record.m_instance = p_object;
    }
    // The list takes the pointers as they stand; neither this call nor the end of the local record
    // changes the count, which the callers check as an exact sum.
    p_area.m_elements.pushBack(record);
  }
  p_area.m_rect.x = 4;
  p_area.m_rect.width = 8;
}

// p_references is the number of slots in one record. With three records, 2 gives own + 6 and 3
// gives own + 9 while the area is filled, and the count must be back at own after clear and again
// after the scene is released.
template <typename S, typename E>
void expectClearReleasesTheRecordsAndKeepsNoCopy(const char* p_name, uint32_t p_references) {
  SCOPED_TRACE(p_name);
  E* held = zor_createObject<E>();
  ASSERT_NE(held, nullptr);
  // The starting count is read, not assumed, so the later checks depend on differences only.
  const uint32_t own = held->getRefCount();
  S* scene = zor_createObject<S>();
  scene->setGravityForce(3.0);
  scene->getMutableSpace(FALSE);
  // The lambda is called at once so that its return type comes from the one branch kept for S; the
  // two companions have different types, and a plain variable could not be declared for both.
  auto* companion = [&] {
    if constexpr (requires { scene->getScene2DReserved(); }) {
      return scene->getScene2DReserved();
    } else {
      return scene->getScene3DReserved();
    }
  }();
  // This reference is used again after clear, so clear has to empty the area in place and not put
  // another one there.
  auto& area = companion->getMutableUnfoldedElements();
  EXPECT_EQ(&companion->getUnfoldedElements(), &area);
  fillUnfoldedArea(area, held);
  EXPECT_EQ(held->getRefCount(), own + 3 * p_references);
  // The copy gets a space of its own, of the same class, and the gravity force, but none of the
  // records.
  S* copy = cloneOf<S>(scene);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->getSpace(), nullptr);
  EXPECT_NE(copy->getSpace(), scene->getSpace());
  EXPECT_EQ(copy->getGravityForce(), 3.0);
  EXPECT_EQ(copy->getMutableSpace(FALSE)->getClassName(), scene->getSpace()->getClassName());
  EXPECT_EQ(copy->getMutableSpace(FALSE), copy->getSpace());
  copy->release();
  // Checked once the copy is gone: had it taken the record pointers without counting them, its
  // release would have brought the count below this sum.
  EXPECT_EQ(held->getRefCount(), own + 3 * p_references);
  scene->clear();
  EXPECT_EQ(held->getRefCount(), own);
  EXPECT_EQ(area.m_elements.getSize(), 0u);
  EXPECT_EQ(area.m_rect.x, 0);
  EXPECT_EQ(area.m_rect.width, 0);
  EXPECT_EQ(scene->getSpace(), nullptr);
  EXPECT_EQ(scene->getGravityForce(), 0.0);
  // A record of the engine's is given back with the scene too.
  fillUnfoldedArea(area, held);
  // The area goes with the scene, so from here only held may be looked at; the test's own
  // reference keeps it alive for the last count.
  scene->release();
  EXPECT_EQ(held->getRefCount(), own);
  held->release();
}

TEST_F(SceneSpacesTest, ClearingOrDestroyingASceneReleasesEveryReferenceOfItsRecordsAndACopyHasNone) {
  expectClearReleasesTheRecordsAndKeepsNoCopy<IScene2D<float>, IElement2D<float>>("2D", 2);
  expectClearReleasesTheRecordsAndKeepsNoCopy<IScene3D<double>, IInstanceElement3D<double>>("3D", 3);
}

TEST_F(SceneSpacesTest, ClearResetsTheUnfoldedMatricesToTheIdentity) {
  IScene2D<double>* flat = zor_createObject<IScene2D<double>>();
  auto& flatArea = flat->getScene2DReserved()->getMutableUnfoldedElements();
  // v[1] lies off the diagonal, where the identity has 0, so the 5.0 makes the matrix differ from
  // a default one until clear resets it.
  flatArea.m_matrix.v[1] = 5.0;
  flat->clear();
  EXPECT_TRUE(flatArea.m_matrix == Matrix3x3<double>());
  flat->release();
  IScene3D<float>* deep = zor_createObject<IScene3D<float>>();
  auto& deepArea = deep->getScene3DReserved()->getMutableUnfoldedElements();
  // Two cells and two values, so that each of the two matrices needs its own reset to pass.
  deepArea.m_firstMatrix.v[2] = 5.0f;
  deepArea.m_secondMatrix.v[3] = 6.0f;
  deep->clear();
  EXPECT_TRUE(deepArea.m_firstMatrix == Matrix4x4<float>());
  EXPECT_TRUE(deepArea.m_secondMatrix == Matrix4x4<float>());
  deep->release();
}

// The float instances store it as a double too, and XML writes it as a child entry.
TEST_F(SceneSpacesTest, TheGravityForceKeepsDoublePrecisionInTheFloatInstancesInEveryFormat) {
  IScene2D<float>* flat = zor_createObject<IScene2D<float>>();
  IScene3D<float>* deep = zor_createObject<IScene3D<float>>();
  // 9.80665 has no exact float form, so a passage through float anywhere in storing, writing or
  // reading would change it and fail the exact comparisons below.
  flat->setGravityForce(9.80665);
  deep->setGravityForce(9.80665);
  const std::string xml = writeDocument("XmlSerializer", deep);
  // The line break and four spaces tie the entry to its depth in the document; the next check
  // makes sure the name does not also stand before the first '>', as an attribute would.
  EXPECT_NE(xml.find("\n    <gravityForce>"), std::string::npos) << xml;
  EXPECT_EQ(xml.substr(0, xml.find('>')).find("gravityForce"), std::string::npos) << xml;
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    IScene2D<float>* flatBack =
        readAs<IScene2D<float>>(format.m_deserializer, writeDocument(format.m_serializer, flat));
    IScene3D<float>* deepBack =
        readAs<IScene3D<float>>(format.m_deserializer, writeDocument(format.m_serializer, deep));
    ASSERT_NE(flatBack, nullptr);
    ASSERT_NE(deepBack, nullptr);
    EXPECT_EQ(flatBack->getGravityForce(), 9.80665);
    EXPECT_EQ(deepBack->getGravityForce(), 9.80665);
    flatBack->release();
    deepBack->release();
  }
  flat->release();
  deep->release();
}

// Run-time settings: no key, no copy, no reset.
TEST_F(SceneSpacesTest, TheFogStartsAtZeroAndIsNeitherStoredNorCopiedNorResetByClear) {
  IScene3D<double>* scene = zor_createObject<IScene3D<double>>();
  EXPECT_TRUE(scene->getFogMaxDecay() == ColorRGB<float>(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(scene->getFogStartDistance(), 0.0f);
  EXPECT_EQ(scene->getFogEndDistance(), 0.0f);
  scene->setFogMaxDecay(ColorRGB<float>(0.5f, 0.25f, 0.125f));
  // Writes straight into the scene's colour: blue goes from 0.125 to 0.75, so the colour expected
  // after clear is (0.5, 0.25, 0.75). These fractions are exact in float, which lets the test
  // compare with ==.
  scene->getMutableFogMaxDecay().b = 0.75f;
  scene->setFogStartDistance(10.0f);
  scene->setFogEndDistance(90.0f);
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    IScene3D<double>* back = readAs<IScene3D<double>>(format.m_deserializer, writeDocument(format.m_serializer, scene));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->getFogMaxDecay() == ColorRGB<float>(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(back->getFogEndDistance(), 0.0f);
    back->release();
  }
  IScene3D<double>* copy = cloneOf<IScene3D<double>>(scene);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->getFogMaxDecay() == ColorRGB<float>(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(copy->getFogStartDistance(), 0.0f);
  copy->release();
  // The same call that drops the space and sets the gravity force to 0 leaves all three fog values
  // as they were set.
  scene->clear();
  EXPECT_TRUE(scene->getFogMaxDecay() == ColorRGB<float>(0.5f, 0.25f, 0.75f));
  EXPECT_EQ(scene->getFogStartDistance(), 10.0f);
  EXPECT_EQ(scene->getFogEndDistance(), 90.0f);
  scene->release();
}

// A plain search from front to back, false for an empty list. The tests ask only whether a GUID
// was collected, not at which place.
bool holds(const List<GUID_t>& p_guids, const GUID_t& p_guid) {
  for (auto it = p_guids.beginConst(); it != p_guids.endConst(); ++it) {
    if (*it == p_guid) {
      return true;
    }
  }
  return false;
}

// A list's walk reaches the list's own GUID only: its items are renewed by their owners.
TEST_F(SceneSpacesTest, TheGUIDWalksOfASceneVisitTheSpaceAndTheStagesButNotTheEnvironmentParts) {
  IScene3D<float>* scene = zor_createObject<IScene3D<float>>();
  // The GUIDs are kept by value, since the space's changes further down and the old one is needed
  // as the key for its replacement.
  const GUID_t own = scene->getGUID();
  const GUID_t space = scene->getMutableSpace(FALSE)->getGUID();
  const GUID_t stages = scene->getMutableStages(FALSE)->getGUID();
  const GUID_t parts = scene->getMutableEnvironmentParts(FALSE)->getGUID();
  List<GUID_t> guids;
  scene->collectGUIDsWhereAvailable(TRUE, guids);
  EXPECT_TRUE(holds(guids, own));
  EXPECT_TRUE(holds(guids, space));
  EXPECT_TRUE(holds(guids, stages));
  EXPECT_FALSE(holds(guids, parts));
  HashMap<GUID_t, GUID_t> renewed;
  const GUID_t fresh = zor_makeGUID("00000000-0000-4000-8000-0000000000aa");
  renewed.pushBack(space, fresh, nullptr);
  // The environment parts get an entry as well, so their GUID stays the same because the walk does
  // not reach them, not because the map has nothing for them.
  renewed.pushBack(parts, fresh, nullptr);
  scene->replaceGUIDsWhereAvailable(TRUE, renewed);
  EXPECT_TRUE(scene->getSpace()->getGUID() == fresh);
  EXPECT_TRUE(scene->getEnvironmentParts()->getGUID() == parts);
  scene->release();
}

TEST_F(SceneSpacesTest, ALightVolumeKeepsTheAttributeItHoldsAndReadsAnAbsentMatrixAsTheIdentity) {
  ILightVolumeSceneEnvironmentPart3D<double>* volume = zor_createObject<ILightVolumeSceneEnvironmentPart3D<double>>();
  EXPECT_TRUE(volume->getTransformMatrix() == Matrix4x4<double>());
  IGraphicsAttribute* attribute = zor_createObject<IGraphicsAttribute>();
  volume->setTextureAttribute(attribute);
  // The volume took its own reference when the attribute was set, so the test gives up the one
  // from creation. The raw pointer stays usable only as long as the volume holds the attribute.
  attribute->release();
  // Setting the attribute held takes its reference before letting go of the old one.
  volume->setTextureAttribute(volume->getTextureAttribute());
  ASSERT_EQ(volume->getTextureAttribute(), attribute);
  EXPECT_EQ(std::string(attribute->getClassName().getData()), "GraphicsAttribute");
  // A third is rounded in binary, so the exact comparison after reading shows that no digits are
  // lost, in the text formats either.
  volume->getMutableTransformMatrix().v[3] = 1.0 / 3.0;
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, volume);
    ILightVolumeSceneEnvironmentPart3D<double>* back =
        readAs<ILightVolumeSceneEnvironmentPart3D<double>>(format.m_deserializer, bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back->getTextureAttribute(), nullptr);
    // Reading builds a new attribute that belongs to the volume read; it does not find its way
    // back to the one in memory.
    EXPECT_NE(back->getTextureAttribute(), attribute);
    EXPECT_EQ(back->getTransformMatrix().v[3], 1.0 / 3.0);
    back->release();
  }
  // A document without the matrix: the element of the matrix is renamed away.
  const std::string xml = writeDocument("XmlSerializer", volume);
  // The inner call renames the opening tag and the outer one the closing tag, as XML needs both to
  // match. "<transformMatrix" cannot hit the closing tag, which has a slash after the bracket.
  ILightVolumeSceneEnvironmentPart3D<double>* absent = readAs<ILightVolumeSceneEnvironmentPart3D<double>>(
      "XmlDeserializer", replacedOnce(replacedOnce(xml, "<transformMatrix", "<elsewhere"), "</transformMatrix>",
                                      "</elsewhere>"));
  ASSERT_NE(absent, nullptr) << xml;
  EXPECT_TRUE(absent->getTransformMatrix() == Matrix4x4<double>());
  absent->release();
  // Letting go here gives back the volume's reference, so the local attribute pointer is not used
  // after this line.
  volume->setTextureAttribute(nullptr);
  EXPECT_EQ(volume->getTextureAttribute(), nullptr);
  volume->release();
}

}  // namespace zor_scene_spaces_test
