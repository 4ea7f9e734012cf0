// The serializer base class: its identity and GUID chain under a format level, the settings that
// clear and end reset, the header declarations of every value family, and optional values with
// their exist flags and placeholders in binary and text formats.
#include "zor_core/serialization/serializer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "zor_common/layout/rect.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_core/serialization/support/recorded_format.h"

namespace {

using zor::bool_t;
using zor::String;
using zor_core_test::RecordedSerializer;
using zor_test::RecordingFormatEnum;
// One entry per recorded call, in call order. Comparing two lists with == therefore checks names,
// arguments, order and the absence of extra calls at once.
typedef std::vector<std::string> Calls;

TEST(SerializerTest, TheFormatLevelAnswersForItselfTheSerializerAndObject) {
  // Created with new because the test gives the object up through release() at its end, unlike the
  // other tests, which keep theirs on the stack.
  RecordedSerializer* serializer = new RecordedSerializer(RecordingFormatEnum::RAW);
  EXPECT_STREQ(serializer->getClassName().getData(), "RecordedSerializer");
  // The qualified call skips virtual dispatch, so the base class answers with its own name
  // although the object's override reports the format level.
  EXPECT_STREQ(serializer->zor::Serializer::getClassName().getData(), "Serializer");
  EXPECT_EQ(serializer->zor::Serializer::getClassGUID(), ZOR_SERIALIZER_CLASS_GUID);
  struct Case {
    zor::GUID_t guid;
    bool found;
  };
  // The first three GUIDs form the chain from the format level up to the object root. The
  // deserializer's GUID is outside that chain and has to give FALSE and a null pointer.
  for (const Case& c : {Case{zor_core_test::RECORDED_SERIALIZER_GUID, true}, Case{ZOR_SERIALIZER_CLASS_GUID, true},
                        Case{ZOR_OBJECT_CLASS_GUID, true}, Case{ZOR_DESERIALIZER_CLASS_GUID, false}}) {
    EXPECT_EQ(serializer->findClassGUID(c.guid), c.found ? TRUE : FALSE);
    // Compared as an IObject pointer, so the lookup has to return this same object and not just
    // something that is not null.
    EXPECT_EQ(serializer->findInterfaceObjectByClassGUID(c.guid),
              c.found ? static_cast<zor::IObject*>(serializer) : nullptr);
  }
  serializer->release();
}

TEST(SerializerTest, DefaultsOfTheBaseAndTheSettingsThatClearResets) {
  RecordedSerializer serializer(RecordingFormatEnum::RAW);
  zor::Serializer& base = serializer;
  // The qualified calls reach the base defaults even where the recording level overrides them.
  EXPECT_EQ(base.zor::Serializer::isBinary(), TRUE);
  EXPECT_EQ(base.zor::Serializer::isHeaderRequired(), FALSE);
  // The base has no output of its own, so its default for a single string is to report failure.
  EXPECT_EQ(base.zor::Serializer::writeSingleString(String("text")), FALSE);
  // Nothing has been written yet, so there is no current class and the item count is zero.
  EXPECT_EQ(serializer.getCurrentClassName().getLength(), 0u);
  EXPECT_EQ(serializer.getCurrentClassGUID().getLength(), 0u);
  EXPECT_EQ(serializer.getNumberOfItems(), 0u);

  EXPECT_EQ(serializer.getSaveDeferredFiles(), TRUE);
  // Both settings are moved away from their defaults first; otherwise the checks after clear()
  // would pass without it doing anything.
  serializer.setSaveDeferredFiles(FALSE);
  serializer.setWorkingDirectory(String("/data/"));
  EXPECT_EQ(serializer.getSaveDeferredFiles(), FALSE);
  EXPECT_STREQ(serializer.getWorkingDirectory().getData(), "/data/");
  serializer.clear();
  EXPECT_EQ(serializer.getSaveDeferredFiles(), TRUE);
  EXPECT_EQ(serializer.getWorkingDirectory().getLength(), 0u);

  // The companion runs this level's steps on its owner.
  ASSERT_NE(serializer.getSerializerReserved(), nullptr);
  // clear() has just restored the defaults, so both settings are changed again to make the effect
  // of each companion step visible.
  serializer.setSaveDeferredFiles(FALSE);
  serializer.setWorkingDirectory(String("/data/"));
  // Releasing empties the working directory but leaves the plain flag at FALSE. The default comes
  // back only with init_This() below, which shows that the two steps divide the work.
  serializer.getSerializerReserved()->release_This();
  EXPECT_EQ(serializer.getWorkingDirectory().getLength(), 0u);
  EXPECT_EQ(serializer.getSaveDeferredFiles(), FALSE);
  serializer.getSerializerReserved()->init_This();
  EXPECT_EQ(serializer.getSaveDeferredFiles(), TRUE);
}

// One declaration of each family for each type, with the type code it must carry.
struct HeaderCase {
  // Only labels a failed expectation with the family it belongs to.
  const char* kind;
  // The number expected in the recorded declarations of this family.
  int code;
  // The three callables take the interface, not the recording class, so each call goes through
  // virtual dispatch. The second argument is the flag that the header methods take by reference.
  std::function<bool_t(zor::ISerializer&, bool_t&)> single;
  std::function<bool_t(zor::ISerializer&, bool_t&)> multiple;
  std::function<bool_t(zor::ISerializer&, bool_t&)> pointer;
};

// Pastes the kind into the method names, so Int32 yields writeHeaderSingleInt32Variable,
// writeHeaderMultipleInt32Variables and writeHeaderSinglePointerInt32Variable. The calls pass a
// value-initialized value, an array of count 0 and a null pointer, so the expected declarations
// depend on the type alone. The comma after the closing brace lets the expansions follow each
// other in an initializer list.
#define ZOR_TEST_HEADER_CASE(p_kind, p_type, p_code)                                                                  \
  HeaderCase{                                                                                                         \
      #p_kind, p_code,                                                                                                \
      [](zor::ISerializer& s, bool_t& f) { return s.writeHeaderSingle##p_kind##Variable(String("v"), p_type(), f); }, \
      [](zor::ISerializer& s, bool_t& f) {                                                                            \
        return s.writeHeaderMultiple##p_kind##Variables(String("v"), 0, nullptr, f);                                  \
      },                                                                                                              \
      [](zor::ISerializer& s, bool_t& f) {                                                                            \
        return s.writeHeaderSinglePointer##p_kind##Variable(String("v"), nullptr, f);                                 \
      }},

TEST(SerializerTest, HeaderDeclarationsCarryEachTypeCode) {
  // The type list applies the macro once per type, so a type added there is tested here without
  // further code.
  const HeaderCase cases[] = {ZOR_SERIALIZER_ALL_TYPES(ZOR_TEST_HEADER_CASE)};
  // Guards against a list that shrinks or grows unnoticed: the loop below would pass just as well
  // over fewer types.
  ASSERT_EQ(sizeof(cases) / sizeof(cases[0]), 12u);
  for (const HeaderCase& c : cases) {
    // A new serializer for each family keeps the recorded calls of one from running into the next.
    RecordedSerializer serializer(RecordingFormatEnum::ZBF);
    bool_t flag = FALSE;
    EXPECT_EQ(c.single(serializer, flag), TRUE) << c.kind;
    EXPECT_EQ(c.multiple(serializer, flag), TRUE) << c.kind;
    EXPECT_EQ(c.pointer(serializer, flag), TRUE) << c.kind;
    const std::string code = std::to_string(c.code);
    // Three calls leave four entries, because the optional value declares its exist flag before
    // itself. A single value carries its code first and 0 second; an array carries 253 first and
    // moves the element's code to the second place. The optional's own declaration is the same as
    // that of a single value.
    EXPECT_EQ(serializer.recording().m_calls,
              (Calls{"writeHeaderVariable v " + code + " 0", "writeHeaderVariable v 253 " + code,
                     "writeHeaderVariable exist_v 1 0", "writeHeaderVariable v " + code + " 0"}))
        << c.kind;
  }
}
#undef ZOR_TEST_HEADER_CASE

TEST(SerializerTest, AFailedExistDeclarationDeclaresNothingFurther) {
  RecordedSerializer serializer(RecordingFormatEnum::ZBF);
  // The recorder answers FALSE for this name and marks the entry with "=> FALSE".
  serializer.recording().m_refusedName = "exist_size";
  bool_t flag = FALSE;
  EXPECT_EQ(serializer.writeHeaderSinglePointerInt32Variable(String("size"), nullptr, flag), FALSE);
  // No entry for "size" follows the refused flag, so the method stops there instead of declaring a
  // value whose flag is missing.
  EXPECT_EQ(serializer.recording().m_calls, (Calls{"writeHeaderVariable exist_size 1 0 => FALSE"}));
}

// Optional values of a few types, present and absent, in a binary and a text format.
TEST(SerializerTest, OptionalValuesWriteExistFlagsAndPlaceholdersInBinaryFormatsOnly) {
  // The lambdas in the table capture these locals by reference, so they have to stay in scope
  // until the loop has run.
  const int32_t size = 7;
  const String label("tag");
  const double ratio = 0.5;
  const bool_t on = TRUE;
  struct Case {
    const char* name;
    RecordingFormatEnum format;
    std::function<bool_t(zor::ISerializer&)> write;
    // The complete list of expected calls; an empty list means that the format must not be touched
    // at all.
    Calls calls;
  };
  // In the binary rows an exist flag comes first and a value always follows, with 0 or an empty
  // string standing in for an absent one, so the layout is the same either way. In the text rows a
  // present value is written alone and an absent one leaves no trace.
  const Case cases[] = {
      {"absent Int32, raw",
       RecordingFormatEnum::RAW,
       [](zor::ISerializer& s) {
         // The two booleans are the hex and the attribute choice: TRUE, TRUE is recorded as "hex
         // attribute". The placeholder keeps both, while the exist flag is written as an element
         // whatever was asked for the value.
         return s.writeSinglePointerInt32Variable(String("size"), nullptr, TRUE, TRUE, nullptr);
       },
       {"writeSingleBooleanVariable exist_size=0 element", "writeSingleInt32Variable size=0 hex attribute"}},
      {"present Int32, raw",
       RecordingFormatEnum::RAW,
       [&](zor::ISerializer& s) {
         return s.writeSinglePointerInt32Variable(String("size"), &size, FALSE, TRUE, nullptr);
       },
       {"writeSingleBooleanVariable exist_size=1 element", "writeSingleInt32Variable size=7 attribute"}},
      {"absent Int32, text",
       RecordingFormatEnum::TEXT,
       [](zor::ISerializer& s) {
         // Writing nothing still counts as success: the loop expects TRUE from this row as well.
         return s.writeSinglePointerInt32Variable(String("size"), nullptr, FALSE, TRUE, nullptr);
       },
       {}},
      {"present Int32, text",
       RecordingFormatEnum::TEXT,
       [&](zor::ISerializer& s) {
         // With the attribute choice FALSE as well, the value is recorded as an element.
         return s.writeSinglePointerInt32Variable(String("size"), &size, FALSE, FALSE, nullptr);
       },
       {"writeSingleInt32Variable size=7 element"}},
      {"absent String, zbf",
       RecordingFormatEnum::ZBF,
       [](zor::ISerializer& s) { return s.writeSinglePointerStringVariable(String("label"), nullptr, TRUE, nullptr); },
       {"writeSingleBooleanVariable exist_label=0 element", "writeSingleStringVariable label= attribute"}},
      {"present String, text",
       RecordingFormatEnum::TEXT,
       [&](zor::ISerializer& s) { return s.writeSinglePointerStringVariable(String("label"), &label, TRUE, nullptr); },
       {"writeSingleStringVariable label=tag attribute"}},
      {"absent Double, raw",
       RecordingFormatEnum::RAW,
       [](zor::ISerializer& s) { return s.writeSinglePointerDoubleVariable(String("ratio"), nullptr, TRUE, nullptr); },
       {"writeSingleBooleanVariable exist_ratio=0 element", "writeSingleDoubleVariable ratio=0 attribute"}},
      {"present Double, raw",
       RecordingFormatEnum::RAW,
       [&](zor::ISerializer& s) { return s.writeSinglePointerDoubleVariable(String("ratio"), &ratio, TRUE, nullptr); },
       {"writeSingleBooleanVariable exist_ratio=1 element", "writeSingleDoubleVariable ratio=0.5 attribute"}},
      {"absent Boolean, raw",
       RecordingFormatEnum::RAW,
       [](zor::ISerializer& s) { return s.writeSinglePointerBooleanVariable(String("on"), nullptr, TRUE, nullptr); },
       {"writeSingleBooleanVariable exist_on=0 element", "writeSingleBooleanVariable on=0 attribute"}},
      {"present Boolean, text",
       RecordingFormatEnum::TEXT,
       [&](zor::ISerializer& s) { return s.writeSinglePointerBooleanVariable(String("on"), &on, TRUE, nullptr); },
       {"writeSingleBooleanVariable on=1 attribute"}},
  };
  // Each row gets its own serializer, so its expected list starts from an empty recording.
  for (const Case& c : cases) {
    RecordedSerializer serializer(c.format);
    EXPECT_EQ(c.write(serializer), TRUE) << c.name;
    EXPECT_EQ(serializer.recording().m_calls, c.calls) << c.name;
  }
}

TEST(SerializerTest, AFailedExistFlagWritesNoValue) {
  RecordedSerializer serializer(RecordingFormatEnum::RAW);
  serializer.recording().m_refusedName = "exist_size";
  const int32_t size = 7;
  EXPECT_EQ(serializer.writeSinglePointerInt32Variable(String("size"), &size, FALSE, TRUE, nullptr), FALSE);
  // The flag already says 1 when it is refused, yet the value 7 is not written after it.
  EXPECT_EQ(serializer.recording().m_calls, (Calls{"writeSingleBooleanVariable exist_size=1 element => FALSE"}));
  // A failed value write is the operation's answer too.
  RecordedSerializer refusing(RecordingFormatEnum::RAW);
  refusing.recording().m_refusedName = "size";
  // The pointer is null, so the write that is refused here is the placeholder's: in a binary
  // format it matters as much as a real value.
  EXPECT_EQ(refusing.writeSinglePointerInt32Variable(String("size"), nullptr, FALSE, TRUE, nullptr), FALSE);
}

// Structure-type fields go through the interface's templates to the value's own passes.
TEST(StructureTypeWriteTest, SingleValuesAndArraysInTheirFrames) {
  // All eight numbers differ, so a swapped field or element would show.
  const zor::Rect<int32_t> frames[] = {zor::Rect<int32_t>(1, 2, 3, 4), zor::Rect<int32_t>(5, 6, 7, 8)};
  const Calls rect0 = {"writeSingleInt32Variable x=1 attribute", "writeSingleInt32Variable y=2 attribute",
                       "writeSingleInt32Variable width=3 attribute", "writeSingleInt32Variable height=4 attribute"};
  {
    zor_test::RecordingSerializer serializer(RecordingFormatEnum::RAW);
    EXPECT_EQ(serializer.writeSingleStructureTypeVariable(String("frame"), frames[0]), TRUE);
    // The fields have to lie between the begin and the end call, in the order x, y, width, height.
    Calls expected = {"beginWriteSingleVariable frame"};
    expected.insert(expected.end(), rect0.begin(), rect0.end());
    expected.push_back("endWriteSingleVariable");
    EXPECT_EQ(serializer.m_calls, expected);
  }
  {
    zor_test::RecordingSerializer serializer(RecordingFormatEnum::RAW);
    EXPECT_EQ(
        serializer.writeMultipleStructureTypeVariables<zor::Rect<int32_t>>(String("frames"), 2, frames, 0, nullptr),
        TRUE);
    // One call opens the array, each of the two items takes six (begin, four fields, end), and one
    // closes it: 1 + 2 * 6 + 1 = 14. It is an ASSERT because the indexes below, up to 13, would
    // otherwise reach past the end of a shorter list.
    ASSERT_EQ(serializer.m_calls.size(), 14u);
    EXPECT_EQ(serializer.m_calls[0], "beginWriteMultipleVariables frames 2 254");
    // Item 0 takes the entries 1 to 6 and item 1 the entries 7 to 12, each with its fields between
    // begin and end.
    EXPECT_EQ(serializer.m_calls[1], "beginWriteSingleVariableItem 0");
    EXPECT_EQ(serializer.m_calls[6], "endWriteSingleVariableItem");
    EXPECT_EQ(serializer.m_calls[7], "beginWriteSingleVariableItem 1");
    EXPECT_EQ(serializer.m_calls[12], "endWriteSingleVariableItem");
    EXPECT_EQ(serializer.m_calls[13], "endWriteMultipleVariables");
  }
  // A null array is an empty one whatever the count says.
  {
    zor_test::RecordingSerializer serializer(RecordingFormatEnum::TEXT);
    EXPECT_EQ(
        serializer.writeMultipleStructureTypeVariables<zor::Rect<int32_t>>(String("frames"), 5, nullptr, 0, nullptr),
        TRUE);
    // The count 5 is recorded as 0 and no item is opened, but the array's own frame is still
    // written, so the field is present and empty.
    EXPECT_EQ(serializer.m_calls, (Calls{"beginWriteMultipleVariables frames 0 254", "endWriteMultipleVariables"}));
  }
}

TEST(StructureTypeWriteTest, FailuresCloseWhatWasOpened) {
  const zor::Rect<int32_t> frames[] = {zor::Rect<int32_t>(1, 2, 3, 4), zor::Rect<int32_t>(5, 6, 7, 8)};
  {
    zor_test::RecordingSerializer serializer(RecordingFormatEnum::RAW);
    // Refuses the third of the four fields, when the frame is already open.
    serializer.m_refusedName = "width";
    EXPECT_EQ(serializer.writeSingleStructureTypeVariable(String("frame"), frames[0]), FALSE);
    // The frame is closed even though the result is FALSE.
    EXPECT_EQ(serializer.m_calls.back(), "endWriteSingleVariable");
  }
  {
    zor_test::RecordingSerializer serializer(RecordingFormatEnum::RAW);
    // Here the begin call itself is refused. No frame was opened, so no end call may follow.
    serializer.m_refusedName = "frame";
    EXPECT_EQ(serializer.writeSingleStructureTypeVariable(String("frame"), frames[0]), FALSE);
    EXPECT_EQ(serializer.m_calls, (Calls{"beginWriteSingleVariable frame => FALSE"}));
  }
  {
    zor_test::RecordingSerializer serializer(RecordingFormatEnum::RAW);
    // Both rectangles have a height, but the first refusal comes in item 0, after x, y and width
    // were written.
    serializer.m_refusedName = "height";
    EXPECT_EQ(
        serializer.writeMultipleStructureTypeVariables<zor::Rect<int32_t>>(String("frames"), 2, frames, 0, nullptr),
        FALSE);
    // Height 4 belongs to the first rectangle, so the second one was never started. The item is
    // closed before the array, the reverse of the order in which they were opened.
    const Calls tail(serializer.m_calls.end() - 3, serializer.m_calls.end());
    EXPECT_EQ(tail, (Calls{"writeSingleInt32Variable height=4 attribute => FALSE", "endWriteSingleVariableItem",
                           "endWriteMultipleVariables"}));
  }
}

TEST(StructureTypeWriteTest, TheHeaderPassDescribesTheTypeWhereTheFormatAsks) {
  const zor::Rect<int32_t> frames[] = {zor::Rect<int32_t>(1, 2, 3, 4), zor::Rect<int32_t>(5, 6, 7, 8)};
  // The type's own declaration: its name with the element type, then the four fields between a
  // begin and an end call.
  const Calls description = {"beginWriteHeaderStructure Rect{int32}", "writeHeaderSingleInt32Variable x",
                             "writeHeaderSingleInt32Variable y",      "writeHeaderSingleInt32Variable width",
                             "writeHeaderSingleInt32Variable height", "endWriteHeaderStructure"};
  // The header methods need a flag to refer to; the expectations below do not look at it.
  bool_t flag = FALSE;
  {
    zor_test::RecordingSerializer serializer(RecordingFormatEnum::ZBF);
    EXPECT_EQ(serializer.writeHeaderSingleStructureTypeVariable(String("frame"), &frames[0], flag), TRUE);
    Calls expected = description;
    // The type is described before the variable that uses it, and the variable then refers to the
    // type by name.
    expected.push_back("writeHeaderVariable frame 254 0 Rect{int32}");
    EXPECT_EQ(serializer.m_calls, expected);
  }
  {
    zor_test::RecordingSerializer serializer(RecordingFormatEnum::ZBF);
    EXPECT_EQ(serializer.writeHeaderMultipleStructureTypeVariables(String("frames"), 2, frames, flag), TRUE);
    Calls expected = description;
    // The array runs the header pass on each of its two items, so the same description is recorded
    // twice, 6 + 6 entries, followed by one declaration for the whole array.
    expected.insert(expected.end(), description.begin(), description.end());
    expected.push_back("writeHeaderVariable frames 253 254 Rect{int32}");
    EXPECT_EQ(serializer.m_calls, expected);
  }
  {
    zor_test::RecordingSerializer serializer(RecordingFormatEnum::TEXT);
    EXPECT_EQ(serializer.writeHeaderSingleStructureTypeVariable(String("frame"), &frames[0], flag), TRUE);
    // The text format is also asked to begin the structure, but no fields and no end call follow.
    // The variable is declared all the same and the result stays TRUE.
    EXPECT_EQ(serializer.m_calls,
              (Calls{"beginWriteHeaderStructure Rect{int32}", "writeHeaderVariable frame 254 0 Rect{int32}"}));
  }
}

// EXPECT_EXIT runs the statement in a child process and matches only what that child writes to
// stderr. Pointing stdout at stderr there lets a message printed to either stream be matched,
// without changing the streams of the test run itself. The parentheses of the message are escaped
// because the last argument is a regular expression.
TEST(SerializerDeathTest, ACompanionWithoutOwnerEndsTheProcess) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor::SerializerLevelReserved companion(nullptr);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(m_object != NULL\\)");
}

}  // namespace
