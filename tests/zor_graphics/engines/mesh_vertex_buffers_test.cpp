// Mesh slices become device buffers through a real graphics context over the recording fake
// device: interleaved vertices, 32-bit indices, ranged uploads, and the slices that must not reach
// a device as they are.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/memory/heap_counts.h"
#include "zor_common/project/i_mesh_slice_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_graphics/engines/mesh_slice_build.h"
#include "zor_graphics/graphics_test_support.h"

namespace {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_graphics_test::MeshBufferDevice;

// Runs MeshVertexBuffers::update() on a small slice and reads back what reached the recording
// device: the buffers made, the writes into them and their offsets. SetUp() opens the shared
// build, then adds a hull of four points and a slice of four vertices, one triangle and one quad,
// with both dirty flags up. A test changes the slice, raises the flag that belongs to the change,
// calls update() and compares bytes, ranges, flags and warnings. Tests that loop over cases renew
// the slice or the whole fixture for each one. Unless a test changes the layout, a vertex takes 24
// bytes, so four take 96.
class MeshVertexBuffersTest : public zor_graphics_test::GraphicsTest, protected zor_graphics_test::MeshSliceBuild {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    // No pointer to the device is kept here: open() stores it in m_device, and close() releases it
    // last, after the context. When open() fails, the ASSERT leaves SetUp() before a slice is
    // made.
    ASSERT_TRUE(open(new MeshBufferDevice()));
    // POSITION at 0 and NORMAL at 12: a stride of 24.
    ASSERT_EQ(m_material->getMutableVertexAttributesLayout(FALSE)->getStride(), 24u);
    setHull(4);
    m_slice = makeSlice(4);
  }
  void TearDown() override {
    // The slice, the builder's buffers and the context are let go while m_device still holds the
    // device, and only then does the base class take its part down, the reverse of SetUp().
    close();
    GraphicsTest::TearDown();
  }

  // Hull point p at (p, 10 p, 100 p).
  void setHull(uint32_t p_points) {
    // Clearing first lets a test call this again to replace the hull, as the growing slice does
    // with 400 points. The factors 1, 10 and 100 tell the axes apart: point 3 is (3, 30, 300).
    m_hull.points.clear();
    for (uint32_t p = 0; p < p_points; ++p) {
      m_hull.points.pushBack(Vector3<float>(float(p), 10.0f * float(p), 100.0f * float(p)));
    }
  }
  // Vertex v names hull point v; one triangle (0, 1, 2) and one quad (0, 1, 2, 3).
  static IMeshSlice3D<float>* makeSlice(uint32_t p_vertices) {
    // The caller owns the reference made here: close() drops the one in m_slice, and a test that
    // makes another slice releases the old one first.
    IMeshSlice3D<float>* slice = zor_createObject<IMeshSlice3D<float>>();
    // An EXPECT, since gtest's fatal ASSERT macros return without a value and do not compile in a
    // function that returns one.
    EXPECT_NE(slice, nullptr);
    setVertices(slice, p_vertices);
    Array<MeshTriangle3D<float>> triangles;
    MeshTriangle3D<float> triangle;
    triangle.m_indices.m_items[0] = 0;
    triangle.m_indices.m_items[1] = 1;
    triangle.m_indices.m_items[2] = 2;
    triangles.pushBack(triangle);
    slice->setTriangles(triangles);
    Array<MeshQuad3D<float>> quads;
    MeshQuad3D<float> quad;
    // The quad reaches the index buffer as the triangles (0, 1, 2) and (2, 3, 0), so with the
    // triangle before it the slice gives 3 + 6 = 9 indices.
    for (uint32_t c = 0; c < 4; ++c) {
      quad.m_indices.m_items[c] = c;
    }
    quads.pushBack(quad);
    slice->setQuads(quads);
    // Both flags go up so that the first update() has vertices and indices to build; a successful
    // update() lowers them again.
    slice->setVertexBufferDirty(TRUE);
    slice->setIndexBufferDirty(TRUE);
    return slice;
  }
  // Vertex v names hull point v, so the hull needs at least p_vertices points for the slice to be
  // accepted. No flag is raised here: the caller does that once its changes are complete.
  static void setVertices(IMeshSlice3D<float>* p_slice, uint32_t p_vertices) {
    p_slice->setVerticesCount(p_vertices);
    for (uint32_t v = 0; v < p_vertices; ++v) {
      p_slice->getMutableVertices()[v] = v;
    }
  }
  // The float at byte p_byte of the vertex bytes a buffer was made with.
  static float floatAt(const MeshBufferDevice::Write& p_write, size_t p_byte) {
    // Copied out with memcpy because the bytes carry no float alignment. The four bytes from
    // p_byte on must lie inside the write.
    float value = 0;
    std::memcpy(&value, p_write.m_bytes.data() + p_byte, sizeof(value));
    return value;
  }
  // A first build, then the slice's normals on with p_ranges marked as changed.
  void buildThenChangeNormals(const std::vector<std::pair<uint32_t, uint32_t>>& p_ranges) {
    // The first build makes the device buffer and lowers the flags, so that what the next update()
    // sends is a change to an existing buffer. Each pair is a first vertex and a count.
    ASSERT_TRUE(update());
    ASSERT_TRUE(m_slice->enableNormals());
    for (const auto& range : p_ranges) {
      m_slice->getMutableNormalsDirtyRanges()->pushBack(Pair<uint32_t, uint32_t>(range.first, range.second));
    }
    m_slice->setVertexBufferDirty(TRUE);
    // The record is emptied last, so the writes a test counts are those of its own update().
    m_device->m_vertexWrites.clear();
  }
};

TEST_F(MeshVertexBuffersTest, AFirstBuildInterleavesTheHullPointsAndIndexesTrianglesThenQuads) {
  // Vertex v names hull point 3 - v, so the positions come through the point indices.
  for (uint32_t v = 0; v < 4; ++v) {
    m_slice->getMutableVertices()[v] = 3 - v;
  }
  ASSERT_TRUE(update());
  ASSERT_EQ(m_device->m_vertexBuffers.size(), 1u);
  const MeshBufferDevice::Write& vertices = m_device->m_vertexBuffers[0];
  ASSERT_EQ(vertices.m_bytes.size(), 4u * 24u);
  for (uint32_t v = 0; v < 4; ++v) {
    const float point = float(3 - v);
    EXPECT_EQ(floatAt(vertices, v * 24 + 0), point) << v;
    EXPECT_EQ(floatAt(vertices, v * 24 + 4), 10 * point) << v;
    EXPECT_EQ(floatAt(vertices, v * 24 + 8), 100 * point) << v;
    // No normals in the slice: the NORMAL bytes stay zero.
    for (uint32_t k = 0; k < 3; ++k) {
      EXPECT_EQ(floatAt(vertices, v * 24 + 12 + 4 * k), 0.0f) << v;
    }
  }
  ASSERT_EQ(m_device->m_indexBuffers.size(), 1u);
  // The indices stay those of the slice's vertices, untouched by the reversed hull points: the
  // triangle first, then the quad's two halves, its fourth corner only in the second.
  EXPECT_EQ(MeshBufferDevice::indicesOf(m_device->m_indexBuffers[0]),
            (std::vector<uint32_t>{0, 1, 2, 0, 1, 2, 2, 3, 0}));
  EXPECT_EQ(m_slice->getDeviceVertexBuffer(FALSE), vertices.m_buffer);
  EXPECT_EQ(m_slice->getDeviceIndexBuffer(FALSE), m_device->m_indexBuffers[0].m_buffer);
  EXPECT_EQ(m_slice->getDeviceIndexBuffer(FALSE)->getIndexCount(), 9u);
  EXPECT_FALSE(m_slice->isVertexBufferDirty());
  EXPECT_FALSE(m_slice->isIndexBufferDirty());
  EXPECT_FALSE(m_slice->isDirty());
}

TEST_F(MeshVertexBuffersTest, ChangedRangesReachAnExistingBufferAsMergedByteRangesOrOneSpan) {
  struct Case {
    const char* m_name;
    // Pairs of first vertex and vertex count, not first and last.
    std::vector<std::pair<uint32_t, uint32_t>> m_ranges;
    // Mode 0 sends each merged byte range as its own write; mode 1 sends one span from the first
    // changed byte to the last, with the unchanged bytes between them.
    uint32_t m_mode;
    std::vector<std::pair<size_t, size_t>> m_writes;  // offset, bytes
  };
  // NORMAL sits at bytes 12 to 24 of a vertex, so vertices a to b cover a * 24 + 12 up to b * 24 +
  // 24. Ranges (0, 2) and (1, 2) are bytes 12 to 48 and 36 to 72, which join into 60 bytes from
  // 12. When no range holds a vertex of the slice, the whole 96 bytes go out.
  const Case cases[] = {
      // The count is cut to the 2 vertices left: bytes 60 to 96.
      {"cut to the vertex count", {{2, 3}}, 0, {{60, 36}}},
      {"past the vertices", {{4, 1}, {7, 2}}, 0, {{0, 96}}},
      {"empty range", {{1, 0}}, 0, {{0, 96}}},
      {"overlapping bytes are one range", {{0, 2}, {1, 2}}, 0, {{12, 60}}},
      {"apart, one write each", {{0, 1}, {3, 1}}, 0, {{12, 12}, {84, 12}}},
      {"apart, one span in mode 1", {{0, 1}, {3, 1}}, 1, {{12, 84}}},
      {"a single range in mode 1", {{1, 1}}, 1, {{36, 12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    // Only the slice is renewed; the device and the builder carry on, so the list of buffers made
    // grows with each case and is compared with its size just before the update.
    m_slice->release();
    m_slice = makeSlice(4);
    m_slice->setVertexBufferUpdateMode(c.m_mode);
    buildThenChangeNormals(c.m_ranges);
    const size_t buffersBefore = m_device->m_vertexBuffers.size();
    ASSERT_TRUE(update());
    EXPECT_EQ(m_device->m_vertexBuffers.size(), buffersBefore) << "no new buffer";
    ASSERT_EQ(m_device->m_vertexWrites.size(), c.m_writes.size());
    for (size_t w = 0; w < c.m_writes.size(); ++w) {
      EXPECT_EQ(m_device->m_vertexWrites[w].m_buffer, m_slice->getDeviceVertexBuffer(FALSE));
      EXPECT_EQ(m_device->m_vertexWrites[w].m_offset, c.m_writes[w].first) << w;
      EXPECT_EQ(m_device->m_vertexWrites[w].m_bytes.size(), c.m_writes[w].second) << w;
    }
    EXPECT_EQ(m_slice->getNormalsDirtyRanges()->getSize(), 0u) << "the ranges are consumed";
    EXPECT_FALSE(m_slice->isVertexBufferDirty());
  }
  EXPECT_FALSE(m_device->m_pastTheEnd);
}

TEST_F(MeshVertexBuffersTest, OnlyTheIndicesAreRewrittenWhenOnlyTheyChanged) {
  ASSERT_TRUE(update());
  // Corner 0 of the triangle moves from vertex 0 to vertex 3. Indices have no ranges of their own
  // in this test: all nine are sent again from offset 0, into the buffer already there.
  m_slice->getMutableTriangles()[0].m_indices.m_items[0] = 3;
  m_slice->setIndexBufferDirty(TRUE);
  ASSERT_TRUE(update());
  EXPECT_EQ(m_device->m_vertexBuffers.size(), 1u);
  EXPECT_TRUE(m_device->m_vertexWrites.empty());
  ASSERT_EQ(m_device->m_indexBuffers.size(), 1u);
  ASSERT_EQ(m_device->m_indexWrites.size(), 1u);
  EXPECT_EQ(m_device->m_indexWrites[0].m_offset, 0u);
  EXPECT_EQ(MeshBufferDevice::indicesOf(m_device->m_indexWrites[0]),
            (std::vector<uint32_t>{3, 1, 2, 0, 1, 2, 2, 3, 0}));
}

TEST_F(MeshVertexBuffersTest, NothingToBuildAnswersTrueAndTouchesNothing) {
  struct Case {
    const char* m_name;
    std::function<void()> m_change;
  };
  // The lambdas read the members when they are called, so they change the objects made by the
  // SetUp() inside the loop, not those that stood when the table was written.
  const Case cases[] = {
      {"material without a layout", [&] { m_material->deleteVertexAttributesLayout(); }},
      {"no material", [&] { m_attribute->getMutableMaterial().refObject(nullptr, GUID_t()); }},
      {"no faces",
       [&] {
         m_slice->setTriangles(Array<MeshTriangle3D<float>>());
         m_slice->setQuads(Array<MeshQuad3D<float>>());
       }},
      {"no vertices", [&] { m_slice->setVerticesCount(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    // Each case starts from a whole fixture. The last SetUp() is paired with the TearDown() that
    // gtest calls itself.
    TearDown();
    SetUp();
    c.m_change();
    // Counted after the change and before the update, so that equality means update() made no
    // device call at all.
    const size_t calls = m_device->m_calls.size();
    EXPECT_TRUE(update());
    EXPECT_EQ(m_device->m_calls.size(), calls);
    EXPECT_EQ(m_slice->getDeviceVertexBuffer(FALSE), nullptr);
    // The answer is true but the flags stay up, so the slice is still built once its material,
    // faces or vertices are there.
    EXPECT_TRUE(m_slice->isVertexBufferDirty());
    EXPECT_TRUE(m_slice->isIndexBufferDirty());
  }
}

TEST_F(MeshVertexBuffersTest, AFlaggedSliceWithoutRangesSendsTheWholeBuffer) {
  ASSERT_TRUE(update());
  m_slice->setVertexBufferDirty(TRUE);
  ASSERT_TRUE(update());
  ASSERT_EQ(m_device->m_vertexWrites.size(), 1u);
  EXPECT_EQ(m_device->m_vertexWrites[0].m_offset, 0u);
  // Four vertices of 24 bytes, written in place from offset 0.
  EXPECT_EQ(m_device->m_vertexWrites[0].m_bytes.size(), 96u);
}

TEST_F(MeshVertexBuffersTest, IndicesOutsideTheHullOrTheSliceRefuseTheSliceWithAWarningNamingIt) {
  struct Case {
    const char* m_name;
    std::function<void()> m_break;
    const char* m_message;
  };
  // Valid indices run from 0 to 3 here, so 4 is the first one out of range, for the hull and for
  // the slice alike. The quad takes the largest 32-bit value, which a comparison made after adding
  // one in 32 bits would see as 0.
  const Case cases[] = {
      {"hull point 4 of 4", [&] { m_slice->getMutableVertices()[3] = 4; }, "names hull point 4, not below the hull's 4"},
      {"triangle corner 4 of 4 vertices", [&] { m_slice->getMutableTriangles()[0].m_indices.m_items[2] = 4; },
       "triangle 0 names vertex 4, not below the slice's 4"},
      {"quad corner far out", [&] { m_slice->getMutableQuads()[0].m_indices.m_items[1] = 0xFFFFFFFFu; },
       "quad 0 names vertex 4294967295"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    TearDown();
    SetUp();
    c.m_break();
    // Starts as TRUE so that the FALSE expected below can only come from update().
    bool_t built = TRUE;
    const std::string log = captureStdout([&] { built = update(); });
    EXPECT_FALSE(built);
    EXPECT_TRUE(contains(log, "WARN")) << log;
    char slice[64];
    // The warning tells slices apart by address, so the expected text is formed from the slice of
    // this very case.
    snprintf(slice, sizeof(slice), "Mesh slice 3D:%p", static_cast<void*>(m_slice));
    EXPECT_TRUE(contains(log, slice)) << log;
    EXPECT_TRUE(contains(log, c.m_message)) << log;
    EXPECT_TRUE(m_device->m_vertexBuffers.empty());
    EXPECT_TRUE(m_device->m_indexBuffers.empty());
    EXPECT_TRUE(m_slice->isVertexBufferDirty()) << "the slice stays to be built";
  }
}

TEST_F(MeshVertexBuffersTest, ASliceShrunkUnderItsUnflaggedFacesIsRefused) {
  ASSERT_TRUE(update());
  // Three vertices left, the quad still naming the fourth, and only the vertices flagged.
  setVertices(m_slice, 3);
  // The index flag stays down, yet the faces are checked against the new count: a draw would
  // otherwise read vertex 3 through the old indices.
  m_slice->setVertexBufferDirty(TRUE);
  bool_t built = TRUE;
  const std::string log = captureStdout([&] { built = update(); });
  EXPECT_FALSE(built);
  EXPECT_TRUE(contains(log, "quad 0 names vertex 3, not below the slice's 3 vertices")) << log;
  EXPECT_TRUE(m_device->m_vertexWrites.empty());
}

TEST_F(MeshVertexBuffersTest, AGrownSliceGetsNewBuffersInsteadOfWritesPastTheOldOnes) {
  ASSERT_TRUE(update());
  const IDeviceVertexBuffer* first = m_slice->getDeviceVertexBuffer(FALSE);
  setHull(400);
  setVertices(m_slice, 400);
  ASSERT_TRUE(m_slice->enableNormals());
  m_slice->getMutableNormalsDirtyRanges()->pushBack(Pair<uint32_t, uint32_t>(0, 400));
  m_slice->getMutableQuads().pushBack(m_slice->getQuads()[0]);
  // The second quad reaches the last vertex, and brings the indices to 3 + 6 + 6 = 15.
  m_slice->getMutableQuads()[1].m_indices.m_items[3] = 399;
  m_slice->setVertexBufferDirty(TRUE);
  m_slice->setIndexBufferDirty(TRUE);
  ASSERT_TRUE(update());
  ASSERT_EQ(m_device->m_vertexBuffers.size(), 2u);
  EXPECT_EQ(m_device->m_vertexBuffers[1].m_bytes.size(), 400u * 24u);
  EXPECT_EQ(m_slice->getDeviceVertexBuffer(FALSE), m_device->m_vertexBuffers[1].m_buffer);
  EXPECT_NE(m_slice->getDeviceVertexBuffer(FALSE), first);
  // The y of vertex 399, at byte 4 of its position: 10 * 399.
  EXPECT_EQ(floatAt(m_device->m_vertexBuffers[1], 399 * 24 + 4), 3990.0f);
  // The new buffer was made with its contents, so the pending range of 400 normals needs no write
  // of its own.
  EXPECT_TRUE(m_device->m_vertexWrites.empty());
  // The draw takes its index count from the buffer: 15 indices need a buffer of 15.
  ASSERT_EQ(m_device->m_indexBuffers.size(), 2u);
  EXPECT_EQ(m_slice->getDeviceIndexBuffer(FALSE)->getIndexCount(), 15u);
  EXPECT_TRUE(m_device->m_indexWrites.empty());
  EXPECT_FALSE(m_device->m_pastTheEnd);

  // Shrunk again, the larger vertex buffer takes the fewer bytes in place.
  setVertices(m_slice, 4);
  // The second quad still names vertex 399, which a slice of four vertices would be refused for.
  m_slice->getMutableQuads().remove(1, 1, FALSE);
  m_slice->setVertexBufferDirty(TRUE);
  m_slice->setIndexBufferDirty(TRUE);
  ASSERT_TRUE(update());
  EXPECT_EQ(m_device->m_vertexBuffers.size(), 2u);
  ASSERT_EQ(m_device->m_vertexWrites.size(), 1u);
  EXPECT_EQ(m_device->m_vertexWrites[0].m_bytes.size(), 96u);
  EXPECT_EQ(m_slice->getDeviceIndexBuffer(FALSE)->getIndexCount(), 9u);
}

TEST_F(MeshVertexBuffersTest, AFailedDeviceWriteAnswersFalseAndKeepsTheChangesForTheNextTry) {
  ASSERT_TRUE(update());
  // A buffer of another device: the device refuses the write.
  MeshBufferDevice* other = new MeshBufferDevice();
  // 96 bytes, the size the slice needs, so size gives no reason to replace this buffer.
  IDeviceVertexBuffer* foreign = other->createDeviceVertexBuffer(SortedMap<uint32_t, VertexAttributeInfo>(), 96, nullptr);
  m_slice->setDeviceVertexBuffer(foreign);
  // The test's own reference goes; from here on the slice is what keeps the buffer.
  foreign->release();
  m_slice->setVertexBufferDirty(TRUE);
  // Unknown to the builder, the foreign buffer is replaced rather than written.
  ASSERT_TRUE(update());
  EXPECT_NE(m_slice->getDeviceVertexBuffer(FALSE), foreign);
  m_device->m_vertexWrites.clear();
  // A known buffer whose device refuses the write.
  IDeviceIndexBuffer* foreignIndices = other->createDeviceIndexBuffer(VariableTypeEnum::ZOR_VARIABLE_UINT32, 36, nullptr);
  m_slice->setDeviceIndexBuffer(foreignIndices);
  foreignIndices->release();
  m_slice->setIndexBufferDirty(TRUE);
  // A pending range that must outlive the failed update, as must the index flag.
  m_slice->getMutableNormalsDirtyRanges()->pushBack(Pair<uint32_t, uint32_t>(0, 1));
  bool_t built = TRUE;
  const std::string log = captureStdout([&] { built = update(); });
  EXPECT_FALSE(built);
  EXPECT_TRUE(contains(log, "different graphics device")) << log;
  EXPECT_TRUE(m_slice->isIndexBufferDirty());
  EXPECT_EQ(m_slice->getNormalsDirtyRanges()->getSize(), 1u);
  // The slice lets go of the other device's buffer before the test drops that device.
  m_slice->setDeviceIndexBuffer(nullptr);
  other->release();
}

TEST_F(MeshVertexBuffersTest, AnAttributeThatDoesNotFitItsStrideIsLeftAsZeros) {
  // POSITION declared as one float: its 12 bytes would reach past the 4-byte vertex.
  IVertexAttributesLayout* layout = m_material->getMutableVertexAttributesLayout(FALSE);
  layout->clear();
  layout->insertVertexAttribute(VertexAttributeFormatEnum::POSITION, VariableTypeEnum::ZOR_VARIABLE_FLOAT, 0, 1);
  ASSERT_EQ(layout->getStride(), 4u);
  const std::string log = captureStdout([&] { EXPECT_TRUE(update()); });
  EXPECT_TRUE(contains(log, "does not fit in the stride 4")) << log;
  ASSERT_EQ(m_device->m_vertexBuffers.size(), 1u);
  // Four vertices of 4 bytes each; the build goes on without the attribute and still answers true.
  EXPECT_EQ(m_device->m_vertexBuffers[0].m_bytes, std::vector<uint8_t>(16, 0));
}

TEST_F(MeshVertexBuffersTest, UnsupportedFormatsAreNamedAndTheOthersStillWritten) {
  m_material->getMutableVertexAttributesLayout(FALSE)->insertVertexAttribute(
      VertexAttributeFormatEnum::CUSTOM, VariableTypeEnum::ZOR_VARIABLE_FLOAT, 2, 1);
  const std::string log = captureStdout([&] { EXPECT_TRUE(update()); });
  EXPECT_TRUE(contains(log, "Unsupported vertex attribute format:-1")) << log;
  ASSERT_EQ(m_device->m_vertexBuffers.size(), 1u);
  // The float of the unsupported attribute still takes its place in the stride, 24 + 4 = 28, so y
  // of vertex 1 is at byte 28 + 4.
  EXPECT_EQ(m_device->m_vertexBuffers[0].m_bytes.size(), 4u * 28u);
  EXPECT_EQ(floatAt(m_device->m_vertexBuffers[0], 28 + 4), 10.0f);
}

// A device that notes nothing of the writes, so that only the builder's own blocks are counted.
class QuietWritesDevice : public MeshBufferDevice {
 public:
  // Answering TRUE lets the builder take the write as done; the recording it replaces would copy
  // bytes and so allocate within the count.
  bool_t updateDeviceVertexBufferSubData(IDeviceVertexBuffer*, size_t, size_t, void*) override { return TRUE; }
  bool_t updateDeviceIndexBufferSubData(IDeviceIndexBuffer*, size_t, size_t, void*) override { return TRUE; }
};

TEST_F(MeshVertexBuffersTest, AWarmRebuildAllocatesNothing) {
  // The fixture's context is bound to the recording device, so this test brings its own device,
  // context and builder and borrows only the slice, hull and attribute.
  QuietWritesDevice* device = new QuietWritesDevice();
  IGraphicsContext* context = zor_createObject<IGraphicsContext>();
  context->setDevice(device);
  ASSERT_TRUE(context->initialize(nullptr, GraphicsDeviceSettings()));
  ASSERT_TRUE(m_slice->enableNormals());
  MeshVertexBuffers buffers;
  ASSERT_TRUE(buffers.update(context, m_hull, m_slice, m_attribute));
  for (int round = 0; round < 3; ++round) {
    m_slice->getMutableNormalsDirtyRanges()->pushBack(Pair<uint32_t, uint32_t>(0, 1));
    m_slice->getMutableNormalsDirtyRanges()->pushBack(Pair<uint32_t, uint32_t>(3, 1));
    m_slice->setVertexBufferDirty(TRUE);
    m_slice->setIndexBufferDirty(TRUE);
    // The count belongs to this thread, so allocations made on others do not disturb it.
    const uint64_t before = zor_getThreadAllocationCount();
    ASSERT_TRUE(buffers.update(context, m_hull, m_slice, m_attribute));
    // The first round may still grow the builder's range list; the next find everything in place.
    if (round > 0) {
      EXPECT_EQ(zor_getThreadAllocationCount() - before, 0u) << round;
    }
  }
  EXPECT_EQ(device->m_vertexBuffers.size(), 1u);
  EXPECT_EQ(device->m_indexBuffers.size(), 1u);
  // The slice belongs to the fixture and outlives this device, so it gives the buffers up first;
  // then the builder, the context and the device go in turn.
  m_slice->setDeviceVertexBuffer(nullptr);
  m_slice->setDeviceIndexBuffer(nullptr);
  buffers.clear();
  context->release();
  device->release();
}

TEST_F(MeshVertexBuffersTest, TheBuilderLetsGoOfBuffersNoSliceHolds) {
  ASSERT_TRUE(update());
  // TRUE adds a reference for the caller, which the release below gives back; the calls with FALSE
  // elsewhere add none to release.
  IDeviceVertexBuffer* buffer = m_slice->getDeviceVertexBuffer(TRUE);
  // The counter runs on from earlier work, so the test compares with this starting value.
  const int destroyed = zor_graphics_test::fakeResourcesDestroyed(zor_graphics_test::FakeResourceKind::VERTEX_BUFFER);
  m_slice->setDeviceVertexBuffer(nullptr);
  // Still held by the test, the buffer stays known.
  m_buffers.prune();
  // With the slice and the test gone, the builder's own reference is the last, so the buffer lives
  // until the next prune().
  buffer->release();
  EXPECT_EQ(zor_graphics_test::fakeResourcesDestroyed(zor_graphics_test::FakeResourceKind::VERTEX_BUFFER), destroyed);
  m_buffers.prune();
  EXPECT_EQ(zor_graphics_test::fakeResourcesDestroyed(zor_graphics_test::FakeResourceKind::VERTEX_BUFFER),
            destroyed + 1);
}

}  // namespace
