// PointerCursorData, one captured pointer: colour image, AND and XOR masks, hot spot and the way
// the images combine. A display fills it through its companion when asked for the pointer.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/math/vector2.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/system_reserved.h"

namespace zor {

// The state of one PointerCursorData. The object's getters read it and the reserved companion
// writes it, so both work on the same fields.
struct PointerCursorDataLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("PointerCursorData", ZOR_POINTER_CURSOR_DATA_CLASS_GUID)

  // No images, hot spot (0, 0), TYPE_COLOR; nothing released.
  void init_This();
  // The three images released when set.
  void release_This();

  // Each image that is not null stands for a reference this level owes back in release_This, so a
  // pointer stored here must bring its reference along.
  IImage* m_colorImage = nullptr;
  IImage* m_andMaskImage = nullptr;
  IImage* m_xorMaskImage = nullptr;
  Vector2<int> m_hotSpot;
  PointerCursorTypeEnum m_type = PointerCursorTypeEnum::TYPE_COLOR;
};

// The writing side of a pointer. Its setters go through level() to the owner's own state, so the
// owner's getters see a change at once. From Owner it needs just getOwnLevel().
template <typename Owner>
class PointerCursorDataReservedT final : public PointerCursorDataReserved {
 public:
  explicit PointerCursorDataReservedT(Owner* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~PointerCursorDataReservedT() override {}
  PointerCursorDataReservedT(const PointerCursorDataReservedT&) = delete;
  PointerCursorDataReservedT& operator=(const PointerCursorDataReservedT&) = delete;

  // The field may already hold an image, and a plain assignment would lose it without a release;
  // the two mask setters follow the same rule.
  void setColorImage(IImage* p_image) override { zor_replaceHeld(level().m_colorImage, p_image); }
  void setANDMaskImage(IImage* p_image) override { zor_replaceHeld(level().m_andMaskImage, p_image); }
  void setXORMaskImage(IImage* p_image) override { zor_replaceHeld(level().m_xorMaskImage, p_image); }
  void setHotSpot(const Vector2<int>& p_hotSpot) override { level().m_hotSpot = p_hotSpot; }
  void setType(PointerCursorTypeEnum p_type) override { level().m_type = p_type; }
  // init_This overwrites the image pointers without releasing them, so on a filled pointer
  // release_This has to come first.
  void init_This() override { level().init_This(); }
  void release_This() override { level().release_This(); }
  // The companion must have been created with new, and nothing may use it after this call.
  void destroy() override { delete this; }

 private:
  PointerCursorDataLevel& level() { return m_object->getOwnLevel(); }

  // Not owned: the destructor leaves it alone, and the owner has to outlive each call made through
  // the companion.
  Owner* m_object;
};

// The reading side of a pointer. It has no setters of its own; the companion from
// getPointerCursorDataReserved() fills it.
class PointerCursorData : public ObjectLevelT<PointerCursorData, ObjectT<IPointerCursorData>, PointerCursorDataLevel,
                                              PointerCursorDataReservedT> {

 public:
  uint32_t getWidth() const override;
  uint32_t getHeight() const override;
  IImage* getColorImage(bool_t p_addRef) const override { return zor_handOut(getLevel().m_colorImage, p_addRef); }
  IImage* getANDMaskImage(bool_t p_addRef) const override {
    return zor_handOut(getLevel().m_andMaskImage, p_addRef);
  }
  IImage* getXORMaskImage(bool_t p_addRef) const override {
    return zor_handOut(getLevel().m_xorMaskImage, p_addRef);
  }
  // This is a reference to the field itself, so a later setHotSpot shows through it, and it is
  // valid no longer than the object.
  const Vector2<int>& getHotSpot() const override { return getLevel().m_hotSpot; }
  PointerCursorTypeEnum getType() const override { return getLevel().m_type; }
  PointerCursorDataReserved* getPointerCursorDataReserved() const override { return getLevelReserved(); }


 private:
  // The colour image, else the AND mask, else the XOR mask; null without any.
  const IImage* getSizedImage() const;
};

}  // namespace zor
