// The level services of a 2D drawing element's wrapper level: they run on the inner object's
// companion for that level, as WElement2DT's do on the 2D element's, the write form taking the
// element's flag that writes the children as a null object.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"

#define ZOR_DRAWING_ELEMENT_2D_WRAPPER_SERVICES(p_wrapper, p_getter)                                           \
  void init_This() { this->m_interfaceObject->p_getter()->init_This(); }                                        \
  void release_This() { this->m_interfaceObject->p_getter()->release_This(); }                                  \
  void copy_Backwards(const p_wrapper* p_src) {                                                                 \
    if (p_src == nullptr) {                                                                                     \
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");                                        \
    }                                                                                                           \
    this->m_interfaceObject->p_getter()->copy_This(p_src->m_interfaceObject);                                   \
  }                                                                                                             \
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {                                             \
    return this->m_interfaceObject->p_getter()->readSerialized_This(p_deserializer);                           \
  }                                                                                                             \
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,   \
                                   bool_t& p_flag, bool_t p_withoutNodes) {                                     \
    return this->m_interfaceObject->p_getter()->writeSerialized_This(p_serializer, p_attributePass,            \
                                                                      p_structurePass, p_flag, p_withoutNodes); \
  }
