// Shared by the image loader and saver tests: an application data with the core module
// initialised (streams), the picture classes the loaders create, and the image codec callbacks
// registered as the picture module registers them; plus images built from bytes, the fixture
// files and a scratch directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/temporary_directory.h"
#include "zor_core/core_test_support.h"
#include "zor_picture/image/image.h"
#include "zor_picture/io/image_codec_registration.h"
#include "zor_picture/palette/palette.h"

namespace zor_image_io_test {

typedef std::vector<uint8_t> Bytes;

inline std::string fixturePath(const std::string& p_name) { return std::string(ZOR_TEST_DATA_DIR "/images/") + p_name; }

inline Bytes readFile(const std::string& p_path) {
  std::ifstream in(p_path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& p_path, const Bytes& p_bytes) {
  std::ofstream out(p_path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(p_bytes.data()), static_cast<std::streamsize>(p_bytes.size()));
}

inline Bytes toBytesOf(const std::string& p_text) { return Bytes(p_text.begin(), p_text.end()); }

inline zor::Array<unsigned char> toArray(const Bytes& p_bytes) {
  zor::Array<unsigned char> array;
  array.pushBackRange(p_bytes.data(), p_bytes.size());
  return array;
}

inline Bytes toBytes(const zor::Array<unsigned char>& p_array) {
  return Bytes(p_array.getData(), p_array.getData() + p_array.getSize());
}

// The first p_rowBytes bytes of every row, rows packed tight.
inline Bytes packedPixels(const zor::IImage* p_image, size_t p_rowBytes) {
  Bytes out;
  for (uint32_t row = 0; row < p_image->getHeight(); ++row) {
    const uint8_t* start = p_image->getData() + size_t{row} * p_image->getPitch();
    out.insert(out.end(), start, start + p_rowBytes);
  }
  return out;
}

// Output of a shell command, for the file(1) checks.
inline std::string runCommand(const std::string& p_command) {
  std::string out;
  FILE* pipe = popen(p_command.c_str(), "r");
  if (pipe == nullptr) {
    return out;
  }
  char buffer[256];
  while (fgets(buffer, sizeof(buffer), pipe) != nullptr) {
    out += buffer;
  }
  pclose(pipe);
  return out;
}

class ImageIo : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    zor_addObjectAllocator<zor::Palette>();
    zor_addObjectAllocator<zor::Image>();
    zor::registerImageCodecCallbacks();
  }
  void TearDown() override {
    for (zor::IObject* object : m_owned) {
      object->release();
    }
    InstalledApplicationData::TearDown();
  }

  // An image released at tear-down, its rows filled from p_pixels (rows of p_rowBytes bytes).
  zor::Image* makeImage(uint32_t p_width, uint32_t p_height, zor::PixelFormatEnum p_format, const Bytes& p_pixels,
                        uint32_t p_pitch = 0) {
    zor::Image* image = new zor::Image();
    m_owned.push_back(image);
    image->init(p_width, p_height, p_pitch, p_format, zor::ColorSpaceEnum::RGB, zor::PixelFormatEnum::NONE, 0);
    const size_t rowBytes = p_height == 0 ? 0 : p_pixels.size() / p_height;
    for (uint32_t row = 0; row < p_height && rowBytes != 0; ++row) {
      std::copy(p_pixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes),
                p_pixels.begin() + static_cast<std::ptrdiff_t>((row + 1) * rowBytes),
                image->getData() + size_t{row} * image->getPitch());
    }
    return image;
  }

  // An imported image, released at tear-down; null when the import failed.
  zor::IImage* own(zor::IObject* p_object) {
    if (p_object == nullptr) {
      return nullptr;
    }
    m_owned.push_back(p_object);
    return dynamic_cast<zor::IImage*>(p_object);
  }

  zor::IImage* importData(const Bytes& p_bytes, const char* p_format) {
    return own(zor_importFromData(ZOR_IMAGE_CLASS_GUID, zor::VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE,
                                  toArray(p_bytes), zor::String(p_format), nullptr));
  }

  zor::IImage* importFile(const std::string& p_path, const char* p_format) {
    return own(zor_importFromFile(ZOR_IMAGE_CLASS_GUID, zor::VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE,
                                  zor::String(p_path.c_str()), zor::String(p_format), nullptr));
  }

  std::string scratch(const std::string& p_name) const { return m_scratch.path() + "/" + p_name; }

  // The scratch directory, the test's own.
  zor_test::TemporaryDirectory m_scratch;
  std::vector<zor::IObject*> m_owned;
};

}  // namespace zor_image_io_test
