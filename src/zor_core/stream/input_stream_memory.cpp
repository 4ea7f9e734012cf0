#include "zor_core/stream/input_stream_memory.h"

#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"

namespace zor {

bool_t InputStreamMemory::open(Array<unsigned char>* p_array) {
  if (getLevel().m_carrier != nullptr) {
    return FALSE;
  }
  getLevel().adoptCreatedCarrier(zor_createObject<IMemoryStream>(), ZOR_FUNCTION, "m_memory != NULL");
  return getLevel().m_carrier->open(p_array, AccessEnum::ZOR_ACCESS_READ);
}

}  // namespace zor
