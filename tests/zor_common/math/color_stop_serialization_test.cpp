// Serialization of the colour stop: its colour is a nested structure (the second pass of text
// formats, a described structure in zbf's header pass), its offset a plain attribute field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/recording_deserializer.h"
#include "../support/recording_serializer.h"
#include "zor_common/math/color.h"

namespace {

using namespace zor;
using zor_test::RecordedNode;
using zor_test::RecordingDeserializer;
using zor_test::RecordingFormatEnum;
using zor_test::RecordingSerializer;

// One entry per call on the recorder, in call order. Comparing whole vectors therefore also
// catches a swapped, missing or extra call.
typedef std::vector<std::string> Calls;

// All five numbers are exact in binary, so they print in short form and can be compared with ==
// after a round trip.
const ColorRGBAStop<float> STOP(ColorRGBA<float>(1, 0.5f, 0.25f, 1), 0.75f);

// The part shared by the complete writes of STOP. It holds only the four component calls, because
// what surrounds them depends on the format.
const Calls COLOR_FIELDS = {"writeSingleFloatVariable r=1 attribute", "writeSingleFloatVariable g=0.5 attribute",
                            "writeSingleFloatVariable b=0.25 attribute", "writeSingleFloatVariable a=1 attribute"};

// Joins the parts in the order given into one flat list, so an expectation can mix literal calls
// with shared pieces such as COLOR_FIELDS.
Calls concat(std::initializer_list<Calls> p_parts) {
  Calls calls;
  for (const Calls& part : p_parts) {
    calls.insert(calls.end(), part.begin(), part.end());
  }
  return calls;
}

// Runs one write of STOP, checks its result against p_expected and returns a copy of the calls.
// The serializer belongs to the caller, which can set m_refusedName beforehand and use m_document
// afterwards.
Calls writeCalls(RecordingSerializer& p_serializer, bool_t p_header, bool_t p_expected = TRUE) {
  bool_t flag = FALSE;
  EXPECT_EQ(STOP.writeSerialized(&p_serializer, p_header, flag), p_expected);
  return p_serializer.m_calls;
}

TEST(ColorStopSerialization, BinaryFormatsGetTheColourThenTheOffset) {
  const Calls expected = concat({{"beginWriteSingleVariable color"},
                                 COLOR_FIELDS,
                                 {"endWriteSingleVariable", "writeSingleFloatVariable offset=0.75 attribute"}});
  // A fresh serializer for each format keeps the calls of one run out of the next.
  for (RecordingFormatEnum format : {RecordingFormatEnum::RAW, RecordingFormatEnum::ZBF}) {
    RecordingSerializer serializer(format);
    EXPECT_EQ(writeCalls(serializer, FALSE), expected);
  }
}

TEST(ColorStopSerialization, TextFormatsGetTheOffsetAttributeBeforeTheColourElement) {
  RecordingSerializer serializer(RecordingFormatEnum::TEXT);
  // The offset moves to the front here, while the calls between begin and end keep the same order
  // as in the binary formats.
  EXPECT_EQ(writeCalls(serializer, FALSE),
            concat({{"writeSingleFloatVariable offset=0.75 attribute", "beginWriteSingleVariable color"},
                    COLOR_FIELDS,
                    {"endWriteSingleVariable"}}));

  RecordingSerializer doubles(RecordingFormatEnum::TEXT);
  bool_t flag = FALSE;
  // With double components the field calls change to the Double variant, but the begin and end
  // calls stay the same.
  EXPECT_EQ(ColorRGBAStop<double>(ColorRGBA<double>(0, 0, 0, 0.5), 1).writeSerialized(&doubles, FALSE, flag), TRUE);
  EXPECT_EQ(doubles.m_calls,
            (Calls{"writeSingleDoubleVariable offset=1 attribute", "beginWriteSingleVariable color",
                   "writeSingleDoubleVariable r=0 attribute", "writeSingleDoubleVariable g=0 attribute",
                   "writeSingleDoubleVariable b=0 attribute", "writeSingleDoubleVariable a=0.5 attribute",
                   "endWriteSingleVariable"}));
}

// zbf wants the colour's structure described before the stop declares its fields; the other
// formats decline, so only the declarations remain (twice for text formats, one per pass).
TEST(ColorStopSerialization, HeaderModeDescribesTheColourAndDeclaresBothFields) {
  // The colour is declared by the name of its structure, the offset as a plain float. Every format
  // in this test gets these two calls.
  const Calls declarations = {"writeHeaderVariable color 254 0 ColorRGBA{float}",
                              "writeHeaderSingleFloatVariable offset"};
  RecordingSerializer zbf(RecordingFormatEnum::ZBF);
  EXPECT_EQ(writeCalls(zbf, TRUE),
            concat({{"beginWriteHeaderStructure ColorRGBA{float}", "writeHeaderSingleFloatVariable r",
                     "writeHeaderSingleFloatVariable g", "writeHeaderSingleFloatVariable b",
                     "writeHeaderSingleFloatVariable a", "endWriteHeaderStructure"},
                    declarations}));

  // A declined structure is not an error: no component is declared, no end call follows, and
  // writing goes on with the declarations and still returns TRUE.
  const Calls declined = concat({{"beginWriteHeaderStructure ColorRGBA{float}"}, declarations});
  RecordingSerializer raw(RecordingFormatEnum::RAW);
  EXPECT_EQ(writeCalls(raw, TRUE), declined);
  RecordingSerializer text(RecordingFormatEnum::TEXT);
  // Both passes repeat the whole sequence, including the offer of the structure, which gives two
  // times three calls.
  EXPECT_EQ(writeCalls(text, TRUE), concat({declined, declined}));

  RecordingSerializer doubles(RecordingFormatEnum::RAW);
  // The TRUE passed here shows up as the word flag after the offset declaration only; the colour
  // declaration carries no trace of it.
  bool_t flag = TRUE;
  EXPECT_EQ(ColorRGBAStop<double>().writeSerialized(&doubles, TRUE, flag), TRUE);
  EXPECT_EQ(doubles.m_calls,
            (Calls{"beginWriteHeaderStructure ColorRGBA{double}", "writeHeaderVariable color 254 0 ColorRGBA{double}",
                   "writeHeaderSingleDoubleVariable offset flag"}));
}

TEST(ColorStopSerialization, RoundTripsThroughEveryFormat) {
  // The colour is read first in every format, although TEXT wrote the offset first. The read order
  // therefore doesn't mirror the write order, and a text document has to give up its fields out of
  // sequence.
  const Calls reads = {"beginReadSingleVariable color", "readSingleFloatVariable r", "readSingleFloatVariable g",
                       "readSingleFloatVariable b",     "readSingleFloatVariable a", "endReadSingleVariable",
                       "readSingleFloatVariable offset"};
  for (RecordingFormatEnum format : {RecordingFormatEnum::RAW, RecordingFormatEnum::ZBF, RecordingFormatEnum::TEXT}) {
    RecordingSerializer serializer(format);
    writeCalls(serializer, FALSE);
    // Reads back the document recorded by the write just above, so both directions must agree on
    // names and nesting.
    RecordingDeserializer deserializer(serializer.m_document, format);
    ColorRGBAStop<float> read;
    EXPECT_EQ(read.readSerialized(&deserializer), TRUE);
    // The format number is printed on failure, since the loop would otherwise not tell which
    // format broke.
    EXPECT_EQ(read.color == STOP.color, TRUE) << static_cast<int>(format);
    EXPECT_EQ(read.offset, STOP.offset);
    EXPECT_EQ(deserializer.m_calls, reads);
  }
}

TEST(ColorStopSerialization, AnAbsentColourStaysAndTheOffsetIsStillRead) {
  RecordedNode document;
  document.addValue("Float", "offset", "0.5");
  RecordingDeserializer deserializer(document, RecordingFormatEnum::TEXT);
  // Starts from STOP instead of a default stop, so a colour that was kept can be told from one
  // reset to zeros. The offset must change from 0.75 to 0.5.
  ColorRGBAStop<float> read = STOP;
  EXPECT_EQ(read.readSerialized(&deserializer), TRUE);
  EXPECT_EQ(read.color == STOP.color, TRUE);
  EXPECT_EQ(read.offset, 0.5f);
  // An absent colour gets neither component reads nor an end call.
  EXPECT_EQ(deserializer.m_calls, (Calls{"beginReadSingleVariable color (absent)", "readSingleFloatVariable offset"}));

  // The offset read decides the result.
  RecordingDeserializer failing(document, RecordingFormatEnum::TEXT);
  failing.m_refusedName = "offset";
  EXPECT_EQ(read.readSerialized(&failing), FALSE);
}

TEST(ColorStopSerialization, AFailedColourReadEndsTheReading) {
  RecordingSerializer serializer(RecordingFormatEnum::ZBF);
  writeCalls(serializer, FALSE);

  RecordingDeserializer refusedVariable(serializer.m_document, RecordingFormatEnum::ZBF);
  // Refusing the name color fails the opening call itself. Unlike an absent colour, this stops
  // everything: no component and no offset is read.
  refusedVariable.m_refusedName = "color";
  ColorRGBAStop<float> read;
  EXPECT_EQ(read.readSerialized(&refusedVariable), FALSE);
  EXPECT_EQ(refusedVariable.m_calls, Calls{"beginReadSingleVariable color => FALSE"});

  RecordingDeserializer refusedField(serializer.m_document, RecordingFormatEnum::ZBF);
  // Refusing b fails in the middle of the colour, after r and g have been read.
  refusedField.m_refusedName = "b";
  EXPECT_EQ(read.readSerialized(&refusedField), FALSE);
  // The list ends at the failed component: a is not tried, and the variable isn't closed, whereas
  // a failed write does close it.
  EXPECT_EQ(refusedField.m_calls, (Calls{"beginReadSingleVariable color", "readSingleFloatVariable r",
                                         "readSingleFloatVariable g", "readSingleFloatVariable b => FALSE"}));
  // A failed read is not rolled back. r and g already hold 1 and 0.5, while b, a and the offset
  // keep the zeros of the default stop, so callers can't rely on the old value after FALSE.
  EXPECT_EQ(read.color == ColorRGBA<float>(1, 0.5f, 0, 0), TRUE);
  EXPECT_EQ(read.offset, 0.0f);
}

TEST(ColorStopSerialization, AFailedWriteEndsTheWriting) {
  // The variable is closed even when the colour inside it fails.
  RecordingSerializer colourField(RecordingFormatEnum::RAW);
  colourField.m_refusedName = "g";
  // After g fails, b, a and the offset are not written; the end call is the only one that still
  // follows.
  EXPECT_EQ(writeCalls(colourField, FALSE, FALSE),
            (Calls{"beginWriteSingleVariable color", "writeSingleFloatVariable r=1 attribute",
                   "writeSingleFloatVariable g=0.5 attribute => FALSE", "endWriteSingleVariable"}));

  RecordingSerializer colourVariable(RecordingFormatEnum::TEXT);
  // Here the opening call is refused, so there is nothing to close and no end call. The offset is
  // already out, because text formats write it first.
  colourVariable.m_refusedName = "color";
  EXPECT_EQ(writeCalls(colourVariable, FALSE, FALSE),
            (Calls{"writeSingleFloatVariable offset=0.75 attribute", "beginWriteSingleVariable color => FALSE"}));

  RecordingSerializer offset(RecordingFormatEnum::RAW);
  offset.m_refusedName = "offset";
  // Only the last call is compared: the colour before it succeeds as usual, and the refused offset
  // alone turns the result to FALSE.
  EXPECT_EQ(writeCalls(offset, FALSE, FALSE).back(), "writeSingleFloatVariable offset=0.75 attribute => FALSE");

  RecordingSerializer declaration(RecordingFormatEnum::RAW);
  // The declined structure is passed over, but a refused declaration does end the header, so the
  // offset is never declared.
  declaration.m_refusedName = "color";
  EXPECT_EQ(writeCalls(declaration, TRUE, FALSE), (Calls{"beginWriteHeaderStructure ColorRGBA{float}",
                                                         "writeHeaderVariable color 254 0 ColorRGBA{float} => FALSE"}));
}

}  // namespace
