#include "zor_core/stream/io_stream_memory.h"

#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/stream/i_input_stream_memory.h"
#include "zor_common/stream/i_output_stream_memory.h"

namespace zor {

bool_t IOStreamMemory::open(Array<unsigned char>* p_array) {
  IOStreamMemoryLevel& level = getLevel();
  if (level.m_carrier != nullptr) {
    return FALSE;
  }
  level.adoptCreatedCarrier(zor_createObject<IMemoryStream>(), ZOR_FUNCTION, "m_memory != NULL");
  if (!level.m_carrier->open(p_array, AccessEnum::ZOR_ACCESS_READ_WRITE)) {
    level.release_This();
    return FALSE;
  }
  IInputStreamMemory* input = zor_createObject<IInputStreamMemory>();
  if (input == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_inputStream != NULL");
  }
  IOutputStreamMemory* output = zor_createObject<IOutputStreamMemory>();
  if (output == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_outputStream != NULL");
  }
  input->setMemoryStream(level.m_carrier);
  output->setMemoryStream(level.m_carrier);
  streams().setStreams(input, output);
  return TRUE;
}

}  // namespace zor
