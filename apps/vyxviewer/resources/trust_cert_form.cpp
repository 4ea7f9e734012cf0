// The certificate form: the details of a server certificate the transport could not verify, a
// check box to keep the answer, and the buttons that trust or reject it. The viewer clones the
// form, names the clone, places it and fills in the details.
#include "form_widgets.h"
#include "pages.h"
#include "zor_common/gui/gui_enums.h"

namespace vyx_resources {

zor::IObject* buildTrustCertificateForm(ResourcesDocument& p_document) {
  FormLooks looks;
  zor::IFormWindowWidget<float>* form = createForm(p_document, looks, "TrustCertFormWindow", "Unknown certificate");
  if (form == nullptr) {
    return nullptr;
  }
  ConnectionLooks detailsLooks = looks.m_connection;
  detailsLooks.m_textBox = buildDetailsTextBoxLook(p_document);
  zor::ITextBoxWidget<float>* details =
      detailsLooks.m_textBox != nullptr
          ? addTextBox(p_document, form, detailsLooks, "CertTextBox", 0, vyx_layout::kCertTextBox)
          : nullptr;
  if (details != nullptr) {
    details->setBehavior(zor::TextBoxWidgetBehaviorEnum::MULTILINE);
    details->setEditable(FALSE);
    // The details are read from their first line down, each line whole: one wider than the box
    // goes on below, and the bar scrolls to the last.
    details->setVPlacement(zor::VerticalPlacementEnum::TOP);
    details->setMarginNewline(TRUE);
  }
  (void)addCheckBox(p_document, form, looks, "AlwaysCheckBox", "Always trust this certificate",
                    vyx_layout::kAlwaysCheckBox);
  (void)addButton(p_document, form, looks.m_connection, "OkButton", "Trust", vyx_layout::kOkButton);
  (void)addButton(p_document, form, looks.m_connection, "CancelButton", "Reject", vyx_layout::kCancelButton);
  return form;
}

}  // namespace vyx_resources
