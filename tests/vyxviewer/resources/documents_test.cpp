// The GUI files the generator writes into data/ beside the viewer. Read untrusted, held to the page
// or form classes, each file holds the widgets and menu items the viewer looks up by name, of their
// classes; read as the data file loaders read, every template, material and texture it uses
// travels in the file, and the running screen carries the icons and looks the display menu needs;
// the files merged into one pack keep one copy of what they share; two runs write the same bytes;
// and a failed step ends the generator with status 1, naming the file and the step.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/log_test_support.h"
#include "zor_core/core_test_support.h"
#include "zor_gui/gui_module.h"
#include "vyxviewer/resources/viewer_documents.h"

namespace vyx_documents_test {

using namespace zor;

// The files, in the order the viewer loads them; a ".zwg" holds a form window.
const char* const kFiles[] = {"connect_host.zgp", "connect_usr_pwd.zgp", "connect_wait.zgp",
                              "trust_cert.zwg",   "about.zwg",           "running_screen.zgp"};

bool isForm(const std::string& p_file) { return p_file.size() > 4 && p_file.substr(p_file.size() - 4) == ".zwg"; }

// The looks and pack checks and the menu checks read the files untrusted, as a peer's document is
// read; false reads them trusted, as the data file loaders do.
constexpr bool kLooksReadUntrusted = true;
constexpr bool kMenusReadUntrusted = true;

using vyx_viewer_documents::readFile;

// The generator run with p_arguments: its exit status and what it wrote to either stream.
std::pair<int, std::string> runGenerator(const std::string& p_arguments) {
  const std::string command = std::string(VYXVIEWER_RESOURCES_PATH) + " " + p_arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  if (pipe == nullptr) {
    return {-1, output};
  }
  char buffer[4096];
  for (size_t read; (read = fread(buffer, 1, sizeof(buffer), pipe)) > 0;) {
    output.append(buffer, read);
  }
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// A loaded file: the object (owned), the element its widgets hang under (a page's root, or the
// form itself) and the pack it carries; root and pack are null when the object is of the wrong
// class.
struct Document {
  IObject* m_object = nullptr;
  IElement* m_root = nullptr;
  IResourcesPack* m_pack = nullptr;
  Document() = default;
  Document(Document&& p_other) noexcept
      : m_object(std::exchange(p_other.m_object, nullptr)), m_root(p_other.m_root), m_pack(p_other.m_pack) {}
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  ~Document() {
    if (m_object != nullptr) {
      m_object->release();
    }
  }
};

class DocumentsTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(guiInitialize(m_appData));
  }

  // p_bytes read as the object of p_file (a page, or a form window for a ".zwg"), or null:
  // untrusted, held to that file kind's classes, or as the data file loaders read (trusted).
  static Document loadDocument(const std::string& p_bytes, const std::string& p_file, const char* p_format,
                               bool p_untrusted) {
    Array<unsigned char> data;
    data.pushBackRange(reinterpret_cast<const unsigned char*>(p_bytes.data()), p_bytes.size());
    const bool form = isForm(p_file);
    IObject* loaded = p_untrusted ? zor_loadFromPeerData(data, String(p_format),
                                                         form ? zor_getWidgetFileClasses() : zor_getGuiPageFileClasses())
                                  : zor_loadFromData(data, String(p_format), String());
    Document document;
    document.m_object = loaded;
    if (loaded == nullptr ||
        !loaded->findClassGUID(form ? ZOR_FORM_WINDOW_WIDGET_CLASS_GUID : ZOR_GUI_PAGE_CLASS_GUID)) {
      return document;
    }
    if (form) {
      IElement* element = dynamic_cast<IElement*>(loaded);
      document.m_root = element;
      document.m_pack = element != nullptr ? element->getMutableEmbeddedResourcesPack(FALSE) : nullptr;
    } else if (IGuiPage<float>* page = dynamic_cast<IGuiPage<float>*>(loaded)) {
      document.m_root = page->getMutableRoot(FALSE);
      document.m_pack = page->getMutableEmbeddedResourcesPack(FALSE);
    }
    return document;
  }
  static Document loadShipped(const char* p_file, bool p_untrusted) {
    return loadDocument(readFile(std::string(VYXVIEWER_DATA_DIR) + "/" + p_file), p_file, "zbf", p_untrusted);
  }
  // As the looks and pack checks and the menu checks read a shipped file.
  static Document loadForLooks(const char* p_file) { return loadShipped(p_file, kLooksReadUntrusted); }
  static Document loadForMenus(const char* p_file) { return loadShipped(p_file, kMenusReadUntrusted); }
  static std::string xmlOf(IObject* p_object) {
    Array<unsigned char> data;
    EXPECT_TRUE(zor_saveToData(p_object, data, String("xml"), FALSE, String()));
    return std::string(reinterpret_cast<const char*>(data.getData()), data.getSize());
  }
  // The resource of p_category with p_guid in p_pack, or null.
  static IResource* resourceOf(const IResourcesPack* p_pack, const String& p_category, const GUID_t& p_guid) {
    IResourcesCategory* category = p_pack != nullptr ? p_pack->getCategory(FALSE, p_category) : nullptr;
    return category != nullptr ? category->getResource(FALSE, p_guid) : nullptr;
  }
  // Every resource p_page refers to, and what those refer to in turn, found in p_pack and of the
  // class its category holds.
  static void expectReferencesResolve(IObject* p_page, const IResourcesPack* p_pack) {
    HashMultiSet<String, GUID_t> collected;
    HashMultiSet<String, GUID_t> unfolded;
    p_page->collectResourceGUIDReferences(TRUE, collected);
    p_pack->unfoldCollectedGUIDReferences(collected, unfolded);
    size_t count = 0;
    for (auto category = unfolded.beginConst(); category != unfolded.endConst(); ++category) {
      const std::string name = category->m_first.getData();
      for (auto guid = category->m_second.beginConst(); guid != category->m_second.endConst(); ++guid, ++count) {
        SCOPED_TRACE(name + " " + String::newFromGUID(*guid).getData());
        IResource* resource = resourceOf(p_pack, category->m_first, *guid);
        ASSERT_NE(resource, nullptr);
        if (name == "Templates") {
          EXPECT_NE(dynamic_cast<ITemplate2D<float>*>(resource), nullptr);
        } else if (name == "Materials") {
          EXPECT_NE(dynamic_cast<IMaterial*>(resource), nullptr);
        } else {
          EXPECT_EQ(name, "Textures");
          EXPECT_NE(dynamic_cast<IImageTexture2D*>(resource), nullptr);
        }
      }
    }
    EXPECT_GT(count, 0u);
  }
};

// The widgets and menu items the viewer looks up, each with the class it requires. A widget is
// looked up in the whole tree of its file; a menu item among the items of "MenuBar", as the menu
// handlers do. A null class marks a name the file must not hold.
enum class Where { TREE, MENU_BAR };
struct RequiredName {
  const char* m_file;
  const char* m_name;
  uint32_t m_index;
  const GUID_t* m_class;
  bool m_hidden;
  Where m_where;
};

const RequiredName kRequiredNames[] = {
    {"connect_host.zgp", "TextBox", 0, &ZOR_TEXT_BOX_WIDGET_CLASS_GUID, false, Where::TREE},
    {"connect_host.zgp", "Button", 0, &ZOR_BUTTON_WIDGET_CLASS_GUID, false, Where::TREE},
    {"connect_host.zgp", "ConnectionErrorLabel", 0, &ZOR_TEXT_BOX_WIDGET_CLASS_GUID, true, Where::TREE},
    {"connect_usr_pwd.zgp", "TextBox", 0, &ZOR_TEXT_BOX_WIDGET_CLASS_GUID, false, Where::TREE},
    {"connect_usr_pwd.zgp", "TextBox", 1, &ZOR_TEXT_BOX_WIDGET_CLASS_GUID, false, Where::TREE},
    {"connect_usr_pwd.zgp", "AuthErrorLabel", 0, &ZOR_TEXT_BOX_WIDGET_CLASS_GUID, true, Where::TREE},
    // A click on "Button" connects anew from the host text, so this page has none.
    {"connect_usr_pwd.zgp", "Button", 0, nullptr, false, Where::TREE},
    // Without it the click handler ignores the certificate form's buttons.
    {"connect_wait.zgp", "TextBox", 0, &ZOR_TEXT_BOX_WIDGET_CLASS_GUID, true, Where::TREE},
    {"trust_cert.zwg", "CertTextBox", 0, &ZOR_TEXT_BOX_WIDGET_CLASS_GUID, false, Where::TREE},
    {"trust_cert.zwg", "AlwaysCheckBox", 0, &ZOR_BUTTON_WIDGET_CLASS_GUID, false, Where::TREE},
    {"trust_cert.zwg", "OkButton", 0, &ZOR_BUTTON_WIDGET_CLASS_GUID, false, Where::TREE},
    {"trust_cert.zwg", "CancelButton", 0, &ZOR_BUTTON_WIDGET_CLASS_GUID, false, Where::TREE},
    {"running_screen.zgp", "MenuBar", 0, &ZOR_MENU_BOX_WIDGET_CLASS_GUID, false, Where::TREE},
    {"running_screen.zgp", "ScrollClientArea", 0, &ZOR_SCROLL_CLIENT_AREA_WIDGET_CLASS_GUID, false, Where::TREE},
    {"running_screen.zgp", "Display", 0, &ZOR_MENU_ITEM_CLASS_GUID, false, Where::MENU_BAR},
    {"running_screen.zgp", "RelativeMouse", 0, &ZOR_MENU_ITEM_CLASS_GUID, false, Where::MENU_BAR},
    {"running_screen.zgp", "CtrlAltDel", 0, &ZOR_MENU_ITEM_CLASS_GUID, false, Where::MENU_BAR},
    {"running_screen.zgp", "ClipboardChars", 0, &ZOR_MENU_ITEM_CLASS_GUID, false, Where::MENU_BAR},
    {"running_screen.zgp", "PreferResponsiveness", 0, &ZOR_MENU_ITEM_CLASS_GUID, false, Where::MENU_BAR},
    {"running_screen.zgp", "PreferQuality", 0, &ZOR_MENU_ITEM_CLASS_GUID, false, Where::MENU_BAR},
    {"running_screen.zgp", "ForceLossless", 0, &ZOR_MENU_ITEM_CLASS_GUID, false, Where::MENU_BAR},
    {"running_screen.zgp", "LosslessQU", 0, &ZOR_MENU_ITEM_CLASS_GUID, false, Where::MENU_BAR},
    {"running_screen.zgp", "LossyQU", 0, &ZOR_MENU_ITEM_CLASS_GUID, false, Where::MENU_BAR},
    {"running_screen.zgp", "DisableQU", 0, &ZOR_MENU_ITEM_CLASS_GUID, false, Where::MENU_BAR},
    {"running_screen.zgp", "QualityLevel", 0, &ZOR_MENU_ITEM_CLASS_GUID, false, Where::MENU_BAR},
    {"running_screen.zgp", "QualityLevel", 10, &ZOR_MENU_ITEM_CLASS_GUID, false, Where::MENU_BAR},
    {"running_screen.zgp", "AboutVYX", 0, &ZOR_MENU_ITEM_CLASS_GUID, false, Where::MENU_BAR},
    {"running_screen.zgp", "Disconnect", 0, &ZOR_MENU_ITEM_CLASS_GUID, false, Where::MENU_BAR},
};

IMenuBoxWidget<float>* menuBarOf(const Document& p_document) {
  return p_document.m_root != nullptr
             ? dynamic_cast<IMenuBoxWidget<float>*>(p_document.m_root->findByNameAndIndex(String("MenuBar"), 0, TRUE))
             : nullptr;
}

IObject* lookUp(const Document& p_document, const RequiredName& p_row) {
  if (p_row.m_where == Where::TREE) {
    return p_document.m_root->findByNameAndIndex(String(p_row.m_name), p_row.m_index, TRUE);
  }
  IMenuBoxWidget<float>* bar = menuBarOf(p_document);
  return bar != nullptr ? bar->findListItemByNameAndIndex(String(p_row.m_name), p_row.m_index, TRUE) : nullptr;
}

TEST_F(DocumentsTest, EveryFileLoadsUntrustedAndHoldsItsNamedWidgetsOfTheirClasses) {
  std::map<std::string, Document> documents;
  for (const char* file : kFiles) {
    Document document = loadShipped(file, true);
    ASSERT_NE(document.m_root, nullptr) << file;
    documents.emplace(file, std::move(document));
  }
  const Document menus = loadForMenus("running_screen.zgp");
  for (const RequiredName& row : kRequiredNames) {
    SCOPED_TRACE(std::string(row.m_file) + " " + row.m_name + " " + std::to_string(row.m_index));
    IObject* found = lookUp(row.m_where == Where::MENU_BAR ? menus : documents.at(row.m_file), row);
    if (row.m_class == nullptr) {
      EXPECT_EQ(found, nullptr);
      continue;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->findClassGUID(*row.m_class));
    if (IElement* element = dynamic_cast<IElement*>(found)) {
      EXPECT_EQ(element->isHidden(TRUE) != FALSE, row.m_hidden);
    }
  }
  EXPECT_EQ(dynamic_cast<IElement*>(documents.at("about.zwg").m_object)->getName(), String("AboutFormWindow"));

  // The password box hides what is typed, the certificate's details run over lines and neither
  // they nor the error labels are for typing into; the check box keeps a tick, and so does the
  // relative-mouse item.
  const auto textBox = [&](const char* p_file, const char* p_name, uint32_t p_index) {
    return dynamic_cast<ITextBoxWidget<float>*>(
        documents.at(p_file).m_root->findByNameAndIndex(String(p_name), p_index, TRUE));
  };
  ASSERT_NE(textBox("connect_usr_pwd.zgp", "TextBox", 1), nullptr);
  EXPECT_EQ(textBox("connect_usr_pwd.zgp", "TextBox", 1)->getBehavior(), TextBoxWidgetBehaviorEnum::PASSWORD);
  EXPECT_EQ(textBox("connect_usr_pwd.zgp", "TextBox", 0)->getBehavior(), TextBoxWidgetBehaviorEnum::SINGLELINE);
  EXPECT_TRUE(textBox("connect_host.zgp", "TextBox", 0)->isEditable());
  EXPECT_FALSE(textBox("connect_host.zgp", "ConnectionErrorLabel", 0)->isEditable());
  EXPECT_FALSE(textBox("connect_usr_pwd.zgp", "AuthErrorLabel", 0)->isEditable());
  EXPECT_EQ(textBox("trust_cert.zwg", "CertTextBox", 0)->getBehavior(), TextBoxWidgetBehaviorEnum::MULTILINE);
  EXPECT_FALSE(textBox("trust_cert.zwg", "CertTextBox", 0)->isEditable());
  IButtonWidget<float>* always = dynamic_cast<IButtonWidget<float>*>(
      documents.at("trust_cert.zwg").m_root->findByNameAndIndex(String("AlwaysCheckBox"), 0, TRUE));
  ASSERT_NE(always, nullptr);
  EXPECT_EQ(always->getBehavior(), ButtonWidgetBehaviorEnum::CHECK);
  IMenuItem<float>* relative = dynamic_cast<IMenuItem<float>*>(
      lookUp(menus, {"running_screen.zgp", "RelativeMouse", 0, nullptr, false,
                                                  Where::MENU_BAR}));
  ASSERT_NE(relative, nullptr);
  EXPECT_EQ(relative->getBehavior(), ListItemBehaviorEnum::CHECK);
}

// The streaming menu: three groups of choices, each closed by a separator or the menu's end (the
// GUI unticks the other choices between the separators around the chosen one), the quality
// levels in the order of their indices, and nothing but "Display" left for the viewer to fill.
TEST_F(DocumentsTest, TheRunningScreensMenusHoldTheirGroupsInOrder) {
  Document document = loadForMenus("running_screen.zgp");
  IMenuBoxWidget<float>* bar = menuBarOf(document);
  ASSERT_NE(bar, nullptr);
  const auto children = [&](const char* p_name) {
    std::vector<std::string> seen;
    IMenuItem<float>* item =
        dynamic_cast<IMenuItem<float>*>(bar->findListItemByNameAndIndex(String(p_name), 0, FALSE));
    EXPECT_NE(item, nullptr) << p_name;
    IListOfObjects* nodes = item != nullptr ? item->getNodes() : nullptr;
    for (auto it = nodes != nullptr ? nodes->beginConst() : IListOfObjects::const_iterator();
         nodes != nullptr && it != nodes->endConst(); ++it) {
      IMenuItem<float>* child = dynamic_cast<IMenuItem<float>*>(*it);
      EXPECT_NE(child, nullptr);
      if (child == nullptr) {
        continue;
      }
      const char* behavior = child->getBehavior() == ListItemBehaviorEnum::SEPARATOR ? "|"
                             : child->getBehavior() == ListItemBehaviorEnum::OPTION  ? "o:"
                             : child->getBehavior() == ListItemBehaviorEnum::CHECK   ? "c:"
                                                                                     : "n:";
      seen.push_back(std::string(behavior) + (*behavior == '|' ? std::string()
                                                                : std::string(child->getName().getData()) + "." +
                                                                      std::to_string(child->getIndex())));
    }
    return seen;
  };
  std::vector<std::string> streaming = {"o:PreferResponsiveness.0", "o:PreferQuality.0", "o:ForceLossless.0", "|",
                                        "o:LosslessQU.0", "o:LossyQU.0", "o:DisableQU.0", "|"};
  for (int level = 0; level <= 10; ++level) {
    streaming.push_back("o:QualityLevel." + std::to_string(level));
  }
  EXPECT_EQ(children("Streaming"), streaming);
  EXPECT_EQ(children("Input"),
            (std::vector<std::string>{"c:RelativeMouse.0", "n:CtrlAltDel.0", "n:ClipboardChars.0"}));
  EXPECT_EQ(children("Help"), (std::vector<std::string>{"n:AboutVYX.0", "n:Disconnect.0"}));
  EXPECT_TRUE(children("Display").empty());
}

// Each named widget shows a template of its own file made for its class, each menu item one made
// for menu items, and every template, material and texture the file uses, and what those use in
// turn, is in its pack.
TEST_F(DocumentsTest, EveryLookMaterialAndTextureAFileUsesTravelsInIt) {
  for (const char* file : kFiles) {
    SCOPED_TRACE(file);
    Document document = loadForLooks(file);
    ASSERT_NE(document.m_root, nullptr);
    ASSERT_NE(document.m_pack, nullptr);
    for (const RequiredName& row : kRequiredNames) {
      if (std::string(row.m_file) != file || row.m_class == nullptr) {
        continue;
      }
      SCOPED_TRACE(std::string(row.m_name) + " " + std::to_string(row.m_index));
      IObject* found = lookUp(document, row);
      ASSERT_NE(found, nullptr);
      if (IMenuItem<float>* item = dynamic_cast<IMenuItem<float>*>(found)) {
        ITemplate2D<float>* look = dynamic_cast<ITemplate2D<float>*>(
            resourceOf(document.m_pack, String("Templates"), item->getAspectTemplate().getGUID()));
        ASSERT_NE(look, nullptr);
        EXPECT_TRUE(item->findClassGUID(look->getCompatibleItemClassGUID()));
        continue;
      }
      IWidget<float>* widget = dynamic_cast<IWidget<float>*>(found);
      ASSERT_NE(widget, nullptr);
      ITemplate2D<float>* look = dynamic_cast<ITemplate2D<float>*>(
          resourceOf(document.m_pack, String("Templates"), widget->getReference().getGUID()));
      ASSERT_NE(look, nullptr);
      EXPECT_TRUE(widget->findClassGUID(look->getCompatibleClassGUID()));
    }
    expectReferencesResolve(document.m_object, document.m_pack);
  }
}

// What the display menu takes from the running screen's pack: the icon atlas and its grey copy in
// 16-pixel cells, the cells it names drawn and cell 0 (no icon) empty, and the item and separator
// looks, made for the widgets that show them.
TEST_F(DocumentsTest, TheRunningScreenCarriesTheDisplayMenusIconsAndLooks) {
  Document document = loadForLooks("running_screen.zgp");
  ASSERT_NE(document.m_pack, nullptr);
  const auto named = [&](const char* p_category, const char* p_name) -> IResource* {
    IResourcesCategory* category = document.m_pack->getCategory(FALSE, String(p_category));
    return category != nullptr ? category->getResourceByName(FALSE, String(p_name)) : nullptr;
  };
  for (const char* name : {"GenericIcons16x16Texture", "GenericIcons16x16GrayTexture"}) {
    SCOPED_TRACE(name);
    IImageTexture2D* texture = dynamic_cast<IImageTexture2D*>(named("Textures", name));
    ASSERT_NE(texture, nullptr);
    const IImage* image = texture->getImage();
    const Array<Rect<int>>* cells = texture->getTextureAtlasRects();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(cells, nullptr);
    ASSERT_GE(cells->getSize(), 85u);
    // Whether any pixel of cell p_cell is not transparent.
    const auto drawn = [&](uint32_t p_cell) {
      const Rect<int>& cell = (*cells)[p_cell];
      EXPECT_EQ(cell.width, 16);
      EXPECT_EQ(cell.height, 16);
      for (int y = cell.y; y < cell.y + cell.height; ++y) {
        for (int x = cell.x; x < cell.x + cell.width; ++x) {
          if (image->getData()[static_cast<size_t>(y) * image->getPitch() + static_cast<size_t>(x) * 4 + 3] != 0) {
            return true;
          }
        }
      }
      return false;
    };
    EXPECT_FALSE(drawn(0));
    for (uint32_t cell : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 43u, 48u, 49u, 82u, 84u}) {
      EXPECT_TRUE(drawn(cell)) << "cell " << cell;
    }
  }
  const struct {
    const char* m_name;
    const GUID_t* m_class;
    const GUID_t* m_itemClass;
  } looks[] = {{"MenuItemAspectTemplate", &ZOR_BUTTON_WIDGET_CLASS_GUID, &ZOR_MENU_ITEM_CLASS_GUID},
               {"HSeparatorAspectTemplate", &ZOR_SEPARATOR_WIDGET_CLASS_GUID, nullptr}};
  for (const auto& look : looks) {
    SCOPED_TRACE(look.m_name);
    ITemplate2D<float>* made = dynamic_cast<ITemplate2D<float>*>(named("Templates", look.m_name));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getCompatibleClassGUID(), *look.m_class);
    if (look.m_itemClass != nullptr) {
      EXPECT_EQ(made->getCompatibleItemClassGUID(), *look.m_itemClass);
    }
  }
}

// The viewer merges each file's pack into its own in load order and renames what the merge
// renamed; every resource comes out once, however many files carry it, and every file still finds
// what it uses.
TEST_F(DocumentsTest, MergingTheFilesKeepsOneCopyOfEachSharedResource) {
  IResourcesPack* merged = zor_createObject<IResourcesPack>();
  ASSERT_NE(merged, nullptr);
  std::vector<Document> documents;
  std::map<std::string, std::set<std::string>> carried;
  std::map<std::string, size_t> carriers;
  for (const char* file : kFiles) {
    SCOPED_TRACE(file);
    Document document = loadForLooks(file);
    ASSERT_NE(document.m_pack, nullptr);
    const IHashMapOfObjects<String>* categories = document.m_pack->getCategories();
    ASSERT_NE(categories, nullptr);
    for (auto category = categories->beginConst(); category != categories->endConst(); ++category) {
      const IHashMapOfObjects<GUID_t>* held = dynamic_cast<IResourcesCategory*>(category->m_second)->getResources();
      for (auto it = held->beginConst(); it != held->endConst(); ++it) {
        const std::string name = dynamic_cast<IResource*>(it->m_second)->getName().getData();
        carried[category->m_first.getData()].insert(name);
        ++carriers[name];
      }
    }
    HashMap<GUID_t, GUID_t> map;
    ASSERT_TRUE(merged->mergeResourcesPack(document.m_pack, map));
    document.m_object->replaceGUIDsWhereAvailable(TRUE, map);
    documents.push_back(std::move(document));
  }
  // The test has teeth only if files share: the colour material is in every one.
  EXPECT_EQ(carriers["ColorMaterial"], std::size(kFiles));
  for (const auto& [name, resources] : carried) {
    SCOPED_TRACE(name);
    IResourcesCategory* category = merged->getCategory(FALSE, String(name.c_str()));
    ASSERT_NE(category, nullptr);
    std::multiset<std::string> found;
    const IHashMapOfObjects<GUID_t>* held = category->getResources();
    ASSERT_NE(held, nullptr);
    for (auto it = held->beginConst(); it != held->endConst(); ++it) {
      found.insert(dynamic_cast<IResource*>(it->m_second)->getName().getData());
    }
    EXPECT_EQ(found, std::multiset<std::string>(resources.begin(), resources.end()));
  }
  for (const Document& document : documents) {
    expectReferencesResolve(document.m_object, merged);
  }
  documents.clear();
  merged->release();
}

// A second run into another directory writes the shipped bytes again, and its XML copy reads to
// the same object as the binary file.
TEST_F(DocumentsTest, ASecondRunWritesTheSameBytesAndItsXmlReadsAsTheBinaryFile) {
  // Removed with what the run wrote when the test ends.
  const zor_test::TemporaryDirectory temporary;
  const std::string& directory = temporary.path();
  const auto [status, output] = runGenerator(directory + " --xml");
  ASSERT_EQ(status, 0) << output;
  for (const char* file : kFiles) {
    SCOPED_TRACE(file);
    const std::string bytes = readFile(directory + "/" + file);
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(bytes == readFile(std::string(VYXVIEWER_DATA_DIR) + "/" + file));
    Document binary = loadDocument(bytes, file, "zbf", false);
    Document text = loadDocument(readFile(directory + "/" + file + ".xml"), file, "xml", false);
    ASSERT_NE(binary.m_root, nullptr);
    ASSERT_NE(text.m_root, nullptr);
    EXPECT_EQ(xmlOf(text.m_object), xmlOf(binary.m_object));
  }
}

TEST_F(DocumentsTest, AFailedRunEndsWithStatusOneAndSaysWhatFailed) {
  const zor_test::TemporaryDirectory temporary;
  const std::string& directory = temporary.path();
  const struct {
    std::string m_arguments;
    const char* m_message;
  } cases[] = {
      {"", "usage: vyxviewer-resources <output directory> [--xml]"},
      {directory + "/missing", "connect_host.zgp: unable to write the file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_arguments);
    const auto [status, output] = runGenerator(c.m_arguments);
    EXPECT_EQ(status, 1);
    EXPECT_NE(output.find(c.m_message), std::string::npos) << output;
  }
  EXPECT_TRUE(readFile(directory + "/missing/connect_host.zgp").empty());
}

}  // namespace vyx_documents_test
