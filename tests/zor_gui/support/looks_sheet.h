// What the looks' picture pages are made of: a resources handler whose one pack holds the
// "Textures", "Materials" and "Templates" categories, the materials a test page draws with (a
// texture of a placeholder atlas, a solid colour given by the uniform every look sets), the looks
// entered into the templates, and widgets cloned from their widget templates onto a page.
// Nothing here uses the test framework: a step that fails sets failed(), and the page's build
// answers false.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_gui.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/materials/i_uniform_buffer_descriptor.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/math/vector2.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_gui/skin/looks.h"
#include "zor_gui/skin/scheme.h"
#include "zor_gui/skin/templates.h"
#include "zor_gui/support/placeholder_atlas.h"

namespace zor_gui_test {

// A texture of one colour, the solid face of a frame, button or sign material; as large as the
// largest cell a look cuts (the windows' out-of-focus faces end at 264).
inline PlaceholderAtlas flat(uint8_t p_r, uint8_t p_g, uint8_t p_b) {
  PlaceholderAtlas atlas;
  atlas.m_width = 256;
  atlas.m_height = 320;
  atlas.m_rgba.resize(static_cast<size_t>(atlas.m_width) * atlas.m_height * 4);
  for (size_t i = 0; i < atlas.m_rgba.size(); i += 4) {
    atlas.m_rgba[i] = p_r;
    atlas.m_rgba[i + 1] = p_g;
    atlas.m_rgba[i + 2] = p_b;
    atlas.m_rgba[i + 3] = 255;
  }
  return atlas;
}

// The frame cells every framed look of a sheet cuts from its material: a 24 × 24 cell with a
// 3-unit border.
namespace sheet_cells {
inline const zor::Rect<float> kCrop(0, 0, 24, 24);
inline const zor::Rect<float> kClient(3, 3, 18, 18);
inline const zor::Rect<float> kInner(3, 3, 18, 18);
inline const zor::Rect<float> kOuter(0, 0, 24, 24);
}  // namespace sheet_cells

class LooksSheet {
 public:
  LooksSheet() = default;
  ~LooksSheet() {
    for (zor::IObject* object : m_held) {
      object->release();
    }
    if (m_page != nullptr) {
      m_page->release();
    }
    if (m_resources != nullptr) {
      m_resources->release();
    }
  }
  LooksSheet(const LooksSheet&) = delete;
  LooksSheet& operator=(const LooksSheet&) = delete;

  bool failed() const { return m_failed; }

  zor::IResourcesHandler* m_resources = nullptr;
  zor::IGuiPage<float>* m_page = nullptr;

 protected:
  // The handler with its pack and three categories, and an empty page; false when one is missing.
  bool startSheet() {
    m_resources = zor_createObject<zor::IResourcesHandler>();
    zor::IResourcesPack* pack = zor_createObject<zor::IResourcesPack>();
    if (m_resources == nullptr || pack == nullptr || !m_resources->getMutableResourcesPacks(FALSE)->pushBack(pack)) {
      return false;
    }
    pack->release();
    m_textures = category(pack, "Textures");
    m_materials = category(pack, "Materials");
    m_templates = category(pack, "Templates");
    m_page = zor_createObject<zor::IGuiPage<float>>();
    return m_textures != nullptr && m_materials != nullptr && m_templates != nullptr && m_page != nullptr;
  }

  // A texture of the atlas's picture and a material that draws it, both held by the handler.
  zor::IMaterial* textureMaterial(const PlaceholderAtlas& p_atlas) {
    zor::IImageTexture2D* texture = zor_createObject<zor::IImageTexture2D>();
    if (texture == nullptr) {
      return failure<zor::IMaterial>();
    }
    texture->initImageData(p_atlas.m_width, p_atlas.m_height, zor::PixelFormatEnum::RGBA_32,
                           zor::PixelFormatEnum::NONE, 0);
    zor::IImage* image = texture->getImage();
    for (int y = 0; y < p_atlas.m_height; ++y) {
      std::memcpy(image->getData() + static_cast<size_t>(y) * image->getPitch(),
                  &p_atlas.m_rgba[static_cast<size_t>(y) * p_atlas.m_width * 4], static_cast<size_t>(p_atlas.m_width) * 4);
    }
    const bool kept = m_textures->pushBackResource(texture);
    texture->release();
    zor::IImageTexture2DMaterialNode* node = zor_createObject<zor::IImageTexture2DMaterialNode>();
    if (!kept || node == nullptr) {
      return failure<zor::IMaterial>();
    }
    node->getMutableTexture().staticValue.setGUID(texture->getGUID());
    zor::IMaterial* material = zor_createObject<zor::IMaterial>();
    const zor::GUID_t nodeGUID = node->getGUID();
    (void)material->getMutableNodes(FALSE)->pushBack(nodeGUID, node, nullptr);
    zor::IBaseColorMaterialStage* stage = material->getMutableBaseColorStage(FALSE);
    stage->getMutableInput().refObjectInputIndex(node, nodeGUID, 0);
    stage->setEnabled(TRUE);
    node->release();
    return keep(material);
  }

  // A material whose colour is its uniform "color", the colour every look sets on its drawings.
  zor::IMaterial* uniformColourMaterial() {
    zor::IMaterial* material = zor_createObject<zor::IMaterial>();
    zor::IColorRGBAMaterialNode* node = zor_createObject<zor::IColorRGBAMaterialNode>();
    if (material == nullptr || node == nullptr) {
      return failure<zor::IMaterial>();
    }
    zor::MaterialInput<zor::ColorRGBA<float>>& input = node->getMutableValue();
    input.inputType = zor::MaterialInputTypeEnum::UNIFORM_BUFFER;
    input.inputIndex = 0;
    const zor::GUID_t nodeGUID = node->getGUID();
    (void)material->getMutableNodes(FALSE)->pushBack(nodeGUID, node, nullptr);
    zor::IBaseColorMaterialStage* stage = material->getMutableBaseColorStage(FALSE);
    stage->getMutableInput().refObjectInputIndex(node, nodeGUID, 0);
    stage->setEnabled(TRUE);
    node->release();
    zor::IUniformBufferDescriptor* descriptor = material->getMutableUniformBufferDescriptor(FALSE);
    descriptor->setName(zor::String("material"));
    descriptor->setTypeName(zor::String("materialUBO"));
    descriptor->pushBackDescriptor(zor_createVariableDescriptor<zor::ColorRGBA<float>>(
        zor::String("color"), zor::VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_COLOR, FALSE, nullptr));
    if (m_colour == nullptr) {
      m_colour = material;
    }
    return keep(material);
  }

  // What a drop-down's looks are made of: the solid colour, frame, button face, grey frame and
  // sign materials, and the horizontal and vertical bars (arrows, the track either side of the
  // slide, and the slide). False, with failed() set, when one could not be made.
  struct DropDownParts {
    zor::IMaterial* m_colour = nullptr;
    zor::IMaterial* m_frame = nullptr;
    zor::IMaterial* m_button = nullptr;
    zor::IMaterial* m_grayFrame = nullptr;
    zor::IMaterial* m_sign = nullptr;
    zor::ITemplate2D<float>* m_hBar = nullptr;
    zor::ITemplate2D<float>* m_vBar = nullptr;
  };
  bool makeDropDownParts(DropDownParts& p_parts) {
    p_parts.m_colour = uniformColourMaterial();
    p_parts.m_frame = textureMaterial(flat(170, 184, 208));
    p_parts.m_button = textureMaterial(flat(150, 170, 200));
    p_parts.m_grayFrame = textureMaterial(flat(200, 200, 200));
    p_parts.m_sign = textureMaterial(flat(40, 120, 60));
    if (failed()) {
      return false;
    }
    p_parts.m_hBar = scrollBarLook(p_parts.m_button, p_parts.m_button, p_parts.m_button, p_parts.m_grayFrame, FALSE);
    p_parts.m_vBar = scrollBarLook(p_parts.m_button, p_parts.m_button, p_parts.m_button, p_parts.m_grayFrame, TRUE);
    return !failed();
  }

  // A scroll bar's look, entered into the sheet: its two arrows of p_arrows, the track either side
  // of the slide of p_track and the slide of p_slide, each framed with p_frame.
  zor::ITemplate2D<float>* scrollBarLook(zor::IMaterial* p_arrows, zor::IMaterial* p_track, zor::IMaterial* p_slide,
                                         zor::IMaterial* p_frame, zor::bool_t p_vertical) {
    const uint32_t kinds[5] = {0, 1, 2, 2, 3};
    zor::IMaterial* const faces[5] = {p_arrows, p_arrows, p_track, p_track, p_slide};
    zor::ITemplate2D<float>* buttons[5] = {};
    for (size_t i = 0; i < 5; ++i) {
      buttons[i] = look(zor::guiCreateScrollBarButtonAspectTemplate(faces[i], p_frame, kinds[i], FALSE));
    }
    return look(zor::guiCreateScrollBarAspectTemplate(buttons, p_vertical));
  }

  // p_template (given up) entered into the "Templates" category, which holds it; returned
  // without a reference.
  zor::ITemplate2D<float>* look(zor::ITemplate2D<float>* p_template) {
    if (p_template == nullptr || !m_templates->pushBackResource(p_template)) {
      m_failed = true;
    }
    if (p_template != nullptr) {
      p_template->release();
    }
    return p_template;
  }

  // A clone of p_template's widget (the template, given up, kept by this object) at p_place on
  // the page; held by the page.
  template <typename I>
  I* place(zor::ITemplate2D<float>* p_template, const zor::Rect<float>& p_place) {
    I* widget = placeAt<I>(p_template, zor::Vector2<float>(p_place.x, p_place.y));
    if (widget != nullptr) {
      widget->getMutableBoundary().width = p_place.width;
      widget->getMutableBoundary().height = p_place.height;
    }
    return widget;
  }
  // As place, but keeping the size values of the template's boundary: a widget sized by its
  // content adds those values to its content's size, so a size given here would widen it.
  template <typename I>
  I* placeAt(zor::ITemplate2D<float>* p_template, const zor::Vector2<float>& p_origin) {
    if (p_template == nullptr) {
      return failure<I>();
    }
    hold(p_template);
    zor::IObject* copy = p_template->getContent(FALSE) != nullptr ? p_template->getContent(FALSE)->clone() : nullptr;
    I* widget = dynamic_cast<I*>(copy);
    if (widget == nullptr) {
      if (copy != nullptr) {
        copy->release();
      }
      return failure<I>();
    }
    zor::ExtRect<float>& boundary = widget->getMutableBoundary();
    boundary.x = p_origin.x;
    boundary.y = p_origin.y;
    if (!m_page->getMutableRoot(FALSE)->pushBack(widget)) {
      m_failed = true;
    }
    widget->release();
    return widget;
  }
  void hold(zor::IObject* p_object) { m_held.push_back(p_object); }

  // A rectangle at p_rect filled with p_color, drawn with the first solid colour material, appended
  // to p_widget's current client page.
  bool fillClientPage(zor::IWidget<float>* p_widget, const zor::Rect<float>& p_rect,
                      const zor::ColorRGBA<float>& p_color) {
    zor::IRectElement2D<float>* made = zor_createObject<zor::IRectElement2D<float>>();
    if (made == nullptr || m_colour == nullptr || p_widget == nullptr) {
      if (made != nullptr) {
        made->release();
      }
      return false;
    }
    made->setName(zor::String("ClientPageRect"));
    zor::ExtRect<float>& boundary = made->getMutableBoundary();
    boundary.x = p_rect.x;
    boundary.y = p_rect.y;
    boundary.width = p_rect.width;
    boundary.height = p_rect.height;
    made->setCropRect(zor::Rect<float>(0, 0, p_rect.width, p_rect.height));
    zor::skin::attachColour(made, 0, m_colour, p_color, "LooksSheet::fillClientPage");
    const bool pushed = p_widget->pushBackToClientPage(made);
    made->release();
    return pushed;
  }

  template <typename T>
  T* failure() {
    m_failed = true;
    return nullptr;
  }

  zor::IResourcesCategory* m_textures = nullptr;
  zor::IResourcesCategory* m_materials = nullptr;
  zor::IResourcesCategory* m_templates = nullptr;
  zor::IMaterial* m_colour = nullptr;
  bool m_failed = false;

 private:
  zor::IResourcesCategory* category(zor::IResourcesPack* p_pack, const char* p_name) {
    zor::IResourcesCategory* created = zor_createObject<zor::IResourcesCategory>();
    if (created == nullptr) {
      return nullptr;
    }
    created->setName(zor::String(p_name));
    const bool inserted = p_pack->insertCategory(created);
    created->release();
    return inserted ? created : nullptr;
  }
  zor::IMaterial* keep(zor::IMaterial* p_material) {
    const bool kept = m_materials->pushBackResource(p_material);
    p_material->release();
    return kept ? p_material : failure<zor::IMaterial>();
  }

  std::vector<zor::IObject*> m_held;
};

}  // namespace zor_gui_test
