// What the connection pages are made of: the looks they share, filed in the document's pack
// under fixed names, and the widgets placed on a page, each a copy of the widget that its widget
// template configures, dressed by one of those looks.
#pragma once

#include <cstdint>

#include "page_layout.h"
#include "resources_document.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/gui/i_widget.h"

namespace vyx_resources {

// The looks of the connection pages, held by the document's pack.
struct ConnectionLooks {
  zor::ITemplate2D<float>* m_button = nullptr;
  zor::ITemplate2D<float>* m_textBox = nullptr;
};

// Files the button skin, the materials and the two looks; false (reported) on a failed step.
zor::bool_t buildConnectionLooks(ResourcesDocument& p_document, ConnectionLooks& p_looks);
// The look of a text box that shows a long text to read: the connection pages' text box look with
// a vertical scroll bar; null (reported) on a failed step.
zor::ITemplate2D<float>* buildDetailsTextBoxLook(ResourcesDocument& p_document);

// Where a placed widget goes, and the size its boxes are laid out in: under a page's root, on the
// design screen, or into the client area of a form window at the form's design size. Each box keeps
// to the edges its anchoring names when the parent has another size.
class WidgetParent {
 public:
  WidgetParent(zor::IGuiPage<float>* p_page)
      : m_page(p_page), m_designWidth(vyx_layout::kScreenWidth), m_designHeight(vyx_layout::kScreenHeight) {}
  WidgetParent(zor::IFormWindowWidget<float>* p_form)
      : m_widget(p_form),
        m_designWidth(vyx_layout::kFormClientWidth),
        m_designHeight(vyx_layout::kFormClientHeight) {}
  // p_element appended (the parent takes its reference); FALSE when it was refused.
  zor::bool_t add(zor::IElement2D<float>* p_element) const;
  float designWidth() const { return m_designWidth; }
  float designHeight() const { return m_designHeight; }

 private:
  zor::IGuiPage<float>* m_page = nullptr;
  zor::IWidget<float>* m_widget = nullptr;
  float m_designWidth;
  float m_designHeight;
};

// A copy of the widget p_widgetTemplate holds (the template, which may be null, is released),
// named p_name with p_index, at p_box in p_parent, which holds it; null (reported) on failure.
zor::IWidget<float>* placeWidget(ResourcesDocument& p_document, const WidgetParent& p_parent,
                                 zor::ITemplate2D<float>* p_widgetTemplate, const char* p_name, uint32_t p_index,
                                 const vyx_layout::Box& p_box);

// A new page named p_name, or null (reported); the caller owns it.
zor::IGuiPage<float>* createPage(ResourcesDocument& p_document, const char* p_name);

// An editable one-line text box with a thin frame.
zor::ITextBoxWidget<float>* addTextBox(ResourcesDocument& p_document, const WidgetParent& p_parent,
                                       const ConnectionLooks& p_looks, const char* p_name, uint32_t p_index,
                                       const vyx_layout::Box& p_box);
// A text the user cannot edit, without a frame.
zor::ITextBoxWidget<float>* addLabel(ResourcesDocument& p_document, const WidgetParent& p_parent,
                                     const ConnectionLooks& p_looks, const char* p_name, const char* p_text,
                                     const vyx_layout::Box& p_box);
// A label made an error band: a pale red box, hidden until the viewer gives it a text.
void showAsError(zor::ITextBoxWidget<float>* p_label);
zor::IButtonWidget<float>* addButton(ResourcesDocument& p_document, const WidgetParent& p_parent,
                                     const ConnectionLooks& p_looks, const char* p_name, const char* p_text,
                                     const vyx_layout::Box& p_box);

}  // namespace vyx_resources
