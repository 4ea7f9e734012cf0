// A small screen of the viewer as a GUI page: a frame widget holding a button widget and a text box
// widget, each shown by plain drawing elements of its own, and a "DesktopScreenRect1" rectangle
// whose hit test answers "DesktopScreenRect". Its colours are materials of a resources handler the
// builder fills, which the engines are then handed. The widgets are plain widget bases: the page
// goes through a page file, and the frame, button and text box classes do not read one yet.
#pragma once

#include <gtest/gtest.h>

#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/physics/i_hit_test_attribute.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/records/font_description.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/backend/one_node_material.h"

namespace zor_gui_test {

class PageBuilder {
 public:
  // A handler holding one pack with empty "Materials" and "Templates" categories.
  PageBuilder() {
    m_resources = zor_createObject<zor::IResourcesHandler>();
    zor::IResourcesPack* pack = zor_createObject<zor::IResourcesPack>();
    EXPECT_TRUE(m_resources->getMutableResourcesPacks(FALSE)->pushBack(pack));
    pack->release();
    m_materials = category(pack, "Materials");
    (void)category(pack, "Templates");
  }
  ~PageBuilder() { m_resources->release(); }
  PageBuilder(const PageBuilder&) = delete;
  PageBuilder& operator=(const PageBuilder&) = delete;

  // The screen: frame at (10, 10, 180, 150) with its 4 pixel band, the button at (20, 20, 100, 30)
  // of it, the text box at (20, 70, 150, 28) of it; the desktop rectangle at (210, 30, 90, 120).
  zor::IGuiPage<float>* screenPage() {
    zor::IMaterial* band = colour(0.2f, 0.3f, 0.6f);
    zor::IMaterial* paper = colour(0.95f, 0.93f, 0.85f);
    zor::IMaterial* face = colour(0.3f, 0.6f, 0.3f);
    zor::IMaterial* ink = colour(0.1f, 0.1f, 0.1f);
    zor::IMaterial* field = colour(1.0f, 1.0f, 1.0f);
    zor::IMaterial* desktop = colour(0.15f, 0.15f, 0.2f);

    zor::IGuiPage<float>* page = zor_createObject<zor::IGuiPage<float>>();
    zor::IWidget<float>* frame = add<zor::IWidget<float>>(page->getMutableRoot(FALSE), "Frame", 10, 10, 180, 150);
    zor::IFramedRectElement2D<float>* body =
        add<zor::IFramedRectElement2D<float>>(frame, "FrameBody", 0, 0, 180, 150);
    body->setCropRect(zor::Rect<float>(0, 0, 180, 150));
    body->setOverRect(zor::Rect<float>(0, 0, 180, 150));
    body->setOuterRect(zor::Rect<float>(0, 0, 180, 150));
    body->setInnerRect(zor::Rect<float>(4, 4, 172, 142));
    body->setFilledRect(zor::Rect<float>(4, 4, 172, 142));
    paint(body, 0, paper);
    paint(body, 1, band, 3);

    zor::IWidget<float>* button = add<zor::IWidget<float>>(frame, "Button", 20, 20, 100, 30);
    paint(add<zor::IRectElement2D<float>>(button, "ButtonFace", 0, 0, 100, 30), 0, face);
    label(add<zor::ITextElement2D<float>>(button, "ButtonText", 8, 4, 90, 22), "Connect", ink);

    zor::IWidget<float>* box = add<zor::IWidget<float>>(frame, "TextBox", 20, 70, 150, 28);
    paint(add<zor::IRectElement2D<float>>(box, "TextBoxField", 0, 0, 150, 28), 0, field);
    label(add<zor::ITextElement2D<float>>(box, "TextBoxText", 6, 4, 140, 22), "host:5900", ink);

    zor::IRectElement2D<float>* screen =
        add<zor::IRectElement2D<float>>(page->getMutableRoot(FALSE), "DesktopScreenRect1", 210, 30, 90, 120);
    paint(screen, 0, desktop);
    screen->setCollision(TRUE);
    zor::IHitTestAttribute* hit = zor_createObject<zor::IHitTestAttribute>();
    hit->setEventString(zor::String("DesktopScreenRect"));
    screen->setPhysicsAttribute(0, hit);
    hit->release();
    return page;
  }

  zor::IResourcesHandler* m_resources = nullptr;

 private:
  static zor::IResourcesCategory* category(zor::IResourcesPack* p_pack, const char* p_name) {
    zor::IResourcesCategory* created = zor_createObject<zor::IResourcesCategory>();
    created->setName(zor::String(p_name));
    EXPECT_TRUE(p_pack->insertCategory(created));
    created->release();
    return created;
  }
  // An opaque colour, held by the "Materials" category.
  zor::IMaterial* colour(float p_r, float p_g, float p_b) {
    zor::IColorRGBAMaterialNode* node = zor_createObject<zor::IColorRGBAMaterialNode>();
    node->getMutableValue().staticValue = zor::ColorRGBA<float>(p_r, p_g, p_b, 1);
    zor::IMaterial* material = zor_graphics_test::oneNodeMaterial(node);
    node->release();
    EXPECT_TRUE(m_materials->pushBackResource(material));
    material->release();
    return material;
  }
  // A new element of interface I named p_name with the boundary given, at the end of p_parent,
  // which holds it.
  template <typename I>
  static I* add(zor::IElement2D<float>* p_parent, const char* p_name, float p_x, float p_y, float p_width,
                float p_height) {
    I* element = zor_createObject<I>();
    EXPECT_NE(element, nullptr);
    element->setName(zor::String(p_name));
    zor::ExtRect<float>& boundary = element->getMutableBoundary();
    boundary.x = p_x;
    boundary.y = p_y;
    boundary.width = p_width;
    boundary.height = p_height;
    EXPECT_TRUE(p_parent->pushBack(element));
    element->release();
    return element;
  }
  static void paint(zor::IElement2D<float>* p_element, uint32_t p_role, zor::IMaterial* p_material,
                    float p_thickness = 1) {
    zor::IDrawingAttribute* attribute = zor_createObject<zor::IDrawingAttribute>();
    attribute->setEnabled(TRUE);
    attribute->setThickness(p_thickness);
    attribute->getMutableMaterial().setGUID(p_material->getGUID());
    p_element->setGraphicsAttribute(p_role, attribute);
    attribute->release();
  }
  static void label(zor::ITextElement2D<float>* p_text, const char* p_words, zor::IMaterial* p_ink) {
    p_text->setText(zor::String(p_words));
    p_text->setFont(zor::FontDescription(zor::String("Liberation Sans"), 14, FALSE, FALSE, FALSE, FALSE));
    paint(p_text, 0, p_ink);
  }

  zor::IResourcesCategory* m_materials = nullptr;
};

}  // namespace zor_gui_test
