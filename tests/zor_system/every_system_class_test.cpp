// Every class the system module registers, and the classes of the modules it starts beside them,
// passes the checks every class must pass.
#include <gtest/gtest.h>

#include "zor_core/core_test_support.h"
#include "zor_core/every_class_checks.h"
#include "zor_picture/picture_module.h"
#include "zor_sample/sample_module.h"
#include "zor_system/system_module.h"

namespace every_system_class_test {

class EverySystemClass : public zor_core_test::InstalledApplicationData {};

TEST_F(EverySystemClass, IsMadeByNameAndGUIDClonesCopiesAndRoundTripsThroughEveryFormat) {
  ASSERT_TRUE(m_appData->coreInitialize());
  m_appData->m_pictureInitializeFunction = &zor::pictureInitialize;
  ASSERT_TRUE(m_appData->pictureInitialize());
  ASSERT_TRUE(zor::systemInitialize(m_appData));
  zor_core_test::checkEveryClass(zor_core_test::registeredClasses(m_appData), {"DeferredFileObject", "CompressedObject"});
}

}  // namespace every_system_class_test
