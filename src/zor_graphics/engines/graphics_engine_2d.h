// GraphicsEngine2D draws the current 2D scene into a 2D rendering layer: it walks the unfolded list
// the 2D geometry engine built and turns each element into one command of the graphics context,
// placed by the element's "cropRect" (the illustrator, which draws canvases, places by the
// rectangle the compositor computed). Clip entries of the list are not this engine's. A pointer
// question set before a drawing reaches the text commands of that drawing only.
//
// Elements of a double-precision scene are checked and not drawn. Without a graphics context
// nothing is begun: the engine answers null or false with a WARN, as without a resources handler.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/graphics/device/i_graphics_engine_2d.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/math/vector2.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_graphics/engines/graphics_engine.h"

namespace zor {

struct GraphicsEngine2DLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("GraphicsEngine2D", ZOR_GRAPHICS_ENGINE_2D_CLASS_GUID)

  GraphicsEngine2DLevel() = default;
  GraphicsEngine2DLevel(const GraphicsEngine2DLevel&) = delete;
  GraphicsEngine2DLevel& operator=(const GraphicsEngine2DLevel&) = delete;

  void init_This() { m_pointerQuery = nullptr; }
  void release_This();

  // Owned; serves one drawScene.
  PointerFeedbackQuery* m_pointerQuery = nullptr;
};

class GraphicsEngine2D final
    : public ObjectLevelT<GraphicsEngine2D, GraphicsEngineT<IGraphicsEngine2D>, GraphicsEngine2DLevel> {
 public:
  IObject* clone() const override {
    GraphicsEngine2D* copy = new GraphicsEngine2D();
    copy->copyUnsafe(this);
    return copy;
  }

  IDraw2DRenderingLayer* renderSceneIntoLayer(int64_t p_time) override;
  bool_t drawScene() override;
  bool_t setPointerFeedbackQuery(const Vector2<float>& p_position, int32_t p_value, bool_t p_flag) override;
  PointerFeedbackQuery* takePointerFeedbackQuery() override;
  PointerFeedbackQuery* getPointerFeedbackQuery() const override { return getLevel().m_pointerQuery; }
  bool_t pushBackEndFrameCallback(EndFrameCallback_FUNC p_callback, RefCountedData* p_data) override;
  GraphicsEngine2DReserved* getGraphicsEngine2DReserved() const override { return getLevelReserved(); }

 private:
  GraphicsEngineLevel& base() { return GraphicsEngineT<IGraphicsEngine2D>::getLevel(); }
  const GraphicsEngineLevel& base() const { return GraphicsEngineT<IGraphicsEngine2D>::getLevel(); }
  // The scene's number type (10 float, 11 double), or 0 after a refusal, logged.
  uint32_t checkScene() const;
};

}  // namespace zor
