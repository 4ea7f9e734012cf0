// Animation<T>: an element's actions by name and a duration of its own. The map's keys are not
// stored: each action carries its name, so a read files every action under the name it has, and
// of two stored actions of one name the first is kept (the other is dropped with a WARN).
// Stored "actions" entries are refused unless every one is an action of T.
#pragma once

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/list.h"
#include "zor_common/project/i_animation.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/animation/animation_action.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_project/animation/animation_collections.h"

namespace zor {

// The steps of the actions entry that do not depend on T.
struct AnimationActionsEntry {
  // The actions of p_actions (may be null) in a list of their own, under p_key.
  static bool_t write(ISerializer* p_serializer, IHashMapOfObjects<String>* p_actions, bool_t p_attributePass,
                      bool_t p_structurePass, bool_t& p_flag);
  // Each action of p_list under its own name; the later of two of one name is dropped with a WARN.
  static IHashMapOfObjects<String>* fileByName(IListOfObjects* p_list, const String& (*p_nameOf)(const IObject*));
  static const String& key();
};

template <typename T>
struct AnimationLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("Animation", ZOR_ANIMATION_CLASS_GUID, T)

#define ZOR_ANIMATION_FIELDS(p_row) \
  p_row(Double, m_duration, "duration", ATTRIBUTE, 0.0, GET_SET(getDuration, setDuration))
  ZOR_RECORD_FIELDS(AnimationLevel, ZOR_ANIMATION_FIELDS)
#undef ZOR_ANIMATION_FIELDS

  AnimationLevel() = default;
  AnimationLevel(const AnimationLevel&) = delete;
  AnimationLevel& operator=(const AnimationLevel&) = delete;

  static const String& nameOf(const IObject* p_action) {
    return dynamic_cast<const IAnimationAction<T>*>(p_action)->getName();
  }

  void init_This() {
    RecordFieldTable::init(*this);
    m_actions = nullptr;
  }
  void release_This() { m_actions.reset(); }
  // The copy owns copies of the actions.
  void copy_This(const AnimationLevel& p_src) {
    RecordFieldTable::copy(*this, p_src);
    m_actions = nullptr;
    if (p_src.m_actions) {
      m_actions =
          RefPtr<IHashMapOfObjects<String>>::adopt(dynamic_cast<IHashMapOfObjects<String>*>(p_src.m_actions->clone()));
    }
  }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    if (!RecordFieldTable::read(*this, p_deserializer)) {
      return FALSE;
    }
    // Under a restriction the list holds actions only.
    static const GUID_t s_action = ZOR_ANIMATION_ACTION_CLASS_GUID;
    static const AllowedClasses s_actions = {&s_action, 1, nullptr, TRUE};
    IListOfObjects* list = nullptr;
    if (!AnimationCollections::readList(p_deserializer, AnimationActionsEntry::key(),
                                        &AnimationCollections::isItemOf<IAnimationAction<T>>, &list, &s_actions)) {
      return FALSE;
    }
    if (list != nullptr) {
      m_actions = RefPtr<IHashMapOfObjects<String>>::adopt(AnimationActionsEntry::fileByName(list, &nameOf));
      list->release();
    }
    return TRUE;
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const {
    return RecordFieldTable::write(*this, p_serializer, p_attributePass, p_structurePass, p_flag) &&
           AnimationActionsEntry::write(p_serializer, m_actions.get(), p_attributePass, p_structurePass, p_flag);
  }

  RefPtr<IHashMapOfObjects<String>> m_actions;
};

template <typename T>
class Animation final : public WrapperLevelT<Animation<T>, WObjectT<IAnimation<T>, IObject>, AnimationLevel<T>> {
  typedef WrapperLevelT<Animation<T>, WObjectT<IAnimation<T>, IObject>, AnimationLevel<T>> Helper;

 public:
  const IHashMapOfObjects<String>* getActions() const override { return this->getLevel().m_actions.get(); }
  IHashMapOfObjects<String>* getMutableActions(bool_t p_addRef) override {
    RefPtr<IHashMapOfObjects<String>>& actions = this->getLevel().m_actions;
    if (!actions) {
      actions = RefPtr<IHashMapOfObjects<String>>::adopt(zor_createObject<IHashMapOfObjects<String>>());
      if (!actions) {
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_actions != NULL");
      }
    }
    if (p_addRef) {
      actions->addRef();
    }
    return actions.get();
  }
  void setActionsItems(const IHashMapOfObjects<String>* p_actions, bool_t p_clone) override {
    getMutableActions(FALSE)->setItems(p_actions, p_clone);
  }
  void releaseActions() override { this->getLevel().m_actions.reset(); }
  AnimationReserved<T>* getAnimationReserved() const override { return this->getLevelReserved(); }

  // A read that fails leaves the animation as clear left it.
  bool_t readSerialized(IDeserializer* p_deserializer) override {
    if (!Helper::readSerialized(p_deserializer)) {
      this->clear();
      return FALSE;
    }
    return TRUE;
  }
  void collectGUIDsWhereAvailable(bool_t p_flag, List<GUID_t>& p_out) const override {
    Helper::collectGUIDsWhereAvailable(p_flag, p_out);
    AnimationCollections::collectGUIDs(this->getLevel().m_actions.get(), p_flag, p_out);
  }
  void replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) override {
    Helper::replaceGUIDsWhereAvailable(p_flag, p_map);
    AnimationCollections::replaceGUIDs(this->getLevel().m_actions.get(), p_flag, p_map);
  }
};

extern template class Animation<float>;
extern template class Animation<double>;

}  // namespace zor
