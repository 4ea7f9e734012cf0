// What the viewer's form windows are made of: the window look with its title-bar buttons, the
// check box look, and the form window itself, which carries the document's resources pack; the
// widgets inside a form are placed with the connection pages' helpers, into its client area.
#pragma once

#include "page_widgets.h"
#include "resources_document.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_form_window_widget.h"

namespace vyx_resources {

struct FormLooks {
  ConnectionLooks m_connection;
  zor::ITemplate2D<float>* m_window = nullptr;
  zor::ITemplate2D<float>* m_checkBox = nullptr;
};

// Files the skins, materials and looks the forms use; false (reported) on a failed step.
zor::bool_t buildFormLooks(ResourcesDocument& p_document, FormLooks& p_looks);

// A new form window named p_name, 512 × 600, titled p_title and dressed by the form looks, which
// go into its own pack, the document's; null (reported) on failure. The caller owns it.
zor::IFormWindowWidget<float>* createForm(ResourcesDocument& p_document, FormLooks& p_looks, const char* p_name,
                                          const char* p_title);

// A check box with p_text beside it, unticked.
zor::IButtonWidget<float>* addCheckBox(ResourcesDocument& p_document, const WidgetParent& p_parent,
                                       const FormLooks& p_looks, const char* p_name, const char* p_text,
                                       const vyx_layout::Box& p_box);

}  // namespace vyx_resources
