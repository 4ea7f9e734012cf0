// Check groups: what checking one member of a group of buttons or list items does to the others.
// A check box toggles; an option checks itself and unchecks the other options of its run between
// separators; a selection is checked alone (NONE), toggled (CONTROL) or extended from the anchor,
// the member checked last, to itself (SHIFT). The rules are the same for the buttons of a parent
// element, whose anchor the parent keeps, and for the list items of a container view, whose
// anchor and list of checked items the view's companion keeps; the two differ only in how a
// member's role and status are read and set, which a CheckGroup supplies.
#pragma once

#include <cstdint>
#include <vector>

#include "zor_common/base/types.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/project/i_container_view_element_2d.h"

namespace zor {

class IObject;

// What a member's behaviour means to a check.
enum class CheckRoleEnum : uint8_t { NORMAL, OPTION, CHECK, SELECTION, SEPARATOR };

// The members of one group in display order (entries that take no part left out) and how they are
// read and changed. setChecked is called only for a member that has not the status already.
class CheckGroup {
 public:
  virtual ~CheckGroup() = default;

  virtual CheckRoleEnum getRole(IObject* p_member) const = 0;
  // Whether the member's status is exactly CHECK (p_checked) or NORMAL; a status read from a file
  // may be neither.
  virtual bool_t hasStatus(IObject* p_member, bool_t p_checked) const = 0;
  virtual void setChecked(IObject* p_member, bool_t p_checked) = 0;
  // Borrowed; null when there is none.
  virtual IObject* getAnchor() const = 0;
  virtual void setAnchor(IObject* p_member) = 0;

  std::vector<IObject*> m_members;
};

// Applies a check of p_target (one of the members) by its role and p_mode. A SHIFT range with no
// anchor, with the target as its anchor, or with an anchor that is no longer a member checks the
// target alone.
void zor_checkGroupMember(CheckGroup& p_group, IObject* p_target, SelectionModeEnum p_mode);

// The list item behind p_object when it is one (class test, so derived items count), else null.
template <typename T>
IListItem<T>* zor_asListItem(IObject* p_object);

// Checks (p_checked TRUE, by the item's behaviour and p_mode) or unchecks p_item among the
// unfolded items of p_view, keeping the view's anchor, then rebuilds the view's list of checked
// items: the list items whose status is CHECK, in display order. Unchecking only sets the item
// NORMAL and takes it out of that list. Without unfolded items nothing happens.
template <typename T>
void zor_checkContainerViewItem(IContainerViewElement2D<T>* p_view, IListItem<T>* p_item, bool_t p_checked,
                                SelectionModeEnum p_mode);

// Sets every list item among the unfolded items of p_view NORMAL and drops the view's list of
// checked items; the anchor stays.
template <typename T>
void zor_uncheckContainerViewItems(IContainerViewElement2D<T>* p_view);

}  // namespace zor
