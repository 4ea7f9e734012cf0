// Every 2D drawing element class in both instances, holding a value in each of its own fields and
// an attribute, round-trips through the four formats to the same bytes. With
// ZOR_WRITE_DRAWING_SEEDS=<directory>, each one's zbf, XML and JSON data files become seeds of the
// drawing element readers' fuzz target.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "zor_common/containers/array.h"
#include "zor_common/project/i_arc_element_2d.h"
#include "zor_common/project/i_circle_element_2d.h"
#include "zor_common/project/i_client_area_element_2d.h"
#include "zor_common/project/i_ellipse_element_2d.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_graph_element_2d.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/project/i_line_element_2d.h"
#include "zor_common/project/i_path_element_2d.h"
#include "zor_common/project/i_physics_attribute.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_rectangle_element_2d.h"
#include "zor_common/project/i_spline_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/project_test_support.h"

namespace zor_drawing_round_trips_test {

using namespace zor;
using zor_element_test::OBJECT_FORMATS;
using zor_element_test::ObjectFormat;
using zor_element_test::writeDocument;

// Creates every listed element family by name, for float and for double, and checks that a
// document read back and written again has the same bytes. The test passes each name to
// expectRoundTrips(), which builds the object, has fill() give it values, runs it through
// OBJECT_FORMATS and at the end hands it to writeSeeds(). A field still at its default could be
// lost in reading without changing the bytes, so the check is as strong as the values fill() sets.
// A new family therefore needs its name in the list and, if it has fields of its own, a branch in
// fill().
class DrawingRoundTripsTest : public zor_project_test::ProjectTest {};

// A value in every stored field of the element's kind.
template <typename T>
void fill(IElement2D<T>* p_element) {
  p_element->setName(String("seed"));
  IGraphicsAttribute* stroke = zor_createObject<IGraphicsAttribute>();
  // Slot 0 stays unset, so the round trip also covers an attribute in slot 1 with none before it.
  // The element keeps its own reference, which lets the local one go right away.
  p_element->setGraphicsAttribute(1, stroke);
  stroke->release();
  IPhysicsAttribute* hit = zor_createObject<IPhysicsAttribute>();
  p_element->setPhysicsAttribute(0, hit);
  hit->release();
  // The first interface that matches ends the chain, so an interface derived from another one in
  // the chain has to be tested before it. ShapeElement2D has no branch and gets only the name and
  // attributes above.
  if (auto* rectangle = dynamic_cast<IRectangleElement2D<T>*>(p_element)) {
    rectangle->getMutableRoundedRectangle(FALSE)->width = 30;
    rectangle->setFilletSegments(4);
  } else if (auto* circle = dynamic_cast<ICircleElement2D<T>*>(p_element)) {
    circle->getMutableCircle(FALSE)->radius = 2.5;
    circle->setSegments(32);
  } else if (auto* ellipse = dynamic_cast<IEllipseElement2D<T>*>(p_element)) {
    // The getter is called for its effect alone and its result is dropped; the arc, spline and
    // path branches do the same.
    ellipse->getMutableEllipse(FALSE);
    ellipse->setSegments(8);
  } else if (auto* arc = dynamic_cast<IArcElement2D<T>*>(p_element)) {
    arc->getMutableArc(FALSE);
  } else if (auto* spline = dynamic_cast<ISplineElement2D<T>*>(p_element)) {
    spline->getMutableExtSpline2D(FALSE);
  } else if (auto* path = dynamic_cast<IPathElement2D<T>*>(p_element)) {
    path->getMutablePath2D(FALSE);
  } else if (auto* graph = dynamic_cast<IGraphElement2D<T>*>(p_element)) {
    graph->getMutableGraph2D(FALSE)->origin.x = 5;
  } else if (auto* line = dynamic_cast<ILineElement2D<T>*>(p_element)) {
    line->setSkew(12.5);
    line->setBezier(TRUE);
    line->setCropRect(Rect<T>(1, 2, 3, 4));
  } else if (auto* rect = dynamic_cast<IRectElement2D<T>*>(p_element)) {
    rect->setCropRect(Rect<T>(0, 0, 100, 50));
  } else if (auto* framed = dynamic_cast<IFramedRectElement2D<T>*>(p_element)) {
    framed->setOuterRect(Rect<T>(1, 1, 10, 10));
    framed->setInnerRect(Rect<T>(2, 2, 8, 8));
  } else if (auto* text = dynamic_cast<ITextElement2D<T>*>(p_element)) {
    text->setText(String("Seed text"));
    text->setIndentation(TextIndentationEnum::CENTER);
    text->getMutableFont().m_bold = TRUE;
    text->getMutablePage().m_pageType = TextPageTypeEnum::MULTILINE;
    text->setCropRect(Rect<T>(0, 0, 20, 10));
  }
}

void writeSeeds(IObject* p_object, const std::string& p_stem) {
  const char* seeds = getenv("ZOR_WRITE_DRAWING_SEEDS");
  // Without the variable the function does nothing, so an ordinary test run leaves no files
  // behind.
  if (seeds == nullptr) {
    return;
  }
  // Each string is both the format passed to zor_saveToData() and the extension of the file.
  for (const char* format : {"zbf", "xml", "json"}) {
    Array<unsigned char> data;
    // A failed ASSERT returns from this function only; expectRoundTrips() then goes on to release
    // the element.
    ASSERT_TRUE(zor_saveToData(p_object, data, String(format), FALSE, String()));
    const std::string path = std::string(seeds) + "/" + p_stem + "." + format;
    // Binary mode keeps the bytes as they were saved on platforms that translate line ends. The
    // directory must already exist, as fopen() does not create it.
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    EXPECT_EQ(fwrite(data.getData(), 1, data.getSize(), file), data.getSize());
    fclose(file);
  }
}

template <typename T>
void expectRoundTrips(const char* p_family) {
  // The factory's name for an instance is the family and the type in braces, for example
  // "ArcElement2D{float}".
  const std::string name = std::string(p_family) + "{" + zor_getNameAssociatedToType<T>().getData() + "}";
  SCOPED_TRACE(name);
  IObject* object = zor_createObjectFromName(String(name.c_str()));
  // An unknown name and an object of the other instance both end up as null here, so one assertion
  // covers them.
  IElement2D<T>* element = object != nullptr ? dynamic_cast<IElement2D<T>*>(object) : nullptr;
  ASSERT_NE(element, nullptr);
  fill(element);
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, element);
    IObject* back = zor_element_test::readDocument(format.m_deserializer, bytes);
    ASSERT_NE(back, nullptr);
    // The name includes the type in braces, so a float element that came back as a double one
    // fails here.
    EXPECT_EQ(std::string(back->getClassName().getData()), name);
    EXPECT_EQ(writeDocument(format.m_serializer, back), bytes);
    back->release();
  }
  // The stem has an underscore where the class name has braces, which gives file names such as
  // "ArcElement2D_float.xml".
  writeSeeds(element, std::string(p_family) + "_" + zor_getNameAssociatedToType<T>().getData());
  element->release();
}

TEST_F(DrawingRoundTripsTest, EveryDrawingClassRoundTripsInEveryFormatInBothInstances) {
  for (const char* family : {"ShapeElement2D", "RectangleElement2D", "CircleElement2D", "EllipseElement2D",
                             "ArcElement2D", "SplineElement2D", "PathElement2D", "GraphElement2D", "LineElement2D",
                             "RectElement2D", "ClientAreaElement2D", "FramedRectElement2D", "TextElement2D"}) {
    expectRoundTrips<float>(family);
    expectRoundTrips<double>(family);
  }
}

}  // namespace zor_drawing_round_trips_test
