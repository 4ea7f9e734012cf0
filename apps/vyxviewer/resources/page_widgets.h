// What the connection pages are made of: the looks they share, filed in the document's pack
// under fixed names, and the widgets placed on a page, each a copy of the widget that its widget
// template configures, dressed by one of those looks.
#pragma once

#include <cstdint>

#include "page_layout.h"
#include "resources_document.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_text_box_widget.h"

namespace vyx_resources {

// The looks of the connection pages, held by the document's pack.
struct ConnectionLooks {
  zor::ITemplate2D<float>* m_button = nullptr;
  zor::ITemplate2D<float>* m_textBox = nullptr;
};

// Files the button skin, the materials and the two looks; false (reported) on a failed step.
zor::bool_t buildConnectionLooks(ResourcesDocument& p_document, ConnectionLooks& p_looks);

// A new page named p_name, or null (reported); the caller owns it.
zor::IGuiPage<float>* createPage(ResourcesDocument& p_document, const char* p_name);

// An editable one-line text box with a thin frame.
zor::ITextBoxWidget<float>* addTextBox(ResourcesDocument& p_document, zor::IGuiPage<float>* p_page,
                                       const ConnectionLooks& p_looks, const char* p_name, uint32_t p_index,
                                       const vyx_layout::Box& p_box);
// A text the user cannot edit, without a frame.
zor::ITextBoxWidget<float>* addLabel(ResourcesDocument& p_document, zor::IGuiPage<float>* p_page,
                                     const ConnectionLooks& p_looks, const char* p_name, const char* p_text,
                                     const vyx_layout::Box& p_box);
zor::IButtonWidget<float>* addButton(ResourcesDocument& p_document, zor::IGuiPage<float>* p_page,
                                     const ConnectionLooks& p_looks, const char* p_name, const char* p_text,
                                     const vyx_layout::Box& p_box);

}  // namespace vyx_resources
