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
  static bool_t isOwnProcessHidden(const IElement* p_element) {
    return p_element->getElementReserved()->isHidingApplied();
  }
  static bool_t isEnabled(const IElement* p_element) { return p_element->getElementReserved()->isStateFlag1(); }
  static void setEnabled(IElement* p_element, bool_t p_value) { p_element->getElementReserved()->setStateFlag1(p_value); }
  static bool_t isVisible(const IElement* p_element) { return p_element->getElementReserved()->isStateFlag2(); }
  static void setVisible(IElement* p_element, bool_t p_value) { p_element->getElementReserved()->setStateFlag2(p_value); }
  static bool_t isProcessHidden(const IElement* p_element) { return p_element->getElementReserved()->isStateFlag3(); }
  static void setProcessHidden(IElement* p_element, bool_t p_value) {
    p_element->getElementReserved()->setStateFlag3(p_value);
  }
  static bool_t isCollision(const IElement* p_element) { return p_element->getElementReserved()->isHitTestable(); }
  static void setCollision(IElement* p_element, bool_t p_value) {
    p_element->getElementReserved()->setHitTestable(p_value);
  }
  static bool_t isHLoop(const IElement* p_element) { return p_element->getElementReserved()->isStateFlag6(); }
  static void setHLoop(IElement* p_element, bool_t p_value) { p_element->getElementReserved()->setStateFlag6(p_value); }
  static bool_t isVLoop(const IElement* p_element) { return p_element->getElementReserved()->isStateFlag7(); }
  static void setVLoop(IElement* p_element, bool_t p_value) { p_element->getElementReserved()->setStateFlag7(p_value); }
};

}  // namespace zor
