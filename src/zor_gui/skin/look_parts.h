// The nodes several default looks are made of: whole rectangles, the root group, the inset
// container with its hit test, backgrounds, frames, captions, pictures and the client view. Each
// takes the builder's signature (p_function) so that a failed creation names the builder.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/vector2.h"
#include "zor_common/math/color.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/records/text_enums.h"
#include "zor_common/text/string.h"

namespace zor {

class IMaterial;
template <typename T>
class IButtonWidget;
template <typename T>
class ITemplate2D;

namespace skin {

// Short names of the anchors, for the looks' tables.
namespace anchors {
using X = PositionXAnchorEnum;
using Y = PositionYAnchorEnum;
using W = SizeWidthAnchorEnum;
using H = SizeHeightAnchorEnum;
}  // namespace anchors

// Covers p_rect with the anchors given, limits 0 to 65536 and the default origin.
ExtRect<float> placedBox(const Rect<float>& p_rect, anchors::X p_x, anchors::Y p_y, anchors::W p_w, anchors::H p_h);

// Every box look's crop: the whole of its material's picture.
extern const Rect<float> kWholeCrop;

// A rectangle with the whole crop and the full boundary, named p_name.
IRectElement2D<float>* createWholeRect(const String& p_name, const char* p_function, const char* p_condition);

// The root group of the framed looks; named by the caller once its children are in place.
IElement2D<float>* createRootGroup(bool_t p_clipContent, const char* p_function);

// The inset rectangle every framed look draws its content in, with the "ClientContainer" hit test.
IRectElement2D<float>* createContainer(const String& p_root, const char* p_tag, const String& p_aspect,
                                       const Rect<float>& p_inner, const Rect<float>& p_outer,
                                       const char* p_function);

// The colour and image backgrounds of a look, each only when its material is given. p_inset is
// applied where the backgrounds stand without a container.
void addBackgrounds(IElement* p_parent, const String& p_root, const String& p_aspect, IMaterial* p_colorMaterial,
                    IMaterial* p_imageMaterial, const Rect<float>* p_inset, const char* p_function);

// A nine-part frame cut from cell p_source, drawn as a stroke; p_fillToo draws its middle as well.
// It covers p_root, which keeps it alive; the caller may still move it.
IFramedRectElement2D<float>* addNinePartFrame(IElement* p_root, const String& p_name, const Rect<float>& p_source,
                                              const Rect<float>& p_inner, const Rect<float>& p_outer,
                                              IMaterial* p_frameMaterial, bool_t p_fillToo, const char* p_function);

// The frame of a look: none without a frame material, a black outline for a simple frame, else
// the nine-part frame cut from the source rectangle.
void addFrame(IElement* p_root, const String& p_rootName, const String& p_aspect, const Rect<float>& p_source,
              const Rect<float>& p_inner, const Rect<float>& p_outer, bool_t p_simpleFrame, IMaterial* p_frameMaterial,
              const char* p_function);

// The rectangle that shows the widget's client page, linked to it by the widget's class word,
// covering its parent less p_offset (none when null), or at p_rect.
void addClientViewRect(IElement* p_parent, const String& p_classWord, const char* p_function,
                       const Rect<float>* p_offset = nullptr, const Rect<float>& p_rect = Rect<float>());

// A caption: the crop, boundary and inset given, colour fill p_material, and a single line of
// "Liberation Sans" 10, centred vertically when p_centred.
ITextElement2D<float>* createCaption(const String& p_name, const ExtRect<float>& p_boundary,
                                     const Rect<float>* p_inset, const Rect<float>& p_cropRect,
                                     IMaterial* p_material, const ColorRGBA<float>& p_color,
                                     TextIndentationEnum p_indentation, bool_t p_centred, const char* p_function);

// A picture cut from p_material: its first sub-image slot, extend and filtering as given, and
// display scaling when the picture keeps its size on every screen.
void attachPicture(IElement* p_node, IMaterial* p_material, const uint32_t* p_subImage, const int16_t* p_extend,
                   bool_t p_displayScaling, const char* p_function);

// One caption row of a look: its tag, boundary rectangle, anchors, origin and minimum size,
// its colour, and whether it counts for the content rectangle the container view measures.
struct ItemCaption {
  const char* m_tag;
  Rect<float> m_rect;
  PositionXAnchorEnum m_xAnchor;
  PositionYAnchorEnum m_yAnchor;
  SizeWidthAnchorEnum m_widthAnchor;
  SizeHeightAnchorEnum m_heightAnchor;
  Vector2<float> m_origin;
  PositionXAnchorEnum m_originX;
  PositionYAnchorEnum m_originY;
  float m_minSize;
  ColorRGBA<float> m_color;
  bool_t m_relevantForContentRect;
};

// The text node of p_row, named p_root + its tag + p_aspect, filled by p_material in its colour.
ITextElement2D<float>* createItemCaption(const ItemCaption& p_row, const String& p_root, const String& p_aspect,
                                         IMaterial* p_material, TextIndentationEnum p_indentation,
                                         const char* p_function);

// A button widget inside a look, showing p_template, which it refers to by GUID alone; it does not
// stretch. p_condition is the builder's text for a failed creation.
IButtonWidget<float>* createTemplateButton(const ITemplate2D<float>* p_template, const char* p_function,
                                           const char* p_condition);

}  // namespace skin
}  // namespace zor
