// Every class the core module registers passes the checks every class must pass.
#include <gtest/gtest.h>

#include "zor_common/object/i_agent_description.h"
#include "zor_common/object/i_native_format_info.h"
#include "zor_core/core_test_support.h"
#include "zor_core/every_class_checks.h"

namespace every_core_class_test {

class EveryCoreClass : public zor_core_test::InstalledApplicationData {};

TEST_F(EveryCoreClass, IsMadeByNameAndGUIDClonesCopiesAndRoundTripsThroughEveryFormat) {
  ASSERT_TRUE(m_appData->coreInitialize());
  const std::vector<zor_core_test::RegisteredClass> classes = zor_core_test::registeredClasses(m_appData);
  ASSERT_FALSE(classes.empty());
  const zor_core_test::ClassFillers fillers = {
      {"AgentDescription",
       [](zor::IObject* p_object) {
         zor::IAgentDescription* agent = dynamic_cast<zor::IAgentDescription*>(p_object);
         agent->setPid(4242);
         agent->setSystem(TRUE);
       }},
      {"NativeFormatInfo",
       [](zor::IObject* p_object) {
         zor::INativeFormatInfo* info = dynamic_cast<zor::INativeFormatInfo*>(p_object);
         info->setFormatName(zor::String("png"));
         info->setFilePath(zor::String("pictures/a.png"));
       }},
  };
  zor_core_test::checkEveryClass(classes, {"DeferredFileObject", "CompressedObject"}, fillers);
}

}  // namespace every_core_class_test
