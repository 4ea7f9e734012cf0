// The audio module's table and the creation slots of its interfaces: zor_createObject<I> reads the
// slot that I's traits line names. Included by the code that creates audio objects. A slot, once
// given, keeps its interface; slots are only appended.
#pragma once

#include <cstdint>

#include "zor_common/reflection/interface_traits.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/module_function_table.h"

namespace zor {

// Slots of the audio table: interface allocators only.
enum class AudioModuleSlotEnum : uint32_t {
  AUDIO_CONTEXT = 0,
  AUDIO_DEVICE = 1,
  SOUND = 2,
  DEVICE_SOUND = 3,
};

struct AudioModuleFunctionTable : ModuleFunctionTable<4> {};

struct AudioModule {
  typedef AudioModuleSlotEnum Slot;
  typedef AudioModuleFunctionTable Table;
  static Table* getTable(ApplicationData* p_applicationData) { return p_applicationData->m_audio; }
  static const char* getTableAssertion() { return "appData->m_audio != NULL"; }
};

static_assert(static_cast<uint32_t>(AudioModuleSlotEnum::DEVICE_SOUND) + 1 == AudioModuleFunctionTable::SLOT_COUNT,
              "every slot of the audio table is named");

}  // namespace zor
