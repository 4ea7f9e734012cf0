// What the companion of every element level does the same way: it stands for the element under
// construction, runs the level's own init and release steps, and hands the copy, read and write
// of every level up to its own back to the element. A level's companion adds its run-time values.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"

namespace zor {

// Reserved is the companion interface of the level, Element the element class and Level its
// fields; Element provides getLevel, copy_Backwards, readSerialized_Backwards and writeLevels.
template <typename Reserved, typename Element, typename Level>
class ElementCompanionT : public Reserved {
 public:
  // p_object is the element under construction; null fails the assertion "m_object != NULL".
  explicit ElementCompanionT(IObject* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~ElementCompanionT() override {}
  ElementCompanionT(const ElementCompanionT&) = delete;
  ElementCompanionT& operator=(const ElementCompanionT&) = delete;

  void init_This() override { level().init_This(); }
  void release_This() override { level().release_This(); }
  void copy_This(const IObject* p_src) override { element()->copy_Backwards(p_src); }
  bool_t readSerialized_This(IDeserializer* p_deserializer) override {
    return element()->readSerialized_Backwards(p_deserializer);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag, bool_t p_withoutNodes) override {
    return element()->writeLevels(p_serializer, p_attributePass, p_structurePass, p_flag, p_withoutNodes);
  }
  void destroy() override { delete this; }

 protected:
  Element* element() const { return static_cast<Element*>(m_object); }
  Level& level() const { return element()->getLevel(); }

 private:
  IObject* m_object;
};

}  // namespace zor
