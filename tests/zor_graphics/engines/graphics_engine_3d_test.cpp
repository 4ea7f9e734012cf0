// The 3D graphics engine over real 3D scenes laid out by the real 3D geometry engine, with a real
// resources handler and a real graphics context over the recording fake device: what reaches the
// device for each record and slice, the depth clears, the shared bone matrices, the layer's
// environment, and the scenes and slices that draw nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/engine/i_geometry_engine_3d.h"
#include "zor_common/project/i_light_volume_scene_environment_part_3d.h"
#include "zor_common/project/i_mesh_element_3d.h"
#include "zor_common/project/i_scene_2d.h"
#include "zor_common/project/i_scene_3d.h"
#include "zor_common/project/unfolded_element_flags.h"
#include "zor_common/wrappers/w_mesh_element_3d.h"
#include "zor_common/wrappers/w_mesh_slice_3d.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_graphics/engines/engine_test_fixture.h"
#include "zor_graphics/engines/graphics_engine_3d.h"

namespace zor_graphics_engines_test {

using zor_graphics_test::FakeCallArguments;

// The fake device with 3D vertex buffer drawing, keeping the time of each 3D layer begun.
class Engine3DDevice : public EngineTestDevice {
 public:
  // Notes the environment before passing the call on. The count of light volumes is kept for each
  // layer, but the texture and transform are those of the first volume only, and they keep their
  // earlier values when a later layer has none.
  IDeviceCommandBuffer3D* beginCommandBuffer3D(IDeviceCommandBuffer3D* p_buffer,
                                               const Draw3DEnvironment& p_environment) override {
    m_times.push_back(p_environment.m_time);
    m_lightVolumes.push_back(p_environment.m_lightVolumes.getSize());
    // An empty array has no front element to read.
    if (!p_environment.m_lightVolumes.isEmpty()) {
      m_lightTexture = p_environment.m_lightVolumes.frontConst().m_texture;
      m_lightTransform = p_environment.m_lightVolumes.frontConst().m_transform;
    }
    return EngineTestDevice::beginCommandBuffer3D(p_buffer, p_environment);
  }
  // The draws and depth clears in the order recorded.
  std::vector<std::string> drawing() const {
    std::vector<std::string> out;
    for (const std::string& call : m_calls) {
      // Other operations are left out, so a test can compare the order of draws and clears as one
      // short list.
      if (call == "cmdDraw3DVertexBuffer") {
        out.push_back("draw");
      } else if (call == "cmdDraw3DClearDepthBuffer") {
        out.push_back("clear");
      }
    }
    return out;
  }
  // The arguments of every draw.
  std::vector<FakeCallArguments> draws() const {
    std::vector<FakeCallArguments> out;
    for (size_t i = 0; i < m_calls.size(); ++i) {
      // The calls and their arguments are recorded in step, so one index serves both arrays.
      if (m_calls[i] == "cmdDraw3DVertexBuffer") {
        out.push_back(m_arguments[i]);
      }
    }
    return out;
  }
  // Grows by one entry for each layer begun; a test that wants one frame's time clears it first.
  std::vector<float> m_times;
  std::vector<uint64_t> m_lightVolumes;
  // Borrowed and used only for comparing addresses.
  const IDeviceImageTexture2D* m_lightTexture = nullptr;
  Matrix4x4<float> m_lightTransform;
};

// Classes derived from the mesh element and the mesh slice: not drawn by the engine.
inline constexpr GUID_t DERIVED_MESH_GUID = zor_makeGUID("3e0b9a52-7c41-4d6e-9f20-1a2b3c4d5e61");
inline constexpr GUID_t DERIVED_SLICE_GUID = zor_makeGUID("3e0b9a52-7c41-4d6e-9f20-1a2b3c4d5e62");
// Adds a class name and GUID and no state of its own, which is enough to make the derived object's
// exact class differ from the mesh element's.
struct DerivedMeshLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("DerivedMeshElement3D", DERIVED_MESH_GUID)
};
struct DerivedSliceLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("DerivedMeshSlice3D", DERIVED_SLICE_GUID)
};
// Still usable wherever an IMeshElement3D is expected, so an engine that tested only the interface
// would draw it.
class DerivedMeshElement final : public WrapperLevelT<DerivedMeshElement, WMeshElement3D<float>, DerivedMeshLevel> {};
class DerivedMeshSlice final : public WrapperLevelT<DerivedMeshSlice, WMeshSlice3D<float>, DerivedSliceLevel> {};

// Fixture that runs a real 3D geometry engine and a real 3D graphics engine over one scene. The
// geometry engine leaves unfolded records in the scene, the graphics engine walks them, and the
// tests read the result from the recording device. Meshes added through the helpers are complete
// enough to be drawn, so a test changes one thing and looks at the draws.
class GraphicsEngine3DTest : public EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    // A device that draws vertex buffers (capability 10), read when the context is given it.
    m_context->release();
    // The base fixture's context and device are let go here because this fixture puts its own in
    // their place.
    m_device->release();
    zor_graphics_test::FakeDeviceRecord::capabilities(3).push_back({10, 1});
    // Two pointers to one object: m_device is the base fixture's member, and m_device3D gives the
    // tests the added recordings without a cast.
    m_device = m_device3D = new Engine3DDevice();
    m_context = zor_createObject<IGraphicsContext>();
    m_context->setDevice(m_device);
    ASSERT_TRUE(m_context->initialize(nullptr, GraphicsDeviceSettings()));

    m_engine = zor_createObject<IGraphicsEngine3D>();
    m_geometry = zor_createObject<IGeometryEngine3D>();
    m_scene = zor_createObject<IScene3D<float>>();
    // Everything below dereferences these three, so a failed creation must stop here.
    ASSERT_TRUE(m_engine != nullptr && m_geometry != nullptr && m_scene != nullptr);
    m_engine->setResourcesHandler(m_handler);
    m_engine->setGraphicsContext(m_context);
    m_engine->setCurrentScene(m_scene);
    EXPECT_TRUE(m_geometry->setResourcesHandler(m_handler));
    m_geometry->setCurrentScene(m_scene);
    // The slices' material: positions and normals, a stride of 24.
    m_material = addMaterial(GUID_t());
    // Two vectors of three 4-byte floats take 12 bytes each, which makes the stride of 24.
    IVertexAttributesLayout* layout = m_material->getMutableVertexAttributesLayout(FALSE);
    layout->insertVertexAttribute(VertexAttributeFormatEnum::POSITION, VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT, 0, 1);
    layout->insertVertexAttribute(VertexAttributeFormatEnum::NORMAL, VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT, 1, 1);
  }
  // Only what this fixture created for itself is released here. The replacement device and context
  // sit in the base fixture's members and are left to its TearDown.
  void TearDown() override {
    m_engine->release();
    m_geometry->release();
    m_scene->release();
    EngineTest::TearDown();
  }

  // A mesh element in the scene's space with a hull of four points and p_slices slices over it,
  // each drawn by the mesh attribute in slot 0.
  template <typename E = IMeshElement3D<float>>
  E* addMesh(uint32_t p_slices, E* p_mesh = nullptr) {
    // A mesh passed in must come with its creating reference, which is given up below just as for
    // one made here.
    E* mesh = p_mesh != nullptr ? p_mesh : zor_createObject<E>();
    PolygonHull3D<float>* hull = mesh->getMutablePolygonHull3D(FALSE, TRUE);
    for (uint32_t p = 0; p < 4; ++p) {
      // The points are (0, 1, 0) to (3, 1, 0), so the valid hull indices are 0 to 3.
      hull->points.pushBack(Vector3<float>(float(p), 1, 0));
    }
    IMeshGraphicsAttribute* attribute = zor_createObject<IMeshGraphicsAttribute>();
    attribute->getMutableMaterial().setGUID(m_material->getGUID());
    mesh->setGraphicsAttribute(0, attribute);
    attribute->release();
    for (uint32_t s = 0; s < p_slices; ++s) {
      // addSlice takes over the reference that comes with the new slice.
      addSlice(mesh, zor_createObject<IMeshSlice3D<float>>());
    }
    // After this the scene's space holds the mesh, and the pointer returned is borrowed from it.
    EXPECT_TRUE(m_scene->getMutableSpace(FALSE)->pushBack(mesh));
    mesh->release();
    return mesh;
  }
  // p_slice (given up to the mesh) with four vertices on the hull's points, one triangle and one quad.
  static IMeshSlice3D<float>* addSlice(IMeshElement3D<float>* p_mesh, IMeshSlice3D<float>* p_slice) {
    // The count is set first because the vertices are then written by index.
    p_slice->setVerticesCount(4);
    for (uint32_t v = 0; v < 4; ++v) {
      p_slice->getMutableVertices()[v] = v;
    }
    // Corners 1 and 2 are set and corner 0 keeps its default.
    MeshTriangle3D<float> triangle;
    triangle.m_indices.m_items[1] = 1;
    triangle.m_indices.m_items[2] = 2;
    p_slice->getMutableTriangles().pushBack(triangle);
    MeshQuad3D<float> quad;
    for (uint32_t c = 0; c < 4; ++c) {
      quad.m_indices.m_items[c] = c;
    }
    p_slice->getMutableQuads().pushBack(quad);
    // Both flags are raised so that the next frame builds the vertex and index buffers.
    p_slice->setVertexBufferDirty(TRUE);
    p_slice->setIndexBufferDirty(TRUE);
    p_mesh->getMutableSlices(FALSE)->pushBack(p_slice);
    // The mesh's slice list holds the slice from here on, so the pointer returned is good only
    // while the slice stays in that list.
    p_slice->release();
    return p_slice;
  }
  // The list stores general objects, hence the cast; it gives null when the object is not a float
  // mesh slice. The result is borrowed.
  static IMeshSlice3D<float>* sliceOf(IMeshElement3D<float>* p_mesh, uint32_t p_index) {
    return dynamic_cast<IMeshSlice3D<float>*>(p_mesh->getSlices()->get(p_index));
  }
  // One frame of both engines; the layer drawn, or null.
  IDraw3DRenderingLayer* frame(int64_t p_time = 0) {
    // Checks here are EXPECT, since a fatal ASSERT can't be used in a function that returns a
    // value. The caller owns the layer returned and must release it.
    EXPECT_TRUE(m_geometry->beginIteration());
    EXPECT_TRUE(m_geometry->updateTransforms(0.0));
    EXPECT_TRUE(m_engine->beginIteration());
    IDraw3DRenderingLayer* layer = m_engine->renderSceneIntoLayer(p_time);
    // Both iterations are ended whether or not a layer came back, so a refused drawing doesn't
    // disturb the next frame.
    m_engine->endIteration();
    m_geometry->endIteration();
    return layer;
  }
  // True means that a layer was made, not that something was drawn in it: the cases with zero
  // draws below also expect true. Draws are counted on the device.
  bool frameDraws() {
    IDraw3DRenderingLayer* layer = frame();
    if (layer == nullptr) {
      return false;
    }
    layer->release();
    return true;
  }

  Engine3DDevice* m_device3D = nullptr;
  IGraphicsEngine3D* m_engine = nullptr;
  IGeometryEngine3D* m_geometry = nullptr;
  IScene3D<float>* m_scene = nullptr;
  IMaterial* m_material = nullptr;
};

// Follows two slices from mesh to device and checks each draw's arguments against the very objects
// they should come from.
TEST_F(GraphicsEngine3DTest, EachSliceOfAMeshIsDrawnWithItsBuffersTheRecordsTransformAndItsAttribute) {
  IMeshElement3D<float>* mesh = addMesh(2);
  mesh->getMutableTransform().position = Vector3<float>(5, 0, 0);
  ASSERT_TRUE(frameDraws());
  const std::vector<FakeCallArguments> draws = m_device3D->draws();
  ASSERT_EQ(draws.size(), 2u);
  // The records are the scene's own, still readable after the geometry iteration has ended.
  const Array<UnfoldedElement3DMetadata<float>>& records = m_scene->getScene3DReserved()->getUnfoldedElements().m_elements;
  for (uint32_t s = 0; s < 2; ++s) {
    IMeshSlice3D<float>* slice = sliceOf(mesh, s);
    // The command buffer, then the vertices, indices, transform, attribute, no uniforms, no bones.
    EXPECT_EQ(draws[s].m_objects[1], slice->getDeviceVertexBuffer(FALSE)) << s;
    EXPECT_EQ(draws[s].m_objects[2], slice->getDeviceIndexBuffer(FALSE)) << s;
    // Addresses are compared, so the draw must be given the transform inside the record and not a
    // copy of it.
    EXPECT_EQ(draws[s].m_objects[3], &records[0].m_worldTransform) << s;
    EXPECT_EQ(draws[s].m_objects[4], mesh->getGraphicsAttribute(0)) << s;
    EXPECT_EQ(draws[s].m_objects[5], nullptr) << s;
    EXPECT_EQ(draws[s].m_objects[6], nullptr) << s;
    // The 9 matches the slice's faces: 3 indices for the triangle and 6 for the quad split into
    // two triangles.
    EXPECT_EQ(draws[s].m_values, (std::vector<double>{0, 9})) << s;
    EXPECT_FALSE(slice->isDirty()) << s;
  }
  // Element 12 of the matrix holds the x translation, here the position's 5.
  EXPECT_EQ(records[0].m_worldTransform.v[12], 5.0f);
  // The next frame draws the same buffers without building them again.
  const size_t built = m_device3D->count("createDeviceVertexBuffer");
  // The device's record isn't cleared between frames, so two more draws bring the total to 4 while
  // the count of buffers created stays where it was.
  ASSERT_TRUE(frameDraws());
  EXPECT_EQ(m_device3D->count("createDeviceVertexBuffer"), built);
  EXPECT_EQ(m_device3D->draws().size(), 4u);
}

// Each case starts from a scene that would be drawn and changes one condition, with the plain mesh
// as the control that gives one draw.
TEST_F(GraphicsEngine3DTest, OnlyVisibleRecordsOfKind0Or1AndExactMeshClassesAreDrawn) {
  struct Case {
    const char* m_name;
    std::function<void(GraphicsEngine3DTest&)> m_build;
    size_t m_draws;
  };
  const Case cases[] = {
      {"a mesh element", [](GraphicsEngine3DTest& t) { t.addMesh(1); }, 1},
      {"a hidden mesh element", [](GraphicsEngine3DTest& t) { t.addMesh(1)->setHidden(TRUE); }, 0},
      {"an element derived from the mesh element",
       [](GraphicsEngine3DTest& t) { t.addMesh<IMeshElement3D<float>>(1, new DerivedMeshElement()); }, 0},
      {"a slice derived from the mesh slice",
       [](GraphicsEngine3DTest& t) { t.addSlice(t.addMesh(0), new DerivedMeshSlice()); }, 0},
      {"an attribute that is not a mesh attribute",
       [](GraphicsEngine3DTest& t) {
         // The replacement attribute names the same valid material, which leaves its class as the
         // only reason for the slice not to be drawn.
         IMeshElement3D<float>* mesh = t.addMesh(1);
         IMaterialGraphicsAttribute* other = zor_createObject<IMaterialGraphicsAttribute>();
         other->getMutableMaterial().setGUID(t.m_material->getGUID());
         mesh->setGraphicsAttribute(0, other);
         other->release();
       },
       0},
      {"a slice naming an empty slot",
       [](GraphicsEngine3DTest& t) { sliceOf(t.addMesh(1), 0)->setGraphicsAttributeID(3); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    // Every case gets a fresh fixture. The framework has already called SetUp and will call
    // TearDown after the body, so tearing down first and setting up second keeps the calls paired.
    TearDown();
    SetUp();
    c.m_build(*this);
    // A layer is expected even where nothing is drawn in it; skipping an element is not a failure
    // of the frame.
    ASSERT_TRUE(frameDraws());
    EXPECT_EQ(m_device3D->draws().size(), c.m_draws);
  }
}

// Appends records by hand between the layout and the drawing, so the frame helper, which would lay
// out again, can't be used.
TEST_F(GraphicsEngine3DTest, RecordsOfOtherKindsAreSkippedAndLoopCopiesDrawn) {
  IMeshElement3D<float>* mesh = addMesh(1);
  ASSERT_TRUE(m_geometry->beginIteration());
  ASSERT_TRUE(m_geometry->updateTransforms(0.0));
  Array<UnfoldedElement3DMetadata<float>>& records = m_scene->getScene3DReserved()->getMutableUnfoldedElements().m_elements;
  ASSERT_EQ(records.getSize(), 1u);
  // All three name the same drawable mesh, so the kind alone decides. With the layout's own
  // record, only kind 1 adds a draw, which makes 2 in total.
  for (uint32_t kind : {1u, 2u, 7u}) {
    UnfoldedElement3DMetadata<float> record;
    record.m_kind = kind;
    record.m_element = mesh;
    // One more reference to the mesh for each record that points at it.
    mesh->addRef();
    records.pushBack(record);
  }
  ASSERT_TRUE(m_engine->beginIteration());
  IDraw3DRenderingLayer* layer = m_engine->renderSceneIntoLayer(0);
  m_engine->endIteration();
  m_geometry->endIteration();
  ASSERT_NE(layer, nullptr);
  layer->release();
  EXPECT_EQ(m_device3D->draws().size(), 2u) << "the element and its loop copy";
}

// Three slices tell a clear after each slice from a single clear after the whole element.
TEST_F(GraphicsEngine3DTest, AClearDepthRecordClearsAfterEverySliceDrawn) {
  IMeshElement3D<float>* mesh = addMesh(3);
  mesh->setClearDepthBuffer(TRUE);
  ASSERT_TRUE(frameDraws());
  EXPECT_EQ(m_device3D->drawing(), (std::vector<std::string>{"draw", "clear", "draw", "clear", "draw", "clear"}));
}

// The matrices belong to the element, so two slices must lead to one storage buffer that both
// draws name.
TEST_F(GraphicsEngine3DTest, ASkinnedMeshSharesOneBufferOfBoneMatricesAcrossItsSlices) {
  IMeshElement3D<float>* mesh = addMesh(2);
  // A skeleton of three nodes: the root and two children.
  IElement3D<float>* root = zor_createObject<IElement3D<float>>();
  for (int i = 0; i < 2; ++i) {
    IElement3D<float>* bone = zor_createObject<IElement3D<float>>();
    EXPECT_TRUE(root->pushBack(bone));
    bone->release();
  }
  // The mesh is given the root only; the two children are reached through it.
  mesh->getMutableSkeletonRootNode().refObject(root, root->getGUID());
  ASSERT_TRUE(frameDraws());
  ASSERT_EQ(m_device3D->count("createDeviceStorageBuffer"), 1u);
  IDeviceStorageBuffer* bones = mesh->getBonesMatricesStorageBuffer();
  ASSERT_NE(bones, nullptr);
  // One 4x4 float matrix takes 64 bytes, and the root counts as a bone too: 3 nodes make 192
  // bytes.
  EXPECT_EQ(static_cast<zor_graphics_test::FakeStorageBuffer*>(bones)->m_byteSize, 3u * 64u);
  const std::vector<FakeCallArguments> draws = m_device3D->draws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].m_objects[6], bones);
  EXPECT_EQ(draws[1].m_objects[6], bones);
  // The count is of references beyond the first, so 0 means a single holder.
  EXPECT_EQ(bones->getRefCount(), 0u) << "held by the element alone";
  // The mesh stops pointing at the root before the test gives up its own reference to it.
  mesh->getMutableSkeletonRootNode().refObject(nullptr, root->getGUID());
  root->release();
}

// One bad slice must not stop the frame: the slices before and after it still have to reach the
// device.
TEST_F(GraphicsEngine3DTest, ASliceNamingAPointPastTheHullIsSkippedWithAWarningAndTheOthersDrawn) {
  IMeshElement3D<float>* mesh = addMesh(3);
  IMeshSlice3D<float>* broken = sliceOf(mesh, 1);
  // The hull has four points, so 4 is the first index out of range.
  broken->getMutableVertices()[2] = 4;
  std::string log;
  // The assertion inside the lambda leaves only the lambda, so the checks below run even when it
  // fails.
  log = captureStdout([&] { ASSERT_TRUE(frameDraws()); });
  char named[64];
  // The warning identifies the slice by its address, so the expected text is built from the same
  // pointer.
  snprintf(named, sizeof(named), "Mesh slice 3D:%p", static_cast<void*>(broken));
  EXPECT_TRUE(contains(log, std::string(named) + " vertex 2 names hull point 4")) << log;
  EXPECT_TRUE(contains(log, "Unable to calculate the vertex buffer for mesh slice 3D")) << log;
  const std::vector<FakeCallArguments> draws = m_device3D->draws();
  // The draws are those of slices 0 and 2, in slice order.
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].m_objects[1], sliceOf(mesh, 0)->getDeviceVertexBuffer(FALSE));
  EXPECT_EQ(draws[1].m_objects[1], sliceOf(mesh, 2)->getDeviceVertexBuffer(FALSE));
  // The failed slice is left without a vertex buffer and still marked dirty.
  EXPECT_EQ(broken->getDeviceVertexBuffer(FALSE), nullptr);
  EXPECT_TRUE(broken->isDirty());
}

// Three light volume parts are added in order, and only the second may end up in the layer's
// environment.
TEST_F(GraphicsEngine3DTest, TheFirstLightVolumeWithATextureLightsTheLayer) {
  addMesh(1);
  IListOfObjects* parts = m_scene->getMutableEnvironmentParts(FALSE);
  std::vector<ITextureGraphicsAttribute*> attributes;
  // A part without a texture attribute is passed over; of the two after it, the first is taken.
  for (int i = 0; i < 3; ++i) {
    ILightVolumeSceneEnvironmentPart3D<float>* part = zor_createObject<ILightVolumeSceneEnvironmentPart3D<float>>();
    ASSERT_NE(part, nullptr);
    // The x translation is set to the part's index, so the transform seen by the device tells
    // which part was used.
    part->getMutableTransformMatrix().v[12] = float(i);
    if (i > 0) {
      ITextureGraphicsAttribute* attribute = zor_createObject<ITextureGraphicsAttribute>();
      attribute->getMutableTexture().setGUID(addTexture()->getGUID());
      part->setTextureAttribute(attribute);
      // Kept as a borrowed pointer for the checks below, since the test's own reference is
      // released on the next line.
      attributes.push_back(attribute);
      attribute->release();
    }
    EXPECT_TRUE(parts->pushBack(part));
    part->release();
  }
  ASSERT_TRUE(frameDraws());
  // One volume is passed on although two parts have a texture.
  ASSERT_EQ(m_device3D->m_lightVolumes, (std::vector<uint64_t>{1}));
  ASSERT_NE(attributes[0]->getDeviceTexture(FALSE), nullptr);
  EXPECT_EQ(m_device3D->m_lightTexture, attributes[0]->getDeviceTexture(FALSE));
  EXPECT_EQ(m_device3D->m_lightTransform.v[12], 1.0f);
  // A device texture is made only for an attribute the engine reaches, so null here shows that the
  // third part was not looked at.
  EXPECT_EQ(attributes[1]->getDeviceTexture(FALSE), nullptr) << "the walk ended at the first";
}

// Without a hull the vertex buffer can't be rebuilt, and the engine is expected to fall back on
// what it built in an earlier frame.
TEST_F(GraphicsEngine3DTest, ADirtySliceOfAMeshWithoutAHullIsDrawnWithItsOldBuffersAndStaysDirty) {
  IMeshElement3D<float>* mesh = addMesh(1);
  ASSERT_TRUE(frameDraws());
  IMeshSlice3D<float>* slice = sliceOf(mesh, 0);
  // The first frame must come before the hull is removed, because it is what creates the buffer
  // remembered here.
  const IDeviceVertexBuffer* built = slice->getDeviceVertexBuffer(FALSE);
  mesh->setPolygonHull3D(nullptr, FALSE);
  slice->setVertexBufferDirty(TRUE);
  ASSERT_TRUE(frameDraws());
  const std::vector<FakeCallArguments> draws = m_device3D->draws();
  ASSERT_EQ(draws.size(), 2u);
  // Index 1 is the second frame's draw, as the device keeps both frames.
  EXPECT_EQ(draws[1].m_objects[1], built);
  EXPECT_TRUE(slice->isDirty());
}

// The nanoseconds are divided to whole milliseconds before turning into seconds: 1999999999
// becomes 1999 ms and 1.999 s, and -1500000 becomes -1 ms and -0.001 s.
TEST_F(GraphicsEngine3DTest, TheLayerTimeIsInSecondsToTheMillisecondTruncatedTowardZero) {
  addMesh(1);
  const std::pair<int64_t, float> cases[] = {
      {1999999999, 1.999f}, {999999, 0.0f}, {-1500000, -0.001f}, {0, 0.0f}};
  for (const auto& c : cases) {
    // Emptied for each case so that exactly one time is expected and index 0 is this frame's.
    m_device3D->m_times.clear();
    IDraw3DRenderingLayer* layer = frame(c.first);
    ASSERT_NE(layer, nullptr);
    layer->release();
    ASSERT_EQ(m_device3D->m_times.size(), 1u);
    EXPECT_EQ(m_device3D->m_times[0], c.second) << c.first;
  }
}

// Each row breaks one precondition and gives the message that must be reported for it.
TEST_F(GraphicsEngine3DTest, WhatCannotBeDrawnBeginsNoLayerAndSaysWhy) {
  const std::vector<Refusal<GraphicsEngine3DTest>> refusals = {
      {"no graphics context", [](GraphicsEngine3DTest& t) { t.m_engine->setGraphicsContext(nullptr); },
       "Graphics engine 3D doesn't have a graphics context. Cannot do anything."},
      {"no resources handler", [](GraphicsEngine3DTest& t) { t.m_engine->setResourcesHandler(nullptr); },
       "Graphics engine doesn't have a resources handler. Cannot do anything."},
      {"no scene", [](GraphicsEngine3DTest& t) { t.m_engine->setCurrentScene(nullptr); },
       "Current scene is NULL. Cannot do anything."},
      {"a 2D scene",
       [](GraphicsEngine3DTest& t) {
         // A 2D scene can be set as the current scene; the mismatch is reported when a drawing is
         // asked for.
         IScene2D<float>* scene = zor_createObject<IScene2D<float>>();
         t.m_engine->setCurrentScene(scene);
         scene->release();
       },
       "Current scene is not a 3D scene. Cannot do anything."},
  };
  // Both renderSceneIntoLayer and drawScene are covered, and the last step puts a mesh in the
  // scene so that there is something to draw.
  expectRefusals<GraphicsEngine3DTest>(
      *this, refusals, [](auto& t) { return t.m_engine->renderSceneIntoLayer(0); },
      [](auto& t) { return t.m_engine->drawScene(); }, "beginCommandBuffer3D",
      [](GraphicsEngine3DTest& t) { t.addMesh(1); });
}

// A double precision scene counts as a 3D scene, so it isn't refused: one command buffer is begun,
// the layer is returned and no draw is recorded.
TEST_F(GraphicsEngine3DTest, ADoublePrecisionSceneGetsItsLayerAndNothingDrawnInIt) {
  IScene3D<double>* scene = zor_createObject<IScene3D<double>>();
  m_engine->setCurrentScene(scene);
  IDraw3DRenderingLayer* layer = m_engine->renderSceneIntoLayer(0);
  ASSERT_NE(layer, nullptr);
  layer->release();
  scene->release();
  EXPECT_EQ(m_device3D->count("beginCommandBuffer3D"), 1u);
  EXPECT_TRUE(m_device3D->draws().empty());
}

// The object comes back as a plain IObject, so its class is checked in three ways: its own GUID,
// the base engine's GUID among its classes, and the cast to the 3D engine interface.
TEST_F(GraphicsEngine3DTest, TheEngineIsMadeByItsNameAndAnswersForItsClassAndTheBase) {
  IObject* made = zor_createObjectFromName(String("GraphicsEngine3D"));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->getClassGUID(), ZOR_GRAPHICS_ENGINE_3D_CLASS_GUID);
  EXPECT_TRUE(made->findClassGUID(ZOR_GRAPHICS_ENGINE_CLASS_GUID));
  EXPECT_NE(dynamic_cast<IGraphicsEngine3D*>(made), nullptr);
  made->release();
}

}  // namespace zor_graphics_engines_test
