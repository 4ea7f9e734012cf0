// The level services of a wrapper level over a class that stands on a tree node (an element, a
// view item): they run on the inner object's companion for that level, handed out by the
// interface's operation p_getter, init_This and release_This on that level only, the copy, read
// and write forms on every level up to it, base level first. The write form takes the tree
// node's flag that writes the children as a null object. p_wrapper is the level's own class
// template, named as written inside it.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"

#define ZOR_ELEMENT_LEVEL_WRAPPER_SERVICES(p_wrapper, p_getter)                                                 \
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
