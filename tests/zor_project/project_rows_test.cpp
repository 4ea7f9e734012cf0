// How a class template's two instances are filed: by the row's type names, so an instance that
// reports no type name of its own (as the view items and columns do) still gets a key of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "zor_common/application/module_function_table.h"
#include "zor_common/application/module_slots.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/minimal_object.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/runtime/factory_test_object.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_core/wrapper_test_support.h"

namespace zor_project_rows_test {

using zor::String;

// Both instances answer the empty template type name.
template <typename T>
class UntypedItem : public zor_test::FactoryTestObject {
 public:
  UntypedItem()
      : FactoryTestObject(sizeof(T) == sizeof(float) ? "UntypedItem{float}" : "UntypedItem{double}",
                          ZOR_VIEW_ITEM_CLASS_GUID, "", nullptr) {}
};

class TemplateRows : public zor_core_test::InstalledApplicationData {};

std::string classNameFiledUnder(const char* p_typeName) {
  zor::IObject* created = zor_createObjectFromGUIDAndTypeName(ZOR_VIEW_ITEM_CLASS_GUID, String(p_typeName));
  if (created == nullptr) {
    return "";
  }
  const std::string name = created->getClassName().getData();
  created->release();
  return name;
}

TEST_F(TemplateRows, EachInstanceIsFiledUnderTheRowsTypeNameNotTheOneItReports) {
  zor_addTemplateInstanceAllocator<UntypedItem<float>>("float");
  zor_addTemplateInstanceAllocator<UntypedItem<double>>("double");
  EXPECT_EQ(classNameFiledUnder("float"), "UntypedItem{float}");
  EXPECT_EQ(classNameFiledUnder("double"), "UntypedItem{double}");
  EXPECT_EQ(classNameFiledUnder(""), "");
  zor::IObject* byName = zor_createObjectFromName(String("UntypedItem{double}"));
  ASSERT_NE(byName, nullptr);
  byName->release();
}

}  // namespace zor_project_rows_test

// A module of three rows, one of each kind that the project rows use, with a table of its own:
// the rows give the slots, the registration fills them, and each instance of the class template
// is created from its own slot.
#define PAIR_TEST_ROWS(p_row)                                                                 \
  p_row(RESERVED_CLASS, PairTestLone, PAIR_TEST_LONE, "6b0c4a52-32b4-4c57-9d2e-0a4f1c2e7a01") \
  p_row(TEMPLATE_CLASS, PairTestItem, PAIR_TEST_ITEM, "6b0c4a52-32b4-4c57-9d2e-0a4f1c2e7a02") \
  p_row(RESERVED_TEMPLATE, PairTestLater, PAIR_TEST_LATER, "6b0c4a52-32b4-4c57-9d2e-0a4f1c2e7a03")

ZOR_DECLARE_MODULE_CLASS_GUIDS(PairTest, PAIR_TEST_ROWS)

namespace zor {

enum class PairTestModuleSlotEnum : uint32_t { PAIR_TEST_ROWS(ZOR_SLOT_ENUM_ROW) SLOT_COUNT };
struct PairTestModuleFunctionTable
    : ModuleFunctionTable<static_cast<uint32_t>(PairTestModuleSlotEnum::SLOT_COUNT)> {};

inline PairTestModuleFunctionTable* pairTestTable() {
  static PairTestModuleFunctionTable s_table;
  return &s_table;
}

struct PairTestModule {
  typedef PairTestModuleSlotEnum Slot;
  typedef PairTestModuleFunctionTable Table;
  static Table* getTable(ApplicationData*) { return pairTestTable(); }
  static const char* getTableAssertion() { return "pairTestTable != NULL"; }
};

ZOR_DECLARE_TEMPLATE_INTERFACE(IPairTestItem, IObject, ZOR_NO_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IPairTestItem, "PairTestItem", PairTest, PAIR_TEST_ITEM)

namespace zor {

// Reports no template type name, as the view items do.
template <typename T>
class PairTestItem : public zor_test::MinimalObjectT<IPairTestItem<T>> {
 public:
  PairTestItem() {
    this->m_className = sizeof(T) == sizeof(float) ? "PairTestItem{float}" : "PairTestItem{double}";
  }
  const GUID_t& getClassGUID() const override { return ZOR_PAIR_TEST_ITEM_CLASS_GUID; }
};

inline void registerPairTestRows() {
  ModuleTableRows<PairTestModule> rows;
  ZOR_REGISTER_MODULE_CLASSES(rows, PAIR_TEST_ROWS);
  rows.storeInto(pairTestTable());
}

// The same rows registered as a module with its registration in two sources does it.
inline void registerPairTestRowsInParts(bool p_bothParts) {
  ModuleTableRows<PairTestModule> rows;
  ZOR_REGISTER_MODULE_CLASSES_PART(rows, PAIR_TEST_ROWS, 1, 2);
  if (p_bothParts) {
    ZOR_REGISTER_MODULE_CLASSES_PART(rows, PAIR_TEST_ROWS, 0, 2);
  }
  rows.storeInto(pairTestTable());
}

inline void registerPairTestRowsTwice() {
  ModuleTableRows<PairTestModule> rows;
  ZOR_REGISTER_MODULE_CLASSES(rows, PAIR_TEST_ROWS);
  ZOR_REGISTER_MODULE_CLASSES_PART(rows, PAIR_TEST_ROWS, 0, 2);
}

}  // namespace zor

namespace zor_project_rows_test {

static_assert(static_cast<uint32_t>(zor::PairTestModuleSlotEnum::PAIR_TEST_ITEM) == 1 &&
                  static_cast<uint32_t>(zor::PairTestModuleSlotEnum::PAIR_TEST_ITEM_DOUBLE) == 2 &&
                  static_cast<uint32_t>(zor::PairTestModuleSlotEnum::SLOT_COUNT) == 5,
              "a class template takes two slots, float first");

template <typename I>
std::string classNameCreatedBy() {
  I* created = zor_createObject<I>();
  if (created == nullptr) {
    return "";
  }
  const std::string name = created->getClassName().getData();
  created->release();
  return name;
}

// The pair test module's table after its registration: the template row's two slots filled, the
// reserved rows' left empty.
void expectOnlyTheTemplateSlotsFilled() {
  const zor::ModuleFunction_FUNC* slots = zor::pairTestTable()->m_slots;
  EXPECT_EQ(slots[0], nullptr);
  EXPECT_NE(slots[1], nullptr);
  EXPECT_NE(slots[2], nullptr);
  EXPECT_EQ(slots[3], nullptr);
  EXPECT_EQ(slots[4], nullptr);
}

TEST_F(TemplateRows, ATemplateRowFillsTwoSlotsAndTheReservedRowsKeepTheirsEmpty) {
  zor::registerPairTestRows();
  expectOnlyTheTemplateSlotsFilled();
  EXPECT_EQ(classNameCreatedBy<zor::IPairTestItem<float>>(), "PairTestItem{float}");
  EXPECT_EQ(classNameCreatedBy<zor::IPairTestItem<double>>(), "PairTestItem{double}");
  zor::IObject* byKey = zor_createObjectFromGUIDAndTypeName(ZOR_PAIR_TEST_ITEM_CLASS_GUID, String("double"));
  ASSERT_NE(byKey, nullptr);
  EXPECT_EQ(std::string(byKey->getClassName().getData()), "PairTestItem{double}");
  byKey->release();
}

// Parts register in any order and together fill every slot the whole registration fills; a part
// left out, or a slot registered twice, stops the module's start.
TEST_F(TemplateRows, TheRegistrationInPartsFillsTheSlotsOfTheWholeOne) {
  zor::registerPairTestRowsInParts(true);
  expectOnlyTheTemplateSlotsFilled();
  EXPECT_EQ(classNameCreatedBy<zor::IPairTestItem<double>>(), "PairTestItem{double}");
}

TEST(TemplateRowsDeathTest, APartLeftOutOrASlotTakenTwiceFailsTheStart) {
  EXPECT_DEATH(
      {
        zor_core_test::installApplicationDataLoggingToStderr();
        zor::registerPairTestRowsInParts(false);
      },
      "storeInto.*m_keptCount == SLOT_COUNT");
  EXPECT_DEATH(
      {
        zor_core_test::installApplicationDataLoggingToStderr();
        zor::registerPairTestRowsTwice();
      },
      "keep.*!m_kept\\[p_slot\\]");
}

}  // namespace zor_project_rows_test
