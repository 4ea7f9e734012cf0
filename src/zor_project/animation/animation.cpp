/*
 * Holds the parts of the "actions" entry that need no element type, and instantiates the templates
 * for float and double. Writing flattens the map into a temporary list without its keys; reading
 * rebuilds the map from the names the actions carry.
 */
#include "zor_project/animation/animation.h"

#include "zor_common/text/text_escaping.h"

namespace zor {

const String& AnimationActionsEntry::key() {
  static const String s_key("actions");
  return s_key;
}

bool_t AnimationActionsEntry::write(ISerializer* p_serializer, IHashMapOfObjects<String>* p_actions,
                                    bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  // Outside the structure pass, the entry is written only in the pass meant for elements. Skipping
  // it is a success, so the other pass goes on.
  if (!p_structurePass && !RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
    return TRUE;
  }
  RefPtr<IListOfObjects> list;
  if (p_actions != nullptr) {
    list = RefPtr<IListOfObjects>::adopt(zor_createObject<IListOfObjects>());
    if (!list) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "tempList != NULL");
    }
    for (auto it = p_actions->begin(); it != p_actions->end(); ++it) {
      list->pushBack(it->m_second);
    }
  }
  if (p_structurePass) {
    p_flag = TRUE;
    return p_serializer->writeHeaderSingleObject<IListOfObjects>(key(), list.get(), p_flag);
  }
  return p_serializer->writeSingleObject<IListOfObjects>(key(), list.get());
}

// The caller adopts the returned map and still has to release p_list itself.
IHashMapOfObjects<String>* AnimationActionsEntry::fileByName(IListOfObjects* p_list,
                                                             const String& (*p_nameOf)(const IObject*)) {
  IHashMapOfObjects<String>* actions = zor_createObject<IHashMapOfObjects<String>>();
  if (actions == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_actions != NULL");
  }
  for (IListOfObjects::iterator it = p_list->begin(); it != p_list->end(); ++it) {
    // Null entries are skipped before p_nameOf, since AnimationLevel::nameOf dereferences the
    // action.
    if (*it == nullptr) {
      continue;
    }
    const String& name = p_nameOf(*it);
    if (!actions->pushBack(name, *it, nullptr)) {
      ZOR_LOG_WARN("Animation action %s is stored twice, the later one is dropped", zor_escapeLogText(name).getData());
    }
  }
  return actions;
}

// The header declares both Animation types extern, so their members are emitted here.
template class AnimationNode<float>;
template class AnimationNode<double>;
template class AnimationAction<float>;
template class AnimationAction<double>;
template class Animation<float>;
template class Animation<double>;

}  // namespace zor
