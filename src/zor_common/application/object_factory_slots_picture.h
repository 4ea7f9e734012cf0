// The picture module's table: its two cross-module functions, then the creation slots of its
// interfaces, which zor_createObject<I> reads as I's traits line names them. Included by the
// picture module, the picture call stubs and the code that creates picture objects (their
// wrappers above all). A slot, once given, keeps its meaning; slots are only appended.
#pragma once

#include <cstdint>

#include "zor_common/reflection/interface_traits.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/module_function_table.h"

namespace zor {

// Slots of the picture table: the RGB/YUV converters, then one allocator for each interface
// through which the picture classes cross module boundaries, in the module's class order.
enum class PictureModuleSlotEnum : uint32_t {
  CONVERT_RGB_TO_YUV = 0,
  CONVERT_YUV_TO_RGB = 1,
  DIFFMAP = 2,
  PALETTE = 3,
  JPEG_FORMAT_INFO = 4,
  IMAGE = 5,
  READBACK_CONTEXT = 6,
  SHARED_TEXTURE = 7,
  UNPACKED_FRAME_DATA = 8,
  PACKED_FRAME_DATA = 9,
  FRAME_DECODER = 10,
  FRAME_DECODER_CONTEXT = 11,
  FRAME_ENCODER = 12,
  FRAME_ENCODER_CONTEXT = 13,
};

struct PictureModuleFunctionTable : ModuleFunctionTable<14> {};

struct PictureModule {
  typedef PictureModuleSlotEnum Slot;
  typedef PictureModuleFunctionTable Table;
  static Table* getTable(ApplicationData* p_applicationData) { return p_applicationData->m_picture; }
  static const char* getTableAssertion() { return "appData->m_picture != NULL"; }
};

static_assert(static_cast<uint32_t>(PictureModuleSlotEnum::FRAME_ENCODER_CONTEXT) + 1 ==
                  PictureModuleFunctionTable::SLOT_COUNT,
              "every slot of the picture table is named");

}  // namespace zor
