// A viewer as the pages step finds it: the six generated GUI files copied into a resources
// directory of the test's own (so a case may remove or replace one), and the rendering resources
// start-up builds before the pages (the pack with its three categories, the composition and pointer
// images and their materials, the resources handler). startScreen adds what the engine needs: a
// 1600 × 900 window on an X server of the test's own, the software device drawing into it and the
// compositor, illustrator and tester engines over the resources handler.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/physics/i_tester_engine.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_engine/engine_module.h"
#include "zor_graphics/backend/one_node_material.h"
#include "zor_graphics/support/window_picture.h"
#include "zor_gui/gui_module.h"

namespace vyx_pages_test {

// The files in the order the viewer loads them.
inline const char* const kGuiFiles[] = {"connect_host.zgp", "connect_usr_pwd.zgp", "connect_wait.zgp",
                                        "trust_cert.zwg",   "about.zwg",           "running_screen.zgp"};

class ViewerPagesTest : public zor_core_test::InstalledApplicationData, protected zor_graphics_test::WindowPicture {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::guiInitialize(m_appData));
    ASSERT_TRUE(zor::engineInitialize(m_appData));
    std::string pattern = testing::TempDir() + "vyx_pages_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_directory = pattern;
    std::filesystem::create_directory(m_directory + "/data");
    for (const char* file : kGuiFiles) {
      std::filesystem::copy_file(std::string(VYXVIEWER_DATA_DIR) + "/" + file, dataPath(file));
    }
    m_viewer = std::make_unique<vyx::Viewer>();
    vyx::Viewer::setCurrent(m_viewer.get());
    m_viewer->m_resourcesDirectory = zor::String((m_directory + "/").c_str());
    buildResources();
  }
  void TearDown() override {
    if (m_viewer != nullptr) {
      m_viewer->releaseAll();
      m_viewer.reset();
    }
    vyx::Viewer::setCurrent(nullptr);
    if (m_screenStarted) {
      stopWindowPicture();
    }
    std::filesystem::remove_all(m_directory);
    InstalledApplicationData::TearDown();
  }


 public:
  // The case tables' set-ups reach these.
  std::string dataPath(const std::string& p_file) const { return m_directory + "/data/" + p_file; }

 protected:

  // The window, the device and the engines; a fatal failure when one does not start.
  void startScreen() {
    ASSERT_NO_FATAL_FAILURE(startWindowPicture(m_appData, 1600, 900, "1920x1080x24"));
    m_screenStarted = true;
    ASSERT_NO_FATAL_FAILURE(makeEngines());
  }

  // A fresh viewer in place of the one a case used, as the fixture's set-up leaves it (with the
  // window and engines once startScreen has run).
  void resetViewer() {
    m_viewer->releaseAll();
    m_viewer = std::make_unique<vyx::Viewer>();
    vyx::Viewer::setCurrent(m_viewer.get());
    m_viewer->m_resourcesDirectory = zor::String((m_directory + "/").c_str());
    ASSERT_NO_FATAL_FAILURE(buildResources());
    if (m_screenStarted) {
      ASSERT_NO_FATAL_FAILURE(makeEngines());
    }
  }

  // The log lines of p_call; the logger's fold of a repeated line is forgotten first.
  template <typename F>
  std::string captureLog(F p_call) {
    m_appData->m_logLastLine = "";
    m_appData->m_logRepeatCount = 0;
    return zor_core_test::captureStdout(p_call);
  }

  // The pack every page's resources were merged into, still held by the resources handler once the
  // pages step has let the viewer's own reference go.
  zor::IResourcesPack* viewerPack() const {
    zor::IListOfObjects* packs = m_viewer->m_resourcesHandler->getMutableResourcesPacks(FALSE);
    return packs != nullptr && packs->getSize() != 0 ? dynamic_cast<zor::IResourcesPack*>(*packs->begin()) : nullptr;
  }

  // A material over one image of p_width × p_height in p_color, the image appended to p_textures.
  static zor::IMaterial* imageMaterial(const char* p_material, const char* p_texture, uint32_t p_width,
                                       uint32_t p_height, const zor::ColorRGBA<float>& p_color,
                                       zor::IResourcesCategory* p_textures, zor::IImageTexture2D*& p_image) {
    using namespace zor;
    IImageTexture2D* texture = zor_createObject<IImageTexture2D>();
    texture->setName(String(p_texture));
    texture->initImageData(p_width, p_height, PixelFormatEnum::RGBA_32, PixelFormatEnum::NONE, 0);
    texture->clearColor(p_color);
    EXPECT_TRUE(p_textures->pushBackResource(texture));
    p_image = texture;
    IImageTexture2DMaterialNode* node = zor_createObject<IImageTexture2DMaterialNode>();
    node->getMutableTexture().staticValue.refObject(nullptr, texture->getGUID());
    IMaterial* material = zor_graphics_test::oneNodeMaterial(node);
    material->setName(String(p_material));
    node->release();
    texture->release();
    return material;
  }

  std::unique_ptr<vyx::Viewer> m_viewer;
  std::string m_directory;
  zor::GUID_t m_compositionMaterialGUID;
  zor::GUID_t m_pointerMaterialGUID;

 private:
  void makeEngines() {
    vyx::Viewer& viewer = *m_viewer;
    m_window->addRef();
    viewer.m_window = m_window;
    viewer.m_compositorEngine = zor_createObject<zor::ICompositorEngine>();
    viewer.m_illustratorEngine = zor_createObject<zor::IIllustratorEngine>();
    viewer.m_testerEngine = zor_createObject<zor::ITesterEngine>();
    ASSERT_NE(viewer.m_compositorEngine, nullptr);
    ASSERT_NE(viewer.m_illustratorEngine, nullptr);
    ASSERT_NE(viewer.m_testerEngine, nullptr);
    viewer.m_compositorEngine->setResourcesHandler(viewer.m_resourcesHandler);
    viewer.m_compositorEngine->setGraphicsContext(m_cairoContext);
    viewer.m_compositorEngine->setIllustratorEngine(viewer.m_illustratorEngine);
    viewer.m_compositorEngine->setSceneRect(zor::Rect<double>(0, 0, 1600, 900));
    viewer.m_illustratorEngine->setGraphicsContext(m_cairoContext);
    viewer.m_illustratorEngine->setResourcesHandler(viewer.m_resourcesHandler);
    viewer.m_testerEngine->setResourcesHandler(viewer.m_resourcesHandler);
  }

  void buildResources() {
    using namespace zor;
    vyx::Viewer& viewer = *m_viewer;
    viewer.m_resources = zor_createObject<IResourcesPack>();
    IResourcesCategory* textures = zor_createObject<IResourcesCategory>();
    IResourcesCategory* templates = zor_createObject<IResourcesCategory>();
    viewer.m_materialsCategory = zor_createObject<IResourcesCategory>();
    textures->setName(String("Textures"));
    templates->setName(String("Templates"));
    viewer.m_materialsCategory->setName(String("Materials"));
    EXPECT_TRUE(viewer.m_resources->insertCategory(textures));
    EXPECT_TRUE(viewer.m_resources->insertCategory(templates));
    templates->release();
    viewer.m_compositionImageMaterial =
        imageMaterial("CompositionImageMaterial", "CompositionImageTexture", 1600, 900, ColorRGBA<float>(0, 0, 0, 1),
                      textures, viewer.m_compositionImageTexture);
    viewer.m_pointerImageMaterial = imageMaterial("PointerImageMaterial", "PointerImageTexture", 32, 32,
                                                  ColorRGBA<float>(0, 0, 0, 0), textures, viewer.m_pointerImageTexture);
    EXPECT_TRUE(viewer.m_materialsCategory->pushBackResource(viewer.m_compositionImageMaterial));
    EXPECT_TRUE(viewer.m_materialsCategory->pushBackResource(viewer.m_pointerImageMaterial));
    EXPECT_TRUE(viewer.m_resources->insertCategory(viewer.m_materialsCategory));
    textures->release();
    m_compositionMaterialGUID = viewer.m_compositionImageMaterial->getGUID();
    m_pointerMaterialGUID = viewer.m_pointerImageMaterial->getGUID();
    viewer.m_resourcesHandler = zor_createObject<IResourcesHandler>();
    ASSERT_NE(viewer.m_resourcesHandler, nullptr);
    EXPECT_TRUE(viewer.m_resourcesHandler->getMutableResourcesPacks(FALSE)->pushBack(viewer.m_resources));
  }

  bool m_screenStarted = false;
};

}  // namespace vyx_pages_test
