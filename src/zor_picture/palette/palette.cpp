#include "zor_picture/palette/palette.h"

#include "zor_common/base/log.h"
#include "zor_common/picture/pixel_format_descriptor.h"
#include "zor_core/format_info/native_format_info.h"
#include "zor_picture/names/picture_enum_names.h"
#include "zor_picture/palette/palette_conversion.h"

namespace zor {

namespace {

// The byte size rule: (count x bits per pixel) / 8, in 64 bits so that no count wraps.
uint64_t getByteSize(uint32_t p_numOfIndices, uint32_t p_bitsPerPixel) {
  return (static_cast<uint64_t>(p_numOfIndices) * p_bitsPerPixel) / 8;
}

const String& getNumOfIndicesKey() {
  static const String s_key("numOfIndices");
  return s_key;
}

const String& getFormatKey() {
  static const String s_key("format");
  return s_key;
}

const String& getDataKey() {
  static const String s_key("data");
  return s_key;
}

}  // namespace

void PaletteLevel::init_This() {
  m_numOfIndices = 0;
  m_format = PixelFormatEnum::ABGR_32;
}

void PaletteLevel::release_This() { m_data.clear(); }

void PaletteLevel::copy_This(const PaletteLevel& p_src) {
  m_numOfIndices = p_src.m_numOfIndices;
  m_format = p_src.m_format;
  m_data.copy(&p_src.m_data);
}

bool_t PaletteLevel::readSerialized_This(IDeserializer* p_deserializer) {
  bool_t found = FALSE;
  if (!p_deserializer->readSingleUInt32Variable(getNumOfIndicesKey(), found, m_numOfIndices, nullptr)) {
    return FALSE;
  }
  // An absent "format" reads as NONE, not as the default.
  int32_t format = 0;
  if (!p_deserializer->readSingleInt32Variable(getFormatKey(), found, format, &zor_convertPixelFormatEnum)) {
    return FALSE;
  }
  m_format = static_cast<PixelFormatEnum>(format);
  return p_deserializer->readMultipleUInt8Variables(getDataKey(), found, m_data, nullptr);
}

bool_t PaletteLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                          bool_t& p_flag) {
  const int32_t format = static_cast<int32_t>(m_format);
  const uint32_t count = static_cast<uint32_t>(m_data.getSize());
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleUInt32Variable(getNumOfIndicesKey(), m_numOfIndices, p_flag) &&
           p_serializer->writeHeaderSingleInt32Variable(getFormatKey(), format, p_flag) &&
           p_serializer->writeHeaderMultipleUInt8Variables(getDataKey(), count, m_data.getData(), p_flag);
  }
  if (p_attributePass || p_serializer->isBinary()) {
    if (!p_serializer->writeSingleUInt32Variable(getNumOfIndicesKey(), m_numOfIndices, FALSE, TRUE, nullptr) ||
        !p_serializer->writeSingleInt32Variable(getFormatKey(), format, FALSE, TRUE, &zor_convertPixelFormatEnum)) {
      return FALSE;
    }
  }
  if (p_attributePass) {
    return TRUE;
  }
  return p_serializer->writeMultipleUInt8Variables(getDataKey(), count, m_data.getData(), zor_getBytesPerTextLine(count),
                                                   FALSE, nullptr);
}

void PaletteLevel::init(uint32_t p_numOfIndices, PixelFormatEnum p_format) {
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(p_format, descriptor)) {
    return;
  }
  m_numOfIndices = p_numOfIndices;
  m_format = p_format;
  // A bound array keeps its bytes: the resize is refused and the size stays.
  m_data.resize(getByteSize(p_numOfIndices, descriptor.m_bitsPerPixel));
}

bool_t PaletteLevel::changeFormat(PixelFormatEnum p_format) {
  PixelFormatDescriptor oldDescriptor;
  PixelFormatDescriptor newDescriptor;
  if (!zor_getPixelFormatDescriptor(m_format, oldDescriptor) ||
      !zor_getPixelFormatDescriptor(p_format, newDescriptor)) {
    return FALSE;
  }
  const uint32_t numOfIndices =
      oldDescriptor.m_bitsPerPixel == 0
          ? 0
          : static_cast<uint32_t>((m_data.getSize() * 8) / oldDescriptor.m_bitsPerPixel);
  Array<uint8_t> converted;
  if (!converted.resize(getByteSize(numOfIndices, newDescriptor.m_bitsPerPixel))) {
    ZOR_LOG_WARN("Unable to change palette format: no room for %u entries", numOfIndices);
    return FALSE;
  }
  if (!zor_convertPaletteEntries(m_data.getData(), m_data.getSize(), m_format, converted.getData(),
                                 converted.getSize(), p_format)) {
    return FALSE;
  }
  m_data.swap(converted);
  m_numOfIndices = numOfIndices;
  m_format = p_format;
  return TRUE;
}

bool_t Palette::convert(IPalette* p_destination) const {
  if (p_destination == nullptr) {
    ZOR_LOG_WARN("Unable to convert palette: destination is NULL");
    return FALSE;
  }
  const PaletteLevel& level = getLevel();
  return zor_convertPaletteEntries(level.m_data.getData(), level.m_data.getSize(), level.m_format,
                                   p_destination->getData(), p_destination->getSize(), p_destination->getFormat());
}

}  // namespace zor
