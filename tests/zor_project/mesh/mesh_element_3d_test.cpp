// Polygon hull elements and mesh elements: bone channels from the bindings over real 3D element
// trees as skeletons, links kept while the skeleton is missing, sharing from a template source,
// the bone-matrix buffer's references, graphics slots, the hull cache and box, and stored lists
// that hold foreign entries.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/device/i_device_storage_buffer.h"
#include "zor_common/project/i_bone_binding_3d.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/project/i_mesh_element_3d.h"
#include "zor_common/project/i_mesh_slice_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_core/recording_fakes.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/mesh/mesh_test_support.h"
#include "zor_project/project_test_support.h"

namespace zor_mesh_element_3d_test {

using namespace zor;
using namespace zor_element_test::document_names;
using zor_mesh_test::writeSeeds;

size_t occurrences(const std::string& p_text, const std::string& p_part) {
  size_t count = 0;
  for (size_t at = p_text.find(p_part); at != std::string::npos; at = p_text.find(p_part, at + 1)) {
    ++count;
  }
  return count;
}

// The GUID of no element.
GUID_t missingGUID() {
  GUID_t guid;
  memset(guid.m_bytes, 0, sizeof(guid.m_bytes));
  guid.m_bytes[0] = 0x42;
  guid.m_bytes[15] = 0x24;
  return guid;
}

// Counts its own destruction, so a test sees who keeps or gives back its reference.
class CountedStorageBuffer : public zor_core_test::RecordingFake<IDeviceStorageBuffer> {
 public:
  explicit CountedStorageBuffer(int& p_destroyed) : m_destroyed(p_destroyed) {}
  ~CountedStorageBuffer() override { ++m_destroyed; }

 private:
  int& m_destroyed;
};

// A skeleton root with two bones, and a mesh under the root whose hull has p_points points and
// whose one slice names p_slicePoints with its bone channels on.
class MeshElement3DTest : public zor_project_test::ProjectTest {
 protected:
  void TearDown() override {
    for (IObject* object : m_held) {
      object->release();
    }
    zor_project_test::ProjectTest::TearDown();
  }
  template <typename I>
  I* make() {
    I* object = zor_createObject<I>();
    EXPECT_NE(object, nullptr);
    m_held.push_back(object);
    return object;
  }
  // The root holds them; the fixture holds the root.
  void buildSkeleton() {
    m_root = make<IElement3D<float>>();
    m_boneA = zor_createObject<IElement3D<float>>();
    m_boneB = zor_createObject<IElement3D<float>>();
    m_mesh = zor_createObject<IMeshElement3D<float>>();
    ASSERT_TRUE(m_boneA != nullptr && m_boneB != nullptr && m_mesh != nullptr);
    ASSERT_TRUE(m_root->pushBack(m_boneA) && m_root->pushBack(m_boneB) && m_root->pushBack(m_mesh));
    m_boneA->release();
    m_boneB->release();
    m_mesh->release();
    m_mesh->getMutableSkeletonRootNode().setGUID(m_root->getGUID());
  }
  static void fillHull(IPolygonHullElement3D<float>* p_element, uint32_t p_points) {
    PolygonHull3D<float>* hull = p_element->getMutablePolygonHull3D(FALSE, TRUE);
    for (uint32_t p = 0; p < p_points; ++p) {
      hull->points.pushBack(Vector3<float>(static_cast<float>(p), 1, 2));
    }
  }
  // A slice of the mesh whose vertex v names p_points[v], bone channels on.
  static IMeshSlice3D<float>* addSlice(IMeshElement3D<float>* p_mesh, const std::vector<uint32_t>& p_points) {
    IMeshSlice3D<float>* slice = zor_createObject<IMeshSlice3D<float>>();
    EXPECT_NE(slice, nullptr);
    slice->setVerticesCount(static_cast<uint32_t>(p_points.size()));
    for (size_t v = 0; v < p_points.size(); ++v) {
      slice->getMutableVertices()[v] = p_points[v];
    }
    EXPECT_TRUE(slice->enableBones());
    p_mesh->getMutableSlices(FALSE)->pushBack(slice);
    slice->release();
    return slice;
  }
  static void bind(IPolygonHullElement3D<float>* p_mesh, const GUID_t& p_bone,
                   const std::vector<std::pair<float, uint32_t>>& p_weights, float p_offset = 1) {
    IBoneBinding3D<float>* binding = zor_createObject<IBoneBinding3D<float>>();
    ASSERT_NE(binding, nullptr);
    binding->getMutableNodeRef().setGUID(p_bone);
    binding->getMutableOffsetMatrix().v[12] = p_offset;
    for (const auto& pair : p_weights) {
      BoneWeight<float> weight;
      weight.m_weight = pair.first;
      weight.m_pointIndex = pair.second;
      binding->getMutableWeights().pushBack(weight);
    }
    EXPECT_TRUE(p_mesh->getMutableBoneBindings(FALSE)->pushBack(binding));
    binding->release();
  }
  // The four influences of slice vertex p_vertex as "weight/bone ..." and the total.
  static std::string influencesOf(const IMeshSlice3D<float>* p_slice, uint32_t p_vertex) {
    std::string out;
    for (uint32_t k = 0; k < 4; ++k) {
      char entry[32];
      snprintf(entry, sizeof(entry), "%g/%u ", p_slice->getBoneWeights()[4 * p_vertex + k],
               p_slice->getBoneIndices()[4 * p_vertex + k]);
      out += entry;
    }
    return out + "=" + std::to_string(p_slice->getBoneTotals()[p_vertex]);
  }

  std::vector<IObject*> m_held;
  IElement3D<float>* m_root = nullptr;
  IElement3D<float>* m_boneA = nullptr;
  IElement3D<float>* m_boneB = nullptr;
  IMeshElement3D<float>* m_mesh = nullptr;
};

TEST_F(MeshElement3DTest, EachPointKeepsItsFourGreatestWeightsAndEverySliceVertexTakesThemOnce) {
  buildSkeleton();
  fillHull(m_mesh, 3);
  // Bone numbers: the root 0, bone A 1, bone B 2 (the mesh 3).
  bind(m_mesh, m_boneA->getGUID(), {{0.1f, 0}, {0.5f, 0}, {0.25f, 1}, {0.25f, 1}, {0.9f, 7}}, 5);
  bind(m_mesh, m_boneB->getGUID(), {{0.2f, 0}, {0.2f, 0}, {0.3f, 0}, {0.25f, 1}, {0.25f, 1}, {0.9f, 9}});
  // The root itself is a bone too.
  bind(m_mesh, m_root->getGUID(), {{0.75f, 2}});
  IMeshSlice3D<float>* slice = addSlice(m_mesh, {0, 1, 2, 0, 5});
  const std::string log = captureStdout([&] { m_mesh->calculateVertexAttributesForBones(); });
  // The fifth weight of point 0 (0.3) replaces the first smallest (0.1); the fifth equal weight
  // of point 1 is dropped.
  EXPECT_EQ(influencesOf(slice, 0), "0.3/2 0.5/1 0.2/2 0.2/2 =4");
  EXPECT_EQ(influencesOf(slice, 1), "0.25/1 0.25/1 0.25/2 0.25/2 =4");
  EXPECT_EQ(influencesOf(slice, 2), "0.75/0 0/0 0/0 0/0 =1");
  EXPECT_EQ(influencesOf(slice, 3), influencesOf(slice, 0));
  // The vertex naming a point past the hull keeps its zeroes.
  EXPECT_EQ(influencesOf(slice, 4), "0/0 0/0 0/0 0/0 =0");
  EXPECT_EQ(m_boneA->getElement3DReserved()->getOffsetMatrix().v[12], 5.0f);
  EXPECT_EQ(m_boneA->getElement3DReserved()->getMatrixIndex(), 1u);
  // One line for the run, for two weights and one vertex.
  EXPECT_EQ(occurrences(log, "] WARN "), 1u) << log;
  EXPECT_TRUE(contains(log, "Skipped 2 bone weights and 1 slice vertices naming points past the hull's 3 points"))
      << log;
  // With ZOR_WRITE_MESH_SEEDS=<directory> this mesh is a seed of the mesh readers' fuzz target.
  writeSeeds(m_mesh, "mesh_element_float");
  // A shared slice array receives nothing, and a slice without bone channels is passed over.
  IArrayOfObjects* slices = m_mesh->getMutableSlices(TRUE);
  slice->getMutableBoneWeights()[0] = 0;
  m_mesh->setSlices(slices, TRUE);
  slices->release();
  m_mesh->calculateVertexAttributesForBones();
  EXPECT_EQ(slice->getBoneWeights()[0], 0.0f);
}

// The mesh's links are GUIDs, looked up at every run and never held: without its skeleton the
// mesh warns and keeps them, and once the skeleton is there the same links fill the channels.
TEST_F(MeshElement3DTest, AMeshReadBeforeItsSkeletonKeepsItsLinksAndFillsTheChannelsWithIt) {
  buildSkeleton();
  IMeshElement3D<float>* alone = make<IMeshElement3D<float>>();
  fillHull(alone, 2);
  alone->getMutableSkeletonRootNode().setGUID(m_root->getGUID());
  bind(alone, m_boneB->getGUID(), {{0.5f, 1}});
  bind(alone, missingGUID(), {{0.5f, 0}});
  addSlice(alone, {1, 0});
  const std::string missingRoot = captureStdout([&] { alone->calculateVertexAttributesForBones(); });
  EXPECT_TRUE(contains(missingRoot, "Unable to find skeleton root node with guid:")) << missingRoot;
  EXPECT_FALSE(contains(missingRoot, "Remove link")) << missingRoot;
  EXPECT_EQ(alone->getSkeletonRootNode().getGUID(), m_root->getGUID());
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    IObject* read = readDocument(format.m_deserializer, writeDocument(format.m_serializer, alone));
    IMeshElement3D<float>* back = read != nullptr ? dynamic_cast<IMeshElement3D<float>*>(read) : nullptr;
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(m_root->pushBack(back));
    back->release();
    std::string log = captureStdout([&] { back->calculateVertexAttributesForBones(); });
    // The log folds the same line repeated by the other formats.
    if (&format == &OBJECT_FORMATS[0]) {
      EXPECT_EQ(occurrences(log, "Unable to find node with guid "), 1u) << log;
    }
    EXPECT_FALSE(contains(log, "Remove link")) << log;
    const IMeshSlice3D<float>* slice = dynamic_cast<IMeshSlice3D<float>*>(back->getSlices()->get(0));
    ASSERT_NE(slice, nullptr);
    EXPECT_EQ(influencesOf(slice, 0), "0.5/2 0/0 0/0 0/0 =1");
    // Every link is still there, and a second run gives the same.
    const IListOfObjects* bindings = back->getBoneBindings();
    ASSERT_EQ(bindings->getSize(), 2u);
    EXPECT_EQ(dynamic_cast<const IBoneBinding3D<float>*>(*bindings->beginConst())->getNodeRef().getGUID(),
              m_boneB->getGUID());
    EXPECT_EQ(back->getSkeletonRootNode().getGUID(), m_root->getGUID());
    back->calculateVertexAttributesForBones();
    EXPECT_EQ(influencesOf(slice, 0), "0.5/2 0/0 0/0 0/0 =1");
    ASSERT_TRUE(m_root->remove(back));
  }
}

// A peer's document restricted to the mesh class keeps the bindings and slices its lists hold.
TEST_F(MeshElement3DTest, APeersMeshKeepsItsBindingsAndSlicesInEveryFormat) {
  buildSkeleton();
  IMeshElement3D<float>* mesh = make<IMeshElement3D<float>>();
  fillHull(mesh, 2);
  bind(mesh, m_boneB->getGUID(), {{0.5f, 1}});
  bind(mesh, missingGUID(), {{0.5f, 0}});
  addSlice(mesh, {1, 0});
  static const GUID_t s_mesh = ZOR_MESH_ELEMENT_3D_CLASS_GUID;
  static const AllowedClasses s_allowed = {&s_mesh, 1};
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    IObject* read = readDocument(format.m_deserializer, writeDocument(format.m_serializer, mesh), &s_allowed);
    IMeshElement3D<float>* back = read != nullptr ? dynamic_cast<IMeshElement3D<float>*>(read) : nullptr;
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->getBoneBindings(), nullptr);
    EXPECT_EQ(back->getBoneBindings()->getSize(), 2u);
    ASSERT_NE(back->getSlices(), nullptr);
    EXPECT_EQ(back->getSlices()->getSize(), 1u);
    back->release();
  }
}

// Nothing the run found is held, so a tree whose mesh ran is freed with its root.
TEST_F(MeshElement3DTest, ATreeWhoseMeshRanIsFreedWithItsRoot) {
  IElement3D<float>* root = zor_createObject<IElement3D<float>>();
  IMeshElement3D<float>* mesh = zor_createObject<IMeshElement3D<float>>();
  ASSERT_TRUE(root != nullptr && mesh != nullptr && root->pushBack(mesh));
  mesh->release();
  fillHull(mesh, 1);
  mesh->getMutableSkeletonRootNode().setGUID(root->getGUID());
  bind(mesh, root->getGUID(), {{1.0f, 0}});
  addSlice(mesh, {0});
  int destroyed = 0;
  auto* buffer = new CountedStorageBuffer(destroyed);
  mesh->setBonesMatricesStorageBuffer(buffer);
  buffer->release();
  mesh->calculateVertexAttributesForBones();
  EXPECT_EQ(dynamic_cast<IMeshSlice3D<float>*>(mesh->getSlices()->get(0))->getBoneTotals()[0], 1u);
  root->release();
  EXPECT_EQ(destroyed, 1);
}

TEST_F(MeshElement3DTest, TheBoneMatrixBufferSetAgainStaysAliveWithOneReferenceAndIsNeverCopied) {
  IMeshElement3D<float>* mesh = make<IMeshElement3D<float>>();
  int destroyed = 0;
  auto* buffer = new CountedStorageBuffer(destroyed);
  mesh->setBonesMatricesStorageBuffer(buffer);
  buffer->release();
  mesh->setBonesMatricesStorageBuffer(mesh->getBonesMatricesStorageBuffer());
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(buffer->getRefCount(), 0u);
  IObject* copy = mesh->clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(dynamic_cast<IMeshElement3D<float>*>(copy)->getBonesMatricesStorageBuffer(), nullptr);
  copy->release();
  mesh->clear();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(mesh->getBonesMatricesStorageBuffer(), nullptr);
}

// A copy of a template source shares its hull, bindings and slices and stores none of them; a
// change through the copy's mutable getters lands in a copy of its own.
TEST_F(MeshElement3DTest, ACopyOfATemplateSourceSharesAndStoresNothingOfItUntilItChangesIt) {
  IMeshElement3D<float>* source = make<IMeshElement3D<float>>();
  fillHull(source, 3);
  bind(source, missingGUID(), {{0.5f, 1}});
  addSlice(source, {2, 1});
  source->setAsTemplateSource(TRUE);
  PolygonHull3D<float>* hull = source->getPolygonHull3D();
  IListOfObjects* bindings = source->getBoneBindings();
  IArrayOfObjects* slices = source->getSlices();
  const uint32_t bindingsCount = bindings->getRefCount();
  const uint32_t slicesCount = slices->getRefCount();
  IObject* cloned = source->clone();
  IMeshElement3D<float>* copy = cloned != nullptr ? dynamic_cast<IMeshElement3D<float>*>(cloned) : nullptr;
  ASSERT_NE(copy, nullptr);
  m_held.push_back(copy);
  EXPECT_EQ(copy->getPolygonHull3D(), hull);
  EXPECT_EQ(hull->getRefCount(), 1u);
  EXPECT_EQ(copy->getBoneBindings(), bindings);
  EXPECT_EQ(bindings->getRefCount(), bindingsCount + 1);
  EXPECT_EQ(copy->getSlices(), slices);
  EXPECT_EQ(slices->getRefCount(), slicesCount + 1);
  // A copy of the copy shares as well.
  IObject* again = copy->clone();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(dynamic_cast<IMeshElement3D<float>*>(again)->getPolygonHull3D(), hull);
  again->release();
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string document = writeDocument(format.m_serializer, copy);
    const bool text = std::string(format.m_label) == "xml" || std::string(format.m_label) == "json";
    if (text) {
      EXPECT_FALSE(contains(document, "polygonHull3D")) << document;
    }
    EXPECT_FALSE(contains(document, "PolygonHull3D{float}"));
    IObject* read = readDocument(format.m_deserializer, document);
    IMeshElement3D<float>* back = read != nullptr ? dynamic_cast<IMeshElement3D<float>*>(read) : nullptr;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getPolygonHull3D(), nullptr);
    EXPECT_TRUE(back->getBoneBindings() == nullptr || back->getBoneBindings()->getSize() == 0);
    EXPECT_TRUE(back->getSlices() == nullptr || back->getSlices()->getSize() == 0);
    read->release();
  }
  // Reading only does not copy; a change does.
  EXPECT_EQ(copy->getMutablePolygonHull3D(FALSE, FALSE), hull);
  copy->getMutablePolygonHull3D(FALSE, TRUE)->points[0].x = 40;
  EXPECT_NE(copy->getPolygonHull3D(), hull);
  EXPECT_EQ(hull->points[0].x, 0.0f);
  EXPECT_EQ(hull->getRefCount(), 0u);
  EXPECT_NE(copy->getMutableBoneBindings(FALSE), bindings);
  EXPECT_EQ(bindings->getSize(), 1u);
  EXPECT_NE(copy->getMutableSlices(FALSE), slices);
  EXPECT_EQ(slices->getRefCount(), slicesCount);
  // The copy now stores what it owns.
  const std::string owned = writeDocument("XmlSerializer", copy);
  EXPECT_TRUE(contains(owned, "polygonHull3D")) << owned;
}

TEST_F(MeshElement3DTest, GraphicsAttributesGoInAnySlotBelowTheBound) {
  IMeshElement3D<float>* mesh = make<IMeshElement3D<float>>();
  IGraphicsAttribute* attribute = zor_createObject<IGraphicsAttribute>();
  ASSERT_NE(attribute, nullptr);
  mesh->setGraphicsAttribute(7, attribute);
  EXPECT_EQ(mesh->getGraphicsAttribute(7), attribute);
  EXPECT_EQ(mesh->getGraphicsAttribute(6), nullptr);
  const std::string log = captureStdout([&] { mesh->setGraphicsAttribute(256, attribute); });
  EXPECT_TRUE(contains(log, "Cannot set graphics attribute:256: at most 256 slots are kept")) << log;
  EXPECT_EQ(mesh->getGraphicsAttribute(256), nullptr);
  mesh->setGraphicsAttribute(255, attribute);
  EXPECT_EQ(mesh->getGraphicsAttribute(255), attribute);
  attribute->release();
}

TEST_F(MeshElement3DTest, TheHullElementKeepsItsBoxAndTransformedPointsUntilTheHullChanges) {
  IPolygonHullElement3D<float>* element = make<IPolygonHullElement3D<float>>();
  Matrix4x4<float> shift;
  shift.v[12] = 10;
  // Without a hull: no box, and an empty array.
  element->updateBoundingBoxPoints();
  EXPECT_EQ(element->getBoundingBoxPoints().getSize(), 0u);
  EXPECT_EQ(element->getTransformedPoints(shift)->getSize(), 0u);
  fillHull(element, 3);
  element->updateBoundingBoxPoints();
  EXPECT_EQ(element->getBoundingBoxPoints().getSize(), 8u);
  EXPECT_EQ(element->getBoundingBox().width, 2.0f);
  Array<Vector3<float>>* points = element->getTransformedPoints(shift);
  ASSERT_EQ(points->getSize(), 3u);
  EXPECT_EQ((*points)[2].x, 12.0f);
  // The same matrix answers from the cache, even after the hull changed without notice.
  element->getMutablePolygonHull3D(FALSE, FALSE)->points[2].x = 7;
  EXPECT_EQ(element->getTransformedPoints(shift), points);
  EXPECT_EQ((*points)[2].x, 12.0f);
  element->getMutablePolygonHull3D(FALSE, TRUE);
  EXPECT_EQ((*element->getTransformedPoints(shift))[2].x, 17.0f);
  writeSeeds(element, "hull_element_float");
  // Physics slots 1 and 2 only.
  IPhysicsAttribute* physics = zor_createObject<IPhysicsAttribute>();
  ASSERT_NE(physics, nullptr);
  element->setPhysicsAttribute(2, physics);
  element->setPhysicsAttribute(3, physics);
  EXPECT_EQ(element->getPhysicsAttribute(2), physics);
  EXPECT_EQ(element->getPhysicsAttribute(3), nullptr);
  physics->release();
}

// The skeleton root's GUID follows a GUID map; a map without it, or a null GUID, leaves it.
TEST_F(MeshElement3DTest, TheSkeletonRootFollowsTheGUIDMap) {
  IMeshElement3D<float>* mesh = make<IMeshElement3D<float>>();
  GUID_t renamed = missingGUID();
  renamed.m_bytes[1] = 0x77;
  HashMap<GUID_t, GUID_t> map;
  map.pushBack(missingGUID(), renamed, nullptr);
  mesh->replaceGUIDsWhereAvailable(TRUE, map);
  EXPECT_TRUE(mesh->getSkeletonRootNode().getGUID().isNull());
  mesh->getMutableSkeletonRootNode().setGUID(missingGUID());
  mesh->getMutableSkeletonRootNode().setDirty(FALSE);
  mesh->replaceGUIDsWhereAvailable(TRUE, map);
  EXPECT_EQ(mesh->getSkeletonRootNode().getGUID(), renamed);
  EXPECT_TRUE(mesh->getSkeletonRootNode().isDirty());
  mesh->replaceGUIDsWhereAvailable(TRUE, map);
  EXPECT_EQ(mesh->getSkeletonRootNode().getGUID(), renamed);
}

// A stored hull of another type name is read as the element's own hull type, filled from the
// stored fields.
TEST_F(MeshElement3DTest, AStoredHullOfAnotherTypeIsReadAsADefaultHullOfTheElementsType) {
  IPolygonHullElement3D<float>* element = make<IPolygonHullElement3D<float>>();
  fillHull(element, 2);
  std::string document = writeDocument("XmlSerializer", element);
  const std::string own = "PolygonHull3D{float}";
  size_t at = document.find(own);
  ASSERT_NE(at, std::string::npos) << document;
  for (; at != std::string::npos; at = document.find(own)) {
    document.replace(at, own.size(), "MoveToPath2DCommand{float}");
  }
  IObject* read = readDocument("XmlDeserializer", document);
  ASSERT_NE(read, nullptr);
  const PolygonHull3D<float>* hull = dynamic_cast<IPolygonHullElement3D<float>*>(read)->getPolygonHull3D();
  ASSERT_NE(hull, nullptr);
  EXPECT_EQ(std::string(hull->getClassName().getData()), own);
  EXPECT_EQ(hull->points.getSize(), 2u);
  read->release();
}

// Stored lists whose entries are not what the element keeps there are refused in every format;
// set through the interface, such entries are skipped with a WARN and the others still run.
TEST_F(MeshElement3DTest, NullOrForeignEntriesInTheListsAreRefusedWhenStoredAndSkippedWhenSet) {
  const struct {
    const char* m_label;
    std::function<void(IMeshElement3D<float>*, IMeshSlice3D<float>*)> m_break;
    const char* m_run;
    const char* m_read;
  } cases[] = {
      {"a slice among the bindings",
       [](IMeshElement3D<float>* p_mesh, IMeshSlice3D<float>* p_slice) {
         p_mesh->getMutableBoneBindings(FALSE)->pushFront(p_slice);
       },
       "Entry of class MeshSlice3D{float} in the bone bindings is not a bone binding",
       "is not of the class this entry holds, read refused"},
      {"a double binding among the slices",
       [](IMeshElement3D<float>* p_mesh, IMeshSlice3D<float>*) {
         IBoneBinding3D<double>* wide = zor_createObject<IBoneBinding3D<double>>();
         p_mesh->getMutableSlices(FALSE)->pushBack(wide);
         wide->release();
       },
       "Entry 1 of class BoneBinding3D{double} in the slices is not a slice", "BoneBinding3D{double}"},
      {"a null binding",
       [](IMeshElement3D<float>* p_mesh, IMeshSlice3D<float>*) {
         p_mesh->getMutableBoneBindings(FALSE)->pushFront(nullptr);
       },
       "Entry of class NULL in the bone bindings", "Entry 0 under boneBindings is null, read refused"},
      {"a null slice",
       [](IMeshElement3D<float>* p_mesh, IMeshSlice3D<float>*) { p_mesh->getMutableSlices(FALSE)->pushBack(nullptr); },
       "Entry 1 of class NULL in the slices", "Entry 1 under slices is null, read refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_label);
    buildSkeleton();
    fillHull(m_mesh, 1);
    IMeshSlice3D<float>* slice = addSlice(m_mesh, {0});
    bind(m_mesh, m_root->getGUID(), {{1.0f, 0}});
    c.m_break(m_mesh, slice);
    const std::string run = captureStdout([&] { m_mesh->calculateVertexAttributesForBones(); });
    EXPECT_TRUE(contains(run, c.m_run)) << run;
    EXPECT_EQ(slice->getBoneTotals()[0], 1u);
    for (const ObjectFormat& format : OBJECT_FORMATS) {
      SCOPED_TRACE(format.m_label);
      const std::string document = writeDocument(format.m_serializer, m_mesh);
      IObject* read = reinterpret_cast<IObject*>(1);
      const std::string log = captureStdout([&] { read = readDocument(format.m_deserializer, document); });
      EXPECT_EQ(read, nullptr);
      if (&format == &OBJECT_FORMATS[0]) {
        EXPECT_TRUE(contains(log, c.m_read)) << log;
      }
    }
  }
}

}  // namespace zor_mesh_element_3d_test
