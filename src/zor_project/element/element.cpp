// The element's fields, its companion, its record in the object formats and its variable paths.
#include "zor_project/element/element.h"

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/object_clone.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/records/rank_guid_pair.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/serialization/record_items.h"
#include "zor_common/serialization/object_fields.h"

namespace zor {

namespace {

// The keys of the element level, in the order they are written.
struct ElementKeys {
  // Serves both writeSerialized_This and readSerialized_This, so a key has one spelling for the
  // two directions; changing a string here changes what is written and what is found in a stored
  // page.
  String m_name{"name"};
  String m_index{"index"};
  String m_enabled{"enabled"};
  String m_visible{"visible"};
  String m_audible{"audible"};
  String m_collision{"collision"};
  String m_clientPage{"clientPage"};
  String m_hidden{"hidden"};
  String m_overlayed{"overlayed"};
  String m_hLoop{"hLoop"};
  String m_vLoop{"vLoop"};
  String m_graphicsAttributes{"graphicsAttributes"};
  String m_physicsAttributes{"physicsAttributes"};
  String m_audioAttributes{"audioAttributes"};
  String m_graphicsFeedbackPath{"graphicsFeedbackPath"};
  String m_graphicsFeedbackParentCount{"graphicsFeedbackParentCount"};
  String m_drawOrderRank{"drawOrderRank"};
  String m_drawOrder{"drawOrder"};
  String m_shortcutArrivalKeyword{"shortcutArrivalKeyword"};
  String m_shortcutDepartureTargetParentKeyword{"shortcutDepartureTargetParentKeyword"};
  String m_shortcutDepartureTargetName{"shortcutDepartureTargetName"};
  String m_shortcutDepartureTargetIndex{"shortcutDepartureTargetIndex"};
  String m_parentToResize{"parentToResize"};
  String m_signalEventToParent{"signalEventToParent"};
  String m_relevantForContentRect{"relevantForContentRect"};
  String m_embeddedResourcesPack{"embeddedResourcesPack"};
  // Not a field key: readAttributes passes it to readSingleObject beside the key of the attribute
  // array.
  String m_arrayClass{"ArrayOfObjects"};
  // Left as default-constructed: the read of the embedded pack passes it in the place where the
  // attribute arrays pass m_arrayClass.
  String m_none;
};

// Built on the first call and shared from then on; the language guarantees that concurrent first
// calls construct a function-local static once.
const ElementKeys& keys() {
  static const ElementKeys s_keys;
  return s_keys;
}

// A draw order lists each child once; a stored one longer than this is no page of ours.
constexpr uint32_t kMaxDrawOrderEntries = 1u << 20;

// The element's name and index are written with the ATTRIBUTE role, its other plain fields with
// CONTENT. The object fields and the draw order take no role.
constexpr RecordFieldRoleEnum ATTRIBUTE = RecordFieldRoleEnum::ATTRIBUTE;
constexpr RecordFieldRoleEnum CONTENT = RecordFieldRoleEnum::ELEMENT;

// The member, created on its first use (a failed creation ends the process naming p_condition
// for the caller p_function), with one reference more for the caller when p_addRef.
template <typename I>
I* createdOnFirstUse(I*& p_member, bool_t p_addRef, const char* p_function, const char* p_condition) {
  // p_member is a reference to the level's own field, so the object created here stays stored
  // there and later calls return the same one.
  if (p_member == nullptr) {
    p_member = zor_createObject<I>();
    if (p_member == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, p_function, p_condition);
    }
  }
  // The field keeps the reference that came from creation and release_This gives it back. A caller
  // passing TRUE gets a second one to release itself; one passing FALSE only borrows the pointer
  // and must not release it.
  if (p_addRef) {
    p_member->addRef();
  }
  return p_member;
}

// What an element's fields may hold under a restriction: its child list ("nodes"), whose items are
// elements of the top-level object's kind, 2D or 3D; nothing for an element of neither kind. The
// attribute arrays and the animation name their own sets while they are read.
void nameHeldClasses(IDeserializer* p_deserializer, const IObject* p_tli) {
  // The deserializer is handed the address of one of these sets and goes on using it after this
  // function returns, so they must be static.
  static const GUID_t s_list = ZOR_LIST_OF_OBJECTS_CLASS_GUID;
  static const AllowedClasses s_fields2D = {&s_list, 1, &zor_getElement2DClasses(), FALSE};
  static const AllowedClasses s_fields3D = {&s_list, 1, &zor_getElement3DClasses(), FALSE};
  const AllowedClasses* held = nullptr;
  // The question goes to the top-level object and not to this level, since only the finished class
  // knows whether it is 2D or 3D. A null object is accepted and leaves held null.
  if (p_tli != nullptr && p_tli->findClassGUID(ZOR_ELEMENT_2D_CLASS_GUID)) {
    held = &s_fields2D;
  } else if (p_tli != nullptr && p_tli->findClassGUID(ZOR_ELEMENT_3D_CLASS_GUID)) {
    held = &s_fields3D;
  }
  zor_setDeserializerHeldClasses(p_deserializer, held);
}

// An attribute array of the document: every entry must be an attribute of kind A, so that an
// engine never meets an object of another class where it expects one; under a restriction the
// array holds its entries to p_classes, the attributes of that kind, before any is made, and the
// level's own set is in force again after it.
template <typename A>
bool_t readAttributes(IDeserializer* p_deserializer, const String& p_key, const AllowedClasses& p_classes,
                      IArrayOfObjects*& p_member) {
  static const GUID_t s_array = ZOR_ARRAY_OF_OBJECTS_CLASS_GUID;
  // This set lives on the stack, so the deserializer must not keep its address past the return.
  // That is why the former set is put back right after the read, ahead of the branches that leave
  // early.
  const AllowedClasses held = {&s_array, 1, &p_classes, FALSE};
  const AllowedClasses* level = zor_getDeserializerHeldClasses(p_deserializer);
  zor_setDeserializerHeldClasses(p_deserializer, &held);
  bool_t found = FALSE;
  IArrayOfObjects* read = nullptr;
  const bool_t ok = p_deserializer->readSingleObject<IArrayOfObjects>(p_key, found, &read, keys().m_arrayClass);
  zor_setDeserializerHeldClasses(p_deserializer, level);
  // Two cases end here. A failed read drops whatever was made and returns FALSE; a successful read
  // without an object returns TRUE and leaves p_member as it was, so an absent array is no error.
  if (!ok || read == nullptr) {
    if (read != nullptr) {
      read->release();
    }
    return ok;
  }
  IObject** items = read->getData();
  const uint64_t count = read->getSize();
  // Null entries pass, and one wrong entry refuses the whole array: with a null, a right and a
  // wrong entry, the loop stops at index 2 and p_member is never assigned.
  for (uint64_t i = 0; i < count; ++i) {
    if (items[i] != nullptr && dynamic_cast<A*>(items[i]) == nullptr) {
      ZOR_LOG_WARN("Entry of class %s under %s is no attribute of its kind, refused",
                   items[i]->getClassName().getData(), p_key.getData());
      read->release();
      return FALSE;
    }
  }
  // The reference from the read moves to the member. Its former pointer is overwritten without a
  // release, so the member must be null on entry, as init_This leaves it.
  p_member = read;
  return TRUE;
}

// The pointer itself keeps its old value, so the caller must overwrite it or not use it again.
template <typename T>
void releaseIfSet(T* p_object) {
  if (p_object != nullptr) {
    p_object->release();
  }
}

// A 2D element's constraint neighbours name its siblings, and a bound one holds a count on its
// sibling: two siblings bound to each other would keep each other alive once they are apart, or
// once their parent lets go of them. p_child's references bound to p_only (any, for null) are
// unbound; each keeps its GUID, so the layout binds it again wherever the element goes.
template <typename T>
bool_t unbindConstraintNeighbours(IObject* p_child, const void* p_only) {
  // The result tells whether p_child is a 2D element of precision T, not whether something was
  // unbound. unbindNeighbours relies on this to decide if the other precision has to be tried.
  IElement2D<T>* element = dynamic_cast<IElement2D<T>*>(p_child);
  if (element == nullptr) {
    return FALSE;
  }
  ObjectGUIDReference* const references[4] = {&element->getMutableHConstraintPrev(),
                                              &element->getMutableVConstraintPrev(),
                                              &element->getMutableHConstraintNext(),
                                              &element->getMutableVConstraintNext()};
  for (ObjectGUIDReference* reference : references) {
    IObject* bound = reference->getObject();
    // Casting to const void* yields the address of the complete object. The same sibling can be
    // reached through different base interfaces with different pointer values, so comparing those
    // directly could miss it; p_only must be such an address too.
    if (bound != nullptr && (p_only == nullptr || dynamic_cast<const void*>(bound) == p_only)) {
      reference->refObject(nullptr, reference->getGUID());
    }
  }
  return TRUE;
}

// Float is tried first and double only when that cast fails. A child that is neither, such as a 3D
// element, is left alone.
void unbindNeighbours(IObject* p_child, const void* p_only) {
  if (!unbindConstraintNeighbours<float>(p_child, p_only)) {
    (void)unbindConstraintNeighbours<double>(p_child, p_only);
  }
}

}  // namespace

// ---- The level ----

void ElementLevel::init_This() {
  // The pointer fields below are set to null without a release, so this must run on a level that
  // owns nothing: a new one, or one that release_This has just emptied. A new field needs its
  // default here, or it starts undefined or keeps its value from before a clear.
  m_name = String("Unnamed");
  m_index = 0;
  m_enabled = TRUE;
  m_visible = TRUE;
  m_audible = TRUE;
  m_collision = TRUE;
  m_clientPage = FALSE;
  m_hidden = FALSE;
  m_overlayed = FALSE;
  m_hLoop = FALSE;
  m_vLoop = FALSE;
  m_drawOrderRank = 0;
  m_drawOrder = nullptr;
  m_unfoldedDrawOrder = nullptr;
  m_shortcutDepartureTargetIndex = 0;
  m_parentToResize = 0;
  m_signalEventToParent = 0;
  m_relevantForContentRect = FALSE;
  m_graphicsAttributes = nullptr;
  m_physicsAttributes = nullptr;
  m_audioAttributes = nullptr;
  m_graphicsFeedbackParentCount = 0;
  m_unfoldedAspect = FALSE;
  m_templateSource = FALSE;
  m_selectedChild = nullptr;
  m_focusLocked = FALSE;
  m_minimizedChain = nullptr;
  m_actionTriggered = FALSE;
  m_transformChanged = FALSE;
  m_stateFlag1 = FALSE;
  m_stateFlag2 = FALSE;
  m_stateFlag3 = FALSE;
  m_hitTestable = FALSE;
  m_hidingApplied = FALSE;
  m_stateFlag6 = FALSE;
  m_stateFlag7 = FALSE;
  m_embeddedResourcesPack = nullptr;
}

// The children are unbound first, while the node list can still be reached, because siblings bound
// to each other would otherwise hold each other's count after the list is gone. The objects are
// released below but their pointers are not reset, so init_This has to follow before the level is
// used again.
void ElementLevel::release_This() {
  if (m_element != nullptr) {
    Element::unbindLeavingChild(m_element->getNodes(), nullptr);
  }
  m_name.clear();
  m_shortcutArrivalKeyword.clear();
  m_shortcutDepartureTargetParentKeyword.clear();
  m_shortcutDepartureTargetName.clear();
  m_graphicsFeedbackPath.clear();
  releaseIfSet(m_drawOrder);
  releaseIfSet(m_unfoldedDrawOrder);
  releaseIfSet(m_graphicsAttributes);
  releaseIfSet(m_physicsAttributes);
  releaseIfSet(m_audioAttributes);
  releaseIfSet(m_selectedChild);
  releaseIfSet(m_minimizedChain);
  releaseIfSet(m_embeddedResourcesPack);
}

// A null p_child unbinds all children from their neighbours, for a parent that lets go of them
// together. Otherwise p_child loses its own bindings and its siblings lose only those to it. With
// A, B and C bound in a row and B leaving, B's links, A's next and C's previous are unbound, while
// a link between A and C stays.
void Element::unbindLeavingChild(IListOfObjects* p_nodes, IObject* p_child) {
  if (p_child == nullptr) {
    if (p_nodes != nullptr) {
      for (IListOfObjects::iterator it = p_nodes->begin(); it != p_nodes->end(); ++it) {
        if (*it != nullptr) {
          unbindNeighbours(*it, nullptr);
        }
      }
    }
    return;
  }
  unbindNeighbours(p_child, nullptr);
  if (p_nodes == nullptr) {
    return;
  }
  // unbindConstraintNeighbours compares complete-object addresses, so the leaving child is
  // converted to one here.
  const void* leaving = dynamic_cast<const void*>(p_child);
  for (IListOfObjects::iterator it = p_nodes->begin(); it != p_nodes->end(); ++it) {
    // p_child may still be in the list or already be out of it. It was fully unbound above, so it
    // is passed over here.
    if (*it != nullptr && *it != p_child) {
      unbindNeighbours(*it, leaving);
    }
  }
}

// Runs after the base level has cloned the source's children into this element.
void ElementLevel::copy_This(const ElementLevel& p_src) {
  // Run-time state is mostly left as init_This set it: the selected child, the minimized chain,
  // the unfolded draw order, the unfolded and template marks, the numbered state flags and the
  // hit-test, hiding, action and transform flags are not taken from the source. The focus lock is.
  m_name = p_src.m_name;
  m_index = p_src.m_index;
  m_enabled = p_src.m_enabled;
  m_visible = p_src.m_visible;
  m_audible = p_src.m_audible;
  m_collision = p_src.m_collision;
  m_clientPage = p_src.m_clientPage;
  m_hidden = p_src.m_hidden;
  m_overlayed = p_src.m_overlayed;
  m_hLoop = p_src.m_hLoop;
  m_vLoop = p_src.m_vLoop;
  m_shortcutArrivalKeyword = p_src.m_shortcutArrivalKeyword;
  m_shortcutDepartureTargetParentKeyword = p_src.m_shortcutDepartureTargetParentKeyword;
  m_shortcutDepartureTargetName = p_src.m_shortcutDepartureTargetName;
  m_shortcutDepartureTargetIndex = p_src.m_shortcutDepartureTargetIndex;
  m_parentToResize = p_src.m_parentToResize;
  m_signalEventToParent = p_src.m_signalEventToParent;
  m_relevantForContentRect = p_src.m_relevantForContentRect;
  // The attribute arrays are cloned and not shared, so changing an attribute of the copy leaves
  // the source alone. The clones overwrite the pointers without a release, which needs a level
  // that holds none yet.
  m_graphicsAttributes = zor_cloneAs(p_src.m_graphicsAttributes);
  m_physicsAttributes = zor_cloneAs(p_src.m_physicsAttributes);
  m_audioAttributes = zor_cloneAs(p_src.m_audioAttributes);
  m_graphicsFeedbackPath = p_src.m_graphicsFeedbackPath;
  m_graphicsFeedbackParentCount = p_src.m_graphicsFeedbackParentCount;
  m_drawOrderRank = p_src.m_drawOrderRank;
  // The order is rebuilt by the element because it concerns this element's own children, which is
  // why they must have been cloned before. No GUID map is passed, unlike in
  // replaceGUIDsWhereAvailable. Without a node list there is nothing to order and m_drawOrder
  // stays null.
  if (p_src.m_drawOrder != nullptr && m_element->self()->getNodes() != nullptr) {
    m_element->replaceDrawOrderFrom(p_src.m_drawOrder, nullptr);
  }
  m_focusLocked = p_src.m_focusLocked;
  m_embeddedResourcesPack = zor_cloneAs(p_src.m_embeddedResourcesPack);
}

bool_t ElementLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                          bool_t& p_flag) const {
  const ElementKeys& k = keys();
  ISerializer* s = p_serializer;
  const bool_t a = p_attributePass;
  const bool_t h = p_structurePass;
  bool_t& f = p_flag;
  // The draw order as stored: rank by rank, each layer back to front.
  Array<RankGUIDPair> order;
  // The nested maps are flattened into pairs: rank 0 holding A and B and rank 2 holding C become
  // (0,A), (0,B), (2,C). Without a draw order the array stays empty and is still handed to
  // writeArray.
  if (m_drawOrder != nullptr) {
    for (ISortedMapOfObjects<int>::const_iterator it = m_drawOrder->beginConst(); it != m_drawOrder->endConst();
         ++it) {
      const IHashMapOfObjects<GUID_t>* layer =
          it->m_value != nullptr ? dynamic_cast<const IHashMapOfObjects<GUID_t>*>(it->m_value) : nullptr;
      // A null layer ends here as well as one of another class, since both give a null pointer.
      if (layer == nullptr) {
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION,
                          "it1->m_second->getClassGUID() == IHashMapOfObjects<GUID_t>::getClassGUIDStatic()");
      }
      for (IHashMapOfObjects<GUID_t>::const_iterator entry = layer->beginConst(); entry != layer->endConst();
           ++entry) {
        // Only the layer's key, the child's GUID, is stored. What the entry maps to is not
        // written, and reading finds the child again by that GUID.
        order.pushBack(RankGUIDPair(it->m_key, entry->m_first));
      }
    }
  }
  // One list serves both passes: each call receives the two pass flags and the shared p_flag. The
  // chain stops at the first failed write. A field added here needs its counterpart in
  // readSerialized_This, or it is lost when the page is loaded.
  return RecordFields::writeString(s, k.m_name, m_name, ATTRIBUTE, a, h, f) &&
         RecordFields::writeUInt32(s, k.m_index, m_index, nullptr, ATTRIBUTE, a, h, f) &&
         RecordFields::writeBoolean(s, k.m_enabled, m_enabled, CONTENT, a, h, f) &&
         RecordFields::writeBoolean(s, k.m_visible, m_visible, CONTENT, a, h, f) &&
         RecordFields::writeBoolean(s, k.m_audible, m_audible, CONTENT, a, h, f) &&
         RecordFields::writeBoolean(s, k.m_collision, m_collision, CONTENT, a, h, f) &&
         RecordFields::writeBoolean(s, k.m_clientPage, m_clientPage, CONTENT, a, h, f) &&
         RecordFields::writeBoolean(s, k.m_hidden, m_hidden, CONTENT, a, h, f) &&
         RecordFields::writeBoolean(s, k.m_overlayed, m_overlayed, CONTENT, a, h, f) &&
         RecordFields::writeBoolean(s, k.m_hLoop, m_hLoop, CONTENT, a, h, f) &&
         RecordFields::writeBoolean(s, k.m_vLoop, m_vLoop, CONTENT, a, h, f) &&
         ObjectFields::writeObject<IArrayOfObjects>(s, k.m_graphicsAttributes, m_graphicsAttributes, a, h, f) &&
         ObjectFields::writeObject<IArrayOfObjects>(s, k.m_physicsAttributes, m_physicsAttributes, a, h, f) &&
         ObjectFields::writeObject<IArrayOfObjects>(s, k.m_audioAttributes, m_audioAttributes, a, h, f) &&
         RecordFields::writeString(s, k.m_graphicsFeedbackPath, m_graphicsFeedbackPath, CONTENT, a, h, f) &&
         RecordFields::writeUInt32(s, k.m_graphicsFeedbackParentCount, m_graphicsFeedbackParentCount, nullptr,
                                   CONTENT, a, h, f) &&
         RecordFields::writeInt32(s, k.m_drawOrderRank, m_drawOrderRank, CONTENT, a, h, f) &&
         RecordItems::writeArray(s, k.m_drawOrder, order, a, h, f) &&
         RecordFields::writeString(s, k.m_shortcutArrivalKeyword, m_shortcutArrivalKeyword, CONTENT, a, h, f) &&
         RecordFields::writeString(s, k.m_shortcutDepartureTargetParentKeyword, m_shortcutDepartureTargetParentKeyword,
                                   CONTENT, a, h, f) &&
         RecordFields::writeString(s, k.m_shortcutDepartureTargetName, m_shortcutDepartureTargetName, CONTENT, a, h,
                                   f) &&
         RecordFields::writeUInt32(s, k.m_shortcutDepartureTargetIndex, m_shortcutDepartureTargetIndex, nullptr,
                                   CONTENT, a, h, f) &&
         RecordFields::writeUInt32(s, k.m_parentToResize, m_parentToResize, nullptr, CONTENT, a, h, f) &&
         RecordFields::writeUInt32(s, k.m_signalEventToParent, m_signalEventToParent, nullptr, CONTENT, a, h, f) &&
         RecordFields::writeBoolean(s, k.m_relevantForContentRect, m_relevantForContentRect, CONTENT, a, h, f) &&
         ObjectFields::writeObject<IResourcesPack>(s, k.m_embeddedResourcesPack, m_embeddedResourcesPack, a, h, f);
}

// Runs after the base level has read the GUID and inserted the children.
bool_t ElementLevel::readSerialized_This(IDeserializer* p_deserializer) {
  const ElementKeys& k = keys();
  IDeserializer* d = p_deserializer;
  // A page whose children are not all elements would hand the engines nodes they cannot walk.
  IListOfObjects* nodes = m_element->self()->getNodes();
  // This check comes before the fields are read, so a bad child refuses the element early. A
  // missing node list and null entries are accepted.
  if (nodes != nullptr) {
    for (IListOfObjects::const_iterator it = nodes->beginConst(); it != nodes->endConst(); ++it) {
      if (*it != nullptr && Element::asElement(*it) == nullptr) {
        ZOR_LOG_WARN("Child of class %s is no element, refused", (*it)->getClassName().getData());
        return FALSE;
      }
    }
  }
  // The fields are read in the order in which they are written, and the first failure stops the
  // chain. Fields read before it keep their new values; Element::readSerialized is what clears
  // them away.
  if (!(RecordFields::readString(d, k.m_name, m_name) && RecordFields::readUInt32(d, k.m_index, m_index, nullptr) &&
        RecordFields::readBoolean(d, k.m_enabled, m_enabled) && RecordFields::readBoolean(d, k.m_visible, m_visible) &&
        RecordFields::readBoolean(d, k.m_audible, m_audible) &&
        RecordFields::readBoolean(d, k.m_collision, m_collision) &&
        RecordFields::readBoolean(d, k.m_clientPage, m_clientPage) &&
        RecordFields::readBoolean(d, k.m_hidden, m_hidden) && RecordFields::readBoolean(d, k.m_overlayed, m_overlayed) &&
        RecordFields::readBoolean(d, k.m_hLoop, m_hLoop) && RecordFields::readBoolean(d, k.m_vLoop, m_vLoop) &&
        readAttributes<IGraphicsAttribute>(d, k.m_graphicsAttributes, zor_getGraphicsAttributeClasses(),
                                           m_graphicsAttributes) &&
        readAttributes<IPhysicsAttribute>(d, k.m_physicsAttributes, zor_getPhysicsAttributeClasses(),
                                          m_physicsAttributes) &&
        readAttributes<IAudioAttribute>(d, k.m_audioAttributes, zor_getAudioAttributeClasses(), m_audioAttributes) &&
        RecordFields::readString(d, k.m_graphicsFeedbackPath, m_graphicsFeedbackPath) &&
        RecordFields::readUInt32(d, k.m_graphicsFeedbackParentCount, m_graphicsFeedbackParentCount, nullptr) &&
        RecordFields::readInt32(d, k.m_drawOrderRank, m_drawOrderRank))) {
    return FALSE;
  }
  Array<RankGUIDPair> order;
  bool_t found = FALSE;
  // The limit of 1 << 20, that is 1,048,576 entries, goes to the reader, so that the length of a
  // stored array is bounded while it is read.
  if (!RecordItems::readArray(d, k.m_drawOrder, kMaxDrawOrderEntries, order, found)) {
    return FALSE;
  }
  // Each stored entry places its child at the front of its layer, so the stored order becomes
  // the final one; an entry naming no child, or a child placed already, is skipped.
  HashSet<GUID_t> placed;
  // Stored (0,A), (0,B), (0,A), (5,X), with X no child, puts A at the front and then B before it.
  // The second A is skipped, since placing it again would move it in front of B, and X is skipped
  // for want of a child. The children must therefore be inserted before this loop runs.
  for (uint64_t i = 0; i < order.getSize(); ++i) {
    const RankGUIDPair& pair = order.getData()[i];
    if (placed.check(pair.m_guid) || m_element->findChildElement(pair.m_guid) == nullptr) {
      continue;
    }
    placed.pushBack(pair.m_guid, nullptr);
    // The call goes through self(), so an outer class that overrides the placing of children takes
    // part in it.
    m_element->self()->setChildDrawOrderFront(pair.m_rank, pair.m_guid, nullptr);
  }
  if (!(RecordFields::readString(d, k.m_shortcutArrivalKeyword, m_shortcutArrivalKeyword) &&
        RecordFields::readString(d, k.m_shortcutDepartureTargetParentKeyword, m_shortcutDepartureTargetParentKeyword) &&
        RecordFields::readString(d, k.m_shortcutDepartureTargetName, m_shortcutDepartureTargetName) &&
        RecordFields::readUInt32(d, k.m_shortcutDepartureTargetIndex, m_shortcutDepartureTargetIndex, nullptr) &&
        RecordFields::readUInt32(d, k.m_parentToResize, m_parentToResize, nullptr) &&
        RecordFields::readUInt32(d, k.m_signalEventToParent, m_signalEventToParent, nullptr) &&
        RecordFields::readBoolean(d, k.m_relevantForContentRect, m_relevantForContentRect))) {
    return FALSE;
  }
  // Under a restriction the field holds a pack of the resources a page carries, and the level's own
  // set is in force again after it.
  IResourcesPack* pack = nullptr;
  // As for the attribute arrays, the set in force is saved, replaced for this one field and put
  // back before the result is looked at, so a failed read does not leave the pack's set behind.
  const AllowedClasses* level = zor_getDeserializerHeldClasses(d);
  zor_setDeserializerHeldClasses(d, &zor_getEmbeddedPackClasses());
  const bool_t ok = d->readSingleObject<IResourcesPack>(k.m_embeddedResourcesPack, found, &pack, k.m_none);
  zor_setDeserializerHeldClasses(d, level);
  if (!ok) {
    releaseIfSet(pack);
    return FALSE;
  }
  // Ownership moves to the level. The pointer is null when the record has no pack, which is
  // accepted; found is not consulted.
  m_embeddedResourcesPack = pack;
  return TRUE;
}

// ---- The companion ----

ElementCompanion::ElementCompanion(IObject* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }

// The companion is made while its element is built, so it is seen as the element only when used.
// Both are inline so that each flag's getter and setter is one call (the engines set the flags of
// every element they lay out, once a frame).
inline Element* ElementCompanion::element() const { return static_cast<Element*>(m_object); }

// The flags behind these accessors live in the element's level and not in the companion, so
// init_This resets them together with the stored fields.
inline ElementLevel& ElementCompanion::level() const { return element()->getLevel(); }

bool_t ElementCompanion::isFocusLocked() const { return level().m_focusLocked; }
void ElementCompanion::setFocusLocked(bool_t p_value) { level().m_focusLocked = p_value; }
// May return null and gives no reference. getMutableMinimizedChain is the one that creates the
// list.
IListOfObjects* ElementCompanion::getMinimizedChain() const { return level().m_minimizedChain; }
IListOfObjects* ElementCompanion::getMutableMinimizedChain(bool_t p_addRef) {
  return createdOnFirstUse(level().m_minimizedChain, p_addRef, ZOR_FUNCTION, "m_object->m_minimizedChain != NULL");
}
bool_t ElementCompanion::isStateFlag1() const { return level().m_stateFlag1; }
void ElementCompanion::setStateFlag1(bool_t p_value) { level().m_stateFlag1 = p_value; }
bool_t ElementCompanion::isStateFlag2() const { return level().m_stateFlag2; }
void ElementCompanion::setStateFlag2(bool_t p_value) { level().m_stateFlag2 = p_value; }
bool_t ElementCompanion::isStateFlag3() const { return level().m_stateFlag3; }
void ElementCompanion::setStateFlag3(bool_t p_value) { level().m_stateFlag3 = p_value; }
bool_t ElementCompanion::isHitTestable() const { return level().m_hitTestable; }
void ElementCompanion::setHitTestable(bool_t p_value) { level().m_hitTestable = p_value; }
bool_t ElementCompanion::isHidingApplied() const { return level().m_hidingApplied; }
// Changes what isVisible and isHidden answer for a hidden element, without touching m_visible or
// m_hidden themselves.
void ElementCompanion::setHidingApplied(bool_t p_value) { level().m_hidingApplied = p_value; }
bool_t ElementCompanion::isStateFlag6() const { return level().m_stateFlag6; }
void ElementCompanion::setStateFlag6(bool_t p_value) { level().m_stateFlag6 = p_value; }
bool_t ElementCompanion::isStateFlag7() const { return level().m_stateFlag7; }
void ElementCompanion::setStateFlag7(bool_t p_value) { level().m_stateFlag7 = p_value; }
// Init and release act on the element level alone. The copy, read and write below go through the
// element's _Backwards methods instead, which also cover the levels beneath it, such as the child
// list.
void ElementCompanion::init_This() { level().init_This(); }
void ElementCompanion::release_This() { level().release_This(); }
void ElementCompanion::copy_This(const IObject* p_src) { element()->copy_Backwards(p_src); }
bool_t ElementCompanion::readSerialized_This(IDeserializer* p_deserializer) {
  return element()->readSerialized_Backwards(p_deserializer);
}
bool_t ElementCompanion::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                              bool_t p_structurePass, bool_t& p_flag, bool_t p_withoutNodes) {
  return element()->writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag,
                                              p_withoutNodes);
}

// ---- The element ----

Element::Element() { getLevel().m_element = this; }

// The permitted classes are named before the read starts, because the children are made while the
// base level reads. On failure the element is cleared, so a caller never keeps one that is half
// filled.
bool_t Element::readSerialized(IDeserializer* p_deserializer) {
  nameHeldClasses(p_deserializer, getTLIObject());
  if (Helper::readSerialized(p_deserializer)) {
    return TRUE;
  }
  clear();
  return FALSE;
}

// The variant the companion calls. It does not clear on failure and only reports it, leaving the
// cleanup to the outer object whose read this is part of.
bool_t Element::readSerialized_Backwards(IDeserializer* p_deserializer) {
  nameHeldClasses(p_deserializer, getTLIObject());
  return Helper::readSerialized_Backwards(p_deserializer);
}

bool_t Element::writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                          bool_t& p_flag, bool_t p_withoutNodes) {
  // The tree level is called by name to pass p_withoutNodes on to it. It writes first, so the
  // children come ahead of this level's fields, as the read needs them: the draw order can only be
  // placed once they exist.
  return WTreeNodeListOfObjectsT<IElement, ITreeNodeListOfObjects>::writeSerialized_Backwards(
             p_serializer, p_attributePass, p_structurePass, p_flag, p_withoutNodes) &&
         getLevel().writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
}

void Element::collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_set) const {
  Helper::collectResourceGUIDReferences(p_recursive, p_set);
  const ElementLevel& level = getLevel();
  // Attributes are fields of this level and not child nodes, so the element visits them itself in
  // addition to what the base does. An array that was never set is null and skipped.
  for (IArrayOfObjects* list : {level.m_graphicsAttributes, level.m_physicsAttributes, level.m_audioAttributes}) {
    if (list != nullptr) {
      list->collectResourceGUIDReferences(p_recursive, p_set);
    }
  }
}

void Element::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  ElementLevel& level = getLevel();
  for (IArrayOfObjects* list : {level.m_graphicsAttributes, level.m_physicsAttributes, level.m_audioAttributes}) {
    if (list != nullptr) {
      list->replaceGUIDsWhereAvailable(p_recursive, p_map);
    }
  }
  // The draw order is keyed by the children's GUIDs, which the recursive call above may just have
  // replaced. Without this step the old keys would name no child: if 1 became 9, the entry under 1
  // has to move to 9. When the call is not recursive the children keep their GUIDs and so does the
  // order.
  if (p_recursive && level.m_drawOrder != nullptr && self()->getNodes() != nullptr) {
    // The old map is taken off the level first, so the new order is built apart from the one being
    // read. Its reference moved to this local and is released once the rebuild is done.
    ISortedMapOfObjects<int>* detached = level.m_drawOrder;
    level.m_drawOrder = nullptr;
    replaceDrawOrderFrom(detached, &p_map);
    detached->release();
  }
}

// Hiding counts only once it has been applied and only outside an unfolded aspect. With m_visible,
// m_hidden and m_hidingApplied all TRUE this answers FALSE, but TRUE when p_raw is set or the
// element is part of an unfolded aspect.
bool_t Element::isVisible(bool_t p_raw) const {
  const ElementLevel& level = getLevel();
  if (!p_raw && !level.m_unfoldedAspect && level.m_hidingApplied && level.m_hidden) {
    return FALSE;
  }
  return level.m_visible;
}

// The counterpart of isVisible: once hiding is applied the element shows up as not visible and no
// longer as hidden. With m_hidden and m_hidingApplied TRUE this answers FALSE, and p_raw gives the
// stored TRUE.
bool_t Element::isHidden(bool_t p_raw) const {
  const ElementLevel& level = getLevel();
  if (!p_raw && !level.m_unfoldedAspect && level.m_hidingApplied) {
    return FALSE;
  }
  return level.m_hidden;
}

void Element::setShortcutDepartureTarget(const String& p_parentKeyword, const String& p_name, uint32_t p_index) {
  ElementLevel& level = getLevel();
  level.m_shortcutDepartureTargetParentKeyword = p_parentKeyword;
  level.m_shortcutDepartureTargetName = p_name;
  level.m_shortcutDepartureTargetIndex = p_index;
}

// An empty keyword is filled from the class name on the first request and kept. This getter
// therefore changes a stored field, and the derived keyword is written with the element
// afterwards.
const String& Element::getShortcutArrivalKeyword() {
  ElementLevel& level = getLevel();
  if (level.m_shortcutArrivalKeyword.getLength() == 0) {
    const IElement* outer = self();
    String keyword = outer->getClassName();
    // The name of a template class is cut at its first brace, so Foo{float} and Foo{double} share
    // the keyword Foo. If nothing stands before the brace, the full name is kept.
    if (outer->getClassTemplateTypeEnum() != VariableTypeEnum::ZOR_VARIABLE_NONE) {
      String rest;
      const String family = keyword.getSeparatedStringLeft('{', &rest, FALSE, FALSE);
      if (family.getLength() != 0) {
        keyword = family;
      }
    }
    level.m_shortcutArrivalKeyword = keyword;
  }
  return level.m_shortcutArrivalKeyword;
}

// Reading resets the flag, so one trigger is reported to one caller: a second call answers FALSE
// until the flag is set again. Code that only wants to look must not use this.
bool_t Element::consumeActionTriggered() {
  const bool_t value = getLevel().m_actionTriggered;
  getLevel().m_actionTriggered = FALSE;
  return value;
}

// Reads and resets in one step like consumeActionTriggered, so a change is seen by the first
// caller only.
bool_t Element::resetTransformChanged() {
  const bool_t value = getLevel().m_transformChanged;
  getLevel().m_transformChanged = FALSE;
  return value;
}

// Each child's own setter is called, which carries the value down the whole subtree. isVisible and
// isHidden read this mark and then ignore applied hiding.
void Element::setAsUnfoldedAspect(bool_t p_value) {
  getLevel().m_unfoldedAspect = p_value;
  forEachChildElement([&](IElement* p_child) {
    p_child->setAsUnfoldedAspect(p_value);
    return FALSE;
  });
}

void Element::setAsTemplateSource(bool_t p_value) {
  getLevel().m_templateSource = p_value;
  forEachChildElement([&](IElement* p_child) {
    p_child->setAsTemplateSource(p_value);
    return FALSE;
  });
}

// Without p_addRef the pointer is borrowed and can become invalid when the selection changes. Null
// means that no child is selected.
IElement* Element::getSelectedChild(bool_t p_addRef) const {
  IElement* child = getLevel().m_selectedChild;
  if (child != nullptr && p_addRef) {
    child->addRef();
  }
  return child;
}

// The new reference is taken before the old one is given up. If the same child is selected again
// and this field holds its last reference, the count goes 1, 2, 1; the other way round it would
// reach 0 and the child would be destroyed. Null clears the selection.
void Element::setSelectedChild(IElement* p_element) {
  if (p_element != nullptr) {
    p_element->addRef();
  }
  releaseIfSet(getLevel().m_selectedChild);
  getLevel().m_selectedChild = p_element;
}

// Asking for the pack creates it, and an element that has one writes it with its record, so this
// is not a plain query.
IResourcesPack* Element::getMutableEmbeddedResourcesPack(bool_t p_addRef) {
  return createdOnFirstUse(getLevel().m_embeddedResourcesPack, p_addRef, ZOR_FUNCTION,
                           "m_embeddedResourcesPack != NULL");
}

// ---- Variable paths ----

namespace {

// The element level's names by path; "clientArea" is the path name of the client-page flag.
enum class ElementPathEnum { NAME, INDEX, ENABLED, VISIBLE, AUDIBLE, COLLISION, CLIENT_AREA, HIDDEN, OVERLAYED,
                             TARGET_NAME, TARGET_INDEX, NONE };

// The array position is cast straight to the enum, so both lists must stay in the same order:
// clientArea is at index 6 and CLIENT_AREA has the value 6. A name inserted in one list only would
// shift those after it onto the wrong fields.
ElementPathEnum elementPathOf(const String& p_root) {
  static const String s_names[] = {String("name"),      String("index"),     String("enabled"),
                                   String("visible"),   String("audible"),   String("collision"),
                                   String("clientArea"), String("hidden"),    String("overlayed"),
                                   String("shortcutDepartureTargetName"), String("shortcutDepartureTargetIndex")};
  for (uint32_t i = 0; i < sizeof(s_names) / sizeof(s_names[0]); ++i) {
    if (s_names[i] == p_root) {
      return static_cast<ElementPathEnum>(i);
    }
  }
  return ElementPathEnum::NONE;
}

// The selector head "nodes[<pattern>]" or "nodes[<pattern>,<range>]": FALSE for any other head.
bool_t parseSelector(const String& p_head, String& p_pattern, uint32_t& p_first, uint32_t& p_last) {
  static const String s_nodes("nodes");
  // Both ends start as ANY_INDEX, so a selector without a range, such as nodes[ok], matches
  // elements called ok whatever their index.
  Pair<uint32_t, uint32_t> range(IElement::ANY_INDEX, IElement::ANY_INDEX);
  p_pattern = p_head.parseBracketsStringAndIndexRange(s_nodes, '[', ']', &range);
  // An empty pattern is how the parser reports a head that is no selector. p_first and p_last then
  // keep the caller's values.
  if (p_pattern.getLength() == 0) {
    return FALSE;
  }
  p_first = range.m_first;
  p_last = range.m_second;
  return TRUE;
}

}  // namespace

VariableReference* Element::getVariableReferenceByPath(const String& p_path) {
  String root;
  String rest;
  String::getStringPathRoot(p_path, root, rest);
  const ElementPathEnum path = elementPathOf(root);
  // The base gets the whole path and not the split parts, since it does its own splitting.
  if (path == ElementPathEnum::NONE) {
    return Helper::getVariableReferenceByPath(p_path);
  }
  // The names of this level are plain values with nothing beneath them, so a path such as name.x
  // finds nothing and is not passed on to the base.
  if (rest.getLength() != 0) {
    return nullptr;
  }
  ElementLevel& level = getLevel();
  // Each reference points at the level's own field, so a write through it takes effect at once and
  // passes no setter. The flags are given as UINT8. The caller owns the returned reference and
  // must release it.
  switch (path) {
    case ElementPathEnum::NAME:
      return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_STRING, &level.m_name);
    case ElementPathEnum::INDEX:
      return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_UINT32, &level.m_index);
    case ElementPathEnum::ENABLED:
      return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_UINT8, &level.m_enabled);
    case ElementPathEnum::VISIBLE:
      return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_UINT8, &level.m_visible);
    case ElementPathEnum::AUDIBLE:
      return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_UINT8, &level.m_audible);
    case ElementPathEnum::COLLISION:
      return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_UINT8, &level.m_collision);
    case ElementPathEnum::CLIENT_AREA:
      return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_UINT8, &level.m_clientPage);
    case ElementPathEnum::HIDDEN:
      return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_UINT8, &level.m_hidden);
    case ElementPathEnum::OVERLAYED:
      return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_UINT8, &level.m_overlayed);
    case ElementPathEnum::TARGET_NAME:
      return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_STRING, &level.m_shortcutDepartureTargetName);
    case ElementPathEnum::TARGET_INDEX:
      return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_UINT32, &level.m_shortcutDepartureTargetIndex);
    // Already handled above; the case keeps the switch complete over the enum.
    case ElementPathEnum::NONE:
      break;
  }
  return nullptr;
}

// Resolves a selector such as nodes[ok].enabled by asking the selected elements for the rest, here
// enabled, and returns the first reference found. When none answers, or the head is no selector,
// the full path goes to getVariableReferenceByPath.
VariableReference* Element::getVariableReference(const String& p_path) {
  if (p_path.getLength() == 0) {
    return nullptr;
  }
  String rest;
  const String head = p_path.getSeparatedStringLeft('.', &rest, FALSE, TRUE);
  String pattern;
  uint32_t first = IElement::ANY_INDEX;
  uint32_t last = IElement::ANY_INDEX;
  if (head.getLength() != 0 && parseSelector(head, pattern, first, last)) {
    IListOfObjects* selected = self()->findElementsByNameAndIndexRange(pattern, first, last, TRUE, nullptr);
    VariableReference* reference = nullptr;
    if (selected != nullptr) {
      // Null and non-element entries are passed over. The rest may begin with a selector again, in
      // which case the search goes one step deeper through the same method.
      for (IListOfObjects::const_iterator it = selected->beginConst();
           it != selected->endConst() && reference == nullptr; ++it) {
        IElement* element = *it != nullptr ? asElement(*it) : nullptr;
        if (element != nullptr) {
          reference = element->getVariableReference(rest);
        }
      }
      // The selection is a list owned by this call. The reference found carries its own count and
      // is handed on to the caller.
      selected->release();
    }
    if (reference != nullptr) {
      return reference;
    }
  }
  return self()->getVariableReferenceByPath(p_path);
}

// A selector writes to all elements it selects, where getVariableReference stops at the first that
// answers. A path without one tries the element's own setter by path and then a copy through a
// reference.
bool_t Element::setVariableValue(const String& p_path, VariableValue* p_value) {
  if (p_path.getLength() == 0 || p_value == nullptr) {
    return FALSE;
  }
  String rest;
  const String head = p_path.getSeparatedStringLeft('.', &rest, FALSE, TRUE);
  String pattern;
  uint32_t first = IElement::ANY_INDEX;
  uint32_t last = IElement::ANY_INDEX;
  if (head.getLength() != 0 && parseSelector(head, pattern, first, last)) {
    IListOfObjects* selected = self()->findElementsByNameAndIndexRange(pattern, first, last, TRUE, nullptr);
    bool_t accepted = FALSE;
    if (selected != nullptr) {
      for (IListOfObjects::const_iterator it = selected->beginConst(); it != selected->endConst(); ++it) {
        IElement* element = *it != nullptr ? asElement(*it) : nullptr;
        // The loop goes on after a success, and one acceptance is enough for TRUE: if two of three
        // selected elements know the path, both are changed and the result is TRUE.
        if (element != nullptr && element->setVariableValue(rest, p_value)) {
          accepted = TRUE;
        }
      }
      selected->release();
    }
    // Unlike the get, a selector that matched nothing or was refused by all ends here and is not
    // tried as a plain path.
    return accepted;
  }
  // Asked first, so that a class can handle a write itself before the value is copied straight
  // into the field behind the reference.
  if (self()->setVariableValueByPath(p_path, p_value)) {
    return TRUE;
  }
  VariableReference* reference = self()->getVariableReference(p_path);
  if (reference == nullptr) {
    return FALSE;
  }
  const bool_t copied = p_value->copyValueToVariableReference(reference) ? TRUE : FALSE;
  // The reference belongs to this call and is released whether or not the value could be copied;
  // the variable it points at stays with its element.
  reference->release();
  return copied;
}

}  // namespace zor
