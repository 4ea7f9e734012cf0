// The one assembly every aspect template of the widget looks runs, from constant rows: the
// content root and its aspect variables, the scroll bars all aspects share, one layer and one
// aspect per aspect row, the root's name and boundary, the template, then its variables. A look is
// its rows (aspects with their layer builder arguments, variables with their paths) plus the
// function that builds one layer. Nothing here keeps state or takes a lock: every call makes new
// objects, and a failed creation ends the process naming the public builder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/layout/rect.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/project/item_boundary.h"
#include "zor_common/reflection/variable_category_enum.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/text/string.h"

namespace zor {

class IMaterial;
template <typename T>
class IScrollBarWidget;

namespace aspect_templates {

// No rectangle or material of the call: the layer builder gets an empty rectangle or null.
constexpr uint8_t kNone = 0xFF;

// One aspect: its three words, then the arguments its layer builder takes, each rectangle and
// material named by its index in the call's lists.
struct AspectRow {
  const char* m_action;
  const char* m_state;
  const char* m_feature;
  uint8_t m_rects[5];
  uint8_t m_materials[6];
  bool_t m_flags[4];
  const char* m_text;
};

// What one layer builder call gets, resolved from its row and the call.
struct LayerCall {
  String m_prefix;
  String m_aspectName;
  Rect<float> m_rects[5];
  IMaterial* m_materials[6];
  bool_t m_flags[4];
  String m_text;
  // What the look itself hands its layer function (its button templates, its orientation).
  const void* m_look;
  const char* m_function;
};

typedef IElement2D<float>* (*LayerBuilder_FUNC)(const LayerCall& p_call);

// One declaration: the paths are kept as the look writes them, never rewritten; a second path is null
// when there is only one.
struct VariableRow {
  const char* m_name;
  VariableTypeEnum m_type;
  VariableCategoryEnum m_category;
  bool_t m_temporary;
  const char* m_paths[2];
};

// One row of a look's variable table, not temporary, reaching the one or two paths given.
#define ZOR_LOOK_VARIABLE(p_name, p_type, p_category, ...)                                      \
  {                                                                                             \
    p_name, ::zor::VariableTypeEnum::p_type, ::zor::VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_##p_category, \
        FALSE, { __VA_ARGS__ }                                                                  \
  }

struct VariableTable {
  const VariableRow* m_rows;
  size_t m_count;
};

template <size_t N>
VariableTable table(const VariableRow (&p_rows)[N]) {
  return VariableTable{p_rows, N};
}

// The texts of the failed creations of a look's root, of its aspects and of its template.
struct Conditions {
  const char* m_content;
  const char* m_aspect;
  const char* m_template;
};

// The scroll bars a look shares between its aspects (horizontal, then vertical): a bar whose
// template is null is left out with its layers and its variables.
struct SharedBars {
  const char* m_names[2];
  ITemplate2D<float>* m_templates[2];
  // Whether a bar given alone bounds the layers too, as both bars together always do: a look whose
  // layer lays a text out to its width keeps the text clear of its one bar.
  bool_t m_aloneBoundsLayers = FALSE;
};

// A look: everything but the values of one call.
struct LookRows {
  const char* m_function;
  Conditions m_conditions;
  const char* m_contentName;
  // The standard root's minimum sizes are 8; the scroll bar's 1.
  float m_contentMinSize;
  const char* m_layerPrefix;
  LayerBuilder_FUNC m_layer;
  const AspectRow* m_aspects;
  size_t m_aspectCount;
  VariableTable m_contentVariables;
  GUID_t m_classGUID;
  // An item template's item class and sizing rules; null for a widget's own look.
  const GUID_t* m_itemClassGUID;
  const ItemBoundary<float>* m_itemBoundary;
};

// What one call brings: its rectangles and materials by index, the look's own context, its
// shared bars (null for none) and the template variable tables it declares, in order.
struct LookCall {
  const Rect<float>* m_rects;
  size_t m_rectCount;
  IMaterial* const* m_materials;
  size_t m_materialCount;
  const void* m_look;
  const SharedBars* m_bars;
  std::initializer_list<VariableTable> m_variables;
};

ITemplate2D<float>* buildAspectTemplate(const LookRows& p_rows, const LookCall& p_call);

// A bar of p_bars along the bottom (p_index 0) or the right edge (1), 16 units thick, that stops
// at the other bar when that one's template is given; the caller owns its one reference.
IScrollBarWidget<float>* createSharedBar(const SharedBars& p_bars, size_t p_index, const char* p_function);

// p_layer fills what the bars leave of its parent, stopping at both when both are given, and at
// the one given when p_alone says so.
void placeBesideBars(IElement2D<float>* p_layer, IScrollBarWidget<float>* const (&p_bars)[2],
                     bool_t p_alone = FALSE);

// "Normal-Check-Parent" from the row's words.
String aspectNameOf(const AspectRow& p_row);

// p_rect moved p_units right and down and made p_lessWidth narrower and p_lessHeight lower; a
// rectangle too small for that gives a size of 0, never a negative one.
Rect<float> shrunk(const Rect<float>& p_rect, float p_units, float p_lessWidth, float p_lessHeight);

// p_rect shrunk by one unit on every side.
Rect<float> thinInset(const Rect<float>& p_rect);

// A required template parameter: null logs a WARN under "gui" naming the builder and the
// parameter, and the builder answers null having made nothing.
bool_t requireParameter(const void* p_parameter, const char* p_function, const char* p_name);

}  // namespace aspect_templates
}  // namespace zor
