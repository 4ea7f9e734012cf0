// Shared by the resource tests: the initialised core, text views, resource factories and a
// resource whose every write fails.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "zor_common/records/resource_id.h"
#include "zor_common/resources/i_dynamic_resource.h"
#include "zor_common/resources/i_resource.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_core/resources/resource.h"

namespace resource_test {

inline std::string text(const zor::String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }

inline GUID_t guidOf(const char* p_text) {
  GUID_t guid = GUID_t();
  guid.fromString(p_text);
  return guid;
}

class ResourceTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }

  // A resource with every descriptive text set from p_name, and a GUID of its own.
  static zor::IResource* makeResource(const char* p_name, const char* p_guid) {
    zor::IResource* resource = zor_createObject<zor::IResource>();
    EXPECT_NE(resource, nullptr);
    fill(resource, p_name, p_guid);
    return resource;
  }
  static void fill(zor::IResource* p_resource, const char* p_name, const char* p_guid) {
    const std::string name(p_name);
    p_resource->setName(zor::String(name.c_str()));
    p_resource->setLabel(zor::String((name + " label").c_str()));
    p_resource->setGroupName(zor::String((name + " group").c_str()));
    p_resource->setGroupLabel(zor::String((name + " group label").c_str()));
    p_resource->setReadme(zor::String((name + "\nreadme").c_str()));
    if (p_guid != nullptr) {
      zor::HashMap<GUID_t, GUID_t> map;
      map.pushBack(p_resource->getGUID(), guidOf(p_guid), nullptr);
      p_resource->replaceGUIDsWhereAvailable(FALSE, map);
    }
  }
  static void addThumbnail(zor::IResource* p_resource, const char* p_name, const GUID_t& p_guid) {
    p_resource->getMutableThumbnailResourceIDs().pushBack(zor::String(p_name), zor::ResourceID(p_guid, 3), nullptr);
  }
};

// A resource that refuses to be written, so that saving it fails.
class UnwritableResource : public zor::ResourceT<zor::IResource> {
 public:
  zor::bool_t writeSerialized(zor::ISerializer*, zor::bool_t, zor::bool_t&) override { return FALSE; }
  zor::IObject* clone() const override { return new UnwritableResource(); }
};

}  // namespace resource_test
