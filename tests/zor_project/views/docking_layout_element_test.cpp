// Docking layout elements: separators by path (reach, range refusal, growth up to the cap), the
// stored form (nothing in the attribute pass, the thickness an element, the run-time arrays never
// written, a document over the cap refused), copies, and the physics attribute's one slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/project/i_docking_layout_element_2d.h"
#include "zor_common/project/i_physics_attribute.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_core/core_test_support.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/project_test_support.h"
#include "zor_project/views/view_test_support.h"

namespace zor_docking_layout_element_test {

using namespace zor;
using namespace zor_element_test::document_names;


// Drives docking layout elements through path lookups, path writes, serializer passes, full round
// trips, cloning and clearing, in float and double. The path and serialization tests mostly start
// from makeLayout, whose horizontal array is filled and whose vertical array stays empty.
// pointerOf reduces a looked-up reference to an address that can be compared with the layout's own
// storage, and levelCalls cuts a recording down to the separator and thickness calls. Objects made
// by zor_createObject are released by hand, so a test keeps its layout alive until the last
// address or companion taken from it has been used.
class DockingLayoutElementTest : public zor_project_test::ProjectTest {
 protected:
  // A docking layout with two horizontal separators at 10 and 20 (the second anchored 1) and
  // a thickness of 4.
  template <typename T>
  IDockingLayoutElement2D<T>* makeLayout() {
    // The caller owns the result and releases it. A null layout is only reported here, not
    // returned early, because a fatal assertion cannot be used in a function that returns a value.
    IDockingLayoutElement2D<T>* layout = zor_createObject<IDockingLayoutElement2D<T>>();
    EXPECT_NE(layout, nullptr);
    Array<ExtPositionY<T>> separators;
    // Two entries make 0 and 1 the valid indices and 2 the first one out of range, which the path
    // cases depend on.
    separators.pushBack(ExtPositionY<T>(T(10), 0));
    separators.pushBack(ExtPositionY<T>(T(20), 1));
    layout->setHSeparators(separators);
    layout->setThickness(T(4));
    return layout;
  }
};

// The pointer a path's reference designates, or null; the reference is released.
void* pointerOf(VariableReference* p_reference, VariableTypeEnum* p_type = nullptr) {
  // A refused path yields a null reference, so callers can pass a lookup straight in. p_type then
  // keeps its earlier value.
  if (p_reference == nullptr) {
    return nullptr;
  }
  // The address and the type are both read before the release, since the reference may be gone
  // after it. The address points at the layout's data, so it can still be compared afterwards.
  void* pointer = p_reference->getPointer();
  if (p_type != nullptr) {
    *p_type = p_reference->getType();
  }
  p_reference->release();
  return pointer;
}

TEST_F(DockingLayoutElementTest, PathsReachAWholeEntryTheThicknessOrNothingWithTheRangeWarning) {
  IDockingLayoutElement2D<float>* layout = makeLayout<float>();
  // The expected addresses in the table point into this array, so they hold only while it is not
  // resized. The lookups below refuse a bad index instead of growing the array.
  Array<ExtPositionY<float>>& h = layout->getMutableHSeparators();
  struct Case {
    const char* m_path;
    void* m_expected;
    const char* m_warning;
  };
  // A trailing ".y" gives the same address as the whole entry. A non-numeric index reads as 0
  // here, so "hSeparators[x]" finds the first entry, whereas the set path in the next test refuses
  // such an index.
  const Case cases[] = {
      {"hSeparators[1]", &h[1], nullptr},
      {"hSeparators[1].y", &h[1], nullptr},
      {"hSeparators[x]", &h[0], nullptr},
      {"hSeparators[5]", nullptr,
       "Unable to get reference. The size of hSeparators is 2 and required position: 5 is out of range"},
      {"hSeparators[2]", nullptr, "The size of hSeparators is 2 and required position: 2 is out of range"},
      {"vSeparators[0]", nullptr, "The size of vSeparators is 0 and required position: 0 is out of range"},
      {"thickness", &layout->getMutableThickness(), nullptr},
      {"thickness.x", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_path);
    // Starting from a non-null dummy address means a null result can only come from the lookup
    // itself. The dummy is compared, never dereferenced.
    void* found = reinterpret_cast<void*>(1);
    const std::string log = captureStdout([&] { found = pointerOf(layout->getVariableReferenceByPath(String(c.m_path))); });
    EXPECT_EQ(found, c.m_expected);
    if (c.m_warning != nullptr) {
      EXPECT_TRUE(contains(log, "] WARN ")) << log;
      EXPECT_TRUE(contains(log, c.m_warning)) << log;
    } else {
      // "thickness.x" also takes this branch: it gives null, but not for a range reason, so the
      // range warning must be missing.
      EXPECT_FALSE(contains(log, "out of range")) << log;
    }
  }
  // Starts as a type that no separator has, so a lookup that failed to fill it in would show up as
  // a mismatch.
  VariableTypeEnum type = VariableTypeEnum::ZOR_VARIABLE_UINT8;
  pointerOf(layout->getVariableReferenceByPath(String("hSeparators[0]")), &type);
  EXPECT_EQ(type, VariableTypeEnum::ZOR_VARIABLE_EXT_POSITION_Y_FLOAT);
  // Any other root is the 2D element's.
  EXPECT_NE(pointerOf(layout->getVariableReferenceByPath(String("name"))), nullptr);
  layout->release();

  IDockingLayoutElement2D<double>* wide = makeLayout<double>();
  // The type still holds the float position from the lookup above, so the check passes only if
  // this call overwrites it with the double type.
  pointerOf(wide->getVariableReferenceByPath(String("thickness")), &type);
  EXPECT_EQ(type, VariableTypeEnum::ZOR_VARIABLE_DOUBLE);
  wide->release();
}

// A path grows an array to the index it names, but no further than the cap, and only for a
// decimal index: anything else is refused whole, with the warning, before a byte is allocated.
TEST_F(DockingLayoutElementTest, ASetPathGrowsItsArrayUpToTheCapAndRefusesEveryOtherIndex) {
  // m_vertical is the size expected of vSeparators after the call, starting from an empty array.
  struct Case {
    const char* m_path;
    size_t m_vertical;
    bool m_refused;
  };
  // Index n needs n + 1 entries: 3 gives 4, 255 gives exactly the cap of 256, and 256 would need
  // 257. The large numbers probe integer limits: 4294967295 + 1 wraps to 0 in 32 bits, 4294967296
  // cut to 32 bits is 0, and the twenty-digit number does not fit in 64 bits.
  const Case cases[] = {
      {"vSeparators[3]", 4, false},
      {"vSeparators[3].x", 4, false},
      {"vSeparators[255]", 256, false},
      {"vSeparators[256]", 0, true},
      {"vSeparators[4294967295]", 0, true},
      {"vSeparators[4294967296]", 0, true},
      {"vSeparators[99999999999999999999]", 0, true},
      {"vSeparators[x]", 0, true},
      {"vSeparators[-1]", 0, true},
      {"vSeparators[]", 0, true},
  };
  ExtPositionX<float> value(7.0f, 0);
  VariableValue* position = zor_createVariableValue(String("v"), value);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_path);
    // A new layout for each case keeps one case's growth out of the next, and makes the size of 0
    // in the expected warning true every time.
    IDockingLayoutElement2D<float>* layout = zor_createObject<IDockingLayoutElement2D<float>>();
    // Starts as TRUE so that a refusal has to be returned by the call.
    bool_t accepted = TRUE;
    const std::string log =
        captureStdout([&] { accepted = layout->setVariableValueByPath(String(c.m_path), position); });
    EXPECT_EQ(layout->getVSeparators().getSize(), c.m_vertical);
    EXPECT_EQ(layout->getHSeparators().getSize(), 0u);
    if (c.m_refused) {
      EXPECT_FALSE(accepted);
      EXPECT_TRUE(contains(log, "Unable to get reference. The size of vSeparators is 0 and required position:"))
          << log;
    } else {
      // The named entry is compared with a default position too, although the value passed in
      // holds 7: setting by path only makes room, and the general set below is what stores the
      // value.
      for (size_t i = 0; i < c.m_vertical; ++i) {
        EXPECT_TRUE(layout->getVSeparators()[i] == ExtPositionX<float>()) << i;
      }
    }
    layout->release();
  }
  // Through the element's general set, the grown entry takes the value; an index inside the
  // array grows nothing.
  IDockingLayoutElement2D<float>* layout = zor_createObject<IDockingLayoutElement2D<float>>();
  // Index 2 on an empty array grows it to 3 entries. Setting index 0 afterwards must leave the
  // size at 3.
  EXPECT_TRUE(layout->setVariableValue(String("vSeparators[2]"), position));
  ASSERT_EQ(layout->getVSeparators().getSize(), 3u);
  EXPECT_TRUE(layout->getVSeparators()[2] == value);
  EXPECT_TRUE(layout->setVariableValue(String("vSeparators[0]"), position));
  EXPECT_EQ(layout->getVSeparators().getSize(), 3u);
  EXPECT_TRUE(layout->getVSeparators()[0] == value);
  layout->release();
  // One value object serves all the cases and both general sets, so it is released last.
  position->release();
}

// The calls naming one of this level's keys.
std::vector<std::string> levelCalls(const zor_test::RecordingSerializer& p_serializer) {
  // Keeps the recorded order, so front() and back() of the result are the first and last calls of
  // this level.
  std::vector<std::string> calls;
  for (const std::string& call : p_serializer.m_calls) {
    if (contains(call, "hSeparators") || contains(call, "vSeparators") || contains(call, "thickness")) {
      calls.push_back(call);
    }
  }
  return calls;
}

TEST_F(DockingLayoutElementTest, TextFormatsWriteTheLevelInTheElementPassWithTheThicknessAsAnElement) {
  IDockingLayoutElement2D<float>* layout = makeLayout<float>();
  DockingLayoutElement2DReserved<float>* companion = layout->getDockingLayoutElement2DReserved();
  zor_test::RecordingSerializer text(zor_test::RecordingFormatEnum::TEXT);
  bool_t flag = FALSE;
  // The second argument selects the attribute pass when TRUE and the element pass when FALSE. Both
  // passes write to the same recorder, and the empty check between them shows that the calls read
  // later come from the element pass.
  ASSERT_TRUE(companion->writeSerialized_This(&text, TRUE, FALSE, flag, FALSE));
  EXPECT_TRUE(levelCalls(text).empty());
  ASSERT_TRUE(companion->writeSerialized_This(&text, FALSE, FALSE, flag, FALSE));
  const std::vector<std::string> calls = levelCalls(text);
  // Stops the test here on an empty list, because front() and back() below are undefined on one.
  ASSERT_FALSE(calls.empty());
  EXPECT_TRUE(contains(calls.front(), "hSeparators")) << calls.front();
  EXPECT_EQ(calls.back(), "writeSingleFloatVariable thickness=4 element");
  // The binary formats write all three in their one pass, the empty array as an entry.
  zor_test::RecordingSerializer raw(zor_test::RecordingFormatEnum::RAW);
  ASSERT_TRUE(layout->writeSerialized(&raw, FALSE, flag));
  // makeLayout sets no vertical separators, so finding the key here shows that an empty array is
  // still written.
  bool vertical = false;
  for (const std::string& call : levelCalls(raw)) {
    vertical = vertical || contains(call, "vSeparators");
  }
  EXPECT_TRUE(vertical);
  EXPECT_EQ(levelCalls(raw).back(), "writeSingleFloatVariable thickness=4 element");
  layout->release();
}

// The separators and the thickness survive every format; the solved positions and pieces the
// compositor recorded are never stored, and a copy starts without them too.
TEST_F(DockingLayoutElementTest, SeparatorsAndThicknessRoundTripAndCopyWhileTheRunTimeArraysStayBehind) {
  IDockingLayoutElement2D<double>* layout = makeLayout<double>();
  Array<ExtPositionX<double>> vertical;
  // 0.5, 10, 20 and 4 are exact in binary, so the values read back can be compared with plain
  // equality.
  vertical.pushBack(ExtPositionX<double>(0.5, 2));
  layout->setVSeparators(vertical);
  DockingLayoutElement2DReserved<double>* companion = layout->getDockingLayoutElement2DReserved();
  // The run-time arrays are filled first, as finding them empty in a copy would otherwise prove
  // nothing.
  companion->getMutableHSeparatorPositions().pushBack(12.0);
  companion->getMutableVSeparatorSegments().pushBack(
      DockingLayoutElement2DReserved<double>::SeparatorSegment(Vector2<double>(1.0, 2.0), 0xC0000000u));
  // The fatal assertion inside leaves only this lambda, not the test, so the format loop checks
  // for null again before it releases the object.
  auto expectSame = [&](IDockingLayoutElement2D<double>* p_other, const char* p_label) {
    ASSERT_NE(p_other, nullptr) << p_label;
    EXPECT_EQ(p_other->getHSeparators().getSize(), 2u) << p_label;
    // The size is tested first so that a short array fails the check instead of being indexed past
    // its end.
    EXPECT_TRUE(p_other->getHSeparators().getSize() == 2 && p_other->getHSeparators()[1] == layout->getHSeparators()[1])
        << p_label;
    EXPECT_TRUE(p_other->getVSeparators().getSize() == 1 && p_other->getVSeparators()[0] == vertical[0]) << p_label;
    EXPECT_EQ(p_other->getThickness(), 4.0) << p_label;
    DockingLayoutElement2DReserved<double>* other = p_other->getDockingLayoutElement2DReserved();
    EXPECT_EQ(other->getHSeparatorPositions().getSize(), 0u) << p_label;
    EXPECT_EQ(other->getVSeparatorSegments().getSize(), 0u) << p_label;
  };
  zor_view_test::writeLayoutElementSeeds(layout, "docking", std::string("\nvSeparators[3]\nhSeparators[300]\nhSeparators[1].y\nthickness"));
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    IObject* back = readDocument(format.m_deserializer, writeDocument(format.m_serializer, layout));
    expectSame(back != nullptr ? dynamic_cast<IDockingLayoutElement2D<double>*>(back) : nullptr, format.m_label);
    if (back != nullptr) {
      back->release();
    }
  }
  IObject* clone = layout->clone();
  expectSame(dynamic_cast<IDockingLayoutElement2D<double>*>(clone), "clone");
  clone->release();
  // Clearing empties the run-time arrays as well.
  layout->clear();
  // The companion fetched before clear() is still the layout's own, so it shows the emptied
  // run-time state.
  EXPECT_EQ(companion->getHSeparatorPositions().getSize(), 0u);
  EXPECT_EQ(layout->getHSeparators().getSize(), 0u);
  EXPECT_EQ(layout->getThickness(), 0.0);
  // A new element writes empty arrays and a thickness of 0 and reads back so.
  IObject* empty = readDocument("XmlDeserializer", writeDocument("XmlSerializer", layout));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(dynamic_cast<IDockingLayoutElement2D<double>*>(empty)->getVSeparators().getSize(), 0u);
  empty->release();
  layout->release();
}

TEST_F(DockingLayoutElementTest, ADocumentHoldingMoreSeparatorsThanTheCapIsRefused) {
  IDockingLayoutElement2D<float>* layout = zor_createObject<IDockingLayoutElement2D<float>>();
  Array<ExtPositionY<float>>& separators = layout->getMutableHSeparators();
  // Fills indices 0 to 255, exactly the cap, which must still be readable in each format.
  for (uint32_t i = 0; i < IDockingLayoutElement2D<float>::MAX_SEPARATORS; ++i) {
    separators.pushBack(ExtPositionY<float>(static_cast<float>(i), 0));
  }
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    IObject* full = readDocument(format.m_deserializer, writeDocument(format.m_serializer, layout));
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(dynamic_cast<IDockingLayoutElement2D<float>*>(full)->getHSeparators().getSize(), 256u);
    full->release();
  }
  // The 257th entry goes in through the mutable array, which does not apply the cap. Writing
  // succeeds as well, so the refusal comes from the reader.
  separators.pushBack(ExtPositionY<float>());
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, layout);
    // A non-null dummy, so that null must be the reader's answer and not a leftover.
    IObject* over = reinterpret_cast<IObject*>(1);
    const std::string log = captureStdout([&] { over = readDocument(format.m_deserializer, bytes); });
    // Null is required for each format, but the warning text only for the first entry of
    // OBJECT_FORMATS, which is recognised by its address.
    EXPECT_EQ(over, nullptr);
    // A repeated WARN line is logged once.
    EXPECT_TRUE(&format != &OBJECT_FORMATS[0] ||
                contains(log, "Unable to read 257 items of hSeparators: at most 256 are accepted"))
        << log;
  }
  layout->release();
}

TEST_F(DockingLayoutElementTest, ThePhysicsAttributeIsKeptInSlotZeroOnly) {
  IDockingLayoutElement2D<float>* layout = zor_createObject<IDockingLayoutElement2D<float>>();
  IPhysicsAttribute* first = zor_createObject<IPhysicsAttribute>();
  IPhysicsAttribute* second = zor_createObject<IPhysicsAttribute>();
  EXPECT_EQ(layout->getPhysicsAttribute(0), nullptr);
  // A set on slot 1 is ignored rather than redirected: neither slot answers afterwards.
  layout->setPhysicsAttribute(1, first);
  EXPECT_EQ(layout->getPhysicsAttribute(1), nullptr);
  EXPECT_EQ(layout->getPhysicsAttribute(0), nullptr);
  layout->setPhysicsAttribute(0, first);
  EXPECT_EQ(layout->getPhysicsAttribute(0), first);
  // Setting an occupied slot replaces its attribute, so slot 0 now answers with the second one.
  layout->setPhysicsAttribute(0, second);
  EXPECT_EQ(layout->getPhysicsAttribute(0), second);
  EXPECT_EQ(layout->getPhysicsAttribute(1), nullptr);
  // A plain 2D element keeps its attribute in slot 1 and does not answer for slot 0.
  IElement2D<float>* plain = zor_createObject<IElement2D<float>>();
  plain->setPhysicsAttribute(0, first);
  EXPECT_EQ(plain->getPhysicsAttribute(0), nullptr);
  plain->release();
  // The attribute survives a round trip in its slot.
  IObject* back = readDocument("RawDeserializer", writeDocument("RawSerializer", layout));
  ASSERT_NE(back, nullptr);
  // The attribute is borrowed from the element that was read, so it gets no release of its own and
  // must not be used after back is released.
  IPhysicsAttribute* read = dynamic_cast<IDockingLayoutElement2D<float>*>(back)->getPhysicsAttribute(0);
  EXPECT_NE(read, nullptr);
  back->release();
  layout->release();
  // The test still holds its own reference to both attributes, whatever the layout did with them.
  first->release();
  second->release();
}

}  // namespace zor_docking_layout_element_test
