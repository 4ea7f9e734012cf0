// The operations on the name and the embedded pack that the scene levels, scenes, stages and
// environment parts answer alike, over a level helper whose level holds NamedPackLevelFields.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/text/string.h"
#include "zor_project/scenes/scene_fields.h"

namespace zor {

template <typename Base>
class NamedPackOperationsT : public Base {
 public:
  const String& getName() const override { return this->getLevel().m_name; }
  void setName(const String& p_name) override { this->getLevel().m_name = p_name; }
  IResourcesPack* getEmbeddedResourcesPack() const override { return this->getLevel().m_embeddedResourcesPack; }
  IResourcesPack* getMutableEmbeddedResourcesPack(bool_t p_addRef) override {
    return SceneFields::createdOnFirstUse(this->getLevel().m_embeddedResourcesPack, p_addRef, ZOR_FUNCTION,
                                          "m_embeddedResourcesPack != NULL");
  }
  void clearEmbeddedResourcesPack() override { SceneFields::release(this->getLevel().m_embeddedResourcesPack); }
};

}  // namespace zor
