#include "zor_core/stream/io_stream_file.h"

#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/stream/i_input_stream_file.h"
#include "zor_common/stream/i_output_stream_file.h"

namespace zor {

bool_t IOStreamFile::open(const String& p_path, bool_t p_truncate) {
  IOStreamFileLevel& level = getLevel();
  if (level.m_carrier != nullptr) {
    return FALSE;
  }
  level.adoptCreatedCarrier(zor_createObject<IFileStream>(), ZOR_FUNCTION, "m_file != NULL");
  if (!level.m_carrier->open(p_path, AccessEnum::ZOR_ACCESS_READ_WRITE, p_truncate)) {
    level.release_This();
    return FALSE;
  }
  IInputStreamFile* input = zor_createObject<IInputStreamFile>();
  if (input == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_inputStream != NULL");
  }
  IOutputStreamFile* output = zor_createObject<IOutputStreamFile>();
  if (output == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_outputStream != NULL");
  }
  input->setFileStream(level.m_carrier);
  output->setFileStream(level.m_carrier);
  streams().setStreams(input, output);
  return TRUE;
}

}  // namespace zor
