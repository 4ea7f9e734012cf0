// The companion of a system base class whose interface companion has only the object services:
// init_This and release_This run the owner's own level, destroy deletes the companion. Reserved
// is the interface's companion class.
#pragma once

#include "zor_common/base/log.h"
#include "zor_core/object/object_level.h"

namespace zor {

template <typename Owner, typename Reserved>
class SystemLevelReservedT final : public Reserved {
 public:
  // The owner must exist: a companion without one fails the assertion "m_object != NULL".
  explicit SystemLevelReservedT(Owner* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~SystemLevelReservedT() override {}
  SystemLevelReservedT(const SystemLevelReservedT&) = delete;
  SystemLevelReservedT& operator=(const SystemLevelReservedT&) = delete;

  void init_This() override { LevelStepsT<typename Owner::LevelState>::init(m_object->getOwnLevel()); }
  void release_This() override { LevelStepsT<typename Owner::LevelState>::release(m_object->getOwnLevel()); }
  void destroy() override { delete this; }

 protected:
  Owner* m_object;
};

// The setters' rule of the system records: the new object gains its reference before the held
// one loses its own, so setting the object already held keeps it alive.
template <typename T>
void zor_replaceHeld(T*& p_held, T* p_object) {
  if (p_object != nullptr) {
    p_object->addRef();
  }
  if (p_held != nullptr) {
    p_held->release();
  }
  p_held = p_object;
}

template <typename T>
T* zor_handOut(T* p_object, bool_t p_addRef) {
  if (p_addRef && p_object != nullptr) {
    p_object->addRef();
  }
  return p_object;
}

}  // namespace zor
