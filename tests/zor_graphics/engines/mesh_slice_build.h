// What a mesh slice's device buffers are built with, as the mesh buffer tests and the vertex build
// benchmark set it up: a real graphics context over a mesh buffer device, a material whose vertex
// layout starts with POSITION (slot 0) and NORMAL (slot 1), a mesh attribute naming that material,
// the slice and its hull. It needs no test framework, so the benchmark uses it too.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/project/i_mesh_slice_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/engines/mesh_buffer_device.h"
#include "zor_graphics/engines/mesh_vertex_buffers.h"

namespace zor_graphics_test {

struct MeshSliceBuild {
  // Takes p_device (held from then on); false when the context or an object cannot be made.
  bool open(MeshBufferDevice* p_device) {
    using namespace zor;
    m_device = p_device;
    m_context = zor_createObject<IGraphicsContext>();
    if (m_context == nullptr) {
      return false;
    }
    m_context->setDevice(m_device);
    if (!m_context->initialize(nullptr, GraphicsDeviceSettings())) {
      return false;
    }
    m_material = zor_createObject<IMaterial>();
    m_attribute = zor_createObject<IMeshGraphicsAttribute>();
    if (m_material == nullptr || m_attribute == nullptr) {
      return false;
    }
    IVertexAttributesLayout* layout = m_material->getMutableVertexAttributesLayout(FALSE);
    layout->insertVertexAttribute(VertexAttributeFormatEnum::POSITION, VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT, 0, 1);
    layout->insertVertexAttribute(VertexAttributeFormatEnum::NORMAL, VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT, 1, 1);
    m_attribute->getMutableMaterial().refObject(m_material, m_material->getGUID());
    return true;
  }
  void close() {
    for (zor::IObject* object : {static_cast<zor::IObject*>(m_slice), static_cast<zor::IObject*>(m_attribute),
                                 static_cast<zor::IObject*>(m_material)}) {
      if (object != nullptr) {
        object->release();
      }
    }
    m_buffers.clear();
    if (m_context != nullptr) {
      m_context->release();
    }
    if (m_device != nullptr) {
      m_device->release();
    }
  }
  zor::bool_t update() { return m_buffers.update(m_context, m_hull, m_slice, m_attribute); }

  MeshBufferDevice* m_device = nullptr;
  zor::IGraphicsContext* m_context = nullptr;
  zor::IMaterial* m_material = nullptr;
  zor::IMeshGraphicsAttribute* m_attribute = nullptr;
  zor::IMeshSlice3D<float>* m_slice = nullptr;
  zor::PolygonHull3D<float> m_hull;
  zor::MeshVertexBuffers m_buffers;
};

}  // namespace zor_graphics_test
