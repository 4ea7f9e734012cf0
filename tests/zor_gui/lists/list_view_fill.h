// The list view filled away from its defaults in every field it keeps, for the module's walk: a
// field a copy, a clone or a round trip loses shows there. Its lists are its own, each holding one
// filled item or column, so the held lists' readers and writers run with their entries.
#pragma once

#include "zor_common/gui/i_list_view_widget.h"
#include "zor_gui/lists/list_item_fill.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_gui_test {

template <typename T>
void fillListView(zor::IListViewWidget<T>* p_view) {
  using zor::BackgroundTypeEnum;
  using zor::ColorRGBA;
  fillWidget<T>(p_view);
  p_view->setBackgroundColor(ColorRGBA<float>(0.25f, 0.5f, 0.75f, 0.5f));
  p_view->setBackgroundImageGUIDRef(zor_makeGUID("2c2d3e4f-5061-4728-893a-4b5c6d7e8f90"));
  p_view->setBackgroundImageSubDataID(3);
  p_view->setBackgroundType(BackgroundTypeEnum::COLOR_IMAGE);
  p_view->setItemTextColor(ColorRGBA<float>(0.1f, 0.2f, 0.3f, 1.0f));
  p_view->setItemTextFont(zor::FontDescription(zor::String("Mono"), 13.5f, TRUE, FALSE, TRUE, FALSE));
  p_view->setItemBackgroundType(BackgroundTypeEnum::IMAGE);
  p_view->setItemMouseOnBackgroundColor(ColorRGBA<float>(0.5f, 0.5f, 0.5f, 0.5f));
  p_view->setItemSelectedMouseOnBackgroundImageGUIDRef(zor_makeGUID("3c2d3e4f-5061-4728-893a-4b5c6d7e8f90"));
  p_view->setItemSelectedOutOfFocusBackgroundImageSubDataID(9);
  p_view->setItemOutOfFocusTextColor(ColorRGBA<float>(0.9f, 0.8f, 0.7f, 0.6f));
  p_view->setBorder(zor::BorderTypeEnum::THIN);
  p_view->setBehavior(zor::ListViewWidgetBehaviorEnum::ROWS_COLUMNS);
  p_view->setMultiSelection(TRUE);
  zor::IListItem<T>* item = zor_createObject<zor::IListItem<T>>();
  fillListItem<T>(item);
  (void)p_view->getMutableListItems(FALSE)->pushBack(item);
  item->release();
  zor::IListColumn2D<T>* column = zor_createObject<zor::IListColumn2D<T>>();
  fillListColumn<T>(column);
  (void)p_view->getMutableColumns(FALSE)->pushBack(column);
  column->release();
  p_view->setMarginLeft(T(1.5));
  p_view->setMarginRight(T(2.5));
  p_view->setMarginTop(T(3.5));
  p_view->setMarginBottom(T(4.5));
  p_view->setMarginNewline(FALSE);
  p_view->setMarginNewcolumn(FALSE);
  p_view->setMaxHeightInRows(7);
  p_view->setIrregularItems(TRUE);
  p_view->setEditable(FALSE);
  p_view->setHScroll(FALSE);
  p_view->setHScrollAutoHide(FALSE);
  p_view->setVScroll(FALSE);
  p_view->setVScrollAutoHide(FALSE);
  p_view->setLineCounter(TRUE);
  p_view->setMouseWheel(FALSE);
}

}  // namespace zor_gui_test
