// The frame window's fields: their defaults, what a page file without some of them reads, the
// background type by name in the text formats, and the background image among the references.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/gui/i_frame_window_widget.h"
#include "zor_common/runtime/data_file.h"
#include "zor_gui/widgets/frame_window_widget.h"
#include "zor_gui/widgets/widget_test_support.h"
#include "zor_gui/widgets/window_widget_fillers.h"

namespace frame_window_widget_test {

using zor::BackgroundTypeEnum;
using zor::String;

class FrameWindowWidgetTest : public zor_gui_test::GuiTest {};

const zor::GUID_t IMAGE = zor_makeGUID("3c4d5e6f-7a8b-4c9d-8e0f-1a2b3c4d5e6f");

TEST_F(FrameWindowWidgetTest, ANewFrameWindowHasItsStandardLook) {
  zor::IFrameWindowWidget<float>* window = zor_createObject<zor::IFrameWindowWidget<float>>();
  EXPECT_EQ(zor_gui_test::text(window->getTitle()), "Frame");
  EXPECT_TRUE(window->getTitleColor() == zor::ColorRGBA<float>(0, 0, 0, 1));
  EXPECT_EQ(zor_gui_test::text(window->getTitleFont().m_family), "Liberation Sans");
  EXPECT_EQ(window->getTitleFont().m_size, 10.0f);
  EXPECT_FALSE(window->getTitleFont().m_bold);
  EXPECT_TRUE(window->getBackgroundColor() ==
              zor::ColorRGBA<float>(224.0f / 255.0f, 223.0f / 255.0f, 227.0f / 255.0f, 1.0f));
  EXPECT_EQ(window->getBackgroundType(), BackgroundTypeEnum::COLOR);
  EXPECT_EQ(window->getBackgroundImageGUIDRef(), zor::GUID_t());
  EXPECT_EQ(window->getBackgroundImageSubDataID(), 4294967294u);
  EXPECT_TRUE(window->isMinimizeButton());
  EXPECT_TRUE(window->isExitButton());
  EXPECT_FALSE(window->isMinimized());
  window->release();
}

// The background type starts at NONE when its key is missing; every other key keeps clear's value.
TEST_F(FrameWindowWidgetTest, AFileWithoutTheBackgroundTypeReadsNoneWhileAMissingTitleKeepsFrame) {
  zor::IFrameWindowWidget<double>* window = zor_createObject<zor::IFrameWindowWidget<double>>();
  zor_gui_test::fillFrameWindow<double>(window);
  zor::IObject* loaded = zor_gui_test::reloadXmlWithout(window, {"backgroundType", "title", "minimized"});
  ASSERT_NE(loaded, nullptr);
  auto* back = dynamic_cast<zor::IFrameWindowWidget<double>*>(loaded);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->getBackgroundType(), BackgroundTypeEnum::NONE);
  EXPECT_EQ(zor_gui_test::text(back->getTitle()), "Frame");
  EXPECT_FALSE(back->isMinimized());
  EXPECT_TRUE(back->getTitleColor() == window->getTitleColor());
  EXPECT_EQ(back->getBackgroundImageSubDataID(), 7u);
  loaded->release();
  window->release();
}

// The type goes by name in XML and JSON; a number outside the enumeration stays a number.
TEST_F(FrameWindowWidgetTest, TheBackgroundTypeIsNamedInTextAndKeptWhenUnknown) {
  const struct {
    BackgroundTypeEnum m_type;
    const char* m_xml;
    const char* m_json;
  } cases[] = {
      {BackgroundTypeEnum::COLOR_IMAGE, "<backgroundType> COLOR_IMAGE </backgroundType>", "\"backgroundType\":\"COLOR_IMAGE\""},
      {BackgroundTypeEnum::NONE, "<backgroundType> NONE </backgroundType>", "\"backgroundType\":\"NONE\""},
      {static_cast<BackgroundTypeEnum>(7), "<backgroundType> 7 </backgroundType>", "\"backgroundType\":7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.m_type));
    zor::IFrameWindowWidget<float>* window = zor_createObject<zor::IFrameWindowWidget<float>>();
    window->setBackgroundType(c.m_type);
    const std::string xml = zor_core_test::document(window, "xml");
    EXPECT_NE(xml.find(c.m_xml), std::string::npos) << xml;
    EXPECT_NE(zor_core_test::document(window, "json").find(c.m_json), std::string::npos);
    for (const char* format : {"xml", "json", "zbf", "raw"}) {
      zor::Array<unsigned char> bytes;
      ASSERT_TRUE(zor_saveToData(window, bytes, String(format), FALSE, String()));
      zor::IObject* loaded = zor_loadFromData(bytes, String(format), String());
      ASSERT_NE(loaded, nullptr) << format;
      EXPECT_EQ(dynamic_cast<zor::IFrameWindowWidget<float>*>(loaded)->getBackgroundType(), c.m_type) << format;
      loaded->release();
    }
    window->release();
  }
}

TEST_F(FrameWindowWidgetTest, TheBackgroundImageIsATextureReferenceThatAMapReplaces) {
  zor::IFrameWindowWidget<float>* window = zor_createObject<zor::IFrameWindowWidget<float>>();
  zor::HashMap<zor::GUID_t, zor::GUID_t> map;
  const zor::GUID_t replacement = zor_makeGUID("9a8b7c6d-5e4f-4a3b-9c2d-1e0f9a8b7c6d");
  map.pushBack(replacement, IMAGE, nullptr);
  window->replaceGUIDsWhereAvailable(FALSE, map);
  EXPECT_EQ(window->getBackgroundImageGUIDRef(), zor::GUID_t());
  zor::HashMultiSet<String, zor::GUID_t> none;
  window->collectResourceGUIDReferences(FALSE, none);
  EXPECT_EQ(none.getSize(), 0u);

  window->setBackgroundImageGUIDRef(IMAGE);
  window->replaceGUIDsWhereAvailable(FALSE, map);
  EXPECT_EQ(window->getBackgroundImageGUIDRef(), IMAGE);
  map.pushBack(IMAGE, replacement, nullptr);
  window->replaceGUIDsWhereAvailable(FALSE, map);
  EXPECT_EQ(window->getBackgroundImageGUIDRef(), replacement);
  zor::HashMultiSet<String, zor::GUID_t> refs;
  window->collectResourceGUIDReferences(FALSE, refs);
  EXPECT_EQ(refs.getSize(), 1u);
  EXPECT_NE(refs.find(String("Textures")), refs.end());
  window->release();
}

TEST_F(FrameWindowWidgetTest, ItsAspectVariablesAreNamedExactly) {
  for (const char* own : {"Title_String", "Title_Color", "Title_Font_Height", "Title_Font_Raster",
                          "Background_Color_Hidden", "Background_Image_SubImageID", "Buttons_Exit_Hidden"}) {
    EXPECT_TRUE(zor::FrameWindowWidget<float>::isWidgetAspectVariable(String(own))) << own;
  }
  for (const char* other : {"title", "Title_Font_HalfSize", "Buttons_Maximize_Hidden", "PageIndex"}) {
    EXPECT_FALSE(zor::FrameWindowWidget<float>::isWidgetAspectVariable(String(other))) << other;
  }
}

}  // namespace frame_window_widget_test
