// The core module's rows walked by the test machine (module_walks.h): every core wrapper forwards
// every operation of its chain, every core class passes the checks of every class, and the walks
// visit exactly the core rows.
#include <gtest/gtest.h>

#include "zor_common/object/i_agent_description.h"
#include "zor_common/object/i_native_format_info.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_core/module_walks.h"

namespace core_walks_test {

zor_core_test::ModuleUnderTest coreUnderTest() {
  return {{},
          ZOR_TEST_START_MODULE(core),
          {{"AgentDescription",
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
            }}},
          // They stand for a file in a document and load as the file's object.
          {"DeferredFileObject", "CompressedObject"}};
}

}  // namespace core_walks_test

ZOR_TEST_MODULE_WALKS(Core, ZOR_CLASS_GUID_ROWS_CORE, core_walks_test::coreUnderTest())
