// The container's stored form: the column list, the item list, then its stored values in the
// order of its rows. Page files are untrusted: a list holds only view columns or view items of the
// element's own instance (any other class is refused by GUID before it is made, under a peer's
// restricted reader, and refused after it under a file's), no null entry, and an item tree at most
// MAX_TREE_DEPTH levels deep; a margin, limit or offset that is not finite keeps its default. An
// enumeration that a document lacks keeps its default.
#include <cmath>
#include <tuple>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/layout/enum_text_converter.h"
#include "zor_common/project/i_view_column.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_project/animation/animation_collections.h"
#include "zor_project/views/container_view_element.h"

namespace zor {

namespace {

struct ContainerViewKeys {
  String m_columns = String("columns");
  String m_viewItems = String("viewItems");
};

const ContainerViewKeys& containerViewKeys() {
  static const ContainerViewKeys* const s_keys = new ContainerViewKeys();
  return *s_keys;
}

template <typename T>
bool isContainerColumn(const IObject* p_item) {
  return p_item->findClassGUID(ZOR_VIEW_COLUMN_CLASS_GUID) && dynamic_cast<const IViewColumn<T>*>(p_item) != nullptr;
}

template <typename T>
bool isContainerItem(const IObject* p_item) {
  return p_item->findClassGUID(ZOR_VIEW_ITEM_CLASS_GUID) && dynamic_cast<const IViewItem<T>*>(p_item) != nullptr;
}

// A list of p_key whose entries p_accepts takes, none null; under a restricted reader its entries
// may only be of the class p_items names. *p_read is null when the key is absent.
bool_t readContainerList(IDeserializer* p_deserializer, const String& p_key, bool (*p_accepts)(const IObject*),
                         const AllowedClasses* p_items, IListOfObjects** p_read) {
  IListOfObjects* read = nullptr;
  if (!AnimationCollections::readList(p_deserializer, p_key, p_accepts, &read, p_items)) {
    return FALSE;
  }
  if (read == nullptr) {
    return TRUE;
  }
  uint64_t entry = 0;
  for (IListOfObjects::const_iterator it = read->beginConst(); it != read->endConst(); ++it, ++entry) {
    if (*it == nullptr) {
      ZOR_LOG_WARN("Entry %llu under %s is null, read refused", static_cast<unsigned long long>(entry),
                   p_key.getData());
      read->release();
      return FALSE;
    }
  }
  *p_read = read;
  return TRUE;
}

// FALSE when an item of p_items has descendants more than p_levelsLeft levels below the list.
template <typename T>
bool withinDepth(const IListOfObjects* p_items, uint32_t p_levelsLeft) {
  if (p_items == nullptr) {
    return true;
  }
  for (IListOfObjects::const_iterator it = p_items->beginConst(); it != p_items->endConst(); ++it) {
    const IViewItem<T>* item = *it != nullptr ? dynamic_cast<const IViewItem<T>*>(*it) : nullptr;
    if (item == nullptr || item->getNodes() == nullptr || item->getNodes()->getSize() == 0) {
      continue;
    }
    if (p_levelsLeft == 0 || !withinDepth<T>(item->getNodes(), p_levelsLeft - 1)) {
      return false;
    }
  }
  return true;
}

template <typename V>
bool isFiniteValue(const V& p_value) {
  if constexpr (std::is_floating_point_v<V>) {
    return std::isfinite(p_value);
  } else {
    return std::isfinite(p_value.x) && std::isfinite(p_value.y);
  }
}

// One row read: an enumeration only when present; a coordinate or an offset only when finite.
template <typename Level, typename Row>
bool_t readContainerRow(Level& p_level, const Row& p_row, IDeserializer* p_deserializer) {
  typedef typename Row::Type Type;
  typedef typename Level::CoordinateType T;
  if constexpr (std::is_enum_v<Type>) {
    bool_t found = FALSE;
    uint8_t value = 0;
    if (!p_deserializer->readSingleUInt8Variable(p_row.m_key, found, value, p_row.m_converter)) {
      return FALSE;
    }
    if (found) {
      p_level.*p_row.m_member = static_cast<Type>(static_cast<int32_t>(value));
    }
    return TRUE;
  } else if constexpr (std::is_same_v<Type, T> || std::is_same_v<Type, Vector2<T>>) {
    Type& field = p_level.*p_row.m_member;
    const Type kept = field;
    if (!p_row.read(p_level, p_deserializer)) {
      field = kept;
      return FALSE;
    }
    if (!isFiniteValue(field)) {
      ZOR_LOG_WARN("The stored %s is not finite, its default is kept", p_row.m_key.getData());
      field = kept;
    }
    return TRUE;
  } else {
    return p_row.read(p_level, p_deserializer);
  }
}

// One row written. The text formats have no spelling for a number that is not finite (what they
// write for one reads back as 0), so there a coordinate or an offset that is not finite is
// written as its default, with a WARN, and reads back as that; the binary formats store it as it
// is and their read keeps the default.
template <typename Level, typename Record, typename Kind>
bool_t writeContainerRow(const Level& p_level, const RecordFieldRow<Record, Kind>& p_row, ISerializer* p_serializer,
                         bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  typedef typename Kind::Type Type;
  typedef typename Level::CoordinateType T;
  if constexpr (std::is_same_v<Type, T> || std::is_same_v<Type, Vector2<T>>) {
    if (!p_serializer->isBinary() && !isFiniteValue(p_level.*p_row.m_member)) {
      if (!p_structurePass && RecordFields::isWrittenInPass(p_serializer, p_row.m_role, p_attributePass)) {
        ZOR_LOG_WARN("The %s is not finite, which this format cannot store: its default is written",
                     p_row.m_key.getData());
      }
      return Kind::write(p_serializer, p_row.m_key, p_row.m_initial, p_row.m_converter, p_row.m_role,
                         p_attributePass, p_structurePass, p_flag);
    }
  }
  return p_row.write(p_level, p_serializer, p_attributePass, p_structurePass, p_flag);
}

bool_t writeContainerList(ISerializer* p_serializer, const String& p_key, const IListOfObjects* p_list,
                          bool_t p_shared, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  // A shared list is its owner's to store.
  IListOfObjects* stored = p_shared ? nullptr : const_cast<IListOfObjects*>(p_list);
  if (p_structurePass) {
    p_flag = TRUE;
    return p_serializer->writeHeaderSingleObject<IListOfObjects>(p_key, stored, p_flag);
  }
  if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleObject<IListOfObjects>(p_key, stored);
}

}  // namespace

// The converters live until the process ends: the serializers may convert until the very end.
bool_t ContainerViewSteps::convertViewMode(String& p_text, uint8_t& p_value, bool_t p_toValue) {
  static const char* const s_names[] = {zor_getViewModeString(ViewModeEnum::ICONS),
                                        zor_getViewModeString(ViewModeEnum::ROWS),
                                        zor_getViewModeString(ViewModeEnum::ROWS_COLUMNS)};
  static EnumTextConverter* const s_converter = new EnumTextConverter(s_names, 3, nullptr);
  return s_converter->convert(p_text, p_value, p_toValue);
}

bool_t ContainerViewSteps::convertTreeViewMode(String& p_text, uint8_t& p_value, bool_t p_toValue) {
  static const char* const s_names[] = {zor_getTreeViewModeString(TreeViewModeEnum::NONE),
                                        zor_getTreeViewModeString(TreeViewModeEnum::INDENTATION),
                                        zor_getTreeViewModeString(TreeViewModeEnum::EXPLORER)};
  static EnumTextConverter* const s_converter = new EnumTextConverter(s_names, 3, nullptr);
  return s_converter->convert(p_text, p_value, p_toValue);
}

template <typename T>
bool_t ContainerViewElement2DLevel<T>::readSerialized_This(IDeserializer* p_deserializer) {
  static const GUID_t s_column = ZOR_VIEW_COLUMN_CLASS_GUID;
  static const GUID_t s_item = ZOR_VIEW_ITEM_CLASS_GUID;
  static const AllowedClasses s_columns = {&s_column, 1, nullptr, TRUE};
  static const AllowedClasses s_items = {&s_item, 1, nullptr, TRUE};
  const ContainerViewKeys& keys = containerViewKeys();
  IListOfObjects* columns = nullptr;
  if (!readContainerList(p_deserializer, keys.m_columns, &isContainerColumn<T>, &s_columns, &columns)) {
    return FALSE;
  }
  holdList(m_columns, m_columnsByReference, nullptr, FALSE);
  m_columns = columns;
  IListOfObjects* items = nullptr;
  if (!readContainerList(p_deserializer, keys.m_viewItems, &isContainerItem<T>, &s_items, &items)) {
    return FALSE;
  }
  if (items != nullptr && !withinDepth<T>(items, ContainerViewSteps::MAX_TREE_DEPTH - 1)) {
    ZOR_LOG_WARN("The stored view items go deeper than %u levels, read refused", ContainerViewSteps::MAX_TREE_DEPTH);
    items->release();
    return FALSE;
  }
  holdList(m_viewItems, m_viewItemsByReference, nullptr, FALSE);
  m_viewItems = items;
  return std::apply(
             [&](const auto&... p_rows) {
               return ((readContainerRow(*this, p_rows, p_deserializer) != FALSE) && ...);
             },
             getRecordFields())
             ? TRUE
             : FALSE;
}

template <typename T>
bool_t ContainerViewElement2DLevel<T>::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                            bool_t p_structurePass, bool_t& p_flag) const {
  const ContainerViewKeys& keys = containerViewKeys();
  return writeContainerList(p_serializer, keys.m_columns, m_columns,
                                                         m_columnsByReference, p_attributePass, p_structurePass,
                                                         p_flag) &&
         writeContainerList(p_serializer, keys.m_viewItems, m_viewItems,
                                                         m_viewItemsByReference, p_attributePass, p_structurePass,
                                                         p_flag) &&
         std::apply(
             [&](const auto&... p_rows) {
               return ((writeContainerRow(*this, p_rows, p_serializer, p_attributePass, p_structurePass, p_flag) !=
                        FALSE) &&
                       ...);
             },
             getRecordFields());
}

template bool_t ContainerViewElement2DLevel<float>::readSerialized_This(IDeserializer*);
template bool_t ContainerViewElement2DLevel<double>::readSerialized_This(IDeserializer*);
template bool_t ContainerViewElement2DLevel<float>::writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) const;
template bool_t ContainerViewElement2DLevel<double>::writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) const;

}  // namespace zor
