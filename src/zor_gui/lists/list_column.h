// ListColumn2D<T>: one column of a list view, the data of the button that shows its header: a
// caption with its colour and font, an icon with its size, colour and an image for each of ten
// states, a behaviour and a check status. It makes a button for a caller that shows headers and,
// while it is dirty, copies itself into that button; every setter stores and marks it dirty. It
// stands on the column base through its wrapper.
#pragma once

#include "zor_common/gui/i_list_column_2d.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/wrappers/w_widget_column_2d.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_gui/lists/list_item.h"
#include "zor_gui/widgets/outer_interface.h"

namespace zor {

// The fields in key order after the column base's: an item's without the two custom flags.
template <typename T>
struct ListColumn2DLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("ListColumn2D", ZOR_LIST_COLUMN_2D_CLASS_GUID, T)

#define ZOR_LIST_COLUMN_2D_FIELDS(p_row) \
  ZOR_LIST_ITEM_CAPTION_ROWS(p_row)      \
  ZOR_LIST_ITEM_IMAGE_ROWS(p_row)        \
  ZOR_LIST_ITEM_CHECK_ROWS(p_row)
  ZOR_RECORD_FIELDS(ListColumn2DLevel, ZOR_LIST_COLUMN_2D_FIELDS)
#undef ZOR_LIST_COLUMN_2D_FIELDS
};

template <typename T>
class ListColumn2D;

template <typename T>
using ListColumn2DBase =
    WrapperLevelT<ListColumn2D<T>, WWidgetColumn2DT<T, IListColumn2D<T>, IWidgetColumn2D<T>>, ListColumn2DLevel<T>>;

template <typename T>
class ListColumn2D : public ListColumn2DBase<T> {
  typedef ListColumn2DBase<T> Helper;

 public:
  ZOR_LIST_ITEM_HAND_ACCESSORS

  // A button of T, for which the GUI engine raises no Load event.
  IElement2D<T>* createInstanceElementToMatchItem() override;
  // Only while the column is dirty, and only into a button: the caption and the icon, then the
  // nine other images' parts and the icon's sub-image under the button's update lock, so they
  // flag nothing, then the icon's GUID without it, which flags every image of the button for its
  // next aspect update; the behaviour, the status and its state part as an item's. Then, into
  // any element, the column base's update. The dirty flag stays set: the caller clears it.
  bool_t updateInstanceElementToMatchItem(IElement2D<T>* p_element) override;
  ListColumn2DReserved<T>* getListColumn2DReserved() const override { return this->getLevelReserved(); }

  // The base's, then the ten images' GUIDs under "Textures".
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override;
  // The base's, then every image GUID that p_map holds; the column is not marked dirty.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;

 private:
  IListColumn2D<T>* top() const { return zor_getOuterInterface<IListColumn2D<T>>(this); }
  void copyToButton(IButtonWidget<T>* p_button) const;
};

extern template class ListColumn2D<float>;
extern template class ListColumn2D<double>;

}  // namespace zor
