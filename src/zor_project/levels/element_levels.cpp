/*
 * Writes and reads an animation's playback state, and works on a level's physics attribute array
 * and on GUID references. The write and the read name the same five keys in the same order, so a
 * change to one must be made in the other. The physics functions first go from the wrapped element
 * to its level, where the array lives. Reading a slot accepts a missing array, while setting one
 * creates it.
 */
#include "zor_project/levels/element_levels.h"

#include "zor_common/base/log.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/project/project_value_fields.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_project/element/element.h"

namespace zor {

namespace {

struct PlaybackKeys {
  String m_selectedAnimationAction{"selectedAnimationAction"};
  String m_animationTime{"animationTime"};
  String m_animationStatus{"animationStatus"};
  String m_animationCycle{"animationCycle"};
  String m_playBackwards{"playBackwards"};
};

// The strings are built on the first call and then shared by every write and read.
const PlaybackKeys& keys() {
  static const PlaybackKeys s_keys;
  return s_keys;
}

constexpr RecordFieldRoleEnum CONTENT = RecordFieldRoleEnum::ELEMENT;

// The element level behind a level's wrapped element; the levels wrap the module's own Element.
ElementLevel& elementLevel(IElement* p_element) {
  // An IElement that is not the module's Element gives null here and fails the assertion.
  Element* element = dynamic_cast<Element*>(p_element);
  ZOR_ASSERT(element != NULL);
  return element->getLevel();
}

}  // namespace

bool_t ElementLevels::writePlayback(ISerializer* p_serializer, const String& p_selected, double p_time,
                                    AnimationStatusEnum p_status, AnimationCycleEnum p_cycle, bool_t p_backwards,
                                    bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  const PlaybackKeys& k = keys();
  ISerializer* s = p_serializer;
  const bool_t a = p_attributePass;
  const bool_t h = p_structurePass;
  bool_t& f = p_flag;
  // The chain stops at the first field that fails, and the fields after it are not written.
  return RecordFields::writeString(s, k.m_selectedAnimationAction, p_selected, CONTENT, a, h, f) &&
         RecordFields::writeDouble(s, k.m_animationTime, p_time, CONTENT, a, h, f) &&
         FieldCheckedEnum8<AnimationStatusEnum>::write(s, k.m_animationStatus, p_status,
                                                       &zor_convertAnimationStatusEnum, CONTENT, a, h, f) &&
         FieldCheckedEnum8<AnimationCycleEnum>::write(s, k.m_animationCycle, p_cycle, &zor_convertAnimationCycleEnum,
                                                      CONTENT, a, h, f) &&
         RecordFields::writeBoolean(s, k.m_playBackwards, p_backwards, CONTENT, a, h, f);
}

bool_t ElementLevels::readPlayback(IDeserializer* p_deserializer, String& p_selected, double& p_time,
                                   AnimationStatusEnum& p_status, AnimationCycleEnum& p_cycle, bool_t& p_backwards) {
  const PlaybackKeys& k = keys();
  IDeserializer* d = p_deserializer;
  // Fields read before a failing one keep their new values, as nothing is rolled back here;
  // ElementWrapperLevelT::readSerialized clears the element when its read fails.
  return RecordFields::readString(d, k.m_selectedAnimationAction, p_selected) &&
         RecordFields::readDouble(d, k.m_animationTime, p_time) &&
         FieldCheckedEnum8<AnimationStatusEnum>::read(d, k.m_animationStatus, p_status,
                                                      &zor_convertAnimationStatusEnum) &&
         FieldCheckedEnum8<AnimationCycleEnum>::read(d, k.m_animationCycle, p_cycle, &zor_convertAnimationCycleEnum) &&
         RecordFields::readBoolean(d, k.m_playBackwards, p_backwards);
}

IPhysicsAttribute* ElementLevels::getPhysicsAttribute(IElement* p_element, uint32_t p_index) {
  IArrayOfObjects* attributes = elementLevel(p_element).m_physicsAttributes;
  if (p_index != PHYSICS_SLOT || attributes == nullptr) {
    return nullptr;
  }
  IObject* attribute = attributes->get(PHYSICS_SLOT);
  // An object in the slot that is not a physics attribute is reported as null, like an empty slot.
  return attribute != nullptr ? dynamic_cast<IPhysicsAttribute*>(attribute) : nullptr;
}

void ElementLevels::setPhysicsAttribute(IElement* p_element, uint32_t p_index, IPhysicsAttribute* p_attribute) {
  if (p_index != PHYSICS_SLOT) {
    return;
  }
  // A reference to the level's own pointer, so that an array created below is kept by the level
  // and not lost with a local copy.
  IArrayOfObjects*& attributes = elementLevel(p_element).m_physicsAttributes;
  if (attributes == nullptr) {
    attributes = zor_createObject<IArrayOfObjects>();
    if (attributes == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_physicsAttributes != NULL");
    }
  }
  attributes->replace(PHYSICS_SLOT, p_attribute);
}

void ElementLevels::replaceGUID(ObjectGUIDReference& p_reference, HashMap<GUID_t, GUID_t>& p_map) {
  const GUID_t& guid = p_reference.getGUID();
  // A null GUID is left alone even if the map has an entry for it.
  if (guid == GUID_t()) {
    return;
  }
  // One lookup only, the result is not looked up again: with A to B and B to C in the map, a
  // reference to A becomes B.
  HashMap<GUID_t, GUID_t>::const_iterator found = p_map.findConst(guid);
  if (found != p_map.endConst()) {
    p_reference.setGUID(found->m_second);
  }
}

}  // namespace zor
