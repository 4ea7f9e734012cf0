// The effective flags the compositor works out for every element it lays out and keeps in the
// element's companion, where the drawing and the hit tests (the tester and physics engines) read
// them. Each is the element's own
// flag combined with its parent's effective one: enabled, visible, collision, hLoop and vLoop
// and-ed, process-hidden or-ed. The element's own process-hidden flag is the hiding its owner
// applies (the companion's hiding flag, which also lets the hidden tests pass the element); the
// effective values take the companion's run-time flags, the collision the hit-test flag.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/project/element_reserved.h"
#include "zor_common/project/i_element.h"

namespace zor {

struct UnfoldedElementFlags {
  // On the companion itself, for a walk that reaches it once for all the flags.
  static bool_t isOwnProcessHidden(const ElementReserved* p_reserved) { return p_reserved->isHidingApplied(); }
  static bool_t isEnabled(const ElementReserved* p_reserved) { return p_reserved->isStateFlag1(); }
  static void setEnabled(ElementReserved* p_reserved, bool_t p_value) { p_reserved->setStateFlag1(p_value); }
  static bool_t isVisible(const ElementReserved* p_reserved) { return p_reserved->isStateFlag2(); }
  static void setVisible(ElementReserved* p_reserved, bool_t p_value) { p_reserved->setStateFlag2(p_value); }
  static bool_t isProcessHidden(const ElementReserved* p_reserved) { return p_reserved->isStateFlag3(); }
  static void setProcessHidden(ElementReserved* p_reserved, bool_t p_value) { p_reserved->setStateFlag3(p_value); }
  static bool_t isCollision(const ElementReserved* p_reserved) { return p_reserved->isHitTestable(); }
  static void setCollision(ElementReserved* p_reserved, bool_t p_value) { p_reserved->setHitTestable(p_value); }
  static bool_t isHLoop(const ElementReserved* p_reserved) { return p_reserved->isStateFlag6(); }
  static void setHLoop(ElementReserved* p_reserved, bool_t p_value) { p_reserved->setStateFlag6(p_value); }
  static bool_t isVLoop(const ElementReserved* p_reserved) { return p_reserved->isStateFlag7(); }
  static void setVLoop(ElementReserved* p_reserved, bool_t p_value) { p_reserved->setStateFlag7(p_value); }

  static bool_t isOwnProcessHidden(const IElement* p_element) {
    return isOwnProcessHidden(p_element->getElementReserved());
  }
  static bool_t isEnabled(const IElement* p_element) { return isEnabled(p_element->getElementReserved()); }
  static void setEnabled(IElement* p_element, bool_t p_value) { setEnabled(p_element->getElementReserved(), p_value); }
  static bool_t isVisible(const IElement* p_element) { return isVisible(p_element->getElementReserved()); }
  static void setVisible(IElement* p_element, bool_t p_value) { setVisible(p_element->getElementReserved(), p_value); }
  static bool_t isProcessHidden(const IElement* p_element) { return isProcessHidden(p_element->getElementReserved()); }
  static void setProcessHidden(IElement* p_element, bool_t p_value) {
    setProcessHidden(p_element->getElementReserved(), p_value);
  }
  static bool_t isCollision(const IElement* p_element) { return isCollision(p_element->getElementReserved()); }
  static void setCollision(IElement* p_element, bool_t p_value) {
    setCollision(p_element->getElementReserved(), p_value);
  }
  static bool_t isHLoop(const IElement* p_element) { return isHLoop(p_element->getElementReserved()); }
  static void setHLoop(IElement* p_element, bool_t p_value) { setHLoop(p_element->getElementReserved(), p_value); }
  static bool_t isVLoop(const IElement* p_element) { return isVLoop(p_element->getElementReserved()); }
  static void setVLoop(IElement* p_element, bool_t p_value) { setVLoop(p_element->getElementReserved(), p_value); }
};

}  // namespace zor
