// The answer of a hit test: the element under the point, the event it asks for (its hit-test
// attribute's text, or a docking separator's "DockingLayoutHSeparator" or
// "DockingLayoutVSeparator" with the separator's index), the element the event is addressed to
// and whether the element hit is disabled. It belongs to whoever receives it from the hit test,
// who ends it with destroy. It never changes after construction.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/project/i_element.h"
#include "zor_common/text/string.h"

namespace zor {

class HitTestEvent {
 public:
  // Adopts one reference to p_element and one to p_eventParent (each may be null): the creator
  // takes them for the event before it builds it, and the event gives them back when it ends.
  HitTestEvent(IElement* p_element, const String& p_eventString, int32_t p_index, IElement* p_eventParent,
               bool_t p_disabled)
      : m_element(p_element),
        m_eventString(p_eventString),
        m_index(p_index),
        m_eventParent(p_eventParent),
        m_disabled(p_disabled) {}
  HitTestEvent(const HitTestEvent&) = delete;
  HitTestEvent& operator=(const HitTestEvent&) = delete;

  // Gives back the adopted references, each once.
  virtual ~HitTestEvent() {
    if (m_element != nullptr) {
      m_element->release();
    }
    if (m_eventParent != nullptr) {
      m_eventParent->release();
    }
  }

  // No reference is added: the pointers live while the event does.
  virtual IElement* getElement() const { return m_element; }
  virtual const String& getEventString() const { return m_eventString; }
  virtual int32_t getIndex() const { return m_index; }
  virtual IElement* getEventParentElement() const { return m_eventParent; }
  virtual bool_t isDisabled() const { return m_disabled; }
  // Ends the event in the code that made it.
  virtual void destroy() { delete this; }

 private:
  IElement* m_element;
  String m_eventString;
  int32_t m_index;
  IElement* m_eventParent;
  bool_t m_disabled;
};

}  // namespace zor
