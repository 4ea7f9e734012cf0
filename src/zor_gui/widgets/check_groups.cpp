/*
 * Applies the checking rules to a group of members that it knows just through the CheckGroup
 * interface, so buttons and list items share them. zor_checkGroupMember picks a rule from the
 * target's role, and for selection members from the mode too. The rules change statuses and move
 * the anchor, the member from which the next range is measured. For container views, ViewItemGroup
 * adapts the list items, and the view's list of checked items is brought into line after the
 * statuses have changed.
 */
#include "zor_gui/widgets/check_groups.h"

#include <algorithm>

#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/class_guids_gui.h"

namespace zor {

namespace {

// Checking makes the target the anchor and unchecking clears it, so a range request that follows
// an uncheck starts at its own target.
void toggle(CheckGroup& p_group, IObject* p_target) {
  // The status is read before it changes.
  if (!p_group.hasStatus(p_target, FALSE)) {
    p_group.setChecked(p_target, FALSE);
    p_group.setAnchor(nullptr);
  } else {
    p_group.setChecked(p_target, TRUE);
    p_group.setAnchor(p_target);
  }
}

// Members that already have the status are skipped, which avoids needless setStatus calls.
void check(CheckGroup& p_group, IObject* p_member, bool_t p_checked) {
  if (!p_group.hasStatus(p_member, p_checked)) {
    p_group.setChecked(p_member, p_checked);
  }
}

// Lets a range run across options, check members and separators without changing them.
void checkIfSelection(CheckGroup& p_group, IObject* p_member) {
  if (p_group.getRole(p_member) == CheckRoleEnum::SELECTION) {
    check(p_group, p_member, TRUE);
  }
}

// Every selection member from the target to the anchor, both included, in display order.
void checkRange(CheckGroup& p_group, IObject* p_target) {
  const std::vector<IObject*>& members = p_group.m_members;
  // Read before the end of the function replaces it with the target.
  IObject* anchor = p_group.getAnchor();
  // An anchor that left the group would open a range that never closes.
  if (anchor == nullptr || anchor == p_target || std::find(members.begin(), members.end(), anchor) == members.end()) {
    // This also covers target and anchor being the same member: a single end would open the range
    // in the loop and nothing would close it.
    checkIfSelection(p_group, p_target);
    p_group.setAnchor(p_target);
    return;
  }
  // The target may lie before or after the anchor, so whichever comes first opens the range. With
  // members A B C D, anchor D and target B, A is skipped, B opens, C is inside, and D is checked
  // and ends the loop.
  bool_t inside = FALSE;
  for (IObject* member : members) {
    const bool_t end = member == p_target || member == anchor;
    if (!end && !inside) {
      continue;
    }
    checkIfSelection(p_group, member);
    if (end && inside) {
      break;
    }
    inside = inside || end;
  }
  // The next range starts from this target. Members outside the range keep their status, so
  // successive ranges add up.
  p_group.setAnchor(p_target);
}

// Other selection members are unchecked across the whole group, separators included; options and
// check members keep their status.
void checkAlone(CheckGroup& p_group, IObject* p_target) {
  for (IObject* member : p_group.m_members) {
    if (member == p_target) {
      check(p_group, member, TRUE);
      p_group.setAnchor(member);
    } else if (p_group.getRole(member) == CheckRoleEnum::SELECTION) {
      check(p_group, member, FALSE);
    }
  }
}

// The run of members between the separators around the target.
void checkOption(CheckGroup& p_group, IObject* p_target) {
  const std::vector<IObject*>& members = p_group.m_members;
  const auto target = std::find(members.begin(), members.end(), p_target);
  // Without a place in the group there is no run to search, so nothing changes.
  if (target == members.end()) {
    return;
  }
  // In the members A B | C D, where the bar is a separator, target D moves start back to C. The
  // forward pass then ends at the end of the list, and A and B keep their status.
  auto start = target;
  while (start != members.begin() && p_group.getRole(*(start - 1)) != CheckRoleEnum::SEPARATOR) {
    --start;
  }
  for (auto it = start; it != members.end(); ++it) {
    const CheckRoleEnum role = p_group.getRole(*it);
    if (role == CheckRoleEnum::SEPARATOR) {
      break;
    }
    // The target is checked even if it already was the chosen option, so a request can't leave the
    // run without one.
    if (*it == p_target) {
      check(p_group, *it, TRUE);
      p_group.setAnchor(*it);
    } else if (role == CheckRoleEnum::OPTION) {
      check(p_group, *it, FALSE);
    }
  }
}

// The list items of a container view: roles and statuses are the items' own.
template <typename T>
class ViewItemGroup final : public CheckGroup {
 public:
  explicit ViewItemGroup(ContainerViewReserved* p_view) : m_view(p_view) {}

  CheckRoleEnum getRole(IObject* p_member) const override {
    switch (item(p_member)->getBehavior()) {
      case ListItemBehaviorEnum::OPTION:
        return CheckRoleEnum::OPTION;
      case ListItemBehaviorEnum::CHECK:
        return CheckRoleEnum::CHECK;
      case ListItemBehaviorEnum::SELECTION:
        return CheckRoleEnum::SELECTION;
      // Here a separator is a list item with that behaviour, not an object of another class as
      // among buttons.
      case ListItemBehaviorEnum::SEPARATOR:
        return CheckRoleEnum::SEPARATOR;
      default:
        return CheckRoleEnum::NORMAL;
    }
  }
  bool_t hasStatus(IObject* p_member, bool_t p_checked) const override {
    return item(p_member)->getStatus() == (p_checked ? ListItemStatusEnum::CHECK : ListItemStatusEnum::NORMAL);
  }
  void setChecked(IObject* p_member, bool_t p_checked) override {
    item(p_member)->setStatus(p_checked ? ListItemStatusEnum::CHECK : ListItemStatusEnum::NORMAL);
  }
  IObject* getAnchor() const override { return m_view->getLastCheckedItem(FALSE); }
  void setAnchor(IObject* p_member) override { m_view->setLastCheckedItem(p_member); }

 private:
  // Members are list items by construction.
  static IListItem<T>* item(IObject* p_member) { return static_cast<IListItem<T>*>(p_member); }

  ContainerViewReserved* m_view;
};

// The list items among the unfolded items, in display order.
template <typename T>
void collectListItems(IArrayOfObjects* p_items, std::vector<IObject*>& p_out) {
  const uint64_t size = p_items->getSize();
  IObject** data = p_items->getData();
  for (uint64_t i = 0; i < size; ++i) {
    // Null entries and other kinds of items are left out. What remains has passed the cast, which
    // the unchecked static_cast in ViewItemGroup relies on.
    IListItem<T>* item = zor_asListItem<T>(data[i]);
    if (item != nullptr) {
      p_out.push_back(item);
    }
  }
}

}  // namespace

// The mode matters for selection members alone. Normal members and separators ignore the request.
void zor_checkGroupMember(CheckGroup& p_group, IObject* p_target, SelectionModeEnum p_mode) {
  switch (p_group.getRole(p_target)) {
    case CheckRoleEnum::SELECTION:
      if (p_mode == SelectionModeEnum::SHIFT) {
        checkRange(p_group, p_target);
      } else if (p_mode == SelectionModeEnum::CONTROL) {
        toggle(p_group, p_target);
      } else {
        checkAlone(p_group, p_target);
      }
      break;
    case CheckRoleEnum::OPTION:
      checkOption(p_group, p_target);
      break;
    case CheckRoleEnum::CHECK:
      toggle(p_group, p_target);
      break;
    default:
      break;
  }
}

template <typename T>
IListItem<T>* zor_asListItem(IObject* p_object) {
  // The cast comes after the class test because a list item of the other coordinate type passes
  // the test but must still give null.
  return p_object != nullptr && p_object->findClassGUID(ZOR_LIST_ITEM_CLASS_GUID)
             ? dynamic_cast<IListItem<T>*>(p_object)
             : nullptr;
}

template <typename T>
void zor_checkContainerViewItem(IContainerViewElement2D<T>* p_view, IListItem<T>* p_item, bool_t p_checked,
                                SelectionModeEnum p_mode) {
  IArrayOfObjects* items = p_view->getUnfoldedViewItems(FALSE);
  if (items == nullptr) {
    return;
  }
  ContainerViewReserved* view = p_view->getContainerViewElement2DReserved();
  // Unchecking concerns this one item, so it is taken out of the checked list directly. The other
  // statuses and the anchor stay as they are.
  if (!p_checked) {
    p_item->setStatus(ListItemStatusEnum::NORMAL);
    IListOfObjects* checked = const_cast<IListOfObjects*>(view->getCheckedItems());
    if (checked != nullptr) {
      IListOfObjects::iterator found = checked->find(p_item);
      if (found != checked->end()) {
        checked->remove(found);
      }
    }
    return;
  }
  ViewItemGroup<T> group(view);
  collectListItems<T>(items, group.m_members);
  zor_checkGroupMember(group, p_item, p_mode);
  // One request can change many statuses, so the list is rebuilt from them and not patched. It
  // ends up in display order and holds checked items of any role, as far as they are unfolded.
  view->clearCheckedItems();
  IListOfObjects* checked = view->getMutableCheckedItems(FALSE);
  for (IObject* member : group.m_members) {
    if (group.hasStatus(member, TRUE)) {
      (void)checked->pushBack(member);
    }
  }
}

template <typename T>
void zor_uncheckContainerViewItems(IContainerViewElement2D<T>* p_view) {
  IArrayOfObjects* items = p_view->getUnfoldedViewItems(FALSE);
  if (items != nullptr) {
    std::vector<IObject*> members;
    collectListItems<T>(items, members);
    // The group's own member list stays empty, since check needs just the member that it is given.
    ViewItemGroup<T> group(p_view->getContainerViewElement2DReserved());
    for (IObject* member : members) {
      check(group, member, FALSE);
    }
  }
  // Runs even when the view has no unfolded items, so the checked list is emptied in either case.
  p_view->getContainerViewElement2DReserved()->clearCheckedItems();
}

// The template bodies are defined here, so other source files depend on these instances for both
// coordinate types.
#define ZOR_CHECK_GROUPS_INSTANCE(p_type)                                                                         \
  template IListItem<p_type>* zor_asListItem<p_type>(IObject*);                                                   \
  template void zor_checkContainerViewItem<p_type>(IContainerViewElement2D<p_type>*, IListItem<p_type>*, bool_t, \
                                                   SelectionModeEnum);                                             \
  template void zor_uncheckContainerViewItems<p_type>(IContainerViewElement2D<p_type>*);
ZOR_CHECK_GROUPS_INSTANCE(float)
ZOR_CHECK_GROUPS_INSTANCE(double)
#undef ZOR_CHECK_GROUPS_INSTANCE

}  // namespace zor
