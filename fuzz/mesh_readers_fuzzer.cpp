// Any bytes read as a raw, zbf, XML or JSON data file of a mesh vertex attribute block, a mesh
// slice, a bone binding, a polygon hull element or a mesh element (either instance of the
// templates), with the project classes registered; a raw or zbf file's checksum is renewed first.
// A slice that reads holds, in every enabled channel, exactly its elements a vertex for each
// vertex, and faces whose corners all name one of its vertices; its normals then compute over a
// hull of the points it names, and a slice built again from that hull keeps the same rules. A hull
// element or mesh element that reads holds only bone bindings and slices of its own coordinate
// type; under a 3D element that may be its skeleton root, a mesh's bone channels, normals and
// slices rebuilt over its own hull stay within their arrays whatever points the file names.
// Whatever reads writes a document that reads back into the same class with the same content and
// writes the same bytes (the text formats when that document is well-formed UTF-8, as the drawing
// element readers' target explains).
#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_generated.h"
#include "fuzz_object_round_trip.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_bone_binding_3d.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/project/i_mesh_element_3d.h"
#include "zor_common/project/i_mesh_slice_3d.h"
#include "zor_common/project/i_mesh_vertex_attributes.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_project/project_module.h"

namespace zor_mesh_readers_fuzzer {

const char* const BINARY_FORMATS[] = {"raw", "zbf"};
const char* const TEXT_FORMATS[] = {"xml", "json"};

// A raw or zbf data file carries a checksum of its payload, which almost every change breaks: the
// input's payload gets a checksum of its own, so that a changed payload reaches the reader.
FuzzBytes renewChecksum(const uint8_t* p_data, size_t p_size) {
  constexpr size_t HEADER = 32;
  for (bool zbf : {true, false}) {
    const FuzzBytes prefix = fuzz_generated::frameDataFile(fuzz_generated::Bytes(), zbf);
    if (p_size >= HEADER && std::equal(prefix.begin(), prefix.begin() + 16, p_data)) {
      return fuzz_generated::frameDataFile(fuzz_generated::Bytes(p_data + HEADER, p_data + p_size), zbf);
    }
  }
  return FuzzBytes(p_data, p_data + p_size);
}

bool isWellFormedUTF8(const FuzzBytes& p_bytes) {
  const size_t length = p_bytes.size();
  for (size_t i = 0; i < length;) {
    const unsigned char lead = p_bytes[i];
    const size_t extra =
        lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 4;
    if (extra == 4 || i + extra >= length + (extra == 0 ? 1 : 0)) {
      return false;
    }
    for (size_t k = 1; k <= extra; ++k) {
      if ((p_bytes[i + k] & 0xC0) != 0x80) {
        return false;
      }
    }
    i += extra + 1;
  }
  return true;
}

// The channel rule: a present channel holds its elements for every vertex. Only the getters'
// null or not is visible through the interface; the lengths are checked from the written document
// by the round trip, and here through the element each pointer must reach.
template <typename T>
std::string describeSlice(zor::IMeshSlice3D<T>* p_slice) {
  const uint64_t vertices = p_slice->getVerticesCount();
  std::string out = std::to_string(vertices) + ":";
  const auto corners = [&](const auto& p_faces) {
    for (size_t f = 0; f < p_faces.getSize(); ++f) {
      for (uint32_t vertex : p_faces[f].m_indices.m_items) {
        ZOR_FUZZ_CHECK(vertex < vertices);
      }
    }
    out += std::to_string(p_faces.getSize()) + ",";
  };
  corners(p_slice->getTriangles());
  corners(p_slice->getQuads());
  // Reading the last element of a channel reaches past its end (ASan) when it is short.
  const auto last = [&](const auto* p_values, uint64_t p_perVertex) {
    ZOR_FUZZ_CHECK(p_values == nullptr || vertices != 0);
    if (p_values != nullptr) {
      volatile auto element = p_values[vertices * p_perVertex - 1];
      (void)element;
    }
    out += p_values != nullptr ? "+" : "-";
  };
  last(p_slice->getNormals(), 1);
  last(p_slice->getTangents(), 1);
  last(p_slice->getBitangents(), 1);
  for (uint32_t i = 0; i < zor::IMeshSlice3D<T>::COLOR_SETS; ++i) {
    last(p_slice->getColors(i), 1);
  }
  last(p_slice->getFogCoords(), 1);
  for (uint32_t i = 0; i < zor::IMeshSlice3D<T>::TEX_COORD_SETS; ++i) {
    last(p_slice->getTexCoords(i), 1);
  }
  last(p_slice->getBoneWeights(), 4);
  last(p_slice->getBoneIndices(), 4);
  last(p_slice->getBoneTotals(), 1);
  ZOR_FUZZ_CHECK(p_slice->isVertexBufferDirty() && p_slice->isIndexBufferDirty());
  return out + std::to_string(p_slice->getGraphicsAttributeID());
}

// The hull the slice names: one point per hull point index used (when few enough), its triangles
// and quads over them.
template <typename T>
void runHullPasses(zor::IMeshSlice3D<T>* p_slice, uint8_t p_choice) {
  const uint64_t vertices = p_slice->getVerticesCount();
  uint32_t highest = 0;
  for (uint64_t v = 0; v < vertices; ++v) {
    highest = std::max(highest, p_slice->getVertices()[v]);
  }
  if (vertices == 0 || highest >= 4096) {
    return;
  }
  zor::PolygonHull3D<T> hull;
  for (uint32_t p = 0; p <= highest; ++p) {
    hull.points.pushBack(zor::Vector3<T>(static_cast<T>(p % 7), static_cast<T>(p % 5), static_cast<T>(p % 3)));
  }
  for (size_t f = 0; f < p_slice->getTriangles().getSize(); ++f) {
    zor::PolyTriangle3D<T> face;
    for (int c = 0; c < 3; ++c) {
      face.indices[c] = p_slice->getVertices()[p_slice->getTriangles()[f].m_indices.m_items[c]];
    }
    hull.triangles.pushBack(face);
  }
  for (size_t f = 0; f < p_slice->getQuads().getSize(); ++f) {
    zor::PolyQuad3D<T> face;
    for (int c = 0; c < 4; ++c) {
      face.indices[c] = p_slice->getVertices()[p_slice->getQuads()[f].m_indices.m_items[c]];
    }
    hull.quads.pushBack(face);
  }
  if (p_slice->getNormals() == nullptr) {
    ZOR_FUZZ_CHECK(p_slice->enableNormals());
  }
  const float angles[] = {0.0f, 45.0f, 180.0f, 100.0f};
  ZOR_FUZZ_CHECK(p_slice->calculateNormals(hull, (p_choice & 1) != 0, angles[(p_choice >> 1) & 3]));
  ZOR_FUZZ_CHECK(p_slice->setFromPolygonHull(hull, 0, zor::IMeshSlice3D<T>::ALL_FACES, 0,
                                             zor::IMeshSlice3D<T>::ALL_FACES, (p_choice & 8) != 0));
  (void)describeSlice(p_slice);
  // A hull without faces gives a slice without vertices, whose channels are all disabled.
  ZOR_FUZZ_CHECK((p_slice->getNormals() != nullptr) == (p_slice->getVerticesCount() != 0));
  if (p_slice->getNormals() != nullptr) {
    ZOR_FUZZ_CHECK(p_slice->calculateNormals(hull, FALSE, angles[(p_choice >> 4) & 3]));
  }
}

// The bone bindings' and slices' entries are of the element's own coordinate type; each slice
// keeps the slice rules, its normals compute over the element's hull, the bone channels fill
// under a skeleton root, and the slice is built again from the hull.
template <typename T>
std::string describeHullElement(zor::IPolygonHullElement3D<T>* p_element) {
  std::string out = p_element->getPolygonHull3D() != nullptr
                        ? "h" + std::to_string(p_element->getPolygonHull3D()->points.getSize())
                        : std::string("-");
  if (const zor::IListOfObjects* bindings = p_element->getBoneBindings()) {
    for (zor::IListOfObjects::const_iterator it = bindings->beginConst(); it != bindings->endConst(); ++it) {
      ZOR_FUZZ_CHECK(*it == nullptr || dynamic_cast<const zor::IBoneBinding3D<T>*>(*it) != nullptr);
      out += *it != nullptr ? "b" : "0";
    }
  }
  if (auto* mesh = dynamic_cast<zor::IMeshElement3D<T>*>(p_element)) {
    if (const zor::IArrayOfObjects* slices = mesh->getSlices()) {
      for (uint64_t i = 0; i < slices->getSize(); ++i) {
        zor::IObject* entry = const_cast<zor::IArrayOfObjects*>(slices)->get(static_cast<uint32_t>(i));
        auto* slice = entry != nullptr ? dynamic_cast<zor::IMeshSlice3D<T>*>(entry) : nullptr;
        ZOR_FUZZ_CHECK(entry == nullptr || slice != nullptr);
        out += slice != nullptr ? "[" + describeSlice(slice) + "]" : "0";
      }
    }
  }
  return out;
}

// The runs over a read mesh: bone channels with the element under a root that may be its
// skeleton's, then normals and a rebuild of every slice over the element's own hull.
template <typename T>
void runMeshPasses(zor::IMeshElement3D<T>* p_mesh, uint8_t p_choice) {
  zor::IElement3D<T>* root = zor_createObject<zor::IElement3D<T>>();
  ZOR_FUZZ_CHECK(root != nullptr);
  if ((p_choice & 1) != 0) {
    p_mesh->getMutableSkeletonRootNode().setGUID(root->getGUID());
  }
  ZOR_FUZZ_CHECK(root->pushBack(p_mesh));
  p_mesh->calculateVertexAttributesForBones();
  p_mesh->calculateVertexAttributesForBones();
  zor::PolygonHull3D<T>* hull = p_mesh->getPolygonHull3D();
  zor::IArrayOfObjects* slices = p_mesh->getSlices();
  for (uint64_t i = 0; hull != nullptr && slices != nullptr && i < slices->getSize(); ++i) {
    zor::IObject* entry = slices->get(static_cast<uint32_t>(i));
    auto* slice = entry != nullptr ? dynamic_cast<zor::IMeshSlice3D<T>*>(entry) : nullptr;
    if (slice == nullptr) {
      continue;
    }
    (void)describeSlice(slice);
    if (slice->getNormals() != nullptr) {
      (void)slice->calculateNormals(*hull, (p_choice & 2) != 0, (p_choice & 4) != 0 ? 45.0f : 0.0f);
    }
    if (slice->setFromPolygonHull(*hull, 0, zor::IMeshSlice3D<T>::ALL_FACES, 0, zor::IMeshSlice3D<T>::ALL_FACES,
                                  (p_choice & 8) != 0)) {
      (void)describeSlice(slice);
      if (slice->getVerticesCount() != 0 && slice->getBoneWeights() == nullptr) {
        ZOR_FUZZ_CHECK(slice->enableBones());
      }
      if (slice->getVerticesCount() != 0 && slice->getNormals() == nullptr) {
        ZOR_FUZZ_CHECK(slice->enableNormals());
      }
      if (slice->getNormals() != nullptr) {
        ZOR_FUZZ_CHECK(slice->calculateNormals(*hull, FALSE, 30.0f));
      }
    }
  }
  p_mesh->calculateVertexAttributesForBones();
  ZOR_FUZZ_CHECK(root->remove(p_mesh));
  root->release();
}

std::string describeBytes(const zor::Array<uint8_t>& p_data) {
  return std::string(reinterpret_cast<const char*>(p_data.getData()), p_data.getSize());
}

// What each class holds, as a text a second read must give again; empty for another class.
std::string describe(zor::IObject* p_object) {
  if (auto* block = dynamic_cast<zor::IMeshVertexAttributes*>(p_object)) {
    return std::to_string(static_cast<int32_t>(block->getType())) + "," + std::to_string(block->getSize()) + "," +
           std::to_string(block->getItems()) + "," + describeBytes(block->getData());
  }
  if (auto* slice = dynamic_cast<zor::IMeshSlice3D<float>*>(p_object)) {
    return "f" + describeSlice(slice);
  }
  if (auto* slice = dynamic_cast<zor::IMeshSlice3D<double>*>(p_object)) {
    return "d" + describeSlice(slice);
  }
  if (auto* element = dynamic_cast<zor::IPolygonHullElement3D<float>*>(p_object)) {
    return "ef" + describeHullElement(element);
  }
  if (auto* element = dynamic_cast<zor::IPolygonHullElement3D<double>*>(p_object)) {
    return "ed" + describeHullElement(element);
  }
  if (auto* binding = dynamic_cast<zor::IBoneBinding3D<float>*>(p_object)) {
    return "bf" + std::to_string(binding->getWeights().getSize());
  }
  if (auto* binding = dynamic_cast<zor::IBoneBinding3D<double>*>(p_object)) {
    return "bd" + std::to_string(binding->getWeights().getSize());
  }
  return std::string();
}

void checkObject(zor::IObject* p_object, const char* p_format, uint8_t p_choice) {
  const std::string content = describe(p_object);
  if (content.empty()) {
    return;
  }
  const bool binary = std::string(p_format) == "raw" || std::string(p_format) == "zbf";
  const bool exact = binary || isWellFormedUTF8(zor_fuzzSaveObject(p_object, p_format));
  zor_fuzzCheckObjectRoundTrip(p_object, p_format, exact, [&](zor::IObject* p_again) {
    ZOR_FUZZ_CHECK(p_again->getClassGUID() == p_object->getClassGUID());
    ZOR_FUZZ_CHECK(std::string(p_again->getClassName().getData()) == p_object->getClassName().getData());
    ZOR_FUZZ_CHECK(describe(p_again) == content);
  });
  if (auto* slice = dynamic_cast<zor::IMeshSlice3D<float>*>(p_object)) {
    runHullPasses(slice, p_choice);
  } else if (auto* wide = dynamic_cast<zor::IMeshSlice3D<double>*>(p_object)) {
    runHullPasses(wide, p_choice);
  } else if (auto* mesh = dynamic_cast<zor::IMeshElement3D<float>*>(p_object)) {
    runMeshPasses(mesh, p_choice);
  } else if (auto* wideMesh = dynamic_cast<zor::IMeshElement3D<double>*>(p_object)) {
    runMeshPasses(wideMesh, p_choice);
  }
}

}  // namespace zor_mesh_readers_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_mesh_readers_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::projectInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  const uint8_t choice = p_size != 0 ? p_data[p_size - 1] : 0;
  const FuzzBytes binary = renewChecksum(p_data, p_size);
  const auto check = [&](zor::IObject* p_object, const char* p_format) { checkObject(p_object, p_format, choice); };
  zor_fuzzForEachObjectFormat<zor::IObject>(binary.data(), binary.size(), BINARY_FORMATS, check);
  zor_fuzzForEachObjectFormat<zor::IObject>(p_data, p_size, TEXT_FORMATS, check);
  return 0;
}
