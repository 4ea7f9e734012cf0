// What the 2D and 3D element levels share about their animation: the animation entry of their
// documents, read only as an animation of the level's own coordinate type, and the selection of
// an action by name.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/project/i_animation.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/object_entries.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/string.h"

namespace zor {

struct AnimationSelection {
  // The animation, a null object when there is none; an element in the text formats' second
  // pass.
  template <typename T>
  static bool_t write(ISerializer* p_serializer, const String& p_key, IAnimation<T>* p_animation,
                      bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    if (p_structurePass) {
      p_flag = TRUE;
      return p_serializer->writeHeaderSingleObject<IAnimation<T>>(p_key, p_animation, p_flag);
    }
    if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
      return TRUE;
    }
    return p_serializer->writeSingleObject<IAnimation<T>>(p_key, p_animation);
  }

  // An entry holding an object that is not an animation of T fails the read with a WARN line
  // naming its class, so nothing else ever sits where the level expects its animation. The
  // animation read, or an entry of no object (null, or of no class that may be made), takes the
  // place of the one held; an absent key keeps it. Under a restriction the entry may make an
  // animation only (its actions and their nodes are held by their own readers), refused by the
  // GUID before it is made otherwise; the level's own set is in force again after it.
  template <typename T>
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, IAnimation<T>*& p_animation) {
    static const GUID_t s_animation = ZOR_ANIMATION_CLASS_GUID;
    static const AllowedClasses s_held = {&s_animation, 1, nullptr, TRUE};
    const ObjectEntryContext context = {ZOR_MODULE_NAME, ZOR_FUNCTION, &ZOR_OBJECT_CLASS_GUID};
    const AllowedClasses* level = zor_getDeserializerHeldClasses(p_deserializer);
    zor_setDeserializerHeldClasses(p_deserializer, &s_held);
    bool_t present = FALSE;
    bool_t found = FALSE;
    IObject* object = nullptr;
    const bool_t read = zor_readObjectEntry(p_deserializer, p_key, present, found, &object, String(), context);
    zor_setDeserializerHeldClasses(p_deserializer, level);
    if (!read || !present) {
      if (object != nullptr) {
        object->release();
      }
      return read;
    }
    IAnimation<T>* animation = object != nullptr ? dynamic_cast<IAnimation<T>*>(object) : nullptr;
    if (object != nullptr && animation == nullptr) {
      ZOR_LOG_WARN("Entry %s of class %s is no animation of this element, read refused", p_key.getData(),
                   object->getClassName().getData());
      object->release();
      return FALSE;
    }
    replace(p_animation, animation);
    return TRUE;
  }

  template <typename A>
  static void replace(A*& p_held, A* p_taken) {
    if (p_held != nullptr) {
      p_held->release();
    }
    p_held = p_taken;
  }

  // Drops the selected action, stores p_name and zeroes the time, then holds the action of that
  // name when there is one (TRUE, as without an animation, an action map or a name); FALSE when
  // the map has no action of that name.
  template <typename T>
  static bool_t select(IAnimation<T>* p_animation, const String& p_name, String& p_selectedName,
                       IAnimationAction<T>*& p_selected, double& p_time) {
    if (p_selected != nullptr) {
      p_selected->release();
      p_selected = nullptr;
    }
    p_selectedName = p_name;
    p_time = 0.0;
    if (p_animation == nullptr || p_animation->getActions() == nullptr || p_name.getLength() == 0) {
      return TRUE;
    }
    IHashMapOfObjects<String>* actions = p_animation->getMutableActions(FALSE);
    IHashMapOfObjects<String>::iterator it = actions->find(p_name);
    if (it == actions->end() || it->m_second == nullptr) {
      return FALSE;
    }
    if (!it->m_second->findClassGUID(ZOR_ANIMATION_ACTION_CLASS_GUID)) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION,
                        "it->m_second->findClassGUID(IAnimationAction<T>::getClassGUIDStatic())");
    }
    IAnimationAction<T>* action = dynamic_cast<IAnimationAction<T>*>(it->m_second);
    if (action == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION,
                        "it->m_second->findClassGUID(IAnimationAction<T>::getClassGUIDStatic())");
    }
    action->addRef();
    p_selected = action;
    return TRUE;
  }
};

}  // namespace zor
