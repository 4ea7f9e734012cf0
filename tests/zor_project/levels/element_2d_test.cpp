// The 2D level: its defaults, its record after the element's in every format, what its reader
// refuses, the animation selection, the physics slot, its paths and the point conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/project/i_physics_attribute.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_core/core_test_support.h"
#include "zor_core/serialization/support/zbf_reader_document.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/levels/level_test_support.h"
#include "zor_project/project_test_support.h"

namespace zor_element_2d_test {

using namespace zor;
using zor_element_test::OBJECT_FORMATS;
using zor_element_test::ObjectFormat;
using zor_element_test::readDocument;
using zor_element_test::writeDocument;

class Element2DTest : public zor_project_test::ProjectTest {
 protected:
  // Reads a document and narrows the result to the asked instance. IElement2D<float> and
  // IElement2D<double> are unrelated types, so a document holding the other instance gives null
  // here, just as a failed read does. The caller owns the returned element and releases it.
  template <typename T>
  IElement2D<T>* read(const ObjectFormat& p_format, const std::string& p_bytes) {
    IObject* object = readDocument(p_format.m_deserializer, p_bytes);
    IElement2D<T>* element = object != nullptr ? dynamic_cast<IElement2D<T>*>(object) : nullptr;
    // An object of another class was still created by the read, and nobody else holds it once null
    // is returned.
    if (element == nullptr && object != nullptr) {
      object->release();
    }
    return element;
  }
};

TEST_F(Element2DTest, BothInstancesComeFromTheirSlotsNamesAndGUID) {
  IObject* byName = zor_createObjectFromName(String("Element2D{double}"));
  // The cast is asserted before byName is used, since a null pointer would crash the class name
  // check that follows.
  ASSERT_NE(dynamic_cast<IElement2D<double>*>(byName), nullptr);
  EXPECT_EQ(std::string(byName->getClassName().getData()), "Element2D{double}");
  byName->release();
  IElement2D<double>* bySlot = zor_createObject<IElement2D<double>>();
  ASSERT_NE(bySlot, nullptr);
  // The template type size is that of the coordinate type in bytes, 8 for a double.
  EXPECT_EQ(bySlot->getClassTemplateTypeSize(), 8u);
  bySlot->release();
  // One GUID stands for both instances, so creation needs the type name as well. The equality
  // check further down relies on the same rule: only the type name tells a float element from a
  // double one.
  IObject* floats = zor_createObjectFromGUIDAndTypeName(ZOR_ELEMENT_2D_CLASS_GUID, String("float"));
  IObject* doubles = zor_createObjectFromGUIDAndTypeName(ZOR_ELEMENT_2D_CLASS_GUID, String("double"));
  ASSERT_NE(dynamic_cast<IElement2D<float>*>(floats), nullptr);
  ASSERT_NE(dynamic_cast<IElement2D<double>*>(doubles), nullptr);
  EXPECT_EQ(std::string(String::newFromGUID(floats->getClassGUID()).getData()), "0f5f5049-d980-430d-a860-45a3e1771d48");
  EXPECT_TRUE(floats->getClassGUID() == doubles->getClassGUID());
  floats->release();
  doubles->release();
}

TEST_F(Element2DTest, ANewElementHasItsDefaults) {
  IElement2D<float>* element = zor_createObject<IElement2D<float>>();
  // Flags that start as TRUE are joined with && and those that start as FALSE with ||, so one
  // wrong default fails the whole expression.
  EXPECT_TRUE(element->isParentTransform() && element->isIntegerPixels() && element->isDisplayScalingWidth() &&
              element->isDisplayScalingHeight() && element->isGraphicsUpdated() && element->isElement2DStateFlag());
  EXPECT_FALSE(element->isStretchToBoundary() || element->isClipContent() || element->isPlayBackwards() ||
               element->isTransformUpdated());
  EXPECT_EQ(element->getFitToResourceWidth(), FitToResourceEnum::NONE);
  EXPECT_EQ(element->getAnimationStatus(), AnimationStatusEnum::STOP);
  EXPECT_EQ(element->getAnimationCycle(), AnimationCycleEnum::ONCE);
  EXPECT_EQ(element->getElement2DReserved()->getDisplayScaling(), 1.0f);
  EXPECT_EQ(element->getAnimation(), nullptr);
  // The element's own keys are the element level's.
  EXPECT_EQ(std::string(element->getName().getData()), "Unnamed");
  element->release();
}

// After the element's keys, in the level's order, nothing as an attribute.
TEST_F(Element2DTest, ItsKeysFollowTheElementsInOrderAndTextFormatsNameTheEnumerations) {
  IElement2D<float>* element = zor_createObject<IElement2D<float>>();
  // Values other than the defaults are chosen, so that a writer printing a fixed member name for
  // these enumerations would be noticed.
  element->setFitToResourceHeight(FitToResourceEnum::IMAGE);
  element->setAnimationStatus(AnimationStatusEnum::PAUSE);
  element->setAnimationCycle(AnimationCycleEnum::PINGPONG);
  const std::string xml = writeDocument("XmlSerializer", element);
  // The tag closes directly after the index, which shows that the level adds no attribute of its
  // own behind it.
  EXPECT_NE(xml.find("name=\"Unnamed\" index=\"0\">"), std::string::npos) << xml;
  // Anchor for the order check: the search for the level's keys starts at this key of the element,
  // so a level key written before it does not count.
  size_t position = xml.find("<relevantForContentRect>");
  ASSERT_NE(position, std::string::npos) << xml;
  // Entries with a value pin the key and its text together, as in "<animationStatus> PAUSE". Those
  // without a closing bracket accept whatever follows the name, such as attributes. The list has
  // to stay in the order of writing.
  for (const char* key : {"<transform", "<boundary", "<offsetRect", "<stretchToBoundary> FALSE",
                          "<fitToResourceWidth> NONE", "<fitToResourceHeight> IMAGE", "<clipContent> FALSE",
                          "<parentTransform> TRUE", "<integerPixels> TRUE", "<displayScalingWidth> TRUE",
                          "<displayScalingHeight> TRUE", "<hConstraintPrev", "<vConstraintPrev", "<hConstraintNext",
                          "<vConstraintNext", "<selectedAnimationAction>", "<animationTime>",
                          "<animationStatus> PAUSE", "<animationCycle> PINGPONG", "<playBackwards> FALSE",
                          "<solvedRect"}) {
    const size_t found = xml.find(key, position);
    ASSERT_NE(found, std::string::npos) << key << "\n" << xml;
    // Moving one past the match forces the next key to start later. If boundary were written
    // before transform, its search would begin behind it and find nothing.
    position = found + 1;
  }
  const std::string json = writeDocument("JsonSerializer", element);
  EXPECT_NE(json.find("\"animationStatus\":\"PAUSE\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"fitToResourceHeight\":\"IMAGE\""), std::string::npos) << json;
  // zbf declares the same keys after the element's.
  const std::string zbf = writeDocument("ZbfSerializer", element);
  // Key names are looked up in their base64 form in this format. Should the anchor be absent,
  // position becomes npos, every later search from there fails too, and the first key's assertion
  // reports it.
  position = zbf.find(zor_zbf_test::base64("embeddedResourcesPack"));
  for (const char* key : {"transform", "boundary", "offsetRect", "fitToResourceWidth", "hConstraintPrev", "animation",
                          "animationTime", "animationCycle", "playBackwards", "solvedRect"}) {
    const size_t found = zbf.find(zor_zbf_test::base64(key), position);
    ASSERT_NE(found, std::string::npos) << key;
    position = found + 1;
  }
  element->release();
}

// Fills an element with values that mostly differ from the defaults, so a field lost on the way
// shows up as its default. Keep it in step with expectEveryValue, which repeats the same literals.
template <typename T>
void setEveryValue(IElement2D<T>* p_element) {
  p_element->setName(String("box"));
  p_element->getMutableTransform().position = Vector2<T>(3, 4);
  p_element->getMutableOffsetRect() = Rect<T>(1, 2, 30, 40);
  p_element->setStretchToBoundary(TRUE);
  p_element->setFitToResourceWidth(FitToResourceEnum::IMAGE);
  p_element->setClipContent(TRUE);
  // These four flags start as TRUE, so FALSE is the value that proves they were carried over.
  p_element->setParentTransform(FALSE);
  p_element->setIntegerPixels(FALSE);
  p_element->setDisplayScalingWidth(FALSE);
  p_element->setDisplayScalingHeight(FALSE);
  p_element->getMutableVConstraintNext().setGUID(GUID_t{{9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6, 7}});
  // 0.1 has no exact binary form, and its float and double approximations differ. A time passed
  // through a float anywhere would come back as about 0.1000000015 and fail the exact comparison.
  p_element->setAnimationTime(0.1);
  p_element->setAnimationStatus(AnimationStatusEnum::PLAY);
  p_element->setAnimationCycle(AnimationCycleEnum::LOOP);
  p_element->setPlayBackwards(TRUE);
  p_element->getElement2DReserved()->setSolvedRect(Rect<T>(5, 6, 70, 80));
  // Set only so that its absence can be seen: a copy must show an empty rectangle here and not
  // this one. For that reason expectEveryValue leaves it out and the round trip checks it
  // separately.
  p_element->getElement2DReserved()->setContentRect(Rect<T>(1, 1, 1, 1));
}

// Counterpart of setEveryValue, used on elements read back and on clones alike. Its expectations
// do not stop the test, so one run lists every field that differs.
template <typename T>
void expectEveryValue(const IElement2D<T>* p_element) {
  EXPECT_EQ(std::string(p_element->getName().getData()), "box");
  EXPECT_TRUE(p_element->getTransform().position == Vector2<T>(3, 4));
  EXPECT_TRUE(p_element->getOffsetRect() == Rect<T>(1, 2, 30, 40));
  EXPECT_TRUE(p_element->isStretchToBoundary() && p_element->isClipContent() && p_element->isPlayBackwards());
  EXPECT_FALSE(p_element->isParentTransform() || p_element->isIntegerPixels() || p_element->isDisplayScalingWidth() ||
               p_element->isDisplayScalingHeight());
  EXPECT_EQ(p_element->getFitToResourceWidth(), FitToResourceEnum::IMAGE);
  EXPECT_TRUE(p_element->getVConstraintNext().getGUID() == (GUID_t{{9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6, 7}}));
  // A double in the float instance too.
  EXPECT_EQ(p_element->getAnimationTime(), 0.1);
  EXPECT_EQ(p_element->getAnimationStatus(), AnimationStatusEnum::PLAY);
  EXPECT_EQ(p_element->getAnimationCycle(), AnimationCycleEnum::LOOP);
  EXPECT_TRUE(p_element->getElement2DReserved()->getSolvedRect() == Rect<T>(5, 6, 70, 80));
}

// Writes the filled element in each format, reads it back, compares the fields and writes it
// again, then does the field comparison on a clone. It returns void because the ASSERT macros
// leave the function with a plain return; a failure here therefore ends this helper, not the
// calling test.
template <typename T>
void expectRoundTrips(Element2DTest& p_test) {
  IElement2D<T>* element = zor_createObject<IElement2D<T>>();
  setEveryValue(element);
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, element);
    IObject* object = readDocument(format.m_deserializer, bytes);
    IElement2D<T>* back = object != nullptr ? dynamic_cast<IElement2D<T>*>(object) : nullptr;
    ASSERT_NE(back, nullptr);
    expectEveryValue(back);
    // The content rectangle is never stored.
    EXPECT_TRUE(back->getElement2DReserved()->getContentRect() == Rect<T>());
    // The second writing must match the first byte for byte. This also catches stored fields that
    // expectEveryValue does not look at, if reading alters them.
    EXPECT_EQ(writeDocument(format.m_serializer, back), bytes);
    back->release();
  }
  // The static cast relies on clone() giving an object of the same class and instance as its
  // source.
  IElement2D<T>* copy = static_cast<IElement2D<T>*>(element->clone());
  expectEveryValue(copy);
  EXPECT_TRUE(copy->getElement2DReserved()->getContentRect() == Rect<T>());
  copy->release();
  element->release();
  (void)p_test;
}

TEST_F(Element2DTest, EveryValueRoundTripsAndClonesInBothInstances) {
  expectRoundTrips<float>(*this);
  expectRoundTrips<double>(*this);
  // With ZOR_WRITE_ELEMENT_TREE_SEEDS=<directory>, a 2D page holding a 3D element is a seed of the
  // element tree readers' fuzz target in each format.
  if (const char* seeds = getenv("ZOR_WRITE_ELEMENT_TREE_SEEDS")) {
    IElement2D<float>* page = zor_createObject<IElement2D<float>>();
    setEveryValue(page);
    IElement3D<double>* child = zor_createObject<IElement3D<double>>();
    child->setName(String("solid"));
    child->setIndex(3);
    // The page takes the child first, and only then is the creating reference given up; the page
    // is saved afterwards with the child in it.
    ASSERT_TRUE(page->pushBack(child));
    child->release();
    for (const ObjectFormat& format : OBJECT_FORMATS) {
      Array<unsigned char> data;
      // The label serves twice, as the format name for saving and as the file's extension in the
      // path below.
      ASSERT_TRUE(zor_saveToData(page, data, String(format.m_label), FALSE, String()));
      const std::string path = std::string(seeds) + "/levels." + format.m_label;
      // Binary mode keeps the bytes unchanged on platforms that translate line ends. fopen creates
      // or overwrites the file but not its directory, which has to exist.
      FILE* file = fopen(path.c_str(), "wb");
      ASSERT_NE(file, nullptr) << path;
      EXPECT_EQ(fwrite(data.getData(), 1, data.getSize(), file), data.getSize());
      fclose(file);
    }
    page->release();
  }
}

TEST_F(Element2DTest, ADocumentsEnumerationOutsideItsMembersOrAForeignAnimationFailsTheRead) {
  IElement2D<float>* element = zor_createObject<IElement2D<float>>();
  const std::string xml = writeDocument("XmlSerializer", element);
  element->release();
  // The index has to select the XML entry, because the text changed below comes from
  // XmlSerializer. Reordering OBJECT_FORMATS would hand it to another reader.
  const ObjectFormat& format = OBJECT_FORMATS[2];
  struct Case {
    const char* m_from;
    const char* m_to;
    const char* m_log;
  };
  // Each m_from must occur in the document of an untouched element, so these texts depend on the
  // defaults, such as ONCE. The last case is an animation of the wrong instance: a double one in a
  // float element is refused like a foreign class.
  const Case cases[] = {
      {"<animationCycle> ONCE", "<animationCycle> 7", "Value 7 of animationCycle names no member"},
      {"<selectedAnimationAction>", "<animation className=\"Element\" />\n<selectedAnimationAction>",
       "Entry animation of class Element is no animation"},
      {"<selectedAnimationAction>", "<animation className=\"Animation{double}\" />\n<selectedAnimationAction>",
       "Entry animation of class Animation{double} is no animation"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_to);
    std::string changed = xml;
    const size_t at = changed.find(c.m_from);
    ASSERT_NE(at, std::string::npos) << xml;
    // Only the first match is replaced: "<animationCycle> ONCE" becomes "<animationCycle> 7",
    // while the animation cases put an entry in front of the selected action and keep that key.
    changed.replace(at, strlen(c.m_from), c.m_to);
    IElement2D<float>* back = nullptr;
    // The read runs inside the capture, with its result stored in a variable outside, so both the
    // returned pointer and the logged reason can be checked.
    const std::string log = zor_core_test::captureStdout([&] { back = read<float>(format, changed); });
    EXPECT_EQ(back, nullptr);
    EXPECT_TRUE(zor_core_test::contains(log, c.m_log)) << log;
    // Reached with an element only if the read wrongly succeeds; the expectation above does not
    // stop the loop, so it is released here.
    if (back != nullptr) {
      back->release();
    }
  }
}

TEST_F(Element2DTest, SelectingAnActionStoresTheNameAndHoldsOnlyAnActionOfTheAnimation) {
  IElement2D<float>* element = zor_createObject<IElement2D<float>>();
  // Without an animation every name is taken.
  EXPECT_TRUE(element->selectAnimationAction(String("walk")));
  auto* animation = new zor_level_test::ScriptedAnimation<float>();
  animation->addAction("run", 1.5);
  element->setAnimation(animation);
  // The time is moved off zero before a selection, so that the reset to 0.0 can be told from a
  // time that never changed.
  element->setAnimationTime(2.0);
  EXPECT_TRUE(element->selectAnimationAction(String("")));
  EXPECT_EQ(element->getAnimationTime(), 0.0);
  element->setAnimationTime(2.0);
  // A refused selection still has effects: the unknown name is stored and the time goes from 2.0
  // to 0.0. FALSE means that the animation has no such action, not that the element was left as it
  // was.
  EXPECT_FALSE(element->selectAnimationAction(String("jump")));
  EXPECT_EQ(std::string(element->getSelectedAnimationAction().getData()), "jump");
  EXPECT_EQ(element->getAnimationTime(), 0.0);
  EXPECT_TRUE(element->selectAnimationAction(String("run")));
  // A new animation drops the action held but keeps its name.
  element->setAnimation(nullptr);
  EXPECT_EQ(std::string(element->getSelectedAnimationAction().getData()), "run");
  EXPECT_EQ(element->getAnimation(), nullptr);
  // This gives up the reference from new, after the element was told to drop the animation.
  animation->release();
  element->release();
}

TEST_F(Element2DTest, OnlyThePhysicsSlotHoldsAnAttribute) {
  IElement2D<double>* element = zor_createObject<IElement2D<double>>();
  IPhysicsAttribute* attribute = zor_createObject<IPhysicsAttribute>();
  // Setting slot 0 is ignored without an error, and the attribute array does not exist until slot
  // 1 is filled.
  element->setPhysicsAttribute(0, attribute);
  EXPECT_EQ(element->getPhysicsAttributes(), nullptr);
  EXPECT_EQ(element->getPhysicsAttribute(0), nullptr);
  element->setPhysicsAttribute(1, attribute);
  ASSERT_NE(element->getPhysicsAttributes(), nullptr);
  EXPECT_EQ(element->getPhysicsAttribute(1), attribute);
  EXPECT_EQ(element->getPhysicsAttribute(0), nullptr);
  attribute->release();
  element->release();
}

TEST_F(Element2DTest, PathsReachTheLevelsFieldsAndLeaveTheRestToTheElement) {
  IElement2D<float>* element = zor_createObject<IElement2D<float>>();
  struct Case {
    const char* m_path;
    bool m_resolves;
  };
  // A path may name a whole rectangle such as boundary, but transform resolves only down to a
  // component. clipContent has no members, so ".x" fails. name belongs to the element and is
  // reached through this level, while offsetRect and animationTime are not reachable by path.
  const Case cases[] = {{"transform", false},         {"transform.position.x", true}, {"boundary", true},
                        {"clipContent", true},        {"clipContent.x", false},       {"solvedRect.width", true},
                        {"solvedOrigin", true},       {"contentRect", true},          {"name", true},
                        {"offsetRect", false},        {"animationTime", false}};
  for (const Case& c : cases) {
    VariableReference* reference = element->getVariableReferenceByPath(String(c.m_path));
    // Comparing against the expected flag checks both directions: a path that stops resolving
    // fails, and so does one that starts to.
    EXPECT_EQ(reference != nullptr, c.m_resolves) << c.m_path;
    if (reference != nullptr) {
      reference->release();
    }
  }
  element->release();
}

// Sends a point through the content matrix and back, using a matrix written directly through the
// reserved interface so that no layout has to run first.
template <typename T>
void expectConversionsInvert(T p_tolerance) {
  IElement2D<T>* element = zor_createObject<IElement2D<T>>();
  Matrix3x3<T>& matrix = element->getElement2DReserved()->getMutableContentMatrix();
  matrix.rotate(static_cast<T>(0.3));
  // Both entries are assigned after rotate(), so the rotation cannot change them.
  matrix.v[6] = static_cast<T>(12.5);
  matrix.v[7] = static_cast<T>(-3);
  const Vector2<T> point(static_cast<T>(7.25), static_cast<T>(-1.5));
  const Vector2<T> screen = element->convertLocalToScreen(point);
  // Two conversions that did nothing would also invert each other. Requiring x to move by more
  // than 1 rules that out.
  EXPECT_GT(std::fabs(screen.x - point.x), 1);
  const Vector2<T> back = element->convertScreenToLocal(screen);
  EXPECT_NEAR(back.x, point.x, p_tolerance);
  EXPECT_NEAR(back.y, point.y, p_tolerance);
  element->release();
}

TEST_F(Element2DTest, APointThroughTheContentMatrixAndBackIsThePoint) {
  // The tolerance follows the precision of the type. Floats near 7.25 lie about 4.8e-7 apart, so
  // 1e-5 allows some twenty steps of rounding; the double bound is far tighter.
  expectConversionsInvert<float>(1e-5f);
  expectConversionsInvert<double>(1e-12);
}

TEST_F(Element2DTest, TheConstraintGUIDsAreRenewedFromTheMap) {
  IElement2D<float>* element = zor_createObject<IElement2D<float>>();
  const GUID_t old = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};
  const GUID_t renewed = {{16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}};
  // One horizontal and one vertical constraint share the old GUID, so a single map entry has to
  // renew both.
  element->getMutableHConstraintPrev().setGUID(old);
  element->getMutableVConstraintNext().setGUID(old);
  HashMap<GUID_t, GUID_t> map;
  map.pushBack(old, renewed, nullptr);
  element->replaceGUIDsWhereAvailable(TRUE, map);
  EXPECT_TRUE(element->getHConstraintPrev().getGUID() == renewed);
  EXPECT_TRUE(element->getVConstraintNext().getGUID() == renewed);
  // A constraint whose GUID has no entry in the map keeps what it had, here the default GUID.
  EXPECT_TRUE(element->getVConstraintPrev().getGUID() == GUID_t());
  element->release();
}

}  // namespace zor_element_2d_test
