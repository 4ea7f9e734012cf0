// Every class the picture module registers, and the core classes beside them, passes the checks
// every class must pass.
#include <gtest/gtest.h>

#include "zor_common/picture/i_jpeg_format_info.h"
#include "zor_core/core_test_support.h"
#include "zor_core/every_class_checks.h"
#include "zor_picture/picture_module.h"

namespace every_picture_class_test {

class EveryPictureClass : public zor_core_test::InstalledApplicationData {};

TEST_F(EveryPictureClass, IsMadeByNameAndGUIDClonesCopiesAndRoundTripsThroughEveryFormat) {
  ASSERT_TRUE(m_appData->coreInitialize());
  ASSERT_TRUE(zor::pictureInitialize(m_appData));
  const zor_core_test::ClassFillers fillers = {
      {"JpegFormatInfo",
       [](zor::IObject* p_object) {
         zor::IJpegFormatInfo* info = dynamic_cast<zor::IJpegFormatInfo*>(p_object);
         info->setQuality(33);
         info->setProgressive(TRUE);
         info->setFormatName(zor::String("jpeg"));
       }},
  };
  zor_core_test::checkEveryClass(zor_core_test::registeredClasses(m_appData), {"DeferredFileObject", "CompressedObject"},
                                 fillers);
}

}  // namespace every_picture_class_test
