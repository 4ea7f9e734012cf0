// Mesh slices: their stored keys and layout, the buffer flags and change lists, the channel
// switches with their refusals (one table over the channel rows), channels that follow the vertex
// count, the device buffers' references, slices built from a hull and their normals, and stored
// slices whose lengths or indices do not fit, refused in every format.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "zor_common/graphics/device/i_device_index_buffer.h"
#include "zor_common/graphics/device/i_device_vertex_buffer.h"
#include "zor_common/project/i_bone_binding_3d.h"
#include "zor_common/project/i_mesh_slice_3d.h"
#include "zor_common/project/i_mesh_vertex_attributes.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_core/core_test_support.h"
#include "zor_core/recording_fakes.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/mesh/mesh_slice_3d.h"
#include "zor_project/mesh/mesh_test_support.h"
#include "zor_project/project_test_support.h"

namespace zor_mesh_slice_3d_test {

using namespace zor;
using namespace zor_element_test::document_names;
using zor_mesh_test::writeSeeds;

// Builds mesh slices through the object factory, drives them through their interface and compares
// the results as text, sizes, pointers and captured log lines. The fixture owns the float slices
// the tests work on: makeSlice and adopt put each one in m_slices, and TearDown releases them, so
// a test must not release such a slice itself. Where the interface would not allow a state,
// levelOf opens the concrete slice's arrays. keysWritten, facesOf and pointsOf turn a recorded
// write, the triangles and the vertices into short values that one comparison can check.
class MeshSlice3DTest : public zor_project_test::ProjectTest {
 protected:
  // The slices are given back before the base fixture is torn down, so their release still runs
  // inside the environment that the base set up.
  void TearDown() override {
    for (IMeshSlice3D<float>* slice : m_slices) {
      slice->release();
    }
    zor_project_test::ProjectTest::TearDown();
  }
  // A new slice of p_vertices vertices (point i for vertex i), released by the fixture.
  IMeshSlice3D<float>* makeSlice(uint32_t p_vertices = 0) {
    IMeshSlice3D<float>* slice = zor_createObject<IMeshSlice3D<float>>();
    EXPECT_NE(slice, nullptr);
    m_slices.push_back(slice);
    slice->setVerticesCount(p_vertices);
    // A vertex holds the number of a hull point, not a position. With a count of 0 the loop does
    // not run and the slice stays empty, which the "without vertices" rows rely on.
    for (uint32_t i = 0; i < p_vertices; ++i) {
      slice->getMutableVertices()[i] = i;
    }
    return slice;
  }
  // Takes over the caller's reference to a slice that was read back or cloned. A null object or
  // one of another type gives null and is not stored, so callers assert on the result before they
  // use it.
  IMeshSlice3D<float>* adopt(IObject* p_object) {
    IMeshSlice3D<float>* slice = p_object != nullptr ? dynamic_cast<IMeshSlice3D<float>*>(p_object) : nullptr;
    if (slice != nullptr) {
      m_slices.push_back(slice);
    }
    return slice;
  }

  // One entry stands for one reference to give back. Adding the same slice twice without a further
  // reference would release it once too often.
  std::vector<IMeshSlice3D<float>*> m_slices;
};

// Gives the stored arrays themselves, so a test can resize one channel alone, for instance
// tangents without bitangents, which the paired enable call cannot produce. The reference is good
// only while the slice lives.
MeshSlice3DLevel<float>& levelOf(IMeshSlice3D<float>* p_slice) {
  return dynamic_cast<MeshSlice3D<float>*>(p_slice)->getLevel();
}

// The stored name of each write call, with its perLine column where it has one.
std::vector<std::string> keysWritten(const zor_test::RecordingSerializer& p_serializer) {
  std::vector<std::string> keys;
  for (const std::string& call : p_serializer.m_calls) {
    const size_t space = call.find(' ');
    // Calling rfind with position 0 tests whether the text starts with the prefix, so a call that
    // merely contains one of these words later on is not taken for a write.
    if (call.rfind("writeMultiple", 0) == 0 || call.rfind("beginWriteMultipleVariables", 0) == 0 ||
        call.rfind("writeSingle", 0) == 0) {
      // The key runs from the first space to the next space, bracket or equals sign. A call such
      // as "writeMultipleX vertices[40] perLine=32" would give "vertices" here and "vertices:32"
      // after the step below.
      std::string key = call.substr(space + 1, call.find_first_of(" [=", space + 1) - space - 1);
      const size_t perLine = call.find("perLine=");
      if (perLine != std::string::npos) {
        // 8 is the length of "perLine=". When nothing follows the number, find returns npos; the
        // count is then far larger than the rest of the text and substr stops at the end.
        key += ":" + call.substr(perLine + 8, call.find(' ', perLine) - perLine - 8);
      }
      keys.push_back(key);
    }
  }
  return keys;
}

// The list holds 22 names: the guid and the 21 keys after it. The empty slice still writes each of
// them, so a channel that is not in use keeps its place in the order. The comparison covers the
// whole vector, so a missing, added or moved key fails it.
TEST_F(MeshSlice3DTest, ANewSliceWritesItsTwentyOneKeysInOrderAndReadsBackWithBothBuffersDirty) {
  IMeshSlice3D<float>* slice = makeSlice();
  const std::vector<std::string> expected = {
      "guid",       "vertices:0",   "triangles",    "quads",        "normals",       "tangents",
      "bitangents", "colors1",      "colors2",      "fogCoords:1",  "texCoords1",    "texCoords2",
      "texCoords3", "texCoords4",   "texCoords5",   "texCoords6",   "texCoords7",    "texCoords8",
      "boneWeights:0", "boneIndices:0", "boneTotals:0", "graphicsAttributeID"};
  // Both recording formats must give the same list, so the order of keys cannot depend on whether
  // the output is raw or text.
  for (zor_test::RecordingFormatEnum format : {zor_test::RecordingFormatEnum::RAW, zor_test::RecordingFormatEnum::TEXT}) {
    zor_test::RecordingSerializer serializer(format);
    bool_t flag = FALSE;
    ASSERT_TRUE(slice->writeSerialized(&serializer, FALSE, flag));
    EXPECT_EQ(keysWritten(serializer), expected);
  }
  // Up to 32 values a line for the plain arrays, one for the fog coordinates.
  IMeshSlice3D<float>* filled = makeSlice(40);
  // The channels need a vertex count above 0 before they can be enabled, which makeSlice(40) has
  // set. 40 vertices, and the 160 weights and indices that come with them, exceed 32, so the limit
  // on a line becomes visible.
  ASSERT_TRUE(filled->enableBones());
  ASSERT_TRUE(filled->enableFogCoords());
  zor_test::RecordingSerializer serializer(zor_test::RecordingFormatEnum::TEXT);
  bool_t flag = FALSE;
  ASSERT_TRUE(filled->writeSerialized(&serializer, FALSE, flag));
  const std::vector<std::string> keys = keysWritten(serializer);
  for (const char* key : {"vertices:32", "fogCoords:1", "boneWeights:32", "boneIndices:32", "boneTotals:32"}) {
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
  }
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    // The slice goes through a full document here, not the recorder. What comes back must count as
    // changed in both buffers, though it has no vertices and no change list has been made for its
    // vertices.
    IMeshSlice3D<float>* back = adopt(readDocument(format.m_deserializer, writeDocument(format.m_serializer, slice)));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isVertexBufferDirty());
    EXPECT_TRUE(back->isIndexBufferDirty());
    EXPECT_EQ(back->getVertexBufferUpdateMode(), 1u);
    EXPECT_EQ(back->getVerticesCount(), 0u);
    EXPECT_EQ(back->getVerticesDirtyRanges(), nullptr);
  }
}

// A new slice starts with both buffers dirty. Lowering the vertex flag alone leaves the object
// dirty through the index flag; isDirty turns false once the second one is lowered too.
TEST_F(MeshSlice3DTest, BufferFlagsKeepTheObjectDirtyUntilBothAreLoweredAndSetDirtyEmptiesTheListsThatExist) {
  IMeshSlice3D<float>* slice = makeSlice(4);
  slice->setVertexBufferDirty(FALSE);
  EXPECT_TRUE(slice->isDirty());
  slice->setIndexBufferDirty(FALSE);
  EXPECT_FALSE(slice->isDirty());

  // Asking for a mutable list creates it. The four cover a plain channel, two indexed ones at
  // their last index (1 of 2 colour sets, 7 of 8 texture sets) and a bone channel.
  MeshDirtyRanges* lists[] = {slice->getMutableVerticesDirtyRanges(), slice->getMutableColorsDirtyRanges(1),
                              slice->getMutableTexCoordsDirtyRanges(7), slice->getMutableBoneTotalsDirtyRanges()};
  // A second request must return the list made by the first, or ranges recorded through the
  // earlier pointer would be lost. Index 8 is one past the last texture set and gives null, not a
  // new list.
  EXPECT_EQ(slice->getMutableVerticesDirtyRanges(), lists[0]);
  EXPECT_EQ(slice->getMutableTexCoordsDirtyRanges(8), nullptr);
  for (MeshDirtyRanges* list : lists) {
    list->pushBack(Pair<uint32_t, uint32_t>(1, 2));
  }
  // Raising the flag marks both buffers but leaves the recorded ranges alone, so the list still
  // holds its one entry. Lowering it is what empties the lists.
  slice->setDirty(TRUE);
  EXPECT_TRUE(slice->isVertexBufferDirty() && slice->isIndexBufferDirty() && slice->isDirty());
  EXPECT_EQ(lists[0]->getSize(), 1u);
  slice->setDirty(FALSE);
  EXPECT_FALSE(slice->isVertexBufferDirty() || slice->isIndexBufferDirty() || slice->isDirty());
  // The pointers taken earlier are still used here: the lists are emptied in place and not
  // deleted, so a holder of such a pointer can go on recording into it.
  for (MeshDirtyRanges* list : lists) {
    EXPECT_EQ(list->getSize(), 0u);
  }
  // Lists nobody asked for stay unmade.
  EXPECT_EQ(slice->getNormalsDirtyRanges(), nullptr);
  EXPECT_EQ(slice->getColorsDirtyRanges(0), nullptr);
  EXPECT_EQ(slice->getBoneWeightsDirtyRanges(), nullptr);
}

// One row of the refusal table: a slice size, a call chain ending in the refused call, and the
// operation and text its warning must carry.
struct SwitchCase {
  const char* m_label;
  uint32_t m_vertices;
  // Prepares the slice; the last call is the refused one.
  std::function<bool_t(IMeshSlice3D<float>*)> m_refused;
  const char* m_operation;
  const char* m_text;
};

// The rows cover the refusals of the channel switches: no vertices, an index out of range, a
// channel already in use and one already disabled.
TEST_F(MeshSlice3DTest, EachRefusedSwitchLogsItsWarningAndChangesNothing) {
  // Chains joined with && stop at the first false. Should an earlier call in "normals twice" fail,
  // its warning would lack "There are 5 normals already in use", and the row would fail on the
  // text. In "bones twice" the 8 weights are 2 vertices times 4 weights.
  const SwitchCase cases[] = {
      {"normals without vertices", 0, [](IMeshSlice3D<float>* p) { return p->enableNormals(); }, "enableNormals",
       "Number of vertices is 0. Cannot allocate new normals"},
      {"normals twice", 5, [](IMeshSlice3D<float>* p) { return p->enableNormals() && p->enableNormals(); },
       "enableNormals", "There are 5 normals already in use"},
      {"tangents without vertices", 0, [](IMeshSlice3D<float>* p) { return p->enableTangentsAndBitangents(); },
       "enableTangentsAndBitangents", "Number of vertices is 0. Cannot allocate new tangents and bitangents"},
      {"tangents only", 3,
       [](IMeshSlice3D<float>* p) {
         // Filling one half of the pair directly makes the disable call find tangents but no
         // bitangents. It has to refuse then, although the first half alone could be disabled.
         levelOf(p).m_tangents.resize(3);
         return p->disableTangentsAndBitangents();
       },
       "disableTangentsAndBitangents", "Bitangents already disabled"},
      {"bitangents in use", 3,
       [](IMeshSlice3D<float>* p) {
         // The tangents are empty here, so a check of that half alone would let the call through;
         // the refusal must come from the bitangents.
         levelOf(p).m_bitangents.resize(3);
         return p->enableTangentsAndBitangents();
       },
       "enableTangentsAndBitangents", "There are 3 bitangents already in use"},
      {"colour index", 5, [](IMeshSlice3D<float>* p) { return p->enableColors(2); }, "enableColors",
       "Color index:2 is equal to or greater than 2"},
      {"colours twice", 5, [](IMeshSlice3D<float>* p) { return p->enableColors(1) && p->enableColors(1); },
       "enableColors", "There are 5 colors with index:1 already in use"},
      {"colours disabled", 5, [](IMeshSlice3D<float>* p) { return p->disableColors(1); }, "disableColors",
       "Colors with index:1 already disabled"},
      {"colours without vertices", 0, [](IMeshSlice3D<float>* p) { return p->enableColors(1); }, "enableColors",
       "Number of vertices is 0. Cannot allocate new colors with index:1"},
      {"fog twice", 2, [](IMeshSlice3D<float>* p) { return p->enableFogCoords() && p->enableFogCoords(); },
       "enableFogCoords", "There are 2 fog coords already in use"},
      {"fog disabled", 2, [](IMeshSlice3D<float>* p) { return p->disableFogCoords(); }, "disableFogCoords",
       "Fog coords already disabled"},
      {"tex coords index", 5, [](IMeshSlice3D<float>* p) { return p->disableTexCoords(8); }, "disableTexCoords",
       "Tex coords index:8 is equal to or greater than 8"},
      {"tex coords disabled twice", 5,
       [](IMeshSlice3D<float>* p) { return p->enableTexCoords(3) && p->disableTexCoords(3) && p->disableTexCoords(3); },
       "disableTexCoords", "Tex coords with index:3 already disabled"},
      {"tex coords twice", 4, [](IMeshSlice3D<float>* p) { return p->enableTexCoords(7) && p->enableTexCoords(7); },
       "enableTexCoords", "There are 4 tex coords with index:7 already in use"},
      {"bones without vertices", 0, [](IMeshSlice3D<float>* p) { return p->enableBones(); }, "enableBones",
       "Number of vertices is 0. Cannot allocate new bones"},
      {"bones twice", 2, [](IMeshSlice3D<float>* p) { return p->enableBones() && p->enableBones(); }, "enableBones",
       "There are 8 bone weights already in use"},
      {"bone totals in use", 2,
       [](IMeshSlice3D<float>* p) {
         // Weights and indices are empty and the totals alone are filled, so enableBones has to
         // look past the weights before it allocates.
         levelOf(p).m_boneTotals.resize(2);
         return p->enableBones();
       },
       "enableBones", "There are 2 bone totals already in use"},
      {"bones disabled", 2, [](IMeshSlice3D<float>* p) { return p->disableBones(); }, "disableBones",
       "Bone weights already disabled"},
      {"normals disabled", 2, [](IMeshSlice3D<float>* p) { return p->disableNormals(); }, "disableNormals",
       "Normals already disabled"},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.m_label);
    // Each row gets its own slice, so channels enabled by one row cannot cause the refusal that
    // the next row expects.
    IMeshSlice3D<float>* slice = makeSlice(c.m_vertices);
    // Starts as TRUE so that the FALSE expected below can only come from the refused call.
    bool_t result = TRUE;
    const std::string log = captureStdout([&] { result = c.m_refused(slice); });
    EXPECT_FALSE(result);
    EXPECT_TRUE(contains(log, "] WARN ")) << log;
    EXPECT_TRUE(contains(log, c.m_text)) << log;
    // The text with "::" before and "(" after the name ties the warning to the operation that was
    // called, not to a helper with a similar message.
    EXPECT_TRUE(contains(log, std::string("::") + c.m_operation + "(")) << log;
  }
  // The refused calls changed nothing: the tangents stay, and the one pair that was in use.
  IMeshSlice3D<float>* slice = makeSlice(3);
  // The table checks the result and the log; this repeats the tangents-only case to check the
  // state. Both halves must be tested before either is freed, or the tangents would be gone
  // although the call was refused.
  levelOf(slice).m_tangents.resize(3);
  captureStdout([&] { EXPECT_FALSE(slice->disableTangentsAndBitangents()); });
  EXPECT_NE(slice->getTangents(), nullptr);
}

// Weights and indices take four elements for a vertex, totals one: 5 vertices give 20, 20 and 5,
// and 10 vertices give 40, 40 and 10.
TEST_F(MeshSlice3DTest, EnabledChannelsHoldZeroedElementsForEveryVertexAndFollowTheVertexCount) {
  IMeshSlice3D<float>* slice = makeSlice(5);
  ASSERT_TRUE(slice->enableBones());
  MeshSlice3DLevel<float>& level = levelOf(slice);
  EXPECT_EQ(level.m_boneWeights.getSize(), 20u);
  EXPECT_EQ(level.m_boneIndices.getSize(), 20u);
  EXPECT_EQ(level.m_boneTotals.getSize(), 5u);
  for (size_t i = 0; i < 20; ++i) {
    EXPECT_EQ(slice->getBoneWeights()[i], 0.0f);
    EXPECT_EQ(slice->getBoneIndices()[i], 0u);
  }
  ASSERT_TRUE(slice->enableNormals());
  // Element 4 is the last one of the old size. Its values must survive the growth, while element
  // 9, the last new one, must read as zero.
  slice->getMutableNormals()[4] = Vector3<float>(1, 2, 3);
  slice->getMutableBoneTotals()[4] = 3;
  slice->setVerticesCount(10);
  EXPECT_EQ(level.m_normals.getSize(), 10u);
  EXPECT_EQ(level.m_boneWeights.getSize(), 40u);
  EXPECT_EQ(level.m_boneIndices.getSize(), 40u);
  EXPECT_EQ(level.m_boneTotals.getSize(), 10u);
  EXPECT_EQ(slice->getNormals()[4].y, 2.0f);
  EXPECT_EQ(slice->getNormals()[9].x, 0.0f);
  EXPECT_EQ(slice->getBoneTotals()[4], 3u);
  EXPECT_EQ(slice->getBoneTotals()[9], 0u);
  // Resizing touches channels in use and does not switch others on: colours and texture
  // coordinates were not enabled, so they stay null after the growth.
  EXPECT_EQ(slice->getColors(0), nullptr);
  EXPECT_EQ(slice->getTexCoords(0), nullptr);
  // With no vertices a channel has no elements, and its getter returns null instead of a pointer
  // to an empty array.
  slice->setVerticesCount(0);
  EXPECT_EQ(slice->getNormals(), nullptr);
  EXPECT_EQ(slice->getBoneWeights(), nullptr);
  EXPECT_EQ(slice->getBoneTotals(), nullptr);
}

// Counts its own destruction, so a test sees the slice keep or give back its reference.
template <typename I>
class CountedBuffer : public zor_core_test::RecordingFake<I> {
 public:
  // The counter is held by reference and must outlive the buffers. The test below therefore clears
  // the slice before its local counter goes out of scope, not leaving that to TearDown.
  explicit CountedBuffer(int& p_destroyed) : m_destroyed(p_destroyed) {}
  ~CountedBuffer() override { ++m_destroyed; }

 private:
  int& m_destroyed;
};

// Follows the reference count through set, set again, get, clone and clear. Each setter adds the
// slice's own reference, so the test can release the one it got from new.
TEST_F(MeshSlice3DTest, SettingTheHeldBufferKeepsItAliveWithOneReference) {
  IMeshSlice3D<float>* slice = makeSlice();
  int destroyed = 0;
  auto* vertexBuffer = new CountedBuffer<IDeviceVertexBuffer>(destroyed);
  auto* indexBuffer = new CountedBuffer<IDeviceIndexBuffer>(destroyed);
  slice->setDeviceVertexBuffer(vertexBuffer);
  slice->setDeviceIndexBuffer(indexBuffer);
  vertexBuffer->release();
  indexBuffer->release();
  // The slice holds the only references now.
  slice->setDeviceVertexBuffer(slice->getDeviceVertexBuffer(FALSE));
  slice->setDeviceIndexBuffer(slice->getDeviceIndexBuffer(FALSE));
  // Setting the buffer already held must not drop the last reference before taking a new one.
  // Releasing first would destroy the buffer that is about to be stored, and the counter would
  // show it.
  EXPECT_EQ(destroyed, 0);
  // The counter counts the holders beyond the first: 0 is one reference.
  EXPECT_EQ(vertexBuffer->getRefCount(), 0u);
  EXPECT_EQ(indexBuffer->getRefCount(), 0u);
  // TRUE adds a reference for the caller, which the release two lines below gives back. The
  // earlier calls with FALSE only lent the pointer.
  EXPECT_EQ(slice->getDeviceVertexBuffer(TRUE), vertexBuffer);
  EXPECT_EQ(vertexBuffer->getRefCount(), 1u);
  vertexBuffer->release();
  // A clone has none of them; clearing gives them back.
  IMeshSlice3D<float>* copy = adopt(slice->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getDeviceVertexBuffer(FALSE), nullptr);
  // Null is a valid value and gives back the vertex buffer alone, so the count is 1; clear then
  // gives back the index buffer and it becomes 2.
  slice->setDeviceVertexBuffer(nullptr);
  EXPECT_EQ(destroyed, 1);
  slice->clear();
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(slice->getDeviceIndexBuffer(TRUE), nullptr);
}

// Two triangles (0, 1, 2) and (0, 2, 3) of the unit square in z = 0 and, for the normals, a third
// one (0, 1, 4) standing up at 90 degrees along the edge 0-1.
PolygonHull3D<float> squareHull() {
  PolygonHull3D<float> hull;
  hull.points.pushBack(Vector3<float>(0, 0, 0));
  hull.points.pushBack(Vector3<float>(1, 0, 0));
  hull.points.pushBack(Vector3<float>(1, 1, 0));
  hull.points.pushBack(Vector3<float>(0, 1, 0));
  hull.points.pushBack(Vector3<float>(0, 0, 1));
  // By the right-hand rule the first two faces point along +z and the third along -y, which gives
  // the 90 degrees between them that the normals test needs.
  const uint32_t faces[][3] = {{0, 1, 2}, {0, 2, 3}, {0, 1, 4}};
  for (const auto& face : faces) {
    PolyTriangle3D<float> triangle;
    for (int i = 0; i < 3; ++i) {
      triangle.indices[i] = face[i];
    }
    hull.triangles.pushBack(triangle);
  }
  return hull;
}

// Writes a triangle as its three vertex numbers in brackets followed by its hull face number, so
// "(3,4,5)1 " is hull face 1 with the vertices 3, 4 and 5. The trailing space belongs to the
// expected text.
std::string facesOf(const IMeshSlice3D<float>* p_slice) {
  std::string text;
  for (size_t i = 0; i < p_slice->getTriangles().getSize(); ++i) {
    const MeshTriangle3D<float>& t = p_slice->getTriangles()[i];
    text += "(" + std::to_string(t.m_indices.m_items[0]) + "," + std::to_string(t.m_indices.m_items[1]) + "," +
            std::to_string(t.m_indices.m_items[2]) + ")" + std::to_string(t.m_polygonIndex) + " ";
  }
  return text;
}

// Lists the hull point behind each vertex in vertex order. Read together with facesOf it leads
// from a corner to its vertex and from there to the point.
std::string pointsOf(const IMeshSlice3D<float>* p_slice) {
  std::string text;
  for (uint64_t i = 0; i < p_slice->getVerticesCount(); ++i) {
    text += std::to_string(p_slice->getVertices()[i]) + " ";
  }
  return text;
}

TEST_F(MeshSlice3DTest, AHullRunGivesOwnOrSharedVerticesAndARunPastTheHullChangesNothing) {
  const PolygonHull3D<float> hull = squareHull();
  IMeshSlice3D<float>* slice = makeSlice();
  // Without sharing, each corner gets its own vertex: two faces give six, and the points 0 and 2
  // appear twice.
  ASSERT_TRUE(slice->setFromPolygonHull(hull, 0, 2, 0, 0, FALSE));
  EXPECT_EQ(pointsOf(slice), "0 1 2 0 2 3 ");
  EXPECT_EQ(facesOf(slice), "(0,1,2)0 (3,4,5)1 ");
  // With sharing, a point gets a vertex the first time it is met and is reused after that, so the
  // same two faces need four vertices.
  ASSERT_TRUE(slice->setFromPolygonHull(hull, 0, 2, 0, 0, TRUE));
  EXPECT_EQ(pointsOf(slice), "0 1 2 3 ");
  EXPECT_EQ(facesOf(slice), "(0,1,2)0 (0,2,3)1 ");
  // The run starts at face 1. Point 1 is met fourth and becomes vertex 3, so hull face (0,1,4) is
  // stored as (0,3,4). The face numbers stay those of the hull, 1 and 2, and do not restart at 0.
  ASSERT_TRUE(slice->setFromPolygonHull(hull, 1, IMeshSlice3D<float>::ALL_FACES, 0, 0, TRUE));
  EXPECT_EQ(pointsOf(slice), "0 2 3 1 4 ");
  EXPECT_EQ(facesOf(slice), "(0,1,2)1 (0,3,4)2 ");

  // Runs that do not fit, a wrapping sum among them, and a hull face naming a point it lacks.
  PolygonHull3D<float> broken = hull;
  // The hull has the points 0 to 4, so 5 is the first number that does not exist. It sits in the
  // second face, after one good face has been passed.
  broken.triangles[1].indices[2] = 5;
  // The hull has 3 triangles. In 32 bits 4294967295 + 2 wraps to 1 and 2 + 4294967294 wraps to 0,
  // so a plain check of first + count against 3 would accept both.
  const struct {
    const PolygonHull3D<float>* m_hull;
    uint32_t m_first;
    uint32_t m_count;
  } refused[] = {{&hull, 1, 5}, {&hull, 4, IMeshSlice3D<float>::ALL_FACES}, {&hull, 4294967295u, 2},
                 {&hull, 2, 4294967295u - 1}, {&broken, 0, 2}};
  for (const auto& c : refused) {
    SCOPED_TRACE(std::to_string(c.m_first) + " " + std::to_string(c.m_count));
    captureStdout([&] { EXPECT_FALSE(slice->setFromPolygonHull(*c.m_hull, c.m_first, c.m_count, 0, 0, FALSE)); });
    EXPECT_EQ(pointsOf(slice), "0 2 3 1 4 ");
    EXPECT_EQ(facesOf(slice), "(0,1,2)1 (0,3,4)2 ");
  }
  // A run of none empties its list, so no face outlives the new vertex list.
  ASSERT_TRUE(slice->setFromPolygonHull(hull, 3, IMeshSlice3D<float>::ALL_FACES, 0, 0, FALSE));
  // Starting at 3, exactly the number of triangles, is allowed and means no faces, while starting
  // at 4 was refused above.
  EXPECT_EQ(slice->getTriangles().getSize(), 0u);
  EXPECT_EQ(slice->getVerticesCount(), 0u);
}

// The slice is built without sharing, so vertex 3 * f + c is corner c of face f: vertex 0 is point
// 0 in face 0, and vertex 6 is the same point in face 2.
TEST_F(MeshSlice3DTest, NormalsAreTheFaceNormalsAsStoredAtAngleZeroAndSmoothedWithinTheAngleOtherwise) {
  PolygonHull3D<float> hull = squareHull();
  IMeshSlice3D<float>* slice = makeSlice();
  // Faces 0 (z = 0) and 2 (y = 0) meet at 90 degrees along the points 0 and 1.
  ASSERT_TRUE(slice->setFromPolygonHull(hull, 0, IMeshSlice3D<float>::ALL_FACES, 0, 0, FALSE));
  // Normals have to be enabled before they are calculated: the call does not switch the channel
  // on, but warns and returns false.
  std::string log = captureStdout([&] { EXPECT_FALSE(slice->calculateNormals(hull, TRUE, 0.0f)); });
  EXPECT_TRUE(contains(log, "Cannot calculate normals when they are disabled")) << log;
  ASSERT_TRUE(slice->enableNormals());
  ASSERT_TRUE(hull.calculateNormals());
  // Stored normals that are not unit length show whether a step normalises.
  hull.triangles[0].normal = Vector3<float>(0, 0, 2);
  hull.triangles[1].normal = Vector3<float>(0, 0, 2);
  hull.triangles[2].normal = Vector3<float>(0, -3, 0);
  // The text form has six decimals, so the rounding left by a normalisation does not break the
  // comparison.
  const auto normal = [&](uint32_t p_vertex) {
    const Vector3<float>& n = slice->getNormals()[p_vertex];
    return std::to_string(n.x) + " " + std::to_string(n.y) + " " + std::to_string(n.z);
  };
  // FALSE takes the normals stored in the hull. At angle 0 they are copied as they are, which the
  // lengths 2 and 3 show.
  ASSERT_TRUE(slice->calculateNormals(hull, FALSE, 0.0f));
  EXPECT_EQ(normal(0), "0.000000 0.000000 2.000000");
  EXPECT_EQ(normal(6), "0.000000 -3.000000 0.000000");
  // 45 degrees is less than the 90 between the faces, so vertex 0 takes in the two flat faces
  // alone: (0, 0, 2) twice, normalised to (0, 0, 1). Vertex 6 has just its own face and becomes
  // (0, -1, 0).
  ASSERT_TRUE(slice->calculateNormals(hull, FALSE, 45.0f));
  EXPECT_EQ(normal(0), "0.000000 0.000000 1.000000");
  EXPECT_EQ(normal(6), "0.000000 -1.000000 0.000000");
  ASSERT_TRUE(slice->calculateNormals(hull, FALSE, 100.0f));
  // Point 0 is a corner of all three faces (vertices 0, 3 and 6): each takes the sum of the three
  // normals, (0, -3, 4) over 3, normalised.
  EXPECT_EQ(normal(0), "0.000000 -0.600000 0.800000");
  EXPECT_EQ(normal(6), "0.000000 -0.600000 0.800000");
  // Point 2 (vertex 2) is shared by the two flat faces only.
  EXPECT_EQ(normal(2), "0.000000 0.000000 1.000000");
  // Vertex 8 is point 4, a corner of face 2 alone. Even at 100 degrees it has no neighbour to
  // smooth with, so it gets that face's normal at unit length.
  EXPECT_EQ(normal(8), "0.000000 -1.000000 0.000000");
  // A corner whose face is past the hull's list keeps its normal.
  slice->getMutableTriangles()[0].m_polygonIndex = 9;
  // A value that no normalised result can equal, so any write to this vertex would show.
  slice->getMutableNormals()[1] = Vector3<float>(7, 7, 7);
  ASSERT_TRUE(slice->calculateNormals(hull, FALSE, 45.0f));
  EXPECT_EQ(normal(1), "7.000000 7.000000 7.000000");
  // A hull without points cannot give new normals: the old ones are used.
  PolygonHull3D<float> empty;
  log = captureStdout([&] { EXPECT_TRUE(slice->calculateNormals(empty, TRUE, 45.0f)); });
  EXPECT_TRUE(contains(log, "Unable to calculate normals for polygon hull")) << log;
}

// A slice with faces and channels of every kind reads back with the same content in every format.
// With ZOR_WRITE_MESH_SEEDS=<directory> its data files, a vertex attribute block's and a bone
// binding's become the seeds of the mesh readers' fuzz target.
TEST_F(MeshSlice3DTest, AFilledSliceReadsBackTheSameInEveryFormat) {
  IMeshSlice3D<float>* slice = makeSlice(4);
  ASSERT_TRUE(slice->enableNormals() && slice->enableColors(1) && slice->enableFogCoords() &&
              slice->enableTexCoords(2) && slice->enableBones() && slice->enableTangentsAndBitangents());
  for (uint32_t v = 0; v < 4; ++v) {
    // The points run backwards, 3 2 1 0, so a reader that filled in vertex numbers instead of the
    // stored values would be noticed.
    slice->getMutableVertices()[v] = 3 - v;
    slice->getMutableNormals()[v] = Vector3<float>(0.5f * v, 1, -1);
    slice->getMutableColors(1)[v] = Vector4<float>(1, 0.25f, 0, 1);
    slice->getMutableFogCoords()[v] = 0.125f * v;
    slice->getMutableTexCoords(2)[v] = Vector4<float>(v, 1, 0, 0);
    // The bone arrays hold four slots for each vertex. The weight goes into slot 4 * v and the
    // index into 4 * v + 1, so vertex 3 has its index 3 in slot 13, which is checked after
    // reading.
    slice->getMutableBoneWeights()[4 * v] = 1;
    slice->getMutableBoneIndices()[4 * v + 1] = v;
    slice->getMutableBoneTotals()[v] = 1;
  }
  MeshTriangle3D<float> triangle;
  triangle.m_indices.m_items[1] = 1;
  triangle.m_indices.m_items[2] = 2;
  triangle.m_polygonIndex = 5;
  slice->getMutableTriangles().pushBack(triangle);
  MeshQuad3D<float> quad;
  for (uint32_t c = 0; c < 4; ++c) {
    quad.m_indices.m_items[c] = 3 - c;
  }
  quad.m_polygonIndex = 1;
  slice->getMutableQuads().pushBack(quad);
  slice->setGraphicsAttributeID(3);
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string document = writeDocument(format.m_serializer, slice);
    IMeshSlice3D<float>* back = adopt(readDocument(format.m_deserializer, document));
    ASSERT_NE(back, nullptr);
    // Writing the slice again and comparing the documents covers whatever the single checks below
    // leave out. The fractions used are exact in binary, so the text formats can bring them back
    // unchanged.
    EXPECT_EQ(writeDocument(format.m_serializer, back), document);
    EXPECT_EQ(pointsOf(back), "3 2 1 0 ");
    EXPECT_EQ(facesOf(back), "(0,1,2)5 ");
    EXPECT_EQ(back->getQuads()[0].m_indices.m_items[0], 3u);
    EXPECT_EQ(back->getNormals()[3].x, 1.5f);
    EXPECT_EQ(back->getFogCoords()[2], 0.25f);
    EXPECT_EQ(back->getBoneIndices()[13], 3u);
    EXPECT_EQ(back->getTexCoords(2)[3].x, 3.0f);
    // Colour set 0 was not enabled and must come back as absent, not as an array of zeroes, while
    // set 1 is in use.
    EXPECT_EQ(back->getColors(0), nullptr);
    EXPECT_EQ(back->getGraphicsAttributeID(), 3u);
  }
  writeSeeds(slice, "slice_float");
  // The fixture's list takes float slices, so this one and the two objects after it are released
  // by hand.
  IMeshSlice3D<double>* wide = zor_createObject<IMeshSlice3D<double>>();
  ASSERT_NE(wide, nullptr);
  wide->setVerticesCount(3);
  ASSERT_TRUE(wide->enableNormals() && wide->enableBones());
  MeshTriangle3D<double> wideTriangle;
  wideTriangle.m_indices.m_items[1] = 1;
  wideTriangle.m_indices.m_items[2] = 2;
  wide->getMutableTriangles().pushBack(wideTriangle);
  writeSeeds(wide, "slice_double");
  wide->release();
  IMeshVertexAttributes* block = zor_createObject<IMeshVertexAttributes>();
  ASSERT_NE(block, nullptr);
  block->setType(VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT);
  // Three 4-byte floats make 12 bytes, and two items of them need the 24 bytes pushed below.
  block->setSize(12);
  block->setItems(2);
  for (uint8_t i = 0; i < 24; ++i) {
    block->getMutableData().pushBack(i);
  }
  writeSeeds(block, "vertex_attributes");
  block->release();
  IBoneBinding3D<float>* binding = zor_createObject<IBoneBinding3D<float>>();
  ASSERT_NE(binding, nullptr);
  BoneWeight<float> weight;
  weight.m_weight = 0.5f;
  weight.m_pointIndex = 2;
  binding->getMutableWeights().pushBack(weight);
  binding->getMutableNodeRef().setGUID(binding->getGUID());
  writeSeeds(binding, "bone_binding_float");
  binding->release();
}

// A stored slice that the engine could not draw safely: each is refused in every format with a
// WARN naming what broke, and nothing of it is kept.
TEST_F(MeshSlice3DTest, StoredSlicesWhoseChannelsOrFacesDoNotFitTheirVerticesAreRefused) {
  // Each row damages one thing in a slice of 4 vertices. The lengths are changed through levelOf,
  // because the interface resizes the channels along with the vertex count.
  const struct {
    const char* m_label;
    std::function<void(IMeshSlice3D<float>*)> m_break;
    const char* m_text;
  } cases[] = {
      {"normals one short", [](IMeshSlice3D<float>* p) { levelOf(p).m_normals.resize(3); }, "Stored normals hold 3"},
      {"bone weights one short", [](IMeshSlice3D<float>* p) { levelOf(p).m_boneWeights.resize(15); },
       "Stored boneWeights hold 15"},
      {"texture set 8 one long", [](IMeshSlice3D<float>* p) { levelOf(p).m_texCoords[7].resize(5); },
       "Stored texCoords8 hold 5"},
      {"triangle corner at the vertex count",
       [](IMeshSlice3D<float>* p) {
         MeshTriangle3D<float> triangle;
         // Vertices are numbered 0 to 3, so 4 is the smallest corner that must be refused; a check
         // that allowed equality would let it through.
         triangle.m_indices.m_items[2] = 4;
         p->getMutableTriangles().pushBack(triangle);
       },
       "Stored triangles name vertex 4"},
      {"quad corner past the vertex count",
       [](IMeshSlice3D<float>* p) {
         MeshQuad3D<float> quad;
         // 70000 does not fit in 16 bits, so a corner cut down to that width would become 4464 and
         // the number in the warning would differ.
         quad.m_indices.m_items[3] = 70000;
         p->getMutableQuads().pushBack(quad);
       },
       "Stored quads name vertex 70000"},
  };
  for (const auto& c : cases) {
    IMeshSlice3D<float>* slice = makeSlice(4);
    // Enabled for every row, so there is a channel whose absence can be checked after the refusal.
    ASSERT_TRUE(slice->enableNormals());
    c.m_break(slice);
    for (const ObjectFormat& format : OBJECT_FORMATS) {
      SCOPED_TRACE(std::string(c.m_label) + " " + format.m_label);
      // Writing does not judge the slice: the damaged lengths and corners go into the document as
      // they are, and the refusal is left to the reader.
      const std::string document = writeDocument(format.m_serializer, slice);
      // The deserializer is driven by hand because the test needs both the result of the read and
      // the object that it may hand back.
      IDeserializer* deserializer =
          dynamic_cast<IDeserializer*>(zor_createObjectFromName(String(format.m_deserializer)));
      ASSERT_NE(deserializer, nullptr);
      IMeshSlice3D<float>* back = nullptr;
      bool_t found = FALSE;
      bool_t read = TRUE;
      const std::string log = captureStdout([&] {
        read = deserializer->begin(document.data(), document.size()) &&
               deserializer->readSingleObject<IMeshSlice3D<float>>(String("root"), found, &back, String());
      });
      deserializer->end();
      deserializer->release();
      EXPECT_FALSE(read);
      // The log folds the same line repeated by the other formats.
      if (&format == &OBJECT_FORMATS[0]) {
        EXPECT_TRUE(contains(log, "] WARN ")) << log;
        EXPECT_TRUE(contains(log, c.m_text)) << log;
      }
      // Whatever the reader hands back of a refused object holds nothing of it.
      if (back != nullptr) {
        EXPECT_EQ(back->getVerticesCount(), 0u);
        EXPECT_EQ(back->getNormals(), nullptr);
        EXPECT_EQ(back->getTriangles().getSize() + back->getQuads().getSize(), 0u);
        // An object handed back despite the refusal carries a reference that belongs to the test.
        // It was not adopted, so it is released here.
        back->release();
      }
    }
  }
}

// A raw slice that states 2^32 - 1 vertices with 8 bytes of them left is refused before anything
// is allocated for them.
TEST_F(MeshSlice3DTest, AVertexCountPastTheDocumentIsRefused) {
  IMeshSlice3D<float>* slice = makeSlice(2);
  // Bytes that all differ make the vertex data easy to find in the raw document. The raw form
  // stores the low byte first, so 0x11223344 appears as 44 33 22 11, right after the one-byte
  // count 2.
  slice->getMutableVertices()[0] = 0x11223344u;
  slice->getMutableVertices()[1] = 0x55667788u;
  std::string raw = writeDocument("RawSerializer", slice);
  const std::string stored("\x02\x44\x33\x22\x11\x88\x77\x66\x55", 9);
  const size_t at = raw.find(stored);
  // Stops the test if the pattern is missing, since replace at npos would throw.
  ASSERT_NE(at, std::string::npos);
  // The count is stored in groups of 7 bits, low group first, with the top bit meaning that more
  // follow. Four bytes FF give 28 one bits and 0F adds four more, which makes 4294967295. The 8
  // bytes of vertices behind it stay unchanged.
  raw.replace(at, 1, std::string("\xFF\xFF\xFF\xFF\x0F", 5));
  // A pointer that is not null and is never followed, so the null checked below must come from
  // readDocument.
  IObject* back = reinterpret_cast<IObject*>(1);
  const std::string log = captureStdout([&] { back = readDocument("RawDeserializer", raw); });
  EXPECT_EQ(back, nullptr);
  EXPECT_TRUE(contains(log, "Stored count 4294967295 of 4-byte values exceeds the input")) << log;
}

}  // namespace zor_mesh_slice_3d_test
