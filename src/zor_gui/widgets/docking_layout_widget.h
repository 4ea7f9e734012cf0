// DockingLayoutWidget<T>: a widget whose area its look divides by horizontal and vertical
// separators. It keeps the separators' anchored positions and their thickness and hands them to
// its look as "HSeparator1" to "HSeparator16", "VSeparator1" to "VSeparator16" and "Thickness",
// always as floats; the geometry is the look's docking layout element.
//
// The arrays hold any number of separators, but only the first sixteen of each reach the look. A
// read grows them item by item, so a document stating more separators than it holds allocates for
// the ones present only.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/gui/i_docking_layout_widget.h"
#include "zor_common/layout/ext_position.h"
#include "zor_common/project/project_value_fields.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_widget.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

template <typename T>
struct DockingLayoutWidgetLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("DockingLayoutWidget", ZOR_DOCKING_LAYOUT_WIDGET_CLASS_GUID, T)
  // No bound of its own: the items present bound the read.
  static constexpr uint32_t ANY_COUNT = 4294967295u;

  // The thickness is an element, so text formats write nothing of this level in the attribute pass.
#define ZOR_DOCKING_LAYOUT_WIDGET_FIELDS(p_row)                                                          \
  p_row(RecordArray<ExtPositionY<T>>, m_hSeparators, "hSeparators", ELEMENT, {}, GET(getHSeparators), \
        ANY_COUNT)                                                                                     \
  p_row(RecordArray<ExtPositionX<T>>, m_vSeparators, "vSeparators", ELEMENT, {}, GET(getVSeparators), \
        ANY_COUNT)                                                                                     \
  p_row(Scalar<T>, m_thickness, "thickness", ELEMENT, T(0))
  ZOR_RECORD_FIELDS(DockingLayoutWidgetLevel, ZOR_DOCKING_LAYOUT_WIDGET_FIELDS)
#undef ZOR_DOCKING_LAYOUT_WIDGET_FIELDS

  // The arrays' storage is given back, not only emptied.
  void release_This() {
    m_hSeparators.clear();
    m_vSeparators.clear();
  }
};

template <typename T>
class DockingLayoutWidget;

template <typename T>
using DockingLayoutWidgetBase =
    WrapperLevelT<DockingLayoutWidget<T>, WWidgetT<T, IDockingLayoutWidget<T>, IWidget<T>>,
                  DockingLayoutWidgetLevel<T>>;

template <typename T>
class DockingLayoutWidget final : public DockingLayoutWidgetBase<T> {
  typedef DockingLayoutWidgetBase<T> Helper;

 public:
  // The most separators of each kind that reach the look.
  static constexpr uint32_t SHOWN_SEPARATORS = 16;

  Array<ExtPositionY<T>>& getMutableHSeparators() override { return this->getOwnLevel().m_hSeparators; }
  Array<ExtPositionX<T>>& getMutableVSeparators() override { return this->getOwnLevel().m_vSeparators; }
  const T& getThickness() const override { return this->getOwnLevel().m_thickness; }
  T& getMutableThickness() override { return this->getOwnLevel().m_thickness; }
  // Each stores the value, then writes the variables it drives unless the value equals the stored
  // one while unchanged values are skipped, or the look's update is locked. A separator variable
  // numbered above the new count keeps what it showed: the look binds fixed slots, and an anchor on
  // a separator past the count is the compositor's to resolve.
  void setHSeparators(const Array<ExtPositionY<T>>& p_separators) override;
  void setVSeparators(const Array<ExtPositionX<T>>& p_separators) override;
  void setThickness(const T& p_thickness) override;
  DockingLayoutWidgetReserved<T>* getDockingLayoutWidgetReserved() const override {
    return this->getLevelReserved();
  }

  // The widget's update, then every separator shown and the thickness, unless locked.
  void updateUnfoldedAspect() override;
  // The widget's variables and the 33 this level writes are pushed into the look, never stored.
  bool_t setFeedbackValue(const String& p_name) override;
  // TRUE for the 33 names this level writes, exactly as spelled.
  static bool_t isWidgetAspectVariable(const String& p_name);

 private:
  IDockingLayoutWidget<T>* top() const;
  // The setter convention over one separator array.
  template <typename P>
  void setSeparators(Array<P>& p_stored, const Array<P>& p_separators);
  void writeSeparators(IDockingLayoutWidget<T>* p_self, const Array<ExtPositionY<T>>& p_separators) const;
  void writeSeparators(IDockingLayoutWidget<T>* p_self, const Array<ExtPositionX<T>>& p_separators) const;
};

extern template class DockingLayoutWidget<float>;
extern template class DockingLayoutWidget<double>;

}  // namespace zor
