// The extrusion and lathe elements: their defaults, an outline that is always the element's own
// clone of a real 2D shape element, the box flag their operations set, a foreign class where the
// outline goes, and a read that fails. A description stored under another type name is among the
// solids' cases.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "zor_common/project/i_circle_element_2d.h"
#include "zor_common/project/i_extrusion_element_3d.h"
#include "zor_common/project/i_lathe_element_3d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_core/core_test_support.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/project_test_support.h"
#include "zor_project/solids/solid_seeds.h"
#include "zor_project/solids/shape_element_3d.h"

namespace zor_outline_elements_test {

using namespace zor;
using zor_element_test::OBJECT_FORMATS;
using zor_element_test::ObjectFormat;
using zor_element_test::readDocument;
using zor_element_test::writeDocument;

class OutlineElementsTest : public zor_project_test::ProjectTest {};

// A circle element of radius p_radius: a real 2D shape element.
ICircleElement2D<float>* makeCircle(float p_radius) {
  ICircleElement2D<float>* circle = zor_createObject<ICircleElement2D<float>>();
  EXPECT_NE(circle, nullptr);
  circle->getMutableCircle(FALSE)->radius = p_radius;
  return circle;
}

float radiusOf(IShapeElement2D<float>* p_shape) {
  ICircleElement2D<float>* circle = p_shape != nullptr ? dynamic_cast<ICircleElement2D<float>*>(p_shape) : nullptr;
  EXPECT_NE(circle, nullptr);
  return circle != nullptr && circle->getCircle() != nullptr ? circle->getCircle()->radius : -1.0f;
}

// Whether the shape element beneath p_element has its box flagged, and the flag consumed.
bool takeBoxFlag(IObject* p_element) {
  IObject* found = p_element->findInterfaceObjectByClassGUID(ZOR_SHAPE_ELEMENT_3D_CLASS_GUID);
  auto* shape = found != nullptr ? dynamic_cast<ShapeElement3D<float>*>(found) : nullptr;
  if (shape == nullptr) {
    ADD_FAILURE() << "no shape element beneath";
    return false;
  }
  const bool flagged = shape->isBoundingBoxChanged() == TRUE;
  shape->updateBoundingBoxPoints();
  return flagged;
}

// p_element through each of p_formats, read back as an I that p_check looks at; the documents
// become seeds named p_stem.
template <typename I>
void expectReadBack(IObject* p_element, std::initializer_list<ObjectFormat> p_formats, const char* p_stem,
                    void (*p_check)(I*)) {
  for (const ObjectFormat& format : p_formats) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, p_element);
    zor_solid_seeds::writeSeed(bytes, p_stem, format.m_label);
    IObject* read = readDocument(format.m_deserializer, bytes);
    I* back = read != nullptr ? dynamic_cast<I*>(read) : nullptr;
    ASSERT_NE(back, nullptr);
    p_check(back);
    read->release();
  }
}

// The count keys and their defaults in the documents are among the solids' cases.
TEST_F(OutlineElementsTest, ANewElementHasNoDescriptionNoOutlineAndItsDefaultCounts) {
  IExtrusionElement3D<float>* extrusion = zor_createObject<IExtrusionElement3D<float>>();
  ILatheElement3D<double>* lathe = zor_createObject<ILatheElement3D<double>>();
  ASSERT_NE(extrusion, nullptr);
  ASSERT_NE(lathe, nullptr);
  EXPECT_EQ(extrusion->getExtrusion(), nullptr);
  EXPECT_EQ(extrusion->getShape2D(), nullptr);
  EXPECT_EQ(extrusion->getDepthSegments(), 1u);
  EXPECT_EQ(extrusion->getFilletSegments(), 8u);
  EXPECT_EQ(lathe->getLathe(), nullptr);
  EXPECT_EQ(lathe->getShape2D(), nullptr);
  EXPECT_EQ(lathe->getRotationSegments(), 32u);
  EXPECT_EQ(lathe->getFilletSegments(), 8u);
  // No description: XML leaves its key out, the binary formats keep its place.
  EXPECT_EQ(writeDocument("XmlSerializer", extrusion).find("<extrusion"), std::string::npos);
  expectReadBack<IExtrusionElement3D<float>>(extrusion, {OBJECT_FORMATS[0], OBJECT_FORMATS[1]}, "extrusion_new",
                                             [](IExtrusionElement3D<float>* p_back) {
                                               EXPECT_EQ(p_back->getExtrusion(), nullptr);
                                             });
  // A description and a count of 0 are kept as they are.
  lathe->getMutableLathe(FALSE, FALSE);
  lathe->setRotationSegments(0);
  expectReadBack<ILatheElement3D<double>>(lathe, {OBJECT_FORMATS[0], OBJECT_FORMATS[1]}, "lathe_double",
                                          [](ILatheElement3D<double>* p_back) {
                                            EXPECT_NE(p_back->getLathe(), nullptr);
                                            EXPECT_EQ(p_back->getRotationSegments(), 0u);
                                          });
  lathe->release();
  extrusion->release();
}

TEST_F(OutlineElementsTest, TheOutlineIsAlwaysTheElementsOwnClone) {
  IExtrusionElement3D<float>* extrusion = zor_createObject<IExtrusionElement3D<float>>();
  ASSERT_NE(extrusion, nullptr);
  ICircleElement2D<float>* circle = makeCircle(2.0f);
  extrusion->setShape2D(circle);
  IShapeElement2D<float>* held = extrusion->getShape2D();
  ASSERT_NE(held, nullptr);
  EXPECT_NE(held, static_cast<IShapeElement2D<float>*>(circle));
  circle->getMutableCircle(FALSE)->radius = 5.0f;
  EXPECT_EQ(radiusOf(extrusion->getShape2D()), 2.0f);
  // Its own outline handed back in leaves an equal outline of its own.
  extrusion->setShape2D(extrusion->getShape2D());
  EXPECT_EQ(radiusOf(extrusion->getShape2D()), 2.0f);
  // A clone holds another outline and another description.
  extrusion->getMutableExtrusion(FALSE, FALSE);
  IObject* copy = extrusion->clone();
  IExtrusionElement3D<float>* twin = dynamic_cast<IExtrusionElement3D<float>*>(copy);
  ASSERT_NE(twin, nullptr);
  EXPECT_NE(twin->getShape2D(), extrusion->getShape2D());
  EXPECT_NE(twin->getExtrusion(), extrusion->getExtrusion());
  EXPECT_EQ(radiusOf(twin->getShape2D()), 2.0f);
  // The outline's own fields go through every format.
  expectReadBack<IExtrusionElement3D<float>>(
      extrusion, {OBJECT_FORMATS[0], OBJECT_FORMATS[1], OBJECT_FORMATS[2], OBJECT_FORMATS[3]}, "extrusion_float",
      [](IExtrusionElement3D<float>* p_back) { EXPECT_EQ(radiusOf(p_back->getShape2D()), 2.0f); });
  extrusion->setShape2D(nullptr);
  EXPECT_EQ(extrusion->getShape2D(), nullptr);
  // The caller's shape stays the caller's.
  EXPECT_EQ(radiusOf(circle), 5.0f);
  circle->release();
  copy->release();
  // Made on demand: a plain shape element.
  IShapeElement2D<float>* made = extrusion->getMutableShape2D(FALSE, FALSE);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(std::string(made->getClassName().getData()), "ShapeElement2D{float}");
  EXPECT_EQ(extrusion->getMutableShape2D(FALSE, FALSE), made);
  extrusion->release();
}

TEST_F(OutlineElementsTest, TheOutlineAndDescriptionFlagTheBoxAndTheCountsDoNot) {
  ILatheElement3D<float>* lathe = zor_createObject<ILatheElement3D<float>>();
  ASSERT_NE(lathe, nullptr);
  ICircleElement2D<float>* circle = makeCircle(1.0f);
  EXPECT_TRUE(takeBoxFlag(lathe));
  typedef ILatheElement3D<float> L;
  typedef IShapeElement2D<float> S;
  struct Step {
    const char* m_label;
    void (*m_run)(L*, S*);
    bool m_flags;
  };
  const Step steps[] = {
      {"description made", [](L* l, S*) { l->getMutableLathe(FALSE, FALSE); }, false},
      {"description updated", [](L* l, S*) { l->getMutableLathe(FALSE, TRUE); }, true},
      {"description released", [](L* l, S*) { l->releaseLathe(); }, true},
      {"nothing to release", [](L* l, S*) { l->releaseLathe(); }, false},
      {"outline set", [](L* l, S* s) { l->setShape2D(s); }, true},
      {"no outline set", [](L* l, S*) { l->setShape2D(nullptr); }, true},
      {"outline made", [](L* l, S*) { l->getMutableShape2D(FALSE, FALSE); }, false},
      {"outline updated", [](L* l, S*) { l->getMutableShape2D(FALSE, TRUE); }, true},
      {"counts set", [](L* l, S*) { l->setRotationSegments(0), l->setFilletSegments(3); }, false},
  };
  for (const Step& step : steps) {
    step.m_run(lathe, circle);
    EXPECT_EQ(takeBoxFlag(lathe), step.m_flags) << step.m_label;
  }
  EXPECT_EQ(lathe->getRotationSegments(), 0u);
  // The box keeps the shape element's rule: nothing is derived from the outline.
  EXPECT_EQ(lathe->getBoundingBox().width, 0.0f);
  EXPECT_EQ(lathe->getBoundingBoxPoints().getSize(), 8u);
  circle->release();
  lathe->release();
}

// Reads p_bytes with a deserializer that may create an extrusion element at the root only, and
// what the objects it holds name; p_refused is the first class refused, or empty.
IObject* readRestricted(const char* p_deserializer, const std::string& p_bytes, std::string& p_refused) {
  IDeserializer* deserializer = dynamic_cast<IDeserializer*>(zor_createObjectFromName(String(p_deserializer)));
  EXPECT_NE(deserializer, nullptr);
  static const GUID_t s_roots[] = {ZOR_EXTRUSION_ELEMENT_3D_CLASS_GUID};
  static const AllowedClasses s_allowed = {s_roots, 1};
  EXPECT_TRUE(zor_setDeserializerAllowedClasses(deserializer, &s_allowed));
  IObject* object = nullptr;
  bool_t found = FALSE;
  const bool_t ok = deserializer->begin(p_bytes.data(), p_bytes.size()) &&
                    deserializer->readSingleObject<IObject>(String("root"), found, &object, String());
  deserializer->end();
  GUID_t refused = GUID_t();
  p_refused = zor_getDeserializerRefusedClass(deserializer, refused) ? String::newFromGUID(refused).getData() : "";
  deserializer->release();
  EXPECT_TRUE(ok);
  return object;
}

TEST_F(OutlineElementsTest, AForeignClassWhereTheOutlineGoesIsRefusedByItsGUIDBeforeItIsBuilt) {
  IExtrusionElement3D<float>* extrusion = zor_createObject<IExtrusionElement3D<float>>();
  ASSERT_NE(extrusion, nullptr);
  ICircleElement2D<float>* circle = makeCircle(3.0f);
  extrusion->setShape2D(circle);
  const std::string circleGUID = String::newFromGUID(ZOR_CIRCLE_ELEMENT_2D_CLASS_GUID).getData();
  const std::string lineGUID = String::newFromGUID(ZOR_LINE_ELEMENT_2D_CLASS_GUID).getData();
  for (const ObjectFormat& format : {OBJECT_FORMATS[2], OBJECT_FORMATS[3]}) {
    SCOPED_TRACE(format.m_label);
    const std::string text = writeDocument(format.m_serializer, extrusion);
    // A 2D shape element is held.
    std::string refused;
    IObject* read = readRestricted(format.m_deserializer, text, refused);
    ASSERT_NE(read, nullptr) << text;
    EXPECT_EQ(refused, "");
    EXPECT_EQ(radiusOf(dynamic_cast<IExtrusionElement3D<float>*>(read)->getShape2D()), 3.0f);
    read->release();
    // A line element where the outline goes is not, restricted or not.
    std::string foreign = text;
    const size_t at = foreign.find(circleGUID);
    ASSERT_NE(at, std::string::npos) << text;
    foreign.replace(at, circleGUID.size(), lineGUID);
    const size_t name = foreign.find("CircleElement2D");
    ASSERT_NE(name, std::string::npos) << text;
    foreign.replace(name, std::string("CircleElement2D").size(), "LineElement2D");
    read = readRestricted(format.m_deserializer, foreign, refused);
    ASSERT_NE(read, nullptr) << foreign;
    EXPECT_EQ(refused, lineGUID);
    EXPECT_EQ(dynamic_cast<IExtrusionElement3D<float>*>(read)->getShape2D(), nullptr);
    read->release();
    read = readDocument(format.m_deserializer, foreign);
    ASSERT_NE(read, nullptr) << foreign;
    EXPECT_EQ(dynamic_cast<IExtrusionElement3D<float>*>(read)->getShape2D(), nullptr);
    read->release();
  }
  circle->release();
  extrusion->release();
}

TEST_F(OutlineElementsTest, AFailedReadLeavesTheElementAsClearLeftIt) {
  // The outline's count is above what a 2D shape element reads, so the read fails after the
  // description was read.
  IExtrusionElement3D<float>* stored = zor_createObject<IExtrusionElement3D<float>>();
  ASSERT_NE(stored, nullptr);
  stored->getMutableExtrusion(FALSE, FALSE);
  ICircleElement2D<float>* circle = makeCircle(1.0f);
  circle->setSegments(1u << 20);
  stored->setShape2D(circle);
  IExtrusionElement3D<float>* target = zor_createObject<IExtrusionElement3D<float>>();
  std::string log;
  for (const ObjectFormat& format : {OBJECT_FORMATS[0], OBJECT_FORMATS[2]}) {
    SCOPED_TRACE(format.m_label);
    target->getMutableExtrusion(FALSE, FALSE);
    target->setDepthSegments(5);
    target->getMutableShape2D(FALSE, FALSE);
    const std::string bytes = writeDocument(format.m_serializer, stored);
    IDeserializer* deserializer =
        dynamic_cast<IDeserializer*>(zor_createObjectFromName(String(format.m_deserializer)));
    ASSERT_NE(deserializer, nullptr);
    bool_t found = FALSE;
    ASSERT_TRUE(deserializer->begin(bytes.data(), bytes.size()));
    ASSERT_TRUE(deserializer->beginReadSingleObject(String("root"), found));
    log += zor_core_test::captureStdout([&] { EXPECT_FALSE(target->readSerialized(deserializer)); });
    deserializer->endReadSingleObject();
    deserializer->end();
    deserializer->release();
    EXPECT_EQ(target->getExtrusion(), nullptr);
    EXPECT_EQ(target->getShape2D(), nullptr);
    EXPECT_EQ(target->getDepthSegments(), 1u);
  }
  // Once: the log folds a line repeated at once.
  EXPECT_NE(log.find("read refused"), std::string::npos) << log;
  target->release();
  circle->release();
  stored->release();
}

}  // namespace zor_outline_elements_test
