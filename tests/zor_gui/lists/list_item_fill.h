// A list item and a list column filled away from their defaults in every field they keep, for the
// module's every-class walk and their own tests: a field a copy, a clone or a round trip loses
// shows there.
#pragma once

#include "zor_common/gui/i_list_column_2d.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_gui/widgets/widget_item_test_support.h"

namespace zor_gui_test {

// The fields an item and a column share.
template <typename I>
void fillListCaption(I* p_entry) {
  p_entry->setText(zor::String("Display 2"));
  p_entry->setTextColor(zor::ColorRGBA<float>(0.25f, 0.5f, 0.75f, 1.0f));
  p_entry->setTextFont(zor::FontDescription(zor::String("Liberation Serif"), 12.5f, TRUE, FALSE, TRUE, FALSE));
  p_entry->getMutableIconSize().width = 24;
  p_entry->getMutableIconSize().height = 20;
  p_entry->setIconColor(zor::ColorRGBA<float>(0.5f, 0.5f, 0.5f, 0.5f));
  p_entry->setIconImageGUIDRef(zor_makeGUID("5d6e7f80-91a2-4b3c-8d4e-5f60718293a4"));
  p_entry->setIconImageSubDataID(3);
  p_entry->setIconClickImageGUIDRef(zor_makeGUID("7e8f90a1-b2c3-4d5e-8f60-718293a4b5c6"));
  p_entry->setIconSelectedGrayImageGUIDRef(zor_makeGUID("6e7f8091-a2b3-4c4d-9e5f-60718293a4b5"));
  p_entry->setIconSelectedGrayImageSubDataID(9);
  p_entry->setBehavior(zor::ListItemBehaviorEnum::SELECTION);
  p_entry->setStatus(zor::ListItemStatusEnum::CHECK);
}

template <typename T>
void fillListItem(zor::IListItem<T>* p_item) {
  fillWidgetItemFields(p_item);
  fillListCaption(p_item);
  p_item->setCustomTextColor(TRUE);
  p_item->setCustomTextFont(TRUE);
}

template <typename T>
void fillListColumn(zor::IListColumn2D<T>* p_column) {
  fillWidgetItemFields(p_column);
  fillListCaption(p_column);
}

}  // namespace zor_gui_test
