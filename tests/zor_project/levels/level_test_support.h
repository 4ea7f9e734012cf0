// Shared by the element level tests: scripted animations and actions that answer names and
// durations as a test sets them, standing in for the animation classes, which are not built yet.
#pragma once

#include <gtest/gtest.h>

#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/project/i_animation.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_core/recording_fakes.h"

namespace zor_level_test {

// Answers the animation interfaces from plain members, so a test decides names and durations
// itself. An action is fixed when constructed; an animation collects actions in a map that it
// creates on first mutable access and owns until its destructor releases it. Cloning builds new
// objects from the same members.
template <typename T>
class ScriptedAction : public zor_core_test::RecordingFake<zor::IAnimationAction<T>> {
 public:
  ScriptedAction(const char* p_name, double p_duration) : m_name(p_name), m_duration(p_duration) {}
  const zor::String& getName() const override { return m_name; }
  double getDuration() const override { return m_duration; }
  const zor::IArrayOfObjects* getNodes() const override { return nullptr; }
  // Matches this one class GUID exactly; asking for the GUID of a base class gives FALSE.
  zor::bool_t findClassGUID(const zor::GUID_t& p_guid) const override {
    return p_guid == ZOR_ANIMATION_ACTION_CLASS_GUID ? TRUE : FALSE;
  }
  zor::IObject* clone() const override { return new ScriptedAction(m_name.getData(), m_duration); }

 private:
  zor::String m_name;
  double m_duration;
};

template <typename T>
class ScriptedAnimation : public zor_core_test::RecordingFake<zor::IAnimation<T>> {
 public:
  ~ScriptedAnimation() override {
    if (m_actions != nullptr) {
      m_actions->release();
    }
  }
  // This is just the value last given to setDuration, 0 at first. Adding actions does not change
  // it, so a sum of action durations has to come from the code under test.
  double getDuration() const override { return m_duration; }
  void setDuration(double p_duration) override { m_duration = p_duration; }
  const zor::IHashMapOfObjects<zor::String>* getActions() const override { return m_actions; }
  // The map is made on the first call, and until then getActions returns null. With p_addRef TRUE
  // the caller gets a reference it must release; with FALSE the pointer is borrowed.
  zor::IHashMapOfObjects<zor::String>* getMutableActions(zor::bool_t p_addRef) override {
    if (m_actions == nullptr) {
      m_actions = zor_createObject<zor::IHashMapOfObjects<zor::String>>();
    }
    if (p_addRef) {
      m_actions->addRef();
    }
    return m_actions;
  }
  zor::bool_t findClassGUID(const zor::GUID_t& p_guid) const override {
    return p_guid == ZOR_ANIMATION_CLASS_GUID ? TRUE : FALSE;
  }
  zor::IObject* clone() const override {
    ScriptedAnimation* copy = new ScriptedAnimation();
    copy->m_duration = m_duration;
    // Without a map the copy stays without one too. Otherwise the copy fills a map of its own, so
    // later additions to one animation do not show in the other.
    if (m_actions != nullptr) {
      copy->getMutableActions(FALSE)->setItems(m_actions, TRUE);
    }
    return copy;
  }
  // An action under its own name; the map holds it.
  void addAction(const char* p_name, double p_duration) {
    ScriptedAction<T>* action = new ScriptedAction<T>(p_name, p_duration);
    EXPECT_TRUE(getMutableActions(FALSE)->pushBack(zor::String(p_name), action, nullptr));
    action->release();
  }

 private:
  double m_duration = 0.0;
  zor::IHashMapOfObjects<zor::String>* m_actions = nullptr;
};

}  // namespace zor_level_test
