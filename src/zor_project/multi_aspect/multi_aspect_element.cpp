/*
 * Keeps a set of aspects, each filed under a key made of action, state and feature, and sends the
 * variable values of the selected one to elements. Selecting a different aspect walks its
 * variables, follows the propagation paths of the matching descriptors and sets the values on
 * elements in the aspect's layers. Variable access by path parses the head of the path to reach
 * aspects or nodes, and otherwise uses the plain path lookup. Filing hands an aspect the
 * descriptor table held at that moment, so reading and copying bring in the descriptors first.
 */
#include "zor_project/multi_aspect/multi_aspect_element.h"

#include "zor_common/base/log.h"
#include "zor_common/base/pair.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_project/aspects/variable_items.h"

namespace zor {

namespace {

// The aspect list and the three selection names are written under this one role, so they all go
// out in the same pass.
constexpr RecordFieldRoleEnum CONTENT = RecordFieldRoleEnum::ELEMENT;
// Marks an open end of an index range. findTargets skips the comparison with a bound of this
// value: with p_first at kAnyIndex and p_last at 3, indexes 0 to 3 pass.
constexpr uint32_t kAnyIndex = 0xFFFFFFFEu;

struct MultiAspectKeys {
  String m_variableDescriptors{"variableDescriptors"};
  String m_descriptorType{"VariableDescriptor"};
  String m_descriptorStructure{"VariableDescriptor*"};
  String m_aspects{"aspects"};
  String m_listType{"ListOfObjects"};
  String m_feature{"selectedAspectFeature"};
  String m_state{"selectedAspectState"};
  String m_action{"selectedAspectAction"};
  String m_normal{"Normal"};
  // The same text as m_aspects but another use: this one is the word before the brackets in a
  // variable path, while m_aspects names the stored variable. Changing the stored name breaks
  // saved files; changing this one breaks paths.
  String m_aspectsWord{"aspects"};
  String m_nodesWord{"nodes"};
};

// The instance is never deleted, so the strings remain usable by code that runs while other
// statics are being destroyed at exit.
const MultiAspectKeys& keys() {
  static const MultiAspectKeys* const s_keys = new MultiAspectKeys();
  return *s_keys;
}

const VariableItemNames& descriptorItems() {
  static const VariableItemNames s_names = {keys().m_variableDescriptors, keys().m_descriptorType,
                                            keys().m_descriptorStructure};
  return s_names;
}

// Whether p_object is an element aspect of the module; a store read from a document may hold
// nothing else, but a caller may file any IElementAspect.
bool_t isAspect(const IObject* p_object) {
  return p_object != nullptr && p_object->findClassGUID(ZOR_ELEMENT_ASPECT_CLASS_GUID);
}

// Accepts null, so callers can pass the object of a layer that is not bound yet without testing it
// first.
bool_t isElement(const IObject* p_object) {
  return p_object != nullptr && p_object->findClassGUID(ZOR_ELEMENT_CLASS_GUID);
}

// Splits p_path at its first "." outside brackets; FALSE (no head) without one.
bool_t splitHead(const String& p_path, String& p_head, String& p_rest) {
  String rest;
  // For "nodes[a.b].width" the dot inside the brackets is passed over, giving the head
  // "nodes[a.b]" and the rest "width". A path that starts with the dot has an empty head and
  // counts as not split.
  bool_t found = p_path.getSeparatedStrings('.', &p_head, &rest, FALSE, TRUE);
  if (!found) {
    return FALSE;
  }
  p_rest = rest;
  return p_head.getLength() != 0;
}

}  // namespace

// The order is action, state, feature, and filing, lookup and loading all depend on it. Action
// "Normal", state "Hover" and feature "Normal" give "Normal|Hover|Normal".
String zor_aspectKey(const String& p_action, const String& p_state, const String& p_feature) {
  String key(p_action);
  key += "|";
  key += p_state;
  key += "|";
  key += p_feature;
  return key;
}

// ---- Shared level ----

void MultiAspectState::init_This() {
  // The pointers are overwritten without a release, so this is for a level that holds nothing yet.
  m_variableDescriptors = nullptr;
  m_aspects = nullptr;
  m_currentAspect = nullptr;
  // The names start at "Normal" while m_currentAspect is null: a selection can be named without
  // any aspect being current.
  m_selectedAspectFeature = keys().m_normal;
  m_selectedAspectState = keys().m_normal;
  m_selectedAspectAction = keys().m_normal;
}

void MultiAspectState::releaseDescriptors() {
  if (m_variableDescriptors == nullptr) {
    return;
  }
  // The table does not release its entries' references itself, so each descriptor is released here
  // before the table goes.
  for (auto it = m_variableDescriptors->begin(); it != m_variableDescriptors->end(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    it->m_second->release();
  }
  m_variableDescriptors->release();
  m_variableDescriptors = nullptr;
}

void MultiAspectState::releaseAspects() {
  // A borrowed pointer into the store, with no reference of its own. It is cleared before the
  // store is released, because that may free the aspect.
  m_currentAspect = nullptr;
  if (m_aspects != nullptr) {
    m_aspects->release();
    m_aspects = nullptr;
  }
}

void MultiAspectState::release_This() {
  releaseDescriptors();
  releaseAspects();
  m_selectedAspectFeature = String();
  m_selectedAspectState = String();
  m_selectedAspectAction = String();
}

// Made at the first need, so a null m_aspects tells the other methods that no aspect has been
// filed.
IHashMapOfObjects<String>* MultiAspectState::createStore() {
  if (m_aspects == nullptr) {
    m_aspects = zor_createObject<IHashMapOfObjects<String>>();
    ZOR_ASSERT(m_aspects != NULL);
  }
  return m_aspects;
}

// The key is built from the aspect's names as they are now. The result is FALSE when that key is
// already taken, and the aspect filed earlier stays.
bool_t MultiAspectState::file(IElementAspect* p_aspect) {
  createStore();
  p_aspect->setVariableDescriptors(m_variableDescriptors);
  return m_aspects->pushBack(zor_aspectKey(p_aspect->getAction(), p_aspect->getState(), p_aspect->getFeature()),
                             p_aspect, nullptr);
}

void MultiAspectState::copy_This(const MultiAspectState& p_src) {
  // Descriptors come first so that the cloned aspects below can be pointed at this level's table
  // instead of the source's.
  if (p_src.m_variableDescriptors != nullptr) {
    m_variableDescriptors = new AspectVariableDescriptors();
    for (auto it = p_src.m_variableDescriptors->beginConst(); it != p_src.m_variableDescriptors->endConst(); ++it) {
      ZOR_ASSERT(it->m_second != NULL);
      // The reference that clone returns becomes the table's, to be released by
      // releaseDescriptors; no addRef is needed.
      m_variableDescriptors->pushBack(it->m_first, it->m_second->clone(), nullptr);
    }
  }
  if (p_src.m_aspects != nullptr) {
    createStore();
    for (auto it = p_src.m_aspects->beginConst(); it != p_src.m_aspects->endConst(); ++it) {
      ZOR_ASSERT(it->m_second != NULL);
      IObject* copy = it->m_second->clone();
      IElementAspect* aspect = copy != nullptr ? dynamic_cast<IElementAspect*>(copy) : nullptr;
      if (aspect != nullptr) {
        aspect->setVariableDescriptors(m_variableDescriptors);
        // The keys come from a store: each is new here.
        (void)m_aspects->pushBack(it->m_first, aspect, nullptr);
      }
      // Unlike the descriptor table, the store takes its own reference in pushBack. The clone's
      // first reference is therefore given back here, which also frees a clone that could not be
      // used.
      if (copy != nullptr) {
        copy->release();
      }
    }
  }
}

bool_t MultiAspectState::readSerialized_This(IDeserializer* p_deserializer) {
  // Descriptors are gathered in an array first, so a read that fails partway puts none of them in
  // the table.
  Array<VariableDescriptor*> read;
  const bool_t succeeded = VariableItems<VariableDescriptor>::read(p_deserializer, descriptorItems(), read);
  // In document order, so the first of several descriptors of one name wins.
  for (size_t i = 0; i < read.getSize(); ++i) {
    // The loop also runs after a failed read, because each descriptor in the array holds a
    // reference that must be given back.
    if (succeeded) {
      if (m_variableDescriptors == nullptr) {
        m_variableDescriptors = new AspectVariableDescriptors();
      }
      // A successful pushBack hands the reference to the table, and continue skips the release.
      // With the names Width, Color, Width the first two are filed and the third is released
      // below.
      if (m_variableDescriptors->pushBack(read[i]->getName(), read[i], nullptr)) {
        continue;
      }
    }
    read[i]->release();
  }
  if (!succeeded) {
    return FALSE;
  }
  // Under a restriction the list holds element aspects only, anything else refused by its GUID
  // before it is made, failing the read; the level's own set is in force again after it.
  static const GUID_t s_list = ZOR_LIST_OF_OBJECTS_CLASS_GUID;
  static const GUID_t s_aspect = ZOR_ELEMENT_ASPECT_CLASS_GUID;
  static const AllowedClasses s_aspects = {&s_aspect, 1, nullptr, TRUE};
  static const AllowedClasses s_held = {&s_list, 1, &s_aspects, TRUE};
  // The set in force is remembered and put back right after the read, before the result is tested,
  // so the failing path restores it too.
  const AllowedClasses* level = zor_getDeserializerHeldClasses(p_deserializer);
  zor_setDeserializerHeldClasses(p_deserializer, &s_held);
  bool_t found = FALSE;
  IListOfObjects* list = nullptr;
  const bool_t listRead =
      p_deserializer->readSingleObject<IListOfObjects>(keys().m_aspects, found, &list, keys().m_listType);
  zor_setDeserializerHeldClasses(p_deserializer, level);
  if (!listRead) {
    // A failed read may still have handed out a list, which is released before leaving.
    if (list != nullptr) {
      list->release();
    }
    return FALSE;
  }
  if (list != nullptr) {
    createStore();
    bool_t filed = TRUE;
    for (auto it = list->begin(); filed && it != list->end(); ++it) {
      IObject* item = *it;
      // A null item is passed over, whereas an item of a foreign class ends the read with FALSE.
      if (item == nullptr) {
        continue;
      }
      IElementAspect* aspect = isAspect(item) ? dynamic_cast<IElementAspect*>(item) : nullptr;
      if (aspect == nullptr) {
        ZOR_LOG_WARN("An item of class %s among the aspects: read refused", item->getClassName().getData());
        filed = FALSE;
        break;
      }
      // The first of a key wins; the list's release drops the others.
      if (!file(aspect)) {
        ZOR_LOG_WARN("A second aspect under the key %s is left out",
                     zor_aspectKey(aspect->getAction(), aspect->getState(), aspect->getFeature()).getData());
      }
    }
    // Released before the result is tested, so both outcomes free the list. Aspects that were
    // filed live on through the store's reference.
    list->release();
    if (!filed) {
      return FALSE;
    }
  }
  // The names are read after the aspects because the lookup below needs both. An early FALSE
  // leaves m_currentAspect as it was.
  if (!RecordFields::readString(p_deserializer, keys().m_feature, m_selectedAspectFeature) ||
      !RecordFields::readString(p_deserializer, keys().m_state, m_selectedAspectState) ||
      !RecordFields::readString(p_deserializer, keys().m_action, m_selectedAspectAction)) {
    return FALSE;
  }
  // The current aspect is looked up directly and not through select, so loading sends no values to
  // the layers.
  m_currentAspect = nullptr;
  if (m_aspects != nullptr) {
    auto current = m_aspects->find(zor_aspectKey(m_selectedAspectAction, m_selectedAspectState, m_selectedAspectFeature));
    if (current != m_aspects->end()) {
      m_currentAspect = dynamic_cast<IElementAspect*>(current->m_second);
    }
  }
  // A selection that names no aspect is kept as read, as it was before the write: a built look
  // keeps its initial "Normal" until its widget selects a state, and a page saved again must not
  // change. The setters fill an empty name with "Normal" alike, so what a stored name selects is
  // the same either way.
  return TRUE;
}

bool_t MultiAspectState::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                              bool_t p_structurePass, bool_t& p_flag) const {
  // Borrows the descriptors from the table for the length of the write; no references are taken.
  Array<const VariableDescriptor*> descriptors;
  if (m_variableDescriptors != nullptr) {
    for (auto it = m_variableDescriptors->beginConst(); it != m_variableDescriptors->endConst(); ++it) {
      ZOR_ASSERT(it->m_second != NULL);
      descriptors.pushBack(it->m_second);
    }
  }
  if (!VariableItems<VariableDescriptor>::write(p_serializer, descriptorItems(), descriptors, p_attributePass,
                                                p_structurePass, p_flag)) {
    return FALSE;
  }
  // When content does not belong to this pass there is nothing more to write, which counts as
  // success. The structure pass always goes on, since it has to describe the list and the names.
  if (!p_structurePass && !RecordFields::isWrittenInPass(p_serializer, CONTENT, p_attributePass)) {
    return TRUE;
  }
  // Aspects are stored as a plain list without their keys; reading builds each key again from the
  // aspect's own names. Without a store a null list is written.
  IListOfObjects* list = nullptr;
  if (m_aspects != nullptr) {
    list = zor_createObject<IListOfObjects>();
    IListOfObjects* tempList = list;
    ZOR_ASSERT(tempList != NULL);
    for (auto it = m_aspects->beginConst(); it != m_aspects->endConst(); ++it) {
      list->pushBack(it->m_second);
    }
  }
  bool_t succeeded;
  if (p_structurePass) {
    p_flag = TRUE;
    succeeded = p_serializer->writeHeaderSingleObject<IListOfObjects>(keys().m_aspects, list, p_flag);
  } else {
    succeeded = p_serializer->writeSingleObject<IListOfObjects>(keys().m_aspects, list);
  }
  // Only the temporary list goes; the aspects stay held by the store. The result is tested after
  // this, so a failed write releases the list as well.
  if (list != nullptr) {
    list->release();
  }
  return succeeded &&
         RecordFields::writeString(p_serializer, keys().m_feature, m_selectedAspectFeature, CONTENT, p_attributePass,
                                   p_structurePass, p_flag) &&
         RecordFields::writeString(p_serializer, keys().m_state, m_selectedAspectState, CONTENT, p_attributePass,
                                   p_structurePass, p_flag) &&
         RecordFields::writeString(p_serializer, keys().m_action, m_selectedAspectAction, CONTENT, p_attributePass,
                                   p_structurePass, p_flag);
}

// ---- Shared operations ----

template <typename Derived, typename I, typename W, typename Level>
I* MultiAspectElementT<Derived, I, W, Level>::top() const {
  // Virtual calls made on the result reach the overrides of an outer object when there is one that
  // implements I. Otherwise this object answers for itself. Methods here call through it wherever
  // such an override should take part.
  IObject* tli = this->getTLIObject();
  I* outer = tli != nullptr ? dynamic_cast<I*>(tli) : nullptr;
  return outer != nullptr ? outer : const_cast<MultiAspectElementT*>(this);
}

template <typename Derived, typename I, typename W, typename Level>
void MultiAspectElementT<Derived, I, W, Level>::replaceGUIDsWhereAvailable(bool_t p_recursive,
                                                                          HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  IHashMapOfObjects<String>* aspects = this->getLevel().m_aspects;
  if (aspects == nullptr) {
    return;
  }
  for (auto it = aspects->begin(); it != aspects->end(); ++it) {
    if (isAspect(it->m_second)) {
      it->m_second->replaceGUIDsWhereAvailable(p_recursive, p_map);
    }
  }
}

// Never null, so callers can search the table without a test. The empty table is one object for
// all elements of the same instantiation and must not be changed through this result.
template <typename Derived, typename I, typename W, typename Level>
AspectVariableDescriptors* MultiAspectElementT<Derived, I, W, Level>::getVariableDescriptors() const {
  if (this->getLevel().m_variableDescriptors != nullptr) {
    return this->getLevel().m_variableDescriptors;
  }
  // Kept for the life of the process; never filled, since every filing goes to an element's own.
  static AspectVariableDescriptors* const s_empty = new AspectVariableDescriptors();
  return s_empty;
}

template <typename Derived, typename I, typename W, typename Level>
bool_t MultiAspectElementT<Derived, I, W, Level>::pushBackVariableDescriptor(VariableDescriptor* p_descriptor) {
  if (p_descriptor == nullptr) {
    return FALSE;
  }
  // A reference to the member pointer, so a table created below is stored in the level at once.
  AspectVariableDescriptors*& descriptors = this->getLevel().m_variableDescriptors;
  if (descriptors == nullptr) {
    descriptors = new AspectVariableDescriptors();
  }
  if (!descriptors->pushBack(p_descriptor->getName(), p_descriptor, nullptr)) {
    return FALSE;
  }
  // Taken only once the descriptor is in the table, so a refused name leaves the count alone. The
  // caller keeps its own reference, and the table's is given back on removal or release.
  p_descriptor->addRef();
  return TRUE;
}

template <typename Derived, typename I, typename W, typename Level>
bool_t MultiAspectElementT<Derived, I, W, Level>::removeVariableDescriptor(const String& p_name) {
  AspectVariableDescriptors*& descriptors = this->getLevel().m_variableDescriptors;
  if (descriptors == nullptr) {
    return FALSE;
  }
  auto found = descriptors->find(p_name);
  if (found == descriptors->end()) {
    return FALSE;
  }
  // The pointer is saved before the removal, after which the iterator can no longer be used.
  VariableDescriptor* descriptor = found->m_second;
  descriptors->remove(p_name);
  if (descriptor != nullptr) {
    descriptor->release();
  }
  if (descriptors->getSize() == 0) {
    descriptors->release();
    descriptors = nullptr;
  }
  return TRUE;
}

// All or nothing: the result is the list with each layer bound, or null. If the second of three
// layers cannot be found, the first stays bound but the call returns null, and the next call does
// not search for the first again.
template <typename Derived, typename I, typename W, typename Level>
const Array<ObjectGUIDReference>* MultiAspectElementT<Derived, I, W, Level>::getCurrentAspectElementLayers() {
  I* self = top();
  IElementAspect* aspect = self->getCurrentAspect();
  if (aspect == nullptr) {
    return nullptr;
  }
  Array<ObjectGUIDReference>* layers = aspect->getMutableElementLayers();
  for (size_t i = 0; i < layers->getSize(); ++i) {
    ObjectGUIDReference& layer = (*layers)[i];
    if (layer.getObject() != nullptr) {
      continue;
    }
    const GUID_t guid = layer.getGUID();
    // Neither an object nor a GUID to search by, so this layer cannot be bound.
    if (guid == GUID_t()) {
      return nullptr;
    }
    ITreeNodeListOfObjects* child = self->findNodeByGUID(guid, FALSE);
    // A node that is missing or is not an element clears the reference, so the old GUID is not
    // kept.
    if (child == nullptr || !isElement(child)) {
      layer.clear();
      return nullptr;
    }
    layer.refObject(child, guid);
  }
  return aspect->getElementLayers();
}

template <typename Derived, typename I, typename W, typename Level>
bool_t MultiAspectElementT<Derived, I, W, Level>::pushBackAspect(IElementAspect* p_aspect) {
  if (p_aspect == nullptr) {
    return FALSE;
  }
  return this->getLevel().file(p_aspect);
}

template <typename Derived, typename I, typename W, typename Level>
bool_t MultiAspectElementT<Derived, I, W, Level>::removeAspect(const String& p_aspectKey) {
  Level& level = this->getLevel();
  if (level.m_aspects == nullptr) {
    return FALSE;
  }
  auto found = level.m_aspects->find(p_aspectKey);
  if (found == level.m_aspects->end()) {
    return FALSE;
  }
  // Cleared before the removal because the store's reference may be the last one. The three
  // selected names are left as they were.
  if (found->m_second == level.m_currentAspect) {
    level.m_currentAspect = nullptr;
  }
  return level.m_aspects->remove(p_aspectKey);
}

// Changes one of the three names and keeps the other two. The chosen name and the current aspect
// change only if an aspect is filed under the resulting key; otherwise both stay and the result is
// FALSE.
template <typename Derived, typename I, typename W, typename Level>
bool_t MultiAspectElementT<Derived, I, W, Level>::select(Selected p_which, const String& p_name) {
  Level& level = this->getLevel();
  if (level.m_aspects == nullptr) {
    return FALSE;
  }
  // p_which indexes this array, so its order must match the values of the Selected enum. It
  // differs from the order inside the key.
  String* names[] = {&level.m_selectedAspectFeature, &level.m_selectedAspectState, &level.m_selectedAspectAction};
  // Empty names other than the one being set are filled before the lookup and stay filled even if
  // it fails. Setting the state to "Hover" with empty action and feature looks up
  // "Normal|Hover|Normal".
  for (int i = 0; i < 3; ++i) {
    if (i != p_which && names[i]->getLength() == 0) {
      *names[i] = keys().m_normal;
    }
  }
  const String& feature = p_which == FEATURE ? p_name : level.m_selectedAspectFeature;
  const String& state = p_which == STATE ? p_name : level.m_selectedAspectState;
  const String& action = p_which == ACTION ? p_name : level.m_selectedAspectAction;
  auto found = level.m_aspects->find(zor_aspectKey(action, state, feature));
  if (found == level.m_aspects->end()) {
    return FALSE;
  }
  IElementAspect* aspect = isAspect(found->m_second) ? dynamic_cast<IElementAspect*>(found->m_second) : nullptr;
  if (aspect == nullptr) {
    return FALSE;
  }
  // A copy first: p_name may be the string being replaced.
  const String name(p_name);
  *names[p_which] = name;
  IElementAspect* previous = level.m_currentAspect;
  level.m_currentAspect = aspect;
  // Selecting the aspect that is already current sends nothing, so values set on the layer
  // elements in the meantime are kept. m_currentAspect is assigned first because the propagation
  // reads it.
  if (aspect != previous) {
    propagateToCurrentAspect();
  }
  return TRUE;
}

// Splits the text between the brackets into a name pattern and an optional index range after a
// comma. "Label" alone gives that pattern with both bounds at kAnyIndex; an empty pattern gives
// FALSE, which parsePath turns into BAD_NODES.
template <typename Derived, typename I, typename W, typename Level>
bool_t MultiAspectElementT<Derived, I, W, Level>::parseNodeSelector(const String& p_content, String& p_pattern,
                                                                    uint32_t& p_first, uint32_t& p_last) {
  p_first = kAnyIndex;
  p_last = kAnyIndex;
  String range;
  if (!p_content.getSeparatedStrings(',', &p_pattern, &range, FALSE, FALSE)) {
    p_pattern = p_content;
    return p_pattern.getLength() != 0;
  }
  // A comma with nothing after it leaves both bounds open.
  if (range.getLength() != 0) {
    const Pair<unsigned int, unsigned int> bounds = range.parseRangeUInt32();
    p_first = bounds.m_first;
    p_last = bounds.m_second;
  }
  return p_pattern.getLength() != 0;
}

// Returns a new list, possibly empty, that the caller must release. Layers that are not bound to
// an element are skipped.
template <typename Derived, typename I, typename W, typename Level>
IListOfObjects* MultiAspectElementT<Derived, I, W, Level>::findTargets(const Array<ObjectGUIDReference>& p_layers,
                                                                      const String& p_pattern, uint32_t p_first,
                                                                      uint32_t p_last) const {
  IListOfObjects* tempList = zor_createObject<IListOfObjects>();
  ZOR_ASSERT(tempList != NULL);
  const bool_t wildcard = zor_hasNameWildcard(p_pattern);
  for (size_t i = 0; i < p_layers.getSize(); ++i) {
    IObject* bound = p_layers[i].getObject();
    if (!isElement(bound)) {
      continue;
    }
    IElement* element = Element::asElement(bound);
    if (element == nullptr) {
      continue;
    }
    const uint32_t index = element->getIndex();
    // Both bounds are inclusive: 2 and 4 accept the indexes 2, 3 and 4. Either end can be open on
    // its own.
    const bool_t inRange = (p_first == kAnyIndex || index >= p_first) && (p_last == kAnyIndex || index <= p_last);
    // The layer element itself is tested here, and the search below adds matches from inside it to
    // the same list. The looser comparison is used only for a pattern with a wildcard, so a plain
    // name has to match exactly.
    if (inRange && (element->getName() == p_pattern || (wildcard && element->getName().compareTruncatedString(p_pattern)))) {
      tempList->pushBack(element);
    }
    // For a client page only the element itself can match; its content is not searched.
    if (!element->isClientPage()) {
      element->findElementsByNameAndIndexRange(p_pattern, p_first, p_last, TRUE, tempList);
    }
  }
  return tempList;
}

template <typename Derived, typename I, typename W, typename Level>
template <typename F>
bool_t MultiAspectElementT<Derived, I, W, Level>::visitPropagationTargets(const Array<ObjectGUIDReference>& p_layers,
                                                                         const String& p_name, F p_visit) {
  // Goes from a variable's name to the elements its descriptor's paths address, calling p_visit
  // once per usable path with the elements and the field to set or read. A name without a
  // descriptor has no targets.
  AspectVariableDescriptors* descriptors = top()->getVariableDescriptors();
  auto found = descriptors->findConst(p_name);
  if (found == descriptors->endConst()) {
    return FALSE;
  }
  ZOR_ASSERT(found->m_second != NULL);
  const List<String>& paths = found->m_second->getPropagationPaths();
  for (auto path = paths.beginConst(); path != paths.endConst(); ++path) {
    String head;
    String field;
    // For the path "nodes[Label].text" the head is "nodes[Label]" and the field "text". A path
    // that cannot be split is passed over and the remaining ones are still tried.
    if (!splitHead(*path, head, field)) {
      continue;
    }
    // Both bounds start open, so a head without a range takes elements of any index.
    Pair<unsigned int, unsigned int> range(kAnyIndex, kAnyIndex);
    const String pattern = head.parseBracketsStringAndIndexRange(keys().m_nodesWord, '[', ']', &range);
    if (pattern.getLength() == 0) {
      continue;
    }
    IListOfObjects* targets = findTargets(p_layers, pattern, range.m_first, range.m_second);
    const bool_t done = p_visit(targets, field);
    // The list is released as soon as the visitor returns, so a visitor must not keep it. A TRUE
    // from the visitor ends the walk over the paths.
    targets->release();
    if (done) {
      return TRUE;
    }
  }
  return FALSE;
}

template <typename Derived, typename I, typename W, typename Level>
void MultiAspectElementT<Derived, I, W, Level>::propagate(const Array<ObjectGUIDReference>& p_layers,
                                                          const String& p_name, VariableValue* p_value) {
  (void)visitPropagationTargets(p_layers, p_name, [&](IListOfObjects* p_targets, const String& p_field) {
    // Each target on each path is given the value, even when an earlier one has taken it.
    for (auto it = p_targets->begin(); it != p_targets->end(); ++it) {
      ZOR_ASSERT(*it != NULL);
      if (isElement(*it)) {
        // A target that refuses the value keeps its own.
        (void)(*it)->setVariableValue(p_field, p_value);
      }
    }
    // FALSE keeps the walk going to the next path; stopping at the first would leave the other
    // targets with old values.
    return FALSE;
  });
}

template <typename Derived, typename I, typename W, typename Level>
void MultiAspectElementT<Derived, I, W, Level>::propagateToCurrentAspect() {
  I* self = top();
  // Also guards the next call: this returns null when there is no current aspect, so
  // getCurrentAspect is used below only once one is known to exist.
  const Array<ObjectGUIDReference>* layers = self->getCurrentAspectElementLayers();
  if (layers == nullptr) {
    return;
  }
  AspectVariablesByName* variables = self->getCurrentAspect()->getAspectVariables(FALSE);
  if (variables == nullptr) {
    return;
  }
  for (auto it = variables->begin(); it != variables->end(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    // A variable without a descriptor or without a value has nothing to send; the targets keep
    // what they have.
    if (it->m_second->getDescriptor() == nullptr || it->m_second->getValue() == nullptr) {
      continue;
    }
    propagate(*layers, it->m_first, it->m_second->getValue());
  }
}

template <typename Derived, typename I, typename W, typename Level>
VariableReference* MultiAspectElementT<Derived, I, W, Level>::findPropagatedReference(const String& p_name) {
  const Array<ObjectGUIDReference>* layers = top()->getCurrentAspectElementLayers();
  if (layers == nullptr) {
    return nullptr;
  }
  VariableReference* reference = nullptr;
  (void)visitPropagationTargets(*layers, p_name, [&](IListOfObjects* p_targets, const String& p_field) {
    // Takes the first reference found, in the order of the paths and then of the targets, and the
    // TRUE below ends the search. The caller receives that reference or null.
    for (auto it = p_targets->begin(); reference == nullptr && it != p_targets->end(); ++it) {
      ZOR_ASSERT(*it != NULL);
      reference = (*it)->getVariableReference(p_field);
    }
    return reference != nullptr ? TRUE : FALSE;
  });
  return reference;
}

template <typename Derived, typename I, typename W, typename Level>
typename MultiAspectElementT<Derived, I, W, Level>::PathTarget MultiAspectElementT<Derived, I, W, Level>::parsePath(
    const String& p_path) const {
  // Comes back with its default head when the path has no dot, no brackets or another leading
  // word; callers then treat it as a plain path. "nodes[Label].text" gives NODES, the pattern
  // "Label" and the rest "text".
  PathTarget target;
  String head;
  if (!splitHead(p_path, head, target.m_rest)) {
    return target;
  }
  String word;
  const String content = head.parseBracketsString('[', ']', &word);
  if (content.getLength() == 0) {
    return target;
  }
  // ASPECTS is given only while a store exists. visitMatchingAspects relies on this and uses the
  // store without testing it.
  if (word == keys().m_aspectsWord && this->getLevel().m_aspects != nullptr) {
    target.m_head = ASPECTS;
    target.m_pattern = content;
  } else if (word == keys().m_nodesWord) {
    // BAD_NODES keeps a nodes head with an unusable selector apart from a plain path:
    // setVariableValue refuses it at once, while getVariableReference still tries the plain
    // lookup.
    target.m_head = parseNodeSelector(content, target.m_pattern, target.m_first, target.m_last) ? NODES : BAD_NODES;
  }
  return target;
}

template <typename Derived, typename I, typename W, typename Level>
template <typename F>
bool_t MultiAspectElementT<Derived, I, W, Level>::visitMatchingAspects(const String& p_pattern, F p_visit) {
  // The pattern is compared with the whole key, action and state and feature joined by "|". The
  // visitor returns TRUE to stop and FALSE to see the next match.
  IHashMapOfObjects<String>* aspects = this->getLevel().m_aspects;
  for (auto it = aspects->begin(); it != aspects->end(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    if (!isAspect(it->m_second) || !it->m_first.compareTruncatedString(p_pattern)) {
      continue;
    }
    IElementAspect* aspect = dynamic_cast<IElementAspect*>(it->m_second);
    if (aspect != nullptr && p_visit(aspect)) {
      return TRUE;
    }
  }
  return FALSE;
}

template <typename Derived, typename I, typename W, typename Level>
VariableReference* MultiAspectElementT<Derived, I, W, Level>::getVariableReference(const String& p_path) {
  if (p_path.getLength() == 0) {
    return nullptr;
  }
  I* self = top();
  const PathTarget target = parsePath(p_path);
  VariableReference* reference = nullptr;
  if (target.m_head == ASPECTS) {
    (void)visitMatchingAspects(target.m_pattern, [&](IElementAspect* p_aspect) {
      reference = p_aspect->getVariableReference(target.m_rest);
      // When the aspect has no such reference itself, an element addressed by the variable's
      // propagation paths may supply one.
      if (reference == nullptr) {
        reference = findPropagatedReference(target.m_rest);
      }
      return reference != nullptr ? TRUE : FALSE;
    });
  } else if (target.m_head == NODES) {
    // The first field reference among the elements under p_root that match.
    auto firstReference = [&](IElement* p_root) -> VariableReference* {
      // Passing no list makes the search return one of its own, which is released below once the
      // first reference has been taken.
      IListOfObjects* found =
          p_root->findElementsByNameAndIndexRange(target.m_pattern, target.m_first, target.m_last, TRUE, nullptr);
      VariableReference* first = nullptr;
      if (found != nullptr) {
        for (auto it = found->begin(); first == nullptr && it != found->end(); ++it) {
          if (isElement(*it)) {
            first = (*it)->getVariableReference(target.m_rest);
          }
        }
        found->release();
      }
      return first;
    };
    const Array<ObjectGUIDReference>* layers = self->getCurrentAspectElementLayers();
    // The current aspect's layers are tried in order and come before the element as a whole, so a
    // match inside a layer wins over one found elsewhere in the tree.
    for (size_t i = 0; reference == nullptr && layers != nullptr && i < layers->getSize(); ++i) {
      IObject* bound = (*layers)[i].getObject();
      IElement* layer = isElement(bound) ? Element::asElement(bound) : nullptr;
      if (layer != nullptr) {
        reference = firstReference(layer);
      }
    }
    if (reference == nullptr) {
      reference = firstReference(self);
    }
  }
  // The plain lookup gets the full path, not the part after the head, and serves as the last
  // resort for each kind of head.
  return reference != nullptr ? reference : self->getVariableReferenceByPath(p_path);
}

template <typename Derived, typename I, typename W, typename Level>
bool_t MultiAspectElementT<Derived, I, W, Level>::setVariableValue(const String& p_path, VariableValue* p_value) {
  // An empty path or a null value is refused before anything is changed.
  if (p_path.getLength() == 0 || p_value == nullptr) {
    return FALSE;
  }
  I* self = top();
  const PathTarget target = parsePath(p_path);
  if (target.m_head == ASPECTS) {
    bool_t matched = FALSE;
    (void)visitMatchingAspects(target.m_pattern, [&](IElementAspect* p_aspect) {
      // Set as soon as a key matches, so the final TRUE means that an aspect was found, not that
      // it took the value.
      matched = TRUE;
      // An aspect that does not declare the name drops the clone; the others still count.
      (void)p_aspect->setAspectVariableValue(target.m_rest, p_value->clone());
      // Only the current aspect's layers are updated now; another aspect's values are sent when it
      // is selected. p_value itself is passed on, as the clone now belongs to the aspect.
      if (p_aspect == self->getCurrentAspect()) {
        const Array<ObjectGUIDReference>* layers = self->getCurrentAspectElementLayers();
        if (layers != nullptr) {
          propagate(*layers, target.m_rest, p_value);
        }
      }
      // FALSE lets the walk continue, so each matching aspect gets its own clone.
      return FALSE;
    });
    return matched;
  }
  if (target.m_head == BAD_NODES) {
    return FALSE;
  }
  if (target.m_head == NODES) {
    // Searches from the element itself and sets the value on each match. If three elements are
    // found and one accepts the value, the result is TRUE.
    IListOfObjects* found =
        self->findElementsByNameAndIndexRange(target.m_pattern, target.m_first, target.m_last, TRUE, nullptr);
    if (found == nullptr) {
      return FALSE;
    }
    bool_t any = FALSE;
    for (auto it = found->begin(); it != found->end(); ++it) {
      ZOR_ASSERT(*it != NULL);
      if (isElement(*it) && (*it)->setVariableValue(target.m_rest, p_value)) {
        any = TRUE;
      }
    }
    found->release();
    return any;
  }
  if (self->setVariableValueByPath(p_path, p_value)) {
    return TRUE;
  }
  // Reached when the direct setting by path failed: the value is then copied into the variable
  // that the reference stands for.
  VariableReference* reference = self->getVariableReference(p_path);
  if (reference == nullptr) {
    return FALSE;
  }
  const bool_t copied = p_value->copyValueToVariableReference(reference);
  // The reference from getVariableReference is the caller's to give back, whether or not the copy
  // worked.
  reference->release();
  return copied;
}

// ---- 2D ----

template <typename T>
bool_t MultiAspectElement2D<T>::setSelectedAspectActionAmongSiblings(const String& p_ownAction,
                                                                     const String& p_siblingAction) {
  // Gives this element one action and its siblings another, as in a group where one member at a
  // time stands out. Without a parent, or without a node list from an element parent, nothing
  // changes and the result is FALSE.
  IMultiAspectElement2D<T>* self = this->top();
  ITreeNodeListOfObjects* parent = self->getParent(1);
  if (parent == nullptr) {
    return FALSE;
  }
  IListOfObjects* children = isElement(parent) ? parent->getNodes() : nullptr;
  if (children == nullptr) {
    // The reference from getParent is given back on this exit as well as at the end; the node list
    // is used without a release.
    parent->release();
    return FALSE;
  }
  for (auto it = children->begin(); it != children->end(); ++it) {
    IObject* child = *it;
    if (child == nullptr || !child->findClassGUID(ZOR_MULTI_ASPECT_ELEMENT_2D_CLASS_GUID)) {
      continue;
    }
    // The class test lets through 2D multi-aspect elements, and the cast then keeps those of this
    // coordinate type. Other children are left alone.
    IMultiAspectElement2D<T>* sibling = dynamic_cast<IMultiAspectElement2D<T>*>(child);
    if (sibling == nullptr) {
      continue;
    }
    // The parent's nodes include this element, so it is recognized here and given p_ownAction in
    // the same loop.
    const bool_t own = static_cast<IObject*>(sibling) == static_cast<IObject*>(self);
    // A refused action falls back to "Normal", for this element as for its siblings. The method
    // still returns TRUE at the end, whatever the single selections gave.
    if (!sibling->setSelectedAspectAction(own ? p_ownAction : p_siblingAction)) {
      // A sibling without a Normal aspect keeps its selection.
      (void)sibling->setSelectedAspectAction(String("Normal"));
    }
  }
  parent->release();
  return TRUE;
}

// The member bodies are defined in this .cpp, so the types in use are instantiated here for other
// translation units to link against. The wrapper and level arguments must be the same as in the
// classes' base, or another type would be instantiated.
template class MultiAspectElementT<
    MultiAspectElement2D<float>, IMultiAspectElement2D<float>,
    ModuleElementLevelWrapperT<WElement2DT<float, IMultiAspectElement2D<float>, IElement2D<float>>, Element2D<float>>,
    MultiAspectElement2DLevel<float>>;
template class MultiAspectElementT<
    MultiAspectElement2D<double>, IMultiAspectElement2D<double>,
    ModuleElementLevelWrapperT<WElement2DT<double, IMultiAspectElement2D<double>, IElement2D<double>>,
                               Element2D<double>>,
    MultiAspectElement2DLevel<double>>;
template class MultiAspectElementT<
    MultiAspectElement3D<float>, IMultiAspectElement3D<float>,
    ModuleElementLevelWrapperT<WElement3DT<float, IMultiAspectElement3D<float>, IElement3D<float>>, Element3D<float>>,
    MultiAspectElement3DLevel<float>>;
template class MultiAspectElementT<
    MultiAspectElement3D<double>, IMultiAspectElement3D<double>,
    ModuleElementLevelWrapperT<WElement3DT<double, IMultiAspectElement3D<double>, IElement3D<double>>,
                               Element3D<double>>,
    MultiAspectElement3DLevel<double>>;
template class MultiAspectElement2D<float>;
template class MultiAspectElement2D<double>;
template class MultiAspectElement3D<float>;
template class MultiAspectElement3D<double>;

}  // namespace zor
