#include "zor_common/wrappers/w_json_writer.h"

namespace zor {

template class WJsonWriterT<IJsonWriter>;

// The root level releases the inner writer; the check comes first so that the failure names this
// wrapper.
WJsonWriter::~WJsonWriter() {
  if (m_interfaceObject == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_interfaceObject != NULL");
  }
}

}  // namespace zor
