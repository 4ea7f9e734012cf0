// The Ogg Vorbis module's rows walked by the test machine (zor_core/module_walks.h): every class of
// the module passes the checks of every class, and the walks visit exactly its rows.
#include <gtest/gtest.h>

#include "lib_modules/zor_lib_oggvorbis/ogg_vorbis_module.h"
#include "zor_common/reflection/class_guids_lib_oggvorbis.h"
#include "zor_core/module_walks.h"
#include "zor_sample/sample_module.h"

namespace ogg_vorbis_walks_test {

zor_core_test::ModuleUnderTest oggVorbisUnderTest() {
  return {{ZOR_TEST_START_MODULE(sample)}, ZOR_TEST_START_MODULE(libOggVorbis), {}, {}};
}

}  // namespace ogg_vorbis_walks_test

ZOR_TEST_MODULE_WALKS(OggVorbis, ZOR_CLASS_GUID_ROWS_LIB_OGGVORBIS, ogg_vorbis_walks_test::oggVorbisUnderTest())
