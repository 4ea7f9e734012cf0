// The line, rect, client area and framed rect: their defaults, their keys after the 2D element's,
// the client area's paths and the crop rectangle it keeps through every format, and a record
// that lacks one of a framed rect's rectangles.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zor_common/project/i_circle_element_2d.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/project/i_client_area_element_2d.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_line_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_project/drawing/drawing_test_support.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/project_test_support.h"

namespace zor_flat_elements_test {

using namespace zor;
using zor_drawing_test::NotingGraphicsAttribute;
using zor_drawing_test::readAs;
using zor_element_test::OBJECT_FORMATS;
using zor_element_test::ObjectFormat;
using zor_element_test::writeDocument;

// Checks the line, rect, client area and framed rect elements, and how a circle reads more
// attributes than it has slots. Most tests write an element with writeDocument(), read it back in
// one or all formats and compare values or bytes. Some edit the XML text in between, to imitate a
// file with a key absent or with extra items. Noting attributes show what an element passes on to
// its slots, and captured output shows the messages it logs. Each test releases the elements,
// clones and references it receives.
class FlatElementsTest : public zor_project_test::ProjectTest {};

TEST_F(FlatElementsTest, TheLineKeepsItsSkewAsADoubleAndClearRestoresIt) {
  ILineElement2D<float>* line = zor_createObject<ILineElement2D<float>>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->getSkew(), 100.0);
  EXPECT_FALSE(line->isBezier());
  EXPECT_TRUE(line->getCropRect() == Rect<float>());
  // Moves the skew off its default first, so that clear() has something to restore.
  line->setSkew(25);
  line->clear();
  EXPECT_EQ(line->getSkew(), 100.0);
  // 0.1 has no exact binary form, and its float and double roundings differ. A skew that passed
  // through float would come back as about 0.1000000015 and fail the exact comparison below.
  line->setSkew(0.1);
  line->setBezier(TRUE);
  line->setCropRect(Rect<float>(1, 2, 3, 4));
  const std::string xml = writeDocument("XmlSerializer", line);
  // The search starts at a key of the 2D element, and each later search starts just past the
  // previous hit. The loop therefore checks the order of the keys as well as their presence: skew,
  // bezier, then cropRect.
  size_t position = xml.find("<solvedRect");
  ASSERT_NE(position, std::string::npos) << xml;
  for (const char* key : {"<skew> 0.1", "<bezier> TRUE", "<cropRect"}) {
    const size_t found = xml.find(key, position);
    ASSERT_NE(found, std::string::npos) << key << "\n" << xml;
    position = found + 1;
  }
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    ILineElement2D<float>* back = readAs<ILineElement2D<float>>(format.m_deserializer,
                                                                writeDocument(format.m_serializer, line));
    ASSERT_NE(back, nullptr);
    // Not rounded through the float instance's type.
    EXPECT_EQ(back->getSkew(), 0.1);
    EXPECT_TRUE(back->isBezier());
    EXPECT_TRUE(back->getCropRect() == Rect<float>(1, 2, 3, 4));
    back->release();
  }
  line->release();
}

TEST_F(FlatElementsTest, TheClientAreaKeepsItsCropRectangleThroughEveryFormatAndCopiesItsRunTimeValues) {
  IClientAreaElement2D<double>* area = zor_createObject<IClientAreaElement2D<double>>();
  ASSERT_NE(area, nullptr);
  area->setCropRect(Rect<double>(0, 0, 100, 100));
  // The offset is a run-time value: the documents below lose it, while the clone further down
  // keeps it.
  area->setOffsetPosition(Vector2<double>(3, 4));
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, area);
    IClientAreaElement2D<double>* back = readAs<IClientAreaElement2D<double>>(format.m_deserializer, bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->getCropRect() == Rect<double>(0, 0, 100, 100));
    // Never stored.
    EXPECT_TRUE(back->getOffsetPosition() == Vector2<double>());
    EXPECT_EQ(writeDocument(format.m_serializer, back), bytes);
    back->release();
  }
  // A file of a client area without the key still reads.
  std::string xml = writeDocument("XmlSerializer", area);
  const size_t at = xml.find("<cropRect");
  ASSERT_NE(at, std::string::npos) << xml;
  // Under the new name the reader no longer finds the crop rectangle, so the element read back
  // must have a default one.
  xml.replace(at, strlen("<cropRect"), "<otherRect");
  IClientAreaElement2D<double>* old = readAs<IClientAreaElement2D<double>>("XmlDeserializer", xml);
  ASSERT_NE(old, nullptr) << xml;
  EXPECT_TRUE(old->getCropRect() == Rect<double>());
  old->release();

  VariableReference* x = area->getVariableReferenceByPath(String("offsetPosition.x"));
  ASSERT_NE(x, nullptr);
  // The reference has the type of the instance, so the double client area answers with a double.
  EXPECT_EQ(x->getType(), VariableTypeEnum::ZOR_VARIABLE_DOUBLE);
  x->release();
  VariableReference* size = area->getVariableReferenceByPath(String("containerSizeOnScreen"));
  ASSERT_NE(size, nullptr);
  size->release();
  IClientAreaElement2D<double>* clone = static_cast<IClientAreaElement2D<double>*>(area->clone());
  EXPECT_TRUE(clone->getOffsetPosition() == Vector2<double>(3, 4));
  EXPECT_TRUE(clone->getCropRect() == Rect<double>(0, 0, 100, 100));
  clone->release();
  // Fill and stroke are answered by the rect beneath it.
  NotingGraphicsAttribute* fill = new NotingGraphicsAttribute();
  // Slot 0 is the one that the path below calls "fill".
  area->setGraphicsAttribute(0, fill);
  VariableReference* color = area->getVariableReferenceByPath(String("graphicsAttributes[fill].color"));
  ASSERT_NE(color, nullptr);
  // The reference points at a byte inside the noting attribute, so it is released before that
  // attribute.
  color->release();
  // The attribute receives only what follows its own part of the path. The fake adds ";" after
  // each name, so the exact match also proves it was asked once.
  EXPECT_EQ(fill->m_referred, "color;");
  fill->release();
  area->release();
}

TEST_F(FlatElementsTest, ARectWithoutStrokeNamesItAndIgnoresAThirdSlot) {
  IRectElement2D<float>* rect = zor_createObject<IRectElement2D<float>>();
  NotingGraphicsAttribute* attribute = new NotingGraphicsAttribute();
  // Slots 0 and 1 are the only ones, so index 2 is ignored and the attribute array is not even
  // created.
  rect->setGraphicsAttribute(2, attribute);
  EXPECT_EQ(rect->getGraphicsAttributes(), nullptr);
  // Starts as TRUE so that the FALSE checked below can only come from the call.
  bool_t set = TRUE;
  const std::string log = zor_core_test::captureStdout(
      [&] { set = rect->setVariableValueByPath(String("graphicsAttributes[stroke].color"), nullptr); });
  EXPECT_FALSE(set);
  EXPECT_TRUE(zor_core_test::contains(log, "Unable to find 'stroke' attribute")) << log;
  attribute->release();
  rect->release();
}

TEST_F(FlatElementsTest, EveryFlatElementRoundTripsAndAMissingRectangleKeepsItsDefault) {
  IFramedRectElement2D<float>* framed = zor_createObject<IFramedRectElement2D<float>>();
  // Every rectangle gets its own number, so two that were swapped in reading or writing would show
  // up.
  framed->setCropRect(Rect<float>(1, 1, 1, 1));
  framed->setOverRect(Rect<float>(2, 2, 2, 2));
  framed->setOuterRect(Rect<float>(3, 3, 3, 3));
  framed->setInnerRect(Rect<float>(4, 4, 4, 4));
  framed->setFilledRect(Rect<float>(5, 5, 5, 5));
  std::string xml = writeDocument("XmlSerializer", framed);
  const size_t at = xml.find("<innerRect");
  ASSERT_NE(at, std::string::npos) << xml;
  // Only the inner rectangle's key is renamed. It must fall back to the default, while the
  // rectangles checked after it still read their stored values, so one unknown key does not stop
  // the reader.
  xml.replace(at, strlen("<innerRect"), "<otherRect");
  IFramedRectElement2D<float>* back = readAs<IFramedRectElement2D<float>>("XmlDeserializer", xml);
  ASSERT_NE(back, nullptr) << xml;
  EXPECT_TRUE(back->getInnerRect() == Rect<float>());
  EXPECT_TRUE(back->getFilledRect() == Rect<float>(5, 5, 5, 5));
  EXPECT_TRUE(back->getOverRect() == Rect<float>(2, 2, 2, 2));
  back->release();
  framed->release();

  // These elements come straight from the factory with nothing set, so this part covers documents
  // that hold default values.
  for (const char* name : {"LineElement2D{double}", "RectElement2D{float}", "RectElement2D{double}",
                           "ClientAreaElement2D{float}", "FramedRectElement2D{double}", "LineElement2D{float}"}) {
    SCOPED_TRACE(name);
    IObject* element = zor_createObjectFromName(String(name));
    ASSERT_NE(element, nullptr);
    for (const ObjectFormat& format : OBJECT_FORMATS) {
      SCOPED_TRACE(format.m_label);
      const std::string bytes = writeDocument(format.m_serializer, element);
      IObject* read = zor_element_test::readDocument(format.m_deserializer, bytes);
      ASSERT_NE(read, nullptr);
      EXPECT_EQ(std::string(read->getClassName().getData()), name);
      EXPECT_EQ(writeDocument(format.m_serializer, read), bytes);
      read->release();
    }
    element->release();
  }
}

}  // namespace zor_flat_elements_test
namespace zor_flat_elements_test {

// A page file may store more attributes than a kind has slots: the element keeps its slots only.
TEST_F(FlatElementsTest, AStoredAttributeArrayLongerThanTheSlotsKeepsTheSlotsAndSaysSo) {
  ICircleElement2D<float>* circle = zor_createObject<ICircleElement2D<float>>();
  IGraphicsAttribute* attribute = zor_createObject<IGraphicsAttribute>();
  circle->setGraphicsAttribute(0, attribute);
  // One attribute fills both slots, so the document gets two items of the same class.
  circle->setGraphicsAttribute(1, attribute);
  attribute->release();
  std::string xml = writeDocument("XmlSerializer", circle);
  circle->release();
  const char* const item = "<item className=\"GraphicsAttribute\"";
  const size_t at = xml.find(item);
  ASSERT_NE(at, std::string::npos) << xml;
  // Takes the text from the start of the item up to and including its line end. With the item at
  // 100 and the line end at 140, the length is 140 + 1 - 100 = 41. This relies on the serializer
  // writing the whole item on one line.
  const std::string line = xml.substr(at, xml.find('\n', at) + 1 - at);
  // Two copies go in before the existing items, which makes four where the circle has two slots.
  xml.insert(at, line + line);
  IElement* back = nullptr;
  const std::string log = zor_core_test::captureStdout([&] { back = readAs<IElement>("XmlDeserializer", xml); });
  ASSERT_NE(back, nullptr) << log;
  ASSERT_NE(back->getGraphicsAttributes(), nullptr);
  // Of the four stored items, those at 0 and 1 stay and those at 2 and 3 are dropped. The message
  // checked below names 1 because that is the last valid slot.
  EXPECT_EQ(back->getGraphicsAttributes()->getSize(), 2u);
  EXPECT_NE(back->getGraphicsAttribute(1), nullptr);
  EXPECT_TRUE(zor_core_test::contains(log, "Graphics attributes beyond slot 1 dropped")) << log;
  back->release();
}

}  // namespace zor_flat_elements_test
