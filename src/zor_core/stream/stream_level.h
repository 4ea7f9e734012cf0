// What every stream level shares: streams are neither copied nor serialized, so their copy, read
// and write steps leave the stream alone and succeed, and the levels without an identity of
// their own (the base streams and the join) answer every identity query as Object does.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_level.h"

namespace zor {

// A copy or a clone of a stream is a closed stream of the same class: the data source it works on
// has one owner.
struct StreamLevelSteps : TransientLevelSteps {};

// Object's identity for a level that has none of its own.
struct ObjectIdentityLevelSteps : StreamLevelSteps {
  static const String& getLevelClassName() { return ObjectRootLevel::getLevelClassName(); }
  static const String& getLevelTemplateTypeName() { return ObjectRootLevel::getLevelTemplateTypeName(); }
  static VariableTypeEnum getLevelTemplateTypeEnum() { return ObjectRootLevel::getLevelTemplateTypeEnum(); }
  static uint32_t getLevelTemplateTypeSize() { return ObjectRootLevel::getLevelTemplateTypeSize(); }
  static const GUID_t& getLevelClassGUID() { return ObjectRootLevel::getLevelClassGUID(); }
};

// The level of a view over a carrier (a file or a memory stream): the carrier, held with one
// reference.
template <typename C>
struct CarrierViewLevelT : StreamLevelSteps {
  void init_This() { m_carrier = nullptr; }
  void release_This() {
    if (m_carrier != nullptr) {
      m_carrier->release();
      m_carrier = nullptr;
    }
  }
  // The view takes a reference of its own on p_carrier and gives back the one it held before.
  void setCarrier(C* p_carrier) {
    if (p_carrier != nullptr) {
      p_carrier->addRef();
    }
    release_This();
    m_carrier = p_carrier;
  }
  // Stores a carrier just created, whose creation reference the view keeps. A creation that
  // failed ends the process with the assertion p_condition.
  void adoptCreatedCarrier(C* p_created, const char* p_function, const char* p_condition) {
    if (p_created == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, p_function, p_condition);
    }
    m_carrier = p_created;
  }

  C* m_carrier = nullptr;
};

// A new object of class T made by copying p_source, as every class's clone is.
template <typename T>
IObject* zor_cloneStream(const T* p_source) {
  T* copy = new T();
  copy->copyUnsafe(p_source);
  return copy;
}

}  // namespace zor
