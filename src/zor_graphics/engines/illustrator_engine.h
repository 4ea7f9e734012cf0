// IllustratorEngine draws the current canvas (a GUI page, the remote screen among its elements)
// into a 2D rendering layer: it walks the unfolded list the compositor built, draws each element
// at the rectangle the compositor computed for it, and turns the list's clip entries into clip
// commands (a text element clips to its page's inner area). A pointer question set before a
// drawing reaches the text commands of that drawing only.
#pragma once

#include <cstdint>

#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/layout/rect.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_graphics/engines/element_2d_drawing.h"
#include "zor_graphics/engines/graphics_engine.h"

namespace zor {

struct IllustratorEngineLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("IllustratorEngine", ZOR_ILLUSTRATOR_ENGINE_CLASS_GUID)

  IllustratorEngineLevel() = default;
  IllustratorEngineLevel(const IllustratorEngineLevel&) = delete;
  IllustratorEngineLevel& operator=(const IllustratorEngineLevel&) = delete;

  void init_This() { m_pointerQuery = nullptr; }
  void release_This();

  // Owned; serves one drawCanvas.
  PointerFeedbackQuery* m_pointerQuery = nullptr;
  // The parts of the last drawn list's entries, kept for the next drawing of the same page.
  Element2DPartsList m_parts;
};

// The rectangle a clip entry of p_element clips to: the computed rectangle, narrowed by the page
// margins for a text element.
Rect<float> zor_getCanvasClipRect(IElement2D<float>* p_element);

class IllustratorEngine final
    : public ObjectLevelT<IllustratorEngine, GraphicsEngineT<IIllustratorEngine>, IllustratorEngineLevel> {
 public:
  IDraw2DRenderingLayer* renderCanvasIntoLayer(int64_t p_time) override;
  bool_t drawCanvas() override;
  bool_t setPointerFeedbackQuery(const Vector2<float>& p_position, int32_t p_value, bool_t p_flag) override;
  PointerFeedbackQuery* takePointerFeedbackQuery() override;
  PointerFeedbackQuery* getPointerFeedbackQuery() const override { return getLevel().m_pointerQuery; }
  bool_t pushBackEndFrameCallback(EndFrameCallback_FUNC p_callback, RefCountedData* p_data) override;
  IllustratorEngineReserved* getIllustratorEngineReserved() const override { return getLevelReserved(); }

 private:
  // The canvas's number type (10 float, 11 double), or 0 after a refusal, logged with p_what
  // ("scene" or "canvas") in the unsupported-type message.
  uint32_t checkCanvas(const char* p_what) const;
};

}  // namespace zor
