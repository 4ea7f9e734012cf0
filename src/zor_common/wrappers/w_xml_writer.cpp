#include "zor_common/wrappers/w_xml_writer.h"

namespace zor {

template class WXmlWriterT<IXmlWriter>;

// The root level releases the inner writer; the check comes first so that the failure names this
// wrapper.
WXmlWriter::~WXmlWriter() {
  if (m_interfaceObject == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_interfaceObject != NULL");
  }
}

}  // namespace zor
