// GraphicsEngine3D turns the current 3D scene into one 3D rendering layer of the graphics context:
// an environment from the scene's view (projection and world-view matrices, fog, the first light
// volume with a texture, the time), then, for every unfolded record of an element or of its loop
// copy, each slice of an exactly-mesh element drawn with its device buffers (rebuilt first when the
// slice changed), the element's mesh graphics attribute as material, the record's transform and,
// for a skinned mesh, one storage buffer of bone matrices shared by all its slices. A record that
// asks for it clears the depth buffer after each slice drawn.
//
// Single-precision scenes are drawn; a double-precision scene gets its layer and environment, its
// records are checked, and nothing is drawn in it. Without a graphics context nothing is begun: the
// engine answers null or false with a WARN, as without a resources handler.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/device/i_graphics_engine_3d.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/project/i_mesh_slice_3d.h"
#include "zor_common/project/unfolded_element_3d_metadata.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/shape3d/polygon_hull3d.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_graphics/engines/graphics_engine.h"
#include "zor_graphics/engines/mesh_vertex_buffers.h"

namespace zor {

class IScene3DBase;

struct GraphicsEngine3DLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("GraphicsEngine3D", ZOR_GRAPHICS_ENGINE_3D_CLASS_GUID)

  GraphicsEngine3DLevel();
  GraphicsEngine3DLevel(const GraphicsEngine3DLevel&) = delete;
  GraphicsEngine3DLevel& operator=(const GraphicsEngine3DLevel&) = delete;

  void init_This() {}
  void release_This() { m_vertexBuffers.clear(); }

  // The device buffers of the slices drawn, and the working arrays kept from frame to frame.
  MeshVertexBuffers m_vertexBuffers;
  Array<Matrix4x4<float>> m_bones;
};

class GraphicsEngine3D final
    : public ObjectLevelT<GraphicsEngine3D, GraphicsEngineT<IGraphicsEngine3D>, GraphicsEngine3DLevel> {
 public:
  IObject* clone() const override {
    GraphicsEngine3D* copy = new GraphicsEngine3D();
    copy->copyUnsafe(this);
    return copy;
  }

  // As the base does; the buffers that no slice holds any more are let go at the end.
  void endIteration() override;

  IDraw3DRenderingLayer* renderSceneIntoLayer(int64_t p_time) override;
  bool_t drawScene() override;
  GraphicsEngine3DReserved* getGraphicsEngine3DReserved() const override { return getLevelReserved(); }

  // Draws the slices of one element of the scene into the current 3D layer.
  void drawElement(IElement3D<float>* p_element, const UnfoldedElement3DMetadata<float>& p_metadata,
                   IElement3D<float>* p_second);
  // Brings the slice's device buffers in step with its data; false when that fails.
  bool_t updateVertexBuffer(const PolygonHull3D<float>& p_hull, IMeshSlice3D<float>* p_slice,
                            IMeshGraphicsAttribute* p_attribute);

 private:
  GraphicsEngineLevel& base() { return GraphicsEngineT<IGraphicsEngine3D>::getLevel(); }
  const GraphicsEngineLevel& base() const { return GraphicsEngineT<IGraphicsEngine3D>::getLevel(); }
  // The current scene when it can be drawn, with its template type; null, logged, otherwise.
  IScene* checkedScene(VariableTypeEnum& p_type) const;
  void fillEnvironment(IScene* p_scene, VariableTypeEnum p_type, Draw3DEnvironment& p_environment);
};

}  // namespace zor
