// The serialized form of the 3D splines, solids, extrusions and lathes over the recording
// serializer and deserializer: which pass writes a field and whether as an attribute, the header
// pass, and what a read keeps, sets to zero or leaves when it fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/recording_deserializer.h"
#include "../support/recording_serializer.h"
#include "zor_common/shape3d/cylinder.h"
#include "zor_common/shape3d/extrusion.h"
#include "zor_common/shape3d/lathe.h"
#include "zor_common/shape3d/sphere.h"
#include "zor_common/shape3d/spline3d.h"
#include "zor_common/shape3d/torus.h"

namespace zor_shape3d_serialization_test {

using namespace zor;
using zor_test::RecordedNode;
using zor_test::RecordingDeserializer;
using zor_test::RecordingFormatEnum;
using zor_test::RecordingSerializer;
using zor_test::recordWrite;
// Each string is one recorded call: the operation's name, a space, the key, then the value and how
// it was written. The comparisons below are on whole strings and whole lists, so a changed word or
// a changed order fails a test.
typedef std::vector<std::string> Calls;

// The calls at the value's own level, each as its key followed by "attribute" or "element" for a
// plain value and alone for a nested one; what the nested values write is left out.
Calls ownFields(const Calls& p_calls) {
  // depth counts the nested values still open; a call belongs to the value itself only while depth
  // is 0.
  Calls own;
  int depth = 0;
  for (const std::string& call : p_calls) {
    // A call starts with the operation's name, so this prefix matches closing calls and not a
    // field such as endFilletType, whose key comes after the space.
    if (call.rfind("end", 0) == 0) {
      --depth;
      continue;
    }
    const size_t space = call.find(' ');
    const bool opens = call.rfind("begin", 0) == 0;
    // A header structure opened at this level is not listed as a field, since its name is not a
    // key, but it still raises the depth below so that its contents are skipped.
    if (depth == 0 && call.rfind("beginWriteHeaderStructure", 0) != 0) {
      const std::string rest = call.substr(space + 1);
      // The key stops at the first "=", "[" or space: "writeSingleUInt8Variable
      // endFilletType=LINEAR element converter" gives endFilletType, and with the suffix added
      // below "endFilletType element".
      std::string key = rest.substr(0, rest.find_first_of("=[ "));
      // Nested values and header declarations stay bare, because the attribute or element
      // distinction is only drawn for plain values.
      if (!opens && call.rfind("writeHeader", 0) != 0) {
        key += call.find(" attribute") != std::string::npos ? " attribute" : " element";
      }
      own.push_back(key);
    }
    // A begin marked "(known)" must not raise the depth: no matching end is counted for it, and
    // every later field would be taken for a nested one.
    if (opens && call.find("(known)") == std::string::npos) {
      ++depth;
    }
  }
  return own;
}

// Builds a new list, so one constant key list can serve with " attribute", with " element" or
// bare.
Calls with(const Calls& p_keys, const char* p_suffix) {
  Calls calls;
  for (const std::string& key : p_keys) {
    calls.push_back(key + p_suffix);
  }
  return calls;
}

// Keeps the order of the parts and of the keys in them, which is the order the calls are expected
// in.
Calls join(std::initializer_list<Calls> p_parts) {
  Calls calls;
  for (const Calls& part : p_parts) {
    calls.insert(calls.end(), part.begin(), part.end());
  }
  return calls;
}

// The key lists stand in write order, and the expected lists are built from them. They hold plain
// fields only; origin is added by each test because its place differs between formats.
const Calls SPHERE = {"radius", "slice", "sliceFrom", "sliceTo", "sliceStartCap", "sliceEndCap"};
const Calls CYLINDER = {"radius",           "height", "upperCap",  "upperFillet", "upperFilletRadius",
                        "lowerCap",         "lowerFillet",         "lowerFilletRadius", "slice",
                        "sliceFrom",        "sliceTo", "sliceStartCap", "sliceEndCap"};
const Calls TORUS = {"ringRadius", "tubeRadius", "slice", "sliceFrom", "sliceTo", "sliceStartCap",
                     "sliceStartFillet", "sliceStartFilletRadius", "sliceEndCap", "sliceEndFillet",
                     "sliceEndFilletRadius"};
// The start and end transforms are left out here and in LATHE: they are nested values, so they
// must appear without the attribute or element suffix.
const Calls EXTRUSION = {"startCap", "startFillet", "startFilletRadius", "startFilletType",
                         "endCap",   "endFillet",   "endFilletRadius",   "endFilletType"};
const Calls LATHE = {"slice",       "sliceFrom",      "sliceTo",     "sliceStartCap", "sliceStartFillet",
                     "sliceStartFilletRadius",        "sliceStartFilletType",        "sliceEndCap",
                     "sliceEndFillet", "sliceEndFilletRadius", "sliceEndFilletType"};

TEST(Shape3DPassesTest, AttributesFirstOrElementsAfterTheOrigin) {
  struct Case {
    const char* m_name;
    Calls m_written;
    Calls m_expected;
  };
  // Both the class and the format decide the layout. The sphere writes attributes, before the
  // origin in text and after it in zbf, while the cylinder writes elements after the origin even
  // in text. The spline moves type and closed to the front in text, but in zbf keeps origin, type,
  // points, closed and still marks the two as attributes.
  const Case cases[] = {
      {"sphere, text", recordWrite(Sphere<float>(), RecordingFormatEnum::TEXT),
       join({with(SPHERE, " attribute"), {"origin"}})},
      {"sphere, zbf", recordWrite(Sphere<double>(), RecordingFormatEnum::ZBF),
       join({{"origin"}, with(SPHERE, " attribute")})},
      {"cylinder, text", recordWrite(Cylinder<float>(), RecordingFormatEnum::TEXT),
       join({{"origin"}, with(CYLINDER, " element")})},
      {"torus, raw", recordWrite(Torus<double>(), RecordingFormatEnum::RAW), join({{"origin"}, with(TORUS, " element")})},
      {"extrusion, text", recordWrite(Extrusion<float>(), RecordingFormatEnum::TEXT),
       join({{"origin"}, with(EXTRUSION, " element"), {"startTransform", "endTransform"}})},
      {"lathe, zbf", recordWrite(Lathe<double>(), RecordingFormatEnum::ZBF),
       join({{"origin"}, with(LATHE, " element"), {"startTransform", "endTransform"}})},
      {"spline, text", recordWrite(Spline3D<float>(), RecordingFormatEnum::TEXT),
       {"type attribute", "closed attribute", "origin", "points"}},
      {"spline, zbf", recordWrite(Spline3D<float>(), RecordingFormatEnum::ZBF),
       {"origin", "type attribute", "points", "closed attribute"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ownFields(c.m_written), c.m_expected) << c.m_name;
  }
}

TEST(Shape3DPassesTest, TheHeaderPassDeclaresEveryOwnFieldWithItsTypeAfterTheOrigin) {
  // The last argument asks for the header pass, which declares fields instead of writing their
  // values.
  const Calls header = recordWrite(Lathe<float>(), RecordingFormatEnum::ZBF, TRUE);
  // The declared order is the order in which the zbf case above writes the values.
  EXPECT_EQ(ownFields(header), join({{"origin"}, LATHE, {"startTransform", "endTransform"}}));
  for (const char* line :
       {"writeHeaderSingleBooleanVariable sliceStartCap", "writeHeaderSingleFloatVariable sliceFrom",
        "writeHeaderSingleUInt8Variable sliceEndFilletType",
        "writeHeaderVariable startTransform 254 0 ShapeTransform3D{float}",
        "writeHeaderVariable endTransform 254 0 ShapeTransform3D{float}"}) {
    // The search wants the whole line, so the declared type and the numbers after the key are
    // checked along with the key.
    EXPECT_NE(std::find(header.begin(), header.end(), line), header.end()) << line;
  }
  const Calls spline = recordWrite(Spline3D<double>(), RecordingFormatEnum::ZBF, TRUE);
  EXPECT_EQ(ownFields(spline), (Calls{"origin", "type", "points", "closed"}));
  EXPECT_NE(std::find(spline.begin(), spline.end(), "writeHeaderVariable points 253 254 Vector3{double}"),
            spline.end());
}

TEST(Shape3DPassesTest, FilletTypesTravelAsTheirLowByteByName) {
  Extrusion<float> extrusion;
  // Reflection gives access to the stored integer, so a value outside the enumeration can be put
  // there: 256 is 0x100, whose low byte is 0.
  VariableReference* reference = extrusion.getVariableReferenceByPath(String("endFilletType"));
  ASSERT_NE(reference, nullptr);
  *static_cast<int32_t*>(reference->getPointer()) = 256;
  // The reference has to be handed back by whoever asked for it; the extrusion keeps the value
  // written through it.
  reference->release();
  extrusion.startFilletType = FilletTypeEnum::TWOSTEPS;
  const Calls text = recordWrite(extrusion, RecordingFormatEnum::TEXT);
  // Text turns the byte into a name, so 256 comes out as LINEAR, the name for 0.
  for (const char* line : {"writeSingleUInt8Variable endFilletType=LINEAR element converter",
                           "writeSingleUInt8Variable startFilletType=TWOSTEPS element converter"}) {
    EXPECT_NE(std::find(text.begin(), text.end(), line), text.end()) << line;
  }
  // The same field in zbf is written as the number 0, without the name.
  const Calls zbf = recordWrite(extrusion, RecordingFormatEnum::ZBF);
  EXPECT_NE(std::find(zbf.begin(), zbf.end(), "writeSingleUInt8Variable endFilletType=0 element converter"),
            zbf.end());
}

// Writes p_value in p_format into a recorded document.
template <typename V>
RecordedNode documentOf(const V& p_value, RecordingFormatEnum p_format) {
  RecordingSerializer serializer(p_format);
  bool_t flag = FALSE;
  // EXPECT is used because a fatal ASSERT needs a function returning void; after a failed write
  // the document is still returned.
  EXPECT_EQ(p_value.writeSerialized(&serializer, FALSE, flag), TRUE);
  return serializer.m_document;
}

// Removes the first entry of that name at the top level of the document. A missing name is
// reported as a failure, as the test would otherwise run on an unchanged document and prove
// nothing about absent fields.
void erase(RecordedNode& p_document, const std::string& p_name) {
  for (size_t i = 0; i < p_document.m_entries.size(); ++i) {
    if (p_document.m_entries[i].m_name == p_name) {
      p_document.m_entries.erase(p_document.m_entries.begin() + static_cast<long>(i));
      return;
    }
  }
  ADD_FAILURE() << p_name << " is not in the document";
}

TEST(Shape3DReadTest, AbsentFieldsKeepTheirValuesButEnumerationsReadAsZero) {
  Extrusion<float> stored;
  // The stored 3 is erased below and must not turn up in the result; startFillet stays in the
  // document to show that the fields present are still read.
  stored.endFilletRadius = 3;
  stored.startFillet = TRUE;
  RecordedNode document = documentOf(stored, RecordingFormatEnum::TEXT);
  erase(document, "endFilletType");
  erase(document, "endFilletRadius");
  Extrusion<float> extrusion;
  // Both fields start away from their defaults, so keeping a value, resetting it to the default
  // and setting it to zero give different results.
  extrusion.endFilletType = FilletTypeEnum::CONCAVE;
  extrusion.endFilletRadius = 7;
  RecordingDeserializer reader(document, RecordingFormatEnum::TEXT);
  ASSERT_EQ(extrusion.readSerialized(&reader), TRUE);
  // The absent type becomes LINEAR, the zero value, and does not stay CONCAVE, while the absent
  // radius stays 7.
  EXPECT_EQ(extrusion.endFilletType, FilletTypeEnum::LINEAR);
  EXPECT_EQ(extrusion.endFilletRadius, 7);
  EXPECT_EQ(extrusion.startFillet, TRUE);

  // With nothing in the document the read still succeeds. The type goes to LINEAR, not to the
  // spline's default BEZIER_CUBIC, and the point already in the array is not removed.
  RecordedNode empty;
  Spline3D<double> spline;
  spline.closed = TRUE;
  spline.points.pushBack(Vector3<double>(1, 2, 3));
  RecordingDeserializer splineReader(empty, RecordingFormatEnum::TEXT);
  ASSERT_EQ(spline.readSerialized(&splineReader), TRUE);
  EXPECT_EQ(spline.type, SplineTypeEnum::LINEAR);
  EXPECT_EQ(spline.closed, TRUE);
  EXPECT_EQ(spline.points.getSize(), 1u);
}

TEST(Shape3DReadTest, AFailedReadKeepsTheFieldsReadBeforeIt) {
  Lathe<double> stored;
  stored.sliceFrom = 30;
  stored.sliceEndFilletRadius = 2;
  stored.endTransform.position.x = 5;
  RecordingDeserializer reader(documentOf(stored, RecordingFormatEnum::ZBF), RecordingFormatEnum::ZBF);
  // The refused field lies between the others in read order: sliceFrom comes before sliceEndCap,
  // sliceEndFilletRadius and endTransform after it.
  reader.m_refusedName = "sliceEndCap";
  Lathe<double> lathe;
  EXPECT_EQ(lathe.readSerialized(&reader), FALSE);
  // Nothing is rolled back: sliceFrom already holds the stored 30, while the radius keeps its
  // default 10 instead of the stored 2.
  EXPECT_EQ(lathe.sliceFrom, 30);
  EXPECT_EQ(lathe.sliceEndFilletRadius, 10);
  EXPECT_EQ(lathe.endTransform.position.x, 0);

  // A new reader without a refused name reads into the same half-filled lathe, so equality also
  // shows that the failed read left nothing behind that a full read does not overwrite.
  RecordingDeserializer whole(documentOf(stored, RecordingFormatEnum::ZBF), RecordingFormatEnum::ZBF);
  ASSERT_EQ(lathe.readSerialized(&whole), TRUE);
  EXPECT_TRUE(lathe == stored);
}

}  // namespace zor_shape3d_serialization_test
