#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../io/image_io_fixture.h"
#include "zor_common/runtime/data_file.h"
#include "zor_core/text_format_fixture.h"
#include "zor_core/format_info/compression_info.h"
#include "zor_core/format_info/data_format_info.h"
#include "zor_core/format_info/lz4_compression_info.h"
#include "zor_core/format_info/native_format_info.h"
#include "zor_core/format_info/zip_compression_info.h"

namespace zor_image_serialization_test {

using zor::Array;
using zor::ColorSpaceEnum;
using zor::IImage;
using zor::Image;
using zor::IObject;
using zor::NativeFormatAccessTypeEnum;
using zor::NativeFormatInfo;
using zor::PixelFormatEnum;
using zor::String;
using zor_core_test::captureStdout;
using zor_image_io_test::Bytes;

// The bytes p_count of them: 0, 1, 2 ... with a stride that makes neighbouring rows differ.
Bytes pattern(size_t p_count, uint32_t p_seed = 7) {
  Bytes bytes(p_count);
  for (size_t i = 0; i < p_count; ++i) {
    bytes[i] = static_cast<uint8_t>((i * 37 + p_seed) % 251);
  }
  return bytes;
}

// The numbers of the element <p_name> of an XML text, in order, and the numbers of its first line.
struct XmlArray {
  bool m_found = false;
  std::vector<int> m_values;
  size_t m_firstLine = 0;
};

XmlArray readXmlArray(const std::string& p_text, const std::string& p_name) {
  XmlArray array;
  const std::string open = "<" + p_name + ">";
  const size_t start = p_text.find(open);
  if (start == std::string::npos) {
    return array;
  }
  const size_t end = p_text.find("</" + p_name + ">", start);
  array.m_found = end != std::string::npos;
  std::istringstream lines(p_text.substr(start + open.size(), end - start - open.size()));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream numbers(line);
    int value = 0;
    size_t count = 0;
    while (numbers >> value) {
      array.m_values.push_back(value);
      ++count;
    }
    if (count != 0 && array.m_firstLine == 0) {
      array.m_firstLine = count;
    }
  }
  return array;
}

class ImageSerializationTest : public zor_image_io_test::ImageIo {
 protected:
  // A document of p_object; empty when the save failed.
  Array<unsigned char> save(IObject* p_object, const char* p_format, bool p_saveFiles = false,
                            const std::string& p_directory = std::string()) {
    Array<unsigned char> bytes;
    if (!zor_saveToData(p_object, bytes, String(p_format), p_saveFiles ? TRUE : FALSE,
                        String(p_directory.c_str()))) {
      bytes.clear();
    }
    return bytes;
  }
  std::string saveText(IObject* p_object, const char* p_format) {
    const Array<unsigned char> bytes = save(p_object, p_format);
    return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
  }
  // The image a document reads back as, released at tear-down; null when the load failed.
  IImage* load(const Array<unsigned char>& p_bytes, const char* p_format,
               const std::string& p_directory = std::string()) {
    return own(zor_loadFromData(p_bytes, String(p_format), String(p_directory.c_str())));
  }
  IImage* loadText(const std::string& p_text, const char* p_format) {
    Array<unsigned char> bytes;
    bytes.pushBackRange(reinterpret_cast<const unsigned char*>(p_text.data()), p_text.size());
    return load(bytes, p_format);
  }

  template <typename T>
  T* makeInfo(const char* p_formatName) {
    T* info = new T();
    m_owned.push_back(info);
    info->setFormatName(String(p_formatName));
    return info;
  }
  NativeFormatInfo* makeNative(const char* p_formatName, NativeFormatAccessTypeEnum p_access) {
    NativeFormatInfo* info = makeInfo<NativeFormatInfo>(p_formatName);
    info->setAccessType(p_access);
    return info;
  }

  // A p_width x p_height RGBA_32 image of distinct pixels whose alpha runs over every level.
  Image* makeRgba(uint32_t p_width, uint32_t p_height) {
    return makeImage(p_width, p_height, PixelFormatEnum::RGBA_32, pattern(size_t{p_width} * p_height * 4));
  }
  static Bytes alphaOf(const IImage* p_image) {
    Bytes alpha;
    for (uint32_t row = 0; row < p_image->getHeight(); ++row) {
      for (uint32_t x = 0; x < p_image->getWidth(); ++x) {
        alpha.push_back(p_image->getData()[size_t{row} * p_image->getPitch() + x * 4 + 3]);
      }
    }
    return alpha;
  }
};

const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

// Rows are stored without their padding and read back with the pitch the reader derives.
TEST_F(ImageSerializationTest, RawDataHoldsPackedRowsAndReadsBackWithTheDerivedPitch) {
  const Bytes pixels = pattern(3000);
  Image* image = makeImage(100, 10, PixelFormatEnum::RGB_24, pixels, 320);
  const XmlArray data = readXmlArray(saveText(image, "xml"), "data");
  ASSERT_TRUE(data.m_found);
  EXPECT_EQ(data.m_values, std::vector<int>(pixels.begin(), pixels.end()));
  EXPECT_EQ(data.m_firstLine, 300u);
  for (const char* format : FORMATS) {
    SCOPED_TRACE(format);
    IImage* read = load(save(image, format), format);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getPitch(), 304u);
    EXPECT_EQ(read->getSize(), 3040u);
    EXPECT_EQ(zor_image_io_test::packedPixels(read, 300), pixels);
  }
}

// Bits of a row that do not fill a last byte are not stored: they read back as zero.
TEST_F(ImageSerializationTest, AOneBitRowOfTenPixelsStoresOneByte) {
  Image* image = makeImage(10, 2, PixelFormatEnum::LUMINANCE_1, Bytes{0xA5, 0xFF, 0x3C, 0xFF});
  const XmlArray data = readXmlArray(saveText(image, "xml"), "data");
  EXPECT_EQ(data.m_values, (std::vector<int>{0xA5, 0x3C}));
  IImage* read = load(save(image, "raw"), "raw");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->getPitch(), 16u);
  EXPECT_EQ(zor_image_io_test::packedPixels(read, 2), (Bytes{0xA5, 0x00, 0x3C, 0x00}));
}

// Every format keeps the geometry, the names of format and colour space, the palette and the
// pixels, stored raw or compressed.
TEST_F(ImageSerializationTest, ImagesRoundTripInEveryFormatRawAndCompressed) {
  struct Storage {
    const char* name;
    std::function<zor::IDataFormatInfo*()> info;
  };
  const Storage storages[] = {
      {"raw", [] { return nullptr; }},
      {"lz4", [this] { return makeInfo<zor::Lz4CompressionInfo>("lz4"); }},
      {"zip", [this] { return makeInfo<zor::ZipCompressionInfo>("zip"); }},
  };
  for (const char* format : FORMATS) {
    for (const Storage& storage : storages) {
      SCOPED_TRACE(std::string(format) + " " + storage.name);
      Image* image = makeImage(7, 3, PixelFormatEnum::INDEX_8, pattern(21));
      image->init(7, 3, 0, PixelFormatEnum::INDEX_8, ColorSpaceEnum::BT_709, PixelFormatEnum::RGB_24, 4);
      const Bytes entries = pattern(12, 3);
      std::copy(entries.begin(), entries.end(), image->getPalette()->getData());
      image->setColorDataFormatInfo(storage.info());
      IImage* read = load(save(image, format), format);
      ASSERT_NE(read, nullptr);
      EXPECT_EQ(read->getWidth(), 7u);
      EXPECT_EQ(read->getHeight(), 3u);
      EXPECT_EQ(read->getFormat(), PixelFormatEnum::INDEX_8);
      EXPECT_EQ(read->getColorSpace(), ColorSpaceEnum::BT_709);
      EXPECT_EQ(zor_image_io_test::packedPixels(read, 7), zor_image_io_test::packedPixels(image, 7));
      ASSERT_NE(read->getPalette(), nullptr);
      EXPECT_EQ(read->getPalette()->getNumOfIndices(), 4u);
      EXPECT_EQ(Bytes(read->getPalette()->getData(), read->getPalette()->getData() + 12), entries);
      EXPECT_EQ(read->getColorDataFormatInfo(FALSE) != nullptr, std::string(storage.name) != "raw");
    }
  }
}

// The decompress size is recorded on the info before it is written, so a reader can check it.
TEST_F(ImageSerializationTest, AnLz4InfoRecordsThePackedRowsAsItsDecompressSize) {
  const Bytes pixels = pattern(3000);
  Image* image = makeImage(100, 10, PixelFormatEnum::RGB_24, pixels);
  zor::Lz4CompressionInfo* info = makeInfo<zor::Lz4CompressionInfo>("lz4");
  image->setColorDataFormatInfo(info);
  const Array<unsigned char> bytes = save(image, "zbf");
  EXPECT_EQ(info->getDecompressSize(), 3000u);
  IImage* read = load(bytes, "zbf");
  ASSERT_NE(read, nullptr);
  const zor::ICompressionInfo* readInfo = dynamic_cast<const zor::ICompressionInfo*>(read->getColorDataFormatInfo(FALSE));
  ASSERT_NE(readInfo, nullptr);
  EXPECT_EQ(readInfo->getDecompressSize(), 3000u);
  EXPECT_EQ(zor_image_io_test::packedPixels(read, 300), pixels);
}

TEST_F(ImageSerializationTest, AnImageWithoutInfosWritesEmptyAlphaDataAndKeepsItsAlpha) {
  Image* image = makeRgba(5, 4);
  const XmlArray alpha = readXmlArray(saveText(image, "xml"), "alphaData");
  EXPECT_TRUE(alpha.m_values.empty());
  IImage* read = load(save(image, "zbf"), "zbf");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(alphaOf(read), alphaOf(image));
}

// PNG bytes in "data", in the binary and the text formats.
TEST_F(ImageSerializationTest, APngInTheDocumentRoundTrips) {
  Image* image = makeRgba(6, 5);
  image->setColorDataFormatInfo(makeNative("png", NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_DATA));
  const XmlArray data = readXmlArray(saveText(image, "xml"), "data");
  ASSERT_GE(data.m_values.size(), 8u);
  EXPECT_EQ(std::vector<int>(data.m_values.begin(), data.m_values.begin() + 4), (std::vector<int>{137, 80, 78, 71}));
  for (const char* format : FORMATS) {
    SCOPED_TRACE(format);
    IImage* read = load(save(image, format), format);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getFormat(), PixelFormatEnum::RGBA_32);
    EXPECT_EQ(zor_image_io_test::packedPixels(read, 12), zor_image_io_test::packedPixels(image, 12));
  }
}

// The encoded file travels inside the info; without it the writer warns and the reader fails.
TEST_F(ImageSerializationTest, AnOriginalFileInfoCarriesTheFile) {
  Image* source = makeRgba(4, 3);
  Array<unsigned char> png;
  ASSERT_TRUE(zor_exportToData(ZOR_IMAGE_CLASS_GUID, source, png, String("png"), nullptr));
  Image* image = makeRgba(4, 3);
  NativeFormatInfo* info = makeNative("png", NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_ORIGINAL_FILE);
  image->setColorDataFormatInfo(info);

  std::string text;
  std::string log = captureStdout([&] { text = saveText(image, "xml"); });
  EXPECT_NE(log.find("WARN"), std::string::npos) << log;
  EXPECT_NE(log.find("Unable to serialize color image with file format: png. Original file data is null"),
            std::string::npos)
      << log;
  const XmlArray data = readXmlArray(text, "data");
  EXPECT_TRUE(data.m_values.empty()) << text;
  IImage* read = nullptr;
  log = captureStdout([&] { read = loadText(text, "xml"); });
  EXPECT_EQ(read, nullptr);
  EXPECT_NE(log.find("Unable to deserialize color image from original file data with format: png"), std::string::npos)
      << log;

  info->setOriginalFile(png);
  for (const char* format : {"raw", "json"}) {
    SCOPED_TRACE(format);
    read = load(save(image, format), format);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(zor_image_io_test::packedPixels(read, 16), zor_image_io_test::packedPixels(source, 16));
  }

  // A file of another size than the stored one is refused, not placed partly.
  image->init(5, 3, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  const Array<unsigned char> bytes = save(image, "zbf");
  log = captureStdout([&] { read = load(bytes, "zbf"); });
  EXPECT_EQ(read, nullptr);
  EXPECT_NE(log.find("Unable to deserialize color image: the native file holds 4x3 pixels, the image 5x3"),
            std::string::npos)
      << log;
}

// A relative path is taken below the directory the document is saved to and read from.
TEST_F(ImageSerializationTest, AFilePathInfoWritesAndReadsTheFileBesideTheDocument) {
  Image* image = makeRgba(4, 4);
  NativeFormatInfo* info = makeNative("png", NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_FILE_PATH);
  info->setFilePath(String("picture.png"));
  image->setColorDataFormatInfo(info);
  const std::string directory = m_scratch.path();
  const std::string file = scratch("picture.png");

  // Without saving files, none is made.
  const Array<unsigned char> unsaved = save(image, "zbf", false, directory);
  EXPECT_NE(unsaved.getSize(), 0u);
  EXPECT_FALSE(std::filesystem::exists(file));

  const Array<unsigned char> bytes = save(image, "zbf", true, directory);
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(zor_image_io_test::runCommand("file -b '" + file + "'").substr(0, 9), "PNG image");
  IImage* read = load(bytes, "zbf", directory);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(zor_image_io_test::packedPixels(read, 16), zor_image_io_test::packedPixels(image, 16));

  // Read from elsewhere, the relative path names a file that is not there.
  const std::string elsewhere = scratch("elsewhere");
  std::filesystem::create_directories(elsewhere);
  std::string log = captureStdout([&] { read = load(bytes, "zbf", elsewhere); });
  EXPECT_EQ(read, nullptr);
  EXPECT_NE(log.find("Unable to deserialize color image from physical file " + elsewhere +
                     "/picture.png with format: png"),
            std::string::npos)
      << log;

  // An absolute path is used as it is, wherever the document is read.
  info->setFilePath(String(file.c_str()));
  read = load(save(image, "raw", false, elsewhere), "raw", elsewhere);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(zor_image_io_test::packedPixels(read, 16), zor_image_io_test::packedPixels(image, 16));

  // An empty path names no file.
  info->setFilePath(String());
  log = captureStdout([&] { read = load(save(image, "raw", false, directory), "raw", directory); });
  EXPECT_EQ(read, nullptr);
  EXPECT_NE(log.find("Unable to deserialize color image from physical file  with format: png"), std::string::npos)
      << log;
}

// A plain description names no way of storing pixels: no "data" is written and none is read.
TEST_F(ImageSerializationTest, APlainDataFormatInfoStoresNoPixels) {
  Image* image = makeRgba(3, 2);
  image->setColorDataFormatInfo(makeInfo<zor::DataFormatInfo>("png"));
  std::string text;
  std::string log = captureStdout([&] { text = saveText(image, "xml"); });
  EXPECT_NE(log.find("Unsupported data format info: DataFormatInfo for color image"), std::string::npos) << log;
  EXPECT_FALSE(readXmlArray(text, "data").m_found) << text;
  for (const char* format : FORMATS) {
    SCOPED_TRACE(format);
    const Array<unsigned char> bytes = save(image, format);
    IImage* read = nullptr;
    log = captureStdout([&] { read = load(bytes, format); });
    ASSERT_NE(read, nullptr) << log;
    EXPECT_NE(log.find("Unsupported data format info: DataFormatInfo for color image"), std::string::npos) << log;
    EXPECT_EQ(read->getWidth(), 3u);
    EXPECT_EQ(read->getSize(), 0u);
  }
}

// The same for the alpha: nothing is stored apart, and the reader asks for nothing either (in raw,
// where nothing at all was written, asking for the bytes failed the read).
TEST_F(ImageSerializationTest, APlainAlphaFormatInfoStoresNoAlphaAndReadsBack) {
  Image* image = makeRgba(3, 2);
  image->setAlphaDataFormatInfo(makeInfo<zor::DataFormatInfo>("png"));
  for (const char* format : FORMATS) {
    SCOPED_TRACE(format);
    Array<unsigned char> bytes;
    std::string log = captureStdout([&] { bytes = save(image, format); });
    EXPECT_NE(log.find("Unsupported data format info: DataFormatInfo for alpha image"), std::string::npos) << log;
    IImage* read = nullptr;
    log = captureStdout([&] { read = load(bytes, format); });
    ASSERT_NE(read, nullptr) << log;
    EXPECT_NE(log.find("Unsupported data format info: DataFormatInfo for alpha image"), std::string::npos) << log;
    EXPECT_EQ(zor_image_io_test::packedPixels(read, 12), zor_image_io_test::packedPixels(image, 12));
  }
}

// The alpha channel stored apart, compressed or as a PNG of grey levels, comes back exactly.
TEST_F(ImageSerializationTest, AlphaStoredApartComesBack) {
  struct Case {
    const char* name;
    std::function<zor::IDataFormatInfo*()> info;
  };
  const Case cases[] = {
      {"lz4", [this] { return makeInfo<zor::Lz4CompressionInfo>("lz4"); }},
      {"png", [this] { return makeNative("png", NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_DATA); }},
  };
  for (const Case& c : cases) {
    for (const char* format : {"zbf", "xml"}) {
      SCOPED_TRACE(std::string(c.name) + " " + format);
      Image* image = makeRgba(9, 4);
      zor::IDataFormatInfo* info = c.info();
      image->setAlphaDataFormatInfo(info);
      const Array<unsigned char> bytes = save(image, format);
      if (zor::ICompressionInfo* compression = dynamic_cast<zor::ICompressionInfo*>(info)) {
        EXPECT_EQ(compression->getDecompressSize(), 64u);  // 4 rows of a 16-byte pitch
      }
      IImage* read = load(bytes, format);
      ASSERT_NE(read, nullptr);
      EXPECT_EQ(alphaOf(read), alphaOf(image));
      EXPECT_EQ(zor_image_io_test::packedPixels(read, 36), zor_image_io_test::packedPixels(image, 36));
    }
  }
}

// A colour file kept outside the document still leaves an empty "data" in it. Raw stores no names,
// so that array must be read for the alpha data behind it to be read as the alpha data.
TEST_F(ImageSerializationTest, AlphaStoredApartFollowsAColorFileKeptOutsideTheDocument) {
  Image* source = makeRgba(5, 3);
  Array<unsigned char> png;
  ASSERT_TRUE(zor_exportToData(ZOR_IMAGE_CLASS_GUID, source, png, String("png"), nullptr));
  const std::string file = scratch("color.png");
  ASSERT_TRUE(zor_exportToFile(ZOR_IMAGE_CLASS_GUID, source, String(file.c_str()), String("png"), nullptr));
  struct Case {
    const char* name;
    std::function<zor::IDataFormatInfo*()> color;
    std::function<zor::IDataFormatInfo*()> alpha;
  };
  const auto originalFile = [&] {
    NativeFormatInfo* info = makeNative("png", NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_ORIGINAL_FILE);
    info->setOriginalFile(png);
    return info;
  };
  const auto filePath = [&] {
    NativeFormatInfo* info = makeNative("png", NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_FILE_PATH);
    info->setFilePath(String(file.c_str()));
    return info;
  };
  const auto lz4 = [this] { return makeInfo<zor::Lz4CompressionInfo>("lz4"); };
  const auto pngData = [this] { return makeNative("png", NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_DATA); };
  const Case cases[] = {
      {"original file, lz4 alpha", originalFile, lz4},
      {"original file, png alpha", originalFile, pngData},
      {"file path, lz4 alpha", filePath, lz4},
      {"file path, png alpha", filePath, pngData},
  };
  for (const Case& c : cases) {
    for (const char* format : FORMATS) {
      SCOPED_TRACE(std::string(c.name) + " " + format);
      // The alpha differs from the file's, so only the stored alpha can give it back.
      Bytes pixels = pattern(5 * 3 * 4);
      for (size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = static_cast<uint8_t>(200 - i);
      }
      Image* image = makeImage(5, 3, PixelFormatEnum::RGBA_32, pixels);
      image->setColorDataFormatInfo(c.color());
      image->setAlphaDataFormatInfo(c.alpha());
      const Array<unsigned char> bytes = save(image, format);
      ASSERT_NE(bytes.getSize(), 0u);
      IImage* read = nullptr;
      const std::string log = captureStdout([&] { read = load(bytes, format); });
      ASSERT_NE(read, nullptr) << log;
      EXPECT_EQ(alphaOf(read), alphaOf(image));
      // The colour comes from the file, the alpha from the document.
      Bytes expected = zor_image_io_test::packedPixels(source, 20);
      const Bytes alpha = alphaOf(image);
      for (size_t i = 0; i < alpha.size(); ++i) {
        expected[i * 4 + 3] = alpha[i];
      }
      EXPECT_EQ(zor_image_io_test::packedPixels(read, 20), expected);
    }
  }
}

// Stored sizes that disagree with the width, height and format fail the read with a WARN.
TEST_F(ImageSerializationTest, StoredSizesThatDisagreeWithTheGeometryAreRefused) {
  struct Case {
    const char* name;
    std::function<zor::IDataFormatInfo*()> color;
    std::function<zor::IDataFormatInfo*()> alpha;
    const char* from;
    const char* to;
    const char* message;
  };
  const auto none = [] { return static_cast<zor::IDataFormatInfo*>(nullptr); };
  const auto lz4 = [this] { return makeInfo<zor::Lz4CompressionInfo>("lz4"); };
  const Case cases[] = {
      {"short data", none, none, "width=\"4\"", "width=\"5\"",
       "Unable to deserialize color image: data of 48 bytes, 5x3 pixels need 60"},
      {"long data", none, none, "height=\"3\"", "height=\"2\"",
       "Unable to deserialize color image: data of 48 bytes, 4x2 pixels need 32"},
      {"decompress size", lz4, none, "decompressSize=\"48\"", "decompressSize=\"49\"",
       "Unable to deserialize color image: a decompress size of 49 bytes, 4x3 pixels need 48"},
      {"broken block", lz4, none, "<data>\n", "<data>\n 255 255 255 ",
       "Unable to decompress image data with lz4"},
      {"alpha size", none, lz4, "decompressSize=\"48\"", "decompressSize=\"47\"",
       "Unable to decompress alpha image data with lz4"},
      {"too large", none, none, "width=\"4\" height=\"3\"", "width=\"20000\" height=\"20000\"",
       "Unable to deserialize: 20000x20000 pixels exceed the limit of 16384x16384"},
      {"rows without columns", none, none, "width=\"4\" height=\"3\"", "width=\"0\" height=\"4294967295\"",
       "Unable to deserialize: 0x4294967295 pixels exceed the limit of 16384x16384"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image* image = makeRgba(4, 3);
    image->setColorDataFormatInfo(c.color());
    image->setAlphaDataFormatInfo(c.alpha());
    std::string text = saveText(image, "xml");
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, std::string(c.from).size(), c.to);
    IImage* read = nullptr;
    const std::string log = captureStdout([&] { read = loadText(text, "xml"); });
    EXPECT_EQ(read, nullptr);
    EXPECT_NE(log.find("WARN"), std::string::npos) << log;
    EXPECT_NE(log.find(c.message), std::string::npos) << log;
  }
}

// The text of p_text with p_from replaced by p_to; fails the test when p_from is not there.
std::string replaced(std::string p_text, const std::string& p_from, const std::string& p_to) {
  const size_t at = p_text.find(p_from);
  EXPECT_NE(at, std::string::npos) << p_from << " in " << p_text;
  if (at != std::string::npos) {
    p_text.replace(at, p_from.size(), p_to);
  }
  return p_text;
}

// The stated size is checked against what the compressed bytes can stand for before a buffer of
// that size is made: 16384 x 16384 pixels of 16 bytes would be 4 GiB from a few bytes of data.
TEST_F(ImageSerializationTest, ADecompressSizePastWhatTheCompressedBytesHoldIsRefusedBeforeTheBuffer) {
  struct Case {
    const char* m_compressor;
    bool m_alpha;
    std::vector<std::pair<std::string, std::string>> m_edits;
    const char* m_message;
  };
  const std::vector<std::pair<std::string, std::string>> huge = {
      {"width=\"4\" height=\"3\"", "width=\"16384\" height=\"16384\""},
      {"decompressSize=\"192\"", "decompressSize=\"4294967296\""}};
  const Case cases[] = {
      {"lz4", false, huge, "Unable to deserialize color image: a decompress size of 4294967296 bytes, "},
      {"zip", false, huge, "Unable to deserialize color image: a decompress size of 4294967296 bytes, "},
      // The alpha image is not made for it either.
      {"lz4", true, {{"decompressSize=\"48\"", "decompressSize=\"1000000\""}},
       "Unable to deserialize alpha image: a decompress size of 1000000 bytes, "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.m_compressor) + (c.m_alpha ? " alpha" : " colour"));
    zor::IDataFormatInfo* info = c.m_compressor[0] == 'z'
                                     ? static_cast<zor::IDataFormatInfo*>(makeInfo<zor::ZipCompressionInfo>("zip"))
                                     : makeInfo<zor::Lz4CompressionInfo>("lz4");
    Image* image = c.m_alpha ? makeRgba(4, 3) : makeImage(4, 3, PixelFormatEnum::RGBA_128_LE_FLOAT, pattern(192));
    if (c.m_alpha) {
      image->setAlphaDataFormatInfo(info);
    } else {
      image->setColorDataFormatInfo(info);
    }
    std::string text = saveText(image, "xml");
    for (const auto& edit : c.m_edits) {
      text = replaced(text, edit.first, edit.second);
    }
    IImage* read = nullptr;
    const std::string log = captureStdout([&] { read = loadText(text, "xml"); });
    EXPECT_EQ(read, nullptr);
    EXPECT_NE(log.find("WARN"), std::string::npos) << log;
    EXPECT_NE(log.find(c.m_message), std::string::npos) << log;
    EXPECT_EQ(log.find("Unable to decompress"), std::string::npos) << log;
  }
}

// A flat picture compresses about as far as each format allows, and still reads.
TEST_F(ImageSerializationTest, AFlatImageCompressedNearTheFormatsLimitReads) {
  for (const char* compressor : {"lz4", "zip"}) {
    SCOPED_TRACE(compressor);
    Image* image = makeImage(1024, 1024, PixelFormatEnum::RGBA_32, Bytes(size_t{1024} * 1024 * 4, 0x40));
    zor::IDataFormatInfo* info = compressor[0] == 'l'
                                     ? static_cast<zor::IDataFormatInfo*>(makeInfo<zor::Lz4CompressionInfo>(compressor))
                                     : makeInfo<zor::ZipCompressionInfo>(compressor);
    image->setColorDataFormatInfo(info);
    const Array<unsigned char> bytes = save(image, "zbf");
    ASSERT_NE(bytes.getSize(), 0u);
    // The whole document is the bytes compressed and a little more.
    EXPECT_GT(image->getSize() / bytes.getSize(), compressor[0] == 'l' ? 200u : 800u);
    IImage* read = load(bytes, "zbf");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(zor_image_io_test::packedPixels(read, 4096), zor_image_io_test::packedPixels(image, 4096));
  }
}

// The simple values are attributes, by name; the packed rows follow, one row to a line.
TEST_F(ImageSerializationTest, TheTextFormatsStoreFormatAndColorSpaceByName) {
  Image* image = makeImage(2, 1, PixelFormatEnum::RGB_24, Bytes{1, 2, 3, 4, 5, 6});
  image->init(2, 1, 0, PixelFormatEnum::RGB_24, ColorSpaceEnum::BT_601, PixelFormatEnum::NONE, 0);
  const std::string xml = saveText(image, "xml");
  const std::string object =
      "<fileObject className=\"Image\" classGUID=\"6b134e2a-abad-4af1-803d-56bd8df5aa40\" guid=\"\" width=\"2\" "
      "height=\"1\" format=\"RGB_24\" colorSpace=\"BT_601\">\n"
      "    <data>\n"
      "        1 2 3 4 5 6 \n"
      "    </data>\n"
      "</fileObject>";
  EXPECT_NE(xml.find(object), std::string::npos) << xml;
  const std::string json = saveText(image, "json");
  EXPECT_NE(json.find("\"format\":\"RGB_24\", \"colorSpace\":\"BT_601\""), std::string::npos) << json;
  for (const std::string* text : {&xml, &json}) {
    IImage* read = loadText(*text, text == &xml ? "xml" : "json");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getFormat(), PixelFormatEnum::RGB_24);
    EXPECT_EQ(read->getColorSpace(), ColorSpaceEnum::BT_601);
    EXPECT_EQ(zor_image_io_test::packedPixels(read, 6), (Bytes{1, 2, 3, 4, 5, 6}));
  }
}

// Without an Image class to make the alpha image from, the read fails and the process goes on.
class ImageWithoutImageClassTest : public zor_core_test::TextFormatFixture {
 protected:
  ImageWithoutImageClassTest() : TextFormatFixture("XmlSerializer", "XmlDeserializer", "xml") {}
  void addObjectAllocators() override { zor_addObjectAllocator<zor::Palette>(); }
};

TEST_F(ImageWithoutImageClassTest, AnAlphaImageThatCannotBeMadeFailsTheRead) {
  const std::string text =
      "<fileObject className=\"Image\" classGUID=\"6b134e2a-abad-4af1-803d-56bd8df5aa40\" guid=\"\" width=\"1\" "
      "height=\"1\" format=\"RGBA_32\" colorSpace=\"RGB\">\n"
      "    <alphaDataFormatInfo className=\"CompressionInfo\" classGUID=\"ec790a5c-5313-4441-a3d7-786e2b3beaa2\" "
      "guid=\"\" formatName=\"lz4\" decompressSize=\"16\" />\n"
      "    <data> 1 2 3 4 </data>\n"
      "    <alphaData> 16 0 </alphaData>\n"
      "</fileObject>\n";
  Image* image = new Image();
  zor::bool_t read = TRUE;
  const std::string log = captureStdout([&] {
    this->read(text, [&](zor::IDeserializer* p_deserializer) {
      zor::bool_t found = FALSE;
      ASSERT_TRUE(p_deserializer->beginReadSingleObject(String("fileObject"), found));
      ASSERT_TRUE(found);
      read = image->readSerialized(p_deserializer);
      p_deserializer->endReadSingleObject();
    });
  });
  EXPECT_FALSE(read);
  EXPECT_NE(log.find("Unable to create alpha image: no Image class can be created"), std::string::npos) << log;
  EXPECT_EQ(zor_image_io_test::packedPixels(image, 4), (Bytes{1, 2, 3, 4}));
  image->release();
}

}  // namespace zor_image_serialization_test
