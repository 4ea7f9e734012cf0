// The drawing elements' attribute slots and paths.
#include "zor_project/drawing/drawing_slots.h"

#include "zor_common/base/log.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/object/cached_cast.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_project/element/element.h"

namespace zor {

namespace {

// The names the warnings print, in slot order: 0 is fill, 3 is selection. The index is not
// checked, so p_slot must be below TEXT_GRAPHICS.
const String& slotName(uint32_t p_slot) {
  static const String s_names[DrawingSlots::TEXT_GRAPHICS] = {String("fill"), String("stroke"), String("cursor"),
                                                               String("selection")};
  return s_names[p_slot];
}

// Must keep the order of slotName: findPathSlot returns an index into this table, and the warnings
// look up the same index there.
const String& slotRoot(uint32_t p_slot) {
  static const String s_roots[DrawingSlots::TEXT_GRAPHICS] = {
      String("graphicsAttributes[fill]"), String("graphicsAttributes[stroke]"), String("graphicsAttributes[cursor]"),
      String("graphicsAttributes[selection]")};
  return s_roots[p_slot];
}

// The attribute arrays live in the level of the Element inside p_element, not in the outer object,
// so it is looked up by class GUID. p_element must have one.
ElementLevel& elementLevel(IObject* p_element) {
  IObject* found = p_element->findInterfaceObjectByClassGUID(ZOR_ELEMENT_CLASS_GUID);
  Element* element = zor_cachedCast<Element>(found);
  ZOR_ASSERT(element != NULL);
  return element->getLevel();
}

// Null stands alike for a missing array, an index past its end and an empty slot.
IObject* slotOf(IArrayOfObjects* p_attributes, uint32_t p_index) {
  return p_attributes != nullptr && p_index < p_attributes->getSize() ? p_attributes->get(p_index) : nullptr;
}

// Empties the slots from the end down to p_keep; an emptied last slot shortens the array.
void trim(IArrayOfObjects* p_attributes, uint32_t p_keep, const char* p_kind) {
  if (p_attributes == nullptr || p_attributes->getSize() <= p_keep) {
    return;
  }
  // Names the last slot kept: p_keep 2 prints slot 1. Zero is handled apart because p_keep - 1
  // would wrap around.
  ZOR_LOG_WARN("%s attributes beyond slot %u dropped: the element keeps %u", p_kind,
               static_cast<unsigned>(p_keep == 0 ? 0 : p_keep - 1), static_cast<unsigned>(p_keep));
  // The size is read again each turn: with 4 slots and p_keep 2, slot 3 goes first, then slot 2.
  while (p_attributes->getSize() > p_keep) {
    p_attributes->replace(static_cast<uint32_t>(p_attributes->getSize() - 1), nullptr);
  }
}

}  // namespace

IGraphicsAttribute* DrawingSlots::getGraphics(IObject* p_element, uint32_t p_count, uint32_t p_index) {
  // Tested against the kind's slot count, not the array's size, so an attribute stored beyond the
  // count is not handed out.
  if (p_index >= p_count) {
    return nullptr;
  }
  IObject* attribute = slotOf(elementLevel(p_element).m_graphicsAttributes, p_index);
  return zor_cachedCast<IGraphicsAttribute>(attribute);
}

void DrawingSlots::setGraphics(IObject* p_element, uint32_t p_count, uint32_t p_index,
                               IGraphicsAttribute* p_attribute) {
  if (p_index >= p_count) {
    return;
  }
  // A reference to the level's own pointer, so the array created below is stored in the element
  // and not just in a local.
  IArrayOfObjects*& attributes = elementLevel(p_element).m_graphicsAttributes;
  if (attributes == nullptr) {
    attributes = zor_createObject<IArrayOfObjects>();
    if (attributes == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_graphicsAttributes != NULL");
    }
  }
  // The index may lie past the present end, as with slot 1 of an array just created, so this
  // relies on replace to lengthen it.
  attributes->replace(p_index, p_attribute);
}

IPhysicsAttribute* DrawingSlots::getPhysics(IObject* p_element, uint32_t p_mask, uint32_t p_index) {
  // The test against 32 comes first, as shifting a 32-bit value by 32 or more is undefined. A mask
  // of 5, binary 101, admits slots 0 and 2 and refuses 1.
  if (p_index >= 32 || (p_mask & (1u << p_index)) == 0) {
    return nullptr;
  }
  IObject* attribute = slotOf(elementLevel(p_element).m_physicsAttributes, p_index);
  return zor_cachedCast<IPhysicsAttribute>(attribute);
}

void DrawingSlots::setPhysics(IObject* p_element, uint32_t p_mask, uint32_t p_index,
                              IPhysicsAttribute* p_attribute) {
  // A slot outside the mask is ignored without a warning, and the caller gets no sign of it.
  if (p_index >= 32 || (p_mask & (1u << p_index)) == 0) {
    return;
  }
  IArrayOfObjects*& attributes = elementLevel(p_element).m_physicsAttributes;
  if (attributes == nullptr) {
    attributes = zor_createObject<IArrayOfObjects>();
    if (attributes == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_physicsAttributes != NULL");
    }
  }
  attributes->replace(p_index, p_attribute);
}

// p_rest is meaningful only when a slot is returned. p_count narrows the search, so with 2 a
// cursor path gives UINT32_MAX; it must not exceed TEXT_GRAPHICS, the size of the table.
uint32_t DrawingSlots::findPathSlot(const String& p_path, uint32_t p_count, String& p_rest) {
  String root;
  String::getStringPathRoot(p_path, root, p_rest);
  for (uint32_t slot = 0; slot < p_count; ++slot) {
    if (root == slotRoot(slot)) {
      return slot;
    }
  }
  return UINT32_MAX;
}

// Stays silent on a missing attribute. UINT32_MAX from findPathSlot also ends as null, since
// getGraphics refuses it.
VariableReference* DrawingSlots::referAttribute(IObject* p_element, uint32_t p_count, uint32_t p_slot,
                                                const String& p_rest) {
  IGraphicsAttribute* attribute = getGraphics(p_element, p_count, p_slot);
  return attribute != nullptr ? attribute->getVariableReference(p_rest) : nullptr;
}

// p_slot must be a slot of the name table, so a caller has to sort out UINT32_MAX from
// findPathSlot first. When the attribute is missing, p_value is not released here.
bool_t DrawingSlots::setAttributeValue(IObject* p_element, uint32_t p_count, uint32_t p_slot, const String& p_rest,
                                       VariableValue* p_value) {
  IGraphicsAttribute* attribute = getGraphics(p_element, p_count, p_slot);
  if (attribute == nullptr) {
    ZOR_LOG_WARN("Unable to find '%s' attribute", slotName(p_slot).getData());
    return FALSE;
  }
  return attribute->setVariableValue(p_rest, p_value);
}

VariableReference* DrawingSlots::referAttributeNamingMissing(IObject* p_element, uint32_t p_count, uint32_t p_slot,
                                                            const String& p_rest) {
  IGraphicsAttribute* attribute = getGraphics(p_element, p_count, p_slot);
  if (attribute == nullptr) {
    ZOR_LOG_WARN("Unable to find '%s' attribute", slotName(p_slot).getData());
    return nullptr;
  }
  return attribute->getVariableReference(p_rest);
}

void DrawingSlots::trimToSlots(IObject* p_element, uint32_t p_count, uint32_t p_mask) {
  ElementLevel& level = elementLevel(p_element);
  trim(level.m_graphicsAttributes, p_count, "Graphics");
  uint32_t keep = 0;
  // Counts up to the highest set bit: a mask of 5 shifts to 5, 2, 1, then 0, so keep is 3 and slot
  // 1, though not in the mask, is not emptied. The bound of 32 ends the loop when bit 31 is set.
  while (keep < 32 && (p_mask >> keep) != 0) {
    ++keep;
  }
  trim(level.m_physicsAttributes, keep, "Physics");
}

}  // namespace zor
