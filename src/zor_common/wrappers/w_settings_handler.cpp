#include "zor_common/wrappers/w_settings_handler.h"

namespace zor {

template class WSettingsHandlerT<ISettingsHandler>;

WSettingsHandler::~WSettingsHandler() {
  if (m_interfaceObject == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_interfaceObject != NULL");
  }
}

}  // namespace zor
