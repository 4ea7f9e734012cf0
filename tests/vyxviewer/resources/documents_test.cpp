// The GUI files the generator writes into data/ beside the viewer. Read untrusted, held to the page
// classes, each page holds the widgets the viewer looks up by name, of their classes; read as the
// data file loaders read, every template, material and texture it uses travels in the file; the
// files merged into one pack keep one copy of what they share; two runs write the same bytes; and
// a failed step ends the generator with status 1, naming the file and the step.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_gui/gui_module.h"

namespace vyx_documents_test {

using namespace zor;

// The pages, in the order the viewer loads them.
const char* const kPages[] = {"connect_host.zgp", "connect_usr_pwd.zgp", "connect_wait.zgp"};

std::string readFile(const std::string& p_path) {
  std::ifstream in(p_path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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

std::string makeTemporaryDirectory() {
  std::string pattern = testing::TempDir() + "vyx_resources_XXXXXX";
  const char* made = mkdtemp(pattern.data());
  EXPECT_NE(made, nullptr);
  return made != nullptr ? std::string(made) : std::string();
}

class DocumentsTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(guiInitialize(m_appData));
  }

  // p_bytes read as a page, or null: untrusted, held to the page file's classes, or as the data
  // file loaders read (trusted).
  static IGuiPage<float>* loadPage(const std::string& p_bytes, const char* p_format, bool p_untrusted) {
    Array<unsigned char> data;
    data.pushBackRange(reinterpret_cast<const unsigned char*>(p_bytes.data()), p_bytes.size());
    IObject* loaded = p_untrusted ? zor_loadFromPeerData(data, String(p_format), zor_getGuiPageFileClasses())
                                  : zor_loadFromData(data, String(p_format), String());
    IGuiPage<float>* page = dynamic_cast<IGuiPage<float>*>(loaded);
    if (page == nullptr && loaded != nullptr) {
      loaded->release();
    }
    return page;
  }
  static IGuiPage<float>* loadShipped(const char* p_file, bool p_untrusted) {
    return loadPage(readFile(std::string(VYXVIEWER_DATA_DIR) + "/" + p_file), "zbf", p_untrusted);
  }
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
  static void expectReferencesResolve(IGuiPage<float>* p_page, const IResourcesPack* p_pack) {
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

// The widgets the viewer looks up on each page. A null class marks a name the page must not hold.
struct RequiredName {
  const char* m_file;
  const char* m_name;
  uint32_t m_index;
  const GUID_t* m_class;
  bool m_hidden;
};

const RequiredName kRequiredNames[] = {
    {"connect_host.zgp", "TextBox", 0, &ZOR_TEXT_BOX_WIDGET_CLASS_GUID, false},
    {"connect_host.zgp", "Button", 0, &ZOR_BUTTON_WIDGET_CLASS_GUID, false},
    {"connect_host.zgp", "ConnectionErrorLabel", 0, &ZOR_TEXT_BOX_WIDGET_CLASS_GUID, true},
    {"connect_usr_pwd.zgp", "TextBox", 0, &ZOR_TEXT_BOX_WIDGET_CLASS_GUID, false},
    {"connect_usr_pwd.zgp", "TextBox", 1, &ZOR_TEXT_BOX_WIDGET_CLASS_GUID, false},
    {"connect_usr_pwd.zgp", "AuthErrorLabel", 0, &ZOR_TEXT_BOX_WIDGET_CLASS_GUID, true},
    // A click on "Button" connects anew from the host text, so this page has none.
    {"connect_usr_pwd.zgp", "Button", 0, nullptr, false},
    // Without it the click handler ignores the certificate form's buttons.
    {"connect_wait.zgp", "TextBox", 0, &ZOR_TEXT_BOX_WIDGET_CLASS_GUID, true},
};

TEST_F(DocumentsTest, EveryPageLoadsUntrustedAndHoldsItsNamedWidgetsOfTheirClasses) {
  std::map<std::string, IGuiPage<float>*> pages;
  for (const char* file : kPages) {
    IGuiPage<float>* page = loadShipped(file, true);
    ASSERT_NE(page, nullptr) << file;
    EXPECT_TRUE(page->findClassGUID(ZOR_GUI_PAGE_CLASS_GUID));
    pages[file] = page;
  }
  for (const RequiredName& row : kRequiredNames) {
    SCOPED_TRACE(std::string(row.m_file) + " " + row.m_name + " " + std::to_string(row.m_index));
    IElement* element = pages[row.m_file]->getRoot()->findByNameAndIndex(String(row.m_name), row.m_index, TRUE);
    if (row.m_class == nullptr) {
      EXPECT_EQ(element, nullptr);
      continue;
    }
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->findClassGUID(*row.m_class));
    EXPECT_EQ(element->isHidden(TRUE) != FALSE, row.m_hidden);
  }
  // The password box hides what is typed; the error labels are not for typing into.
  const auto textBox = [&](const char* p_file, const char* p_name, uint32_t p_index) {
    return dynamic_cast<ITextBoxWidget<float>*>(
        pages[p_file]->getRoot()->findByNameAndIndex(String(p_name), p_index, TRUE));
  };
  ASSERT_NE(textBox("connect_usr_pwd.zgp", "TextBox", 1), nullptr);
  EXPECT_EQ(textBox("connect_usr_pwd.zgp", "TextBox", 1)->getBehavior(), TextBoxWidgetBehaviorEnum::PASSWORD);
  EXPECT_EQ(textBox("connect_usr_pwd.zgp", "TextBox", 0)->getBehavior(), TextBoxWidgetBehaviorEnum::SINGLELINE);
  EXPECT_TRUE(textBox("connect_host.zgp", "TextBox", 0)->isEditable());
  EXPECT_FALSE(textBox("connect_host.zgp", "ConnectionErrorLabel", 0)->isEditable());
  EXPECT_FALSE(textBox("connect_usr_pwd.zgp", "AuthErrorLabel", 0)->isEditable());
  for (auto& entry : pages) {
    entry.second->release();
  }
}

// Each named widget shows a template of its own file made for its class, and every template,
// material and texture the page uses, and what those use in turn, is in the file's pack.
TEST_F(DocumentsTest, EveryLookMaterialAndTextureAPageUsesTravelsInItsFile) {
  for (const char* file : kPages) {
    SCOPED_TRACE(file);
    IGuiPage<float>* page = loadShipped(file, false);
    ASSERT_NE(page, nullptr);
    const IResourcesPack* pack = page->getEmbeddedResourcesPack();
    ASSERT_NE(pack, nullptr);
    for (const RequiredName& row : kRequiredNames) {
      if (std::string(row.m_file) != file || row.m_class == nullptr) {
        continue;
      }
      SCOPED_TRACE(std::string(row.m_name) + " " + std::to_string(row.m_index));
      IWidget<float>* widget =
          dynamic_cast<IWidget<float>*>(page->getRoot()->findByNameAndIndex(String(row.m_name), row.m_index, TRUE));
      ASSERT_NE(widget, nullptr);
      ITemplate2D<float>* look = dynamic_cast<ITemplate2D<float>*>(
          resourceOf(pack, String("Templates"), widget->getReference().getGUID()));
      ASSERT_NE(look, nullptr);
      EXPECT_TRUE(widget->findClassGUID(look->getCompatibleClassGUID()));
    }
    expectReferencesResolve(page, pack);
    page->release();
  }
}

// The viewer merges each file's pack into its own in load order and renames what the merge
// renamed; the shared skin, material and looks come out once, and every page still finds them.
TEST_F(DocumentsTest, MergingTheFilesKeepsOneCopyOfEachSharedResource) {
  IResourcesPack* merged = zor_createObject<IResourcesPack>();
  ASSERT_NE(merged, nullptr);
  std::vector<IGuiPage<float>*> pages;
  for (const char* file : kPages) {
    SCOPED_TRACE(file);
    IGuiPage<float>* page = loadShipped(file, false);
    ASSERT_NE(page, nullptr);
    HashMap<GUID_t, GUID_t> map;
    ASSERT_TRUE(merged->mergeResourcesPack(page->getEmbeddedResourcesPack(), map));
    page->replaceGUIDsWhereAvailable(TRUE, map);
    pages.push_back(page);
  }
  const std::map<std::string, std::set<std::string>> expected = {
      {"Textures", {"ButtonSkinTexture"}},
      {"Materials", {"ButtonSkinMaterial", "ColorMaterial"}},
      {"Templates", {"RegularButtonAspectTemplate", "TextBoxAspectTemplate"}},
  };
  for (const auto& [name, resources] : expected) {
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
  for (IGuiPage<float>* page : pages) {
    expectReferencesResolve(page, merged);
    page->release();
  }
  merged->release();
}

// A second run into another directory writes the shipped bytes again, and its XML copy reads to
// the same page as the binary file.
TEST_F(DocumentsTest, ASecondRunWritesTheSameBytesAndItsXmlReadsAsTheBinaryFile) {
  const std::string directory = makeTemporaryDirectory();
  const auto [status, output] = runGenerator(directory + " --xml");
  ASSERT_EQ(status, 0) << output;
  for (const char* file : kPages) {
    SCOPED_TRACE(file);
    const std::string bytes = readFile(directory + "/" + file);
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(bytes == readFile(std::string(VYXVIEWER_DATA_DIR) + "/" + file));
    IGuiPage<float>* binary = loadPage(bytes, "zbf", false);
    IGuiPage<float>* text = loadPage(readFile(directory + "/" + file + ".xml"), "xml", false);
    ASSERT_NE(binary, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(xmlOf(text), xmlOf(binary));
    text->release();
    binary->release();
  }
}

TEST_F(DocumentsTest, AFailedRunEndsWithStatusOneAndSaysWhatFailed) {
  const std::string directory = makeTemporaryDirectory();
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
