// The engine module's interfaces and wrappers: the published order of their slots, their type
// names and their end of the process when the engine module is not up (the forwarding of every
// operation is walked with the engine rows, engine_walks_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/support/interface_slot_support.h"
#include "zor_common/wrappers/w_compositor_engine.h"
#include "zor_common/wrappers/w_geometry_engine_2d.h"
#include "zor_common/wrappers/w_geometry_engine_3d.h"
#include "zor_common/wrappers/w_resources_handler.h"
#include "zor_core/module_walks.h"

namespace zor_engine_wrappers_test {

// The operation lists name the framework's types unqualified.
using namespace zor;
using zor_slot_test::expectSlots;

// Virtual calls go by slot position, so an operation inserted or moved here would shift those
// after it for callers built against the old order. A new operation therefore needs a deliberate
// change to these lists.
TEST(EngineInterfaceSlots, EachInterfaceKeepsThePublishedOrderAfterIObject) {
  // getObjectReserved fills the last IObject slot, so the interface's own operations start one
  // past it.
  const size_t objectEnd = zor_core_test::slotOf(&zor::IObject::getObjectReserved) + 1;
  expectSlots(ZOR_SLOT_ENTRIES(zor::IResourcesHandler, ZOR_RESOURCES_HANDLER_OPERATIONS), objectEnd,
              "getResourcesPacks getMutableResourcesPacks clearResourcesPacks findCategoriesByName "
              "getDeviceTextures getMutableDeviceTextures clearDeviceTextures getDeviceMaterials "
              "getMutableDeviceMaterials clearDeviceMaterials getDeviceTemplates getMutableDeviceTemplates "
              "clearDeviceTemplates getResourcesHandlerReserved");
  // Adjacent literals are joined into one string, so the space that ends each piece keeps two
  // operation names from running together.
  expectSlots(ZOR_SLOT_ENTRIES(zor::ICompositorEngine, ZOR_COMPOSITOR_ENGINE_OPERATIONS), objectEnd,
              "getResourcesHandler setResourcesHandler getGraphicsContext setGraphicsContext getIllustratorEngine "
              "setIllustratorEngine beginIteration endIteration updateTransforms relocateTemplateReference "
              "getCurrentScene setCurrentScene getSceneRect getMutableSceneRect setSceneRect getSceneTransform "
              "getMutableSceneTransform setSceneTransform getDisplayScaling setDisplayScaling "
              "getLogicalToPixelScaling setLogicalToPixelScaling getPixelToOversizedScaling "
              "setPixelToOversizedScaling getCompositorEngineReserved");
}

TEST(EngineTypeNames, EachInterfaceNamesItsClassAndItsRow) {
  EXPECT_EQ(std::string(zor_getNameAssociatedToType<zor::IResourcesHandler>().getData()), "ResourcesHandler");
  // Compares addresses, not text: the name is returned by reference, and repeated calls must give
  // the same object.
  EXPECT_EQ(&zor_getNameAssociatedToType<zor::ICompositorEngine>(), &zor_getNameAssociatedToType<zor::ICompositorEngine>());
  EXPECT_EQ(std::string(zor_getNameAssociatedToType<zor::ICompositorEngine>().getData()), "CompositorEngine");
  // The traits and the class GUID row must agree, or asking by interface type and asking by GUID
  // would mean different classes.
  EXPECT_EQ(zor::InterfaceTraits<zor::IResourcesHandler>::getClassGUID(), ZOR_RESOURCES_HANDLER_CLASS_GUID);
  EXPECT_EQ(zor::InterfaceTraits<zor::ICompositorEngine>::getClassGUID(), ZOR_COMPOSITOR_ENGINE_CLASS_GUID);
}

using zor_core_test::createWithoutTheModule;

// EXPECT_DEATH runs the statement in a child process and matches the pattern against its error
// output, so the test process survives. GoogleTest runs suites whose names end in DeathTest before
// the others.
TEST(EngineWrappersDeathTest, AWrapperBeforeTheModuleIsUpEndsTheProcessNamingItsInterface) {
  // The function text is the compiler's: both name the wrapped interface in its brackets.
  EXPECT_DEATH(createWithoutTheModule<zor::WCompositorEngine>(),
               "initObjectInterface\\(\\) \\[.*I = zor::ICompositorEngine.*\\].*"
               "assert\\(interfaceCompositorEngine != NULL\\)");
  // Parentheses and brackets are escaped once for the regular expression and once for the C++
  // literal. The asserted variable's name differs for each wrapper, so a message from the wrong
  // one does not match.
  EXPECT_DEATH(createWithoutTheModule<zor::WResourcesHandler>(),
               "initObjectInterface\\(\\) \\[.*I = zor::IResourcesHandler.*\\].*"
               "assert\\(interfaceResourcesHandler != NULL\\)");
}

}  // namespace zor_engine_wrappers_test

namespace zor_engine_wrappers_test {

// The fifteen shared operations come first in both geometry engines, in the same order that opens
// the compositor's list. Only the transforms and the reserved accessor after them differ.
TEST(EngineInterfaceSlots, TheGeometryEnginesKeepThePublishedOrderAfterIObject) {
  const size_t objectEnd = zor_core_test::slotOf(&zor::IObject::getObjectReserved) + 1;
  const char* const shared =
      "getResourcesHandler setResourcesHandler getGraphicsContext setGraphicsContext getIllustratorEngine "
      "setIllustratorEngine beginIteration endIteration updateTransforms relocateTemplateReference "
      "getCurrentScene setCurrentScene getSceneRect getMutableSceneRect setSceneRect ";
  // The joined string is a temporary that lives until the end of this statement, so the pointer
  // from c_str() is valid only during the call.
  expectSlots(ZOR_SLOT_ENTRIES(zor::IGeometryEngine2D, ZOR_GEOMETRY_ENGINE_2D_OPERATIONS), objectEnd,
              (std::string(shared) + "getSceneTransform getMutableSceneTransform setSceneTransform "
                                     "getGeometryEngine2DReserved")
                  .c_str());
  // Where the 2D engine has one scene transform, the 3D engine has separate view and projection
  // transforms, each with a getter, a mutable getter and a setter, in that order.
  expectSlots(ZOR_SLOT_ENTRIES(zor::IGeometryEngine3D, ZOR_GEOMETRY_ENGINE_3D_OPERATIONS), objectEnd,
              (std::string(shared) + "getViewTransform getMutableViewTransform setViewTransform "
                                     "getProjectionTransform getMutableProjectionTransform setProjectionTransform "
                                     "getGeometryEngine3DReserved")
                  .c_str());
}

// The two interface names differ only in 2D and 3D, and the patterns spell them out in both the
// function text and the assertion, so a mix-up between the two wrappers fails.
TEST(EngineWrappersDeathTest, AGeometryEngineWrapperBeforeTheModuleIsUpEndsTheProcessNamingItsInterface) {
  EXPECT_DEATH(createWithoutTheModule<zor::WGeometryEngine2D>(),
               "initObjectInterface\\(\\) \\[.*I = zor::IGeometryEngine2D.*\\].*"
               "assert\\(interfaceGeometryEngine2D != NULL\\)");
  EXPECT_DEATH(createWithoutTheModule<zor::WGeometryEngine3D>(),
               "initObjectInterface\\(\\) \\[.*I = zor::IGeometryEngine3D.*\\].*"
               "assert\\(interfaceGeometryEngine3D != NULL\\)");
}

}  // namespace zor_engine_wrappers_test
