// The about form: the viewer's three credit lines, one under the other.
#include "about_credits.h"
#include "form_widgets.h"
#include "pages.h"

namespace vyx_resources {

zor::IObject* buildAboutForm(ResourcesDocument& p_document) {
  FormLooks looks;
  zor::IFormWindowWidget<float>* form = createForm(p_document, looks, "AboutFormWindow", "About VYX Viewer");
  if (form == nullptr) {
    return nullptr;
  }
  vyx_layout::Box line = vyx_layout::kAboutFirstLine;
  for (const char* credit : kAboutCredits) {
    (void)addLabel(p_document, form, looks.m_connection, "AboutCredit", credit, line);
    line.m_y += vyx_layout::kAboutLineStep;
  }
  return form;
}

}  // namespace vyx_resources
