/*
 * Stores separator positions and a thickness in the widget's own level and passes them to the look
 * as named float variables. Each setter compares, stores, and then writes through the interface
 * that top() returns, while updateUnfoldedAspect writes the stored state out again. A value set
 * while the look's update is locked stays in the level until an unlocked update or setter writes
 * it. The writers and the feedback check share one table of 33 names, which keys() builds on first
 * use.
 */
#include "zor_gui/widgets/docking_layout_widget.h"

#include "zor_gui/widgets/widget.h"

#include <cstdio>

#include "zor_common/containers/hash_map.h"

namespace zor {

namespace {

constexpr uint32_t SHOWN = DockingLayoutWidget<float>::SHOWN_SEPARATORS;

struct DockingLayoutKeys {
  DockingLayoutKeys() {
    // Slots 0 to 15 take the horizontal names, 16 to 31 the vertical ones and 32 the thickness,
    // which makes the 33 entries handed to the map.
    const char* names[2 * SHOWN + 1];
    char buffer[32];
    for (uint32_t i = 0; i < SHOWN; ++i) {
      (void)std::snprintf(buffer, sizeof(buffer), "HSeparator%u", static_cast<unsigned int>(i + 1));
      m_hSeparators[i] = String(buffer);
      (void)std::snprintf(buffer, sizeof(buffer), "VSeparator%u", static_cast<unsigned int>(i + 1));
      m_vSeparators[i] = String(buffer);
    }
    // Pointers are taken in a second pass, once the Strings hold their final text, because
    // assigning a String could leave a pointer taken from it earlier stale.
    for (uint32_t i = 0; i < SHOWN; ++i) {
      names[i] = m_hSeparators[i].getData();
      names[SHOWN + i] = m_vSeparators[i].getData();
    }
    names[2 * SHOWN] = m_thickness.getData();
    m_cases = String::createMapOfStringCases(2 * SHOWN + 1, names);
  }
  String m_hSeparators[SHOWN];
  String m_vSeparators[SHOWN];
  String m_thickness{"Thickness"};
  const HashMap<String, unsigned int>* m_cases = nullptr;
};

// Built by the first call under the language's one-time initialisation and not deleted, so the
// reference stays usable until the process ends.
const DockingLayoutKeys& keys() {
  static const DockingLayoutKeys* const s_keys = new DockingLayoutKeys();
  return *s_keys;
}

template <typename P>
bool equalSeparators(const Array<P>& p_separators, const Array<P>& p_other) {
  return FieldRecordArray<P>::equal(p_separators, p_other);
}

// An element-by-element copy: the stored array gets storage of its own, sized to the items.
template <typename P>
void replaceSeparators(Array<P>& p_stored, const Array<P>& p_separators) {
  p_stored.clear();
  for (size_t i = 0; i < p_separators.getSize(); ++i) {
    p_stored.pushBack(p_separators[i]);
  }
}

}  // namespace

template <typename T>
IDockingLayoutWidget<T>* DockingLayoutWidget<T>::top() const {
  return zor_getOuterInterface<IDockingLayoutWidget<T>>(this);
}

// A result below 33 counts as a match and anything from 33 up as none. The index argument only
// satisfies the call and is not read.
template <typename T>
bool_t DockingLayoutWidget<T>::isWidgetAspectVariable(const String& p_name) {
  unsigned int index = 0;
  return String::getCaseFromString(p_name, index, *keys().m_cases) < 2 * SHOWN + 1 ? TRUE : FALSE;
}

template <typename T>
bool_t DockingLayoutWidget<T>::setFeedbackValue(const String& p_name) {
  return Helper::setFeedbackValue(p_name) || isWidgetAspectVariable(p_name);
}

// Narrows each position to float and keeps its anchor. With 3 separators, HSeparator1 to
// HSeparator3 are written; with 20, the items at index 16 to 19 stay in the array only.
template <typename T>
void DockingLayoutWidget<T>::writeSeparators(IDockingLayoutWidget<T>* p_self,
                                             const Array<ExtPositionY<T>>& p_separators) const {
  const size_t shown = p_separators.getSize() < SHOWN ? p_separators.getSize() : SHOWN;
  for (size_t i = 0; i < shown; ++i) {
    const ExtPositionY<float> value(static_cast<float>(p_separators[i].y), p_separators[i].yAnchor);
    (void)p_self->setAspectVariableValueExtPositionYFloat(keys().m_hSeparators[i], value);
  }
}

template <typename T>
void DockingLayoutWidget<T>::writeSeparators(IDockingLayoutWidget<T>* p_self,
                                             const Array<ExtPositionX<T>>& p_separators) const {
  const size_t shown = p_separators.getSize() < SHOWN ? p_separators.getSize() : SHOWN;
  for (size_t i = 0; i < shown; ++i) {
    const ExtPositionX<float> value(static_cast<float>(p_separators[i].x), p_separators[i].xAnchor);
    (void)p_self->setAspectVariableValueExtPositionXFloat(keys().m_vSeparators[i], value);
  }
}

// An equal array returns early only while the widget skips unchanged values; otherwise the same
// values are stored and written again. The lock is tested after storing, so it holds back the look
// but not the state.
template <typename T>
template <typename P>
void DockingLayoutWidget<T>::setSeparators(Array<P>& p_stored, const Array<P>& p_separators) {
  IDockingLayoutWidget<T>* self = top();
  if (self->isSkipUnchanged() && equalSeparators(p_stored, p_separators)) {
    return;
  }
  replaceSeparators(p_stored, p_separators);
  if (!self->isAspectUpdateLocked()) {
    writeSeparators(self, p_stored);
  }
}

template <typename T>
void DockingLayoutWidget<T>::setHSeparators(const Array<ExtPositionY<T>>& p_separators) {
  setSeparators(this->getOwnLevel().m_hSeparators, p_separators);
}

template <typename T>
void DockingLayoutWidget<T>::setVSeparators(const Array<ExtPositionX<T>>& p_separators) {
  setSeparators(this->getOwnLevel().m_vSeparators, p_separators);
}

template <typename T>
void DockingLayoutWidget<T>::setThickness(const T& p_thickness) {
  IDockingLayoutWidget<T>* self = top();
  T& stored = this->getOwnLevel().m_thickness;
  if (self->isSkipUnchanged() && stored == p_thickness) {
    return;
  }
  stored = p_thickness;
  if (!self->isAspectUpdateLocked()) {
    (void)self->setAspectVariableValueFloat(keys().m_thickness, static_cast<float>(stored));
  }
}

template <typename T>
void DockingLayoutWidget<T>::updateUnfoldedAspect() {
  // The base runs before the lock test, so the early return below holds back only what this level
  // writes.
  Helper::updateUnfoldedAspect();
  IDockingLayoutWidget<T>* self = top();
  if (self->isAspectUpdateLocked()) {
    return;
  }
  const DockingLayoutWidgetLevel<T>& level = this->getOwnLevel();
  writeSeparators(self, level.m_hSeparators);
  writeSeparators(self, level.m_vSeparators);
  (void)self->setAspectVariableValueFloat(keys().m_thickness, static_cast<float>(level.m_thickness));
}

template class DockingLayoutWidget<float>;
template class DockingLayoutWidget<double>;

}  // namespace zor
