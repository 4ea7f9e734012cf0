/*
 * Implements what 2D and 3D instance elements share: they refer to a template, keep variable
 * values by name and show a look. setUnfoldedAspect takes the look, as a clone when m_moldedAspect
 * is set and as the given object otherwise, and applies the stored feature, state and action names
 * to a clone. updateUnfoldedAspect then pushes the stored values into it along the paths in the
 * template's descriptors, so it needs both the look and the bound template. Later changes go
 * through setAspectVariableValue and select, and getFeedbackValue reads a field back. The state
 * they share sits in the element's level.
 */
#include "zor_project/instances/instance_element.h"

#include "zor_common/base/log.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/serialization/record_items.h"
#include "zor_common/variant/variable_value_kinds.h"

namespace zor {

namespace {

constexpr RecordFieldRoleEnum CONTENT = RecordFieldRoleEnum::ELEMENT;

// The first five are field names that reading and writing share, so a changed spelling would leave
// records already written unreadable. "Normal" is the initial selection and the fallback name;
// "Templates" is the group under which template GUIDs are collected.
struct InstanceKeys {
  String m_reference{"reference"};
  String m_feature{"selectedAspectFeature"};
  String m_state{"selectedAspectState"};
  String m_action{"selectedAspectAction"};
  String m_moldedAspect{"moldedAspect"};
  String m_normal{"Normal"};
  String m_templates{"Templates"};
};

// Built on first use and not deleted, so the strings can still be used while other static objects
// are being destroyed at exit.
const InstanceKeys& keys() {
  static const InstanceKeys* const s_keys = new InstanceKeys();
  return *s_keys;
}

// V must be the true type of the field, since the cast from void* checks nothing. The value is
// made before the reset and so keeps the old content: an int32_t field of 7 gives a value of 7 and
// is then 0.
template <typename V>
VariableValue* takeValue(const String& p_name, void* p_field, bool_t p_reset) {
  V* field = static_cast<V*>(p_field);
  VariableValue* value = zor_createVariableValue<V>(p_name, *field);
  if (p_reset) {
    *field = V();
  }
  return value;
}

// The value takes a reference of its own; the field's is given back with the field.
template <typename V>
VariableValue* takeShared(const String& p_name, void* p_field, bool_t p_reset) {
  V* field = static_cast<V*>(p_field);
  VariableValue* value = zor_createVariableValue<V>(p_name, *field);
  // The value has to exist before this release: if the field held the last reference, the object
  // would be gone before the value could take its own. A null field still yields a value.
  if (p_reset && *field != nullptr) {
    (*field)->release();
    *field = nullptr;
  }
  return value;
}

}  // namespace

// Turns the type tag of the reference into the C++ type behind its pointer. A null pointer or an
// unsupported type gives null and leaves the field untouched, even with p_reset.
VariableValue* zor_takeFeedbackValue(const String& p_name, VariableReference* p_reference, bool_t p_reset) {
  void* field = p_reference->getPointer();
  const VariableTypeEnum type = p_reference->getType();
  if (field == nullptr) {
    return nullptr;
  }
  switch (type) {
    case VariableTypeEnum::ZOR_VARIABLE_BOOL: {
      bool_t* flag = static_cast<bool_t*>(field);
      VariableValue* value = zor_createBooleanVariableValue(p_name, *flag);
      if (p_reset) {
        *flag = FALSE;
      }
      return value;
    }
    case VariableTypeEnum::ZOR_VARIABLE_INT8:
      return takeValue<int8_t>(p_name, field, p_reset);
    case VariableTypeEnum::ZOR_VARIABLE_UINT8:
      return takeValue<uint8_t>(p_name, field, p_reset);
    case VariableTypeEnum::ZOR_VARIABLE_INT16:
      return takeValue<int16_t>(p_name, field, p_reset);
    case VariableTypeEnum::ZOR_VARIABLE_UINT16:
      return takeValue<uint16_t>(p_name, field, p_reset);
    case VariableTypeEnum::ZOR_VARIABLE_INT32:
      return takeValue<int32_t>(p_name, field, p_reset);
    case VariableTypeEnum::ZOR_VARIABLE_UINT32:
      return takeValue<uint32_t>(p_name, field, p_reset);
    case VariableTypeEnum::ZOR_VARIABLE_INT64:
      return takeValue<int64_t>(p_name, field, p_reset);
    case VariableTypeEnum::ZOR_VARIABLE_UINT64:
      return takeValue<uint64_t>(p_name, field, p_reset);
    case VariableTypeEnum::ZOR_VARIABLE_FLOAT:
      return takeValue<float>(p_name, field, p_reset);
    case VariableTypeEnum::ZOR_VARIABLE_DOUBLE:
      return takeValue<double>(p_name, field, p_reset);
    case VariableTypeEnum::ZOR_VARIABLE_STRING:
      return takeValue<String>(p_name, field, p_reset);
// Makes one case for each kind in the two lists expanded below, so a kind added there is handled
// here without an edit. p_suffix goes unused but has to stay, because the lists pass three
// arguments.
#define ZOR_FEEDBACK_VALUE_TYPE(p_suffix, p_type, p_tag) \
  case VariableTypeEnum::p_tag:                         \
    return takeValue<p_type>(p_name, field, p_reset);
      ZOR_VARIANT_VALUE_TYPE_KINDS(ZOR_FEEDBACK_VALUE_TYPE)
      ZOR_VARIANT_COLOR_KINDS(ZOR_FEEDBACK_VALUE_TYPE)
#undef ZOR_FEEDBACK_VALUE_TYPE
    case VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE:
      // The reference kinds hold counted pointers, so a reset has to release what the field points
      // to; takeValue would just overwrite the pointer and lose that reference.
      return takeShared<String*>(p_name, field, p_reset);
    case VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE:
      return takeShared<IObject*>(p_name, field, p_reset);
    default:
      ZOR_LOG_WARN("Unsupported variable type:%d", static_cast<int>(type));
      return nullptr;
  }
}

// ---- Shared level ----

void InstanceState::init_This() {
  m_aspectVariables = nullptr;
  m_selectedAspectFeature = keys().m_normal;
  m_selectedAspectState = keys().m_normal;
  m_selectedAspectAction = keys().m_normal;
  m_moldedAspect = TRUE;
  // Both counters belong to the running element: copy_This leaves them alone and the record does
  // not carry them.
  m_aspectUpdateLockCount = 0;
  m_skipUnchangedCount = 0;
}

void InstanceState::release_This() {
  // The names are emptied below, not set back to "Normal", so init_This has to run before the
  // state is used again.
  AspectVariables::release(m_aspectVariables);
  m_selectedAspectFeature = String();
  m_selectedAspectState = String();
  m_selectedAspectAction = String();
}

void InstanceState::copy_This(const InstanceState& p_src) {
  m_selectedAspectFeature = p_src.m_selectedAspectFeature;
  m_selectedAspectState = p_src.m_selectedAspectState;
  m_selectedAspectAction = p_src.m_selectedAspectAction;
  // The template reference and the unfolded look are not copied here; this covers the selection,
  // the stored values and the molded flag.
  AspectVariables::copy(m_aspectVariables, p_src.m_aspectVariables);
  m_moldedAspect = p_src.m_moldedAspect;
}

bool_t InstanceState::readSerialized_This(IDeserializer* p_deserializer, ObjectGUIDReference& p_reference) {
  // Reading stops at the first field that fails, and the fields read before it keep their new
  // values. A caller that gets FALSE therefore has a partly changed state.
  if (!RecordItems::readNested(p_deserializer, keys().m_reference, p_reference) ||
      !RecordFields::readString(p_deserializer, keys().m_feature, m_selectedAspectFeature) ||
      !RecordFields::readString(p_deserializer, keys().m_state, m_selectedAspectState) ||
      !RecordFields::readString(p_deserializer, keys().m_action, m_selectedAspectAction)) {
    return FALSE;
  }
  // Every variable with a value is kept under its value's name, the first of a name winning; the
  // template's descriptors are attached by name once one is bound and the aspect is updated.
  const bool_t succeeded = AspectVariables::read(p_deserializer, m_aspectVariables);
  return succeeded && RecordFields::readBoolean(p_deserializer, keys().m_moldedAspect, m_moldedAspect);
}

bool_t InstanceState::writeSerialized_This(ISerializer* p_serializer, const ObjectGUIDReference& p_reference,
                                           bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) const {
  ISerializer* s = p_serializer;
  const bool_t a = p_attributePass;
  const bool_t h = p_structurePass;
  // The fields have the names and order that readSerialized_This uses, so a change here needs the
  // same change there. The first failing write ends the chain. The molded flag is the one field
  // written with the attribute role.
  return RecordItems::writeNested(s, keys().m_reference, p_reference, a, h, p_flag) &&
         RecordFields::writeString(s, keys().m_feature, m_selectedAspectFeature, CONTENT, a, h, p_flag) &&
         RecordFields::writeString(s, keys().m_state, m_selectedAspectState, CONTENT, a, h, p_flag) &&
         RecordFields::writeString(s, keys().m_action, m_selectedAspectAction, CONTENT, a, h, p_flag) &&
         AspectVariables::write(s, m_aspectVariables, a, h, p_flag) &&
         RecordFields::writeBoolean(s, keys().m_moldedAspect, m_moldedAspect, RecordFieldRoleEnum::ATTRIBUTE, a, h,
                                    p_flag);
}

// ---- Shared operations ----

template <typename Derived, typename I, typename W, typename Level, template <typename> class ReservedT,
          typename Kinds>
I* InstanceElementT<Derived, I, W, Level, ReservedT, Kinds>::top() const {
  // The outer object's interface, so that calls such as setFeedbackValue reach an override there.
  // Without an outer object of that interface the element itself is used.
  IObject* tli = this->getTLIObject();
  I* outer = tli != nullptr ? dynamic_cast<I*>(tli) : nullptr;
  return outer != nullptr ? outer : const_cast<InstanceElementT*>(this);
}

template <typename Derived, typename I, typename W, typename Level, template <typename> class ReservedT,
          typename Kinds>
typename Kinds::Template* InstanceElementT<Derived, I, W, Level, ReservedT, Kinds>::boundTemplate() const {
  IObject* bound = this->getLevel().m_reference.getObject();
  // Null covers both a reference with no object and an object of another class, so callers treat
  // the two alike. The pointer is not theirs to release.
  if (bound == nullptr || !bound->findClassGUID(Kinds::kTemplateGUID)) {
    return nullptr;
  }
  return dynamic_cast<TemplateInterface*>(bound);
}

template <typename Derived, typename I, typename W, typename Level, template <typename> class ReservedT,
          typename Kinds>
VariableDescriptor* InstanceElementT<Derived, I, W, Level, ReservedT, Kinds>::findDescriptor(
    TemplateInterface* p_template, const String& p_name) {
  return AspectVariables::findDeclared(p_template->getVariableDescriptors(), p_name);
}

template <typename Derived, typename I, typename W, typename Level, template <typename> class ReservedT,
          typename Kinds>
void InstanceElementT<Derived, I, W, Level, ReservedT, Kinds>::collectResourceGUIDReferences(
    bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const {
  Helper::collectResourceGUIDReferences(p_recursive, p_out);
  const GUID_t& guid = this->getLevel().m_reference.getGUID();
  // The null GUID means no template is referred to, and filing it would list a resource that does
  // not exist.
  if (guid != GUID_t()) {
    p_out.pushBack(keys().m_templates, guid);
  }
}

template <typename Derived, typename I, typename W, typename Level, template <typename> class ReservedT,
          typename Kinds>
void InstanceElementT<Derived, I, W, Level, ReservedT, Kinds>::replaceGUIDsWhereAvailable(
    bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  Reference& reference = this->getLevel().m_reference;
  // Left before the lookup, so an entry for the null GUID in the map cannot give an instance a
  // template it did not have. A GUID the map lacks stays as it is.
  if (reference.getGUID() == GUID_t()) {
    return;
  }
  auto found = p_map.find(reference.getGUID());
  if (found != p_map.end()) {
    reference.setGUID(found->m_second);
  }
}

template <typename Derived, typename I, typename W, typename Level, template <typename> class ReservedT,
          typename Kinds>
AspectVariablesByName* InstanceElementT<Derived, I, W, Level, ReservedT, Kinds>::getAspectVariables(
    bool_t p_addRef) const {
  return AspectVariables::share(this->getLevel().m_aspectVariables, p_addRef);
}

template <typename Derived, typename I, typename W, typename Level, template <typename> class ReservedT,
          typename Kinds>
void InstanceElementT<Derived, I, W, Level, ReservedT, Kinds>::pushValue(const VariableDescriptor* p_descriptor,
                                                                         VariableValue* p_value) {
  // Callers check first that there is a look. One value goes to every path: a descriptor with two
  // paths sets two fields of the look from a single variable.
  E* unfolded = this->getLevel().m_unfoldedAspect;
  const List<String>& paths = p_descriptor->getPropagationPaths();
  for (auto path = paths.beginConst(); path != paths.endConst(); ++path) {
    // A path naming no field of the look is left alone.
    (void)unfolded->setVariableValue(*path, p_value);
  }
}

template <typename Derived, typename I, typename W, typename Level, template <typename> class ReservedT,
          typename Kinds>
bool_t InstanceElementT<Derived, I, W, Level, ReservedT, Kinds>::setAspectVariableValue(const String& p_name,
                                                                                      VariableValue* p_value) {
  if (p_value == nullptr) {
    return FALSE;
  }
  Level& level = this->getLevel();
  // A dirty reference counts as no template, so the call fails just as it does for an unknown
  // name.
  TemplateInterface* bound = level.m_reference.isDirty() ? nullptr : boundTemplate();
  VariableDescriptor* descriptor = bound != nullptr ? findDescriptor(bound, p_name) : nullptr;
  // The function takes over the caller's reference to p_value: it is released here on refusal and
  // goes into the variable otherwise. The caller must not release it in either case.
  if (descriptor == nullptr || descriptor->getType() != p_value->getType()) {
    p_value->release();
    return FALSE;
  }
  // TRUE marks the name as a feedback variable: its value is pushed into the look but not stored,
  // so a later updateUnfoldedAspect does not push it again.
  const bool_t transient = top()->setFeedbackValue(p_name);
  if (!transient) {
    // The former entry goes before the new one is filed, so that a name keeps a single stored
    // value, the latest.
    AspectVariables::remove(level.m_aspectVariables, p_name);
  }
  // Filed and written under the name it is set by, so a read files it there again.
  AspectVariable* variable = AspectVariables::make(p_name, descriptor, p_value);
  if (!transient) {
    (void)AspectVariables::file(level.m_aspectVariables, variable);
  }
  // Without the molded flag the look is the caller's own object, merely referenced, and a push
  // would change it for its other users. The value is then stored but not shown.
  if (level.m_unfoldedAspect != nullptr && level.m_moldedAspect) {
    pushValue(descriptor, variable->getValue());
  }
  // A transient variable was not filed anywhere, so its reference ends here, after the push that
  // still needed its value.
  if (transient) {
    variable->release();
  }
  return TRUE;
}

template <typename Derived, typename I, typename W, typename Level, template <typename> class ReservedT,
          typename Kinds>
void InstanceElementT<Derived, I, W, Level, ReservedT, Kinds>::setUnfoldedAspect(E* p_aspect) {
  Level& level = this->getLevel();
  // The former look is released further down, after the new one has been taken: p_aspect may be
  // that same look, and releasing it first could free it before addRef or clone runs.
  E* previous = level.m_unfoldedAspect;
  level.m_unfoldedAspect = nullptr;
  E* unfolded = nullptr;
  // Shared as it is, with a reference added; it gets no parent and no selection below, since other
  // users may hold the same object.
  if (p_aspect != nullptr && !level.m_moldedAspect) {
    p_aspect->addRef();
    unfolded = p_aspect;
  } else if (p_aspect != nullptr) {
    IObject* copy = p_aspect->clone();
    unfolded = copy != nullptr ? dynamic_cast<E*>(copy) : nullptr;
    // A clone of an unexpected class would leak, as nothing else holds it. The element is then
    // left without a look.
    if (unfolded == nullptr && copy != nullptr) {
      copy->release();
    }
  }
  if (previous != nullptr) {
    previous->release();
  }
  if (unfolded == nullptr || !level.m_moldedAspect) {
    level.m_unfoldedAspect = unfolded;
    return;
  }
  level.m_unfoldedAspect = unfolded;
  unfolded->setParent(top());
  // Decided at compile time, so a kind whose look has no setAsUnfoldedAspect still compiles.
  if constexpr (Kinds::kFlagsUnfoldedAspect) {
    unfolded->setAsUnfoldedAspect(TRUE);
  }
  if (!unfolded->findClassGUID(Kinds::kMultiAspectGUID)) {
    return;
  }
  typename Kinds::MultiAspect* look = dynamic_cast<typename Kinds::MultiAspect*>(unfolded);
  if (look == nullptr) {
    return;
  }
  // A name the look refuses falls back to "Normal" there; the stored names stay as they are.
  if (!look->setSelectedAspectFeature(level.m_selectedAspectFeature)) {
    (void)look->setSelectedAspectFeature(keys().m_normal);
  }
  // If the stored state is "Pressed" and this look refuses it, the look shows "Normal" while the
  // level still says "Pressed"; a later look that accepts "Pressed" gets it.
  if (!look->setSelectedAspectState(level.m_selectedAspectState)) {
    (void)look->setSelectedAspectState(keys().m_normal);
  }
  if (!look->setSelectedAspectAction(level.m_selectedAspectAction)) {
    (void)look->setSelectedAspectAction(keys().m_normal);
  }
}

template <typename Derived, typename I, typename W, typename Level, template <typename> class ReservedT,
          typename Kinds>
void InstanceElementT<Derived, I, W, Level, ReservedT, Kinds>::updateUnfoldedAspect() {
  Level& level = this->getLevel();
  // Stored values go into a molded look alone; a look that is not molded is shared and must stay
  // as it came.
  if (level.m_unfoldedAspect == nullptr || !level.m_moldedAspect || level.m_aspectVariables == nullptr) {
    return;
  }
  TemplateInterface* bound = boundTemplate();
  if (bound == nullptr) {
    return;
  }
  for (auto it = level.m_aspectVariables->begin(); it != level.m_aspectVariables->end(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    AspectVariable* variable = it->m_second;
    VariableValue* value = variable->getValue();
    if (value == nullptr) {
      continue;
    }
    // Variables read from a record arrive without a descriptor and are tied to the template's
    // declaration by name here. Once bound, a variable skips this step on later updates.
    if (variable->getDescriptor() == nullptr) {
      if (variable->getName().getLength() == 0) {
        continue;
      }
      // A stored value of another type than the declaration's is kept but never pushed.
      if (!AspectVariables::bind(variable, bound->getVariableDescriptors(), variable->getName())) {
        continue;
      }
    }
    pushValue(variable->getDescriptor(), value);
  }
}

template <typename Derived, typename I, typename W, typename Level, template <typename> class ReservedT,
          typename Kinds>
bool_t InstanceElementT<Derived, I, W, Level, ReservedT, Kinds>::select(Selected p_which, const String& p_name) {
  Level& level = this->getLevel();
  E* unfolded = level.m_unfoldedAspect;
  // Without a molded look nothing is selected and the stored name stays unchanged.
  if (unfolded == nullptr || !level.m_moldedAspect) {
    return FALSE;
  }
  // Indexed by p_which, so the order has to match the values of FEATURE, STATE and ACTION.
  String* stored[] = {&level.m_selectedAspectFeature, &level.m_selectedAspectState, &level.m_selectedAspectAction};
  typename Kinds::MultiAspect* look = unfolded->findClassGUID(Kinds::kMultiAspectGUID)
                                          ? dynamic_cast<typename Kinds::MultiAspect*>(unfolded)
                                          : nullptr;
  // A look without several aspects has nothing to switch, but the name is stored all the same, and
  // setUnfoldedAspect offers it to the next look.
  if (look == nullptr) {
    // A copy first: p_name may be the string being replaced.
    const String name(p_name);
    *stored[p_which] = name;
  } else {
    // The look decides first. A refused name changes nothing in the level, and for an accepted one
    // the level stores what the look reports back, which need not be spelled like p_name.
    switch (p_which) {
      case FEATURE:
        if (!look->setSelectedAspectFeature(p_name)) {
          return FALSE;
        }
        level.m_selectedAspectFeature = look->getSelectedAspectFeature();
        break;
      case STATE:
        if (!look->setSelectedAspectState(p_name)) {
          return FALSE;
        }
        level.m_selectedAspectState = look->getSelectedAspectState();
        break;
      case ACTION:
        if (!look->setSelectedAspectAction(p_name)) {
          return FALSE;
        }
        level.m_selectedAspectAction = look->getSelectedAspectAction();
        break;
    }
  }
  if constexpr (Kinds::kHasViewItem) {
    // The item the element shows keeps the selection too, so the container draws it again with
    // the same look; its answer is the element's.
    if (level.m_viewItem != nullptr) {
      // By now the look and the level have changed already, so a FALSE from the item does not mean
      // that the selection was undone.
      switch (p_which) {
        case FEATURE:
          return level.m_viewItem->setSelectedAspectFeature(level.m_selectedAspectFeature);
        case STATE:
          return level.m_viewItem->setSelectedAspectState(level.m_selectedAspectState);
        case ACTION:
          return level.m_viewItem->setSelectedAspectAction(level.m_selectedAspectAction);
      }
    }
  }
  return TRUE;
}

template <typename Derived, typename I, typename W, typename Level, template <typename> class ReservedT,
          typename Kinds>
VariableValue* InstanceElementT<Derived, I, W, Level, ReservedT, Kinds>::getFeedbackValue(const String& p_name,
                                                                                          bool_t p_reset) {
  Level& level = this->getLevel();
  TemplateInterface* bound = level.m_reference.isDirty() ? nullptr : boundTemplate();
  const VariableDescriptor* descriptor = bound != nullptr ? findDescriptor(bound, p_name) : nullptr;
  // The size check protects the read of the first path below. Without a descriptor, a look or a
  // path there is no field to read, and the result is null.
  if (descriptor == nullptr || level.m_unfoldedAspect == nullptr ||
      descriptor->getPropagationPaths().getSize() == 0) {
    return nullptr;
  }
  // One field is read even when the descriptor lists several paths: the first path stands for the
  // variable.
  VariableReference* reference =
      level.m_unfoldedAspect->getVariableReference(*descriptor->getPropagationPaths().beginConst());
  if (reference == nullptr) {
    return nullptr;
  }
  VariableValue* value = zor_takeFeedbackValue(p_name, reference, p_reset);
  // The reference gives access to the field, so it is released after the value has been made and
  // the field reset.
  reference->release();
  return value;
}

// ---- 2D ----

template <typename T>
IListOfObjects* InstanceElement2D<T>::findElementsByNameAndIndexRange(const String& p_name, uint32_t p_first,
                                                                     uint32_t p_last, bool_t p_recursive,
                                                                     IListOfObjects* p_list) const {
  if (this->top()->getNodes() == nullptr) {
    return p_list;
  }
  IListOfObjects* list =
      InstanceElement2DBase<T>::findElementsByNameAndIndexRange(p_name, p_first, p_last, p_recursive, p_list);
  IElement2D<T>* unfolded = this->getLevel().m_unfoldedAspect;
  if (unfolded == nullptr) {
    return list;
  }
  // The look's matches need a list to go into, so one is made if the search through the children
  // returned none.
  if (list == nullptr) {
    list = zor_createObject<IListOfObjects>();
    IListOfObjects* tempList = list;
    ZOR_ASSERT(tempList != NULL);
  }
  if (unfolded->getName() == p_name) {
    (void)list->pushBack(unfolded);
  }
  // The look's subtree adds its matches to the same list, after those of the element's own
  // children. As with children, a client page is not searched inside.
  if (p_recursive && !unfolded->isClientPage()) {
    (void)unfolded->findElementsByNameAndIndexRange(p_name, p_first, p_last, p_recursive, list);
  }
  return list;
}

template <typename T>
bool_t InstanceElement2D<T>::setSelectedAspectActionAmongSiblings(const String& p_ownAction,
                                                                  const String& p_siblingAction) {
  IInstanceElement2D<T>* self = this->top();
  // getParent hands over a reference, so each return below this point releases the parent first.
  ITreeNodeListOfObjects* parent = self->getParent(1);
  if (parent == nullptr) {
    return FALSE;
  }
  IListOfObjects* children = parent->findClassGUID(ZOR_ELEMENT_CLASS_GUID) ? parent->getNodes() : nullptr;
  if (children == nullptr) {
    parent->release();
    return FALSE;
  }
  for (auto it = children->begin(); it != children->end(); ++it) {
    IObject* child = *it;
    if (child == nullptr || !child->findClassGUID(ZOR_INSTANCE_ELEMENT_2D_CLASS_GUID)) {
      continue;
    }
    IInstanceElement2D<T>* sibling = dynamic_cast<IInstanceElement2D<T>*>(child);
    if (sibling == nullptr) {
      continue;
    }
    // Compared by identity, not by name. With children A, B and C, a call on B gives p_ownAction
    // to B and p_siblingAction to A and C; children that are no 2D instance elements are passed
    // over.
    const bool_t own = static_cast<IObject*>(sibling) == static_cast<IObject*>(self);
    // A sibling that refuses its action is set to "Normal" instead. Refusals do not reach the
    // caller: TRUE means that the children were visited.
    if (!sibling->setSelectedAspectAction(own ? p_ownAction : p_siblingAction)) {
      (void)sibling->setSelectedAspectAction(keys().m_normal);
    }
  }
  parent->release();
  return TRUE;
}

// The member templates are defined in this source file, so other files can link only against the
// combinations instantiated here. Another coordinate type needs its own entries, in this list and
// the one below.
template class InstanceElementT<InstanceElement2D<float>, IInstanceElement2D<float>, InstanceElement2DWrapper<float>,
                                InstanceElement2DLevel<float>, InstanceElement2DCompanion, Instance2DKinds<float>>;
template class InstanceElementT<InstanceElement2D<double>, IInstanceElement2D<double>,
                                InstanceElement2DWrapper<double>, InstanceElement2DLevel<double>,
                                InstanceElement2DCompanion, Instance2DKinds<double>>;
template class InstanceElementT<InstanceElement3D<float>, IInstanceElement3D<float>, InstanceElement3DWrapper<float>,
                                InstanceElement3DLevel<float>, ObjectLevelReservedT, Instance3DKinds<float>>;
template class InstanceElementT<InstanceElement3D<double>, IInstanceElement3D<double>,
                                InstanceElement3DWrapper<double>, InstanceElement3DLevel<double>,
                                ObjectLevelReservedT, Instance3DKinds<double>>;
// Instantiating these classes does not explicitly instantiate the members they inherit, which is
// why InstanceElementT has its own entries above.
template class InstanceElement2D<float>;
template class InstanceElement2D<double>;
template class InstanceElement3D<float>;
template class InstanceElement3D<double>;

}  // namespace zor
