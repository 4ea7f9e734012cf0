// The user-name-and-password page: two text boxes of one name told apart by their index, the
// second hiding what is typed, and the error of the last attempt. Enter in either box logs in; the
// page has no "Button", since a click on one connects anew from the host text.
#include "page_widgets.h"
#include "pages.h"
#include "zor_common/gui/gui_enums.h"

namespace vyx_resources {

zor::IObject* buildConnectUserPasswordPage(ResourcesDocument& p_document) {
  zor::IGuiPage<float>* page = createPage(p_document, "ConnectUserPasswordPage");
  ConnectionLooks looks;
  if (page == nullptr || !buildConnectionLooks(p_document, looks)) {
    if (page != nullptr) {
      page->release();
    }
    return nullptr;
  }
  const WidgetParent column(page);
  (void)addLabel(p_document, column, looks, "Title", "The server asks for a user name and password",
                 vyx_layout::kCredentialsTitle);
  (void)addTextBox(p_document, column, looks, "TextBox", 0, vyx_layout::kUserNameTextBox);
  zor::ITextBoxWidget<float>* password =
      addTextBox(p_document, column, looks, "TextBox", 1, vyx_layout::kPasswordTextBox);
  if (password != nullptr) {
    password->setBehavior(zor::TextBoxWidgetBehaviorEnum::PASSWORD);
  }
  (void)addLabel(p_document, column, looks, "Hint", "Press Enter to log in", vyx_layout::kCredentialsHint);
  zor::ITextBoxWidget<float>* error =
      addLabel(p_document, column, looks, "AuthErrorLabel", "", vyx_layout::kAuthErrorLabel);
  if (error != nullptr) {
    showAsError(error);
  }
  return page;
}

}  // namespace vyx_resources
