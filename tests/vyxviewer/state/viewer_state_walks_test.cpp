// The viewer's own class rows walked by the test machine (zor_core/module_walks.h), as every
// module's are: the state, registered by the viewer's registration over the core module, passes
// the checks of every class (its fields away from their initial values), and the walks visit
// exactly the rows.
#include <gtest/gtest.h>

#include "apps/vyxviewer/state/viewer_class_guids.h"
#include "apps/vyxviewer/state/viewer_state.h"
#include "zor_common/base/guid.h"
#include "zor_common/object/i_object.h"
#include "zor_common/text/string.h"
#include "zor_core/module_walks.h"

namespace viewer_walks_test {

zor_core_test::ModuleUnderTest viewerUnderTest() {
  zor_core_test::ClassFillers fillers;
  fillers["VyxViewerState"] = [](zor::IObject* p_object) {
    vyx::VyxViewerStateLevel& level = dynamic_cast<vyx::VyxViewerState*>(p_object)->getLevel();
    level.m_trustedCertificates.pushBack(zor::String("AA:01"), nullptr);
    level.m_trustedCertificates.pushBack(zor::String("BB \"02\""), nullptr);
    level.m_machineGUID.fromString("0e3c303f-0d22-4587-bf50-0bb160845deb");
    level.m_streamingSettings.m_display.m_dynamicQualityMin = 10;
    level.m_streamingSettings.m_streamingMode = zor::StreamingModeEnum::FORCE_LOSSLESS;
  };
  return {{ZOR_TEST_START_MODULE(core)},
          [](zor::ApplicationData*) -> zor::bool_t {
            vyx::registerViewerStateClass();
            return TRUE;
          },
          fillers,
          {}};
}

}  // namespace viewer_walks_test

ZOR_TEST_MODULE_WALKS(Viewer, VYX_CLASS_GUID_ROWS_VIEWER, viewer_walks_test::viewerUnderTest())
