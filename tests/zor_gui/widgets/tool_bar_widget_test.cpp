// The tool bar: its defaults in both instances, its document (absent enumerations read as 0), the
// border step with a refused state, and its own variable names, on the recording look.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/runtime/data_file.h"
#include "zor_common/wrappers/w_tool_bar_widget.h"
#include "zor_core/every_class_checks.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/tool_bar_widget.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_tool_bar_test {

using namespace zor;
using zor_gui_test::GuiTest;
using zor_gui_test::text;

class ToolBarTest : public GuiTest {};

template <typename T>
void checkDefaults(const char* p_name, uint32_t p_size) {
  IToolBarWidget<T>* bar = zor_createObject<IToolBarWidget<T>>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(text(bar->getClassName()), p_name);
  EXPECT_EQ(bar->getClassTemplateTypeSize(), p_size);
  EXPECT_EQ(bar->getBackgroundColor(), (ColorRGBA<float>(224.0f / 255, 223.0f / 255, 227.0f / 255, 1)));
  EXPECT_NEAR(bar->getBackgroundColor().r, 0.878431f, 1e-6f);
  EXPECT_EQ(bar->getBackgroundImageSubDataID(), 0xFFFFFFFEu);
  EXPECT_EQ(bar->getBackgroundType(), BackgroundTypeEnum::COLOR);
  EXPECT_EQ(bar->getBorder(), BorderTypeEnum::NORMAL);
  bar->release();
}

TEST_F(ToolBarTest, BothInstancesStartWithTheStripDefaults) {
  checkDefaults<float>("ToolBarWidget{float}", 4);
  checkDefaults<double>("ToolBarWidget{double}", 8);
}

TEST_F(ToolBarTest, AbsentEnumerationsReadAsNone) {
  IToolBarWidget<float>* bar = zor_createObject<IToolBarWidget<float>>();
  std::string xml = zor_core_test::xmlOf(bar);
  for (const char* key : {"backgroundType", "border"}) {
    const std::string open = std::string("<") + key + ">";
    const size_t start = xml.find(open);
    ASSERT_NE(start, std::string::npos) << xml;
    const std::string close = std::string("</") + key + ">";
    xml.erase(start, xml.find(close, start) + close.size() - start);
  }
  Array<unsigned char> data;
  data.pushBackRange(reinterpret_cast<const unsigned char*>(xml.data()), xml.size());
  IObject* loaded = zor_loadFromData(data, String("xml"), String());
  ASSERT_NE(loaded, nullptr);
  auto* read = dynamic_cast<IToolBarWidget<float>*>(loaded);
  EXPECT_EQ(read->getBackgroundType(), BackgroundTypeEnum::NONE);
  EXPECT_EQ(read->getBorder(), BorderTypeEnum::NONE);
  loaded->release();
  bar->release();
}

typedef zor_gui_test::RecordingLook<WToolBarWidget<float>> RecordedBar;

TEST_F(ToolBarTest, ARefusedBorderFallsBackToNormalAndTheBackgroundFollowsItsType) {
  RecordedBar* bar = new RecordedBar();
  bar->refusePart("NoBorder");
  bar->setBorder(BorderTypeEnum::NONE);
  EXPECT_EQ(bar->lines(), (std::vector<std::string>{"Feature NoBorder", "Feature Normal"}));
  bar->forget();
  bar->setBackgroundType(BackgroundTypeEnum::IMAGE);
  EXPECT_EQ(bar->writes(),
            (std::vector<std::string>{"Bool Background_Color_Hidden=TRUE", "Bool Background_Image_Hidden=FALSE"}));
  bar->forget();
  bar->setBackgroundType(static_cast<BackgroundTypeEnum>(7));
  EXPECT_EQ(bar->writes(),
            (std::vector<std::string>{"Bool Background_Color_Hidden=FALSE", "Bool Background_Image_Hidden=FALSE"}));
  bar->release();
}

TEST_F(ToolBarTest, TheBarTakesItsFiveNamesAfterTheBase) {
  IToolBarWidget<float>* bar = zor_createObject<IToolBarWidget<float>>();
  for (const char* name : {"Background_Color_Hidden", "Background_Color", "Background_Image_Hidden",
                           "Background_Image", "Background_Image_SubImageID", "PageIndex"}) {
    EXPECT_TRUE(bar->setFeedbackValue(String(name))) << name;
  }
  EXPECT_FALSE(bar->setFeedbackValue(String("Text_Color")));
  bar->release();
}

}  // namespace zor_tool_bar_test
