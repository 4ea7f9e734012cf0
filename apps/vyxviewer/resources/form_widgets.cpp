#include "form_widgets.h"

#include "skin_bitmaps.h"
#include "zor_common/application/object_factory_slots_gui.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
#include "zor_gui/skin/templates.h"
#include "zor_gui/skin/widget_templates.h"

namespace vyx_resources {

namespace {

// The title-bar buttons in the order the window look takes them, each a column of the window
// button skin.
const char* const kWindowButtonNames[4] = {"WindowButtonMinimizeAspectTemplate", "WindowButtonMaximizeAspectTemplate",
                                           "WindowButtonRestoreAspectTemplate", "WindowButtonCloseAspectTemplate"};

}  // namespace

zor::bool_t buildFormLooks(ResourcesDocument& p_document, FormLooks& p_looks) {
  if (!buildConnectionLooks(p_document, p_looks.m_connection)) {
    return FALSE;
  }
  zor::IMaterial* colour = p_document.colourMaterial("ColorMaterial");
  zor::IMaterial* frame =
      p_document.textureMaterial("FormWindowSkinMaterial", p_document.texture("FormWindowSkinTexture", &drawFormWindowSkin));
  // Every state of every window button draws its own cell of the grid.
  zor::IMaterial* buttons = p_document.textureMaterial(
      "WindowButtonSkinMaterial", p_document.texture("WindowButtonSkinTexture", &drawWindowButtonSkin),
      ResourcesDocument::MaterialImage::DRAWINGS_CELL);
  zor::IMaterial* check = p_document.textureMaterial("CheckMarkSkinMaterial",
                                                     p_document.texture("CheckMarkSkinTexture", &drawCheckMarkSkin));
  if (colour == nullptr || frame == nullptr || buttons == nullptr || check == nullptr) {
    return FALSE;
  }
  zor::ITemplate2D<float>* windowButtons[4] = {};
  // Each state shows one atlas cell, a texture of its own, so the picture is cut at (0, 0) of the
  // cell: the look cuts it at the far corner of the rectangle it is given, which therefore lies one
  // cell up and left. The 16 × 16 picture sits in the middle of the 21 × 21 button: 2 in from the
  // left, and centred in height.
  const float size = static_cast<float>(kWindowButtonSize);
  const zor::Rect<float> picture(-size, -size, size, size);
  const zor::Rect<float> placement(-2, 0, size, size);
  for (uint32_t column = 0; column < 4; ++column) {
    windowButtons[column] = p_document.look(kWindowButtonNames[column], [&] {
      return zor::guiCreateWindowButtonAspectTemplate(picture, placement, kWindowButtonColumns, kWindowButtonRows,
                                                      buttons, column, TRUE);
    });
    if (windowButtons[column] == nullptr) {
      return FALSE;
    }
  }
  // The minimized and maximized states never show in the viewer, so they cut their bars from the
  // top of the same frame picture.
  p_looks.m_window = p_document.look("FormWindowAspectTemplate", [&] {
    return zor::guiCreateFormWindowAspectTemplate(windowButtons, frame, frame, frame, colour, colour, nullptr);
  });
  p_looks.m_checkBox = p_document.look("CheckBoxAspectTemplate", [&] {
    return zor::guiCreateCheckButtonAspectTemplate(kCheckFirstCell, zor::Rect<float>(0, 2, 16, 16), check, colour);
  });
  return p_looks.m_window != nullptr && p_looks.m_checkBox != nullptr;
}

zor::IFormWindowWidget<float>* createForm(ResourcesDocument& p_document, FormLooks& p_looks, const char* p_name,
                                          const char* p_title) {
  // The looks go into the form's own pack, so the form is made first, from its widget template
  // built over a stand-in look, and shows the real one once the pack holds it.
  zor::ITemplate2D<float>* standIn = zor_createObject<zor::ITemplate2D<float>>();
  zor::ITemplate2D<float>* made = standIn != nullptr ? zor::guiCreateFormWindowWidgetTemplate(standIn) : nullptr;
  if (standIn != nullptr) {
    standIn->release();
  }
  const zor::IElement* content = made != nullptr ? made->getContent(FALSE) : nullptr;
  zor::IObject* copy = content != nullptr ? content->clone() : nullptr;
  if (made != nullptr) {
    made->release();
  }
  zor::IFormWindowWidget<float>* form = dynamic_cast<zor::IFormWindowWidget<float>*>(copy);
  if (form == nullptr) {
    if (copy != nullptr) {
      copy->release();
    }
    (void)p_document.fail("make the form window");
    return nullptr;
  }
  form->setName(zor::String(p_name));
  form->setTitle(zor::String(p_title));
  // The viewer places the form itself; this is where it shows on the 1600 × 900 screen.
  form->setBoundary(zor::ExtRect<float>(
      zor::Rect<float>(vyx_layout::kFormLeft, vyx_layout::kFormTop, vyx_layout::kFormWidth, vyx_layout::kFormHeight), 0,
      0, 0, 0, 300.0f, 65536.0f, 300.0f, 65536.0f, zor::ExtVector2<float>()));
  if (!p_document.usePack(form->getMutableEmbeddedResourcesPack(FALSE)) || !buildFormLooks(p_document, p_looks)) {
    form->release();
    return nullptr;
  }
  form->getMutableReference().refObject(nullptr, p_looks.m_window->getGUID());
  return form;
}

zor::IButtonWidget<float>* addCheckBox(ResourcesDocument& p_document, const WidgetParent& p_parent,
                                       const FormLooks& p_looks, const char* p_name, const char* p_text,
                                       const vyx_layout::Box& p_box) {
  zor::IButtonWidget<float>* box = dynamic_cast<zor::IButtonWidget<float>*>(placeWidget(
      p_document, p_parent, zor::guiCreateCheckBoxWidgetTemplate(p_looks.m_checkBox), p_name, 0, p_box));
  if (box == nullptr) {
    (void)p_document.fail(p_name);
    return nullptr;
  }
  box->setText(zor::String(p_text));
  return box;
}

}  // namespace vyx_resources
