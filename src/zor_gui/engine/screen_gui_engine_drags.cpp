// Drags that change a page's layout: moving and resizing a form window by its zones, and the
// separators of a docking layout. A left press on a zone starts the drag, each captured move
// writes the pressed widget's stored layout from the geometry noted at the press, and the page's
// next turn lays it out again.
#include <cmath>
#include <cstdint>

#include "zor_common/gui/i_docking_layout_widget.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/project/element_2d_reserved.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/text/string.h"
#include "zor_gui/engine/screen_gui_engine.h"
#include "zor_gui/widgets/widget_kinds.h"

namespace zor {

namespace {

// A zone of a form window and how a drag on it moves each edge: the pointer's travel in widget
// units times these factors is added to x, y, width and height.
struct DragZone {
  const char* m_eventString;
  int32_t m_code;
  SystemPointerCursorEnum m_shape;
  int8_t m_x;
  int8_t m_y;
  int8_t m_width;
  int8_t m_height;
};

constexpr int32_t kMoveZone = 9;

const DragZone kZones[] = {
    {"WidgetResizeLeftTop", 1, SystemPointerCursorEnum::SIZE_NWSE, 1, 1, -1, -1},
    {"WidgetResizeRightBottom", 2, SystemPointerCursorEnum::SIZE_NWSE, 0, 0, 1, 1},
    {"WidgetResizeRightTop", 3, SystemPointerCursorEnum::SIZE_NESW, 0, 1, 1, -1},
    {"WidgetResizeLeftBottom", 4, SystemPointerCursorEnum::SIZE_NESW, 1, 0, -1, 1},
    {"WidgetResizeTop", 5, SystemPointerCursorEnum::SIZE_NS, 0, 1, 0, -1},
    {"WidgetResizeBottom", 6, SystemPointerCursorEnum::SIZE_NS, 0, 0, 0, 1},
    {"WidgetResizeLeft", 7, SystemPointerCursorEnum::SIZE_WE, 1, 0, -1, 0},
    {"WidgetResizeRight", 8, SystemPointerCursorEnum::SIZE_WE, 0, 0, 1, 0},
    {"WidgetMove", kMoveZone, SystemPointerCursorEnum::ARROW, 1, 1, 0, 0},
};

const char* const kHSeparator = "DockingLayoutHSeparator";
const char* const kVSeparator = "DockingLayoutVSeparator";

// A separator keeps this many units from either edge of its layout.
constexpr float kSeparatorMargin = 64.0f;

// The zone named p_eventString (resize zones only unless p_move), or null.
const DragZone* findZone(const String& p_eventString, bool_t p_resize, bool_t p_move) {
  for (const DragZone& zone : kZones) {
    const bool_t move = zone.m_code == kMoveZone;
    if ((move ? p_move : p_resize) && p_eventString == zone.m_eventString) {
      return &zone;
    }
  }
  return nullptr;
}

const DragZone* findZoneByCode(int32_t p_code) {
  for (const DragZone& zone : kZones) {
    if (zone.m_code == p_code) {
      return &zone;
    }
  }
  return nullptr;
}

// One side of a drag on a zone: the new position and size from those at the press. A size stops
// at the rectangle's minimum (never below zero), and an edge that moves with the pointer then
// stays where that size puts it, so the opposite edge does not move.
void dragSide(float p_travel, int8_t p_moves, int8_t p_grows, float p_start, float p_startSize, float p_minimum,
              float& p_position, float& p_size) {
  float size = p_startSize + static_cast<float>(p_grows) * p_travel;
  float position = p_start + static_cast<float>(p_moves) * p_travel;
  if (p_grows != 0) {
    const float floor = p_minimum > 0.0f ? p_minimum : 0.0f;
    if (size < floor) {
      size = floor;
      if (p_moves != 0) {
        position = p_start + p_startSize - floor;
      }
    }
    p_size = size;
  }
  if (p_moves != 0) {
    p_position = position;
  }
}

// The pointer's travel from the press in widget units, truncated toward zero; a scale that is not
// a positive number counts as 1.
float travel(int32_t p_now, int32_t p_atPress, float p_scale) {
  const float pixels = static_cast<float>(static_cast<int64_t>(p_now) - static_cast<int64_t>(p_atPress));
  const float scale = p_scale > 0.0f ? p_scale : 1.0f;
  return std::trunc(pixels / scale);
}

// p_start moved by p_travel, kept kSeparatorMargin from the layout's edges in p_extent; a
// far-anchored separator (p_fromFarEdge) counts back from the far edge, in negative values. A
// layout too small for both margins holds it at the near one.
float clampSeparator(float p_start, float p_travel, float p_extent, bool_t p_fromFarEdge) {
  float value = p_start + p_travel;
  if (p_fromFarEdge) {
    value = std::fmin(value, -kSeparatorMargin);
    return std::fmax(value, kSeparatorMargin - p_extent);
  }
  value = std::fmin(value, p_extent - kSeparatorMargin);
  return std::fmax(value, kSeparatorMargin);
}

}  // namespace

SystemPointerCursorEnum ScreenGuiEngine::findDragPointerShape(ScreenGuiEngine* p_engine, IWidget<float>* p_widget) {
  if (p_engine == nullptr || p_widget == nullptr) {
    return SystemPointerCursorEnum::ARROW;
  }
  const HitTestEvent* hit = p_engine->getLevel().m_hitTestEvent;
  static const String s_none;
  const String& zone = hit != nullptr ? hit->getEventString() : s_none;
  if (IFormWindowWidget<float>* form =
          zor_asWidgetKind<IFormWindowWidget<float>>(p_widget, ZOR_FORM_WINDOW_WIDGET_CLASS_GUID)) {
    const DragZone* found = form->isSizeable() ? findZone(zone, TRUE, FALSE) : nullptr;
    return found != nullptr ? found->m_shape : SystemPointerCursorEnum::ARROW;
  }
  if (p_widget->findClassGUID(ZOR_DOCKING_LAYOUT_WIDGET_CLASS_GUID)) {
    if (zone == kHSeparator) {
      return SystemPointerCursorEnum::SIZE_NS;
    }
    return zone == kVSeparator ? SystemPointerCursorEnum::SIZE_WE : SystemPointerCursorEnum::ARROW;
  }
  if (p_widget->findClassGUID(ZOR_TEXT_BOX_WIDGET_CLASS_GUID)) {
    return SystemPointerCursorEnum::IBEAM;
  }
  return SystemPointerCursorEnum::ARROW;
}

void ScreenGuiEngine::beginWidgetDrag(ScreenGuiEngine* p_engine, IWidget<float>* p_widget) {
  if (p_engine == nullptr || p_widget == nullptr) {
    return;
  }
  ScreenGuiEngineLevel& level = p_engine->getLevel();
  const HitTestEvent* hit = level.m_hitTestEvent;
  if (hit == nullptr) {
    return;
  }
  const String& zone = hit->getEventString();
  SystemPointerCursorEnum shape = SystemPointerCursorEnum::ARROW;
  if (IFormWindowWidget<float>* form =
          zor_asWidgetKind<IFormWindowWidget<float>>(p_widget, ZOR_FORM_WINDOW_WIDGET_CLASS_GUID)) {
    const DragZone* found = findZone(zone, form->isSizeable(), form->isMoveable());
    if (found == nullptr) {
      return;
    }
    level.m_dragKind = 1;
    level.m_dragZone = found->m_code;
    shape = found->m_shape;
  } else if (IDockingLayoutWidget<float>* docking =
                 zor_asWidgetKind<IDockingLayoutWidget<float>>(p_widget, ZOR_DOCKING_LAYOUT_WIDGET_CLASS_GUID)) {
    const int32_t index = hit->getIndex();
    if (zone == kHSeparator && index >= 0 && static_cast<uint64_t>(index) < docking->getHSeparators().getSize()) {
      level.m_dragKind = 3;
      level.m_pressSeparatorPosition = docking->getHSeparators()[static_cast<uint64_t>(index)].y;
      shape = SystemPointerCursorEnum::SIZE_NS;
    } else if (zone == kVSeparator && index >= 0 &&
               static_cast<uint64_t>(index) < docking->getVSeparators().getSize()) {
      level.m_dragKind = 4;
      level.m_pressSeparatorPosition = docking->getVSeparators()[static_cast<uint64_t>(index)].x;
      shape = SystemPointerCursorEnum::SIZE_WE;
    } else {
      // A separator the layout does not have starts no drag.
      return;
    }
    level.m_dragZone = index;
  } else {
    return;
  }
  if (level.m_screenWindow != nullptr) {
    (void)level.m_screenWindow->setSystemPointerCursor(shape, FALSE);
  }
}

void ScreenGuiEngine::stepWidgetDrag(ScreenGuiEngine* p_engine, int32_t p_x, int32_t p_y) {
  if (p_engine == nullptr) {
    return;
  }
  ScreenGuiEngineLevel& level = p_engine->getLevel();
  IWidget<float>* pressed = level.m_pressedWidget;
  if (pressed == nullptr || level.m_dragKind == 0) {
    return;
  }
  Element2DReserved<float>* solved = pressed->getElement2DReserved();
  const float scale = solved != nullptr ? solved->getDisplayScaling() : 1.0f;
  const float dx = travel(p_x, level.m_pressX, scale);
  const float dy = travel(p_y, level.m_pressY, scale);
  if (level.m_dragKind == 1) {
    const DragZone* zone = findZoneByCode(level.m_dragZone);
    if (zone == nullptr) {
      return;
    }
    if (level.m_screenWindow != nullptr) {
      (void)level.m_screenWindow->setSystemPointerCursor(zone->m_shape, FALSE);
    }
    ExtRect<float>& rect = pressed->getMutableBoundary();
    const Rect<float>& start = level.m_pressRect;
    dragSide(dx, zone->m_x, zone->m_width, start.x, start.width, rect.minWidth, rect.x, rect.width);
    dragSide(dy, zone->m_y, zone->m_height, start.y, start.height, rect.minHeight, rect.y, rect.height);
    return;
  }
  IDockingLayoutWidget<float>* docking =
      zor_asWidgetKind<IDockingLayoutWidget<float>>(pressed, ZOR_DOCKING_LAYOUT_WIDGET_CLASS_GUID);
  if (docking == nullptr || level.m_dragZone < 0 || solved == nullptr) {
    return;
  }
  const uint64_t index = static_cast<uint64_t>(level.m_dragZone);
  const Rect<float>& area = solved->getSolvedRect();
  if (level.m_dragKind == 3) {
    Array<ExtPositionY<float>>& separators = docking->getMutableHSeparators();
    if (index >= separators.getSize()) {
      return;
    }
    ExtPositionY<float>& separator = separators[index];
    separator.y = clampSeparator(level.m_pressSeparatorPosition, dy, area.height, separator.yAnchor == 1);
  } else if (level.m_dragKind == 4) {
    Array<ExtPositionX<float>>& separators = docking->getMutableVSeparators();
    if (index >= separators.getSize()) {
      return;
    }
    ExtPositionX<float>& separator = separators[index];
    separator.x = clampSeparator(level.m_pressSeparatorPosition, dx, area.width, separator.xAnchor == 1);
  } else {
    return;
  }
  pressed->updateUnfoldedAspect();
  raiseResize(p_engine, pressed);
}

}  // namespace zor
