// Any bytes read as a zbf, XML or JSON document whose root is a mesh slice (either instance), by a
// reader restricted to the slice classes, with the graphics and project classes registered; a
// float slice that reads gets its device buffers built through a graphics context over the
// recording fake device, against a hull of as many points as the input's last byte chooses (too
// few at times) and a vertex layout the same byte picks, then again after a change the byte picks
// too (vertices grown or shrunk, changed ranges anywhere, the slice's flags). Whatever is built:
// every index that reaches the device is below the slice's vertex count, every hull point index
// of a built slice below the hull's point count, and no sub-data write reaches past its buffer.
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/project/i_mesh_slice_3d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_graphics/engines/mesh_buffer_device.h"
#include "zor_graphics/engines/mesh_vertex_buffers.h"
#include "zor_graphics/graphics_module.h"

namespace zor_mesh_vertex_build_fuzzer {

using zor_graphics_test::MeshBufferDevice;

const zor::GUID_t ROOTS[] = {ZOR_MESH_SLICE_3D_CLASS_GUID};
const zor::AllowedClasses ALLOWED = {ROOTS, sizeof(ROOTS) / sizeof(ROOTS[0])};
const char* const READERS[] = {"ZbfDeserializer", "XmlDeserializer", "JsonDeserializer"};

zor::IObject* readRoot(const char* p_reader, const uint8_t* p_data, size_t p_size) {
  zor::IObject* created = zor_createObjectFromName(zor::String(p_reader));
  zor::IDeserializer* reader = created != nullptr ? dynamic_cast<zor::IDeserializer*>(created) : nullptr;
  ZOR_FUZZ_CHECK(reader != nullptr);
  ZOR_FUZZ_CHECK(zor_setDeserializerAllowedClasses(reader, &ALLOWED));
  zor::IObject* object = nullptr;
  zor::bool_t found = FALSE;
  const bool read = reader->begin(p_data, p_size) &&
                    reader->readSingleObject<zor::IObject>(zor::String("root"), found, &object, zor::String());
  reader->end();
  reader->release();
  if (!read && object != nullptr) {
    object->release();
    object = nullptr;
  }
  return object;
}

// The layouts a choice picks from: positions alone, the usual position, normal and texture
// coordinates, every channel, and layouts whose declared sizes do not match their channels.
void fillLayout(zor::IVertexAttributesLayout* p_layout, uint8_t p_choice) {
  using zor::VariableTypeEnum;
  using zor::VertexAttributeFormatEnum;
  p_layout->clear();
  const auto add = [&](VertexAttributeFormatEnum p_format, VariableTypeEnum p_type, uint32_t p_items) {
    p_layout->insertVertexAttribute(p_format, p_type, static_cast<uint32_t>(p_format), p_items);
  };
  switch (p_choice % 4) {
    case 0:
      add(VertexAttributeFormatEnum::POSITION, VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT, 1);
      break;
    case 1:
      add(VertexAttributeFormatEnum::POSITION, VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT, 1);
      add(VertexAttributeFormatEnum::NORMAL, VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT, 1);
      add(VertexAttributeFormatEnum::TEXCOORD1, VariableTypeEnum::ZOR_VARIABLE_VECTOR4_FLOAT, 1);
      break;
    case 2:
      for (int32_t format = 0; format <= 12; ++format) {
        const auto value = static_cast<VertexAttributeFormatEnum>(format);
        const bool three = format <= 3;
        const bool one = format == 12;
        add(value,
            three ? VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT
                  : one ? VariableTypeEnum::ZOR_VARIABLE_UINT32 : VariableTypeEnum::ZOR_VARIABLE_VECTOR4_FLOAT,
            1);
      }
      break;
    default:
      add(VertexAttributeFormatEnum::POSITION, VariableTypeEnum::ZOR_VARIABLE_FLOAT, 1);
      add(VertexAttributeFormatEnum::BONE_TOTAL, VariableTypeEnum::ZOR_VARIABLE_FLOAT, 3);
      add(VertexAttributeFormatEnum::CUSTOM, VariableTypeEnum::ZOR_VARIABLE_FLOAT, 2);
      break;
  }
}

// What reached the device for the slice keeps inside the slice, the hull and the buffers.
void checkBuilt(const MeshBufferDevice& p_device, const zor::IMeshSlice3D<float>* p_slice,
                const zor::PolygonHull3D<float>& p_hull, bool p_built, size_t p_indexBuffers, size_t p_indexWrites) {
  ZOR_FUZZ_CHECK(!p_device.m_pastTheEnd);
  const uint64_t vertices = p_slice->getVerticesCount();
  const auto check = [&](const MeshBufferDevice::Write& p_write) {
    for (uint32_t index : MeshBufferDevice::indicesOf(p_write)) {
      ZOR_FUZZ_CHECK(index < vertices);
    }
  };
  for (size_t i = p_indexBuffers; i < p_device.m_indexBuffers.size(); ++i) {
    check(p_device.m_indexBuffers[i]);
  }
  for (size_t i = p_indexWrites; i < p_device.m_indexWrites.size(); ++i) {
    check(p_device.m_indexWrites[i]);
  }
  if (p_built && p_slice->getDeviceVertexBuffer(FALSE) != nullptr) {
    const uint32_t* points = p_slice->getVertices();
    for (uint64_t v = 0; points != nullptr && v < vertices; ++v) {
      ZOR_FUZZ_CHECK(points[v] < p_hull.points.getSize());
    }
  }
}

void build(zor::IMeshSlice3D<float>* p_slice, uint8_t p_choice) {
  MeshBufferDevice* device = new MeshBufferDevice();
  zor::IGraphicsContext* context = zor_createObject<zor::IGraphicsContext>();
  ZOR_FUZZ_CHECK(context != nullptr);
  context->setDevice(device);
  ZOR_FUZZ_CHECK(context->initialize(nullptr, zor::GraphicsDeviceSettings()));
  zor::IMaterial* material = zor_createObject<zor::IMaterial>();
  zor::IMeshGraphicsAttribute* attribute = zor_createObject<zor::IMeshGraphicsAttribute>();
  ZOR_FUZZ_CHECK(material != nullptr && attribute != nullptr);
  fillLayout(material->getMutableVertexAttributesLayout(FALSE), p_choice);
  attribute->getMutableMaterial().refObject(material, material->getGUID());

  // As many hull points as the slice names (at most 65536), one fewer at times.
  uint32_t highest = 0;
  for (uint64_t v = 0; v < p_slice->getVerticesCount(); ++v) {
    highest = highest > p_slice->getVertices()[v] ? highest : p_slice->getVertices()[v];
  }
  zor::PolygonHull3D<float> hull;
  const uint64_t wanted = (p_choice & 4) != 0 ? uint64_t(highest) : uint64_t(highest) + 1;
  const uint32_t points = static_cast<uint32_t>(wanted < 65536 ? wanted : 65536);
  ZOR_FUZZ_CHECK(hull.points.resize(points));
  for (uint32_t p = 0; p < points; ++p) {
    hull.points[p] = zor::Vector3<float>(float(p), 1, 2);
  }

  zor::MeshVertexBuffers buffers;
  bool built = buffers.update(context, hull, p_slice, attribute);
  checkBuilt(*device, p_slice, hull, built, 0, 0);

  // A change: vertices grown or shrunk, ranges anywhere, flags raised or not.
  const size_t indexBuffers = device->m_indexBuffers.size();
  const size_t indexWrites = device->m_indexWrites.size();
  const uint64_t count = p_slice->getVerticesCount();
  if ((p_choice & 8) != 0 && count < 4096) {
    p_slice->setVerticesCount(static_cast<uint32_t>((p_choice & 16) != 0 ? count * 2 + 1 : count / 2));
  }
  p_slice->getMutableVerticesDirtyRanges()->pushBack(zor::Pair<uint32_t, uint32_t>(p_choice, 0xFFFFFFFFu));
  p_slice->getMutableNormalsDirtyRanges()->pushBack(zor::Pair<uint32_t, uint32_t>(0xFFFFFFF0u, 0x20u));
  p_slice->getMutableTexCoordsDirtyRanges(0)->pushBack(zor::Pair<uint32_t, uint32_t>(1, p_choice));
  p_slice->setVertexBufferUpdateMode((p_choice & 32) != 0 ? 1 : 0);
  p_slice->setVertexBufferDirty((p_choice & 64) != 0 ? TRUE : FALSE);
  p_slice->setIndexBufferDirty((p_choice & 128) != 0 ? TRUE : FALSE);
  built = buffers.update(context, hull, p_slice, attribute);
  checkBuilt(*device, p_slice, hull, built, indexBuffers, indexWrites);

  p_slice->setDeviceVertexBuffer(nullptr);
  p_slice->setDeviceIndexBuffer(nullptr);
  buffers.clear();
  attribute->release();
  material->release();
  context->release();
  device->release();
}

}  // namespace zor_mesh_vertex_build_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_mesh_vertex_build_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::graphicsInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  const uint8_t choice = p_size != 0 ? p_data[p_size - 1] : 0;
  for (const char* reader : READERS) {
    zor::IObject* object = readRoot(reader, p_data, p_size);
    if (object == nullptr) {
      continue;
    }
    ZOR_FUZZ_CHECK(object->getClassGUID() == ZOR_MESH_SLICE_3D_CLASS_GUID);
    if (auto* slice = dynamic_cast<zor::IMeshSlice3D<float>*>(object)) {
      build(slice, choice);
    }
    object->release();
  }
  return 0;
}
