// The GUI skin: pages filed by GUID and found by name, byte for byte, through renames and removals
// of pages that share a name; a second page of one GUID and a null page refused; the pack made on
// first use; the skin through every format, a clone and a copy, read untrusted with the material
// its pack holds; and skin files that hold a foreign entry or two pages of one GUID refused whole,
// the skin left as a clear leaves it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_gui_skin.h"
#include "zor_common/project/i_scene.h"
#include "zor_common/records/file_format_header.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_core/core_test_support.h"
#include "zor_gui/skin/gui_skin_fill.h"
#include "zor_gui/widgets/widget_test_support.h"
#include "zor_project/element/element_test_support.h"

namespace zor_gui_skin_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_gui_test::GuiTest;
using zor_gui_test::text;

// The names by which the tests ask for a format when saving and loading. The loops over this array
// take in an added format by themselves; the edited-file test names xml and json on its own, since
// it replaces text in the saved bytes.
const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

// Each test starts from an empty skin. The fixture keeps one reference to every page made through
// page(), beside the one the skin takes on a push, so a page the skin has dropped can still be
// read or compared by address. byName() and pageCount() look at the skin; saved(), loaded() and
// loadedUntrusted() carry an object to bytes and back.
class GuiSkinTest : public GuiTest {
 protected:
  void SetUp() override {
    // The base fixture comes up first and goes down last, so the skin and its pages live within
    // its lifetime.
    GuiTest::SetUp();
    m_skin = zor_createObject<IGuiSkin>();
    // When this fails, GoogleTest skips the test body but still runs TearDown, which is why m_skin
    // is checked for null there.
    ASSERT_NE(m_skin, nullptr);
  }
  void TearDown() override {
    // One release for each entry: a test that gives up a page's reference itself must take the
    // page out of m_pages first, or the page is released twice.
    for (IScene* page : m_pages) {
      page->release();
    }
    if (m_skin != nullptr) {
      m_skin->release();
    }
    GuiTest::TearDown();
  }
  // A float page named p_name that the test keeps a reference to.
  IScene* page(const char* p_name) {
    IGuiPage<float>* created = zor_createObject<IGuiPage<float>>();
    EXPECT_NE(created, nullptr);
    created->setName(String(p_name));
    // The reference from zor_createObject passes to m_pages, so the pointer returned to the test
    // is only borrowed.
    m_pages.push_back(created);
    return created;
  }
  IScene* pushed(const char* p_name) {
    IScene* created = page(p_name);
    EXPECT_TRUE(m_skin->pushBackGuiPage(created));
    return created;
  }
  // FALSE asks for no extra reference, so the result must not be released; with TRUE the caller
  // owes a release.
  IScene* byName(const char* p_name) const { return m_skin->getGuiPageByName(FALSE, String(p_name)); }
  // A skin without pages has no map at all, so null counts as 0.
  uint64_t pageCount() const { return m_skin->getGuiPages() != nullptr ? m_skin->getGuiPages()->getSize() : 0; }

  // The string is built from pointer and length, so zero bytes of a binary format are kept and two
  // saves can be compared with ==.
  static std::string saved(IObject* p_object, const char* p_format) {
    Array<unsigned char> data;
    EXPECT_TRUE(zor_saveToData(p_object, data, String(p_format), FALSE, String())) << p_format;
    return std::string(reinterpret_cast<const char*>(data.getData()), data.getSize());
  }
  // A failed read gives null, and whatever was printed during the read ends up in p_log for the
  // caller to search or show. An object that does come back is the caller's to release.
  static IObject* loaded(const std::string& p_bytes, const char* p_format, std::string& p_log) {
    Array<unsigned char> data;
    data.pushBackRange(reinterpret_cast<const unsigned char*>(p_bytes.data()), p_bytes.size());
    IObject* object = nullptr;
    p_log = captureStdout([&] { object = zor_loadFromData(data, String(p_format), String()); });
    return object;
  }
  // Restricted to a skin at the outermost level, as a peer's document is read.
  static IObject* loadedUntrusted(const std::string& p_bytes, const char* p_format, std::string& p_log) {
    // s_allowed holds the address of s_skin, so the GUID must live as long as the list does; both
    // are static.
    static const GUID_t s_skin = ZOR_GUI_SKIN_CLASS_GUID;
    static const AllowedClasses s_allowed = {&s_skin, 1, nullptr, TRUE};
    Array<unsigned char> data;
    data.pushBackRange(reinterpret_cast<const unsigned char*>(p_bytes.data()), p_bytes.size());
    IObject* object = nullptr;
    p_log = captureStdout([&] { object = zor_loadFromPeerData(data, String(p_format), s_allowed); });
    return object;
  }
  static std::string replacedAll(std::string p_text, const std::string& p_from, const std::string& p_to) {
    // An edit that matches nothing would leave the file valid and the test without its subject, so
    // it is reported here.
    EXPECT_NE(p_text.find(p_from), std::string::npos) << p_from;
    // The search goes on behind the inserted text. Starting again at the same place would never
    // end when p_to contains p_from: with "a" replaced by "aa", the new "a" would be found over
    // and over.
    for (size_t at = p_text.find(p_from); at != std::string::npos; at = p_text.find(p_from, at + p_to.size())) {
      p_text.replace(at, p_from.size(), p_to);
    }
    return p_text;
  }
  // Serves to find a GUID in a saved document and in a warning, so it relies on both spelling a
  // GUID as newFromGUID does.
  static std::string guidText(const GUID_t& p_guid) { return text(String::newFromGUID(p_guid)); }

  IGuiSkin* m_skin = nullptr;
  std::vector<IScene*> m_pages;
};

TEST_F(GuiSkinTest, IsCreatedByNameAndByClassGUID) {
  // Both routes must lead to the same class: the object made by name is checked through its
  // interface, the one made by GUID through the class name and class GUID it reports.
  IObject* byName = zor_createObjectFromName(String("GuiSkin"));
  IObject* byGUID = zor_createObjectFromGUIDAndTypeName(ZOR_GUI_SKIN_CLASS_GUID, String());
  ASSERT_NE(byName, nullptr);
  ASSERT_NE(byGUID, nullptr);
  EXPECT_NE(dynamic_cast<IGuiSkin*>(byName), nullptr);
  EXPECT_EQ(text(byGUID->getClassName()), "GuiSkin");
  EXPECT_TRUE(byGUID->findClassGUID(ZOR_GUI_SKIN_CLASS_GUID));
  byName->release();
  byGUID->release();
}

TEST_F(GuiSkinTest, NamesMatchByteForByteAndCaseSensitively) {
  IScene* main = pushed("Main");
  IScene* settings = pushed("Settings");
  // Apart from the two exact names, each case is a near miss: other case, a space after or before,
  // no text, or a mere prefix. "Setting" would match "Settings" if only the shorter length were
  // compared.
  const struct {
    const char* m_name;
    IScene* m_page;
  } cases[] = {{"Main", main}, {"Settings", settings}, {"main", nullptr}, {"MAIN", nullptr},
               {"Main ", nullptr}, {" Main", nullptr}, {"", nullptr}, {"Setting", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    EXPECT_EQ(byName(c.m_name), c.m_page);
  }
  EXPECT_EQ(m_skin->getGuiPage(FALSE, main->getGUID()), main);
  // A default GUID belongs to no page here, and the lookup answers null rather than some page.
  EXPECT_EQ(m_skin->getGuiPage(FALSE, GUID_t()), nullptr);
}

// Counts the references through: the page has one from the fixture, one from the skin and one from
// the lookup with TRUE. The test gives up the first, the removal the second, and the name is then
// read through the third alone.
TEST_F(GuiSkinTest, APageHandedOutWithAReferenceOutlivesItsRemoval) {
  IScene* main = pushed("Main");
  IScene* held = m_skin->getGuiPageByName(TRUE, String("Main"));
  ASSERT_EQ(held, main);
  // Emptied before the release below, so that TearDown does not release the page again.
  m_pages.clear();
  main->release();
  EXPECT_TRUE(m_skin->removeGuiPage(held->getGUID()));
  EXPECT_EQ(text(held->getName()), "Main");
  held->release();
}

TEST_F(GuiSkinTest, ASecondPageOfOneGUIDOrANullPageIsRefusedChangingNothing) {
  EXPECT_FALSE(m_skin->pushBackGuiPage(nullptr));
  // The refusal comes before any map is made.
  EXPECT_EQ(m_skin->getGuiPages(), nullptr);

  IScene* main = pushed("Main");
  // A clone keeps its source's GUID, which gives a second object with the same key; the assertion
  // on the GUIDs below makes sure of that before the refusal is tested.
  IScene* twin = dynamic_cast<IScene*>(main->clone());
  ASSERT_NE(twin, nullptr);
  m_pages.push_back(twin);
  twin->setName(String("Twin"));
  ASSERT_TRUE(twin->getGUID() == main->getGUID());
  EXPECT_FALSE(m_skin->pushBackGuiPage(twin));
  // The page already in the skin is refused like its twin, so pushing a page twice does not file
  // it twice.
  EXPECT_FALSE(m_skin->pushBackGuiPage(main));
  EXPECT_EQ(pageCount(), 1u);
  // The refused page's name must not have reached the lookup by name, not even as a leftover.
  EXPECT_EQ(byName("Twin"), nullptr);
  EXPECT_EQ(byName("Main"), main);
  EXPECT_EQ(m_skin->getGuiPage(FALSE, main->getGUID()), main);
}

TEST_F(GuiSkinTest, OfTwoPagesOfOneNameTheFirstIsFoundUntilItGoes) {
  IScene* first = pushed("Dialog");
  IScene* second = pushed("Dialog");
  EXPECT_EQ(byName("Dialog"), first);
  // Removing the found page has to pass the name on to the other page that bears it; dropping the
  // name altogether would hide the second one.
  EXPECT_TRUE(m_skin->removeGuiPage(first->getGUID()));
  EXPECT_EQ(byName("Dialog"), second);
  EXPECT_TRUE(m_skin->removeGuiPage(second->getGUID()));
  EXPECT_EQ(byName("Dialog"), nullptr);
  // The map goes with its last page.
  EXPECT_EQ(m_skin->getGuiPages(), nullptr);
  // The fixture's reference keeps the page alive, so its GUID can still be read. Removing a GUID
  // the skin does not hold reports FALSE, here even without a map.
  EXPECT_FALSE(m_skin->removeGuiPage(second->getGUID()));
}

TEST_F(GuiSkinTest, RemovingTheLaterPageOfANameKeepsTheFirstFound) {
  IScene* first = pushed("Dialog");
  IScene* second = pushed("Dialog");
  // The mirror case: the removed page is not the one the name leads to, so its removal must leave
  // the name with the first page.
  EXPECT_TRUE(m_skin->removeGuiPage(second->getGUID()));
  EXPECT_EQ(byName("Dialog"), first);
  EXPECT_EQ(m_skin->getGuiPage(FALSE, first->getGUID()), first);
}

TEST_F(GuiSkinTest, APageRenamedAfterItCameInIsFoundByItsNewNameOnly) {
  IScene* renamed = pushed("Old");
  // Only the page is told of its new name, with no call on the skin, so a lookup must go by the
  // name the page bears now and not by the one it was pushed with.
  renamed->setName(String("New"));
  EXPECT_EQ(byName("New"), renamed);
  EXPECT_EQ(byName("Old"), nullptr);
  // Its old name passes to a page that carries it now, and stays there when the renamed one goes.
  IScene* later = pushed("Old");
  EXPECT_EQ(byName("Old"), later);
  // This page came in as "Old", a name that now belongs to the other page. A removal that simply
  // dropped the name the page was filed under would lose that other page.
  EXPECT_TRUE(m_skin->removeGuiPage(renamed->getGUID()));
  EXPECT_EQ(byName("New"), nullptr);
  EXPECT_EQ(byName("Old"), later);
  EXPECT_TRUE(m_skin->removeGuiPage(later->getGUID()));
  EXPECT_EQ(byName("Old"), nullptr);
  EXPECT_EQ(m_skin->getGuiPages(), nullptr);
}

TEST_F(GuiSkinTest, ClearedPagesLeaveNoNameBehind) {
  IScene* old = pushed("Old");
  m_skin->clearGuiPages();
  EXPECT_EQ(m_skin->getGuiPages(), nullptr);
  // The cleared page lives on through the fixture's reference, so its GUID is still at hand to
  // show that the skin no longer knows it.
  EXPECT_FALSE(m_skin->removeGuiPage(old->getGUID()));
  // A push after the clear starts a new map, which must hold this one page and bring back no
  // earlier name.
  pushed("New");
  EXPECT_EQ(byName("Old"), nullptr);
  EXPECT_EQ(pageCount(), 1u);
}

TEST_F(GuiSkinTest, ThePackIsMadeOnceOnFirstUse) {
  // The read-only getter never makes the pack; it answers null until the mutable one has been
  // called.
  EXPECT_EQ(m_skin->getEmbeddedResourcesPack(), nullptr);
  IResourcesPack* pack = m_skin->getMutableEmbeddedResourcesPack(FALSE);
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(m_skin->getMutableEmbeddedResourcesPack(FALSE), pack);
  IResourcesPack* held = m_skin->getMutableEmbeddedResourcesPack(TRUE);
  EXPECT_EQ(held, pack);
  // Clearing gives up the skin's reference only. The one taken with TRUE keeps the pack valid
  // until the release at the end.
  m_skin->clearEmbeddedResourcesPack();
  EXPECT_EQ(m_skin->getEmbeddedResourcesPack(), nullptr);
  held->release();
}

TEST_F(GuiSkinTest, XmlWritesTheNameAsAnAttributeAndThePagesAndPackAsElements) {
  m_skin->setName(String("Classic"));
  // Saved once before there are pages or a pack: absent parts must leave no element behind, not
  // even an empty one.
  const std::string bare = zor_element_test::writeDocument("XmlSerializer", m_skin);
  EXPECT_NE(bare.find(" name=\"Classic\""), std::string::npos) << bare;
  EXPECT_EQ(bare.find("<guiPages"), std::string::npos) << bare;
  EXPECT_EQ(bare.find("<embeddedResourcesPack"), std::string::npos) << bare;

  pushed("Main");
  (void)m_skin->getMutableEmbeddedResourcesPack(FALSE);
  const std::string xml = zor_element_test::writeDocument("XmlSerializer", m_skin);
  const size_t root = xml.find("<root ");
  const size_t pages = xml.find("<guiPages className=\"ListOfObjects\"");
  const size_t page = xml.find("className=\"GuiPage{float}\"");
  const size_t pack = xml.find("<embeddedResourcesPack className=\"ResourcesPack\"");
  ASSERT_NE(root, std::string::npos) << xml;
  ASSERT_NE(pages, std::string::npos) << xml;
  ASSERT_NE(page, std::string::npos) << xml;
  ASSERT_NE(pack, std::string::npos) << xml;
  // A position before the first '>' after the root puts the name inside the root's start tag. A
  // missing name fails as well, because npos is the largest size_t.
  EXPECT_LT(xml.find(" name=\"Classic\""), xml.find('>', root)) << xml;
  EXPECT_LT(pages, page) << xml;
  EXPECT_LT(page, pack) << xml;
}

TEST_F(GuiSkinTest, WithoutPagesThePageListIsStoredAsNullAndReadsBackAsNone) {
  m_skin->setName(String("Empty"));
  // The closing brace directly after the name in the expected text shows that neither the pages
  // nor the pack leave a key.
  const std::string json = saved(m_skin, "json");
  // A null object is no entry in the text formats.
  EXPECT_NE(json.find("\"fileObject\":{\"className\":\"GuiSkin\", \"classGUID\":\"cfbbad9f-826d-4106-bb10-5a8e0b101cd7\", "
                      "\"guid\":\"\", \"name\":\"Empty\"}"),
            std::string::npos)
      << json;
  for (const char* format : FORMATS) {
    SCOPED_TRACE(format);
    std::string log;
    IObject* object = loaded(saved(m_skin, format), format, log);
    IGuiSkin* back = dynamic_cast<IGuiSkin*>(object);
    ASSERT_NE(back, nullptr) << log;
    EXPECT_EQ(text(back->getName()), "Empty");
    EXPECT_EQ(back->getGuiPages(), nullptr);
    EXPECT_EQ(back->getEmbeddedResourcesPack(), nullptr);
    object->release();
  }
}

// With ZOR_WRITE_GUI_SKIN_SEEDS=<directory>, the filled skin in every format is a seed of the skin
// reader's fuzz target.
TEST_F(GuiSkinTest, PagesNamesAndPackComeBackFromEveryFormat) {
  // The filled skin has a float page and a double page, so a reader must choose the type page by
  // page and cannot assume one for the list.
  zor_gui_test::fillSkin(m_skin);
  const GUID_t connect = byName("Connect")->getGUID();
  const GUID_t settings = byName("Settings")->getGUID();
  // Without the variable getenv gives null and nothing is written; with it, each format becomes a
  // file such as <directory>/skin.xml.
  const char* seeds = getenv("ZOR_WRITE_GUI_SKIN_SEEDS");
  for (const char* format : FORMATS) {
    SCOPED_TRACE(format);
    const std::string bytes = saved(m_skin, format);
    if (seeds != nullptr) {
      const std::string path = std::string(seeds) + "/skin." + format;
      // Binary mode, so that no platform translates line ends and the file holds exactly the saved
      // bytes.
      FILE* file = fopen(path.c_str(), "wb");
      ASSERT_NE(file, nullptr) << path;
      EXPECT_EQ(fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
      fclose(file);
    }
    // The restricted read must give the same skin as the plain one: the restriction to a skin
    // applies to the outermost object, and pages and pack still come through.
    for (const bool untrusted : {false, true}) {
      SCOPED_TRACE(untrusted ? "untrusted" : "trusted");
      std::string log;
      IObject* object = untrusted ? loadedUntrusted(bytes, format, log) : loaded(bytes, format, log);
      IGuiSkin* back = dynamic_cast<IGuiSkin*>(object);
      ASSERT_NE(back, nullptr) << log;
      EXPECT_EQ(text(back->getName()), "Classic");
      ASSERT_NE(back->getGuiPages(), nullptr);
      EXPECT_EQ(back->getGuiPages()->getSize(), 2u);
      IScene* first = back->getGuiPageByName(FALSE, String("Connect"));
      IScene* second = back->getGuiPageByName(FALSE, String("Settings"));
      ASSERT_NE(first, nullptr);
      ASSERT_NE(second, nullptr);
      EXPECT_TRUE(first->getGUID() == connect);
      EXPECT_TRUE(second->getGUID() == settings);
      EXPECT_NE(dynamic_cast<IGuiPage<float>*>(first), nullptr);
      EXPECT_NE(dynamic_cast<IGuiPage<double>*>(second), nullptr);
      EXPECT_EQ(back->getGuiPage(FALSE, settings), second);
      EXPECT_NE(back->getEmbeddedResourcesPack(), nullptr);
      // Saving the skin that was read must give the same bytes again, which also catches a loss
      // that the checks above do not look at.
      EXPECT_EQ(saved(back, format), bytes);
      object->release();
    }
  }
}

TEST_F(GuiSkinTest, AnUntrustedReadKeepsTheMaterialOfThePack) {
  zor_gui_test::fillSkin(m_skin);
  IMaterial* material = zor_createObject<IMaterial>();
  ASSERT_NE(material, nullptr);
  material->setName(String("ButtonSkinMaterial"));
  IResourcesCategory* category = zor_createObject<IResourcesCategory>();
  category->setName(String("Materials"));
  EXPECT_TRUE(category->pushBackResource(material));
  EXPECT_TRUE(m_skin->getMutableEmbeddedResourcesPack(FALSE)->insertCategory(category));
  // The category now belongs to the pack and the material to the category, so the test's own
  // references can go.
  category->release();
  // Copied while the test still holds the material; the lookups after each read need it.
  const GUID_t guid = material->getGUID();
  material->release();
  for (const char* format : FORMATS) {
    SCOPED_TRACE(format);
    const std::string bytes = saved(m_skin, format);
    std::string log;
    IObject* object = loadedUntrusted(bytes, format, log);
    IGuiSkin* back = dynamic_cast<IGuiSkin*>(object);
    ASSERT_NE(back, nullptr) << log;
    const IResourcesPack* pack = back->getEmbeddedResourcesPack();
    // A lost pack is turned into a null category, so the assertion below reports it together with
    // the log and nothing is called on null.
    IResourcesCategory* materials = pack != nullptr ? pack->getCategory(FALSE, String("Materials")) : nullptr;
    ASSERT_NE(materials, nullptr) << log;
    IResource* resource = materials->getResource(FALSE, guid);
    ASSERT_NE(resource, nullptr) << log;
    EXPECT_TRUE(resource->findClassGUID(ZOR_MATERIAL_CLASS_GUID));
    EXPECT_EQ(text(resource->getName()), "ButtonSkinMaterial");
    EXPECT_EQ(saved(back, format), bytes);
    object->release();
  }
}

TEST_F(GuiSkinTest, ACloneAndACopyHoldClonesOfThePagesAndThePack) {
  zor_gui_test::fillSkin(m_skin);
  IScene* original = byName("Connect");
  IObject* cloneObject = m_skin->clone();
  IGuiSkin* fresh = zor_createObject<IGuiSkin>();
  fresh->copy(m_skin);
  // clone() makes its own target, while copy() fills an existing empty skin; both results must
  // pass the same checks.
  for (IGuiSkin* copy : {dynamic_cast<IGuiSkin*>(cloneObject), fresh}) {
    ASSERT_NE(copy, nullptr);
    IScene* page = copy->getGuiPageByName(FALSE, String("Connect"));
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page, original);
    EXPECT_TRUE(page->getGUID() == original->getGUID());
    // The lookup by GUID must lead to the copy's page too. The GUID is the same in both skins, so
    // an index taken over from the source would answer with the source's page.
    EXPECT_EQ(copy->getGuiPage(FALSE, original->getGUID()), page);
    ASSERT_NE(copy->getEmbeddedResourcesPack(), nullptr);
    EXPECT_NE(copy->getEmbeddedResourcesPack(), m_skin->getEmbeddedResourcesPack());
    // The copy's pages are its own: removing one leaves the source's.
    EXPECT_TRUE(copy->removeGuiPage(page->getGUID()));
    EXPECT_EQ(byName("Connect"), original);
  }
  cloneObject->release();
  fresh->release();
}

// A skin file whose page list was edited: in each text format a second page takes the first's
// GUID, or the pages become plain canvases (a page adds nothing to the canvas but its class). Both
// fail the read with a WARN, and the skin is left as a clear leaves it, its name gone too.
TEST_F(GuiSkinTest, ASkinFileWithTwoPagesOfOneGUIDOrAForeignEntryIsRefused) {
  m_skin->setName(String("Edited"));
  IScene* first = pushed("First");
  IScene* second = pushed("Second");
  const std::string firstGUID = guidText(first->getGUID());
  const std::string secondGUID = guidText(second->getGUID());
  for (const char* format : {"xml", "json"}) {
    SCOPED_TRACE(format);
    const std::string bytes = saved(m_skin, format);
    // The foreign entry changes the class name and the class GUID together, so the two agree and
    // the list entry is a canvas, as the expected warning says. The other case gives the second
    // page the first one's GUID wherever it stood.
    const struct {
      const char* m_case;
      std::string m_bytes;
      std::string m_warning;
    } cases[] = {
        {"one GUID twice", replacedAll(bytes, secondGUID, firstGUID), "Two pages of GUID " + firstGUID},
        {"foreign entry",
         replacedAll(replacedAll(bytes, "GuiPage{float}", "Canvas{float}"), guidText(ZOR_GUI_PAGE_CLASS_GUID),
                     guidText(ZOR_CANVAS_CLASS_GUID)),
         "Entry of class Canvas{float} under \"guiPages\" is no GUI page"},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.m_case);
      std::string log;
      IObject* object = loaded(c.m_bytes, format, log);
      EXPECT_EQ(object, nullptr);
      EXPECT_NE(log.find(c.m_warning), std::string::npos) << log;
      if (object != nullptr) {
        object->release();
      }
      // Read into a skin of its own, the skin keeps nothing of the file.
      IGuiSkin* target = zor_createObject<IGuiSkin>();
      // A name set beforehand makes the clearing visible: after the failed read it must be neither
      // "Before" nor the file's "Edited".
      target->setName(String("Before"));
      const std::string source = c.m_bytes;
      // zor_loadFromData only hands back null on failure, so the state of the skin would stay
      // unseen. The deserializer is therefore driven by hand in the order a file needs: begin, the
      // header, the variable "fileObject", then the skin's own reading.
      IDeserializer* deserializer = zor_getDeserializerFromFileFormat(String(format));
      ASSERT_NE(deserializer, nullptr);
      ASSERT_TRUE(deserializer->begin(reinterpret_cast<const unsigned char*>(source.data()), source.size()));
      FileFormatHeader header;
      bool_t found = FALSE;
      ASSERT_TRUE(deserializer->readHeaderFromFile(found, header));
      bool_t objectFound = FALSE;
      (void)captureStdout([&] {
        EXPECT_TRUE(deserializer->beginReadSingleVariable(String("fileObject"), objectFound));
        EXPECT_FALSE(target->readSerialized(deserializer));
      });
      deserializer->end();
      deserializer->release();
      EXPECT_EQ(text(target->getName()), "");
      EXPECT_EQ(target->getGuiPages(), nullptr);
      // The first page was acceptable in itself, yet it must not remain findable by name after the
      // refusal.
      EXPECT_EQ(target->getGuiPageByName(FALSE, String("First")), nullptr);
      target->release();
    }
  }
}

}  // namespace zor_gui_skin_test
