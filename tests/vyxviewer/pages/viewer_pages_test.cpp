// The pages step of the viewer's start-up: the six GUI files load in their order into their
// places, read untrusted and checked, each refusal ending the start-up with its message; their
// resources join the viewer's pack and the pages follow the GUIDs the merge renumbered; the
// running page gets the remote screen's and pointer's rectangles (or, without its scroll area,
// runs without them); the start-up references go, the window keeps the viewer's handlers and the
// screen GUI engine, once attached, serves the window and asks the main loop for redraws.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "apps/vyxviewer/display/window_fitting.h"
#include "apps/vyxviewer/frames/main_loop.h"
#include "apps/vyxviewer/pages/viewer_pages.h"
#include "viewer_pages_fixture.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/graphics/device/i_draw_2d_rendering_layer.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/gui/i_scroll_client_area_widget.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/physics/i_hit_test_attribute.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/system/i_window.h"

namespace vyx_pages_test {

using namespace zor;
using zor_graphics_test::Picture;

// The lines of p_log tagged p_tag (" ERROR ", " WARN ") that the viewer wrote.
std::string viewerLines(const std::string& p_log, const std::string& p_tag) {
  std::istringstream in(p_log);
  std::string kept;
  for (std::string line; std::getline(in, line);) {
    if (line.find(p_tag) != std::string::npos && line.find(" vyxviewer ") != std::string::npos) {
      kept += line + "\n";
    }
  }
  return kept;
}

// The document the viewer keeps for file p_index of kGuiFiles, or null.
IObject* kept(const vyx::Viewer& p_viewer, size_t p_index) {
  switch (p_index) {
    case 3:
      return p_viewer.m_trustCertFormWindow;
    case 4:
      return p_viewer.m_aboutFormWindow;
    case 5:
      return p_viewer.m_guiPages[3];
    default:
      return p_viewer.m_guiPages[p_index];
  }
}

// The element p_document's widgets hang under: a page's root, or the form itself.
IElement* treeOf(IObject* p_document) {
  if (IGuiPage<float>* page = dynamic_cast<IGuiPage<float>*>(p_document)) {
    return page->getMutableRoot(FALSE);
  }
  return dynamic_cast<IElement*>(p_document);
}

IElement* findIn(IObject* p_document, const char* p_name) {
  IElement* tree = treeOf(p_document);
  return tree != nullptr ? tree->findByNameAndIndex(String(p_name), 0, TRUE) : nullptr;
}

std::string missingMessage(size_t p_index) {
  const std::string name = std::string("data\\") + kGuiFiles[p_index];
  return (p_index == 3 || p_index == 4 ? "Unable to load form window from: " : "Unable to load gui page 2D from: ") +
         name + ". File doesn't exist or corrupted";
}

// Every resource p_document refers to, and what those refer to in turn, as "Category GUID".
std::set<std::string> referencesOf(const IObject* p_document, const IResourcesPack* p_pack) {
  HashMultiSet<String, GUID_t> collected;
  HashMultiSet<String, GUID_t> unfolded;
  p_document->collectResourceGUIDReferences(TRUE, collected);
  p_pack->unfoldCollectedGUIDReferences(collected, unfolded);
  std::set<std::string> guids;
  for (const HashMultiSet<String, GUID_t>* set : {&collected, &unfolded}) {
    for (auto category = set->beginConst(); category != set->endConst(); ++category) {
      for (auto guid = category->m_second.beginConst(); guid != category->m_second.endConst(); ++guid) {
        guids.insert(std::string(category->m_first.getData()) + " " + String::newFromGUID(*guid).getData());
      }
    }
  }
  return guids;
}

bool resolves(const IResourcesPack* p_pack, const std::string& p_reference) {
  const size_t space = p_reference.find(' ');
  IResourcesCategory* category = p_pack->getCategory(FALSE, String(p_reference.substr(0, space).c_str()));
  GUID_t guid;
  guid.fromString(p_reference.substr(space + 1).c_str());
  return category != nullptr && category->getResource(FALSE, guid) != nullptr;
}

std::string shipped(const char* p_file) { return std::string(VYXVIEWER_DATA_DIR) + "/" + p_file; }

TEST_F(ViewerPagesTest, AMissingFileStopsTheLoadAtItsPlaceWithItsMessage) {
  for (size_t missing = 0; missing < 6; ++missing) {
    SCOPED_TRACE(kGuiFiles[missing]);
    ASSERT_NO_FATAL_FAILURE(resetViewer());
    std::filesystem::remove(dataPath(kGuiFiles[missing]));
    bool_t loaded = TRUE;
    const std::string log = captureLog([&] { loaded = vyx::loadViewerPages(*m_viewer); });
    EXPECT_FALSE(loaded);
    EXPECT_NE(viewerLines(log, " ERROR ").find(missingMessage(missing)), std::string::npos) << log;
    // Logged as a step of the start-up.
    EXPECT_NE(log.find("int main(int, char**) - " + missingMessage(missing)), std::string::npos) << log;
    for (size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(kept(*m_viewer, i) != nullptr, i < missing) << kGuiFiles[i];
    }
    // It stopped before the start-up references went and before the engine was made.
    EXPECT_NE(m_viewer->m_resources, nullptr);
    EXPECT_EQ(m_viewer->m_guiEngine2D, nullptr);
    std::filesystem::copy_file(shipped(kGuiFiles[missing]), dataPath(kGuiFiles[missing]));
  }
}

class RefusedFileTest : public ViewerPagesTest {
 public:
  static IObject* loadShipped(const char* p_file) {
    return zor_loadFromFile(String(shipped(p_file).c_str()), String("zbf"), String());
  }
  // p_object written as the generator writes the file p_file of the viewer's data directory; the
  // test's reference is released.
  void saveAs(IObject* p_object, const char* p_file) {
    ASSERT_NE(p_object, nullptr);
    EXPECT_TRUE(zor_saveToFile(p_object, String(dataPath(p_file).c_str()), String("zbf"), FALSE, String()));
    p_object->release();
  }
};

TEST_F(RefusedFileTest, AFileOfAnotherKindOrClassEndsTheLoadWithItsMessage) {
  const struct {
    const char* m_name;
    const char* m_file;
    void (*m_make)(RefusedFileTest&);
    const char* m_message;
    // The data file loader, which trusts its file, reads it: the viewer's own checks refused it.
    bool m_readsTrusted;
  } cases[] = {
      {"a form window as the host page", "connect_host.zgp",
       [](RefusedFileTest& p_test) { p_test.saveAs(loadShipped("trust_cert.zwg"), "connect_host.zgp"); },
       "File: data\\connect_host.zgp is not a valid gui page 2D. Unable to load critical resource", true},
      {"a page as the about box", "about.zwg",
       [](RefusedFileTest& p_test) { p_test.saveAs(loadShipped("connect_wait.zgp"), "about.zwg"); },
       "File: data\\about.zwg is not a valid form window. Unable to load critical resource", true},
      // A page of the other number type shares the page class: the viewer shows float pages only.
      {"a page of doubles as the wait page", "connect_wait.zgp",
       [](RefusedFileTest& p_test) { p_test.saveAs(zor_createObject<IGuiPage<double>>(), "connect_wait.zgp"); },
       "File: data\\connect_wait.zgp is not a valid gui page 2D. Unable to load critical resource", true},
      {"a resources pack as the credentials page", "connect_usr_pwd.zgp",
       [](RefusedFileTest& p_test) { p_test.saveAs(zor_createObject<IResourcesPack>(), "connect_usr_pwd.zgp"); },
       "Unable to load gui page 2D from: data\\connect_usr_pwd.zgp. File doesn't exist or corrupted", true},
      {"a 3D element in the running page's tree", "running_screen.zgp",
       [](RefusedFileTest& p_test) {
         IObject* page = loadShipped("running_screen.zgp");
         ASSERT_NE(page, nullptr);
         IElement3D<float>* solid = zor_createObject<IElement3D<float>>();
         ASSERT_NE(solid, nullptr);
         EXPECT_TRUE(treeOf(page)->pushBack(solid));
         solid->release();
         p_test.saveAs(page, "running_screen.zgp");
       },
       "Unable to load gui page 2D from: data\\running_screen.zgp. File doesn't exist or corrupted", true},
      {"a cut form window", "trust_cert.zwg",
       [](RefusedFileTest& p_test) {
         const std::string path = p_test.dataPath("trust_cert.zwg");
         std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
       },
       "Unable to load form window from: data\\trust_cert.zwg. File doesn't exist or corrupted", false},
      // Bytes past the container's payload do not spoil the document: only its size refuses it.
      {"a wait page over 64 MiB", "connect_wait.zgp",
       [](RefusedFileTest& p_test) {
         std::filesystem::resize_file(p_test.dataPath("connect_wait.zgp"), (64u << 20) + 1);
       },
       "Unable to load gui page 2D from: data\\connect_wait.zgp. File doesn't exist or corrupted", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    ASSERT_NO_FATAL_FAILURE(resetViewer());
    ASSERT_NO_FATAL_FAILURE(c.m_make(*this));
    IObject* trusted = zor_loadFromFile(String(dataPath(c.m_file).c_str()), String("zbf"), String());
    EXPECT_EQ(trusted != nullptr, c.m_readsTrusted);
    if (trusted != nullptr) {
      trusted->release();
    }
    bool_t loaded = TRUE;
    const std::string log = captureLog([&] { loaded = vyx::loadViewerPages(*m_viewer); });
    EXPECT_FALSE(loaded);
    EXPECT_NE(viewerLines(log, " ERROR ").find(c.m_message), std::string::npos) << log;
    EXPECT_EQ(m_viewer->m_guiEngine2D, nullptr);
    std::filesystem::copy_file(shipped(c.m_file), dataPath(c.m_file), std::filesystem::copy_options::overwrite_existing);
  }
}

class LoadedPagesTest : public RefusedFileTest {
 protected:
  void SetUp() override {
    RefusedFileTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(startScreen());
  }
  bool_t load(std::string* p_log = nullptr) {
    bool_t loaded = FALSE;
    const std::string log = captureLog([&] { loaded = vyx::loadViewerPages(*m_viewer); });
    if (p_log != nullptr) {
      *p_log = log;
    }
    return loaded;
  }
  IRectElement2D<float>* screenRect() const {
    return dynamic_cast<IRectElement2D<float>*>(findIn(m_viewer->m_guiPages[3], "DesktopScreenRect1"));
  }
};

TEST_F(LoadedPagesTest, TheSixFilesTakeTheirPlacesAndTheStartUpReferencesGo) {
  m_viewer->m_keyStates[17] = 0x80;
  m_viewer->m_relativeMouseShortcutLatch[255] = 1;
  std::string log;
  ASSERT_TRUE(load(&log));
  EXPECT_EQ(viewerLines(log, " ERROR "), "");
  EXPECT_EQ(viewerLines(log, " WARN "), "");
  // Each in its place: a name only its own file holds.
  const char* const marks[] = {"ConnectionErrorLabel", "AuthErrorLabel", nullptr, "CertTextBox", nullptr, "MenuBar"};
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(kGuiFiles[i]);
    ASSERT_NE(kept(*m_viewer, i), nullptr);
    for (size_t other = 0; other < 6; ++other) {
      if (marks[other] != nullptr) {
        EXPECT_EQ(findIn(kept(*m_viewer, i), marks[other]) != nullptr, other == i) << marks[other];
      }
    }
  }
  EXPECT_EQ(m_viewer->m_resources, nullptr);
  EXPECT_EQ(m_viewer->m_materialsCategory, nullptr);
  EXPECT_EQ(m_viewer->m_compositionImageMaterial, nullptr);
  EXPECT_EQ(m_viewer->m_pointerImageMaterial, nullptr);
  IResourcesPack* pack = viewerPack();
  ASSERT_NE(pack, nullptr);
  IResourcesCategory* materials = pack->getCategory(FALSE, String("Materials"));
  ASSERT_NE(materials, nullptr);
  EXPECT_NE(materials->getResource(FALSE, m_compositionMaterialGUID), nullptr);
  EXPECT_NE(materials->getResource(FALSE, m_pointerMaterialGUID), nullptr);
  // Every page still finds what it refers to in the merged pack.
  for (size_t i = 0; i < 6; ++i) {
    const std::set<std::string> references = referencesOf(kept(*m_viewer, i), pack);
    EXPECT_FALSE(references.empty()) << kGuiFiles[i];
    for (const std::string& reference : references) {
      EXPECT_TRUE(resolves(pack, reference)) << kGuiFiles[i] << " " << reference;
    }
  }
  EXPECT_EQ(m_viewer->m_keyStates[17], 0);
  EXPECT_EQ(m_viewer->m_relativeMouseShortcutLatch[255], 0);
  EXPECT_EQ(m_window->getEventExit(), &vyx::clientEventExit);
  EXPECT_EQ(m_window->getEventResize(), &vyx::clientEventResize);
  EXPECT_EQ(m_window->getEventDisplayScalingChange(), &vyx::clientEventDisplayScalingChange);
  ASSERT_NE(m_viewer->m_guiEngine2D, nullptr);
  EXPECT_EQ(m_viewer->m_guiEngine2D->getClassGUID(), ZOR_SCREEN_GUI_ENGINE_CLASS_GUID);
  EXPECT_TRUE(m_viewer->m_guiEngine2D->isProperlyConfigured());
  // Bound to the window only once the state is loaded.
  EXPECT_EQ(m_window->getEventData(String("ScreenGuiEngine")), nullptr);
}

// The wait page carries its own copy of the pointer's image and material, under GUIDs of its
// own, and an element drawn with it: the merge keeps the pack's material in its place, and the
// element now draws the pack's.
TEST_F(LoadedPagesTest, APageFollowsTheGUIDsTheMergeRenumbered) {
  IGuiPage<float>* page = dynamic_cast<IGuiPage<float>*>(loadShipped("connect_wait.zgp"));
  ASSERT_NE(page, nullptr);
  IResourcesPack* carried = page->getMutableEmbeddedResourcesPack(FALSE);
  ASSERT_NE(carried, nullptr);
  IImageTexture2D* image = nullptr;
  IMaterial* copy = imageMaterial("WaitPointerMaterial", "WaitPointerTexture", 32, 32, ColorRGBA<float>(0, 0, 0, 0),
                                  carried->getCategory(FALSE, String("Textures")), image);
  ASSERT_NE(copy, nullptr);
  const GUID_t copyGUID = copy->getGUID();
  const GUID_t imageGUID = image->getGUID();
  EXPECT_TRUE(carried->getCategory(FALSE, String("Materials"))->pushBackResource(copy));
  copy->release();
  IRectElement2D<float>* drawn = zor_createObject<IRectElement2D<float>>();
  drawn->setName(String("WaitPointer"));
  IDrawingAttribute* fill = zor_createObject<IDrawingAttribute>();
  fill->getMutableMaterial().refObject(nullptr, copyGUID);
  drawn->setGraphicsAttribute(0, fill);
  fill->release();
  EXPECT_TRUE(page->getMutableRoot(FALSE)->pushBack(drawn));
  drawn->release();
  ASSERT_NO_FATAL_FAILURE(saveAs(page, "connect_wait.zgp"));

  ASSERT_TRUE(load());
  IRectElement2D<float>* loaded =
      dynamic_cast<IRectElement2D<float>*>(findIn(m_viewer->m_guiPages[2], "WaitPointer"));
  ASSERT_NE(loaded, nullptr);
  IDrawingAttribute* loadedFill = dynamic_cast<IDrawingAttribute*>(loaded->getGraphicsAttribute(0));
  ASSERT_NE(loadedFill, nullptr);
  EXPECT_EQ(loadedFill->getMutableMaterial().getGUID(), m_pointerMaterialGUID);
  IResourcesPack* pack = viewerPack();
  EXPECT_EQ(pack->getCategory(FALSE, String("Materials"))->getResource(FALSE, copyGUID), nullptr);
  EXPECT_EQ(pack->getCategory(FALSE, String("Textures"))->getResource(FALSE, imageGUID), nullptr);
  for (const std::string& reference : referencesOf(m_viewer->m_guiPages[2], pack)) {
    EXPECT_TRUE(resolves(pack, reference)) << reference;
  }
}

TEST_F(LoadedPagesTest, TheRunningPageGetsTheScreenAndPointerRects) {
  const struct {
    bool_t m_stretch;
    SizeWidthAnchorEnum m_width;
    SizeHeightAnchorEnum m_height;
  } cases[] = {
      {TRUE, SizeWidthAnchorEnum::RATIO_ASPECT, SizeHeightAnchorEnum::RATIO_ASPECT},
      {FALSE, SizeWidthAnchorEnum::CONTENT_WIDTH_NO_DS, SizeHeightAnchorEnum::CONTENT_HEIGHT_NO_DS},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_stretch ? "stretched" : "at its size");
    ASSERT_NO_FATAL_FAILURE(resetViewer());
    m_viewer->m_stretchScreen = c.m_stretch;
    ASSERT_TRUE(load());

    IScrollClientAreaWidget<float>* area =
        dynamic_cast<IScrollClientAreaWidget<float>*>(findIn(m_viewer->m_guiPages[3], "ScrollClientArea"));
    ASSERT_NE(area, nullptr);
    IElement* clientPage = area->getCurrentClientPageElement(FALSE);
    ASSERT_NE(clientPage, nullptr);
    IRectElement2D<float>* screen = screenRect();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(clientPage->findByNameAndIndex(String("DesktopScreenRect1"), 0, FALSE), screen);
    EXPECT_TRUE(screen->isStretchToBoundary());
    EXPECT_TRUE(screen->isVisible(TRUE));
    EXPECT_TRUE(screen->isCollision());
    EXPECT_TRUE(screen->isClipContent());
    IHitTestAttribute* hitTest = dynamic_cast<IHitTestAttribute*>(screen->getPhysicsAttribute(0));
    ASSERT_NE(hitTest, nullptr);
    EXPECT_EQ(hitTest->getClassGUID(), ZOR_HIT_TEST_ATTRIBUTE_CLASS_GUID);
    EXPECT_STREQ(hitTest->getEventString().getData(), "DesktopScreenRect");
    EXPECT_EQ(hitTest->getEventParent(), 1u);
    IDrawingAttribute* fill = dynamic_cast<IDrawingAttribute*>(screen->getGraphicsAttribute(0));
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(fill->isEnabled());
    EXPECT_EQ(fill->getMutableMaterial().getGUID(), m_compositionMaterialGUID);
    EXPECT_EQ(screen->getCropRect(), Rect<float>(0, 0, 0, 0));
    EXPECT_EQ(screen->getFitToResourceWidth(), FitToResourceEnum::IMAGE);
    EXPECT_EQ(screen->getFitToResourceHeight(), FitToResourceEnum::IMAGE);
    const ExtRect<float>& box = screen->getBoundary();
    EXPECT_EQ(static_cast<const Rect<float>&>(box), Rect<float>(0, 0, 0, 0));
    EXPECT_EQ(box.xAnchor, static_cast<uint8_t>(PositionXAnchorEnum::CENTER));
    EXPECT_EQ(box.yAnchor, static_cast<uint8_t>(PositionYAnchorEnum::CENTER));
    EXPECT_EQ(box.widthAnchor, static_cast<uint8_t>(c.m_width));
    EXPECT_EQ(box.heightAnchor, static_cast<uint8_t>(c.m_height));
    EXPECT_EQ(box.minWidth, 16.0f);
    EXPECT_EQ(box.minHeight, 16.0f);
    EXPECT_EQ(box.maxWidth, 65536.0f);
    EXPECT_EQ(box.maxHeight, 65536.0f);
    EXPECT_EQ(box.origin.x, 0.0f);
    EXPECT_EQ(box.origin.y, 0.0f);
    EXPECT_EQ(box.origin.xAnchor, static_cast<uint8_t>(PositionXAnchorEnum::CENTER));
    EXPECT_EQ(box.origin.yAnchor, static_cast<uint8_t>(PositionYAnchorEnum::CENTER));

    IRectElement2D<float>* pointer =
        dynamic_cast<IRectElement2D<float>*>(screen->findByNameAndIndex(String("PointerCursorRect"), 0, FALSE));
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(screen->getNodes()->getSize(), 1u);
    EXPECT_TRUE(pointer->isStretchToBoundary());
    EXPECT_TRUE(pointer->isVisible(TRUE));
    EXPECT_FALSE(pointer->isCollision());
    EXPECT_EQ(pointer->getPhysicsAttribute(0), nullptr);
    IDrawingAttribute* pointerFill = dynamic_cast<IDrawingAttribute*>(pointer->getGraphicsAttribute(0));
    ASSERT_NE(pointerFill, nullptr);
    EXPECT_TRUE(pointerFill->isEnabled());
    EXPECT_EQ(pointerFill->getMutableMaterial().getGUID(), m_pointerMaterialGUID);
    EXPECT_EQ(pointer->getCropRect(), Rect<float>(0, 0, 0, 0));
    EXPECT_EQ(pointer->getFitToResourceWidth(), FitToResourceEnum::IMAGE);
    EXPECT_EQ(pointer->getFitToResourceHeight(), FitToResourceEnum::IMAGE);
    const ExtRect<float>& pointerBox = pointer->getBoundary();
    EXPECT_EQ(static_cast<const Rect<float>&>(pointerBox), Rect<float>(0, 0, 0, 0));
    EXPECT_EQ(pointerBox.xAnchor, static_cast<uint8_t>(PositionXAnchorEnum::LEFT));
    EXPECT_EQ(pointerBox.yAnchor, static_cast<uint8_t>(PositionYAnchorEnum::TOP));
    EXPECT_EQ(pointerBox.widthAnchor, static_cast<uint8_t>(SizeWidthAnchorEnum::CONTENT_WIDTH_NO_DS));
    EXPECT_EQ(pointerBox.heightAnchor, static_cast<uint8_t>(SizeHeightAnchorEnum::CONTENT_HEIGHT_NO_DS));
    EXPECT_EQ(pointerBox.minWidth, 1.0f);
    EXPECT_EQ(pointerBox.minHeight, 1.0f);
    EXPECT_EQ(pointerBox.maxWidth, 65536.0f);
    EXPECT_EQ(pointerBox.maxHeight, 65536.0f);
    EXPECT_EQ(pointerBox.origin.x, 0.0f);
    EXPECT_EQ(pointerBox.origin.y, 0.0f);
    EXPECT_EQ(pointerBox.origin.xAnchor, 0u);
    EXPECT_EQ(pointerBox.origin.yAnchor, 0u);
  }
}

TEST_F(LoadedPagesTest, ARunningPageWithoutItsScrollAreaStartsWithoutTheRects) {
  const struct {
    const char* m_name;
    // The widget that takes the name "ScrollClientArea" in front of the real one, which is renamed
    // away; null for none.
    const char* m_impostor;
  } cases[] = {{"no widget of that name", nullptr}, {"a menu bar of that name", "MenuBar"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    ASSERT_NO_FATAL_FAILURE(resetViewer());
    IObject* page = loadShipped("running_screen.zgp");
    ASSERT_NE(page, nullptr);
    findIn(page, "ScrollClientArea")->setName(String("OtherArea"));
    if (c.m_impostor != nullptr) {
      findIn(page, c.m_impostor)->setName(String("ScrollClientArea"));
    }
    ASSERT_NO_FATAL_FAILURE(saveAs(page, "running_screen.zgp"));
    std::string log;
    ASSERT_TRUE(load(&log));
    EXPECT_EQ(viewerLines(log, " ERROR "), "");
    EXPECT_EQ(viewerLines(log, " WARN "), "");
    ASSERT_NE(m_viewer->m_guiPages[3], nullptr);
    EXPECT_EQ(screenRect(), nullptr);
    EXPECT_EQ(findIn(m_viewer->m_guiPages[3], "PointerCursorRect"), nullptr);
    // The start-up goes on as with the rectangles.
    EXPECT_NE(m_viewer->m_guiEngine2D, nullptr);
    EXPECT_EQ(m_viewer->m_compositionImageMaterial, nullptr);
    std::filesystem::copy_file(shipped("running_screen.zgp"), dataPath("running_screen.zgp"),
                               std::filesystem::copy_options::overwrite_existing);
  }
}

class AttachedGuiTest : public LoadedPagesTest {
 protected:
  // One main-loop turn of the viewer's engine, the frame drawn on white, and the window read back.
  Picture turn() {
    IScreenGuiEngine* engine = m_viewer->m_guiEngine2D;
    EXPECT_TRUE(engine->beginIteration());
    IDraw2DRenderingLayer* layer = m_cairoContext->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
    EXPECT_NE(layer, nullptr);
    EXPECT_TRUE(engine->drawPage());
    m_cairoContext->endDraw2DRenderingLayer();
    engine->endIteration();
    EXPECT_TRUE(m_cairoContext->beginFrameRendering(ColorRGBA<float>(1, 1, 1, 1), 1.0f));
    if (layer != nullptr) {
      m_cairoContext->draw2DRenderingLayer(layer);
      layer->release();
    }
    m_cairoContext->endFrameRendering(TRUE);
    syncWindow();
    EXPECT_TRUE(engine->solvePhysics(0, 0));
    return readWindow();
  }
  std::string rgbAt(const Picture& p_picture, int p_x, int p_y) const {
    const uint8_t* at = &p_picture[(static_cast<size_t>(p_y) * m_width + static_cast<size_t>(p_x)) * 3];
    return std::to_string(at[0]) + "," + std::to_string(at[1]) + "," + std::to_string(at[2]);
  }
};

TEST_F(AttachedGuiTest, TheEngineServesTheWindowAndAsksTheLoopToRedraw) {
  ASSERT_TRUE(load());
  vyx::attachViewerGui(*m_viewer);
  EXPECT_NE(m_window->getEventData(String("ScreenGuiEngine")), nullptr);
  // The engine takes the resize event, hands it on to the viewer's handler and asks for a redraw.
  WindowEvent_FUNC resize = m_window->getEventResize();
  ASSERT_NE(resize, nullptr);
  EXPECT_NE(resize, &vyx::clientEventResize);
  m_viewer->m_redrawFlag.exchange(0);
  while (m_viewer->m_mainLoopEvent.tryWait(0)) {
  }
  resize(m_window);
  EXPECT_EQ(m_viewer->m_redrawFlag.get(), 1u);
  EXPECT_TRUE(m_viewer->m_mainLoopEvent.tryWait(0));
  // The exit event stays the viewer's own.
  ASSERT_EQ(m_window->getEventExit(), &vyx::clientEventExit);
  m_window->getEventExit()(m_window);
  EXPECT_EQ(m_viewer->m_quitFlag.get(), 1u);
}

// As a person sees the running page before any frame: the opaque black composition image,
// stretched into the scroll area with its proportions kept, so the area shows left and right of
// it.
TEST_F(AttachedGuiTest, TheRunningPageShowsTheBlackScreenImageKeepingItsProportions) {
  ASSERT_TRUE(load());
  vyx::attachViewerGui(*m_viewer);
  m_viewer->m_guiEngine2D->setCurrentGuiPage(m_viewer->m_guiPages[3]);
  Picture drawn;
  for (int i = 0; i < 4; ++i) {
    drawn = turn();
  }
  // The area is 1600 × 878 under the 22-high menu bar: the 16:9 image is 1561 wide in it.
  EXPECT_EQ(rgbAt(drawn, 800, 461), "0,0,0");
  EXPECT_EQ(rgbAt(drawn, 40, 461), "0,0,0");
  EXPECT_EQ(rgbAt(drawn, 800, 30), "0,0,0");
  EXPECT_NE(rgbAt(drawn, 5, 461), "0,0,0");
  EXPECT_NE(rgbAt(drawn, 1594, 461), "0,0,0");
}

}  // namespace vyx_pages_test
