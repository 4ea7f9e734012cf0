// The byte shuffle of four pixels in one 128-bit lane, shared by the vector rows: the source pixels
// packed from byte 0, the destination pixels packed from byte 0, and bytes past the fourth
// destination pixel left 0.
#pragma once

#include <cstdint>

#include "zor_picture/convert/channel_order_rows.h"

namespace zor {
namespace channel_order {

struct LaneShuffle {
  // A byte shuffle's indices (0x80 gives 0) and the constants ORed in after it.
  uint8_t shuffle[16];
  uint8_t constants[16];
};

// p_sourceOffset moves every source index, for a lane that finds its pixels further in.
inline LaneShuffle makeLaneShuffle(const ByteMap& p_map, uint8_t p_sourceOffset) {
  LaneShuffle lane;
  for (uint32_t i = 0; i < 16; ++i) {
    const uint32_t pixel = i / p_map.destinationBytes;
    const uint32_t byte = i % p_map.destinationBytes;
    lane.shuffle[i] = NO_SOURCE;
    lane.constants[i] = 0;
    if (pixel >= 4) continue;
    const uint8_t from = p_map.sources[byte];
    if (from != NO_SOURCE) {
      lane.shuffle[i] = static_cast<uint8_t>(p_sourceOffset + pixel * p_map.sourceBytes + from);
    }
    lane.constants[i] = p_map.constants[byte];
  }
  return lane;
}

}  // namespace channel_order
}  // namespace zor
