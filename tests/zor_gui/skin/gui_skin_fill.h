// A skin as the module's walk fills it: a name, a page of widgets in each instance and an embedded
// pack, so that a clone, a copy and every format must carry the pages and the pack.
#pragma once

#include <gtest/gtest.h>

#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_gui_skin.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_gui_test {

template <typename T>
void pushFilledPage(zor::IGuiSkin* p_skin, const char* p_name) {
  zor::IGuiPage<T>* page = zor_createObject<zor::IGuiPage<T>>();
  ASSERT_NE(page, nullptr);
  page->setName(zor::String(p_name));
  fillPage(page);
  EXPECT_TRUE(p_skin->pushBackGuiPage(page));
  page->release();
}

inline void fillSkin(zor::IGuiSkin* p_skin) {
  p_skin->setName(zor::String("Classic"));
  pushFilledPage<float>(p_skin, "Connect");
  pushFilledPage<double>(p_skin, "Settings");
  (void)p_skin->getMutableEmbeddedResourcesPack(FALSE);
}

}  // namespace zor_gui_test
