// The shape elements: the slot rules of every drawing kind, the paths into fill and stroke, the
// owned shape value and its segment counts, the device path buffer, their records in every format
// and what their readers refuse.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/project/i_arc_element_2d.h"
#include "zor_common/project/i_circle_element_2d.h"
#include "zor_common/project/i_ellipse_element_2d.h"
#include "zor_common/project/i_graph_element_2d.h"
#include "zor_common/project/i_path_element_2d.h"
#include "zor_common/project/i_rectangle_element_2d.h"
#include "zor_common/project/i_shape_element_2d.h"
#include "zor_common/project/i_spline_element_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_core/serialization/support/zbf_reader_document.h"
#include "zor_project/drawing/drawing_test_support.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/project_test_support.h"

namespace zor_shape_elements_test {

using namespace zor;
using zor_drawing_test::CountedPathBuffer;
using zor_drawing_test::NotingGraphicsAttribute;
using zor_drawing_test::NotingPhysicsAttribute;
using zor_drawing_test::readAs;
using zor_element_test::OBJECT_FORMATS;
using zor_element_test::ObjectFormat;
using zor_element_test::writeDocument;

// The tests add nothing to the project fixture they run in. They make elements through the object
// factory, either by class name or by interface type, and hold plain counted pointers, so every
// object that is made, cloned or read back has to be released by hand before the test ends.
class ShapeElementsTest : public zor_project_test::ProjectTest {};

// Returns one reference that the caller must release. An unknown name and an object that is no
// element both come back as nullptr. The check here only records the failure with the name and
// goes on, which is why the caller asserts on the result again before using it.
IElement* createByName(const char* p_name) {
  IObject* object = zor_createObjectFromName(String(p_name));
  IElement* element = object != nullptr ? dynamic_cast<IElement*>(object) : nullptr;
  EXPECT_NE(element, nullptr) << p_name;
  return element;
}

// Which slots of each kind keep what is set there.
struct SlotCase {
  // The name as the factory knows it, with the coordinate type in braces: the same kind in float
  // and in double are two classes.
  const char* m_class;
  // How many slots keep a graphics attribute, counted from slot 0: with 2, slots 0 and 1 keep it
  // and slot 2 onwards do not.
  uint32_t m_graphicsSlots;
  // Indexed by the physics slot, one flag each, so {true, true, false} means that slots 0 and 1
  // keep what is set and slot 2 ignores it.
  bool m_physics[3];
};

// The shapes keep physics slot 0 alone, while the line, rectangle, client area, framed rectangle
// and text kinds keep slot 1 as well. Text is the one kind here with four graphics slots. A new
// drawing kind needs a row of its own to be covered.
const SlotCase SLOT_CASES[] = {
    {"ShapeElement2D{float}", 2, {true, false, false}},     {"RectangleElement2D{double}", 2, {true, false, false}},
    {"CircleElement2D{float}", 2, {true, false, false}},    {"EllipseElement2D{double}", 2, {true, false, false}},
    {"ArcElement2D{float}", 2, {true, false, false}},       {"SplineElement2D{double}", 2, {true, false, false}},
    {"PathElement2D{float}", 2, {true, false, false}},      {"GraphElement2D{double}", 2, {true, false, false}},
    {"LineElement2D{float}", 2, {true, true, false}},       {"RectElement2D{double}", 2, {true, true, false}},
    {"ClientAreaElement2D{float}", 2, {true, true, false}}, {"FramedRectElement2D{double}", 2, {true, true, false}},
    {"TextElement2D{float}", 4, {true, true, false}},       {"TextElement2D{double}", 4, {true, true, false}},
};

// Sets the same attribute in every slot, including some past the limit, and reads each back. A
// slot that the kind does not have must ignore the set without failing, so the getter then returns
// something other than the attribute.
TEST_F(ShapeElementsTest, EachKindKeepsAttributesInItsOwnSlotsOnly) {
  for (const SlotCase& c : SLOT_CASES) {
    SCOPED_TRACE(c.m_class);
    IElement* element = createByName(c.m_class);
    ASSERT_NE(element, nullptr);
    NotingGraphicsAttribute* graphics = new NotingGraphicsAttribute();
    NotingPhysicsAttribute* physics = new NotingPhysicsAttribute();
    // The stroke alone leaves an empty fill slot before it.
    element->setGraphicsAttribute(1, graphics);
    ASSERT_NE(element->getGraphicsAttributes(), nullptr);
    // Two is expected for text too, although it may keep four: the array grows as far as the slot
    // that was set, not to the limit of the kind.
    EXPECT_EQ(element->getGraphicsAttributes()->getSize(), 2u);
    EXPECT_EQ(element->getGraphicsAttribute(0), nullptr);
    EXPECT_EQ(element->getGraphicsAttribute(1), graphics);
    // Slot 4 is one past the largest limit in the table. For a circle the comparison must be true
    // at 0 and 1 and false at 2, 3 and 4; for a text it turns false only at 4.
    for (uint32_t slot = 0; slot < 5; ++slot) {
      element->setGraphicsAttribute(slot, graphics);
      EXPECT_EQ(element->getGraphicsAttribute(slot) == graphics, slot < c.m_graphicsSlots) << slot;
    }
    for (uint32_t slot = 0; slot < 3; ++slot) {
      element->setPhysicsAttribute(slot, physics);
      EXPECT_EQ(element->getPhysicsAttribute(slot) == physics, c.m_physics[slot]) << slot;
    }
    element->release();
    graphics->release();
    physics->release();
  }
}

// A path is split at the bracketed name: the shape picks the slot, and the attribute gets what
// follows the dot. The cases cover an empty slot, a filled one, a name the shape does not have,
// and a path that belongs to the 2D element.
TEST_F(ShapeElementsTest, FillAndStrokePathsReachTheirAttributeAndAMissingOneIsNamed) {
  ICircleElement2D<float>* circle = zor_createObject<ICircleElement2D<float>>();
  ASSERT_NE(circle, nullptr);
  bool_t set = TRUE;
  // The set starts from TRUE so that the FALSE below can only come from the call. The null value
  // does no harm here, since the path already ends at the empty stroke slot.
  std::string log = zor_core_test::captureStdout(
      [&] { set = circle->setVariableValueByPath(String("graphicsAttributes[stroke].color"), nullptr); });
  EXPECT_FALSE(set);
  EXPECT_TRUE(zor_core_test::contains(log, "Unable to find 'stroke' attribute")) << log;
  VariableReference* reference = nullptr;
  log = zor_core_test::captureStdout(
      [&] { reference = circle->getVariableReferenceByPath(String("graphicsAttributes[stroke].color")); });
  EXPECT_EQ(reference, nullptr);
  // Asking for a reference through an empty slot is silent on a circle, while setting through it
  // logs. The text element differs: it logs in both cases.
  EXPECT_EQ(log, "");
  // This attribute writes down each path it is handed, closed by a semicolon, in one list for sets
  // and another for references. That shows what the shape passed on.
  NotingGraphicsAttribute* stroke = new NotingGraphicsAttribute();
  circle->setGraphicsAttribute(1, stroke);
  EXPECT_TRUE(circle->setVariableValueByPath(String("graphicsAttributes[stroke].color.r"), nullptr));
  reference = circle->getVariableReferenceByPath(String("graphicsAttributes[stroke].width"));
  ASSERT_NE(reference, nullptr);
  reference->release();
  // The shape has removed its own root: "graphicsAttributes[stroke].color.r" arrives as "color.r",
  // and the attribute resolves the rest by itself.
  EXPECT_EQ(stroke->m_set, "color.r;");
  EXPECT_EQ(stroke->m_referred, "width;");
  // Not a slot of a shape: the path goes to the 2D element, which knows no such root.
  EXPECT_EQ(circle->getVariableReferenceByPath(String("graphicsAttributes[cursor].x")), nullptr);
  // Still the one entry from before, so the unknown name did not end up at the stroke by mistake.
  EXPECT_EQ(stroke->m_referred, "width;");
  reference = circle->getVariableReferenceByPath(String("transform.position.x"));
  EXPECT_NE(reference, nullptr);
  if (reference != nullptr) {
    reference->release();
  }
  stroke->release();
  circle->release();
}

// Three things are pinned down: a getter does not create the value while the mutable getter does,
// the flag of the mutable getter decides who owns a reference, and a clone gets a separate value.
TEST_F(ShapeElementsTest, TheValueIsMadeOnDemandOwnedOnceAndNeverShared) {
  ICircleElement2D<float>* circle = zor_createObject<ICircleElement2D<float>>();
  EXPECT_EQ(circle->getCircle(), nullptr);
  EXPECT_EQ(circle->getSegments(), 16u);
  EXPECT_EQ(circle->getDevicePathBuffer(FALSE), nullptr);
  // FALSE means that no reference is added for the caller, so the pointer is borrowed and must not
  // be released. It stays valid only while the element keeps the value.
  Circle<float>* value = circle->getMutableCircle(FALSE);
  ASSERT_NE(value, nullptr);
  // A second call must hand back the value that is already held. Making a new one would lose what
  // was set and leave the first pointer dangling.
  EXPECT_EQ(circle->getMutableCircle(FALSE), value);
  EXPECT_EQ(circle->getCircle(), value);
  // Zero is stored as given, neither refused nor raised to one.
  circle->setSegments(0);
  EXPECT_EQ(circle->getSegments(), 0u);
  // Drops only the circle; the segment count is left for clear() to reset. The borrowed pointer
  // from above must not be used after this.
  circle->clearCircle();
  EXPECT_EQ(circle->getCircle(), nullptr);
  circle->clear();
  EXPECT_EQ(circle->getSegments(), 16u);
  circle->release();

  IRectangleElement2D<double>* rectangle = zor_createObject<IRectangleElement2D<double>>();
  EXPECT_EQ(rectangle->getWidthSegments(), 1u);
  EXPECT_EQ(rectangle->getHeightSegments(), 1u);
  EXPECT_EQ(rectangle->getFilletSegments(), 1u);
  rectangle->release();

  // The caller's reference outlives the element.
  IPathElement2D<float>* path = zor_createObject<IPathElement2D<float>>();
  // TRUE adds a reference for the caller, which this test has to release itself.
  Path2D<float>* held = path->getMutablePath2D(TRUE);
  // The count is of the references beyond the first.
  EXPECT_EQ(held->getRefCount(), 1u);
  path->release();
  // The count falls from 1 to 0, which leaves the test as the only holder of a path that is still
  // alive.
  EXPECT_EQ(held->getRefCount(), 0u);
  held->release();

  // A clone owns an equal value of its own.
  IGraphElement2D<double>* graph = zor_createObject<IGraphElement2D<double>>();
  graph->getMutableGraph2D(FALSE)->origin.x = 5;
  IGraphElement2D<double>* clone = static_cast<IGraphElement2D<double>*>(graph->clone());
  ASSERT_NE(clone->getGraph2D(), nullptr);
  EXPECT_NE(clone->getGraph2D(), graph->getGraph2D());
  EXPECT_TRUE(*clone->getGraph2D() == *graph->getGraph2D());
  // Writing to the clone after the comparison shows that the two are separate: the original stays
  // at 5 while the clone moves to 6.
  clone->getMutableGraph2D(FALSE)->origin.x = 6;
  EXPECT_EQ(graph->getGraph2D()->origin.x, 5);
  clone->release();
  graph->release();
}

// Follows one buffer through every way an element can take it or let it go. The count excludes the
// first holder, so it reads 0 while the test alone holds the buffer, and the destruction counter
// shows when the last reference went.
TEST_F(ShapeElementsTest, TheDevicePathBufferIsHeldOnceAndGoesWithClearReadAndTheElement) {
  int destroyed = 0;
  CountedPathBuffer* buffer = new CountedPathBuffer(destroyed);
  IEllipseElement2D<float>* ellipse = zor_createObject<IEllipseElement2D<float>>();
  ellipse->setDevicePathBuffer(buffer);
  // Setting the buffer that is already held must leave the count alone. A second reference would
  // never be given back, and the buffer would outlive the element.
  ellipse->setDevicePathBuffer(buffer);
  // The test's reference and the element's one.
  EXPECT_EQ(buffer->getRefCount(), 1u);
  EXPECT_EQ(ellipse->getDevicePathBuffer(TRUE), buffer);
  EXPECT_EQ(buffer->getRefCount(), 2u);
  // Gives back the reference that the TRUE above added, which returns the count from 2 to 1.
  buffer->release();
  // Never copied, never stored.
  IEllipseElement2D<float>* clone = static_cast<IEllipseElement2D<float>*>(ellipse->clone());
  EXPECT_EQ(clone->getDevicePathBuffer(FALSE), nullptr);
  clone->release();
  const std::string zbf = writeDocument("ZbfSerializer", ellipse);
  IEllipseElement2D<float>* back = readAs<IEllipseElement2D<float>>("ZbfDeserializer", zbf);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->getDevicePathBuffer(FALSE), nullptr);
  // The element that was read takes a reference and gives it back on release. One too few given
  // back would keep the buffer alive at the end; one too many would destroy it early.
  back->setDevicePathBuffer(buffer);
  back->release();
  ellipse->clear();
  EXPECT_EQ(ellipse->getDevicePathBuffer(FALSE), nullptr);
  // The buffer survived the clear because the test still holds it. It is set again so that the
  // release of the element can be tried as well.
  ellipse->setDevicePathBuffer(buffer);
  // From here the element is the only holder, so the buffer must live on now and go exactly when
  // the element does.
  buffer->release();
  EXPECT_EQ(destroyed, 0);
  ellipse->release();
  EXPECT_EQ(destroyed, 1);
}

// Compares how the formats treat a shape without a value, then looks at where a held value is
// written.
TEST_F(ShapeElementsTest, AnAbsentValueKeepsItsPlaceInZbfOnlyAndAHeldOneIsWrittenAsContent) {
  ICircleElement2D<float>* circle = zor_createObject<ICircleElement2D<float>>();
  const std::string zbf = writeDocument("ZbfSerializer", circle);
  // Keys stand in the zbf text as base64, so the search has to encode them first.
  const size_t key = zbf.find(zor_zbf_test::base64("circle"));
  ASSERT_NE(key, std::string::npos);
  // The search starts at the circle key, so it also proves the order: the place of the value comes
  // before the count.
  EXPECT_NE(zbf.find(zor_zbf_test::base64("segments"), key), std::string::npos);
  ICircleElement2D<float>* back = readAs<ICircleElement2D<float>>("ZbfDeserializer", zbf);
  ASSERT_NE(back, nullptr);
  // The place kept in the file must read back as no circle, not as a circle with default values.
  EXPECT_EQ(back->getCircle(), nullptr);
  back->release();
  std::string xml = writeDocument("XmlSerializer", circle);
  // XML leaves the element out altogether, while the count is written even at its default of 16.
  EXPECT_EQ(xml.find("<circle"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<segments> 16"), std::string::npos) << xml;
  circle->getMutableCircle(FALSE)->radius = 2.5f;
  xml = writeDocument("XmlSerializer", circle);
  const size_t value = xml.find("<circle");
  ASSERT_NE(value, std::string::npos) << xml;
  EXPECT_NE(xml.find("radius=\"2.5", value), std::string::npos) << xml;
  // Both positions come from the same text, so this checks that the value precedes its count in
  // XML too.
  EXPECT_LT(value, xml.find("<segments>")) << xml;
  circle->release();
}

// Fills an element, writes it, reads it back and writes the copy again, in each format. Equal
// bytes mean that whatever was written survived the read, without a getter for each field. A field
// that the writer leaves out would not be noticed here.
template <typename I>
void expectRoundTrips(const char* p_class, void (*p_fill)(I*)) {
  SCOPED_TRACE(p_class);
  IObject* object = zor_createObjectFromName(String(p_class));
  I* element = object != nullptr ? dynamic_cast<I*>(object) : nullptr;
  ASSERT_NE(element, nullptr);
  p_fill(element);
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, element);
    I* back = readAs<I>(format.m_deserializer, bytes);
    ASSERT_NE(back, nullptr);
    // The name carries the coordinate type, so a float element that came back as its double twin
    // fails here.
    EXPECT_EQ(std::string(back->getClassName().getData()), p_class);
    EXPECT_EQ(writeDocument(format.m_serializer, back), bytes);
    back->release();
  }
  element->release();
}

// The interface has to be named in each call, because a lambda turns into the function pointer
// only once its type is known. The fillers vary on purpose: no value at all, a value left at its
// defaults, and values or counts that were changed.
TEST_F(ShapeElementsTest, EveryShapeRoundTripsInEveryFormatInBothInstances) {
  expectRoundTrips<IShapeElement2D<float>>("ShapeElement2D{float}",
                                           [](IShapeElement2D<float>* p) { p->setName(String("plain")); });
  expectRoundTrips<IRectangleElement2D<double>>("RectangleElement2D{double}", [](IRectangleElement2D<double>* p) {
    p->getMutableRoundedRectangle(FALSE)->width = 30;
    p->setFilletSegments(4);
  });
  // Holds no rectangle but has a count of zero, so an absent value and a zero must both survive
  // side by side.
  expectRoundTrips<IRectangleElement2D<float>>("RectangleElement2D{float}",
                                               [](IRectangleElement2D<float>* p) { p->setHeightSegments(0); });
  expectRoundTrips<ICircleElement2D<double>>("CircleElement2D{double}", [](ICircleElement2D<double>* p) {
    p->getMutableCircle(FALSE)->radius = 7;
    p->setSegments(64);
  });
  expectRoundTrips<IEllipseElement2D<float>>("EllipseElement2D{float}",
                                             [](IEllipseElement2D<float>* p) { p->getMutableEllipse(FALSE); });
  expectRoundTrips<IArcElement2D<double>>("ArcElement2D{double}", [](IArcElement2D<double>* p) {
    p->getMutableArc(FALSE);
    p->setSegments(3);
  });
  expectRoundTrips<ISplineElement2D<float>>("SplineElement2D{float}",
                                            [](ISplineElement2D<float>* p) { p->getMutableExtSpline2D(FALSE); });
  expectRoundTrips<IPathElement2D<double>>("PathElement2D{double}",
                                           [](IPathElement2D<double>* p) { p->getMutablePath2D(FALSE); });
  expectRoundTrips<IGraphElement2D<float>>("GraphElement2D{float}",
                                           [](IGraphElement2D<float>* p) { p->getMutableGraph2D(FALSE); });
}

// Page files are untrusted: what an edited record may not make the element hold.
TEST_F(ShapeElementsTest, AForeignShapeOrAnOversizedCountFailsTheReadAndTheOtherInstanceConverts) {
  // One valid document is written once, and each case changes a single spot in its own copy of it.
  IRectangleElement2D<float>* rectangle = zor_createObject<IRectangleElement2D<float>>();
  rectangle->getMutableRoundedRectangle(FALSE)->width = 12;
  const std::string xml = writeDocument("XmlSerializer", rectangle);
  rectangle->release();
  struct Case {
    const char* m_from;
    const char* m_to;
    const char* m_log;  // empty: the read succeeds
  };
  // The limit is tried from both sides: 65536 is read and 65537 is refused. A different shape is
  // refused as well, but the same shape in double is accepted by the float element and converted.
  const Case cases[] = {
      {"RoundedRectangle{float}", "Circle{float}", "holds a Circle{float} where the element keeps a RoundedRectangle{float}"},
      {"<widthSegments> 1", "<widthSegments> 65537", "Segment count 65537 under widthSegments exceeds 65536"},
      {"<widthSegments> 1", "<widthSegments> 65536", ""},
      {"RoundedRectangle{float}", "RoundedRectangle{double}", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_to);
    std::string changed = xml;
    const size_t at = changed.find(c.m_from);
    // Guards the table: if the written format changes and a pattern no longer occurs, the case
    // stops here instead of testing an unchanged document.
    ASSERT_NE(at, std::string::npos) << xml;
    changed.replace(at, strlen(c.m_from), c.m_to);
    IRectangleElement2D<float>* back = nullptr;
    const std::string log =
        zor_core_test::captureStdout([&] { back = readAs<IRectangleElement2D<float>>("XmlDeserializer", changed); });
    if (c.m_log[0] != '\0') {
      EXPECT_EQ(back, nullptr);
      EXPECT_TRUE(zor_core_test::contains(log, c.m_log)) << log;
    } else {
      ASSERT_NE(back, nullptr) << log;
      ASSERT_NE(back->getRoundedRectangle(), nullptr);
      // The width of 12 must come through in both accepted cases, also when the record claims to
      // hold doubles.
      EXPECT_EQ(back->getRoundedRectangle()->width, 12.0f);
    }
    if (back != nullptr) {
      back->release();
    }
  }
}

}  // namespace zor_shape_elements_test
