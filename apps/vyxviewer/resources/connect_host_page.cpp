// The host page: the server's address, the button that connects to it, and the last connection's
// error, hidden until there is one.
#include "page_widgets.h"
#include "pages.h"

namespace vyx_resources {

zor::IObject* buildConnectHostPage(ResourcesDocument& p_document) {
  zor::IGuiPage<float>* page = createPage(p_document, "ConnectHostPage");
  ConnectionLooks looks;
  if (page == nullptr || !buildConnectionLooks(p_document, looks)) {
    if (page != nullptr) {
      page->release();
    }
    return nullptr;
  }
  const WidgetParent column(page);
  (void)addLabel(p_document, column, looks, "Title", "Connect to a VYX server", vyx_layout::kHostTitle);
  (void)addTextBox(p_document, column, looks, "TextBox", 0, vyx_layout::kHostTextBox);
  (void)addButton(p_document, column, looks, "Button", "Connect", vyx_layout::kHostButton);
  (void)addLabel(p_document, column, looks, "Hint", "host, host:port or wss://host:port/transport#session",
                 vyx_layout::kHostHint);
  zor::ITextBoxWidget<float>* error =
      addLabel(p_document, column, looks, "ConnectionErrorLabel", "", vyx_layout::kHostErrorLabel);
  if (error != nullptr) {
    showAsError(error);
  }
  return page;
}

}  // namespace vyx_resources
