// The core module's table and the creation slots of its interfaces: zor_createObject<I> reads the
// slot that I's traits line names. Included by the core module and by the code that creates core
// objects (their wrappers above all), so a new slot recompiles those and not every file that
// includes an interface. A slot, once given, keeps its interface; slots are only appended.
#pragma once

#include <cstdint>

#include "zor_common/reflection/interface_traits.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/application/module_slots.h"
#include "zor_common/reflection/class_guids_core.h"

// The core table's slots are its class rows in order (reflection/class_guids_core.h). The object
// collections take 72 consecutive slots, family by family, and within a keyed family one slot per
// key type in the order of CollectionKey (interface_traits.h); a family's row is its first
// member's slot. The serializers and deserializers (116 to 123) are read by no creation function:
// they are created by name through the file-format lookup, and their slots hand them out as
// IObject.
ZOR_DECLARE_MODULE_SLOTS(Core, ZOR_CLASS_GUID_ROWS_CORE, m_core)

namespace zor {

constexpr uint32_t slotOf(CoreModuleSlotEnum p_slot) { return static_cast<uint32_t>(p_slot); }

// Rows are only appended: a row moved or inserted would renumber the slots after it, which the
// plug-ins index.
static_assert(slotOf(CoreModuleSlotEnum::HASH_MAP_OF_OBJECTS) == 12 && slotOf(CoreModuleSlotEnum::TRANSPORT) == 80 &&
                  slotOf(CoreModuleSlotEnum::INPUT_STREAM) == 85 &&
                  slotOf(CoreModuleSlotEnum::XML_DESERIALIZER) == 123 && CoreModuleFunctionTable::SLOT_COUNT == 124,
              "the core rows keep their slots");

}  // namespace zor
