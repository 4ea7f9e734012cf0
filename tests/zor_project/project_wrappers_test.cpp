// The wrappers of the project interfaces whose classes are not built yet (the element's wrapper
// is walked with the project rows): every operation of the
// chain reaches the inner object through its own slot (the test machine's forwarding walk over
// their rows as the kinds they take once built, since reserved rows are not walked), their type
// names, and their end of the process when the project module is not up.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/wrappers/w_animation.h"
#include "zor_common/wrappers/w_animation_action.h"
#include "zor_common/wrappers/w_animation_node.h"
#include "zor_common/wrappers/w_element.h"
#include "zor_common/wrappers/w_element_2d.h"
#include "zor_common/wrappers/w_element_3d.h"
#include "zor_common/wrappers/w_template.h"
#include "zor_common/wrappers/w_template_2d.h"
#include "zor_common/wrappers/w_template_3d.h"
#include "zor_core/module_walks.h"

namespace zor_project_wrappers_test {

TEST(ProjectTypeNames, EachInstanceHasItsOwnNameBuiltOnce) {
  const zor::String& element = zor_getNameAssociatedToType<zor::IElement>();
  EXPECT_EQ(std::string(element.getData()), "Element");
  EXPECT_EQ(&zor_getNameAssociatedToType<zor::IElement>(), &element);
  EXPECT_EQ(std::string(zor_getNameAssociatedToType<zor::ITemplate2D<float>>().getData()), "Template2D{float}");
  EXPECT_EQ(std::string(zor_getNameAssociatedToType<zor::ITemplate2D<double>>().getData()), "Template2D{double}");
  EXPECT_EQ(std::string(zor_getNameAssociatedToType<zor::ITemplate3D<double>>().getData()), "Template3D{double}");
  EXPECT_EQ(zor::InterfaceTraits<zor::ITemplate2D<double>>::getClassGUID(), ZOR_TEMPLATE_2D_CLASS_GUID);
  EXPECT_EQ(std::string(zor_getNameAssociatedToType<zor::IAnimationAction<double>>().getData()),
            "AnimationAction{double}");
  EXPECT_EQ(std::string(zor_getNameAssociatedToType<zor::IElement3D<float>>().getData()), "Element3D{float}");
}

using zor_core_test::createWithoutTheModule;

TEST(ProjectWrappersDeathTest, AWrapperWithoutItsClassEndsTheProcessNamingItsInterface) {
  EXPECT_DEATH(createWithoutTheModule<zor::WElement>(), "initObjectInterface.*interfaceElement != NULL");
  EXPECT_DEATH(createWithoutTheModule<zor::WTemplate2D<float>>(), "initObjectInterface.*interfaceTemplate2D != NULL");
  EXPECT_DEATH(createWithoutTheModule<zor::WAnimation<double>>(), "initObjectInterface.*interfaceAnimation != NULL");
}

}  // namespace zor_project_wrappers_test

#define PROJECT_WRAPPER_ROWS_NOT_BUILT_YET(p_row) \
  p_row(CLASS, Template, TEMPLATE, "")             \
  p_row(TEMPLATE_CLASS, Template3D, TEMPLATE_3D, "")

ZOR_TEST_INTERFACE_WALKS(ProjectNotBuiltYet, PROJECT_WRAPPER_ROWS_NOT_BUILT_YET)
