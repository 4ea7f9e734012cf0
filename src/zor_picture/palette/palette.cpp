/*
 * Fills, reformats and copies out the colour table of an indexed image. The entry count, the
 * format and the bytes live together in the level, and the byte size follows from the first two
 * through the descriptor's bits per pixel. Both conversions hand the real work to
 * zor_convertPaletteEntries: changeFormat gives it a new local buffer, convert gives it the buffer
 * of another palette.
 */
#include "zor_picture/palette/palette.h"

#include "zor_common/base/log.h"
#include "zor_common/picture/pixel_format_descriptor.h"
#include "zor_picture/palette/palette_conversion.h"

namespace zor {

namespace {

// The byte size rule: (count x bits per pixel) / 8, in 64 bits so that no count wraps.
uint64_t getByteSize(uint32_t p_numOfIndices, uint32_t p_bitsPerPixel) {
  return (static_cast<uint64_t>(p_numOfIndices) * p_bitsPerPixel) / 8;
}

}  // namespace

void PaletteLevel::init(uint32_t p_numOfIndices, PixelFormatEnum p_format) {
  // The lookup comes before the first assignment, so a format without a descriptor leaves count,
  // format and bytes untouched.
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
  // The count comes from the bytes held, not from m_numOfIndices, because loaded values may
  // disagree: 1024 bytes at 32 bits give 256 entries, which need 768 bytes at 24 bits. The zero
  // test guards the division.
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
  // Count and format change together with the bytes, after the last step that can fail; the old
  // bytes leave with the local array.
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
  // The destination is not resized: its own format picks the encoding, and the smaller entry count
  // of the two sides limits the copy.
  return zor_convertPaletteEntries(level.m_data.getData(), level.m_data.getSize(), level.m_format,
                                   p_destination->getData(), p_destination->getSize(), p_destination->getFormat());
}

}  // namespace zor
