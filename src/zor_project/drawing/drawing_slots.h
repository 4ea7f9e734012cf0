// The attribute slots and paths that the 2D drawing elements share, compiled once: each kind keeps
// a fixed number of graphics slots (fill, stroke, and for text cursor and selection) and a set of
// physics slots, reaches its graphics attributes through "graphicsAttributes[<slot name>].<rest>",
// and after a read keeps no attribute beyond its table, since a page file may store longer arrays.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/project/i_element.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/project/i_physics_attribute.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_value.h"

namespace zor {

struct DrawingSlots {
  // The graphics slots of a kind: the first p_count of "fill", "stroke", "cursor", "selection".
  static constexpr uint32_t SHAPE_GRAPHICS = 2;
  static constexpr uint32_t TEXT_GRAPHICS = 4;
  // The physics slots of a kind, one bit a slot.
  static constexpr uint32_t PHYSICS_0 = 1u;
  static constexpr uint32_t PHYSICS_0_1 = 3u;

  // p_element is any object whose chain holds the module's Element (the drawing levels wrap it).
  static IGraphicsAttribute* getGraphics(IObject* p_element, uint32_t p_count, uint32_t p_index);
  static void setGraphics(IObject* p_element, uint32_t p_count, uint32_t p_index, IGraphicsAttribute* p_attribute);
  static IPhysicsAttribute* getPhysics(IObject* p_element, uint32_t p_mask, uint32_t p_index);
  static void setPhysics(IObject* p_element, uint32_t p_mask, uint32_t p_index, IPhysicsAttribute* p_attribute);

  // The slot that the root of p_path names among the first p_count, with the rest of the path;
  // UINT32_MAX for any other root.
  static uint32_t findPathSlot(const String& p_path, uint32_t p_count, String& p_rest);
  // The reference into the attribute at p_slot, or null, silently, when the slot is empty.
  static VariableReference* referAttribute(IObject* p_element, uint32_t p_count, uint32_t p_slot,
                                           const String& p_rest);
  // The value set on the attribute at p_slot; an empty slot logs "Unable to find '<name>' attribute"
  // and gives false.
  static bool_t setAttributeValue(IObject* p_element, uint32_t p_count, uint32_t p_slot, const String& p_rest,
                                  VariableValue* p_value);
  // The reference into the attribute at p_slot; an empty slot logs as the set does and gives null.
  static VariableReference* referAttributeNamingMissing(IObject* p_element, uint32_t p_count, uint32_t p_slot,
                                                        const String& p_rest);

  // Drops the attributes that lie beyond the kind's slots, with a WARN line, after a read.
  static void trimToSlots(IObject* p_element, uint32_t p_count, uint32_t p_mask);

  // Segment counts above this decide too much of the tessellation's allocation to come from a file.
  static constexpr uint32_t MAX_SEGMENTS = 65536;
};

}  // namespace zor
