/*
 * Makes pages and fills them with widgets cloned from widget templates. createPage comes first,
 * since it makes the page's own pack the document's and the looks filed afterwards go there;
 * buildConnectionLooks then supplies the looks the add functions need. addTextBox, addLabel and
 * addButton pass a fresh widget template through place to placeWidget, which clones, names,
 * positions and inserts the widget, and then set what is special to their kind. The parent owns
 * the inserted widgets, so the pointers handed back are borrowed and must not be released.
 */
#include "page_widgets.h"

#include "menu_widgets.h"
#include "skin_bitmaps.h"
#include "zor_common/application/object_factory_slots_gui.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/math/color.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
#include "zor_gui/skin/templates.h"
#include "zor_gui/skin/widget_templates.h"

namespace vyx_resources {

namespace {

// Adds the wanted type to placeWidget's result. A null from placeWidget has already been reported
// there, so only a widget of another type is reported here; by then it stands in its parent, which
// owns it.
template <typename I>
I* place(ResourcesDocument& p_document, const WidgetParent& p_parent, zor::ITemplate2D<float>* p_widgetTemplate,
         const char* p_name, uint32_t p_index, const vyx_layout::Box& p_box) {
  zor::IWidget<float>* widget = placeWidget(p_document, p_parent, p_widgetTemplate, p_name, p_index, p_box);
  I* typed = dynamic_cast<I*>(widget);
  if (typed == nullptr && widget != nullptr) {
    (void)p_document.fail(p_name);
  }
  return typed;
}

// Turns the box's numbers, as it stands in a parent of p_width x p_height, into distances from the
// edges p_anchoring keeps it to. The top left keeps the template's own anchors.
void anchor(zor::ExtRect<float>& p_boundary, vyx_layout::Anchoring p_anchoring, float p_width, float p_height) {
  using vyx_layout::Anchoring;
  switch (p_anchoring) {
    case Anchoring::TOP_LEFT:
      break;
    // The box becomes an offset from the parent's middle. kHostTitle at (590, 300) on the 1600 ×
    // 900 page turns into (-210, -150); on a page 1200 wide it then stands at 600 - 210 = 390, the
    // x that placedIn gives.
    case Anchoring::MIDDLE:
      p_boundary.x -= p_width / 2.0f;
      p_boundary.y -= p_height / 2.0f;
      p_boundary.xAnchor = static_cast<uint8_t>(zor::PositionXAnchorEnum::CENTER);
      p_boundary.yAnchor = static_cast<uint8_t>(zor::PositionYAnchorEnum::CENTER);
      break;
    // Only the right edge is handled here; the bottom edge is left to the next case, so the order
    // of these two cases matters. kCancelButton at (382, 500) in the 494 × 566 client area becomes
    // (-112, -66).
    case Anchoring::BOTTOM_RIGHT:
      p_boundary.x -= p_width;
      p_boundary.xAnchor = static_cast<uint8_t>(zor::PositionXAnchorEnum::RIGHT);
      [[fallthrough]];
    case Anchoring::BOTTOM_LEFT:
      p_boundary.y -= p_height;
      p_boundary.yAnchor = static_cast<uint8_t>(zor::PositionYAnchorEnum::BOTTOM);
      break;
    // Position stays measured from the top left, while the size becomes a difference from the
    // parent's. kCertTextBox, 482 × 440 in a client area of 494 × 566, becomes -12 × -126 and so
    // grows and shrinks with the form.
    case Anchoring::ALL_EDGES:
      p_boundary.width -= p_width;
      p_boundary.height -= p_height;
      p_boundary.widthAnchor = static_cast<uint8_t>(zor::SizeWidthAnchorEnum::PARENT_WIDTH);
      p_boundary.heightAnchor = static_cast<uint8_t>(zor::SizeHeightAnchorEnum::PARENT_HEIGHT);
      break;
  }
}

}  // namespace

// A page takes the element into its root, which createPage has checked to exist; otherwise a
// widget such as a form takes it into its client page. With neither set the answer is false.
zor::bool_t WidgetParent::add(zor::IElement2D<float>* p_element) const {
  if (m_page != nullptr) {
    return m_page->getMutableRoot(FALSE)->pushBack(p_element);
  }
  return m_widget != nullptr && m_widget->pushBackToClientPage(p_element);
}

// Takes over p_widgetTemplate and releases it on success and failure alike, so callers pass one
// just made and do not touch it again. A null template is allowed and ends as a reported failure.
zor::IWidget<float>* placeWidget(ResourcesDocument& p_document, const WidgetParent& p_parent,
                                 zor::ITemplate2D<float>* p_widgetTemplate, const char* p_name, uint32_t p_index,
                                 const vyx_layout::Box& p_box) {
  zor::IObject* copy = nullptr;
  if (p_widgetTemplate != nullptr) {
    // The content belongs to the template, so it is cloned before the template is released, and
    // each widget is a copy of its own.
    const zor::IElement* content = p_widgetTemplate->getContent(FALSE);
    copy = content != nullptr ? content->clone() : nullptr;
    p_widgetTemplate->release();
  }
  // A missing template, missing content, a failed clone and a copy that is no widget all end up as
  // null here; only the last leaves something to release.
  zor::IWidget<float>* widget = dynamic_cast<zor::IWidget<float>*>(copy);
  if (widget == nullptr) {
    if (copy != nullptr) {
      copy->release();
    }
    (void)p_document.fail(p_name);
    return nullptr;
  }
  widget->setName(zor::String(p_name));
  widget->setIndex(p_index);
  zor::ExtRect<float>& boundary = widget->getMutableBoundary();
  // The box's plain numbers go in first because anchor subtracts from what the boundary already
  // holds. The design size passed to it must be that of the parent the box was laid out in, or the
  // distances come out wrong.
  boundary.x = p_box.m_x;
  boundary.y = p_box.m_y;
  boundary.width = p_box.m_width;
  boundary.height = p_box.m_height;
  anchor(boundary, p_box.m_anchoring, p_parent.designWidth(), p_parent.designHeight());
  const zor::bool_t added = p_parent.add(widget);
  // Gives up the clone's own reference: once added, the widget lives by its parent's. If adding
  // failed, nothing holds it any more, so the pointer must not be returned.
  widget->release();
  if (!added) {
    (void)p_document.fail(p_name);
    return nullptr;
  }
  return widget;
}

// Form windows use these looks too, through buildFormLooks, so a change to a name or a look here
// shows on both the connection pages and the forms.
zor::bool_t buildConnectionLooks(ResourcesDocument& p_document, ConnectionLooks& p_looks) {
  zor::IImageTexture2D* skin = p_document.texture("ButtonSkinTexture", &drawButtonSkin);
  zor::IMaterial* frame = p_document.textureMaterial("ButtonSkinMaterial", skin);
  zor::IMaterial* colour = p_document.colourMaterial("ColorMaterial");
  if (frame == nullptr || colour == nullptr) {
    return FALSE;
  }
  // Looked up before it is built, because the new template is made as an argument of keepTemplate
  // and would otherwise be created even when the look is already filed.
  p_looks.m_button = p_document.findTemplate("RegularButtonAspectTemplate");
  if (p_looks.m_button == nullptr) {
    p_looks.m_button = p_document.keepTemplate(
        "RegularButtonAspectTemplate", zor::guiCreateRegularButtonAspectTemplate(kButtonFirstCell, kButtonInnerRect,
                                                                                 kButtonOuterRect, frame, nullptr,
                                                                                 colour));
  }
  // This one look dresses entry fields and labels alike; addLabel takes the border off its own
  // widget instead of using another look.
  p_looks.m_textBox = p_document.findTemplate("TextBoxAspectTemplate");
  if (p_looks.m_textBox == nullptr) {
    p_looks.m_textBox = p_document.keepTemplate(
        "TextBoxAspectTemplate",
        zor::guiCreateTextBoxAspectTemplate(kTextFieldCell, kTextFieldInnerRect, kTextFieldOuterRect, frame, colour,
                                            colour, nullptr, colour, colour, nullptr, nullptr));
  }
  return p_looks.m_button != nullptr && p_looks.m_textBox != nullptr;
}

// The same field as the ordinary text box but with a vertical scroll bar, filed under a name of
// its own so that ordinary boxes stay without one. hBar is filled only because buildScrollBars
// makes both bars together.
zor::ITemplate2D<float>* buildDetailsTextBoxLook(ResourcesDocument& p_document) {
  zor::IMaterial* frame =
      p_document.textureMaterial("ButtonSkinMaterial", p_document.texture("ButtonSkinTexture", &drawButtonSkin));
  zor::IMaterial* colour = p_document.colourMaterial("ColorMaterial");
  zor::ITemplate2D<float>* hBar = nullptr;
  zor::ITemplate2D<float>* vBar = nullptr;
  if (frame == nullptr || colour == nullptr || !buildScrollBars(p_document, hBar, vBar)) {
    (void)p_document.fail("build the details look");
    return nullptr;
  }
  // A line wider than the box goes on below, so the details need no horizontal bar.
  return p_document.look("DetailsTextBoxAspectTemplate", [&] {
    return zor::guiCreateTextBoxAspectTemplate(kTextFieldCell, kTextFieldInnerRect, kTextFieldOuterRect, frame, colour,
                                               colour, nullptr, colour, colour, nullptr, vBar);
  });
}

zor::IGuiPage<float>* createPage(ResourcesDocument& p_document, const char* p_name) {
  zor::IGuiPage<float>* page = zor_createObject<zor::IGuiPage<float>>();
  // The root is tested now because WidgetParent::add later uses it without asking.
  if (page == nullptr || page->getMutableRoot(FALSE) == nullptr) {
    if (page != nullptr) {
      page->release();
    }
    (void)p_document.fail("make the page");
    return nullptr;
  }
  page->setName(zor::String(p_name));
  // From here on the document files into this page's pack, so this has to happen before any look
  // is built. The page is released if it fails; otherwise the caller owns it.
  if (!p_document.usePack(page->getMutableEmbeddedResourcesPack(FALSE))) {
    page->release();
    return nullptr;
  }
  return page;
}

// Failures on the way are reported to the document, so page builders can ignore a null result;
// p_index tells apart boxes that share a name, as on the password page.
zor::ITextBoxWidget<float>* addTextBox(ResourcesDocument& p_document, const WidgetParent& p_parent,
                                       const ConnectionLooks& p_looks, const char* p_name, uint32_t p_index,
                                       const vyx_layout::Box& p_box) {
  zor::ITextBoxWidget<float>* box = place<zor::ITextBoxWidget<float>>(
      p_document, p_parent, zor::guiCreateTextBoxWidgetTemplate(p_looks.m_textBox), p_name, p_index, p_box);
  if (box != nullptr) {
    box->setBorder(zor::BorderTypeEnum::THIN);
    // The generic template's text is its own name; an entry field starts empty.
    box->setText(zor::String(""));
  }
  return box;
}

// A label is a text box without a border that cannot be typed into. Its index is always 0, and an
// empty p_text gives a label to be filled later, as the error labels are.
zor::ITextBoxWidget<float>* addLabel(ResourcesDocument& p_document, const WidgetParent& p_parent,
                                     const ConnectionLooks& p_looks, const char* p_name, const char* p_text,
                                     const vyx_layout::Box& p_box) {
  zor::ITextBoxWidget<float>* label = place<zor::ITextBoxWidget<float>>(
      p_document, p_parent, zor::guiCreateTextBoxWidgetTemplate(p_looks.m_textBox), p_name, 0, p_box);
  if (label != nullptr) {
    label->setBorder(zor::BorderTypeEnum::NONE);
    label->setEditable(FALSE);
    label->setText(zor::String(p_text));
  }
  return label;
}

// p_label must not be null; callers test it first. The pale red background is set up in advance,
// so showing an error later takes only its text and clearing the hidden flag.
void showAsError(zor::ITextBoxWidget<float>* p_label) {
  p_label->setBackgroundType(zor::BackgroundTypeEnum::COLOR);
  p_label->setBackgroundColor(zor::ColorRGBA<float>(1.0f, 0.86f, 0.86f, 1.0f));
  p_label->setHidden(TRUE);
}

zor::IButtonWidget<float>* addButton(ResourcesDocument& p_document, const WidgetParent& p_parent,
                                     const ConnectionLooks& p_looks, const char* p_name, const char* p_text,
                                     const vyx_layout::Box& p_box) {
  zor::IButtonWidget<float>* button = place<zor::IButtonWidget<float>>(
      p_document, p_parent, zor::guiCreateRegularButtonWidgetTemplate(p_looks.m_button), p_name, 0, p_box);
  if (button != nullptr) {
    button->setText(zor::String(p_text));
  }
  return button;
}

}  // namespace vyx_resources
