// The audio module's table and the creation slots of its interfaces: zor_createObject<I> reads the
// slot that I's traits line names. Included by the code that creates audio objects. A slot, once
// given, keeps its interface; slots are only appended.
#pragma once

#include <cstdint>

#include "zor_common/reflection/interface_traits.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/application/module_slots.h"
#include "zor_common/reflection/class_guids_audio.h"

// The audio table's slots are its class rows in order (reflection/class_guids_audio.h):
// interface allocators only.
ZOR_DECLARE_MODULE_SLOTS(Audio, ZOR_CLASS_GUID_ROWS_AUDIO, m_audio)

static_assert(zor::AudioModuleFunctionTable::SLOT_COUNT == 4, "the audio rows keep their slots");
