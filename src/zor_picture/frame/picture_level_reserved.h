// The companions of the picture classes whose levels hand their producers setters, or have no
// serialized state: one field, the owning class level, and the owner's steps, in the slot order of
// the companion interface (Shape) that the wrappers see. The level helper makes one per object.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"

namespace zor {

// The set-up, release and destruction every companion shares.
template <typename Owner, typename Shape>
class PictureLevelReservedBaseT : public Shape {
 public:
  // The owner must exist: a companion without one fails the assertion "m_object != NULL".
  explicit PictureLevelReservedBaseT(Owner* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~PictureLevelReservedBaseT() override {}
  PictureLevelReservedBaseT(const PictureLevelReservedBaseT&) = delete;
  PictureLevelReservedBaseT& operator=(const PictureLevelReservedBaseT&) = delete;

  void init_This() override { m_object->getOwnLevel().init_This(); }
  void release_This() override { m_object->getOwnLevel().release_This(); }
  void destroy() override { delete this; }

 protected:
  Owner* m_object;
};

// Shapes with nothing further: the contexts and the read-back context.
template <typename Shape>
struct PictureLevelReserved {
  template <typename Owner>
  class T final : public PictureLevelReservedBaseT<Owner, Shape> {
   public:
    using PictureLevelReservedBaseT<Owner, Shape>::PictureLevelReservedBaseT;
  };
};

// Shapes that also copy: the encoder and the decoder.
template <typename Shape>
struct PictureCopyingLevelReserved {
  template <typename Owner>
  class T final : public PictureLevelReservedBaseT<Owner, Shape> {
   public:
    using PictureLevelReservedBaseT<Owner, Shape>::PictureLevelReservedBaseT;

    void copy_This(const IObject* p_src) override { this->m_object->copy_Backwards(p_src); }
  };
};

}  // namespace zor
