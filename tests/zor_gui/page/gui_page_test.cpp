// GUI pages: the identity of both instances beside the canvas they stand on, a page of widgets
// through every format and through a clone (and the checks of every class on both instances
// holding widgets), and a page file that holds nothing but the canvas's keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/gui/i_gui_page.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/data_file.h"
#include "zor_core/every_class_checks.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_gui_page_test {

using namespace zor;
using zor_gui_test::GuiTest;
using zor_gui_test::text;

class GuiPageTest : public GuiTest {
 protected:
  // A page whose root holds a frame widget with a button on its client page and a plain rect
  // beside it.
  template <typename C>
  static C* filled() {
    C* page = zor_createObject<C>();
    fill(page);
    return page;
  }
  template <typename T>
  static void fill(IGuiPage<T>* p_page) {
    IElement2D<T>* root = p_page->getMutableRoot(FALSE);
    IWidget<T>* frame = adopt(root, widget<T>("Frame"));
    frame->setToolTipText(String("Connect"));
    IWidget<T>* button = widget<T>("Button");
    button->setEventParentCount(1);
    EXPECT_TRUE(frame->pushBackToClientPage(button));
    button->release();
    adopt(root, element<T>("DesktopScreenRect1"));
  }
  // p_text with every p_from replaced by p_to.
  static std::string replaced(std::string p_text, const std::string& p_from, const std::string& p_to) {
    for (size_t at = p_text.find(p_from); at != std::string::npos; at = p_text.find(p_from, at + p_to.size())) {
      p_text.replace(at, p_from.size(), p_to);
    }
    return p_text;
  }
};

TEST_F(GuiPageTest, BothInstancesShareTheGUIDAndStandOnTheCanvas) {
  const struct {
    const char* m_name;
    const char* m_typeName;
    VariableTypeEnum m_enum;
    uint32_t m_size;
  } cases[] = {{"GuiPage{float}", "float", VariableTypeEnum::ZOR_VARIABLE_FLOAT, 4},
               {"GuiPage{double}", "double", VariableTypeEnum::ZOR_VARIABLE_DOUBLE, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    IObject* page = zor_createObjectFromGUIDAndTypeName(ZOR_GUI_PAGE_CLASS_GUID, String(c.m_typeName));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(page->getClassName()), c.m_name);
    EXPECT_EQ(page->getClassTemplateTypeEnum(), c.m_enum);
    EXPECT_EQ(page->getClassTemplateTypeSize(), c.m_size);
    EXPECT_TRUE(page->findClassGUID(ZOR_GUI_PAGE_CLASS_GUID));
    EXPECT_TRUE(page->findClassGUID(ZOR_CANVAS_CLASS_GUID));
    page->release();
  }
  ICanvas<float>* canvas = zor_createObject<ICanvas<float>>();
  EXPECT_FALSE(canvas->findClassGUID(ZOR_GUI_PAGE_CLASS_GUID));
  canvas->release();
}

TEST_F(GuiPageTest, BothInstancesHoldingWidgetsPassTheChecksOfEveryClass) {
  checkBothInstances<IGuiPage>(ZOR_GUI_PAGE_CLASS_GUID, [](auto* p_page) { fill(p_page); });
}

TEST_F(GuiPageTest, APageOfWidgetsComesBackWholeFromEveryFormatAndFromAClone) {
  IGuiPage<float>* page = filled<IGuiPage<float>>();
  const std::string expected = zor_core_test::xmlOf(page);
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    Array<unsigned char> data;
    ASSERT_TRUE(zor_saveToData(page, data, String(format), FALSE, String()));
    IObject* loaded = zor_loadFromData(data, String(format), String());
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->findClassGUID(ZOR_GUI_PAGE_CLASS_GUID));
    EXPECT_EQ(zor_core_test::xmlOf(loaded), expected);
    IGuiPage<float>* read = dynamic_cast<IGuiPage<float>*>(loaded);
    ASSERT_NE(read, nullptr);
    IElement* frame = read->getRoot()->findByNameAndIndex(String("Frame"), IElement::ANY_INDEX, FALSE);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->findClassGUID(ZOR_WIDGET_CLASS_GUID));
    IElement* button = frame->findByNameAndIndex(String("Button"), IElement::ANY_INDEX, TRUE);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(dynamic_cast<IWidget<float>*>(button)->getEventParentCount(), 1u);
    loaded->release();
  }
  IObject* clone = page->clone();
  EXPECT_TRUE(clone->findClassGUID(ZOR_GUI_PAGE_CLASS_GUID));
  EXPECT_EQ(text(clone->getClassName()), "GuiPage{float}");
  EXPECT_EQ(zor_core_test::xmlOf(clone), expected);
  clone->release();
  page->release();
}

// The page's document named as a canvas reads as a canvas and writes back the same document.
TEST_F(GuiPageTest, APageFileHoldsTheCanvasKeysOnly) {
  IGuiPage<float>* page = filled<IGuiPage<float>>();
  const std::string asCanvas =
      replaced(replaced(zor_core_test::xmlOf(page), "GuiPage{float}", "Canvas{float}"),
               "660eebc0-0096-48e2-aa5f-93c476485a84", "e75ca937-2d8e-4eae-b72f-0c52adfa0f9e");
  Array<unsigned char> data;
  data.pushBackRange(reinterpret_cast<const unsigned char*>(asCanvas.data()), asCanvas.size());
  IObject* canvas = zor_loadFromData(data, String("xml"), String());
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(text(canvas->getClassName()), "Canvas{float}");
  EXPECT_EQ(zor_core_test::xmlOf(canvas), asCanvas);
  canvas->release();
  page->release();
}

}  // namespace zor_gui_page_test
