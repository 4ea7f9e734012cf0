/*
 * Sets up and releases the state of one captured pointer, and takes its width and height from a
 * single image picked by getSizedImage, so both always describe the same one.
 */
#include "zor_system/capture/pointer_cursor_data.h"

namespace zor {

void PointerCursorDataLevel::init_This() {
  m_colorImage = nullptr;
  m_andMaskImage = nullptr;
  m_xorMaskImage = nullptr;
  m_hotSpot = Vector2<int>(0, 0);
  m_type = PointerCursorTypeEnum::TYPE_COLOR;
}

// The pointers keep their old values, so init_This has to run before the level is used again.
void PointerCursorDataLevel::release_This() {
  if (m_colorImage != nullptr) {
    m_colorImage->release();
  }
  if (m_andMaskImage != nullptr) {
    m_andMaskImage->release();
  }
  if (m_xorMaskImage != nullptr) {
    m_xorMaskImage->release();
  }
}

const IImage* PointerCursorData::getSizedImage() const {
  const PointerCursorDataLevel& level = getLevel();
  if (level.m_colorImage != nullptr) {
    return level.m_colorImage;
  }
  return level.m_andMaskImage != nullptr ? level.m_andMaskImage : level.m_xorMaskImage;
}

uint32_t PointerCursorData::getWidth() const {
  // A pointer without images is 0 by 0.
  const IImage* image = getSizedImage();
  return image != nullptr ? image->getWidth() : 0;
}

uint32_t PointerCursorData::getHeight() const {
  const IImage* image = getSizedImage();
  return image != nullptr ? image->getHeight() : 0;
}

}  // namespace zor
