// The resources handler: collections made on first use and made again after a clear, the packs'
// categories found by name in pack order, and its creation by name and by class GUID.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_engine/engine_module.h"

namespace zor_resources_handler_test {

using zor::IHashMapOfObjects;
using zor::IListOfObjects;
using zor::IObject;
using zor::IResourcesCategory;
using zor::IResourcesHandler;
using zor::IResourcesPack;
using zor::String;

// Exercises a resources handler made through the object factory, which can make it once
// engineInitialize has succeeded. Each test gets a new handler from SetUp, and addPack fills it
// with packs and categories whose creation references go to m_owned. The tests then compare raw
// pointers and reference counts to tell who still holds an object; a count of 0 means one holder
// is left. TearDown lets go of the handler and the owned objects before the application data goes.
class ResourcesHandlerTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::engineInitialize(m_appData));
    m_handler = zor_createObject<IResourcesHandler>();
    ASSERT_NE(m_handler, nullptr);
  }
  void TearDown() override {
    // The handler goes first, while m_owned still holds the packs and categories; both steps must
    // come before the base class takes the application data down.
    m_handler->release();
    for (IObject* object : m_owned) {
      object->release();
    }
    InstalledApplicationData::TearDown();
  }
  // A pack holding a category of each name, appended to the handler's packs.
  IResourcesPack* addPack(const std::vector<const char*>& p_categories) {
    IResourcesPack* pack = zor_createObject<IResourcesPack>();
    m_owned.push_back(pack);
    for (const char* name : p_categories) {
      IResourcesCategory* category = zor_createObject<IResourcesCategory>();
      m_owned.push_back(category);
      category->setName(String(name));
      EXPECT_TRUE(pack->insertCategory(category));
    }
    // FALSE asks for no extra reference, so the list, made by this call if it is the first, is not
    // released here.
    EXPECT_TRUE(m_handler->getMutableResourcesPacks(FALSE)->pushBack(pack));
    return pack;
  }
  IResourcesCategory* category(IResourcesPack* p_pack, const char* p_name) {
    return p_pack->getCategory(FALSE, String(p_name));
  }

  IResourcesHandler* m_handler = nullptr;
  std::vector<IObject*> m_owned;
};

TEST_F(ResourcesHandlerTest, MakesEachCollectionOnFirstUseOnlyAndANewOneAfterAClear) {
  // The plain getters do not create, so these checks must come before the first getMutable call on
  // the handler.
  EXPECT_EQ(m_handler->getResourcesPacks(), nullptr);
  EXPECT_EQ(m_handler->getDeviceTextures(), nullptr);
  EXPECT_EQ(m_handler->getDeviceMaterials(), nullptr);
  EXPECT_EQ(m_handler->getDeviceTemplates(), nullptr);

  struct Case {
    const char* m_name;
    IHashMapOfObjects<IObject*>* (IResourcesHandler::*m_get)() const;
    IHashMapOfObjects<IObject*>* (IResourcesHandler::*m_getMutable)(zor::bool_t);
    void (IResourcesHandler::*m_clear)();
  };
  const Case cases[] = {
      {"textures", &IResourcesHandler::getDeviceTextures, &IResourcesHandler::getMutableDeviceTextures,
       &IResourcesHandler::clearDeviceTextures},
      {"materials", &IResourcesHandler::getDeviceMaterials, &IResourcesHandler::getMutableDeviceMaterials,
       &IResourcesHandler::clearDeviceMaterials},
      {"templates", &IResourcesHandler::getDeviceTemplates, &IResourcesHandler::getMutableDeviceTemplates,
       &IResourcesHandler::clearDeviceTemplates},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    IHashMapOfObjects<IObject*>* first = (m_handler->*c.m_getMutable)(FALSE);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getSize(), 0u);
    EXPECT_EQ((m_handler->*c.m_getMutable)(FALSE), first);
    EXPECT_EQ((m_handler->*c.m_get)(), first);
    // The caller's reference outlives the clear: the handler lets go of its own only.
    EXPECT_EQ((m_handler->*c.m_getMutable)(TRUE), first);
    // With TRUE the call adds a reference for the caller: the handler's and the test's make two
    // holders, a count of 1.
    EXPECT_EQ(first->getRefCount(), 1u);
    (m_handler->*c.m_clear)();
    EXPECT_EQ((m_handler->*c.m_get)(), nullptr);
    // The clear took the handler's reference, 1 to 0, and the test's own keeps first valid for
    // this read.
    EXPECT_EQ(first->getRefCount(), 0u);
    IHashMapOfObjects<IObject*>* second = (m_handler->*c.m_getMutable)(FALSE);
    // Holding first until here also keeps its address from being reused, so unequal pointers prove
    // a new map.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getSize(), 0u);
    first->release();
  }

  // The packs form a list, not a hash map, so they do not fit the table. No reference is taken
  // here, so packs must not be read through after the clear.
  IListOfObjects* packs = m_handler->getMutableResourcesPacks(FALSE);
  ASSERT_NE(packs, nullptr);
  EXPECT_EQ(m_handler->getResourcesPacks(), packs);
  m_handler->clearResourcesPacks();
  EXPECT_EQ(m_handler->getResourcesPacks(), nullptr);
}

// Of the four entries, the first and third packs hold a category named Templates, so two are
// expected, in that order. Without a match the answer is null, not an empty list, both before a
// pack exists and when no pack has the name.
TEST_F(ResourcesHandlerTest, FindsTheCategoriesOfANameInPackOrderInANewListOrNone) {
  EXPECT_EQ(m_handler->findCategoriesByName(String("Templates")), nullptr);
  IResourcesPack* first = addPack({"Textures", "Templates"});
  addPack({"Materials"});
  IResourcesPack* third = addPack({"Templates", "Materials"});
  // An entry that is no pack holds no category.
  IListOfObjects* notAPack = zor_createObject<IListOfObjects>();
  m_owned.push_back(notAPack);
  EXPECT_TRUE(m_handler->getMutableResourcesPacks(FALSE)->pushBack(notAPack));

  IListOfObjects* found = m_handler->findCategoriesByName(String("Templates"));
  ASSERT_NE(found, nullptr);
  std::vector<IObject*> categories;
  for (IListOfObjects::const_iterator it = found->beginConst(); it != found->endConst(); ++it) {
    categories.push_back(*it);
  }
  EXPECT_EQ(categories, (std::vector<IObject*>{category(first, "Templates"), category(third, "Templates")}));
  // A count of 0 leaves the test as sole holder: the caller must release the list.
  EXPECT_EQ(found->getRefCount(), 0u);
  // The list holds its own references: the categories outlive it.
  found->release();
  EXPECT_EQ(std::string(category(third, "Templates")->getName().getData()), "Templates");
  EXPECT_EQ(m_handler->findCategoriesByName(String("Sounds")), nullptr);
}

TEST_F(ResourcesHandlerTest, IsMadeByNameAndByClassGUIDWithTheEmptyTypeNameOnly) {
  IObject* byName = zor_createObjectFromName(String("ResourcesHandler"));
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(std::string(byName->getClassName().getData()), "ResourcesHandler");
  EXPECT_EQ(byName->getClassGUID(), ZOR_RESOURCES_HANDLER_CLASS_GUID);
  EXPECT_NE(dynamic_cast<IResourcesHandler*>(byName), nullptr);
  byName->release();
  // The class has no template type, so an empty type name selects it; the same GUID with float
  // must give null.
  IObject* byGUID = zor_createObjectFromGUIDAndTypeName(ZOR_RESOURCES_HANDLER_CLASS_GUID, String());
  ASSERT_NE(byGUID, nullptr);
  byGUID->release();
  const std::string log = zor_core_test::captureStdout([] {
    EXPECT_EQ(zor_createObjectFromGUIDAndTypeName(ZOR_RESOURCES_HANDLER_CLASS_GUID, String("float")), nullptr);
  });
}

}  // namespace zor_resources_handler_test
