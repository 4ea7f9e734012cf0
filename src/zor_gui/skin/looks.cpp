/*
 * Builds the node trees that draw the default widgets: text boxes, picture boxes, container views,
 * buttons, menu bar items and view items. A public builder makes a root, fills it with
 * backgrounds, pictures, captions, frame and client view through the shared helpers, and returns
 * the root with the creation reference, which then belongs to the caller. The order in which
 * children are pushed matters twice: a later sibling lies over an earlier one, and the PREV
 * anchors place a node by the sibling before it. Node names are joined from root name, tag and
 * aspect name, and the variable paths find nodes by them. The parent counts passed along are fixed
 * numbers that fit the nesting built here, so a new level in a tree means new counts.
 */
#include "zor_gui/skin/looks.h"

#include <cstddef>

#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/project/project_enums.h"
#include "zor_common/records/text_enums.h"
#include "zor_gui/skin/look_parts.h"
#include "zor_gui/skin/scheme.h"

namespace zor {

using skin::attachColour;
using skin::attachHitTest;
using skin::addBackgrounds;
using skin::addClientViewRect;
using skin::addFrame;
using skin::addNinePartFrame;
using skin::attachPicture;
using skin::attachTiledImage;
using skin::createCaption;
using skin::createContainer;
using skin::createRootGroup;
using skin::createWholeRect;
using skin::ItemCaption;
using skin::kWholeCrop;
using skin::createChecked;
using skin::fullBoundary;
using skin::inset;
using skin::nodeName;
using skin::pushAndRelease;

namespace {

// Where the item rows draw their icon and how far they indent their content.
const skin::AspectVariableRow kItemIconImageVariables[] = {
    {"Icon_Image", VariableTypeEnum::ZOR_VARIABLE_GUID, "nodes[%s_IconRect*].graphicsAttributes[fill].textureSlots[0]"},
    {"Icon_Image_SubImageID", VariableTypeEnum::ZOR_VARIABLE_UINT32,
     "nodes[%s_IconRect*].graphicsAttributes[fill].subImageIDSlots[0]"},
};
// The path reaches nodes by name, so the tag in it must stay the same as the tag of the node it is
// meant for. It sets the x of the boundary alone and leaves the rest of the box as the look made
// it.
const skin::AspectVariableRow kItemIndentVariables[] = {
    {"Indent", VariableTypeEnum::ZOR_VARIABLE_FLOAT, "nodes[%s_IndentRect*].boundary.x"},
};

}  // namespace

namespace skin {

// The extern declaration in look_parts.h is what gives this constant external linkage; a const at
// namespace scope is otherwise private to its source file, and the other users of the header would
// not link.
const Rect<float> kWholeCrop(0.0f, 0.0f, 100.0f, 100.0f);

// The origin is fixed at the box's left top corner without a shift, so this suits boxes placed by
// that corner. A look that centres a node, or places it by its right or bottom edge, calls
// anchoredBox itself and names the origin anchors.
ExtRect<float> placedBox(const Rect<float>& p_rect, anchors::X p_x, anchors::Y p_y, anchors::W p_w, anchors::H p_h) {
  return anchoredBox(p_rect, p_x, p_y, p_w, p_h, Vector2<float>(), anchors::X::LEFT, anchors::Y::TOP);
}

// A rectangle with the whole crop and the full boundary, named p_name.
IRectElement2D<float>* createWholeRect(const String& p_name, const char* p_function, const char* p_condition) {
  // The new node carries one reference that belongs to the caller, who passes it on with
  // pushAndRelease or returns the node. The two texts only serve the report of a failed creation.
  IRectElement2D<float>* rect = createChecked<IRectElement2D<float>>(p_function, p_condition);
  rect->setName(p_name);
  rect->setCropRect(kWholeCrop);
  // Only a starting value: addClientViewRect, createItemIcon and several builders set another
  // boundary afterwards, and the last one set counts.
  rect->setBoundary(fullBoundary());
  return rect;
}

// The root group of the framed looks; named by the caller once its children are in place.
IElement2D<float>* createRootGroup(bool_t p_clipContent, const char* p_function) {
  IElement2D<float>* widgetElement2D = createChecked<IElement2D<float>>(p_function, "widgetElement2D != NULL");
  widgetElement2D->setBoundary(fullBoundary(Rect<float>(), 1.0f, 1.0f));
  // FALSE leaves the node's own default in place instead of switching clipping off. The text box
  // and the picture box clip at the root; the container view, the buttons and the items do not.
  if (p_clipContent) {
    widgetElement2D->setClipContent(TRUE);
  }
  return widgetElement2D;
}

// The inset rectangle every framed look draws its content in, with the "ClientContainer" hit test.
IRectElement2D<float>* createContainer(const String& p_root, const char* p_tag, const String& p_aspect,
                                       const Rect<float>& p_inner, const Rect<float>& p_outer,
                                       const char* p_function) {
  // The container is returned unattached, so that the builder can fill it first and push it into
  // the root at the end.
  IRectElement2D<float>* container =
      createWholeRect(nodeName(p_root, p_tag, p_aspect), p_function, "containerElement2D != NULL");
  // Everything pushed into the container inherits this inset, so its children need none of their
  // own. Looks that pass two empty rectangles want the container over the whole widget and inset
  // single children instead. The container view and the tool bar button pass their client
  // rectangle as p_inner.
  container->setOffsetRect(inset(p_inner, p_outer));
  // Content that is larger than the inset area, such as long text, is cut here and does not run
  // over the frame.
  container->setClipContent(TRUE);
  // The 2 goes with a container that sits directly below the root. Where the root itself carries
  // the hit test, as in createResizableTextBoxItemAspect, the number is 1.
  attachHitTest(container, "ClientContainer", 2, p_function);
  return container;
}

// The colour and image backgrounds of a look, each only when its material is given. p_inset is
// applied where the backgrounds stand without a container.
void addBackgrounds(IElement* p_parent, const String& p_root, const String& p_aspect, IMaterial* p_colorMaterial,
                    IMaterial* p_imageMaterial, const Rect<float>* p_inset, const char* p_function) {
  // The two backgrounds are independent of each other. When both materials are given the colour is
  // pushed first and therefore lies under the image.
  if (p_colorMaterial != nullptr) {
    IRectElement2D<float>* backgroundElement2D =
        createWholeRect(nodeName(p_root, "_ColorBackground_", p_aspect), p_function, "backgroundElement2D != NULL");
    // Inside a container p_inset has to be null: the container is already inset, and a second
    // inset would shrink the background twice.
    if (p_inset != nullptr) {
      backgroundElement2D->setOffsetRect(*p_inset);
    }
    backgroundElement2D->setClipContent(FALSE);
    attachColour(backgroundElement2D, 0, p_colorMaterial, skin::lightGrey(), p_function);
    pushAndRelease(p_parent, backgroundElement2D);
  }
  if (p_imageMaterial != nullptr) {
    IRectElement2D<float>* backgroundElement2D =
        createWholeRect(nodeName(p_root, "_ImageBackground_", p_aspect), p_function, "backgroundElement2D != NULL");
    if (p_inset != nullptr) {
      backgroundElement2D->setOffsetRect(*p_inset);
    }
    backgroundElement2D->setClipContent(FALSE);
    // The image node starts hidden even though its material is attached, so the look shows the
    // plain colour until the node is unhidden.
    backgroundElement2D->setHidden(TRUE);
    attachTiledImage(backgroundElement2D, p_imageMaterial, p_function);
    pushAndRelease(p_parent, backgroundElement2D);
  }
}

// A nine-part frame cut from cell p_source, drawn as a stroke; p_fillToo draws its middle as well.
IFramedRectElement2D<float>* addNinePartFrame(IElement* p_root, const String& p_name, const Rect<float>& p_source,
                                              const Rect<float>& p_inner, const Rect<float>& p_outer,
                                              IMaterial* p_frameMaterial, bool_t p_fillToo, const char* p_function) {
  // Made directly and not through createWholeRect, because a framed rectangle is another node type
  // and its crop is a cell of the frame texture, not the whole picture.
  IFramedRectElement2D<float>* framedRectElement2D =
      createChecked<IFramedRectElement2D<float>>(p_function, "framedRectElement2D != NULL");
  framedRectElement2D->setName(p_name);
  // p_inner and p_outer are measured from the corner of the cell, while the node wants texture
  // coordinates, so the cell's position is added and the sizes stay. A cell at (32, 16, 24, 24)
  // with an inner rectangle of (4, 4, 16, 16) gives (36, 20, 16, 16).
  const Rect<float> inner(p_source.x + p_inner.x, p_source.y + p_inner.y, p_inner.width, p_inner.height);
  framedRectElement2D->setCropRect(p_source);
  framedRectElement2D->setOverRect(p_source);
  // Shifted in the same way as the inner rectangle: in a cell at (32, 16) an outer rectangle of
  // (1, 1, 22, 22) becomes (33, 17, 22, 22).
  framedRectElement2D->setOuterRect(
      Rect<float>(p_source.x + p_outer.x, p_source.y + p_outer.y, p_outer.width, p_outer.height));
  framedRectElement2D->setInnerRect(inner);
  // The filled part is exactly the inner rectangle, so the middle drawn for p_fillToo meets the
  // border parts without a gap or an overlap.
  framedRectElement2D->setFilledRect(inner);
  framedRectElement2D->setBoundary(fullBoundary());
  // Slot 1 is the stroke and slot 0 the fill. Both take the same material, since border and middle
  // come from the same cell.
  skin::attachMaterialOnly(framedRectElement2D, 1, p_frameMaterial, p_function);
  // A filled middle hides whatever was pushed into the root earlier. The two callers that pass
  // TRUE, the icon button and the resizable button, therefore add the frame before their
  // container.
  if (p_fillToo) {
    skin::attachMaterialOnly(framedRectElement2D, 0, p_frameMaterial, p_function);
  }
  // This gives up the creation reference. The pointer returned below is borrowed from p_root, and
  // the caller must not release it.
  pushAndRelease(p_root, framedRectElement2D);
  return framedRectElement2D;
}

// The frame of a look: none without a frame material, a black outline for a simple frame, else
// the nine-part frame cut from the source rectangle.
void addFrame(IElement* p_root, const String& p_rootName, const String& p_aspect, const Rect<float>& p_source,
              const Rect<float>& p_inner, const Rect<float>& p_outer, bool_t p_simpleFrame, IMaterial* p_frameMaterial,
              const char* p_function) {
  // Tested before the choice between the two kinds of frame, so a simple frame without a material
  // adds nothing either.
  if (p_frameMaterial == nullptr) {
    return;
  }
  // Both kinds of frame get the same name, so a lookup by name need not know which of them was
  // built.
  const String name = nodeName(p_rootName, "_FramedRect_", p_aspect);
  if (p_simpleFrame) {
    // The simple frame follows the full boundary and makes no use of p_source, p_inner and
    // p_outer.
    IRectElement2D<float>* borderRectElement2D = createWholeRect(name, p_function, "borderRectElement2D != NULL");
    // Only the stroke slot is filled. The middle stays open, which it must, because
    // finishFramedLook puts the frame over the content.
    attachColour(borderRectElement2D, 1, p_frameMaterial, skin::black(), p_function);
    pushAndRelease(p_root, borderRectElement2D);
    return;
  }
  // FALSE for the middle: the frame is pushed after the container, and a drawn middle would cover
  // the text or picture inside it.
  addNinePartFrame(p_root, name, p_source, p_inner, p_outer, p_frameMaterial, FALSE, p_function);
}

}  // namespace skin

namespace {

// The text node of both text looks, with its boundary and inset set by the caller: the colours
// follow the flags, the page edits multiline text, and the look feeds its measurements back
// through p_feedbackPath from p_parentCount steps below the element that holds the look.
ITextElement2D<float>* createText(const String& p_root, const String& p_aspect, const Rect<float>& p_inner,
                                  const ExtRect<float>& p_boundary, const Rect<float>* p_inset,
                                  IMaterial* p_textMaterial, IMaterial* p_cursorMaterial,
                                  IMaterial* p_selectionMaterial, bool_t p_gray, bool_t p_cursor,
                                  bool_t p_paleSelection, const String& p_feedbackPath, uint32_t p_parentCount,
                                  const char* p_function) {
  // The node is returned unattached. The caller pushes it at the place in the sibling order where
  // the text has to lie, after the backgrounds.
  ITextElement2D<float>* textElement2D = createChecked<ITextElement2D<float>>(p_function, "textElement2D != NULL");
  // The grey state has a tag of its own, so a path that names "_Text_" does not reach the grey
  // node, nor the other way round.
  textElement2D->setName(nodeName(p_root, p_gray ? "_TextGray_" : "_Text_", p_aspect));
  textElement2D->setCropRect(p_inner);
  textElement2D->setBoundary(p_boundary);
  // Null when the parent is an inset container; the look without a container passes its inset
  // here.
  if (p_inset != nullptr) {
    textElement2D->setOffsetRect(*p_inset);
  }
  textElement2D->setClipContent(TRUE);
  // The drawing slots are fixed by number: 0 the text, 2 the cursor and 3 the selection. Slot 1,
  // the stroke elsewhere in these looks, is left empty. Swapping numbers would paint one part with
  // the material of another.
  attachColour(textElement2D, 0, p_textMaterial, p_gray ? skin::textGrey() : skin::black(), p_function);
  attachColour(textElement2D, 2, p_cursorMaterial, skin::black(), p_function);
  attachColour(textElement2D, 3, p_selectionMaterial, p_paleSelection ? skin::paleSelection() : skin::selectionBlue(),
               p_function);
  // The look carries no text of its own; the node starts out empty.
  textElement2D->setText(String());
  textElement2D->setIndentation(TextIndentationEnum::LEFT);
  FontDescription& font = textElement2D->getMutableFont();
  font.m_family = String("Liberation Sans");
  font.m_size = 10.0f;
  TextPage& page = textElement2D->getMutablePage();
  page.m_pageType = TextPageTypeEnum::MULTILINE;
  page.m_marginNewline = FALSE;
  page.m_marginLeft = 2.0;
  page.m_marginRight = 2.0;
  page.m_vPlacement = VerticalPlacementEnum::TOP;
  // Selection is on whatever p_cursor says, so a text shown without a cursor can still be
  // selected.
  page.m_enableSelection = TRUE;
  page.m_enableCursor = p_cursor;
  textElement2D->setGraphicsFeedbackPath(p_feedbackPath);
  // The count is the number of steps from this node up to the element that holds the look.
  // Directly below the root that is 2: the root, then the holder. Inside a container it is 3:
  // container, root, holder. A wrong count sends the measurements to the wrong element.
  textElement2D->setGraphicsFeedbackParentCount(p_parentCount);
  return textElement2D;
}

}  // namespace

namespace skin {

// The rectangle that shows the widget's client page, linked to it by the widget's class word,
// covering its parent less p_offset (none when null), or at p_rect.
void addClientViewRect(IElement* p_parent, const String& p_classWord, const char* p_function,
                       const Rect<float>* p_offset, const Rect<float>& p_rect) {
  // The name is the same in every look that calls this and holds neither root name nor aspect
  // name, so it can be found without knowing the look.
  IRectElement2D<float>* rectElement2D =
      createWholeRect(String("WidgetClientViewRect"), p_function, "rectElement2D != NULL");
  // Replaces the boundary from createWholeRect. The default p_rect is empty, which gives the plain
  // full boundary again.
  rectElement2D->setBoundary(fullBoundary(p_rect));
  if (p_offset != nullptr) {
    rectElement2D->setOffsetRect(*p_offset);
  }
  // The word has to name the kind of widget that uses the look, as it is what ties the rectangle
  // to that widget's page. The builders here pass "TextBoxWidget", "PictureBoxWidget" or
  // "ButtonWidget", and the container view passes on the word it was given.
  rectElement2D->setShortcutDepartureTarget(p_classWord, String("WidgetClientPage"), 0);
  pushAndRelease(p_parent, rectElement2D);
}

}  // namespace skin

namespace {

// Ends a framed look: the container and then the frame go into the root, which is named last.
IElement2D<float>* finishFramedLook(IElement2D<float>* p_root, IElement* p_container, const String& p_rootName,
                                    const String& p_aspect, const Rect<float>& p_source, const Rect<float>& p_inner,
                                    const Rect<float>& p_outer, bool_t p_simpleFrame, IMaterial* p_frameMaterial,
                                    const char* p_function) {
  // The container goes in first, so that the frame added next lies over its edges. The caller's
  // reference to the container ends here, and it should use the pointer no further.
  pushAndRelease(p_root, p_container);
  addFrame(p_root, p_rootName, p_aspect, p_source, p_inner, p_outer, p_simpleFrame, p_frameMaterial, p_function);
  // The bare root name, without the aspect name: the aspects built by these looks under one root
  // name have roots of the same name. The item looks and the tool bar button differ in this.
  p_root->setName(p_rootName);
  return p_root;
}

}  // namespace

namespace skin {

// A button caption: the whole crop, the boundary and inset given, colour fill p_material, and a
// single line of "Liberation Sans" 10.
ITextElement2D<float>* createCaption(const String& p_name, const ExtRect<float>& p_boundary,
                                     const Rect<float>* p_inset, const Rect<float>& p_cropRect,
                                     IMaterial* p_material, const ColorRGBA<float>& p_color,
                                     TextIndentationEnum p_indentation, bool_t p_centred, const char* p_function) {
  // Returned unattached like the other nodes. createItemCaption still sets a flag on it and
  // addItemCaptions changes its page before it is pushed.
  ITextElement2D<float>* textElement2D = createChecked<ITextElement2D<float>>(p_function, "textElement2D != NULL");
  textElement2D->setName(p_name);
  // The crop is the caller's choice: most captions take the whole crop, while the resizable button
  // passes its inner rectangle.
  textElement2D->setCropRect(p_cropRect);
  textElement2D->setBoundary(p_boundary);
  if (p_inset != nullptr) {
    textElement2D->setOffsetRect(*p_inset);
  }
  attachColour(textElement2D, 0, p_material, p_color, p_function);
  textElement2D->setText(String());
  textElement2D->setIndentation(p_indentation);
  FontDescription& font = textElement2D->getMutableFont();
  font.m_family = String("Liberation Sans");
  font.m_size = 10.0f;
  TextPage& page = textElement2D->getMutablePage();
  // Single line is the starting state; addItemCaptions turns it into a wrapping page for the
  // captions of icons.
  page.m_pageType = TextPageTypeEnum::SINGLELINE;
  // FALSE leaves the page's own vertical placement. Captions whose box is sized or placed by
  // anchors pass FALSE, since the box already decides where the text stands.
  if (p_centred) {
    page.m_vPlacement = VerticalPlacementEnum::CENTER;
  }
  return textElement2D;
}

// A picture cut from p_material: its first sub-image slot, extend and filtering as given, and
// display scaling when the picture keeps its size on every screen.
void attachPicture(IElement* p_node, IMaterial* p_material, const uint32_t* p_subImage, const int16_t* p_extend,
                   bool_t p_displayScaling, const char* p_function) {
  // The attribute is fully set up before attachDrawing hands it to the node in the last step.
  IDrawingAttribute* drawingAttribute = skin::createDrawingAttribute(p_material, p_function);
  // A pointer and not a value, because 0 is a usable sub-image: a pointer to 0 selects sub-image
  // 0, while null leaves the slot untouched.
  if (p_subImage != nullptr) {
    drawingAttribute->setSubImageIDSlot(0, *p_subImage);
  }
  // Extend and filtering go together. With a null p_extend neither slot is written, so a caller
  // cannot set the one without the other.
  if (p_extend != nullptr) {
    (void)drawingAttribute->setExtendSlot(0, *p_extend);
    (void)drawingAttribute->setFilteringSlot(0, 1);
  }
  // Both axes are switched together, so that the picture is not scaled in one direction only.
  if (p_displayScaling) {
    drawingAttribute->getMutableUVMapping().hDisplayScaling = TRUE;
    drawingAttribute->getMutableUVMapping().vDisplayScaling = TRUE;
  }
  skin::attachDrawing(p_node, 0, drawingAttribute);
}

ITextElement2D<float>* createItemCaption(const ItemCaption& p_row, const String& p_root, const String& p_aspect,
                                         IMaterial* p_material, TextIndentationEnum p_indentation,
                                         const char* p_function) {
  // The row holds two sets of anchors: the first says which edge of the surroundings the box hangs
  // on, the second which point of the box itself is placed there.
  ExtRect<float> box = anchoredBox(p_row.m_rect, p_row.m_xAnchor, p_row.m_yAnchor, p_row.m_widthAnchor,
                                   p_row.m_heightAnchor, p_row.m_origin, p_row.m_originX, p_row.m_originY);
  // One value limits both width and height. It is 0 in most rows; the "_CaptionGray2_" rows of the
  // two view items use 8, so those boxes do not shrink below 8 by 8.
  box.minWidth = p_row.m_minSize;
  box.minHeight = p_row.m_minSize;
  // No inset and no vertical centring: the box built above settles the place on its own.
  ITextElement2D<float>* caption = createCaption(nodeName(p_root, p_row.m_tag, p_aspect), box, nullptr, kWholeCrop,
                                                 p_material, p_row.m_color, p_indentation, FALSE, p_function);
  // In the item tables the white copy of a grey pair has this set and the grey copy has not, so a
  // greyed caption is measured once and not twice.
  if (p_row.m_relevantForContentRect) {
    caption->setRelevantForContentRect(TRUE);
  }
  return caption;
}

}  // namespace skin

namespace {

// The captions of an item: the first row without the grey flag, else the white and the grey copy
// of the two rows after it. p_multiline gives them the wrapping page of an icon's caption.
void addItemCaptions(IElement* p_parent, const String& p_root, const String& p_aspect, const ItemCaption (&p_rows)[3],
                     bool_t p_gray, IMaterial* p_captionMaterial, TextIndentationEnum p_indentation,
                     bool_t p_multiline, const char* p_function) {
  // Row 0 is the plain caption and rows 1 and 2 are the grey pair. Without p_gray the loop runs
  // over 0 alone; with it over 1 and 2. The tables must keep this order.
  const size_t first = p_gray ? 1u : 0u;
  const size_t end = p_gray ? 3u : 1u;
  for (size_t i = first; i < end; ++i) {
    ITextElement2D<float>* caption =
        skin::createItemCaption(p_rows[i], p_root, p_aspect, p_captionMaterial, p_indentation, p_function);
    // Changes the single-line page that createCaption has set. The text then breaks at the
    // margins, with m_marginMaxNewlines holding the number of breaks to 2.
    if (p_multiline) {
      TextPage& page = caption->getMutablePage();
      page.m_pageType = TextPageTypeEnum::MULTILINE;
      page.m_marginLeft = 2.0;
      page.m_marginRight = 2.0;
      page.m_marginNewline = TRUE;
      page.m_marginMaxNewlines = 2;
    }
    // Pushed in table order, white before grey. The grey copy has to come second to lie on top,
    // and in the view items its PREV anchors refer to the white copy.
    pushAndRelease(p_parent, caption);
  }
}

// The highlight of an item, hidden until a template's variable shows it.
IRectElement2D<float>* createHighlight(const String& p_root, const String& p_aspect,
                                       IMaterial* p_backgroundMaterial, const char* p_function) {
  // Returned with the caller's reference. The view items use it as it is; the menu bar item still
  // changes its boundary and adds an outline before pushing it.
  IRectElement2D<float>* highlight =
      createWholeRect(nodeName(p_root, "_BackgroundColorRect_", p_aspect), p_function, "rectElement2D != NULL");
  highlight->setClipContent(FALSE);
  highlight->setHidden(TRUE);
  attachColour(highlight, 0, p_backgroundMaterial, skin::selectionBlue(), p_function);
  return highlight;
}

// The container of a view item, its highlight already in it.
IRectElement2D<float>* createViewItemContainer(const String& p_root, const String& p_aspect,
                                               IMaterial* p_backgroundMaterial, const char* p_function) {
  // Two empty rectangles, so there is no inset and the highlight can cover the item from edge to
  // edge.
  IRectElement2D<float>* container =
      createContainer(p_root, "_ContainerRect_", p_aspect, Rect<float>(), Rect<float>(), p_function);
  // The highlight goes in before anything else, so the icon and captions that follow lie over it.
  // Pushed later, its solid fill would hide them once it is shown.
  pushAndRelease(container, createHighlight(p_root, p_aspect, p_backgroundMaterial, p_function));
  return container;
}

// The icon node of a view item at p_rect, placed and anchored at its origin by p_xAnchor and
// p_yAnchor, counting for the content rectangle.
IRectElement2D<float>* createItemIcon(const String& p_root, const String& p_aspect, const Rect<float>& p_rect,
                                      PositionXAnchorEnum p_xAnchor, PositionYAnchorEnum p_yAnchor,
                                      const char* p_function) {
  IRectElement2D<float>* icon =
      createWholeRect(nodeName(p_root, "_IconRect_", p_aspect), p_function, "rectElement2D != NULL");
  // The same pair of anchors is used for the parent and for the icon's own origin, so like edges
  // meet. With LEFT and CENTER and a rectangle of (3, 0, 16, 16) the icon's left edge stands 3
  // units in and its middle is level with the parent's middle.
  icon->setBoundary(skin::anchoredBox(p_rect, p_xAnchor, p_yAnchor, SizeWidthAnchorEnum::WIDTH,
                                      SizeHeightAnchorEnum::HEIGHT, Vector2<float>(0.0f, 0.0f), p_xAnchor, p_yAnchor));
  icon->setRelevantForContentRect(TRUE);
  return icon;
}

// Ends an item look: the captions go last into the container, which goes into the root, named
// root name + aspect name.
IElement2D<float>* finishItemLook(IElement2D<float>* p_root, IElement* p_container, const String& p_rootName,
                                  const String& p_aspect, const ItemCaption (&p_captions)[3], bool_t p_gray,
                                  IMaterial* p_captionMaterial, TextIndentationEnum p_indentation,
                                  bool_t p_multiline, const char* p_function) {
  // The captions are added after the icon because their PREV anchors measure from the sibling just
  // before them. Another node pushed in between would move them.
  addItemCaptions(p_container, p_rootName, p_aspect, p_captions, p_gray, p_captionMaterial, p_indentation,
                  p_multiline, p_function);
  // Ends the builder's reference to the container; from here the root keeps it alive.
  pushAndRelease(p_root, p_container);
  p_root->setName(nodeName(p_rootName, "", p_aspect));
  return p_root;
}

}  // namespace

// The root name must be the one the item looks were built with, as it fills the %s in the paths.
// The star after a tag then takes in the different aspects: with root "Item", the path part
// "Item_IconRect*" matches both "Item_IconRect_Normal" and "Item_IconRect_Gray", so one variable
// serves them together.
void createItemAspectVariables(const String& p_rootName, IMultiAspectElement2D<float>* p_content) {
  skin::addContentVariables(p_content, skin::kItemTextVariables, p_rootName);
  skin::addContentVariables(p_content, kItemIconImageVariables, p_rootName);
  skin::addContentVariables(p_content, skin::kItemIconSizeVariables, p_rootName);
  skin::addContentVariables(p_content, kItemIndentVariables, p_rootName);
}

IElement2D<float>* createResizableTextBoxItemAspect(const String& p_rootName, const String& p_aspectName,
                                                    const Rect<float>& p_innerRect, const Rect<float>& p_outerRect,
                                                    IMaterial* p_frameMaterial, IMaterial* p_textMaterial,
                                                    IMaterial* p_colorBackgroundMaterial,
                                                    IMaterial* p_imageBackgroundMaterial, IMaterial* p_cursorMaterial,
                                                    IMaterial* p_selectionMaterial, bool_t p_gray, bool_t p_cursor,
                                                    bool_t p_paleSelection, const String& p_feedbackPath) {
  // No group: the frame is the root, so every other node carries the inset itself.
  IRectElement2D<float>* widgetElement2D =
      createWholeRect(nodeName(p_rootName, "_FramedRect_", p_aspectName), ZOR_FUNCTION, "widgetElement2D != NULL");
  // Slot 1 draws an outline only; the area inside is left to the backgrounds.
  attachColour(widgetElement2D, 1, p_frameMaterial, skin::black(), ZOR_FUNCTION);
  // 1 and not the 2 of createContainer, because the hit test sits on the root itself.
  attachHitTest(widgetElement2D, "ClientContainer", 1, ZOR_FUNCTION);
  // One inset serves both the backgrounds and the text, so they stay aligned with each other.
  const Rect<float> offset = inset(p_innerRect, p_outerRect);
  addBackgrounds(widgetElement2D, p_rootName, p_aspectName, p_colorBackgroundMaterial, p_imageBackgroundMaterial,
                 &offset, ZOR_FUNCTION);
  // The boundary moves the text 1 unit down within the inset. The count 2 fits a text directly
  // below the root; the look with a container needs 3.
  ITextElement2D<float>* text =
      createText(p_rootName, p_aspectName, p_innerRect, fullBoundary(Rect<float>(0.0f, 1.0f, 0.0f, 0.0f)), &offset,
                 p_textMaterial, p_cursorMaterial, p_selectionMaterial, p_gray, p_cursor, p_paleSelection,
                 p_feedbackPath, 2, ZOR_FUNCTION);
  // Added after the backgrounds, so that these cannot cover the text.
  pushAndRelease(widgetElement2D, text);
  return widgetElement2D;
}

IElement2D<float>* createResizableTextBoxAspect(const String& p_rootName, const String& p_aspectName,
                                                const Rect<float>& p_frameSourceRect, const Rect<float>& p_innerRect,
                                                const Rect<float>& p_outerRect, bool_t p_simpleFrame,
                                                IMaterial* p_frameMaterial, IMaterial* p_textMaterial,
                                                IMaterial* p_colorBackgroundMaterial,
                                                IMaterial* p_imageBackgroundMaterial, IMaterial* p_cursorMaterial,
                                                IMaterial* p_selectionMaterial, bool_t p_gray, bool_t p_cursor,
                                                bool_t p_paleSelection, const String& p_feedbackPath) {
  // Siblings end up in this order: in the container the colour, the image, the text and the client
  // view, and in the root the container and then the frame.
  IElement2D<float>* widgetElement2D = createRootGroup(TRUE, ZOR_FUNCTION);
  IRectElement2D<float>* container = createContainer(p_rootName, "_Container_", p_aspectName, p_innerRect, p_outerRect, ZOR_FUNCTION);
  addBackgrounds(container, p_rootName, p_aspectName, p_colorBackgroundMaterial, p_imageBackgroundMaterial, nullptr,
                 ZOR_FUNCTION);
  // No inset here, since the container has it, and a count of 3 because the container adds one
  // level above the text.
  ITextElement2D<float>* text =
      createText(p_rootName, p_aspectName, p_innerRect, fullBoundary(), nullptr, p_textMaterial, p_cursorMaterial,
                 p_selectionMaterial, p_gray, p_cursor, p_paleSelection, p_feedbackPath, 3, ZOR_FUNCTION);
  pushAndRelease(container, text);
  // Comes after the text, so whatever the client page shows lies over the text.
  addClientViewRect(container, String("TextBoxWidget"), ZOR_FUNCTION);
  return finishFramedLook(widgetElement2D, container, p_rootName, p_aspectName, p_frameSourceRect, p_innerRect,
                          p_outerRect, p_simpleFrame, p_frameMaterial, ZOR_FUNCTION);
}

IElement2D<float>* createResizablePictureBoxAspect(const String& p_rootName, const String& p_aspectName,
                                                   const Rect<float>& p_frameSourceRect,
                                                   const Rect<float>& p_innerRect, const Rect<float>& p_outerRect,
                                                   bool_t p_simpleFrame, IMaterial* p_frameMaterial,
                                                   IMaterial* p_colorBackgroundMaterial,
                                                   IMaterial* p_imageBackgroundMaterial) {
  IElement2D<float>* widgetElement2D = createRootGroup(TRUE, ZOR_FUNCTION);
  IRectElement2D<float>* container = createContainer(p_rootName, "_Container_", p_aspectName, p_innerRect, p_outerRect, ZOR_FUNCTION);
  // The image material is held back on purpose: addBackgrounds would make an image node that
  // covers the container, while this look wants one sized by the picture. The block below builds
  // it.
  addBackgrounds(container, p_rootName, p_aspectName, p_colorBackgroundMaterial, nullptr, nullptr, ZOR_FUNCTION);
  if (p_imageBackgroundMaterial != nullptr) {
    // The picture is shown at its own size until the widget stretches it.
    IRectElement2D<float>* backgroundElement2D = createWholeRect(
        nodeName(p_rootName, "_ImageBackground_", p_aspectName), ZOR_FUNCTION, "backgroundElement2D != NULL");
    // Left and top anchors with content sizes: the rectangle begins at the container's corner and
    // takes its size from what it holds, within limits of 0 to 65536. An image of 200 by 120 gives
    // a box of 200 by 120.
    backgroundElement2D->setBoundary(ExtRect<float>(
        Rect<float>(), static_cast<unsigned char>(PositionXAnchorEnum::LEFT),
        static_cast<unsigned char>(PositionYAnchorEnum::TOP),
        static_cast<unsigned char>(SizeWidthAnchorEnum::CONTENT_WIDTH),
        static_cast<unsigned char>(SizeHeightAnchorEnum::CONTENT_HEIGHT), 0.0f, 65536.0f, 0.0f, 65536.0f,
        ExtVector2<float>()));
    // Makes the image the content that the two content size anchors measure; the anchors and these
    // settings are needed together.
    backgroundElement2D->setFitToResourceWidth(FitToResourceEnum::IMAGE);
    backgroundElement2D->setFitToResourceHeight(FitToResourceEnum::IMAGE);
    backgroundElement2D->setClipContent(FALSE);
    // Hidden at first, just like the image background that addBackgrounds makes, and under the
    // same "_ImageBackground_" tag, so both are reached in one way.
    backgroundElement2D->setHidden(TRUE);
    attachTiledImage(backgroundElement2D, p_imageBackgroundMaterial, ZOR_FUNCTION);
    pushAndRelease(container, backgroundElement2D);
  }
  // Last in the container, so the client page lies over the picture.
  addClientViewRect(container, String("PictureBoxWidget"), ZOR_FUNCTION);
  return finishFramedLook(widgetElement2D, container, p_rootName, p_aspectName, p_frameSourceRect, p_innerRect,
                          p_outerRect, p_simpleFrame, p_frameMaterial, ZOR_FUNCTION);
}

IElement2D<float>* createResizableContainerViewAspect(
    const String& p_rootName, const String& p_aspectName, const String& p_widgetClassWord,
    const Rect<float>& p_frameSourceRect, const Rect<float>& p_clientRect, const Rect<float>& p_innerRect,
    const Rect<float>& p_outerRect, IScrollBarWidget<float>* p_hScrollBar, IScrollBarWidget<float>* p_vScrollBar,
    bool_t p_simpleFrame, IMaterial* p_frameMaterial, IMaterial* p_colorBackgroundMaterial,
    IMaterial* p_imageBackgroundMaterial) {
  IElement2D<float>* widgetElement2D = createRootGroup(FALSE, ZOR_FUNCTION);
  // The container is inset by the client rectangle, not by the inner one. p_innerRect serves only
  // to cut the frame at the end, so the content area can differ from the frame's middle.
  IRectElement2D<float>* container = createContainer(p_rootName, "_Container_", p_aspectName, p_clientRect, p_outerRect, ZOR_FUNCTION);
  addBackgrounds(container, p_rootName, p_aspectName, p_colorBackgroundMaterial, p_imageBackgroundMaterial, nullptr,
                 ZOR_FUNCTION);
  IContainerViewElement2D<float>* containerViewElement2D =
      createChecked<IContainerViewElement2D<float>>(ZOR_FUNCTION, "containerViewElement2D != NULL");
  containerViewElement2D->setName(nodeName(p_rootName, "_ContainerView_", p_aspectName));
  // The container view and its items container both carry index 0; keep the two as they are set
  // here.
  containerViewElement2D->setIndex(0);
  ExtRect<float> viewBoundary = fullBoundary(Rect<float>(), 8.0f, 8.0f);
  if (p_vScrollBar != nullptr) {
    // The rows stretch to the view's right edge: the view ends where the vertical bar begins, so
    // that their right ends show beside it; a hidden bar leaves it the whole width.
    viewBoundary.widthAnchor = static_cast<unsigned char>(SizeWidthAnchorEnum::NEXT_LEFT);
    // The anchor above needs a node to measure against. The bar is named by its GUID only, so this
    // takes effect through the bar that is pushed into the same container further down. The
    // horizontal bar gets no such link, and the view's height does not depend on it.
    containerViewElement2D->getMutableHConstraintNext().refObject(nullptr, p_vScrollBar->getGUID());
  }
  containerViewElement2D->setBoundary(viewBoundary);
  containerViewElement2D->setViewMode(ViewModeEnum::ROWS);
  // Three steps up from the view: the container, the root and the element that holds the look. The
  // signal count on the next line is the same for the same reason, and both change if a level is
  // added or removed.
  containerViewElement2D->setParentToResize(3);
  containerViewElement2D->setSignalEventToParent(3);
  // The compositor finds the items container by this fixed name and index 0.
  IRectElement2D<float>* itemsContainerElement2D = createWholeRect(
      String("ContainerViewElement2DItemsContainer"), ZOR_FUNCTION, "itemsContainerElement2D != NULL");
  itemsContainerElement2D->setIndex(0);
  itemsContainerElement2D->setBoundary(fullBoundary(Rect<float>(), 8.0f, 8.0f));
  // Rows scrolled partly out of view are cut at the edge of the items container.
  itemsContainerElement2D->setClipContent(TRUE);
  pushAndRelease(containerViewElement2D, itemsContainerElement2D);
  pushAndRelease(container, containerViewElement2D);
  // Stands between the view and the scroll bars: the client page lies over the rows, but the bars,
  // pushed later, stay on top of it.
  addClientViewRect(container, p_widgetClassWord, ZOR_FUNCTION);
  // The caller keeps its own references to the scroll bars.
  if (p_hScrollBar != nullptr) {
    (void)container->pushBack(p_hScrollBar);
  }
  // This must be the same bar whose GUID was given to the view's constraint above. Both tests
  // depend on the same pointer, so the view is never tied to a bar that was not added.
  if (p_vScrollBar != nullptr) {
    (void)container->pushBack(p_vScrollBar);
  }
  return finishFramedLook(widgetElement2D, container, p_rootName, p_aspectName, p_frameSourceRect, p_innerRect,
                          p_outerRect, p_simpleFrame, p_frameMaterial, ZOR_FUNCTION);
}

IElement2D<float>* createNonResizableButtonAspect(const String& p_rootName, const String& p_aspectName,
                                                  const Rect<float>& p_pictureRect, const Rect<float>& p_placementRect,
                                                  bool_t p_subImage, uint32_t p_subImageID,
                                                  IMaterial* p_pictureMaterial, IMaterial* p_captionMaterial,
                                                  bool_t p_gray) {
  // Checked here rather than found null inside a later frame.
  ZOR_ASSERT(p_pictureMaterial != NULL);
  // p is the picture's cell in the material and q corrects its place. With p (0, 0, 13, 13) and q
  // (2, 1, 4, 2), a button without a caption gives its client page (0 - 2, 0 - 1, 13 - 4, 13 - 2)
  // = (-2, -1, 9, 11), and the picture is moved by the same -2 and -1.
  const Rect<float>& p = p_pictureRect;
  const Rect<float>& q = p_placementRect;
  IElement2D<float>* widgetElement2D = createRootGroup(FALSE, ZOR_FUNCTION);
  IRectElement2D<float>* container =
      createContainer(p_rootName, "_Container_", p_aspectName, Rect<float>(), Rect<float>(), ZOR_FUNCTION);
  // Without a caption the client page takes the picture's place.
  addClientViewRect(container, String("ButtonWidget"), ZOR_FUNCTION, nullptr,
                    p_captionMaterial == nullptr
                        ? Rect<float>(p.x - q.x, p.y - q.y, p.width - q.width, p.height - q.height)
                        : Rect<float>());
  // Not made by createWholeRect, because the crop is the cell p and the boundary is the picture's
  // own size.
  IRectElement2D<float>* picture = createChecked<IRectElement2D<float>>(ZOR_FUNCTION, "rectElement2D != NULL");
  picture->setName(nodeName(p_rootName, "_Rect_", p_aspectName));
  picture->setCropRect(p);
  // Starts from a box of the cell's size at the left edge, centred vertically. The cell's position
  // is left out, as it says where the picture lies in the material and not on screen.
  ExtRect<float> place = skin::anchoredBox(Rect<float>(0.0f, 0.0f, p.width, p.height), PositionXAnchorEnum::LEFT,
                                           PositionYAnchorEnum::CENTER, SizeWidthAnchorEnum::WIDTH,
                                           SizeHeightAnchorEnum::HEIGHT, Vector2<float>(0.0f, 0.0f),
                                           PositionXAnchorEnum::LEFT, PositionYAnchorEnum::CENTER);
  // Only the position of q is used for the picture; its width and height matter for the client
  // page alone.
  place.x -= q.x;
  place.y -= q.y;
  picture->setBoundary(place);
  picture->setStretchToBoundary(TRUE);
  const int16_t none = 0;
  // Without p_subImage both pointers are null: p_subImageID is ignored, and extend and filtering
  // keep the attribute's own values.
  attachPicture(picture, p_pictureMaterial, p_subImage ? &p_subImageID : nullptr, p_subImage ? &none : nullptr,
                FALSE, ZOR_FUNCTION);
  pushAndRelease(container, picture);
  // A null caption material makes a button of the picture alone, and the client view built above
  // has then already taken the picture's place.
  if (p_captionMaterial != nullptr) {
    struct Caption {
      const char* m_tag;
      Rect<float> m_rect;
      ColorRGBA<float> m_color;
    };
    // The grey pair: a white copy 1 unit right and down, under the grey text.
    const Caption plain[] = {{"_Caption_", Rect<float>(p.width + 6.0f, -2.0f, 0.0f, 0.0f), skin::black()}};
    // The captions begin to the right of the picture with a gap of 6. For a picture 13 wide the
    // grey text starts at 19 and the white copy at 20, and vertically they stand at -2 and -1. The
    // white one is listed first so that it ends up underneath.
    const Caption gray[] = {{"_CaptionGray1_", Rect<float>(p.width + 7.0f, -1.0f, 1.0f, 1.0f), skin::white()},
                            {"_CaptionGray2_", Rect<float>(p.width + 6.0f, -2.0f, 0.0f, 0.0f), skin::textGrey()}};
    const Caption* captions = p_gray ? gray : plain;
    // The bound has to match the array chosen above, 1 row for plain and 2 for gray; a new row in
    // either table needs a new number here.
    for (size_t i = 0; i < (p_gray ? 2u : 1u); ++i) {
      pushAndRelease(container, createCaption(nodeName(p_rootName, captions[i].m_tag, p_aspectName),
                                              fullBoundary(captions[i].m_rect), nullptr, kWholeCrop,
                                              p_captionMaterial, captions[i].m_color, TextIndentationEnum::LEFT,
                                              TRUE, ZOR_FUNCTION));
    }
  }
  pushAndRelease(widgetElement2D, container);
  widgetElement2D->setName(p_rootName);
  return widgetElement2D;
}

IElement2D<float>* createToolBarButtonAspect(const String& p_rootName, const String& p_aspectName,
                                             const Rect<float>& p_frameSourceRect, const Rect<float>& p_clientRect,
                                             const Rect<float>& p_innerRect, const Rect<float>& p_outerRect,
                                             IMaterial* p_frameMaterial, IMaterial* p_iconMaterial,
                                             IMaterial* p_captionMaterial, bool_t p_gray) {
  ZOR_ASSERT(p_captionMaterial != NULL);
  IElement2D<float>* widgetElement2D = createRootGroup(FALSE, ZOR_FUNCTION);
  // Without a frame material the button is drawn flat. The frame is pushed before the container,
  // so the icon and the caption lie over it.
  if (p_frameMaterial != nullptr) {
    addNinePartFrame(widgetElement2D, nodeName(p_rootName, "_FramedRect_", p_aspectName), p_frameSourceRect,
                     p_innerRect, p_outerRect, p_frameMaterial, FALSE, ZOR_FUNCTION);
  }
  IRectElement2D<float>* container =
      createContainer(p_rootName, "_ContainerRect_", p_aspectName, p_clientRect, p_outerRect, ZOR_FUNCTION);
  IRectElement2D<float>* icon =
      createWholeRect(nodeName(p_rootName, "_IconRect_", p_aspectName), ZOR_FUNCTION, "rectElement2D != NULL");
  // A box of 16 by 16, centred, 1 unit below the container's top, so its lower edge is at 17. The
  // captions are placed from that edge.
  icon->setBoundary(skin::anchoredBox(Rect<float>(0.0f, 1.0f, 16.0f, 16.0f), PositionXAnchorEnum::CENTER,
                                      PositionYAnchorEnum::TOP, SizeWidthAnchorEnum::WIDTH,
                                      SizeHeightAnchorEnum::HEIGHT, Vector2<float>(0.0f, 0.0f),
                                      PositionXAnchorEnum::CENTER, PositionYAnchorEnum::TOP));
  // The icon node is built and pushed even without a material. The caption hangs on the bottom of
  // its previous sibling, so leaving the node out would move the caption up to some other edge.
  if (p_iconMaterial != nullptr) {
    const int16_t none = 0;
    attachPicture(icon, p_iconMaterial, nullptr, &none, TRUE, ZOR_FUNCTION);
  }
  pushAndRelease(container, icon);
  struct Caption {
    const char* m_tag;
    Rect<float> m_rect;
    Vector2<float> m_origin;
    PositionYAnchorEnum m_originY;
    ColorRGBA<float> m_color;
  };
  // 5 units below the icon, whose bottom is at 1 + 16 = 17, so the caption starts at 22.
  const Caption plain[] = {{"_Caption_", Rect<float>(0.0f, 5.0f, 0.0f, 0.0f), Vector2<float>(0.0f, 0.0f),
                            PositionYAnchorEnum::TOP, skin::black()}};
  // The white copy hangs on the icon, 1 unit further right and down than the plain caption. By the
  // time the grey copy is added the previous sibling is the white one, so its zero rectangle is
  // measured from that copy's bottom, with its own bottom as the origin and an offset of 1.
  const Caption gray[] = {{"_CaptionGray1_", Rect<float>(1.0f, 6.0f, 0.0f, 1.0f), Vector2<float>(0.0f, 0.0f),
                           PositionYAnchorEnum::TOP, skin::white()},
                          {"_CaptionGray2_", Rect<float>(0.0f, 0.0f, 0.0f, 0.0f), Vector2<float>(0.0f, 1.0f),
                           PositionYAnchorEnum::BOTTOM, skin::textGrey()}};
  const Caption* captions = p_gray ? gray : plain;
  for (size_t i = 0; i < (p_gray ? 2u : 1u); ++i) {
    // The box is as large as its text and is centred by its own middle, so a longer caption grows
    // evenly to both sides.
    const ExtRect<float> box = skin::anchoredBox(
        captions[i].m_rect, PositionXAnchorEnum::CENTER, PositionYAnchorEnum::PREV_BOTTOM,
        SizeWidthAnchorEnum::CONTENT_WIDTH, SizeHeightAnchorEnum::CONTENT_HEIGHT, captions[i].m_origin,
        PositionXAnchorEnum::CENTER, captions[i].m_originY);
    pushAndRelease(container, createCaption(nodeName(p_rootName, captions[i].m_tag, p_aspectName), box, nullptr,
                                            kWholeCrop, p_captionMaterial, captions[i].m_color,
                                            TextIndentationEnum::CENTER, FALSE, ZOR_FUNCTION));
  }
  pushAndRelease(widgetElement2D, container);
  // Each state's root is told apart by its aspect name.
  widgetElement2D->setName(nodeName(p_rootName, "", p_aspectName));
  return widgetElement2D;
}

IElement2D<float>* createIconButtonAspect(const String& p_rootName, const String& p_aspectName,
                                          const Rect<float>& p_frameSourceRect, const Rect<float>& p_innerRect,
                                          const Rect<float>& p_outerRect, IMaterial* p_frameMaterial,
                                          IMaterial* p_iconMaterial) {
  ZOR_ASSERT(p_frameMaterial != NULL);
  IElement2D<float>* widgetElement2D = createRootGroup(FALSE, ZOR_FUNCTION);
  // The middle of the cell is drawn too, as the button's face. That is why the frame has to be in
  // the root before the container.
  addNinePartFrame(widgetElement2D, nodeName(p_rootName, "_FramedRect_", p_aspectName), p_frameSourceRect,
                   p_innerRect, p_outerRect, p_frameMaterial, TRUE, ZOR_FUNCTION);
  // Not inset, so the icon is centred on the whole button; the client view is the only child that
  // gets the frame's inset.
  IRectElement2D<float>* container =
      createContainer(p_rootName, "_Container_", p_aspectName, Rect<float>(), Rect<float>(), ZOR_FUNCTION);
  // The icon can be left out altogether here, since the client view covers its parent and is not
  // placed by a sibling. The tool bar button cannot do this.
  if (p_iconMaterial != nullptr) {
    IRectElement2D<float>* icon =
        createWholeRect(nodeName(p_rootName, "_IconRect_", p_aspectName), ZOR_FUNCTION, "rectElement2D != NULL");
    icon->setBoundary(skin::anchoredBox(Rect<float>(0.0f, 0.0f, 16.0f, 16.0f), PositionXAnchorEnum::CENTER,
                                        PositionYAnchorEnum::CENTER, SizeWidthAnchorEnum::WIDTH,
                                        SizeHeightAnchorEnum::HEIGHT, Vector2<float>(0.0f, 0.0f),
                                        PositionXAnchorEnum::CENTER, PositionYAnchorEnum::CENTER));
    // Sub-image, extend and filtering are left at the attribute's own values; only display scaling
    // is set.
    attachPicture(icon, p_iconMaterial, nullptr, nullptr, TRUE, ZOR_FUNCTION);
    pushAndRelease(container, icon);
  }
  const Rect<float> clientInset = inset(p_innerRect, p_outerRect);
  addClientViewRect(container, String("ButtonWidget"), ZOR_FUNCTION, &clientInset);
  pushAndRelease(widgetElement2D, container);
  widgetElement2D->setName(p_rootName);
  return widgetElement2D;
}

IElement2D<float>* createResizableButtonAspect(const String& p_rootName, const String& p_aspectName,
                                               const Rect<float>& p_cellRect, const Rect<float>& p_innerRect,
                                               const Rect<float>& p_outerRect, const Vector2<float>& p_iconOffset,
                                               const Rect<float>& p_iconRect, IMaterial* p_frameMaterial,
                                               IMaterial* p_iconMaterial, IMaterial* p_textMaterial, bool_t p_gray) {
  ZOR_ASSERT(p_frameMaterial != NULL);
  IElement2D<float>* widgetElement2D = createRootGroup(FALSE, ZOR_FUNCTION);
  // Goes in first because its middle is filled and would otherwise hide the icon, the captions and
  // the client view.
  addNinePartFrame(widgetElement2D, nodeName(p_rootName, "_FramedRect_", p_aspectName), p_cellRect, p_innerRect,
                   p_outerRect, p_frameMaterial, TRUE, ZOR_FUNCTION);
  IRectElement2D<float>* container =
      createContainer(p_rootName, "_Container_", p_aspectName, Rect<float>(), Rect<float>(), ZOR_FUNCTION);
  const Rect<float>& r = p_iconRect;
  // Three cases. An icon material wins. Without one, a rectangle with positive width and height is
  // cut from the frame texture. An empty rectangle and no material mean no icon at all.
  const bool_t pictureFromFrame = p_iconMaterial == nullptr && r.width > 0.0f && r.height > 0.0f;
  if (p_iconMaterial != nullptr || pictureFromFrame) {
    IRectElement2D<float>* icon = createChecked<IRectElement2D<float>>(ZOR_FUNCTION, "rectElement2D != NULL");
    icon->setName(nodeName(p_rootName, "_IconRect_", p_aspectName));
    // An icon of its own material is centred; one cut from the frame texture is moved by the offset.
    icon->setCropRect(pictureFromFrame ? r : kWholeCrop);
    // With p_iconRect (48, 0, 16, 16), p_iconOffset (0, 1) and no icon material, the crop is (48,
    // 0, 16, 16) and the box (0, 1, 16, 16) from the centre. With an icon material the crop is the
    // whole picture, the box (0, 0, 16, 16), and the offset has no effect.
    const Rect<float> place = pictureFromFrame ? Rect<float>(p_iconOffset.x, p_iconOffset.y, r.width, r.height)
                                               : Rect<float>(0.0f, 0.0f, r.width, r.height);
    icon->setBoundary(skin::anchoredBox(place, PositionXAnchorEnum::CENTER, PositionYAnchorEnum::CENTER,
                                        SizeWidthAnchorEnum::WIDTH, SizeHeightAnchorEnum::HEIGHT,
                                        Vector2<float>(0.0f, 0.0f), PositionXAnchorEnum::CENTER,
                                        PositionYAnchorEnum::CENTER));
    const int16_t none = 0;
    // A picture cut from the frame texture keeps the attribute's own extend and filtering, while
    // an icon with its own material gets both slots set.
    attachPicture(icon, pictureFromFrame ? p_frameMaterial : p_iconMaterial, nullptr,
                  pictureFromFrame ? nullptr : &none, TRUE, ZOR_FUNCTION);
    pushAndRelease(container, icon);
  }
  // The container covers the whole button, so the captions and the client view each carry the
  // frame's inset themselves.
  const Rect<float> clientInset = inset(p_innerRect, p_outerRect);
  if (p_textMaterial != nullptr) {
    // The white copy, shifted by 1 unit, is pushed before the grey text so that it lies under it.
    // In the other states it is not built at all.
    if (p_gray) {
      pushAndRelease(container, createCaption(nodeName(p_rootName, "_CaptionGray1_", p_aspectName),
                                              fullBoundary(Rect<float>(1.0f, 1.0f, 1.0f, 1.0f)), &clientInset,
                                              p_innerRect, p_textMaterial, skin::white(), TextIndentationEnum::CENTER,
                                              TRUE, ZOR_FUNCTION));
    }
    // Built in every state that has a text material; the flag only changes its tag and its colour.
    pushAndRelease(container, createCaption(nodeName(p_rootName, p_gray ? "_CaptionGray2_" : "_Caption_", p_aspectName),
                                            fullBoundary(), &clientInset, p_innerRect, p_textMaterial,
                                            p_gray ? skin::textGrey() : skin::black(), TextIndentationEnum::CENTER,
                                            TRUE, ZOR_FUNCTION));
  }
  // Pushed last, so the client page lies over icon and caption.
  addClientViewRect(container, String("ButtonWidget"), ZOR_FUNCTION, &clientInset);
  pushAndRelease(widgetElement2D, container);
  widgetElement2D->setName(p_rootName);
  return widgetElement2D;
}

IElement2D<float>* createMenuBarItemAspect(const String& p_rootName, const String& p_aspectName,
                                           IMaterial* p_backgroundMaterial, IMaterial* p_captionMaterial,
                                           bool_t p_gray) {
  ZOR_ASSERT(p_backgroundMaterial != NULL);
  ZOR_ASSERT(p_captionMaterial != NULL);
  IElement2D<float>* widgetElement2D = createRootGroup(FALSE, ZOR_FUNCTION);
  // The client view rectangle is the container here: the hit test and every other node are its.
  IRectElement2D<float>* container =
      createWholeRect(String("WidgetClientViewRect"), ZOR_FUNCTION, "containerElement2D != NULL");
  // Clipping and hit test are set by hand to what createContainer would give. The 2 is right here
  // as well, because the node sits directly below the root.
  container->setClipContent(TRUE);
  attachHitTest(container, "ClientContainer", 2, ZOR_FUNCTION);
  IRectElement2D<float>* client =
      createWholeRect(nodeName(p_rootName, "_Client_", p_aspectName), ZOR_FUNCTION, "rectElement2D != NULL");
  // The link to the client page sits on this inner node, although the container bears the name
  // "WidgetClientViewRect". That is why addClientViewRect is not used.
  client->setShortcutDepartureTarget(String("ButtonWidget"), String("WidgetClientPage"), 0);
  pushAndRelease(container, client);
  IRectElement2D<float>* highlight = createHighlight(p_rootName, p_aspectName, p_backgroundMaterial, ZOR_FUNCTION);
  // Replaces the full boundary from createHighlight, so that the highlight and its outline begin 1
  // unit inside the item.
  highlight->setBoundary(fullBoundary(Rect<float>(1.0f, 1.0f, -1.0f, -1.0f)));
  // Adds a black outline in slot 1 beside the blue fill that createHighlight put in slot 0. Both
  // belong to the hidden node, so they appear and vanish together.
  attachColour(highlight, 1, p_backgroundMaterial, skin::black(), ZOR_FUNCTION);
  pushAndRelease(container, highlight);
  // Unlike in the view items, all three captions hang on the container's left top corner and not
  // on a sibling: there is no icon to follow. The grey text stands at (11, 2) like the plain one,
  // and the white copy at (12, 3).
  const ItemCaption captions[3] = {
      {"_Caption_", Rect<float>(11.0f, 2.0f, 0.0f, 4.0f), PositionXAnchorEnum::LEFT, PositionYAnchorEnum::TOP,
       SizeWidthAnchorEnum::CONTENT_WIDTH, SizeHeightAnchorEnum::CONTENT_HEIGHT, Vector2<float>(0.0f, 0.0f),
       PositionXAnchorEnum::LEFT, PositionYAnchorEnum::TOP, 0.0f, skin::black(), TRUE},
      {"_CaptionGray1_", Rect<float>(12.0f, 3.0f, 1.0f, 1.0f), PositionXAnchorEnum::LEFT, PositionYAnchorEnum::TOP,
       SizeWidthAnchorEnum::CONTENT_WIDTH, SizeHeightAnchorEnum::CONTENT_HEIGHT, Vector2<float>(0.0f, 0.0f),
       PositionXAnchorEnum::LEFT, PositionYAnchorEnum::TOP, 0.0f, skin::white(), TRUE},
      {"_CaptionGray2_", Rect<float>(11.0f, 2.0f, 0.0f, 0.0f), PositionXAnchorEnum::LEFT, PositionYAnchorEnum::TOP,
       SizeWidthAnchorEnum::CONTENT_WIDTH, SizeHeightAnchorEnum::CONTENT_HEIGHT, Vector2<float>(0.0f, 0.0f),
       PositionXAnchorEnum::LEFT, PositionYAnchorEnum::TOP, 0.0f, skin::textGrey(), FALSE},
  };
  return finishItemLook(widgetElement2D, container, p_rootName, p_aspectName, captions, p_gray, p_captionMaterial,
                        TextIndentationEnum::LEFT, FALSE, ZOR_FUNCTION);
}

IElement2D<float>* createSingleRowViewItemAspect(const String& p_rootName, const String& p_aspectName,
                                                 IMaterial* p_backgroundMaterial, IMaterial* p_iconMaterial,
                                                 IMaterial* p_captionMaterial, bool_t p_gray) {
  ZOR_ASSERT(p_backgroundMaterial != NULL);
  ZOR_ASSERT(p_captionMaterial != NULL);
  IElement2D<float>* widgetElement2D = createRootGroup(FALSE, ZOR_FUNCTION);
  IRectElement2D<float>* container =
      createViewItemContainer(p_rootName, p_aspectName, p_backgroundMaterial, ZOR_FUNCTION);
  // Built without a material too: the icon variables reach the node all the same.
  IRectElement2D<float>* icon = createItemIcon(p_rootName, p_aspectName, Rect<float>(3.0f, 0.0f, 16.0f, 16.0f),
                                               PositionXAnchorEnum::LEFT, PositionYAnchorEnum::CENTER, ZOR_FUNCTION);
  // Without a material the node stays empty but keeps its width, so captions line up whether or
  // not an item has an icon: 3 for the left gap, 16 for the icon and 6 for the next gap put the
  // plain caption at 25.
  if (p_iconMaterial != nullptr) {
    const int16_t none = 0;
    attachPicture(icon, p_iconMaterial, nullptr, &none, TRUE, ZOR_FUNCTION);
  }
  // Has to come right before the captions, which measure from its right edge.
  pushAndRelease(container, icon);
  // Placed after the icon, their previous sibling.
  const ItemCaption captions[3] = {
      {"_Caption_", Rect<float>(6.0f, 0.0f, 0.0f, 0.0f), PositionXAnchorEnum::PREV_RIGHT, PositionYAnchorEnum::CENTER,
       SizeWidthAnchorEnum::CONTENT_WIDTH, SizeHeightAnchorEnum::CONTENT_HEIGHT, Vector2<float>(0.0f, 0.0f),
       PositionXAnchorEnum::LEFT, PositionYAnchorEnum::CENTER, 0.0f, skin::black(), TRUE},
      {"_CaptionGray1_", Rect<float>(7.0f, 1.0f, 0.0f, 1.0f), PositionXAnchorEnum::PREV_RIGHT,
       PositionYAnchorEnum::CENTER, SizeWidthAnchorEnum::CONTENT_WIDTH, SizeHeightAnchorEnum::CONTENT_HEIGHT,
       Vector2<float>(0.0f, 0.0f), PositionXAnchorEnum::LEFT, PositionYAnchorEnum::CENTER, 0.0f, skin::white(), TRUE},
      {"_CaptionGray2_", Rect<float>(0.0f, 0.0f, 0.0f, 0.0f), PositionXAnchorEnum::PREV_RIGHT,
       PositionYAnchorEnum::CENTER, SizeWidthAnchorEnum::CONTENT_WIDTH, SizeHeightAnchorEnum::CONTENT_HEIGHT,
       Vector2<float>(1.0f, 0.0f), PositionXAnchorEnum::RIGHT, PositionYAnchorEnum::CENTER, 8.0f, skin::textGrey(),
       FALSE},
  };
  // The white copy is 7 units right of the icon and 1 unit low. The grey copy is then placed by
  // the white one: its right edge hangs on that copy's right edge with an origin offset of 1, so
  // the two keep together for a text of any length.
  return finishItemLook(widgetElement2D, container, p_rootName, p_aspectName, captions, p_gray, p_captionMaterial,
                        TextIndentationEnum::LEFT, FALSE, ZOR_FUNCTION);
}

IElement2D<float>* createIconViewItemAspect(const String& p_rootName, const String& p_aspectName,
                                            IMaterial* p_backgroundMaterial, IMaterial* p_iconMaterial,
                                            IMaterial* p_captionMaterial, bool_t p_gray) {
  ZOR_ASSERT(p_backgroundMaterial != NULL);
  ZOR_ASSERT(p_captionMaterial != NULL);
  IElement2D<float>* widgetElement2D = createRootGroup(FALSE, ZOR_FUNCTION);
  IRectElement2D<float>* container =
      createViewItemContainer(p_rootName, p_aspectName, p_backgroundMaterial, ZOR_FUNCTION);
  // The box sets the icon's size; the picture inside keeps its proportions within it.
  IRectElement2D<float>* iconBox = createItemIcon(p_rootName, p_aspectName, Rect<float>(0.0f, 0.0f, 48.0f, 48.0f),
                                                  PositionXAnchorEnum::CENTER, PositionYAnchorEnum::TOP, ZOR_FUNCTION);
  (void)container->pushBack(iconBox);
  // A node apart from the box, made without createWholeRect because it has its own crop, its own
  // fit and another boundary.
  IRectElement2D<float>* image =
      createChecked<IRectElement2D<float>>(ZOR_FUNCTION, "rectImageElement2D != NULL");
  image->setName(nodeName(p_rootName, "_IconImageRect_", p_aspectName));
  image->setCropRect(Rect<float>(0.0f, 0.0f, 16.0f, 16.0f));
  image->setFitToResourceWidth(FitToResourceEnum::IMAGE);
  image->setFitToResourceHeight(FitToResourceEnum::IMAGE);
  // Width and height are limited by the picture's proportions, with 48 as the size of the box.
  // Being centred and hung on the bottom edge, a picture lower than the box stands next to the
  // caption and leaves the free space above it.
  image->setBoundary(skin::anchoredBox(Rect<float>(0.0f, 0.0f, 48.0f, 48.0f), PositionXAnchorEnum::CENTER,
                                       PositionYAnchorEnum::BOTTOM, SizeWidthAnchorEnum::RATIO_ASPECT_UPPER_LIMIT,
                                       SizeHeightAnchorEnum::RATIO_ASPECT_UPPER_LIMIT, Vector2<float>(0.0f, 0.0f),
                                       PositionXAnchorEnum::CENTER, PositionYAnchorEnum::BOTTOM));
  image->setStretchToBoundary(TRUE);
  // The node is built without a material too and then stays empty. The box around it keeps its 48
  // units, so the caption does not move.
  if (p_iconMaterial != nullptr) {
    const int16_t none = 0;
    // No display scaling here, unlike in the single-row item: the picture is fitted to its box.
    attachPicture(image, p_iconMaterial, nullptr, &none, FALSE, ZOR_FUNCTION);
  }
  pushAndRelease(iconBox, image);
  // Gives back the creation reference, which was kept when the box went into the container by a
  // plain pushBack. From here the container alone keeps the box alive; without this call the box
  // would never be freed.
  iconBox->release();
  // Under the icon box, their previous sibling; the grey copy is placed by the white one.
  const ItemCaption captions[3] = {
      {"_Caption_", Rect<float>(0.0f, 3.0f, 0.0f, 0.0f), PositionXAnchorEnum::LEFT, PositionYAnchorEnum::PREV_BOTTOM,
       SizeWidthAnchorEnum::RIGHT, SizeHeightAnchorEnum::BOTTOM, Vector2<float>(0.0f, 0.0f),
       PositionXAnchorEnum::LEFT, PositionYAnchorEnum::TOP, 0.0f, skin::black(), TRUE},
      {"_CaptionGray1_", Rect<float>(1.0f, 4.0f, 0.0f, 1.0f), PositionXAnchorEnum::LEFT,
       PositionYAnchorEnum::PREV_BOTTOM, SizeWidthAnchorEnum::RIGHT, SizeHeightAnchorEnum::BOTTOM,
       Vector2<float>(0.0f, 0.0f), PositionXAnchorEnum::LEFT, PositionYAnchorEnum::TOP, 0.0f, skin::white(), TRUE},
      {"_CaptionGray2_", Rect<float>(0.0f, 0.0f, 0.0f, 0.0f), PositionXAnchorEnum::LEFT, PositionYAnchorEnum::PREV_TOP,
       SizeWidthAnchorEnum::RIGHT, SizeHeightAnchorEnum::BOTTOM, Vector2<float>(1.0f, 0.0f),
       PositionXAnchorEnum::LEFT, PositionYAnchorEnum::TOP, 8.0f, skin::textGrey(), FALSE},
  };
  // The caption begins 3 units below the box, at 48 + 3 = 51, and reaches to the container's right
  // edge, which is what lets CENTER centre it under the icon. TRUE gives it the wrapping page.
  return finishItemLook(widgetElement2D, container, p_rootName, p_aspectName, captions, p_gray, p_captionMaterial,
                        TextIndentationEnum::CENTER, TRUE, ZOR_FUNCTION);
}

}  // namespace zor
