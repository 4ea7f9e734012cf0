// The text box look's rows, which the number box looks are made from: its nine aspects and the
// variable groups before and after its scroll bar groups, all naming "TextBoxAspect" nodes.
#pragma once

#include <cstddef>

#include "zor_gui/aspect_templates/aspect_template_builder.h"

namespace zor {
namespace aspect_templates {

struct TextBoxRows {
  const AspectRow* m_aspects;
  size_t m_aspectCount;
  // Text, font, cursor, selection, page and background.
  VariableTable m_text;
  // What the text node measured while it was drawn.
  VariableTable m_measured;
};

TextBoxRows textBoxRows();

}  // namespace aspect_templates
}  // namespace zor
