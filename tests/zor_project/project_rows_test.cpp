// How a class template's two instances are filed: by the row's type names, so an instance that
// reports no type name of its own (as the view items and columns do) still gets a key of its own.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/factory_test_object.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"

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
