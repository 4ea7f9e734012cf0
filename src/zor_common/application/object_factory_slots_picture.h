// The picture module's table: its two cross-module functions, then the creation slots of its
// interfaces, which zor_createObject<I> reads as I's traits line names them. Included by the
// picture module, the picture call stubs and the code that creates picture objects (their
// wrappers above all). A slot, once given, keeps its meaning; slots are only appended.
#pragma once

#include <cstdint>

#include "zor_common/reflection/interface_traits.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/application/module_slots.h"
#include "zor_common/reflection/class_guids_picture.h"

// The picture table's slots are its class rows in order (reflection/class_guids_picture.h): the
// RGB/YUV converters, then one allocator for each interface through which the picture classes
// cross module boundaries. The codec classes are created by name only.
ZOR_DECLARE_MODULE_SLOTS(Picture, ZOR_CLASS_GUID_ROWS_PICTURE, m_picture)

static_assert(static_cast<uint32_t>(zor::PictureModuleSlotEnum::DIFFMAP) == 2 &&
                  zor::PictureModuleFunctionTable::SLOT_COUNT == 14,
              "the picture rows keep their slots");
