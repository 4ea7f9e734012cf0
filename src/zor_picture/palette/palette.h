// Palette, the colour table of an indexed image: a number of entries stored back to back as
// pixels of one format, entry i at byte i x bits per pixel / 8. The image that holds it keeps one
// reference; other modules see it as IPalette.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/picture/i_palette.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/runtime/class_guids_picture.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct PaletteLevel {
  ZOR_CLASS_IDENTITY("Palette", ZOR_PALETTE_CLASS_GUID)

  // 0 entries in ABGR_32; the bytes are left alone.
  void init_This();
  // Frees the owned bytes and returns the array to an empty owning one.
  void release_This();
  // The count and format, and a copy of the bytes that the palette owns.
  void copy_This(const PaletteLevel& p_src);
  // "numOfIndices", "format" (by name in the text formats), "data". The stored values are taken as
  // they are, even when they disagree with one another.
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  void init(uint32_t p_numOfIndices, PixelFormatEnum p_format);
  // The entries are converted into a new buffer that replaces the old one only on success, so a
  // failure keeps the palette as it was.
  bool_t changeFormat(PixelFormatEnum p_format);

  uint32_t m_numOfIndices = 0;
  PixelFormatEnum m_format = PixelFormatEnum::ABGR_32;
  Array<uint8_t> m_data;
};

class Palette : public ObjectLevelT<Palette, ObjectT<IPalette>, PaletteLevel> {
 public:
  void init(uint32_t p_numOfIndices, PixelFormatEnum p_format) override { getLevel().init(p_numOfIndices, p_format); }
  void resize(uint32_t p_numOfIndices) override { getLevel().init(p_numOfIndices, getLevel().m_format); }
  bool_t convert(IPalette* p_destination) const override;
  bool_t changeFormat(PixelFormatEnum p_format) override { return getLevel().changeFormat(p_format); }
  uint32_t getNumOfIndices() const override { return getLevel().m_numOfIndices; }
  uint8_t* getData() const override { return const_cast<uint8_t*>(getLevel().m_data.getData()); }
  uint64_t getSize() const override { return getLevel().m_data.getSize(); }
  PixelFormatEnum getFormat() const override { return getLevel().m_format; }
  PaletteReserved* getPaletteReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
