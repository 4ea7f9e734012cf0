// The look builders of the default looks and the item-row variable binder, which the aspect
// templates of the gui module and the templates built on them call directly. A look builder builds
// the element tree of one look in one state and returns its root with the one reference, which the
// caller owns; none answers null (a failed creation ends the process). Materials are referred to by
// GUID only: the builders neither retain nor release them, and a null material leaves out the node
// or attribute it would draw.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/vector2.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/text/string.h"

namespace zor {

class IMaterial;
template <typename T>
class IScrollBarWidget;
template <typename T>
class ITemplate2D;

// Declares on p_content the variables an item row is driven by (text, font, colours, background,
// icon, indent), each reaching the nodes of p_rootName's looks in every aspect. Called right after
// the content is created, before any aspect is added.
void createItemAspectVariables(const String& p_rootName, IMultiAspectElement2D<float>* p_content);

// A text box drawn inside a list or property row: the frame rectangle is the root, the backgrounds
// and the text inset by the inner rectangle within the outer.
IElement2D<float>* createResizableTextBoxItemAspect(const String& p_rootName, const String& p_aspectName,
                                                    const Rect<float>& p_innerRect, const Rect<float>& p_outerRect,
                                                    IMaterial* p_frameMaterial, IMaterial* p_textMaterial,
                                                    IMaterial* p_colorBackgroundMaterial,
                                                    IMaterial* p_imageBackgroundMaterial, IMaterial* p_cursorMaterial,
                                                    IMaterial* p_selectionMaterial, bool_t p_gray, bool_t p_cursor,
                                                    bool_t p_paleSelection, const String& p_feedbackPath);

// A text box: a container inset in the frame holding the backgrounds, the text and the widget's
// client rectangle.
IElement2D<float>* createResizableTextBoxAspect(const String& p_rootName, const String& p_aspectName,
                                                const Rect<float>& p_frameSourceRect, const Rect<float>& p_innerRect,
                                                const Rect<float>& p_outerRect, bool_t p_simpleFrame,
                                                IMaterial* p_frameMaterial, IMaterial* p_textMaterial,
                                                IMaterial* p_colorBackgroundMaterial,
                                                IMaterial* p_imageBackgroundMaterial, IMaterial* p_cursorMaterial,
                                                IMaterial* p_selectionMaterial, bool_t p_gray, bool_t p_cursor,
                                                bool_t p_paleSelection, const String& p_feedbackPath);

// A picture box: the container holds the backgrounds, the image one sized to its picture.
IElement2D<float>* createResizablePictureBoxAspect(const String& p_rootName, const String& p_aspectName,
                                                   const Rect<float>& p_frameSourceRect,
                                                   const Rect<float>& p_innerRect, const Rect<float>& p_outerRect,
                                                   bool_t p_simpleFrame, IMaterial* p_frameMaterial,
                                                   IMaterial* p_colorBackgroundMaterial,
                                                   IMaterial* p_imageBackgroundMaterial);

// A list-like box: the container holds a container view in rows, whose items container the
// compositor lays the items out in, and the caller's scroll bars (each may be null).
IElement2D<float>* createResizableContainerViewAspect(
    const String& p_rootName, const String& p_aspectName, const String& p_widgetClassWord,
    const Rect<float>& p_frameSourceRect, const Rect<float>& p_clientRect, const Rect<float>& p_innerRect,
    const Rect<float>& p_outerRect, IScrollBarWidget<float>* p_hScrollBar, IScrollBarWidget<float>* p_vScrollBar,
    bool_t p_simpleFrame, IMaterial* p_frameMaterial, IMaterial* p_colorBackgroundMaterial,
    IMaterial* p_imageBackgroundMaterial);

// A button of fixed size drawn as one picture P cut from the picture material, placed by Q, with a
// caption beside it when the caption material is given (grey: a white copy under a grey one).
IElement2D<float>* createNonResizableButtonAspect(const String& p_rootName, const String& p_aspectName,
                                                  const Rect<float>& p_pictureRect, const Rect<float>& p_placementRect,
                                                  bool_t p_subImage, uint32_t p_subImageID,
                                                  IMaterial* p_pictureMaterial, IMaterial* p_captionMaterial,
                                                  bool_t p_gray);

// A tool bar button: an optional nine-part frame, a 16 × 16 icon at the top centre and the caption
// under it. Its root is named root name + aspect name.
IElement2D<float>* createToolBarButtonAspect(const String& p_rootName, const String& p_aspectName,
                                             const Rect<float>& p_frameSourceRect, const Rect<float>& p_clientRect,
                                             const Rect<float>& p_innerRect, const Rect<float>& p_outerRect,
                                             IMaterial* p_frameMaterial, IMaterial* p_iconMaterial,
                                             IMaterial* p_captionMaterial, bool_t p_gray);

// A button whose nine-part frame stretches with it and whose 16 × 16 icon stays centred.
IElement2D<float>* createIconButtonAspect(const String& p_rootName, const String& p_aspectName,
                                          const Rect<float>& p_frameSourceRect, const Rect<float>& p_innerRect,
                                          const Rect<float>& p_outerRect, IMaterial* p_frameMaterial,
                                          IMaterial* p_iconMaterial);

// A button of any size: a framed face cut from cell F that stretches with it, an icon in the
// middle (its own material's, else the frame texture's picture at R moved by the icon offset, else
// none), an optional caption, and the client rectangle inset by I within O.
IElement2D<float>* createResizableButtonAspect(const String& p_rootName, const String& p_aspectName,
                                               const Rect<float>& p_cellRect, const Rect<float>& p_innerRect,
                                               const Rect<float>& p_outerRect, const Vector2<float>& p_iconOffset,
                                               const Rect<float>& p_iconRect, IMaterial* p_frameMaterial,
                                               IMaterial* p_iconMaterial, IMaterial* p_textMaterial, bool_t p_gray);

// The items of bars and views: a highlight built hidden, which a template's variable shows, and
// a caption, drawn as a white and a grey copy when grey. The background and caption materials
// must be given; each root is named root name + aspect name.

// An entry of a menu bar, its client rectangle and highlight inside the client view rectangle.
IElement2D<float>* createMenuBarItemAspect(const String& p_rootName, const String& p_aspectName,
                                           IMaterial* p_backgroundMaterial, IMaterial* p_captionMaterial,
                                           bool_t p_gray);

// A row of a list: a 16 × 16 icon at the left (its node built even without an icon material) and
// the caption to its right.
IElement2D<float>* createSingleRowViewItemAspect(const String& p_rootName, const String& p_aspectName,
                                                 IMaterial* p_backgroundMaterial, IMaterial* p_iconMaterial,
                                                 IMaterial* p_captionMaterial, bool_t p_gray);

// An item of a list shown as icons: a 48 × 48 icon box at the top whose picture keeps its
// proportions, and a caption under it that wraps onto further lines.
IElement2D<float>* createIconViewItemAspect(const String& p_rootName, const String& p_aspectName,
                                            IMaterial* p_backgroundMaterial, IMaterial* p_iconMaterial,
                                            IMaterial* p_captionMaterial, bool_t p_gray);

// The rows of menus and tree views, each root named root name + aspect name, every other node
// root name + tag + aspect name. A menu row: a hidden highlight, the icon place, caption and
// shortcut (grey: a white copy under a grey one of each), and, when not grey and the image material
// is given, the check image and the submenu arrow the flags ask for. The colour row's icon place
// is a swatch filled white and outlined black by the swatch material; its check flag has no effect.
IElement2D<float>* createColorMenuItemAspect(const String& p_rootName, const String& p_aspectName,
                                             IMaterial* p_backgroundMaterial, IMaterial* p_swatchMaterial,
                                             IMaterial* p_textMaterial, IMaterial* p_imageMaterial, bool_t p_check,
                                             bool_t p_gray, bool_t p_parent);
IElement2D<float>* createSingleRowMenuItemAspect(const String& p_rootName, const String& p_aspectName,
                                                 IMaterial* p_backgroundMaterial, IMaterial* p_iconMaterial,
                                                 IMaterial* p_textMaterial, IMaterial* p_imageMaterial,
                                                 bool_t p_check, bool_t p_gray, bool_t p_parent);
// A tree row: the expander cell (drawn for parents only, its open-or-close zone on every row), the
// icon and the caption, which follow the expander as "Indent" moves it. p_check has no effect.
IElement2D<float>* createSingleRowTreeViewItemAspect(const String& p_rootName, const String& p_aspectName,
                                                     IMaterial* p_backgroundMaterial, IMaterial* p_iconMaterial,
                                                     IMaterial* p_textMaterial, IMaterial* p_expanderMaterial,
                                                     bool_t p_check, bool_t p_gray, bool_t p_parent,
                                                     bool_t p_mouseOn, bool_t p_open, bool_t p_expanderStyle);

// A framed area: its border (a black outline when thin, else the frame picture of cell F drawn
// as a stroke), colour and image backgrounds inset to B, and the container inset to C holding
// the client page's view, whose shortcut names p_widgetClassWord. The last two flags have no
// effect.
IElement2D<float>* createResizableFramedContainerAspect(const String& p_rootName, const String& p_aspectName,
                                                        const String& p_widgetClassWord, const Rect<float>& p_cellRect,
                                                        const Rect<float>& p_clientRect, const Rect<float>& p_innerRect,
                                                        const Rect<float>& p_outerRect,
                                                        const Rect<float>& p_backgroundRect, bool_t p_thinBorder,
                                                        IMaterial* p_borderMaterial,
                                                        IMaterial* p_colorBackgroundMaterial,
                                                        IMaterial* p_imageBackgroundMaterial, bool_t p_unused13,
                                                        bool_t p_unused14);
// A group frame drawn from nine pieces of cell F, 6 units below the top, with its caption across
// the top edge (coloured by the colour material, which also fills the background), and the
// container under a 6-unit header. A null border material leaves out the frame and the caption.
IElement2D<float>* createResizableFrameBoxAspect(const String& p_rootName, const String& p_aspectName,
                                                 const String& p_widgetClassWord, const Rect<float>& p_cellRect,
                                                 const Rect<float>& p_clientRect, const Rect<float>& p_innerRect,
                                                 const Rect<float>& p_outerRect, const Rect<float>& p_unusedBackground,
                                                 bool_t p_thinBorder, IMaterial* p_borderMaterial,
                                                 IMaterial* p_colorMaterial, IMaterial* p_imageBackgroundMaterial,
                                                 bool_t p_gray, bool_t p_unused14);
// One tab: the framed face, an icon and the caption (a unit higher when checked), a hit-test zone,
// and, given its template, a close button that refers to the template by GUID.
IElement2D<float>* createResizableTabPageItemAspect(const String& p_rootName, const String& p_aspectName,
                                                    const Rect<float>& p_cellRect, const Rect<float>& p_innerRect,
                                                    const Rect<float>& p_outerRect, IMaterial* p_frameMaterial,
                                                    IMaterial* p_iconMaterial, IMaterial* p_textMaterial,
                                                    ITemplate2D<float>* p_closeButtonTemplate, bool_t p_check,
                                                    bool_t p_gray);

// The windows' looks: every node has a fixed name ("FormWindowAspectCaption", "WidgetClientViewRect",
// ...), the root the name given. A grey level g above 0 draws the caption in that grey and names it
// "..._gray". The normal looks frame a title row O.y + 8 (form) or O.y + 5 (frame) below the top
// and the body from source rectangle S; the form window adds its move and resize zones.
IElement2D<float>* createFormWindowAspectNormal(const String& p_rootName, const Rect<float>& p_captionRect,
                                                const Rect<float>& p_innerRect, const Rect<float>& p_outerRect,
                                                const Rect<float>& p_filledRect, const Rect<float>& p_sourceRect,
                                                IMaterial* p_frameMaterial, IMaterial* p_captionMaterial,
                                                IMaterial* p_colorBackgroundMaterial,
                                                IMaterial* p_imageBackgroundMaterial, float p_gray);
IElement2D<float>* createFrameWindowAspectNormal(const String& p_rootName, const Rect<float>& p_captionRect,
                                                 const Rect<float>& p_innerRect, const Rect<float>& p_outerRect,
                                                 const Rect<float>& p_filledRect, const Rect<float>& p_sourceRect,
                                                 IMaterial* p_frameMaterial, IMaterial* p_captionMaterial,
                                                 IMaterial* p_colorBackgroundMaterial,
                                                 IMaterial* p_imageBackgroundMaterial, float p_gray);
// The form window's bar, three parts of picture P (caps B.x and P.w - B.x - B.w wide), B.h high;
// maximized, the backgrounds and client view fill the rest under it.
IElement2D<float>* createFormWindowAspectMinimized(const String& p_rootName, const Rect<float>& p_barRect,
                                                   const Rect<float>& p_pictureRect, IMaterial* p_barMaterial,
                                                   IMaterial* p_captionMaterial, float p_gray);
IElement2D<float>* createFormWindowAspectMaximized(const String& p_rootName, const Rect<float>& p_barRect,
                                                   const Rect<float>& p_pictureRect, IMaterial* p_barMaterial,
                                                   IMaterial* p_captionMaterial, IMaterial* p_colorBackgroundMaterial,
                                                   IMaterial* p_imageBackgroundMaterial, float p_gray);
// The minimized frame window: nine slices of S in rows 5, 14 and S.h - 19 high and columns W.x,
// W.w and the rest wide, the caption and the title zone.
IElement2D<float>* createFrameWindowAspectMinimized(const String& p_rootName, const Rect<float>& p_captionRect,
                                                    const Rect<float>& p_sliceRect, const Rect<float>& p_sourceRect,
                                                    IMaterial* p_frameMaterial, IMaterial* p_captionMaterial,
                                                    float p_gray);

// A combo box: the body frame from cell A (or a black outline of the whole look when thin), the
// button face from cell E in the right 17 units with the arrow picture R, the frame container
// (the body less content rectangle B's margins) holding the backgrounds, the selected item's
// swatch or picture and its caption, and the client view (the body grown by outer rectangle D's
// margins). Every material but the text material may be null and leaves out its nodes.
IElement2D<float>* createResizableComboBoxAspect(
    const String& p_rootName, const String& p_aspectName, const Rect<float>& p_bodyCell,
    const Rect<float>& p_contentRect, const Rect<float>& p_bodyInnerRect, const Rect<float>& p_bodyOuterRect,
    const Rect<float>& p_buttonCell, const Rect<float>& p_buttonInnerRect, const Rect<float>& p_buttonOuterRect,
    const Vector2<float>& p_arrowOffset, const Rect<float>& p_arrowRect, bool_t p_thinBorder,
    IMaterial* p_frameMaterial, IMaterial* p_buttonMaterial, IMaterial* p_iconColorMaterial,
    IMaterial* p_iconImageMaterial, IMaterial* p_textMaterial, IMaterial* p_colorBackgroundMaterial,
    IMaterial* p_imageBackgroundMaterial, bool_t p_gray);

}  // namespace zor
