// What the codec plug-in tests share: a fresh instance of a plug-in library in a test host that has
// started the common, core and picture modules as the viewer does, and the frames, images and
// measures the codec checks are made of.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "zor_common/application/application_data.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/runtime/common_module.h"
#include "zor_core/runtime/core_module.h"
#include "zor_picture/frame/packed_frame_data.h"
#include "zor_picture/frame/unpacked_frame_data.h"
#include "zor_picture/image/image.h"
#include "zor_picture/picture_module.h"

namespace zor_plugins_test {

typedef std::vector<uint8_t> Bytes;

// A new instance of the plug-in at p_path, as a viewer process has it: its own copy of the
// framework has adopted no host yet. Each call loads a copy of the library under a name of its own
// (the library has no soname, so the copy loads as another library) and keeps it loaded: objects
// it made may outlive the test's host.
inline void* loadPluginInstance(const char* p_path, const char* p_stem) {
  static int s_instance = 0;
  const std::string path = std::string(testing::TempDir()) + p_stem + "_" + std::to_string(getpid()) + "_" +
                           std::to_string(++s_instance) + ".so";
  std::ifstream source(p_path, std::ios::binary);
  std::ofstream copy(path, std::ios::binary);
  copy << source.rdbuf();
  copy.close();
  if (!source.good() || !copy.good()) {
    return nullptr;
  }
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  unlink(path.c_str());
  return handle;
}

// A host with the common, core and picture modules started and one fresh instance of the plug-in.
class PluginHostTest : public testing::Test {
 protected:
  PluginHostTest(const char* p_path, const char* p_stem) : m_path(p_path), m_stem(p_stem) {}

  void SetUp() override {
    m_library = loadPluginInstance(m_path, m_stem);
    ASSERT_NE(m_library, nullptr) << dlerror();
    m_appData = new zor::ApplicationData(TRUE, FALSE);
    m_appData->m_logStream = stdout;
    m_appData->m_logFileOpened = TRUE;
    m_appData->m_coreInitializeFunction = &zor::coreInitialize;
    m_appData->m_pictureInitializeFunction = &zor::pictureInitialize;
    zor_setApplicationData(m_appData);
    ASSERT_TRUE(m_appData->commonInitialize());
    ASSERT_TRUE(m_appData->coreInitialize());
    ASSERT_TRUE(m_appData->pictureInitialize());
  }
  void TearDown() override { zor_setApplicationData(nullptr); }

  template <typename F>
  F entry(const char* p_name) const {
    return reinterpret_cast<F>(dlsym(m_library, p_name));
  }

  uint8_t initializePlugin(void* p_applicationData) const {
    auto initialize = entry<uint8_t (*)(void*)>("zor_plugin_initialize");
    return initialize != nullptr ? initialize(p_applicationData) : 0;
  }

  const char* m_path;
  const char* m_stem;
  void* m_library = nullptr;
  zor::ApplicationData* m_appData = nullptr;
};

// PSNR of the luma (BT.601) of two pictures, each with p_stride bytes a pixel and its red, green
// and blue at the given offsets.
inline double psnr(const uint8_t* p_a, const int p_aOffsets[3], size_t p_aStride, const uint8_t* p_b,
                   const int p_bOffsets[3], size_t p_bStride, size_t p_pixels) {
  auto luma = [](const uint8_t* p_pixel, const int p_offsets[3]) {
    return 0.299 * p_pixel[p_offsets[0]] + 0.587 * p_pixel[p_offsets[1]] + 0.114 * p_pixel[p_offsets[2]];
  };
  double sum = 0;
  for (size_t i = 0; i < p_pixels; ++i) {
    const double d = luma(p_a + i * p_aStride, p_aOffsets) - luma(p_b + i * p_bStride, p_bOffsets);
    sum += d * d;
  }
  const double mse = sum / double(p_pixels);
  return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

inline const int BGRA_OFFSETS[3] = {2, 1, 0};
inline const int RGBA_OFFSETS[3] = {0, 1, 2};

inline zor::Image* makeImage(uint32_t p_width, uint32_t p_height, const Bytes& p_bgra,
                             zor::PixelFormatEnum p_format = zor::PixelFormatEnum::BGRA_32) {
  zor::Image* image = new zor::Image();
  image->init(p_width, p_height, 0, p_format, zor::ColorSpaceEnum::RGB, zor::PixelFormatEnum::NONE, 0);
  if (!p_bgra.empty()) {
    for (uint32_t row = 0; row < p_height; ++row) {
      memcpy(image->getData() + size_t{row} * image->getPitch(), p_bgra.data() + size_t{row} * p_width * 4,
             size_t{p_width} * 4);
    }
  }
  return image;
}

inline zor::IUnpackedFrameData* makeFrame(zor::IImage* p_image, zor::IDiffmap* p_map = nullptr) {
  zor::UnpackedFrameData* frame = new zor::UnpackedFrameData();
  zor::UnpackedFrameDataReserved* reserved = frame->getUnpackedFrameDataReserved();
  reserved->setWidth(p_image->getWidth());
  reserved->setHeight(p_image->getHeight());
  reserved->setSystemMemory(p_image);
  reserved->setDiffmap(p_map);
  return frame;
}

inline zor::IPackedFrameData* makePacked(uint32_t p_width, uint32_t p_height, const Bytes& p_bytes,
                                         zor::IDiffmap* p_map = nullptr) {
  zor::PackedFrameData* packed = new zor::PackedFrameData();
  zor::PackedFrameDataReserved* reserved = packed->getPackedFrameDataReserved();
  reserved->setWidth(p_width);
  reserved->setHeight(p_height);
  reserved->setDiffmap(p_map);
  zor::Array<uint8_t>* data = reserved->getMutablePackedData();
  data->resize(p_bytes.size());
  if (!p_bytes.empty()) {
    memcpy(data->getData(), p_bytes.data(), p_bytes.size());
  }
  return packed;
}

inline Bytes bytesOf(const zor::IPackedFrameData* p_packed) {
  const zor::Array<uint8_t>& data = p_packed->getPackedData();
  return Bytes(data.getData(), data.getData() + data.getSize());
}

// The rows of an image without their padding.
inline Bytes pixelsOf(const zor::IImage* p_image) {
  Bytes pixels;
  const size_t rowBytes = size_t{p_image->getWidth()} * 4;
  for (uint32_t row = 0; row < p_image->getHeight(); ++row) {
    const uint8_t* start = static_cast<const uint8_t*>(p_image->getData()) + size_t{row} * p_image->getPitch();
    pixels.insert(pixels.end(), start, start + rowBytes);
  }
  return pixels;
}

inline size_t countWarnings(const std::string& p_log) {
  size_t warnings = 0;
  for (size_t at = p_log.find("WARN "); at != std::string::npos; at = p_log.find("WARN ", at + 1)) {
    ++warnings;
  }
  return warnings;
}

}  // namespace zor_plugins_test
