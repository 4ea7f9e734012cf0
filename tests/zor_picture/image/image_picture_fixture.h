// Shared by the image tests: an installed application data in which the picture classes are
// registered, as the picture module registers them, so an image creates its palette and a wrapper
// its image by class GUID; and the byte helpers the tables use.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_core/core_test_support.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_picture/image/image.h"
#include "zor_picture/palette/palette.h"

namespace zor_image_picture_test {

typedef std::vector<uint8_t> Bytes;

class PictureClasses : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    zor_addClassAllocators<zor::IPalette, zor::Palette>(m_appData);
    zor_addClassAllocators<zor::IImage, zor::Image>(m_appData);
  }
};

inline Bytes bytesOf(const zor::IImage* p_image) {
  const uint8_t* data = p_image->getData();
  return data == nullptr ? Bytes() : Bytes(data, data + p_image->getSize());
}

template <typename F>
std::string captureLog(F p_call) {
  return zor_core_test::captureStdout(p_call);
}

}  // namespace zor_image_picture_test
