// The project module's table and the creation slots of its interfaces: zor_createObject<I> reads
// the slot that I's traits line names, a class template's double instance the slot after its
// float instance. Included by the code that creates project objects. A slot, once given, keeps its
// class; slots are only appended.
#pragma once

#include <cstdint>

#include "zor_common/application/application_data.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/application/module_slots.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/interface_traits.h"

// The project table's slots are its class rows in order (reflection/class_guids_project.h):
// interface allocators only, 52 class templates in two instances each and 12 plain classes.
ZOR_DECLARE_MODULE_SLOTS(Project, ZOR_CLASS_GUID_ROWS_PROJECT, m_project)

static_assert(zor::ProjectModuleFunctionTable::SLOT_COUNT == 116, "the project rows keep their slots");
static_assert(static_cast<uint32_t>(zor::ProjectModuleSlotEnum::ELEMENT) == 22 &&
                  static_cast<uint32_t>(zor::ProjectModuleSlotEnum::ELEMENT_2D) == 23 &&
                  static_cast<uint32_t>(zor::ProjectModuleSlotEnum::ELEMENT_2D_DOUBLE) == 24,
              "the element rows keep their slots");
