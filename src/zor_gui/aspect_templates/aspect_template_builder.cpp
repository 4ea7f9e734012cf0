/*
 * Turns a look's constant rows and the values of one call into a finished template. The content
 * root comes first, then the optional shared scroll bars, then a layer and an aspect for each row,
 * and last the template that takes the root. Bars, layers and aspects refer to each other by GUID,
 * so an object has to exist before another can name it. Local references are released once the
 * owning object has been given the new one, which leaves the caller with the template. The smaller
 * functions compute boundaries, names and rectangles for this assembly and for the looks.
 */
#include "zor_gui/aspect_templates/aspect_template_builder.h"

#include "zor_common/application/object_factory_slots_gui.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/base/log.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_gui/skin/scheme.h"

namespace zor {
namespace aspect_templates {

namespace {

// Both the maximum width and the maximum height of each box() result; callers choose only the
// minimum sizes.
constexpr float kMaxSize = 65536.0f;

ExtRect<float> box(const Rect<float>& p_rect, PositionXAnchorEnum p_x, PositionYAnchorEnum p_y, SizeWidthAnchorEnum p_w,
                   SizeHeightAnchorEnum p_h, float p_minWidth, float p_minHeight) {
  return ExtRect<float>(p_rect, static_cast<unsigned char>(p_x), static_cast<unsigned char>(p_y),
                        static_cast<unsigned char>(p_w), static_cast<unsigned char>(p_h), p_minWidth, kMaxSize,
                        p_minHeight, kMaxSize, ExtVector2<float>());
}

// The caller gets the descriptor's first reference and has to release it after handing the
// descriptor on.
VariableDescriptor* createDescriptor(const VariableRow& p_row) {
  VariableDescriptor* descriptor = new VariableDescriptor(p_row.m_type, p_row.m_category, p_row.m_temporary);
  descriptor->setName(String(p_row.m_name));
  for (const char* path : p_row.m_paths) {
    // A row written with a single path has null in its second slot, since the language zero-fills
    // what an initializer leaves out. Skipping it avoids building a String from null.
    if (path != nullptr) {
      descriptor->pushBackPropagationPath(String(path));
    }
  }
  return descriptor;
}

}  // namespace

// The horizontal bar starts disabled with the steps of a pixel view.
IScrollBarWidget<float>* createSharedBar(const SharedBars& p_bars, size_t p_index, const char* p_function) {
  // p_index must be 0 or 1, because 1 - p_index picks the other bar, and the template at p_index
  // must not be null, because its GUID is read below.
  IScrollBarWidget<float>* bar = dynamic_cast<IScrollBarWidget<float>*>(
      zor_createObjectFromGUIDAndTypeName(ZOR_SCROLL_BAR_WIDGET_CLASS_GUID, zor_getNameAssociatedToType<float>()));
  // The cast gives null both when nothing was created and when the object is not a float scroll
  // bar, so this one test covers the two cases.
  if (bar == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, p_index == 0 ? "hScrollBar != NULL" : "vScrollBar != NULL");
  }
  // Judged by the template and not by the bar, since the vertical bar does not exist yet while the
  // horizontal one is being made.
  const bool_t other = p_bars.m_templates[1 - p_index] != nullptr;
  bar->setName(String(p_bars.m_names[p_index]));
  bar->setEventParentCount(1);
  if (p_index == 0) {
    bar->setBehavior(ScrollBarWidgetBehaviorEnum::BEHAVIOR_H);
    // NEXT_LEFT needs a neighbour to stop at; buildAspectTemplate names it once both bars exist.
    // Without another bar the width runs to the parent's right edge. The minimum is 48 along the
    // bar and 8 across it.
    bar->setBoundary(box(Rect<float>(0, -16, 0, 0), PositionXAnchorEnum::LEFT, PositionYAnchorEnum::BOTTOM,
                         other ? SizeWidthAnchorEnum::NEXT_LEFT : SizeWidthAnchorEnum::RIGHT,
                         SizeHeightAnchorEnum::BOTTOM, 48.0f, 8.0f));
  } else {
    bar->setBehavior(ScrollBarWidgetBehaviorEnum::BEHAVIOR_V);
    // Mirrors the horizontal case with the axes swapped, so the minimum sizes change places to 8
    // wide and 48 high.
    bar->setBoundary(box(Rect<float>(-16, 0, 0, 0), PositionXAnchorEnum::RIGHT, PositionYAnchorEnum::TOP,
                         SizeWidthAnchorEnum::RIGHT,
                         other ? SizeHeightAnchorEnum::NEXT_TOP : SizeHeightAnchorEnum::BOTTOM, 8.0f, 48.0f));
  }
  bar->setStretchToBoundary(FALSE);
  // By GUID alone: the look never keeps the bar's template alive.
  bar->getMutableReference().refObject(nullptr, p_bars.m_templates[p_index]->getGUID());
  if (p_index == 0) {
    bar->setEnabled(FALSE);
    bar->setSmallChange(16.0);
    bar->setLargeChange(1658.0);
  }
  return bar;
}

void placeBesideBars(IElement2D<float>* p_layer, IScrollBarWidget<float>* const (&p_bars)[2], bool_t p_alone) {
  // The anchors are the same whichever bars exist; what varies is whether a neighbour is named for
  // them below.
  p_layer->setBoundary(box(Rect<float>(), PositionXAnchorEnum::LEFT, PositionYAnchorEnum::TOP,
                           SizeWidthAnchorEnum::NEXT_LEFT, SizeHeightAnchorEnum::NEXT_TOP, 8.0f, 8.0f));
  const bool_t both = p_bars[0] != nullptr && p_bars[1] != nullptr ? TRUE : FALSE;
  // The vertical bar limits the width and so goes into the horizontal constraint, and the
  // horizontal bar the other way round. With only the horizontal bar, p_alone FALSE sets no
  // constraint and p_alone TRUE sets just the vertical one.
  if (p_bars[1] != nullptr && (both || p_alone)) {
    p_layer->getMutableHConstraintNext().refObject(nullptr, p_bars[1]->getGUID());
  }
  if (p_bars[0] != nullptr && (both || p_alone)) {
    p_layer->getMutableVConstraintNext().refObject(nullptr, p_bars[0]->getGUID());
  }
}

String aspectNameOf(const AspectRow& p_row) {
  // The aspect made from the same row gets these same three words, so the name handed to the layer
  // builder matches its aspect.
  String name(p_row.m_action);
  name += "-";
  name += p_row.m_state;
  name += "-";
  name += p_row.m_feature;
  return name;
}

Rect<float> shrunk(const Rect<float>& p_rect, float p_units, float p_lessWidth, float p_lessHeight) {
  // Position and size change independently. With thinInset, x 10 and width 20 become x 11 and
  // width 18, the 2 being one unit from each side. A width of 1 would give -1 and becomes 0, while
  // x still moves to 11.
  const float width = p_rect.width - p_lessWidth;
  const float height = p_rect.height - p_lessHeight;
  return Rect<float>(p_rect.x + p_units, p_rect.y + p_units, width > 0.0f ? width : 0.0f,
                     height > 0.0f ? height : 0.0f);
}

Rect<float> thinInset(const Rect<float>& p_rect) { return shrunk(p_rect, 1.0f, 2.0f, 2.0f); }

// Only reports the null; the calling builder has to stop by itself when it gets FALSE.
bool_t requireParameter(const void* p_parameter, const char* p_function, const char* p_name) {
  if (p_parameter != nullptr) {
    return TRUE;
  }
  zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "%s is NULL: no template is built", p_name);
  return FALSE;
}

ITemplate2D<float>* buildAspectTemplate(const LookRows& p_rows, const LookCall& p_call) {
  const char* function = p_rows.m_function;
  // 1. The root and the variables its aspects take when they are filed.
  IMultiAspectElement2D<float>* content =
      skin::createChecked<IMultiAspectElement2D<float>>(function, p_rows.m_conditions.m_content);
  for (size_t i = 0; i < p_rows.m_contentVariables.m_count; ++i) {
    const VariableRow& row = p_rows.m_contentVariables.m_rows[i];
    VariableDescriptor* descriptor = createDescriptor(row);
    (void)content->pushBackVariableDescriptor(descriptor);
    descriptor->release();
  }
  // 2. The shared bars, which every aspect lists after its own layer.
  IScrollBarWidget<float>* bars[2] = {nullptr, nullptr};
  // The bars are made before any row is handled, because the layers and the aspects both need
  // their GUIDs.
  if (p_call.m_bars != nullptr) {
    for (size_t i = 0; i < 2; ++i) {
      if (p_call.m_bars->m_templates[i] != nullptr) {
        bars[i] = createSharedBar(*p_call.m_bars, i, function);
        (void)content->pushBack(bars[i]);
      }
    }
    // Supplies the neighbours for the NEXT anchors chosen in createSharedBar: the horizontal bar
    // ends at the vertical one and the vertical bar at the horizontal one. This has to wait until
    // both have been created.
    if (bars[0] != nullptr && bars[1] != nullptr) {
      bars[0]->getMutableHConstraintNext().refObject(nullptr, bars[1]->getGUID());
      bars[1]->getMutableVConstraintNext().refObject(nullptr, bars[0]->getGUID());
    }
  }
  // 3. One layer and one aspect per row.
  for (size_t a = 0; a < p_rows.m_aspectCount; ++a) {
    const AspectRow& row = p_rows.m_aspects[a];
    LayerCall call;
    call.m_prefix = String(p_rows.m_layerPrefix);
    call.m_aspectName = aspectNameOf(row);
    for (size_t i = 0; i < 5; ++i) {
      // An index outside the call's list gives an empty rectangle. With three rectangles, index 2
      // is read while 3 and kNone (255) are not; kNone keeps its meaning as long as a list has at
      // most 255 items.
      call.m_rects[i] = row.m_rects[i] < p_call.m_rectCount ? p_call.m_rects[row.m_rects[i]] : Rect<float>();
    }
    for (size_t i = 0; i < 6; ++i) {
      call.m_materials[i] = row.m_materials[i] < p_call.m_materialCount ? p_call.m_materials[row.m_materials[i]]
                                                                         : nullptr;
    }
    for (size_t i = 0; i < 4; ++i) {
      call.m_flags[i] = row.m_flags[i];
    }
    // A row may leave its text null; the layer builder then gets an empty String.
    call.m_text = String(row.m_text != nullptr ? row.m_text : "");
    call.m_look = p_call.m_look;
    call.m_function = function;
    // The layer function must return a non-null layer with a reference for this loop to give up:
    // the pointer is used unchecked and released below.
    IElement2D<float>* layer = p_rows.m_layer(call);
    // Also runs when both bar templates are null, and then replaces the layer's boundary without
    // naming a neighbour. With no SharedBars at all, the layer keeps the boundary its own builder
    // gave it.
    if (p_call.m_bars != nullptr) {
      // The layer fills what the bars leave of the root.
      placeBesideBars(layer, bars, p_call.m_bars->m_aloneBoundsLayers);
    }
    IElementAspect* aspect = skin::createChecked<IElementAspect>(function, p_rows.m_conditions.m_aspect);
    aspect->setFeature(String(row.m_feature));
    aspect->setState(String(row.m_state));
    aspect->setAction(String(row.m_action));
    // The aspect lists its own layer first, then the horizontal bar, then the vertical one, by
    // GUID and without a reference.
    aspect->pushBackElementLayer(layer->getGUID());
    for (IScrollBarWidget<float>* bar : bars) {
      if (bar != nullptr) {
        aspect->pushBackElementLayer(bar->getGUID());
      }
    }
    // Ends this loop's reference to the layer, so its GUID had to be taken before.
    skin::pushAndRelease(content, layer);
    (void)content->pushBackAspect(aspect);
    aspect->release();
  }
  // The local references last until here because every row reads the bars' GUIDs.
  for (IScrollBarWidget<float>* bar : bars) {
    if (bar != nullptr) {
      bar->release();
    }
  }
  // 4. The root's name and boundary.
  content->setName(String(p_rows.m_contentName));
  content->setBoundary(box(Rect<float>(), PositionXAnchorEnum::LEFT, PositionYAnchorEnum::TOP,
                           SizeWidthAnchorEnum::RIGHT, SizeHeightAnchorEnum::BOTTOM, p_rows.m_contentMinSize,
                           p_rows.m_contentMinSize));
  content->setStretchToBoundary(FALSE);
  // 5. The template takes the root.
  ITemplate2D<float>* made = skin::createChecked<ITemplate2D<float>>(function, p_rows.m_conditions.m_template);
  made->setCompatibleClassGUID(p_rows.m_classGUID);
  // The item class and the item boundary are tested separately, so a look may give either one
  // without the other.
  if (p_rows.m_itemClassGUID != nullptr) {
    made->setCompatibleItemClassGUID(*p_rows.m_itemClassGUID);
  }
  if (p_rows.m_itemBoundary != nullptr) {
    made->setSuggestedItemBoundary(*p_rows.m_itemBoundary);
  }
  made->setContent(content);
  // From here on the root is kept by the template alone, so content must not be used below.
  content->release();
  // 6. Its variables, in table order.
  for (const VariableTable& variables : p_call.m_variables) {
    for (size_t i = 0; i < variables.m_count; ++i) {
      VariableDescriptor* descriptor = createDescriptor(variables.m_rows[i]);
      (void)made->insertVariableDescriptor(descriptor);
      descriptor->release();
    }
  }
  // 7.
  return made;
}

}  // namespace aspect_templates
}  // namespace zor
