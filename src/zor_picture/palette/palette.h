// Palette, the colour table of an indexed image: a number of entries stored back to back as
// pixels of one format, entry i at byte i x bits per pixel / 8. The image that holds it keeps one
// reference; other modules see it as IPalette.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/picture/i_palette.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_picture/names/picture_enum_names.h"

namespace zor {

struct PaletteLevel {
  ZOR_CLASS_IDENTITY("Palette", ZOR_PALETTE_CLASS_GUID)

  // 0 entries in ABGR_32, no bytes; a copy owns its bytes. The format goes by name in the text
  // formats, and an absent one reads as NONE. The stored values are taken as they are, even when
  // they disagree with one another.
#define ZOR_PALETTE_FIELDS(p_row)                                                                      \
  p_row(UInt32, m_numOfIndices, "numOfIndices", ATTRIBUTE, 0, GET(getNumOfIndices))                       \
  p_row(Enum32<PixelFormatEnum>, m_format, "format", ATTRIBUTE, PixelFormatEnum::ABGR_32, GET(getFormat), \
        &zor_convertPixelFormatEnum)                                                                   \
  p_row(Bytes, m_data, "data", ELEMENT, Array<uint8_t>())
  ZOR_RECORD_FIELDS(PaletteLevel, ZOR_PALETTE_FIELDS)
#undef ZOR_PALETTE_FIELDS

  void init(uint32_t p_numOfIndices, PixelFormatEnum p_format);
  // The entries are converted into a new buffer that replaces the old one only on success, so a
  // failure keeps the palette as it was.
  bool_t changeFormat(PixelFormatEnum p_format);
};

class Palette : public ObjectLevelT<Palette, ObjectT<IPalette>, PaletteLevel> {
 public:
  void init(uint32_t p_numOfIndices, PixelFormatEnum p_format) override { getLevel().init(p_numOfIndices, p_format); }
  void resize(uint32_t p_numOfIndices) override { getLevel().init(p_numOfIndices, getLevel().m_format); }
  bool_t convert(IPalette* p_destination) const override;
  bool_t changeFormat(PixelFormatEnum p_format) override { return getLevel().changeFormat(p_format); }
  uint8_t* getData() const override { return const_cast<uint8_t*>(getLevel().m_data.getData()); }
  uint64_t getSize() const override { return getLevel().m_data.getSize(); }
  PaletteReserved* getPaletteReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
