// The number box's looks: the text box look with "NumberBox" nodes, one optional vertical step bar
// in place of the scroll bars, and the step bar's variables between the text and the measured
// groups; the item look keeps the three thin-border aspects, drawn by the item variant of the
// text box layer. Both are made from the text box's rows, so a change to that look reaches them.
#include <deque>
#include <string>
#include <vector>

#include "zor_common/base/log.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_gui/aspect_templates/aspect_template_builder.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
#include "zor_gui/aspect_templates/text_box_rows.h"
#include "zor_gui/skin/looks.h"

namespace zor {

namespace {

using aspect_templates::AspectRow;
using aspect_templates::LayerCall;
using aspect_templates::VariableRow;
using aspect_templates::VariableTable;
using VT = VariableTypeEnum;
using VC = VariableCategoryEnum;

constexpr char kTextBoxNodes[] = "TextBoxAspect_";
constexpr char kNumberBoxNodes[] = "NumberBoxAspect_";

// Flags as the text box's: thin border, gray, cursor enabled, out of focus.
IElement2D<float>* numberBoxLayer(const LayerCall& p_call) {
  return createResizableTextBoxAspect(p_call.m_prefix, p_call.m_aspectName, p_call.m_rects[0], p_call.m_rects[1],
                                      p_call.m_rects[2], p_call.m_flags[0], p_call.m_materials[0],
                                      p_call.m_materials[1], p_call.m_materials[2], p_call.m_materials[3],
                                      p_call.m_materials[4], p_call.m_materials[5], p_call.m_flags[1],
                                      p_call.m_flags[2], p_call.m_flags[3], p_call.m_text);
}
// The thin-border rows only: the frame is the text material's line fitted to the outer rectangle.
IElement2D<float>* numberBoxItemLayer(const LayerCall& p_call) {
  return createResizableTextBoxItemAspect(p_call.m_prefix, p_call.m_aspectName, p_call.m_rects[1], p_call.m_rects[2],
                                          p_call.m_materials[0], p_call.m_materials[1], p_call.m_materials[2],
                                          p_call.m_materials[3], p_call.m_materials[4], p_call.m_materials[5],
                                          p_call.m_flags[1], p_call.m_flags[2], p_call.m_flags[3], p_call.m_text);
}

// The step bar's own fields are doubles, unlike the text box's float scroll values.
#define ZOR_STEP(p_name, p_type, p_category, p_field)                      \
  {p_name, VT::p_type, VC::ZOR_VARIABLE_CATEGORY_##p_category, FALSE, \
   {"nodes[NumberVStepBar]." p_field, nullptr}}
const VariableRow kStepBarVariables[] = {
    ZOR_STEP("StepBar_Hidden", ZOR_VARIABLE_BOOL, BOOL, "hidden"),
    ZOR_STEP("StepBar_Min", ZOR_VARIABLE_DOUBLE, SCALAR, "min"),
    ZOR_STEP("StepBar_Max", ZOR_VARIABLE_DOUBLE, SCALAR, "max"),
    ZOR_STEP("StepBar_Multiple", ZOR_VARIABLE_DOUBLE, SCALAR, "multiple"),
    ZOR_STEP("StepBar_SmallChange", ZOR_VARIABLE_DOUBLE, SCALAR, "smallChange"),
    ZOR_STEP("StepBar_Value", ZOR_VARIABLE_DOUBLE, SCALAR, "value"),
};
#undef ZOR_STEP

// The text box's rows with every "TextBoxAspect_" node renamed, made for one call: the texts
// live as long as the rows that point at them.
class NumberBoxRows {
 public:
  // p_feature null: every aspect; else the aspects of that feature only.
  explicit NumberBoxRows(const char* p_feature) {
    const aspect_templates::TextBoxRows source = aspect_templates::textBoxRows();
    for (size_t i = 0; i < source.m_aspectCount; ++i) {
      AspectRow row = source.m_aspects[i];
      if (p_feature != nullptr && std::string(row.m_feature) != p_feature) {
        continue;
      }
      row.m_text = renamed(row.m_text);
      m_aspects.push_back(row);
    }
    m_text = renamedRows(source.m_text);
    m_measured = renamedRows(source.m_measured);
  }

  const AspectRow* aspects() const { return m_aspects.data(); }
  size_t aspectCount() const { return m_aspects.size(); }
  VariableTable text() const { return {m_text.data(), m_text.size()}; }
  VariableTable measured() const { return {m_measured.data(), m_measured.size()}; }

 private:
  const char* renamed(const char* p_text) {
    if (p_text == nullptr) {
      return nullptr;
    }
    std::string text(p_text);
    for (size_t at = text.find(kTextBoxNodes); at != std::string::npos;
         at = text.find(kTextBoxNodes, at + sizeof(kNumberBoxNodes) - 1)) {
      text.replace(at, sizeof(kTextBoxNodes) - 1, kNumberBoxNodes);
    }
    // A deque never moves what it holds, so the pointer stays good.
    m_texts.push_back(text);
    return m_texts.back().c_str();
  }
  std::vector<VariableRow> renamedRows(const VariableTable& p_table) {
    std::vector<VariableRow> rows;
    for (size_t i = 0; i < p_table.m_count; ++i) {
      VariableRow row = p_table.m_rows[i];
      for (const char*& path : row.m_paths) {
        path = renamed(path);
      }
      rows.push_back(row);
    }
    return rows;
  }

  std::deque<std::string> m_texts;
  std::vector<AspectRow> m_aspects;
  std::vector<VariableRow> m_text;
  std::vector<VariableRow> m_measured;
};

// The two looks differ in their aspects and their layer only. The step bar takes the place of
// the text box's vertical bar: the shared bar, without the minimum length a scroll bar needs.
ITemplate2D<float>* buildNumberBoxLook(const char* p_function, const NumberBoxRows& p_rows,
                                       aspect_templates::LayerBuilder_FUNC p_layer, const Rect<float>& p_cropRect,
                                       const Rect<float>& p_innerRect, const Rect<float>& p_outerRect,
                                       IMaterial* const (&p_materials)[6], ITemplate2D<float>* p_stepBarTemplate) {
  const aspect_templates::LookRows rows = {
      p_function,
      {"numberBoxTemplateContent != NULL", "numberBoxAspect != NULL", "numberBoxTemplate != NULL"},
      "NumberBoxTemplateContent",
      8.0f,
      "NumberBoxAspect",
      p_layer,
      p_rows.aspects(),
      p_rows.aspectCount(),
      {nullptr, 0},
      ZOR_NUMBER_BOX_WIDGET_CLASS_GUID,
      nullptr,
      nullptr,
  };
  const Rect<float> rects[] = {p_cropRect, p_innerRect, p_outerRect, aspect_templates::thinInset(p_outerRect)};
  const aspect_templates::SharedBars bars = {{"", "NumberVStepBar"}, {nullptr, p_stepBarTemplate}};
  const VariableTable none = {nullptr, 0};
  ITemplate2D<float>* made = aspect_templates::buildAspectTemplate(
      rows, {rects, 4, p_materials, 6, nullptr, &bars,
             {p_rows.text(), p_stepBarTemplate != nullptr ? aspect_templates::table(kStepBarVariables) : none,
              p_rows.measured()}});
  if (p_stepBarTemplate != nullptr) {
    IElement2D<float>* stepBar = dynamic_cast<IElement2D<float>*>(made->getContent(FALSE)->getNodes()->front());
    stepBar->setBoundary(ExtRect<float>(Rect<float>(-16, 0, 0, 0), static_cast<unsigned char>(PositionXAnchorEnum::RIGHT),
                                        static_cast<unsigned char>(PositionYAnchorEnum::TOP),
                                        static_cast<unsigned char>(SizeWidthAnchorEnum::RIGHT),
                                        static_cast<unsigned char>(SizeHeightAnchorEnum::BOTTOM), 8.0f, 65536.0f,
                                        8.0f, 65536.0f, ExtVector2<float>()));
  }
  return made;
}

}  // namespace

zor::ITemplate2D<float>* guiCreateNumberBoxAspectTemplate(
    const zor::Rect<float>& p_cropRect, const zor::Rect<float>& p_innerRect, const zor::Rect<float>& p_outerRect,
    zor::IMaterial* p_frameMaterial, zor::IMaterial* p_textMaterial, zor::IMaterial* p_colorMaterial,
    zor::IMaterial* p_imageMaterial, zor::IMaterial* p_cursorMaterial, zor::IMaterial* p_selectionMaterial,
    zor::ITemplate2D<float>* p_stepBarTemplate) {
  IMaterial* const materials[6] = {p_frameMaterial,  p_textMaterial,   p_colorMaterial,
                                   p_imageMaterial,  p_cursorMaterial, p_selectionMaterial};
  return buildNumberBoxLook(ZOR_FUNCTION, NumberBoxRows(nullptr), &numberBoxLayer, p_cropRect, p_innerRect,
                            p_outerRect, materials, p_stepBarTemplate);
}

zor::ITemplate2D<float>* guiCreateNumberBoxItemAspectTemplate(
    const zor::Rect<float>& p_cropRect, const zor::Rect<float>& p_innerRect, const zor::Rect<float>& p_outerRect,
    zor::IMaterial* p_frameMaterial, zor::IMaterial* p_textMaterial, zor::IMaterial* p_colorMaterial,
    zor::IMaterial* p_imageMaterial, zor::IMaterial* p_cursorMaterial, zor::IMaterial* p_selectionMaterial,
    zor::ITemplate2D<float>* p_stepBarTemplate) {
  IMaterial* const materials[6] = {p_frameMaterial,  p_textMaterial,   p_colorMaterial,
                                   p_imageMaterial,  p_cursorMaterial, p_selectionMaterial};
  return buildNumberBoxLook(ZOR_FUNCTION, NumberBoxRows("ThinBorder"), &numberBoxItemLayer, p_cropRect, p_innerRect,
                            p_outerRect, materials, p_stepBarTemplate);
}

}  // namespace zor
