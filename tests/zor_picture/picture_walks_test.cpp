// The picture module's rows walked by the test machine (zor_core/module_walks.h): every picture
// wrapper forwards every operation of its chain, every picture class passes the checks of every
// class, and the walks visit exactly the picture rows.
#include <gtest/gtest.h>

#include "zor_common/picture/i_jpeg_format_info.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_core/module_walks.h"
#include "zor_picture/picture_module.h"

namespace picture_walks_test {

zor_core_test::ModuleUnderTest pictureUnderTest() {
  return {{ZOR_TEST_START_MODULE(core)},
          ZOR_TEST_START_MODULE(picture),
          {{"JpegFormatInfo",
            [](zor::IObject* p_object) {
              zor::IJpegFormatInfo* info = dynamic_cast<zor::IJpegFormatInfo*>(p_object);
              info->setQuality(33);
              info->setProgressive(TRUE);
              info->setFormatName(zor::String("jpeg"));
            }}},
          {}};
}

}  // namespace picture_walks_test

ZOR_TEST_MODULE_WALKS(Picture, ZOR_CLASS_GUID_ROWS_PICTURE, picture_walks_test::pictureUnderTest())
