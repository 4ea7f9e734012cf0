// The frame window, the docking layout, the MDI client and the progress bar filled away from
// their defaults in every field they keep, for the gui module's every-class walk, and the XML
// documents their tests edit.
#pragma once

#include <initializer_list>
#include <string>

#include "zor_common/gui/i_frame_window_widget.h"
#include "zor_common/runtime/data_file.h"

#include "zor_common/gui/i_docking_layout_widget.h"
#include "zor_common/gui/i_mdi_client_widget.h"
#include "zor_common/gui/i_progress_bar_widget.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_gui_test {

// A widget of a class that keeps nothing of its own, filled as a plain widget.
template <template <typename> class I, typename T>
void fillAsWidget(I<T>* p_widget) {
  fillWidget<T>(p_widget);
}

// Seventeen horizontal separators, one past what the look shows, and one vertical.
template <typename T>
void fillDockingLayout(zor::IDockingLayoutWidget<T>* p_layout) {
  fillWidget<T>(p_layout);
  zor::Array<zor::ExtPositionY<T>> rows;
  for (int i = 0; i < 17; ++i) {
    rows.pushBack(zor::ExtPositionY<T>(T(0.1) * T(i + 1), static_cast<unsigned char>(128 + (i % 16))));
  }
  p_layout->setHSeparators(rows);
  zor::Array<zor::ExtPositionX<T>> columns;
  columns.pushBack(zor::ExtPositionX<T>(T(-3.5), 1));
  p_layout->setVSeparators(columns);
  p_layout->setThickness(T(2.5));
}

template <typename T>
void fillFrameWindow(zor::IFrameWindowWidget<T>* p_window) {
  fillWidget<T>(p_window);
  p_window->setTitle(zor::String("Sessions"));
  p_window->setTitleColor(zor::ColorRGBA<float>(0.5f, 0.25f, 0.125f, 0.75f));
  p_window->setTitleFont(zor::FontDescription(zor::String("DejaVu Serif"), 13.5f, TRUE, FALSE, TRUE, FALSE));
  p_window->setBackgroundColor(zor::ColorRGBA<float>(0.1f, 0.2f, 0.3f, 0.4f));
  p_window->setBackgroundImageGUIDRef(zor_makeGUID("3c4d5e6f-7a8b-4c9d-8e0f-1a2b3c4d5e6f"));
  p_window->setBackgroundImageSubDataID(7);
  p_window->setBackgroundType(zor::BackgroundTypeEnum::COLOR_IMAGE);
  p_window->setMinimizeButton(FALSE);
  p_window->setExitButton(FALSE);
  p_window->setMinimized(TRUE);
}

// The XML document of p_object without the elements named p_keys, loaded again; null when it
// does not load.
inline zor::IObject* reloadXmlWithout(zor::IObject* p_object, std::initializer_list<const char*> p_keys) {
  zor::Array<unsigned char> bytes;
  EXPECT_TRUE(zor_saveToData(p_object, bytes, zor::String("xml"), FALSE, zor::String()));
  std::string xml(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
  for (const char* key : p_keys) {
    const size_t open = xml.find(std::string("<") + key + " ");
    const size_t openBare = xml.find(std::string("<") + key + ">");
    const size_t at = open < openBare ? open : openBare;
    EXPECT_NE(at, std::string::npos) << key << " in " << xml;
    if (at == std::string::npos) {
      continue;
    }
    const std::string close = std::string("</") + key + ">";
    const size_t closing = xml.find(close, at);
    const size_t selfClosing = xml.find("/>", at);
    const size_t nextOpen = xml.find('<', at + 1);
    const size_t end = selfClosing < nextOpen ? selfClosing + 2 : closing + close.size();
    xml.erase(at, end - at);
  }
  zor::Array<unsigned char> edited;
  for (char c : xml) {
    edited.pushBack(static_cast<unsigned char>(c));
  }
  return zor_loadFromData(edited, zor::String("xml"), zor::String());
}

}  // namespace zor_gui_test
