// The interfaces of the view elements and of the 3D elements that carry geometry, declared before
// their classes: every operation of each chain reaches the inner object through its own slot (the
// test machine's forwarding walk over their rows as the kinds they take once built, since
// reserved rows are not walked), each instance is created from the slot of its own row, which
// stays empty and answers with the empty-slot WARN and null, and the numbers their contracts
// name.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_docking_layout_element_2d.h"
#include "zor_common/project/i_mesh_slice_3d.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/module_walks.h"
#include "zor_project/project_test_support.h"

namespace zor_reserved_interfaces_test {

using zor_core_test::captureStdout;
using zor_core_test::contains;

struct ReservedSlotCase {
  const char* m_label;
  uint32_t m_slot;
  uint32_t (*m_tableSlot)();
  zor::IObject* (*m_create)();
};

template <typename I>
uint32_t tableSlot() {
  return zor::InterfaceSlot<I>::SLOT;
}

template <typename I>
zor::IObject* create() {
  return zor_createObject<I>();
}

template <template <typename> class I>
ReservedSlotCase templateCase(const char* p_floatLabel, uint32_t p_floatSlot) {
  return {p_floatLabel, p_floatSlot, &tableSlot<I<float>>, &create<I<float>>};
}

template <template <typename> class I>
ReservedSlotCase doubleCase(const char* p_doubleLabel, uint32_t p_floatSlot) {
  return {p_doubleLabel, p_floatSlot + 1, &tableSlot<I<double>>, &create<I<double>>};
}

#define RESERVED_TEMPLATE_CASES(p_interface, p_family, p_floatSlot)          \
  templateCase<zor::p_interface>(p_family "_float_", p_floatSlot),          \
      doubleCase<zor::p_interface>(p_family "_double_", p_floatSlot)

class ReservedInterfaces : public zor_project_test::ProjectTest {};

// The slots are the rows' places in the project table, the float instance first: an interface
// whose traits named another row would be created as another class once that one is built.
TEST_F(ReservedInterfaces, EachInstanceIsCreatedFromTheEmptySlotOfItsRowWithTheWarning) {
  const ReservedSlotCase cases[] = {
      RESERVED_TEMPLATE_CASES(IDockingLayoutElement2D, "DockingLayoutElement2D", 20),
  };
  for (const ReservedSlotCase& c : cases) {
    SCOPED_TRACE(c.m_label);
    EXPECT_EQ(c.m_tableSlot(), c.m_slot);
    EXPECT_EQ(m_appData->m_project->m_slots[c.m_slot], nullptr);
    zor::IObject* created = reinterpret_cast<zor::IObject*>(1);
    const std::string log = captureStdout([&] { created = c.m_create(); });
    EXPECT_EQ(created, nullptr);
    EXPECT_TRUE(contains(log, "] WARN ")) << log;
    EXPECT_TRUE(contains(log, std::string("Object allocator of ") + c.m_label +
                                  " is NULL, its module is not initialized. Return NULL"))
        << log;
  }
}

// The bounds that callers and the classes share: a path may grow no more separators than the
// cap, one index matches every item, one face count stands for the rest of the hull.
TEST(ReservedInterfaceContracts, TheirNumbersAreTheOnesTheContractsName) {
  EXPECT_EQ(zor::IDockingLayoutElement2D<float>::MAX_SEPARATORS, 256u);
  EXPECT_EQ(zor::IDockingLayoutElement2D<double>::MAX_SEPARATORS, 256u);
  EXPECT_EQ(zor::IViewItem<double>::ANY_INDEX, 0xFFFFFFFEu);
  EXPECT_EQ(zor::IMeshSlice3D<float>::ALL_FACES, 0xFFFFFFFFu);
  EXPECT_EQ(zor::IMeshSlice3D<float>::COLOR_SETS, 2u);
  EXPECT_EQ(zor::IMeshSlice3D<float>::TEX_COORD_SETS, 8u);
  EXPECT_EQ(zor::IMeshSlice3D<double>::BONES_PER_VERTEX, 4u);
}

}  // namespace zor_reserved_interfaces_test

#define RESERVED_INTERFACE_ROWS_NOT_BUILT_YET(p_row)                                   \
  p_row(TEMPLATE_CLASS, DockingLayoutElement2D, DOCKING_LAYOUT_ELEMENT_2D, "")

ZOR_TEST_INTERFACE_WALKS(ReservedNotBuiltYet, RESERVED_INTERFACE_ROWS_NOT_BUILT_YET)
