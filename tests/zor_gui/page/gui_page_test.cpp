// GUI pages: the identity of both instances beside the canvas they stand on, a page of widgets
// through every format and through a clone (the checks of every class run over both instances
// holding widgets in the module's walk), a page file that holds nothing but the canvas's keys, and page and widget
// files read untrusted: whole when they hold project and gui elements and an embedded pack of the
// resources a page carries, refused by the class GUID of anything else.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/materials/i_uniform_buffer_descriptor.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/runtime/data_file.h"
#include "zor_core/every_class_checks.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_gui_page_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_gui_test::GuiTest;
using zor_gui_test::text;

const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

class GuiPageTest : public GuiTest {
 protected:
  // A page filled as the module's walk fills it.
  template <typename C>
  static C* filled() {
    C* page = zor_createObject<C>();
    zor_gui_test::fillPage(page);
    return page;
  }
  // p_text with every p_from replaced by p_to.
  static std::string replaced(std::string p_text, const std::string& p_from, const std::string& p_to) {
    for (size_t at = p_text.find(p_from); at != std::string::npos; at = p_text.find(p_from, at + p_to.size())) {
      p_text.replace(at, p_from.size(), p_to);
    }
    return p_text;
  }
  // p_text with its first or its last p_from replaced by p_to; a missing one fails the test.
  static std::string replacedFirst(const std::string& p_text, const std::string& p_from, const std::string& p_to) {
    return replacedAt(p_text, p_text.find(p_from), p_from, p_to);
  }
  static std::string replacedLast(const std::string& p_text, const std::string& p_from, const std::string& p_to) {
    return replacedAt(p_text, p_text.rfind(p_from), p_from, p_to);
  }
  static std::string replacedAt(std::string p_text, size_t p_at, const std::string& p_from, const std::string& p_to) {
    EXPECT_NE(p_at, std::string::npos) << p_from << " in " << p_text;
    if (p_at != std::string::npos) {
      p_text.replace(p_at, p_from.size(), p_to);
    }
    return p_text;
  }
  static std::string saved(IObject* p_object, const char* p_format) {
    Array<unsigned char> data;
    EXPECT_TRUE(zor_saveToData(p_object, data, String(p_format), FALSE, String()));
    return std::string(reinterpret_cast<const char*>(data.getData()), data.getSize());
  }
  // p_bytes loaded as a peer's document restricted to p_allowed at its outermost level, with the
  // log of the load.
  static IObject* loadUntrusted(const std::string& p_bytes, const char* p_format, const AllowedClasses& p_allowed,
                                std::string& p_log) {
    Array<unsigned char> data;
    data.pushBackRange(reinterpret_cast<const unsigned char*>(p_bytes.data()), p_bytes.size());
    IObject* loaded = nullptr;
    p_log = captureStdout([&] { loaded = zor_loadFromPeerData(data, String(p_format), p_allowed); });
    return loaded;
  }
  // With ZOR_WRITE_GUI_PAGE_SEEDS=<directory>, p_object in every format is a seed of the page
  // reader's fuzz target.
  static void writeSeeds(IObject* p_object, const char* p_stem) {
    const char* seeds = getenv("ZOR_WRITE_GUI_PAGE_SEEDS");
    for (const char* format : FORMATS) {
      if (seeds == nullptr) {
        return;
      }
      const std::string bytes = saved(p_object, format);
      const std::string path = std::string(seeds) + "/" + p_stem + "." + format;
      FILE* file = fopen(path.c_str(), "wb");
      ASSERT_NE(file, nullptr) << path;
      EXPECT_EQ(fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
      fclose(file);
    }
  }
};

TEST_F(GuiPageTest, BothInstancesShareTheGUIDAndStandOnTheCanvas) {
  const struct {
    const char* m_name;
    const char* m_typeName;
    VariableTypeEnum m_enum;
    uint32_t m_size;
  } cases[] = {{"GuiPage{float}", "float", VariableTypeEnum::ZOR_VARIABLE_FLOAT, 4},
               {"GuiPage{double}", "double", VariableTypeEnum::ZOR_VARIABLE_DOUBLE, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    IObject* page = zor_createObjectFromGUIDAndTypeName(ZOR_GUI_PAGE_CLASS_GUID, String(c.m_typeName));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(page->getClassName()), c.m_name);
    EXPECT_EQ(page->getClassTemplateTypeEnum(), c.m_enum);
    EXPECT_EQ(page->getClassTemplateTypeSize(), c.m_size);
    EXPECT_TRUE(page->findClassGUID(ZOR_GUI_PAGE_CLASS_GUID));
    EXPECT_TRUE(page->findClassGUID(ZOR_CANVAS_CLASS_GUID));
    page->release();
  }
  ICanvas<float>* canvas = zor_createObject<ICanvas<float>>();
  EXPECT_FALSE(canvas->findClassGUID(ZOR_GUI_PAGE_CLASS_GUID));
  canvas->release();
}

TEST_F(GuiPageTest, APageOfWidgetsComesBackWholeFromEveryFormatAndFromAClone) {
  IGuiPage<float>* page = filled<IGuiPage<float>>();
  const std::string expected = zor_core_test::xmlOf(page);
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    Array<unsigned char> data;
    ASSERT_TRUE(zor_saveToData(page, data, String(format), FALSE, String()));
    IObject* loaded = zor_loadFromData(data, String(format), String());
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->findClassGUID(ZOR_GUI_PAGE_CLASS_GUID));
    EXPECT_EQ(zor_core_test::xmlOf(loaded), expected);
    IGuiPage<float>* read = dynamic_cast<IGuiPage<float>*>(loaded);
    ASSERT_NE(read, nullptr);
    IElement* frame = read->getRoot()->findByNameAndIndex(String("Frame"), IElement::ANY_INDEX, FALSE);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->findClassGUID(ZOR_WIDGET_CLASS_GUID));
    IElement* button = frame->findByNameAndIndex(String("Button"), IElement::ANY_INDEX, TRUE);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(dynamic_cast<IWidget<float>*>(button)->getEventParentCount(), 1u);
    loaded->release();
  }
  IObject* clone = page->clone();
  EXPECT_TRUE(clone->findClassGUID(ZOR_GUI_PAGE_CLASS_GUID));
  EXPECT_EQ(text(clone->getClassName()), "GuiPage{float}");
  EXPECT_EQ(zor_core_test::xmlOf(clone), expected);
  clone->release();
  page->release();
}

// The page's document named as a canvas reads as a canvas and writes back the same document.
TEST_F(GuiPageTest, APageFileHoldsTheCanvasKeysOnly) {
  IGuiPage<float>* page = filled<IGuiPage<float>>();
  const std::string asCanvas =
      replaced(replaced(zor_core_test::xmlOf(page), "GuiPage{float}", "Canvas{float}"),
               "660eebc0-0096-48e2-aa5f-93c476485a84", "e75ca937-2d8e-4eae-b72f-0c52adfa0f9e");
  Array<unsigned char> data;
  data.pushBackRange(reinterpret_cast<const unsigned char*>(asCanvas.data()), asCanvas.size());
  IObject* canvas = zor_loadFromData(data, String("xml"), String());
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(text(canvas->getClassName()), "Canvas{float}");
  EXPECT_EQ(zor_core_test::xmlOf(canvas), asCanvas);
  canvas->release();
  page->release();
}

// A page file and a widget file read as a peer's or an untrusted disk's are held to the page or a
// widget at the outermost level and to the 2D elements and widgets below: both read whole.
TEST_F(GuiPageTest, APageAndAWidgetFileReadUntrustedComeBackWhole) {
  IGuiPage<float>* flat = filled<IGuiPage<float>>();
  IGuiPage<double>* deep = filled<IGuiPage<double>>();
  IObject* frame = flat->getRoot()->findByNameAndIndex(String("Frame"), IElement::ANY_INDEX, FALSE);
  ASSERT_NE(frame, nullptr);
  const struct {
    IObject* m_object;
    const char* m_stem;
    const AllowedClasses& m_allowed;
  } cases[] = {{flat, "page_float", zor_getGuiPageFileClasses()},
               {deep, "page_double", zor_getGuiPageFileClasses()},
               {frame, "widget_float", zor_getWidgetFileClasses()}};
  for (const auto& c : cases) {
    writeSeeds(c.m_object, c.m_stem);
    const std::string expected = zor_core_test::xmlOf(c.m_object);
    for (const char* format : FORMATS) {
      SCOPED_TRACE(std::string(c.m_stem) + " " + format);
      std::string log;
      IObject* loaded = loadUntrusted(saved(c.m_object, format), format, c.m_allowed, log);
      ASSERT_NE(loaded, nullptr) << log;
      EXPECT_EQ(zor_core_test::xmlOf(loaded), expected);
      loaded->release();
    }
  }
  deep->release();
  flat->release();
}

// Anything outside the project's and the gui's elements, in the tree or as the file's object, is
// refused by its class GUID, logged, and the file does not load.
TEST_F(GuiPageTest, AnUntrustedPageOrWidgetFileHoldingAnotherClassIsRefused) {
  IGuiPage<float>* page = filled<IGuiPage<float>>();
  IObject* frame = page->getRoot()->findByNameAndIndex(String("Frame"), IElement::ANY_INDEX, FALSE);
  ASSERT_NE(frame, nullptr);
  const std::string widget = "Widget{float}";
  const std::string widgetGUID = text(String::newFromGUID(ZOR_WIDGET_CLASS_GUID));
  const struct {
    const char* m_label;
    IObject* m_object;
    const AllowedClasses& m_allowed;
    std::string m_from;
    std::string m_fromGUID;
    std::string m_to;
    GUID_t m_toGUID;
    // The file's own object, the first entry of its class, rather than the last widget.
    bool m_outermost = false;
  } cases[] = {
      // The button on the frame's client page, the last widget of each file.
      {"core class in a page", page, zor_getGuiPageFileClasses(), widget, widgetGUID, "HashMapOfObjects",
       ZOR_HASH_MAP_OF_OBJECTS_CLASS_GUID},
      {"remote class in a page", page, zor_getGuiPageFileClasses(), widget, widgetGUID, "RemoteConnection",
       ZOR_REMOTE_CONNECTION_CLASS_GUID},
      {"gui engine in a page", page, zor_getGuiPageFileClasses(), widget, widgetGUID, "GuiEngine",
       ZOR_GUI_ENGINE_CLASS_GUID},
      {"page in a page", page, zor_getGuiPageFileClasses(), widget, widgetGUID, "GuiPage{float}",
       ZOR_GUI_PAGE_CLASS_GUID},
      {"core class in a widget", frame, zor_getWidgetFileClasses(), widget, widgetGUID, "HashMapOfObjects",
       ZOR_HASH_MAP_OF_OBJECTS_CLASS_GUID},
      // The file's own object: a plain canvas is no page, a plain element no widget.
      {"canvas as a page", page, zor_getGuiPageFileClasses(), "GuiPage{float}",
       text(String::newFromGUID(ZOR_GUI_PAGE_CLASS_GUID)), "Canvas{float}", ZOR_CANVAS_CLASS_GUID, true},
      {"element as a widget", frame, zor_getWidgetFileClasses(), widget, widgetGUID, "Element2D{float}",
       ZOR_ELEMENT_2D_CLASS_GUID, true},
  };
  for (const auto& c : cases) {
    for (const char* format : {"xml", "json"}) {
      SCOPED_TRACE(std::string(c.m_label) + " " + format);
      const std::string refusedGUID = text(String::newFromGUID(c.m_toGUID));
      std::string document = saved(c.m_object, format);
      if (c.m_outermost) {
        document = replacedFirst(replacedFirst(document, c.m_fromGUID, refusedGUID), c.m_from, c.m_to);
      } else {
        document = replacedLast(replacedLast(document, c.m_fromGUID, refusedGUID), c.m_from, c.m_to);
      }
      std::string log;
      IObject* loaded = loadUntrusted(document, format, c.m_allowed, log);
      EXPECT_EQ(loaded, nullptr);
      if (loaded != nullptr) {
        loaded->release();
      }
      EXPECT_TRUE(contains(log, "class GUID " + refusedGUID + " is not allowed here, refused before it is made"))
          << log;
    }
  }
  page->release();
}

// A pack as a page file carries one: a 2x2 texture with its image, a material whose base colour
// comes from a colour node and which holds a uniform buffer descriptor, and a look template whose
// content is a 2D element, each in the category the viewer files it under.
void fillPack(IResourcesPack* p_pack) {
  IImageTexture2D* texture = zor_createObject<IImageTexture2D>();
  texture->initImageData(2, 2, PixelFormatEnum::RGBA_32, PixelFormatEnum::NONE, 0);
  IImage* image = texture->getImage();
  ASSERT_NE(image, nullptr);
  for (uint32_t y = 0; y < 2; ++y) {
    for (uint32_t x = 0; x < 8; ++x) {
      image->getData()[y * image->getPitch() + x] = static_cast<unsigned char>(16 * y + x + 1);
    }
  }
  texture->setName(String("ButtonSkinTexture"));

  IMaterial* material = zor_createObject<IMaterial>();
  IColorRGBAMaterialNode* node = zor_createObject<IColorRGBAMaterialNode>();
  node->getMutableValue().staticValue = ColorRGBA<float>(0.25f, 0.5f, 0.75f, 1.0f);
  ASSERT_TRUE(material->getMutableNodes(FALSE)->pushBack(node->getGUID(), node, nullptr));
  IBaseColorMaterialStage* stage = material->getMutableBaseColorStage(FALSE);
  stage->getMutableInput().refObjectInputIndex(node, node->getGUID(), 0);
  stage->setEnabled(TRUE);
  node->release();
  material->getMutableUniformBufferDescriptor(FALSE)->pushBackDescriptor(zor_createVariableDescriptor<float>(
      String("Opacity"), VariableCategoryEnum(), FALSE, static_cast<const float*>(nullptr)));
  material->setName(String("ButtonSkinMaterial"));

  ITemplate2D<float>* look = zor_createObject<ITemplate2D<float>>();
  IElement2D<float>* content = zor_createObject<IElement2D<float>>();
  content->setName(String("View"));
  look->setContent(content);
  content->release();
  look->setName(String("RegularButtonAspectTemplate"));

  const struct {
    const char* m_category;
    IResource* m_resource;
  } filed[] = {{"Textures", texture}, {"Materials", material}, {"Templates", look}};
  for (const auto& f : filed) {
    IResourcesCategory* category = zor_createObject<IResourcesCategory>();
    category->setName(String(f.m_category));
    EXPECT_TRUE(category->pushBackResource(f.m_resource));
    EXPECT_TRUE(p_pack->insertCategory(category));
    category->release();
    f.m_resource->release();
  }
}

class EmbeddedPackTest : public GuiPageTest {
 protected:
  void SetUp() override {
    GuiPageTest::SetUp();
    m_page = filled<IGuiPage<float>>();
    fillPack(m_page->getMutableEmbeddedResourcesPack(FALSE));
    m_window = zor_createObject<IFormWindowWidget<float>>();
    m_window->setName(String("AboutWindow"));
    fillPack(m_window->getMutableEmbeddedResourcesPack(FALSE));
  }
  void TearDown() override {
    m_window->release();
    m_page->release();
    GuiPageTest::TearDown();
  }
  static const IResourcesPack* packOf(IObject* p_object) {
    if (IScene* scene = dynamic_cast<IScene*>(p_object)) {
      return scene->getEmbeddedResourcesPack();
    }
    IElement* element = dynamic_cast<IElement*>(p_object);
    return element != nullptr ? element->getEmbeddedResourcesPack() : nullptr;
  }
  // Whether p_pack's category p_category holds a resource of p_classGUID with p_guid.
  static bool holds(const IResourcesPack* p_pack, const char* p_category, const GUID_t& p_guid,
                    const GUID_t& p_classGUID) {
    IResourcesCategory* category = p_pack != nullptr ? p_pack->getCategory(FALSE, String(p_category)) : nullptr;
    IResource* resource = category != nullptr ? category->getResource(FALSE, p_guid) : nullptr;
    return resource != nullptr && resource->findClassGUID(p_classGUID);
  }
  // The GUID of the one resource of p_pack's category p_category.
  static GUID_t onlyResource(const IResourcesPack* p_pack, const char* p_category) {
    IResourcesCategory* category = p_pack->getCategory(FALSE, String(p_category));
    EXPECT_NE(category, nullptr) << p_category;
    GUID_t guid = GUID_t();
    if (category != nullptr) {
      EXPECT_EQ(category->getResources()->getSize(), 1u);
      guid = category->getResources()->beginConst()->m_first;
    }
    return guid;
  }

  IGuiPage<float>* m_page = nullptr;
  IFormWindowWidget<float>* m_window = nullptr;
};

// The viewer reads its page and form-window files untrusted and merges the packs they carry: each
// comes back whole from every format, its texture with its pixels, its material with its node,
// stage and descriptor, and its template with its content.
TEST_F(EmbeddedPackTest, APageAndAFormWindowReadUntrustedKeepTheirPackAndItsResources) {
  const struct {
    const char* m_label;
    IObject* m_object;
    const AllowedClasses& m_allowed;
  } cases[] = {{"page", m_page, zor_getGuiPageFileClasses()}, {"form window", m_window, zor_getWidgetFileClasses()}};
  for (const auto& c : cases) {
    writeSeeds(c.m_object, c.m_label[0] == 'p' ? "page_pack" : "form_window_pack");
    const std::string expected = zor_core_test::xmlOf(c.m_object);
    const IResourcesPack* original = packOf(c.m_object);
    const struct {
      const char* m_category;
      GUID_t m_guid;
      GUID_t m_class;
    } resources[] = {{"Textures", onlyResource(original, "Textures"), ZOR_IMAGE_TEXTURE_2D_CLASS_GUID},
                     {"Materials", onlyResource(original, "Materials"), ZOR_MATERIAL_CLASS_GUID},
                     {"Templates", onlyResource(original, "Templates"), ZOR_TEMPLATE_2D_CLASS_GUID}};
    for (const char* format : FORMATS) {
      SCOPED_TRACE(std::string(c.m_label) + " " + format);
      std::string log;
      IObject* loaded = loadUntrusted(saved(c.m_object, format), format, c.m_allowed, log);
      ASSERT_NE(loaded, nullptr) << log;
      const IResourcesPack* pack = packOf(loaded);
      ASSERT_NE(pack, nullptr) << log;
      for (const auto& r : resources) {
        EXPECT_TRUE(holds(pack, r.m_category, r.m_guid, r.m_class)) << r.m_category;
      }
      EXPECT_EQ(zor_core_test::xmlOf(loaded), expected);
      loaded->release();
    }
  }
}

// A class outside what a page's pack carries, as the pack, a resource or a material's node, is
// refused by its GUID before it is made, logged, and the file does not load.
TEST_F(EmbeddedPackTest, APackHoldingAnotherClassIsRefused) {
  const struct {
    const char* m_label;
    std::string m_from;
    GUID_t m_fromGUID;
    std::string m_to;
    GUID_t m_toGUID;
  } cases[] = {
      {"category as the pack", "ResourcesPack", ZOR_RESOURCES_PACK_CLASS_GUID, "ResourcesCategory",
       ZOR_RESOURCES_CATEGORY_CLASS_GUID},
      {"pack as a category", "ResourcesCategory", ZOR_RESOURCES_CATEGORY_CLASS_GUID, "ResourcesPack",
       ZOR_RESOURCES_PACK_CLASS_GUID},
      {"1D texture as a resource", "ImageTexture2D", ZOR_IMAGE_TEXTURE_2D_CLASS_GUID, "ImageTexture1D",
       ZOR_IMAGE_TEXTURE_1D_CLASS_GUID},
      {"core class as a resource", "Template2D{float}", ZOR_TEMPLATE_2D_CLASS_GUID, "HashMapOfObjects",
       ZOR_HASH_MAP_OF_OBJECTS_CLASS_GUID},
      {"device material as a node", "ColorRGBAMaterialNode", ZOR_COLOR_RGBA_MATERIAL_NODE_CLASS_GUID,
       "DeviceMaterial", ZOR_DEVICE_MATERIAL_CLASS_GUID},
  };
  const struct {
    const char* m_label;
    IObject* m_object;
    const AllowedClasses& m_allowed;
  } files[] = {{"page", m_page, zor_getGuiPageFileClasses()}, {"form window", m_window, zor_getWidgetFileClasses()}};
  for (const auto& f : files) {
    for (const auto& c : cases) {
      for (const char* format : {"xml", "json"}) {
        SCOPED_TRACE(std::string(f.m_label) + " " + c.m_label + " " + format);
        const std::string refusedGUID = text(String::newFromGUID(c.m_toGUID));
        // The pack's key holds the pack's class name: it is kept aside while the classes change.
        const std::string kept = replaced(saved(f.m_object, format), "embeddedResourcesPack", "@key@");
        const std::string document = replaced(
            replacedFirst(replacedFirst(kept, text(String::newFromGUID(c.m_fromGUID)), refusedGUID), c.m_from, c.m_to),
            "@key@", "embeddedResourcesPack");
        std::string log;
        IObject* loaded = loadUntrusted(document, format, f.m_allowed, log);
        EXPECT_EQ(loaded, nullptr);
        if (loaded != nullptr) {
          loaded->release();
        }
        EXPECT_TRUE(contains(log, "class GUID " + refusedGUID + " is not allowed here, refused before it is made"))
            << log;
      }
    }
  }
}

}  // namespace zor_gui_page_test
