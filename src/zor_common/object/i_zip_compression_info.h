// The interface of the zip (zlib-format deflate) compression settings: a level that is stored,
// copied and serialized with the settings. The compressor itself always runs at the library's
// default level.
//
// The operations follow ICompressionInfo's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/object/format_info_reserved.h"
#include "zor_common/object/i_compression_info.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class IZipCompressionInfo : public ICompressionInfo {
 public:
  ~IZipCompressionInfo() override = 0;

  virtual uint32_t getLevel() const = 0;
  virtual void setLevel(uint32_t p_level) = 0;
  virtual ZipCompressionInfoReserved* getZipCompressionInfoReserved() const = 0;
};

inline IZipCompressionInfo::~IZipCompressionInfo() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(IZipCompressionInfo, "ZipCompressionInfo", Core, ZIP_COMPRESSION_INFO)
