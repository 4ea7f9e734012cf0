// The identity level of the TLS module's classes over a core wrapper W: each class names itself
// once (its class name and class GUID, with ZOR_CLASS_IDENTITY), creates its inner core object on
// construction, answers the identity operations and the class-GUID chains with its own GUID before
// the wrapper's, and copies and clones through the wrapper's levels.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/text/string.h"

namespace zor {

template <typename Derived, typename W>
class OpenSSLWrapperLevelT : public W {
 public:
  OpenSSLWrapperLevelT() { this->initObjectInterface(); }

  // Cleared, then every level of the inner object copied from the source's.
  void copyUnsafe(const IObject* p_src) override {
    const Derived* source = dynamic_cast<const Derived*>(p_src);
    if (source == static_cast<const Derived*>(this)) {
      return;
    }
    this->clear();
    this->copy_Backwards(source);
  }
  IObject* clone() const override {
    Derived* copy = new Derived();
    copy->copyUnsafe(this);
    return copy;
  }
  void clear() override { this->m_interfaceObject->clear(); }
  const String& getClassName() const override { return Derived::getLevelClassName(); }
  const GUID_t& getClassGUID() const override { return Derived::getLevelClassGUID(); }
  bool_t findClassGUID(const GUID_t& p_classGUID) const override {
    return p_classGUID == Derived::getLevelClassGUID() || W::findClassGUID(p_classGUID);
  }
  IObject* findInterfaceObjectByClassGUID(const GUID_t& p_classGUID) const override {
    if (p_classGUID == Derived::getLevelClassGUID()) {
      return const_cast<Derived*>(static_cast<const Derived*>(this));
    }
    return W::findInterfaceObjectByClassGUID(p_classGUID);
  }
};

}  // namespace zor
