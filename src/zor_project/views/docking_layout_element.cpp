#include "zor_project/views/docking_layout_element.h"

#include "zor_common/base/log.h"
#include "zor_common/base/pair.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_project/drawing/drawing_slots.h"

namespace zor {

namespace {

enum DockingPathCase : unsigned int { DOCKING_H_SEPARATORS = 0, DOCKING_V_SEPARATORS = 1, DOCKING_THICKNESS = 2 };

// The reflected names, built once for the process; the set path knows only the two arrays.
const HashMap<String, unsigned int>& dockingReferenceCases() {
  static const char* s_names[] = {"hSeparators[i]", "vSeparators[i]", "thickness"};
  static const HashMap<String, unsigned int>* const s_cases = String::createMapOfStringCases(3, s_names);
  return *s_cases;
}

const HashMap<String, unsigned int>& dockingGrowingCases() {
  static const char* s_names[] = {"hSeparators[i]", "vSeparators[i]"};
  static const HashMap<String, unsigned int>* const s_cases = String::createMapOfStringCases(2, s_names);
  return *s_cases;
}

const char* dockingArrayName(unsigned int p_case) { return p_case == DOCKING_H_SEPARATORS ? "hSeparators" : "vSeparators"; }

void logSeparatorOutOfRange(unsigned int p_case, size_t p_size, const char* p_position) {
  ZOR_LOG_WARN("Unable to get reference. The size of %s is %llu and required position: %s is out of range",
               dockingArrayName(p_case), static_cast<unsigned long long>(p_size), p_position);
}

// The entry of p_separators at p_index, or null with the WARN when there is none.
template <typename P>
VariableReference* referSeparator(Array<P>& p_separators, unsigned int p_case, uint32_t p_index) {
  if (p_index >= p_separators.getSize()) {
    char position[16];
    snprintf(position, sizeof(position), "%u", p_index);
    logSeparatorOutOfRange(p_case, p_separators.getSize(), position);
    return nullptr;
  }
  return new VariableReference(zor_getVariableTypeEnum<P>(), &p_separators[p_index]);
}

// p_separators grown with default entries up to p_index + 1 when the bracket of p_root holds a
// decimal below the cap; FALSE, with the WARN and nothing grown, for any other index.
template <typename P>
bool_t growSeparatorsTo(Array<P>& p_separators, unsigned int p_case, const String& p_root, uint32_t p_cap) {
  const String index = p_root.parseBracketsString('[', ']', nullptr);
  const Pair<unsigned int, unsigned int> range = index.parseRangeUInt32();
  if (range.m_first != range.m_second || range.m_first >= p_cap) {
    logSeparatorOutOfRange(p_case, p_separators.getSize(), index.getData());
    return FALSE;
  }
  while (p_separators.getSize() <= range.m_first) {
    p_separators.pushBack(P());
  }
  return TRUE;
}

}  // namespace

template <typename T>
VariableReference* DockingLayoutElement2D<T>::getVariableReferenceByPath(const String& p_path) {
  String root;
  String rest;
  String::getStringPathRoot(p_path, root, rest);
  unsigned int index = 0;
  const unsigned int found = String::getCaseFromString(root, index, dockingReferenceCases());
  Level& level = this->getOwnLevel();
  switch (found) {
    case DOCKING_H_SEPARATORS:
      return referSeparator(level.m_hSeparators, found, root.parseBracketsUInt32('[', ']'));
    case DOCKING_V_SEPARATORS:
      return referSeparator(level.m_vSeparators, found, root.parseBracketsUInt32('[', ']'));
    case DOCKING_THICKNESS:
      return rest.getLength() != 0 ? nullptr : new VariableReference(zor_getVariableTypeEnum<T>(), &level.m_thickness);
    default:
      return Helper::getVariableReferenceByPath(p_path);
  }
}

template <typename T>
bool_t DockingLayoutElement2D<T>::setVariableValueByPath(const String& p_path, VariableValue* p_value) {
  String root;
  String rest;
  String::getStringPathRoot(p_path, root, rest);
  unsigned int index = 0;
  const unsigned int found = String::getCaseFromString(root, index, dockingGrowingCases());
  Level& level = this->getOwnLevel();
  if (found == DOCKING_H_SEPARATORS && !growSeparatorsTo(level.m_hSeparators, found, root, Level::MAX_SEPARATORS)) {
    return FALSE;
  }
  if (found == DOCKING_V_SEPARATORS && !growSeparatorsTo(level.m_vSeparators, found, root, Level::MAX_SEPARATORS)) {
    return FALSE;
  }
  return Helper::setVariableValueByPath(p_path, p_value);
}

template <typename T>
IPhysicsAttribute* DockingLayoutElement2D<T>::getPhysicsAttribute(uint32_t p_index) {
  return DrawingSlots::getPhysics(this, DrawingSlots::PHYSICS_0, p_index);
}

template <typename T>
void DockingLayoutElement2D<T>::setPhysicsAttribute(uint32_t p_index, IPhysicsAttribute* p_attribute) {
  DrawingSlots::setPhysics(this, DrawingSlots::PHYSICS_0, p_index, p_attribute);
}

template class DockingLayoutElement2D<float>;
template class DockingLayoutElement2D<double>;

}  // namespace zor
