#include "zor_core/stream/input_stream_file.h"

#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"

namespace zor {

bool_t InputStreamFile::open(const String& p_path) {
  if (getLevel().m_carrier != nullptr) {
    return FALSE;
  }
  getLevel().adoptCreatedCarrier(zor_createObject<IFileStream>(), ZOR_FUNCTION, "m_file != NULL");
  return getLevel().m_carrier->open(p_path, AccessEnum::ZOR_ACCESS_READ, TRUE);
}

}  // namespace zor
