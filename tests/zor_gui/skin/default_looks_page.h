// The default looks' test page, shared by the on-screen test and the page benchmark: one widget of
// each common kind, each a clone of its widget template's widget showing a default look, over a
// resources handler that holds the looks' templates, the placeholder textures (every cell flat in a
// colour of its own) and the materials. Looks whose template comes from an aspect-template builder
// not written yet get a template of one aspect ("Normal-Normal-Normal") assembled here from the look
// builder, as those builders assemble theirs. Nothing here uses the test framework: a step that
// fails leaves build() answering null.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_gui.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/materials/i_uniform_buffer_descriptor.h"
#include "zor_common/collections/i_tree_node_list_of_objects.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/gui/i_tab_strip_widget.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
#include "zor_gui/skin/looks.h"
#include "zor_gui/skin/scheme.h"
#include "zor_gui/skin/templates.h"
#include "zor_gui/skin/widget_templates.h"
#include "zor_gui/support/looks_sheet.h"
#include "zor_gui/support/placeholder_atlas.h"

namespace zor_gui_test {

class DefaultLooksPage : public LooksSheet {
 public:
  static constexpr int kWidth = 480;
  static constexpr int kHeight = 360;
  // The first cell of the buttons' grid in their texture, and of the check box pictures in theirs.
  static inline const zor::Rect<float> kButtonCell{0, 0, 32, 24};
  static inline const zor::Rect<float> kCheckCell{0, 0, 16, 16};

  // The widgets' places on the page, (x, y, width, height).
  static inline const zor::Rect<float> kRegularButton{10, 10, 100, 28};
  static inline const zor::Rect<float> kCheckButton{120, 14, 100, 20};
  static inline const zor::Rect<float> kToolBarButton{230, 6, 40, 40};
  static inline const zor::Rect<float> kTextBox{280, 12, 190, 24};
  static inline const zor::Rect<float> kPictureBox{10, 50, 100, 80};
  static inline const zor::Rect<float> kListView{120, 50, 140, 110};
  static inline const zor::Rect<float> kTreeView{270, 50, 200, 150};
  static inline const zor::Rect<float> kMenuBar{10, 140, 250, 24};
  static inline const zor::Rect<float> kFrameBox{10, 175, 120, 80};
  static inline const zor::Rect<float> kTabStrip{140, 175, 120, 80};
  static inline const zor::Rect<float> kScrollClientArea{270, 210, 200, 70};
  static inline const zor::Rect<float> kFormWindow{10, 265, 250, 85};

  // Builds the handler and the page, which this object holds; false when a step failed.
  bool build() {
    m_buttonAtlas = buttonAtlas(kButtonCell);
    m_checkAtlas = buttonAtlas(kCheckCell);
    if (!startSheet()) {
      return false;
    }
    zor::IMaterial* buttons = textureMaterial(m_buttonAtlas);
    zor::IMaterial* checks = textureMaterial(m_checkAtlas);
    zor::IMaterial* menus = textureMaterial(menuAtlas());
    zor::IMaterial* expanders = textureMaterial(expanderAtlas());
    zor::IMaterial* colour = uniformColourMaterial();
    if (buttons == nullptr || checks == nullptr || menus == nullptr || expanders == nullptr || colour == nullptr) {
      return false;
    }
    const zor::Rect<float> faceInner(3, 3, 26, 18);
    const zor::Rect<float> faceOuter(0, 0, 32, 24);

    m_regularButton = place<zor::IButtonWidget<float>>(
        zor::guiCreateRegularButtonWidgetTemplate(look(zor::guiCreateRegularButtonAspectTemplate(
            kButtonCell, faceInner, faceOuter, buttons, nullptr, colour))),
        kRegularButton);
    m_checkButton = place<zor::IButtonWidget<float>>(
        zor::guiCreateCheckButtonWidgetTemplate(
            look(zor::guiCreateCheckButtonAspectTemplate(kCheckCell, zor::Rect<float>(0, 2, 16, 16), checks, colour))),
        kCheckButton);
    m_toolBarButton = place<zor::IButtonWidget<float>>(
        zor::guiCreateToolBarCheckButtonWidgetTemplate(
            look(zor::guiCreateToolBarButtonAspectTemplate(kButtonCell, zor::Rect<float>(2, 2, 28, 20), faceInner,
                                                           faceOuter, buttons, buttons, nullptr, nullptr, colour)),
            zor::RectSize<float>(16, 16), zor::GUID_t(), zor::GUID_t(), 0),
        kToolBarButton);
    m_textBox = place<zor::ITextBoxWidget<float>>(
        zor::guiCreateTextBoxWidgetTemplate(look(zor::guiCreateTextBoxItemAspectTemplate(
            faceOuter, faceOuter, faceOuter, nullptr, colour, colour, nullptr, colour, colour))),
        kTextBox);
    (void)place<zor::IWidget<float>>(zor::guiCreatePictureBoxWidgetTemplate(look(zor::guiCreatePictureBoxAspectTemplate(
                                         kButtonCell, faceInner, faceOuter, buttons, colour, nullptr))),
                                     kPictureBox);
    zor::ITemplate2D<float>* row = look(zor::guiCreateSingleRowListItemAspectTemplate(colour, nullptr, colour));
    (void)place<zor::IListViewWidget<float>>(
        zor::guiCreateListViewWidgetTemplate(containerViewTemplate("ListViewWidget", buttons, colour), row), kListView);
    zor::ITemplate2D<float>* treeRow =
        oneAspect(ZOR_TREE_ITEM_CLASS_GUID,
                  zor::createSingleRowTreeViewItemAspect(zor::String("TreeItemAspect"), aspectName(), colour, nullptr,
                                                         colour, expanders, FALSE, FALSE, TRUE, FALSE, TRUE, FALSE));
    (void)place<zor::IWidget<float>>(
        zor::guiCreateTreeViewWidgetTemplate(containerViewTemplate("TreeViewWidget", buttons, colour), treeRow), kTreeView);
    zor::ITemplate2D<float>* barItem = oneAspect(
        ZOR_MENU_ITEM_CLASS_GUID, zor::createMenuBarItemAspect(zor::String("MenuBarItemAspect"), aspectName(), colour,
                                                              colour, FALSE));
    // The drop-down's template is found through the handler, like every template a widget names.
    zor::ITemplate2D<float>* menuBox = look(zor::guiCreateMenuBoxWidgetTemplate(
        containerViewTemplate("MenuBoxWidget", buttons, colour), zor::ColorRGBA<float>(1, 1, 1, 1), 12));
    m_menuBar = place<zor::IListViewWidget<float>>(
        zor::guiCreateMenuBarWidgetTemplate(containerViewTemplate("MenuBarWidget", buttons, colour), barItem, nullptr,
                                            menuBox),
        kMenuBar);
    (void)menus;
    (void)place<zor::IWidget<float>>(
        zor::guiCreateFrameBoxWidgetTemplate(oneAspect(
            ZOR_FRAME_BOX_WIDGET_CLASS_GUID,
            zor::createResizableFrameBoxAspect(zor::String("FrameBoxAspect"), aspectName(), zor::String("FrameBoxWidget"),
                                               kButtonCell, faceInner, faceInner, faceOuter, faceInner, FALSE, buttons,
                                               colour, nullptr, FALSE, FALSE))),
        kFrameBox);
    zor::ITemplate2D<float>* tab = look(
        zor::guiCreateTabPageItemAspectTemplate(kButtonCell, faceInner, faceOuter, buttons, buttons, nullptr, colour, nullptr));
    m_tabStrip = place<zor::ITabStripWidget<float>>(
        zor::guiCreateTabStripWidgetTemplate(
            look(zor::guiCreateTabStripAspectTemplate(kButtonCell, faceInner, faceInner, faceOuter, buttons, colour, nullptr)),
            tab),
        kTabStrip);
    zor::IWidget<float>* scrollArea = place<zor::IWidget<float>>(
        zor::guiCreateScrollClientAreaWidgetTemplate(oneAspect(
            ZOR_SCROLL_CLIENT_AREA_WIDGET_CLASS_GUID,
            zor::createResizableFramedContainerAspect(zor::String("ScrollClientAreaAspect"), aspectName(),
                                                      zor::String("ScrollClientAreaWidget"), kButtonCell, faceInner,
                                                      faceInner, faceOuter, faceInner, FALSE, buttons, colour, nullptr,
                                                      FALSE, FALSE))),
        kScrollClientArea);
    (void)place<zor::IWidget<float>>(
        zor::guiCreateFormWindowWidgetTemplate(oneAspect(
            ZOR_FORM_WINDOW_WIDGET_CLASS_GUID,
            zor::createFormWindowAspectNormal(zor::String("FormWindowAspect"), zor::Rect<float>(4, 4, 24, 16),
                                              faceInner, faceOuter, faceInner, kButtonCell, buttons, colour, colour,
                                              nullptr, 0.0f))),
        kFormWindow);
    if (m_failed || m_tabStrip == nullptr || scrollArea == nullptr || m_menuBar == nullptr) {
      return false;
    }
    // The first menu of the bar drops down two entries.
    zor::ITreeNodeListOfObjects* firstMenu =
        dynamic_cast<zor::ITreeNodeListOfObjects*>(m_menuBar->getMutableListItems(FALSE)->front());
    if (firstMenu == nullptr) {
      return false;
    }
    for (const char* entry : {"Connect", "Quit"}) {
      zor::IMenuItem<float>* made = zor_createObject<zor::IMenuItem<float>>();
      zor::ITreeNodeListOfObjects* node = dynamic_cast<zor::ITreeNodeListOfObjects*>(made);
      if (node == nullptr) {
        return false;
      }
      made->setText(zor::String(entry));
      made->setAspectTemplate(zor::GUIDReference<zor::ITemplate>(nullptr, barItem->getGUID()));
      const bool pushed = firstMenu->pushBack(node);
      made->release();
      if (!pushed) {
        return false;
      }
    }

    // Two tabs, each page with a rectangle of its own colour.
    zor::IListOfObjects* tabs = m_tabStrip->getMutableListItems(FALSE);
    zor::IListOfObjects::iterator third = tabs->find(tabs->back());
    tabs->remove(third);
    m_tabPageColours[0] = zor::ColorRGBA<float>(0.8f, 0.2f, 0.2f, 1);
    m_tabPageColours[1] = zor::ColorRGBA<float>(0.2f, 0.2f, 0.8f, 1);
    for (uint32_t index = 0; index < 2; ++index) {
      m_tabStrip->setCurrentClientPage(index);
      if (!fillClientPage(m_tabStrip, zor::Rect<float>(0, 0, 200, 200), m_tabPageColours[index])) {
        return false;
      }
    }
    m_tabStrip->setCurrentClientPage(0);
    // The scroll client area shows a little of a larger content.
    if (!fillClientPage(scrollArea, zor::Rect<float>(0, 0, 400, 300), zor::ColorRGBA<float>(0.3f, 0.6f, 0.3f, 1))) {
      return false;
    }

    m_checkButton->setText(zor::String("Remember"));
    // The text box look is the one-row look, drawn with a thin border.
    m_textBox->setBorder(zor::BorderTypeEnum::THIN);
    m_textBox->setText(zor::String("host:5900"));
    m_textBox->setTextSelectionStartPositionInBytes(0);
    m_textBox->setTextSelectionEndPositionInBytes(4);
    return !m_failed;
  }

  // The atlas cell named p_name of the buttons' texture.
  const AtlasCell* buttonCell(const char* p_name) const { return m_buttonAtlas.find(p_name); }
  const AtlasCell* checkCell(const char* p_name) const { return m_checkAtlas.find(p_name); }

  // Held by the page.
  zor::IButtonWidget<float>* m_regularButton = nullptr;
  zor::IButtonWidget<float>* m_checkButton = nullptr;
  zor::IButtonWidget<float>* m_toolBarButton = nullptr;
  zor::ITextBoxWidget<float>* m_textBox = nullptr;
  zor::ITabStripWidget<float>* m_tabStrip = nullptr;
  zor::IListViewWidget<float>* m_menuBar = nullptr;
  zor::ColorRGBA<float> m_tabPageColours[2];

 private:
  static zor::String aspectName() { return zor::String("Normal-Normal-Normal"); }

  // A template of the one aspect "Normal-Normal-Normal" whose tree is p_tree (given up), for
  // widgets or items of class p_classGUID.
  zor::ITemplate2D<float>* oneAspect(const zor::GUID_t& p_classGUID, zor::IElement2D<float>* p_tree) {
    zor::IMultiAspectElement2D<float>* content = zor_createObject<zor::IMultiAspectElement2D<float>>();
    zor::ITemplate2D<float>* made = zor_createObject<zor::ITemplate2D<float>>();
    if (p_tree == nullptr || content == nullptr || made == nullptr) {
      m_failed = true;
      return nullptr;
    }
    zor::skin::addStateTree(content, p_tree, aspectName(), "DefaultLooksPage::oneAspect", "aspect != NULL");
    content->setName(zor::String("OneAspectContent"));
    content->setBoundary(zor::skin::fullBoundary());
    content->setStretchToBoundary(TRUE);
    made->setCompatibleClassGUID(p_classGUID);
    made->setContent(content);
    content->release();
    return look(made);
  }

  // A framed list-like box drawn from the buttons' first cell, the look of views and bars, with the
  // two variables its widget hands its columns and items to the container view by.
  zor::ITemplate2D<float>* containerViewTemplate(const char* p_classWord, zor::IMaterial* p_frame,
                                                 zor::IMaterial* p_colour) {
    static const zor::skin::AspectVariableRow kRows[] = {
        {"ContainerView_Columns", zor::VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE,
         "nodes[%s_ContainerView_*].columns"},
        {"ContainerView_ViewItems", zor::VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE,
         "nodes[%s_ContainerView_*].viewItems"},
    };
    const zor::String word(p_classWord);
    zor::ITemplate2D<float>* made = viewTemplate(word, p_frame, p_colour);
    if (made != nullptr) {
      zor::skin::addTemplateVariables(made, kRows, 2, word + zor::String("Aspect"));
    }
    return made;
  }
  zor::ITemplate2D<float>* viewTemplate(const zor::String& word, zor::IMaterial* p_frame, zor::IMaterial* p_colour) {
    return oneAspect(zor::GUID_t(), zor::createResizableContainerViewAspect(
                                        word + zor::String("Aspect"), aspectName(), word, kButtonCell,
                                        zor::Rect<float>(3, 3, 26, 18), zor::Rect<float>(3, 3, 26, 18),
                                        zor::Rect<float>(0, 0, 32, 24), nullptr, nullptr, FALSE, p_frame, p_colour,
                                        nullptr));
  }

 private:
  PlaceholderAtlas m_buttonAtlas;
  PlaceholderAtlas m_checkAtlas;
};

}  // namespace zor_gui_test
