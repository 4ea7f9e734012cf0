// DockingLayoutElement2D<T>: the 2D element that divides its rectangle by horizontal separators at
// anchored y positions and vertical separators at anchored x positions, all of one thickness; a
// child anchored to H_SEPARATOR_n or V_SEPARATOR_n is placed against entry n - 1. The separators
// and the thickness are stored, copied and reached by path; the positions the compositor solves
// and the pieces of separator line it records live in the companion, run-time only.
//
// A path grows a separator array, but never past MAX_SEPARATORS entries, and a document holding
// more is refused: a page file or a template must not decide how much is allocated. The physics
// attribute sits in slot 0.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/ext_position.h"
#include "zor_common/project/i_docking_layout_element_2d.h"
#include "zor_common/project/i_physics_attribute.h"
#include "zor_common/project/project_value_fields.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_value.h"
#include "zor_common/wrappers/w_element_2d.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/levels/element_2d.h"
#include "zor_project/multi_aspect/multi_aspect_element.h"

namespace zor {

template <typename T>
struct DockingLayoutElement2DLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("DockingLayoutElement2D", ZOR_DOCKING_LAYOUT_ELEMENT_2D_CLASS_GUID, T)
  typedef T CoordinateType;
  typedef DockingLayoutElement2DReserved<T> ReservedInterface;
  typedef typename DockingLayoutElement2DReserved<T>::SeparatorSegment SeparatorSegment;
  static constexpr uint32_t MAX_SEPARATORS = IDockingLayoutElement2D<T>::MAX_SEPARATORS;

  // The thickness is an element, so text formats write nothing of this level in the attribute pass.
#define ZOR_DOCKING_LAYOUT_FIELDS(p_row)                                                                     \
  p_row(RecordArray<ExtPositionY<T>>, m_hSeparators, "hSeparators", ELEMENT, {},                           \
        GET_SET(getHSeparators, setHSeparators), MAX_SEPARATORS)                                           \
  p_row(RecordArray<ExtPositionX<T>>, m_vSeparators, "vSeparators", ELEMENT, {},                           \
        GET_SET(getVSeparators, setVSeparators), MAX_SEPARATORS)                                           \
  p_row(Scalar<T>, m_thickness, "thickness", ELEMENT, T(0))
  ZOR_RECORD_FIELDS(DockingLayoutElement2DLevel, ZOR_DOCKING_LAYOUT_FIELDS)
#undef ZOR_DOCKING_LAYOUT_FIELDS

  // Every array emptied, its storage freed; the table copies, reads and writes the stored rows
  // only, so the run-time arrays are never copied or written.
  void release_This() {
    m_hSeparators.clear();
    m_vSeparators.clear();
    m_hSeparatorPositions.clear();
    m_vSeparatorPositions.clear();
    m_hSeparatorSegments.clear();
    m_vSeparatorSegments.clear();
  }

  Array<T> m_hSeparatorPositions;
  Array<T> m_vSeparatorPositions;
  Array<SeparatorSegment> m_hSeparatorSegments;
  Array<SeparatorSegment> m_vSeparatorSegments;
};

// The companion: the level services and the four run-time arrays, each set as an element-wise copy.
template <typename Owner>
class DockingLayoutElement2DCompanion final : public ObjectLevelReservedT<Owner> {
  typedef typename Owner::LevelState Level;
  typedef typename Level::CoordinateType T;
  typedef typename Level::SeparatorSegment Segment;

 public:
  using ObjectLevelReservedT<Owner>::ObjectLevelReservedT;

  const Array<T>& getHSeparatorPositions() const override { return level().m_hSeparatorPositions; }
  Array<T>& getMutableHSeparatorPositions() override { return level().m_hSeparatorPositions; }
  void setHSeparatorPositions(const Array<T>& p_value) override { level().m_hSeparatorPositions = p_value; }
  const Array<T>& getVSeparatorPositions() const override { return level().m_vSeparatorPositions; }
  Array<T>& getMutableVSeparatorPositions() override { return level().m_vSeparatorPositions; }
  void setVSeparatorPositions(const Array<T>& p_value) override { level().m_vSeparatorPositions = p_value; }
  const Array<Segment>& getHSeparatorSegments() const override { return level().m_hSeparatorSegments; }
  Array<Segment>& getMutableHSeparatorSegments() override { return level().m_hSeparatorSegments; }
  void setHSeparatorSegments(const Array<Segment>& p_value) override { level().m_hSeparatorSegments = p_value; }
  const Array<Segment>& getVSeparatorSegments() const override { return level().m_vSeparatorSegments; }
  Array<Segment>& getMutableVSeparatorSegments() override { return level().m_vSeparatorSegments; }
  void setVSeparatorSegments(const Array<Segment>& p_value) override { level().m_vSeparatorSegments = p_value; }

 private:
  Level& level() const { return this->m_object->getOwnLevel(); }
};

template <typename T>
using DockingLayoutElement2DWrapper =
    ModuleElementLevelWrapperT<WElement2DT<T, IDockingLayoutElement2D<T>, IElement2D<T>>, Element2D<T>>;

template <typename T>
class DockingLayoutElement2D final
    : public WrapperLevelT<DockingLayoutElement2D<T>, DockingLayoutElement2DWrapper<T>, DockingLayoutElement2DLevel<T>,
                           DockingLayoutElement2DCompanion> {
  typedef WrapperLevelT<DockingLayoutElement2D<T>, DockingLayoutElement2DWrapper<T>, DockingLayoutElement2DLevel<T>,
                        DockingLayoutElement2DCompanion>
      Helper;
  typedef DockingLayoutElement2DLevel<T> Level;

 public:
  // "hSeparators[n]" and "vSeparators[n]" give entry n whole, whatever follows the root; n is the
  // decimal that starts the brackets (none, or one past 32 bits, reads 0). An index at or past the
  // end gives null with a WARN. "thickness" with nothing after it gives the thickness. Any other
  // path is the 2D element's.
  VariableReference* getVariableReferenceByPath(const String& p_path) override;
  // "hSeparators[n]" and "vSeparators[n]" first grow their array to n + 1 entries; an index of
  // MAX_SEPARATORS or more, or one that is no decimal below 2^32, is refused with the WARN and
  // FALSE, nothing grown. Then the 2D element's answer.
  bool_t setVariableValueByPath(const String& p_path, VariableValue* p_value) override;

  // Slot 0 only; every other slot holds nothing.
  IPhysicsAttribute* getPhysicsAttribute(uint32_t p_index) override;
  void setPhysicsAttribute(uint32_t p_index, IPhysicsAttribute* p_attribute) override;

  Array<ExtPositionY<T>>& getMutableHSeparators() override { return this->getOwnLevel().m_hSeparators; }
  Array<ExtPositionX<T>>& getMutableVSeparators() override { return this->getOwnLevel().m_vSeparators; }
  const T& getThickness() const override { return this->getOwnLevel().m_thickness; }
  T& getMutableThickness() override { return this->getOwnLevel().m_thickness; }
  void setThickness(const T& p_thickness) override { this->getOwnLevel().m_thickness = p_thickness; }
  DockingLayoutElement2DReserved<T>* getDockingLayoutElement2DReserved() const override {
    return this->getLevelReserved();
  }
};

extern template class DockingLayoutElement2D<float>;
extern template class DockingLayoutElement2D<double>;

}  // namespace zor
