// The wait page, shown while connecting and authenticating. Its hidden "TextBox" is what the
// viewer's click handler asks for before it reads a click, so the buttons of the certificate form
// shown over this page work.
#include "page_widgets.h"
#include "pages.h"

namespace vyx_resources {

zor::IObject* buildConnectWaitPage(ResourcesDocument& p_document) {
  zor::IGuiPage<float>* page = createPage(p_document, "ConnectWaitPage");
  ConnectionLooks looks;
  if (page == nullptr || !buildConnectionLooks(p_document, looks)) {
    if (page != nullptr) {
      page->release();
    }
    return nullptr;
  }
  const WidgetParent column(page);
  (void)addLabel(p_document, column, looks, "Connecting", "Connecting...", vyx_layout::kConnectingLabel);
  zor::ITextBoxWidget<float>* hidden = addTextBox(p_document, column, looks, "TextBox", 0, vyx_layout::kHostTextBox);
  if (hidden != nullptr) {
    hidden->setHidden(TRUE);
  }
  return page;
}

}  // namespace vyx_resources
