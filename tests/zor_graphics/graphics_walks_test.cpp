// The graphics module's rows walked by the test machine (zor_core/module_walks.h): every graphics
// wrapper forwards every operation of its chain, every class the module registers passes the
// checks of every class (the resources filled, so their lists travel through every format), and
// the walks visit exactly the graphics rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_core/module_walks.h"
#include "zor_core/runtime/core_module.h"
#include "zor_graphics/graphics_module.h"
#include "zor_graphics/resources/resource_fixtures.h"
#include "zor_picture/picture_module.h"
#include "zor_system/system_module.h"

namespace zor_graphics_module_test {
// The rows the registration test lists as waiting for later work.
extern const std::vector<std::string> NOT_BUILT_YET;
}  // namespace zor_graphics_module_test

namespace graphics_walks_test {

zor_core_test::ModuleUnderTest graphicsUnderTest() {
  zor_core_test::ClassFillers fillers = {
      {"UniformBuffer", &zor_graphics_test::fillUniformBuffer},
      {"UniformBufferDescriptor", &zor_graphics_test::fillUniformBufferDescriptor},
      {"VertexAttributesLayout", &zor_graphics_test::fillVertexAttributesLayout},
      {"ImageTexture2D", &zor_graphics_test::fillImageTexture2D},
      // A node feeding an enabled stage, so the node list and the stage travel through every format.
      {"Material",
       [](zor::IObject* p) {
         auto* material = dynamic_cast<zor::IMaterial*>(p);
         zor::IImageTexture2DMaterialNode* node = zor_createObject<zor::IImageTexture2DMaterialNode>();
         EXPECT_TRUE(material->getMutableNodes(FALSE)->pushBack(node->getGUID(), node, nullptr));
         material->getMutableBaseColorStage(FALSE)->setEnabled(TRUE);
         material->getMutableBaseColorStage(FALSE)->setInput(zor::ObjectInputGUIDReference(nullptr, node->getGUID(), 0));
         material->setDiscardAlphaThreshold(0.5f);
         node->release();
       }},
      {"ImageTexture1D", [](zor::IObject* p) { dynamic_cast<zor::IImageTexture1D*>(p)->setWidth(7); }},
      {"ImageTexture3D",
       [](zor::IObject* p) {
         auto* texture = dynamic_cast<zor::IImageTexture3D*>(p);
         texture->setWidth(2);
         texture->setHeight(3);
         texture->setDepth(4);
       }},
  };
  return {{ZOR_TEST_START_MODULE(core), ZOR_TEST_START_MODULE(picture), ZOR_TEST_START_MODULE(system)},
          ZOR_TEST_START_MODULE(graphics),
          fillers,
          {},
          {zor_graphics_module_test::NOT_BUILT_YET.begin(), zor_graphics_module_test::NOT_BUILT_YET.end()}};
}

}  // namespace graphics_walks_test

ZOR_TEST_MODULE_WALKS(Graphics, ZOR_CLASS_GUID_ROWS_GRAPHICS, graphics_walks_test::graphicsUnderTest())
