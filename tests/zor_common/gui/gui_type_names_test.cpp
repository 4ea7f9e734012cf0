// The gui interfaces' type names, built once each under the runtime's one-time guard: two threads
// making the first call get the same object.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/gui/i_screen_gui_engine.h"

namespace gui_type_names_test {

TEST(GuiTypeNames, TwoThreadsMakingTheFirstCallGetOneName) {
  const zor::String* first[2] = {nullptr, nullptr};
  const zor::String* second[2] = {nullptr, nullptr};
  std::thread a([&] {
    first[0] = &zor_getNameAssociatedToType<zor::ITextBoxWidget<double>>();
    second[0] = &zor_getNameAssociatedToType<zor::IScreenGuiEngine>();
  });
  std::thread b([&] {
    first[1] = &zor_getNameAssociatedToType<zor::ITextBoxWidget<double>>();
    second[1] = &zor_getNameAssociatedToType<zor::IScreenGuiEngine>();
  });
  a.join();
  b.join();
  EXPECT_EQ(first[0], first[1]);
  EXPECT_EQ(second[0], second[1]);
  EXPECT_EQ(std::string(first[0]->getData()), "TextBoxWidget{double}");
  EXPECT_EQ(std::string(second[0]->getData()), "ScreenGuiEngine");
}

}  // namespace gui_type_names_test
