// A list item for tests of what stands on list items: a real widget item (and through it a real
// view item, so a container view unfolds it) handed out as IListItem<T>, answering the list item's
// class test, keeping a behaviour and a status and logging each setStatus as "name:index=status".
// The item's own look operations answer defaults and store nothing.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "zor_common/base/guid.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/wrappers/w_widget_item.h"

namespace zor_gui_test {

namespace recording_list_item_detail {

template <typename R>
R answer() {
  if constexpr (std::is_void_v<R>) {
    return;
  } else if constexpr (std::is_reference_v<R>) {
    static std::remove_cvref_t<R> s_value{};
    return s_value;
  } else {
    return R{};
  }
}

// The operations' own types are written as the interface names them.
using namespace zor;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

// The list item level's operations, answering defaults.
template <typename T>
class DefaultListItemLevel : public zor::WWidgetItemT<T, zor::IListItem<T>, zor::IWidgetItem<T>> {
 public:
#define ZOR_DEFAULT_LIST_ITEM_OP(p_kind, p_return, p_name, p_params, p_args, p_const) \
  ZOR_DEFAULT_LIST_ITEM_OP_##p_kind(p_return, p_name, p_params, p_const)
#define ZOR_DEFAULT_LIST_ITEM_OP_REDECLARED(p_return, p_name, p_params, p_const)
#define ZOR_DEFAULT_LIST_ITEM_OP_PLAIN(p_return, p_name, p_params, p_const) \
  p_return p_name p_params p_const override { return answer<p_return>(); }
  ZOR_LIST_ITEM_OPERATIONS(ZOR_DEFAULT_LIST_ITEM_OP)
#undef ZOR_DEFAULT_LIST_ITEM_OP_PLAIN
#undef ZOR_DEFAULT_LIST_ITEM_OP_REDECLARED
#undef ZOR_DEFAULT_LIST_ITEM_OP
};

#pragma GCC diagnostic pop

}  // namespace recording_list_item_detail

template <typename T>
class RecordingListItem final : public recording_list_item_detail::DefaultListItemLevel<T> {
 public:
  // p_log (kept by the caller) receives the status changes; null records nothing.
  RecordingListItem(const char* p_name, uint32_t p_index, zor::ListItemBehaviorEnum p_behavior,
                    std::vector<std::string>* p_log)
      : m_behavior(p_behavior), m_log(p_log) {
    this->initObjectInterface();
    this->setName(zor::String(p_name));
    this->setIndex(p_index);
  }

  zor::bool_t findClassGUID(const zor::GUID_t& p_classGUID) const override {
    return p_classGUID == ZOR_LIST_ITEM_CLASS_GUID || recording_list_item_detail::DefaultListItemLevel<T>::findClassGUID(p_classGUID);
  }
  zor::ListItemBehaviorEnum getBehavior() const override { return m_behavior; }
  void setBehavior(zor::ListItemBehaviorEnum p_behavior) override { m_behavior = p_behavior; }
  zor::ListItemStatusEnum getStatus() const override { return m_status; }
  void setStatus(zor::ListItemStatusEnum p_status) override {
    m_status = p_status;
    if (m_log != nullptr) {
      m_log->push_back(std::string(this->getName().getData()) + ":" + std::to_string(this->getIndex()) + "=" +
                       std::to_string(static_cast<int>(p_status)));
    }
  }

 private:
  zor::ListItemBehaviorEnum m_behavior;
  zor::ListItemStatusEnum m_status = zor::ListItemStatusEnum::NORMAL;
  std::vector<std::string>* m_log;
};

}  // namespace zor_gui_test
