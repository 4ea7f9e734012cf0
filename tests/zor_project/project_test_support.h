// Shared by the project module's tests: an installed application data with the project module up
// (its dependencies through the application data, as every caller brings it up).
#pragma once

#include <gtest/gtest.h>

#include "zor_common/application/application_data.h"
#include "zor_core/core_test_support.h"
#include "zor_project/project_module.h"

namespace zor_project_test {

class ProjectTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::projectInitialize(m_appData));
  }
};

}  // namespace zor_project_test
