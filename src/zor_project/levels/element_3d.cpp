// The 3D level's fields, its companion, its record in the object formats, the matrix walks and
// the copy of another element's actions.
#include "zor_project/levels/element_3d.h"

#include "zor_common/base/log.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/object/object_clone.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/serialization/record_items.h"
#include "zor_project/levels/animation_selection.h"
#include "zor_project/levels/element_levels.h"

namespace zor {

namespace {

struct Element3DKeys {
  String m_transform{"transform"};
  String m_parentTransform{"parentTransform"};
  String m_clearDepthBuffer{"clearDepthBuffer"};
  String m_animation{"animation"};
};

const Element3DKeys& keys() {
  static const Element3DKeys s_keys;
  return s_keys;
}

constexpr RecordFieldRoleEnum CONTENT = RecordFieldRoleEnum::ELEMENT;

}  // namespace

// ---- The level ----

template <typename T>
void Element3DLevel<T>::init_This() {
  m_parentTransform = TRUE;
  m_clearDepthBuffer = FALSE;
  ElementLevels::initAnimation(*this);
  m_updatePending = TRUE;
  m_matrixIndex = 0;
  m_animationState = 0;
  m_engineFlag = 0;
}

template <typename T>
void Element3DLevel<T>::release_This() {
  m_transform.clear();
  m_globalMatrix.setIdentity();
  m_offsetMatrix.setIdentity();
  ElementLevels::drop(m_animation);
  ElementLevels::drop(m_selectedAction);
}

template <typename T>
void Element3DLevel<T>::copy_This(const Element3DLevel& p_src) {
  m_transform = p_src.m_transform;
  m_parentTransform = p_src.m_parentTransform;
  m_clearDepthBuffer = p_src.m_clearDepthBuffer;
  ElementLevels::copyAnimation(*this, p_src);
}

template <typename T>
bool_t Element3DLevel<T>::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                               bool_t p_structurePass, bool_t& p_flag) const {
  const Element3DKeys& k = keys();
  return RecordItems::writeNested(p_serializer, k.m_transform, m_transform, p_attributePass, p_structurePass,
                                  p_flag) &&
         RecordFields::writeBoolean(p_serializer, k.m_parentTransform, m_parentTransform, CONTENT, p_attributePass,
                                    p_structurePass, p_flag) &&
         RecordFields::writeBoolean(p_serializer, k.m_clearDepthBuffer, m_clearDepthBuffer, CONTENT, p_attributePass,
                                    p_structurePass, p_flag) &&
         AnimationSelection::write<T>(p_serializer, k.m_animation, m_animation, p_attributePass, p_structurePass,
                                      p_flag) &&
         ElementLevels::writePlayback(p_serializer, *this, p_attributePass, p_structurePass, p_flag);
}

template <typename T>
bool_t Element3DLevel<T>::readSerialized_This(IDeserializer* p_deserializer) {
  const Element3DKeys& k = keys();
  return RecordItems::readNested(p_deserializer, k.m_transform, m_transform) &&
         RecordFields::readBoolean(p_deserializer, k.m_parentTransform, m_parentTransform) &&
         RecordFields::readBoolean(p_deserializer, k.m_clearDepthBuffer, m_clearDepthBuffer) &&
         AnimationSelection::read<T>(p_deserializer, k.m_animation, m_animation) &&
         ElementLevels::readPlayback(p_deserializer, *this);
}

// ---- The element ----

template <typename T>
template <typename F>
void Element3D<T>::forEachChild3D(F p_do) {
  IListOfObjects* nodes = this->getNodes();
  if (nodes == nullptr) {
    return;
  }
  for (IListOfObjects::const_iterator it = nodes->beginConst(); it != nodes->endConst(); ++it) {
    IElement3D<T>* child = *it != nullptr ? dynamic_cast<IElement3D<T>*>(*it) : nullptr;
    if (child != nullptr) {
      p_do(child);
    }
  }
}

template <typename T>
void Element3D<T>::assignMatrixIndex(uint32_t& p_counter) {
  this->getLevel().m_matrixIndex = p_counter++;
  forEachChild3D([&](IElement3D<T>* p_child) { p_child->assignMatrixIndex(p_counter); });
}

template <typename T>
void Element3D<T>::collectMatrices(const Matrix4x4<T>& p_root, Array<Matrix4x4<T>>& p_matrices) {
  const Element3DLevel<T>& level = this->getLevel();
  p_matrices.pushBack(p_root * (level.m_globalMatrix * level.m_offsetMatrix));
  forEachChild3D([&](IElement3D<T>* p_child) { p_child->collectMatrices(p_root, p_matrices); });
}

template <typename T>
bool_t Element3D<T>::selectAnimationAction(const String& p_name) {
  Element3DLevel<T>& level = this->getLevel();
  level.m_animationState = 0;
  return AnimationSelection::select<T>(level.m_animation, p_name, level.m_selectedAnimationAction,
                                       level.m_selectedAction, level.m_animationTime);
}

template <typename T>
bool_t Element3D<T>::copyAnimationFromElement3D(const IElement3D<T>* p_source) {
  if (p_source == nullptr) {
    return FALSE;
  }
  IAnimation<T>* source = p_source->getAnimation();
  if (source == nullptr || source->getActions() == nullptr) {
    return TRUE;
  }
  IAnimation<T>* destination = this->getLevel().m_animation;
  if (destination == nullptr) {
    destination = zor_createObject<IAnimation<T>>();
    if (destination == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "dstAnimation != NULL");
    }
    this->setAnimation(destination);
    destination->release();
  }
  const IHashMapOfObjects<String>* actions = source->getActions();
  for (IHashMapOfObjects<String>::const_iterator it = actions->beginConst(); it != actions->endConst(); ++it) {
    if (it->m_second == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "it->m_second != NULL");
    }
    const IAnimationAction<T>* action = dynamic_cast<const IAnimationAction<T>*>(it->m_second);
    if (action == nullptr || !it->m_second->findClassGUID(ZOR_ANIMATION_ACTION_CLASS_GUID)) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION,
                        "it->m_second->findClassGUID(IAnimationAction<T>::getClassGUIDStatic())");
    }
    IAnimationAction<T>* copy = zor_cloneAs(action);
    const IArrayOfObjects* nodes = copy->getNodes();
    if (nodes != nullptr) {
      IObject** items = nodes->getData();
      for (uint64_t i = 0; i < nodes->getSize(); ++i) {
        IAnimationNode<T>* node = items[i] != nullptr ? dynamic_cast<IAnimationNode<T>*>(items[i]) : nullptr;
        if (node == nullptr) {
          continue;
        }
        IElement* found = this->findByNameAndIndex(node->getNodeName(), 0xFFFFFFFEu, TRUE);
        IElement3D<T>* target = found != nullptr ? dynamic_cast<IElement3D<T>*>(found) : nullptr;
        if (target != nullptr) {
          node->getMutableNodeRef().refObject(target, target->getGUID());
        } else {
          node->getMutableNodeRef().clear();
        }
      }
    }
    // An action of a name the destination holds already keeps the destination's, and its
    // duration is not counted twice.
    if (destination->getMutableActions(FALSE)->pushBack(action->getName(), copy, nullptr)) {
      destination->setDuration(destination->getDuration() + action->getDuration());
    }
    copy->release();
  }
  return TRUE;
}

template <typename T>
const Box<T>& Element3D<T>::getBoundingBox() const {
  static const Box<T> s_empty;
  return s_empty;
}

template <typename T>
const Array<Vector4<T>>& Element3D<T>::getBoundingBoxPoints() const {
  static const Array<Vector4<T>> s_empty;
  return s_empty;
}

template struct Element3DLevel<float>;
template struct Element3DLevel<double>;
template class Element3DCompanion<float>;
template class Element3DCompanion<double>;
template class Element3D<float>;
template class Element3D<double>;

}  // namespace zor
