// The frame steps the engine module's scene engines share (the compositor for canvases, the
// geometry engines for 2D and 3D scenes): binding instance elements to the templates of the
// resources handler's "Templates" categories, the walk that does it over a scene's tree, and the
// end-of-frame pass that lets go of unpacked dynamic templates a frame did not use and removes
// templates pending deletion. The engines differ only in the element and template interfaces
// they walk with (EngineSceneElements) and in a step of their own inside the walk.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_instance_element_3d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_3d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/project/i_template_3d.h"
#include "zor_common/project/unfolded_element_flags.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/variant/object_guid_reference.h"
#include "zor_common/object/cached_cast.h"
#include "zor_common/base/guid_format.h"

namespace zor {

class IResource;
class IResourcesHandler;

// The interfaces a scene engine walks with, by number type and dimension.
template <typename T, int Dimension>
struct EngineSceneElements;

template <typename T>
struct EngineSceneElements<T, 2> {
  typedef IElement2D<T> Element;
  typedef IInstanceElement2D<T> Instance;
  typedef IMultiAspectElement2D<T> MultiAspect;
  typedef ITemplate2D<T> Template;
  static const char* name() { return "2D"; }
};

template <typename T>
struct EngineSceneElements<T, 3> {
  typedef IElement3D<T> Element;
  typedef IInstanceElement3D<T> Instance;
  typedef IMultiAspectElement3D<T> MultiAspect;
  typedef ITemplate3D<T> Template;
  static const char* name() { return "3D"; }
};

// What a template reference names and how it is checked: the template class of the engine's
// scenes, its dimension for the messages.
struct EngineTemplateKind {
  const GUID_t& m_templateGUID;
  const char* m_dimension;
  // The condition text of the assertion on a dynamic resource's unpacked content.
  const char* m_unpackedAssertion;
};

extern const EngineTemplateKind ZOR_ENGINE_TEMPLATES_2D;
extern const EngineTemplateKind ZOR_ENGINE_TEMPLATES_3D;

// The element of p_node when it is one of E's and not hidden.
template <typename E>
bool_t zor_isShownSceneElement(IObject* p_node, E*& p_element) {
  p_element = zor_cachedCast<E>(p_node);
  return p_element != nullptr && !p_element->isHidden(FALSE) ? TRUE : FALSE;
}

// The element's shortcut target as an E, or null. An element that names no target has none: that
// is asked of the element first, the search reaching the outer object for every field it reads.
template <typename E>
E* zor_findShortcutTargetElement(const E* p_element) {
  if (p_element->getShortcutDepartureTargetName().getLength() == 0) {
    return nullptr;
  }
  return zor_cachedCast<E>(p_element->findByShortcut());
}

// What a frame's template resolutions found: the GUIDs of the dynamic resources they went through,
// and the last GUID found to name a plain template, so that the many references to one template
// (the rows of a view) look it up in the categories once a frame. Emptied by clear() when a frame
// begins and ends.
struct EngineTemplatesInUse {
  HashSet<GUID_t> m_dynamic;
  GUID_t m_lastPlain;
  bool_t m_lastPlainKnown = FALSE;

  void forgetPlain() { m_lastPlainKnown = FALSE; }
  void clear() {
    m_dynamic.clear();
    forgetPlain();
  }
};

// Binds the reference to the template it names in the handler's "Templates" categories (a
// dynamic resource's unpacked template, unpacked on demand), noting a dynamic resource in
// p_inUse, and gives that template without a new reference, or null with the reference cleared.
IResource* zor_relocateEngineTemplateReference(IResourcesHandler* p_handler, EngineTemplatesInUse& p_inUse,
                                               ObjectGUIDReference* p_reference, const EngineTemplateKind& p_kind);

// The end-of-frame pass over the "Templates" categories: a dynamic resource not in p_inUse drops
// its unpacked content, every resource is made clean, the ones pending deletion are removed.
void zor_releaseUnusedEngineTemplates(IResourcesHandler* p_handler, const HashSet<GUID_t>& p_inUse);

// What the instance walk asks of an element's class: the element as an instance and as a
// multi-aspect element (null when it is not one), and whether it names a shortcut target.
template <typename T, int Dimension>
struct EngineElementClass {
  typedef EngineSceneElements<T, Dimension> Elements;

  typename Elements::Element* m_element;
  typename Elements::Instance* m_instance;
  typename Elements::MultiAspect* m_multiAspect;

  static EngineElementClass of(typename Elements::Element* p_element) {
    return {p_element, zor_cachedCast<typename Elements::Instance>(p_element),
            zor_cachedCast<typename Elements::MultiAspect>(p_element)};
  }
  bool_t namesShortcutTarget() const {
    return m_element->getShortcutDepartureTargetName().getLength() != 0 ? TRUE : FALSE;
  }
  bool_t isHidden() const { return m_element->isHidden(FALSE); }
};

template <typename T, int Dimension, typename Relocate, typename OwnStep, typename ClassOf, typename Class>
void zor_updateClassedInstanceElementReference(const Class& p_class, Relocate&& p_relocate, OwnStep&& p_ownStep,
                                               ClassOf&& p_classOf);

// The instance walk of beginIteration: resolves the element's template reference through
// p_relocate (the engine's own relocateTemplateReference), rebuilding its unfolded aspect when
// the template changed, and goes on into the aspect, a multi-aspect element's aspects (and no
// further), then p_ownStep(element, its class) — the engine's own step, if any — the shortcut
// target and the children that are not hidden. p_classOf(element) tells the element's class as
// EngineElementClass does (an engine may keep it from an earlier frame), and whether the element
// is hidden: a child's class is asked for before its hidden test, which it then answers.
template <typename T, int Dimension, typename Relocate, typename OwnStep, typename ClassOf>
void zor_updateInstanceElementReference(typename EngineSceneElements<T, Dimension>::Element* p_element,
                                        Relocate&& p_relocate, OwnStep&& p_ownStep, ClassOf&& p_classOf) {
  // The class is copied: what p_classOf hands out may move in a later turn.
  const auto elementClass = p_classOf(p_element);
  zor_updateClassedInstanceElementReference<T, Dimension>(elementClass, p_relocate, p_ownStep, p_classOf);
}

// The same for an element whose class p_class was already asked for.
template <typename T, int Dimension, typename Relocate, typename OwnStep, typename ClassOf, typename Class>
void zor_updateClassedInstanceElementReference(const Class& p_class, Relocate&& p_relocate, OwnStep&& p_ownStep,
                                               ClassOf&& p_classOf) {
  typedef EngineSceneElements<T, Dimension> Elements;
  typedef typename Elements::Element SceneElement;
  const Class& elementClass = p_class;
  SceneElement* const element = elementClass.m_element;
  // A shown node's walk, its class asked for first.
  const auto walkShown = [&](IObject* p_node) {
    SceneElement* shown = zor_cachedCast<SceneElement>(p_node);
    if (shown == nullptr) {
      return;
    }
    const auto shownClass = p_classOf(shown);
    if (!shownClass.isHidden()) {
      zor_updateClassedInstanceElementReference<T, Dimension>(shownClass, p_relocate, p_ownStep, p_classOf);
    }
  };
  typename Elements::Instance* instance = elementClass.m_instance;
  if (instance != nullptr) {
    ObjectGUIDReference& reference = instance->getMutableReference();
    const bool_t wasDirty = reference.isDirty();
    // Compared, never followed: the reference may let it go while it is bound anew.
    const IObject* const boundBefore = reference.getObject();
    IResource* resolved = p_relocate(&reference);
    if (resolved == nullptr) {
      if (wasDirty) {
        instance->setUnfoldedAspect(nullptr);
      }
    } else {
      typename Elements::Template* found = zor_cachedCast<typename Elements::Template>(resolved);
      if (found == nullptr) {
        // A template of another number type: the element goes on without content.
        const GUID_t guid = reference.getGUID();
        ZOR_LOG_WARN("Template with guid:" ZOR_GUID_FORMAT
                     " is not a template %s of the element's number type. Set object reference to NULL.",
                     ZOR_GUID_BYTES(guid), Elements::name());
        reference.refObject(nullptr, guid);
        reference.setDirty(FALSE);
        instance->setUnfoldedAspect(nullptr);
      } else if (found->isDeletePending()) {
        reference.refObject(nullptr, GUID_t());
        reference.setDirty(FALSE);
        instance->setUnfoldedAspect(nullptr);
      } else if (instance->getUnfoldedAspect() == nullptr || found->isDirty() ||
                 (wasDirty && static_cast<const IObject*>(resolved) != boundBefore)) {
        // A reference pointed at another template shows that one's content, not the aspect made
        // from the template it held before.
        IElement* content = found->getContent(FALSE);
        SceneElement* typedContent = zor_cachedCast<SceneElement>(content);
        if (content == nullptr) {
          const GUID_t guid = found->getGUID();
          ZOR_LOG_WARN("Template with guid:" ZOR_GUID_FORMAT
                       " found in resources doesn't have valid content. Cleanup object reference to null.",
                       ZOR_GUID_BYTES(guid));
          reference.refObject(nullptr, GUID_t());
          reference.setDirty(FALSE);
          instance->setUnfoldedAspect(nullptr);
        } else if (typedContent != nullptr) {
          instance->setUnfoldedAspect(typedContent);
          instance->updateUnfoldedAspect();
        }
      }
    }
    SceneElement* aspect = instance->getUnfoldedAspect();
    if (aspect != nullptr && !elementClass.isHidden()) {
      zor_updateInstanceElementReference<T, Dimension>(aspect, p_relocate, p_ownStep, p_classOf);
    }
  }
  if (typename Elements::MultiAspect* multi = elementClass.m_multiAspect) {
    const Array<ObjectGUIDReference>* aspects = multi->getCurrentAspectElementLayers();
    if (aspects != nullptr) {
      for (size_t i = 0; i < aspects->getSize(); ++i) {
        walkShown((*aspects)[i].getObject());
      }
    }
    return;
  }
  p_ownStep(element, elementClass);
  SceneElement* target =
      elementClass.namesShortcutTarget() ? zor_cachedCast<SceneElement>(element->findByShortcut()) : nullptr;
  if (target != nullptr) {
    zor_updateInstanceElementReference<T, Dimension>(target, p_relocate, p_ownStep, p_classOf);
  }
  IListOfObjects* nodes = element->getNodes();
  if (nodes != nullptr) {
    for (IListOfObjects::iterator it = nodes->begin(); it != nodes->end(); ++it) {
      ZOR_ASSERT(*it != NULL);
      walkShown(*it);
    }
  }
}

// The same with the element's class asked of the element each time and an own step that takes
// the element alone.
template <typename T, int Dimension, typename Relocate, typename OwnStep>
void zor_updateInstanceElementReference(typename EngineSceneElements<T, Dimension>::Element* p_element,
                                        Relocate&& p_relocate, OwnStep&& p_ownStep) {
  typedef EngineElementClass<T, Dimension> Class;
  zor_updateInstanceElementReference<T, Dimension>(
      p_element, p_relocate,
      [&p_ownStep](typename EngineSceneElements<T, Dimension>::Element* p_walked, const Class&) {
        p_ownStep(p_walked);
      },
      [](typename EngineSceneElements<T, Dimension>::Element* p_walked) { return Class::of(p_walked); });
}

}  // namespace zor

namespace zor {

// An element's effective flags as zor_setEffectiveElementFlags writes them into its companion. A
// walk hands an element's flags on to the layout of its children, which then need not read them
// back from the parent's companion, a call for each flag.
struct EffectiveElementFlags {
  bool_t m_processHidden;
  bool_t m_visible;
  bool_t m_collision;
  bool_t m_enabled;
  bool_t m_hLoop;
  bool_t m_vLoop;

  static EffectiveElementFlags of(const ElementReserved* p_reserved) {
    typedef UnfoldedElementFlags F;
    return {F::isProcessHidden(p_reserved), F::isVisible(p_reserved), F::isCollision(p_reserved),
            F::isEnabled(p_reserved),       F::isHLoop(p_reserved),   F::isVLoop(p_reserved)};
  }
};

// The effective flags of an element under a parent with the effective flags p_parent (null: the
// element has no parent), written into its companion and given back: process-hidden or-ed down
// the tree; visible, collision and enabled and-ed; hLoop and vLoop and-ed in 2D and or-ed in 3D
// (a looping parent makes its whole subtree loop there).
template <typename E>
EffectiveElementFlags zor_setEffectiveElementFlags(E* p_element, const EffectiveElementFlags* p_parent,
                                                   bool_t p_loopsByDisjunction) {
  typedef UnfoldedElementFlags F;
  ElementReserved* own = p_element->getElementReserved();
  EffectiveElementFlags flags;
  if (p_parent == nullptr) {
    flags.m_processHidden = F::isOwnProcessHidden(own);
    flags.m_visible = p_element->isVisible(FALSE);
    flags.m_collision = p_element->isCollision();
    flags.m_enabled = p_element->isEnabled();
    flags.m_hLoop = p_element->isHLoop();
    flags.m_vLoop = p_element->isVLoop();
  } else {
    const EffectiveElementFlags& parent = *p_parent;
    flags.m_processHidden = parent.m_processHidden || F::isOwnProcessHidden(own) ? TRUE : FALSE;
    flags.m_visible = parent.m_visible && p_element->isVisible(FALSE);
    flags.m_collision = parent.m_collision && p_element->isCollision();
    flags.m_enabled = parent.m_enabled && p_element->isEnabled();
    if (p_loopsByDisjunction) {
      flags.m_hLoop = parent.m_hLoop || p_element->isHLoop();
      flags.m_vLoop = parent.m_vLoop || p_element->isVLoop();
    } else {
      flags.m_hLoop = parent.m_hLoop && p_element->isHLoop();
      flags.m_vLoop = parent.m_vLoop && p_element->isVLoop();
    }
  }
  F::setProcessHidden(own, flags.m_processHidden);
  F::setVisible(own, flags.m_visible);
  F::setCollision(own, flags.m_collision);
  F::setEnabled(own, flags.m_enabled);
  F::setHLoop(own, flags.m_hLoop);
  F::setVLoop(own, flags.m_vLoop);
  return flags;
}

// The same under the parent element p_parent (null: none), its effective flags read from its
// companion. Gives the effective process-hidden flag it wrote.
template <typename E>
bool_t zor_setEffectiveElementFlags(E* p_element, const E* p_parent, bool_t p_loopsByDisjunction) {
  if (p_parent == nullptr) {
    return zor_setEffectiveElementFlags(p_element, static_cast<const EffectiveElementFlags*>(nullptr),
                                        p_loopsByDisjunction)
        .m_processHidden;
  }
  const EffectiveElementFlags parent = EffectiveElementFlags::of(p_parent->getElementReserved());
  return zor_setEffectiveElementFlags(p_element, &parent, p_loopsByDisjunction).m_processHidden;
}

}  // namespace zor
