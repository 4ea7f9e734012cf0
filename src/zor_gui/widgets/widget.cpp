#include "zor_gui/widgets/widget.h"

#include "zor_common/base/log.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/object/cached_cast.h"
#include "zor_common/project/element_2d_reserved.h"
#include "zor_common/project/i_template.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/project/element_reserved.h"
#include "zor_common/project/i_element.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_gui/widgets/widget_kinds.h"
#include "zor_gui/widgets/widget_engine_state.h"

namespace zor {

namespace {

struct WidgetKeys {
  String m_pageIndex{"PageIndex"};
  String m_clientPage{"WidgetClientPage"};
  String m_normal{"Normal"};
  String m_mouseOn{"MouseOn"};
  String m_outOfFocus{"OutOfFocus"};
  String m_gray{"Gray"};
  String m_templates{"Templates"};
};

const WidgetKeys& keys() {
  static const WidgetKeys* const s_keys = new WidgetKeys();
  return *s_keys;
}

// Every client page, whatever its number.
constexpr uint32_t LAST_PAGE = 4294967295u;

// The smallest side of a popup menu box.
constexpr int POPUP_MIN_SIZE_UNITS = 32;

bool_t isWidget(const IObject* p_object) { return p_object != nullptr && p_object->findClassGUID(ZOR_WIDGET_CLASS_GUID); }

bool_t is2DElement(const IObject* p_object) {
  return p_object != nullptr && p_object->findClassGUID(ZOR_ELEMENT_2D_CLASS_GUID);
}

// The class checks of the casts every turn makes of the page's nodes (a class answers for its
// GUIDs alike whatever the object).
struct IsWidgetClass {
  bool operator()(const IObject* p_object) const { return isWidget(p_object); }
};
struct IsElementClass {
  bool operator()(const IObject* p_object) const { return p_object->findClassGUID(ZOR_ELEMENT_CLASS_GUID); }
};

template <typename T>
IWidget<T>* asWidget(IObject* p_object) {
  return zor_cachedCast<IWidget<T>>(p_object, IsWidgetClass());
}

}  // namespace

template <typename T>
Widget<T>* Widget<T>::find(const IObject* p_object) {
  if (!isWidget(p_object)) {
    return nullptr;
  }
  return zor_cachedCast<Widget>(p_object->findInterfaceObjectByClassGUID(ZOR_WIDGET_CLASS_GUID));
}

template <typename T>
IWidget<T>* Widget<T>::top() const {
  return zor_getOuterInterface<IWidget<T>>(this);
}

// ---- Object services ----

template <typename T>
void Widget<T>::collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const {
  Helper::collectResourceGUIDReferences(p_recursive, p_out);
  const GUID_t& guid = this->getLevel().m_popupMenuBoxTemplateReference.getGUID();
  if (guid != GUID_t()) {
    p_out.pushBack(keys().m_templates, guid);
  }
}

template <typename T>
void Widget<T>::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  ObjectGUIDReference& reference = this->getLevel().m_popupMenuBoxTemplateReference;
  if (reference.getGUID() == GUID_t()) {
    return;
  }
  auto found = p_map.find(reference.getGUID());
  if (found != p_map.end()) {
    reference.setGUID(found->m_second);
  }
}

// ---- Look ----

template <typename T>
bool_t Widget<T>::setFeedbackValue(const String& p_name) {
  return Helper::setFeedbackValue(p_name) || p_name == keys().m_pageIndex;
}

template <typename T>
void Widget<T>::updateUnfoldedAspect() {
  Helper::updateUnfoldedAspect();
  IWidget<T>* self = top();
  (void)self->setAspectVariableValueUInt32(keys().m_pageIndex, this->getLevel().m_currentClientPage);
  setFunctionalAspect(isOutOfFocus(), !isEnabledWithParents());
}

template <typename T>
void Widget<T>::setEnabled(bool_t p_value) {
  const bool_t before = isEnabledWithParents();
  Helper::setEnabled(p_value);
  const bool_t after = isEnabledWithParents();
  if (before != after) {
    setFunctionalAspect(isOutOfFocus(), !after);
  }
}

template <typename T>
void Widget<T>::setFunctionalAspect(bool_t p_outOfFocus, bool_t p_gray) {
  IWidget<T>* self = top();
  const bool_t gray = p_gray || !self->isEnabled();
  bool_t outOfFocus = FALSE;
  const String* action = &keys().m_normal;
  if (isFocusIgnored()) {
    action = gray ? &keys().m_gray : &keys().m_normal;
  } else {
    outOfFocus = p_outOfFocus || this->getLevel().m_outOfFocus;
    action = gray ? &keys().m_gray : (outOfFocus ? &keys().m_outOfFocus : &keys().m_normal);
  }
  if (!self->setSelectedAspectAction(*action) && action != &keys().m_normal) {
    (void)self->setSelectedAspectAction(keys().m_normal);
  }
  handDown(self->getNodes(), outOfFocus, gray);
  IElement2D<T>* unfolded = self->getUnfoldedAspect();
  if (unfolded != nullptr) {
    handDown(unfolded->getNodes(), outOfFocus, gray);
  }
}

template <typename T>
void Widget<T>::handDown(IListOfObjects* p_children, bool_t p_outOfFocus, bool_t p_gray) {
  if (p_children == nullptr) {
    return;
  }
  for (auto it = p_children->begin(); it != p_children->end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    IObject* child = *it;
    if (Widget* widget = find(child)) {
      widget->setFunctionalAspect(p_outOfFocus, p_gray);
    } else if (is2DElement(child)) {
      IElement2D<T>* element = dynamic_cast<IElement2D<T>*>(child);
      if (element != nullptr) {
        handDown(element->getNodes(), p_outOfFocus, p_gray);
      }
    }
  }
}

// ---- Enclosing widgets and focus ----

template <typename T>
IWidget<T>* Widget<T>::nearestWidget() const {
  ITreeNodeListOfObjects* parent = top()->getParent(1);
  while (parent != nullptr) {
    IWidget<T>* widget = asWidget<T>(parent);
    if (widget != nullptr) {
      return widget;
    }
    ITreeNodeListOfObjects* next = parent->getParent(1);
    parent->release();
    parent = next;
  }
  return nullptr;
}

template <typename T>
bool_t Widget<T>::isDescendantOfWidget(IWidget<T>* p_widget) const {
  IWidget<T>* enclosing = nearestWidget();
  if (enclosing == nullptr) {
    return FALSE;
  }
  const bool_t found = static_cast<IObject*>(enclosing) == static_cast<IObject*>(p_widget) ||
                       enclosing->isDescendantOfWidget(p_widget);
  enclosing->release();
  return found;
}

template <typename T>
IWidget<T>* Widget<T>::getParentWidget(uint32_t p_level) const {
  if (p_level == 0) {
    return nullptr;
  }
  IWidget<T>* enclosing = nearestWidget();
  if (enclosing == nullptr) {
    return nullptr;
  }
  IWidget<T>* above = enclosing->getParentWidget(p_level - 1);
  if (above == nullptr) {
    return enclosing;
  }
  enclosing->release();
  return above;
}

template <typename T>
IWidget<T>* Widget<T>::getRootWidget() const {
  IWidget<T>* root = getParentWidget(1);
  if (root == nullptr) {
    return top();
  }
  for (IWidget<T>* above = root->getParentWidget(1); above != nullptr; above = root->getParentWidget(1)) {
    root->release();
    root = above;
  }
  return root;
}

template <typename T>
template <typename F>
bool_t Widget<T>::askParentWidget(F p_ask, bool_t p_withoutParent) const {
  IWidget<T>* enclosing = getParentWidget(1);
  if (enclosing == nullptr) {
    return p_withoutParent;
  }
  const bool_t answer = p_ask(enclosing);
  enclosing->release();
  return answer;
}

template <typename T>
bool_t Widget<T>::isOutOfFocus() const {
  return this->getLevel().m_outOfFocus ||
         askParentWidget([](IWidget<T>* p_enclosing) { return p_enclosing->isOutOfFocus(); }, FALSE);
}

template <typename T>
bool_t Widget<T>::isEnabledWithParents() const {
  bool_t enabled = FALSE;
  askAncestors(&enabled, nullptr);
  return enabled;
}

template <typename T>
bool_t Widget<T>::isFocusIgnored() const {
  bool_t ignored = FALSE;
  askAncestors(nullptr, &ignored);
  return ignored;
}

// Each step up takes a node's lock, so the walk stops as soon as the answers asked for are
// settled: a disabled widget, a focus lock.
template <typename T>
void Widget<T>::askAncestors(bool_t* p_enabled, bool_t* p_focusIgnored) const {
  IWidget<T>* self = top();
  bool_t enabled = self->isEnabled();
  bool_t locked = self->getElementReserved()->isFocusLocked();
  const auto settled = [&] { return (p_enabled == nullptr || !enabled) && (p_focusIgnored == nullptr || locked); };
  ITreeNodeListOfObjects* parent = settled() ? nullptr : self->getParent(1);
  while (parent != nullptr) {
    if (p_enabled != nullptr && enabled) {
      IWidget<T>* enclosing = asWidget<T>(parent);
      enabled = enclosing == nullptr || enclosing->isEnabled();
    }
    if (p_focusIgnored != nullptr && !locked) {
      IElement* element = zor_cachedCast<IElement>(parent, IsElementClass());
      locked = element != nullptr && element->getElementReserved()->isFocusLocked();
    }
    ITreeNodeListOfObjects* next = settled() ? nullptr : parent->getParent(1);
    parent->release();
    parent = next;
  }
  if (p_enabled != nullptr) {
    *p_enabled = enabled;
  }
  if (p_focusIgnored != nullptr) {
    *p_focusIgnored = locked;
  }
}

template <typename T>
void Widget<T>::setForcedFocus(bool_t p_value) {
  WidgetLevel<T>& level = this->getLevel();
  level.m_forcedFocus = p_value;
  if (p_value) {
    level.m_outOfFocus = FALSE;
  }
}

template <typename T>
void Widget<T>::setOutOfFocus(bool_t p_outOfFocus, bool_t p_recursive) {
  IWidget<T>* self = top();
  if (self->getElementReserved()->isFocusLocked()) {
    return;
  }
  WidgetLevel<T>& level = this->getLevel();
  if (p_outOfFocus) {
    level.m_outOfFocus = TRUE;
    setFunctionalAspect(TRUE, FALSE);
    return;
  }
  // A widget without siblings to take the focus from (the root of its tree) gains it all the same.
  level.m_outOfFocus = FALSE;
  ITreeNodeListOfObjects* parent = self->getParent(1);
  if (parent != nullptr && is2DElement(parent)) {
    IListOfObjects* siblings = parent->getNodes();
    if (siblings == nullptr) {
      if (!level.m_forcedFocus) {
        setFunctionalAspect(FALSE, FALSE);
      }
      parent->release();
      return;
    }
    for (auto it = siblings->begin(); it != siblings->end(); ++it) {
      IObject* child = *it;
      if (!isWidget(child)) {
        continue;
      }
      Widget* sibling = find(child);
      ZOR_ASSERT(sibling != NULL);
      IWidget<T>* shown = sibling->top();
      WidgetLevel<T>& siblingLevel = sibling->getLevel();
      if (sibling == this || siblingLevel.m_forcedFocus) {
        siblingLevel.m_outOfFocus = FALSE;
        if (siblingLevel.m_changeDrawOrder) {
          shown->setDrawOrderFront(shown->getDrawOrderRank());
          sibling->propagateOutOfFocusDrawOrder(FALSE);
        }
      } else {
        shown->setOutOfFocus(TRUE, FALSE);
        if (siblingLevel.m_changeDrawOrder) {
          sibling->propagateOutOfFocusDrawOrder(TRUE);
        }
      }
    }
  }
  if (parent != nullptr) {
    parent->release();
  }
  setFunctionalAspect(FALSE, FALSE);
  if (!p_recursive) {
    return;
  }
  IWidget<T>* enclosing = getParentWidget(1);
  if (enclosing != nullptr) {
    enclosing->setOutOfFocus(FALSE, TRUE);
    enclosing->release();
  }
}

template <typename T>
void Widget<T>::propagateOutOfFocusDrawOrder(bool_t p_outOfFocus) {
  IWidget<T>* self = top();
  propagateDrawOrder(self->getNodes(), p_outOfFocus);
  IElement2D<T>* unfolded = self->getUnfoldedAspect();
  if (unfolded != nullptr) {
    propagateDrawOrder(unfolded->getNodes(), p_outOfFocus);
  }
}

template <typename T>
void Widget<T>::propagateDrawOrder(IListOfObjects* p_children, bool_t p_outOfFocus) {
  if (p_children == nullptr) {
    return;
  }
  for (auto it = p_children->begin(); it != p_children->end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    IObject* child = *it;
    if (!isWidget(child)) {
      continue;
    }
    Widget* widget = find(child);
    ZOR_ASSERT(widget != NULL);
    if (!widget->getLevel().m_changeDrawOrder) {
      continue;
    }
    if (!widget->getLevel().m_outOfFocus) {
      IWidget<T>* shown = widget->top();
      shown->setDrawOrderFront(shown->getDrawOrderRank());
    }
    widget->propagateOutOfFocusDrawOrder(p_outOfFocus);
  }
}

// ---- Client pages ----

template <typename T>
IListOfObjects* Widget<T>::getClientPages() const {
  return top()->findElementsByNameAndIndexRange(keys().m_clientPage, 0, LAST_PAGE, FALSE, nullptr);
}

template <typename T>
IElement* Widget<T>::getCurrentClientPageElement(bool_t p_addRef) const {
  IElement* page = top()->findByNameAndIndex(keys().m_clientPage, this->getLevel().m_currentClientPage, FALSE);
  if (page != nullptr && p_addRef) {
    page->addRef();
  }
  return page;
}

template <typename T>
void Widget<T>::setCurrentClientPage(uint32_t p_page) {
  this->getLevel().m_currentClientPage = p_page;
  (void)top()->setAspectVariableValueUInt32(keys().m_pageIndex, p_page);
  this->getLevel().m_aspectUpdatePending = TRUE;
}

template <typename T>
bool_t Widget<T>::removeClientPage(uint32_t p_index) {
  IWidget<T>* self = top();
  IElement* page = self->findByNameAndIndex(keys().m_clientPage, p_index, FALSE);
  if (page == nullptr) {
    return FALSE;
  }
  page->clearNodes();
  (void)self->remove(page);
  this->getLevel().m_aspectUpdatePending = TRUE;
  return TRUE;
}

template <typename T>
void Widget<T>::clearClientPages() {
  IListOfObjects* pages = getClientPages();
  if (pages == nullptr) {
    return;
  }
  IWidget<T>* self = top();
  for (auto it = pages->begin(); it != pages->end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    ITreeNodeListOfObjects* page = dynamic_cast<ITreeNodeListOfObjects*>(*it);
    if (page != nullptr) {
      (void)self->remove(page);
    }
  }
  // The list's references are the last ones to the pages taken out.
  pages->release();
  this->getLevel().m_aspectUpdatePending = TRUE;
}

template <typename T>
IElement2D<T>* Widget<T>::createClientPage() const {
  IElement2D<T>* page = zor_createObject<IElement2D<T>>();
  ZOR_ASSERT(page != NULL);
  page->setName(keys().m_clientPage);
  page->setIndex(this->getLevel().m_currentClientPage);
  page->setVisible(TRUE);
  // Anchored to all four sides of the widget, so the page fills it.
  page->setBoundary(ExtRect<T>(Rect<T>(T(0), T(0), T(0), T(0)), static_cast<unsigned char>(PositionXAnchorEnum::LEFT),
                               static_cast<unsigned char>(PositionYAnchorEnum::TOP),
                               static_cast<unsigned char>(SizeWidthAnchorEnum::RIGHT),
                               static_cast<unsigned char>(SizeHeightAnchorEnum::BOTTOM), T(0),
                               ExtRect<T>::DEFAULT_MAX_SIZE, T(0), ExtRect<T>::DEFAULT_MAX_SIZE, ExtVector2<T>()));
  page->setClientPage(TRUE);
  page->setStretchToBoundary(FALSE);
  page->setHidden(TRUE);
  return page;
}

template <typename T>
bool_t Widget<T>::pushBackToClientPage(IElement2D<T>* p_element) {
  if (p_element == nullptr) {
    ZOR_LOG_WARN("Child element cannot be NULL");
    return FALSE;
  }
  IWidget<T>* self = top();
  IElement* page = getCurrentClientPageElement(FALSE);
  if (page == nullptr) {
    IElement2D<T>* created = createClientPage();
    const bool_t added = self->pushBack(created);
    created->release();
    if (!added) {
      return FALSE;
    }
    page = created;
  }
  if (!page->pushBack(p_element)) {
    return FALSE;
  }
  IWidget<T>* widget = asWidget<T>(p_element);
  if (widget != nullptr) {
    Widget* pushed = find(widget);
    if (pushed != nullptr && !pushed->isFocusIgnored()) {
      widget->setOutOfFocus(FALSE, TRUE);
    }
  }
  this->getLevel().m_aspectUpdatePending = TRUE;
  return TRUE;
}

template <typename T>
bool_t Widget<T>::removeFromClientPage(IElement2D<T>* p_element) {
  if (p_element == nullptr) {
    ZOR_LOG_WARN("Child element cannot be NULL");
    return FALSE;
  }
  IElement* page = getCurrentClientPageElement(FALSE);
  if (page == nullptr) {
    return TRUE;
  }
  if (!page->remove(p_element)) {
    return FALSE;
  }
  this->getLevel().m_aspectUpdatePending = TRUE;
  return TRUE;
}

template <typename T>
void Widget<T>::clearCurrentClientPage() {
  IElement* page = getCurrentClientPageElement(FALSE);
  if (page == nullptr) {
    return;
  }
  page->clearNodes();
  this->getLevel().m_aspectUpdatePending = TRUE;
}

// ---- Popup menu box ----

namespace {

// The state the menu box class keeps on a menu box as a popup, or null for another widget.
template <typename T>
MenuBoxPopupState<T>* popupStateOf(IWidget<T>* p_widget) {
  IMenuBoxWidget<T>* menu = zor_asWidgetKind<IMenuBoxWidget<T>>(p_widget, ZOR_MENU_BOX_WIDGET_CLASS_GUID);
  return menu != nullptr ? zor_findWidgetKindState<MenuBoxPopupState<T>>(menu->getMenuBoxWidgetReserved()) : nullptr;
}

// Marks the submenu of p_item open or closed, when p_item is a menu item that keeps the flag.
template <typename T>
void markSubMenuOpen(ITreeNodeListOfObjects* p_item, bool_t p_open) {
  IMenuItem<T>* item = p_item != nullptr && p_item->findClassGUID(ZOR_MENU_ITEM_CLASS_GUID)
                           ? dynamic_cast<IMenuItem<T>*>(p_item)
                           : nullptr;
  MenuItemPopupState<T>* state =
      item != nullptr ? dynamic_cast<MenuItemPopupState<T>*>(item->getMenuItemReserved()) : nullptr;
  if (state != nullptr) {
    state->setSubMenuOpen(p_open);
  }
}

// The scale p_element was laid out at. An element not laid out yet has none: it is taken as 1,
// so that its rectangle stays finite.
template <typename T>
T displayScaleOf(IElement2D<T>* p_element) {
  const T scale = p_element->getElement2DReserved()->getDisplayScaling();
  return scale > 0 ? scale : static_cast<T>(1);
}

// p_element's laid-out rectangle on the page, in units of its own scale p_scale: its drawn extent,
// in its own coordinates, through its transform to the page. (The solved rectangle lies in the
// parent's coordinates; the transform already moves by it, so through the transform it would
// count the element's place twice.)
template <typename T>
Rect<T> placedRect(IElement2D<T>* p_element, T p_scale) {
  const Element2DReserved<T>* reserved = p_element->getElement2DReserved();
  Rect<T> bounds;
  reserved->getSecondaryRect().transformIntoBoundingRect(reserved->getElementMatrix(), bounds);
  return Rect<T>(bounds.x / p_scale, bounds.y / p_scale, bounds.width / p_scale, bounds.height / p_scale);
}

// The width, in units of scale p_scale, of the first vertical scroll bar among p_children and their
// own children; 0 when there is none. A bar hidden while the rows fit is not laid out: its width
// is then the one its boundary asks for.
template <typename T>
T verticalBarWidth(IListOfObjects* p_children, T p_scale) {
  if (p_children == nullptr) {
    return T(0);
  }
  for (auto it = p_children->begin(); it != p_children->end(); ++it) {
    IObject* child = *it;
    if (child == nullptr || !is2DElement(child)) {
      continue;
    }
    IElement2D<T>* element = dynamic_cast<IElement2D<T>*>(child);
    if (element == nullptr) {
      continue;
    }
    IScrollBarWidget<T>* bar = child->findClassGUID(ZOR_SCROLL_BAR_WIDGET_CLASS_GUID)
                                   ? dynamic_cast<IScrollBarWidget<T>*>(child)
                                   : nullptr;
    if (bar != nullptr && bar->getBehavior() == ScrollBarWidgetBehaviorEnum::BEHAVIOR_V) {
      const T placed = placedRect(element, p_scale).width;
      if (placed > T(0)) {
        return placed;
      }
      const ExtRect<T>& boundary = element->getBoundary();
      if (boundary.widthAnchor == static_cast<unsigned char>(SizeWidthAnchorEnum::WIDTH)) {
        return boundary.width;
      }
      // Held against the parent's right edge, reaching it from -x.
      if (boundary.xAnchor == static_cast<unsigned char>(PositionXAnchorEnum::RIGHT) &&
          boundary.widthAnchor == static_cast<unsigned char>(SizeWidthAnchorEnum::RIGHT) && boundary.x < T(0)) {
        return -boundary.x;
      }
      return T(0);
    }
    const T inner = verticalBarWidth(element->getNodes(), p_scale);
    if (inner > T(0)) {
      return inner;
    }
  }
  return T(0);
}

template <typename T>
void showAction(IElement2D<T>* p_element, const String& p_action) {
  IInstanceElement2D<T>* shown = p_element->findClassGUID(ZOR_INSTANCE_ELEMENT_2D_CLASS_GUID)
                                     ? dynamic_cast<IInstanceElement2D<T>*>(p_element)
                                     : nullptr;
  if (shown != nullptr && !shown->setSelectedAspectAction(p_action) && &p_action != &keys().m_normal) {
    (void)shown->setSelectedAspectAction(keys().m_normal);
  }
}

}  // namespace

namespace {

// One side of a popup along one axis of a screen of p_screen units: starting at p_start, where the
// anchor's far side is, when that side has at least the room of the other (ending at p_end, the
// anchor's near side) or the whole popup fits there, cut at the screen's edge when it passes it
// from p_reach; else ending at p_end when it fits before it; else filling the room before p_end.
template <typename T>
void placeSpan(T p_start, T p_end, T p_size, T p_screen, T p_reach, T& p_at, T& p_extent) {
  if (p_end <= p_screen - p_start || p_start + p_size <= p_screen) {
    p_at = p_start;
    p_extent = p_screen < p_size + p_reach ? p_screen - p_start : p_size;
  } else if (p_size <= p_end) {
    p_extent = p_size;
    p_at = p_end - p_size;
  } else {
    p_at = 0;
    p_extent = p_end;
  }
}

template <typename T>
Rect<T> placePopupAtSize(const Rect<T>& p_anchor, const Rect<T>& p_popup, const RectSize<T>& p_size,
                         const RectSize<T>& p_screen, bool_t p_below) {
  const Rect<T>& a = p_anchor;
  const T right = a.x + a.width;
  const T bottom = a.y + a.height;
  Rect<T> placed;
  if (!p_below) {
    // Right of the anchor or left of it, from its top down or up to its bottom.
    placeSpan(right, a.x, p_size.width, p_screen.width, p_popup.x, placed.x, placed.width);
    placeSpan(a.y, bottom, p_size.height, p_screen.height, p_popup.y, placed.y, placed.height);
    return placed;
  }
  // Below or above the anchor; at least as wide as the anchor, never wider than the screen, and
  // moved left to end at its right edge when it would pass it, but never past its left edge.
  const T wide = a.width > p_size.width ? a.width : p_size.width;
  placed.width = p_screen.width < wide ? p_screen.width : wide;
  if (p_screen.width < a.x + wide) {
    placed.x = p_screen.width - placed.width;
  } else {
    placed.x = a.x < 0 ? static_cast<T>(0) : a.x;
  }
  placeSpan(bottom, a.y, p_size.height, p_screen.height, bottom, placed.y, placed.height);
  return placed;
}

}  // namespace

template <typename T>
Rect<T> zor_placePopupMenuBox(const Rect<T>& p_anchor, const Rect<T>& p_popup, const RectSize<T>& p_size,
                              const RectSize<T>& p_screen, bool_t p_below, T p_barWidth) {
  const Rect<T> placed = placePopupAtSize(p_anchor, p_popup, p_size, p_screen, p_below);
  if (!(placed.height < p_size.height) || !(p_barWidth > T(0))) {
    return placed;
  }
  // The bar takes its width from the box, not from the rows: the box gets it on top of theirs.
  const RectSize<T> wide(p_size.width + p_barWidth, p_size.height);
  Rect<T> widened = placePopupAtSize(p_anchor, p_popup, wide, p_screen, p_below);
  if (!p_below) {
    // Beside its anchor a box is cut at the screen's right edge: the widened one is moved left to
    // end there instead, never past the left edge, as a box below its anchor is.
    widened.width = p_screen.width < wide.width ? p_screen.width : wide.width;
    if (p_screen.width < widened.x + widened.width) {
      widened.x = p_screen.width - widened.width;
    }
  }
  return widened;
}

template Rect<float> zor_placePopupMenuBox(const Rect<float>&, const Rect<float>&, const RectSize<float>&,
                                           const RectSize<float>&, bool_t, float);
template Rect<double> zor_placePopupMenuBox(const Rect<double>&, const Rect<double>&, const RectSize<double>&,
                                            const RectSize<double>&, bool_t, double);

template <typename T>
void Widget<T>::showPopupMenuBox(ITreeNodeListOfObjects* p_item, IElement2D<T>* p_anchor, bool_t p_below,
                                 IListOfObjects* p_items) {
  hidePopupMenuBox();
  if (p_anchor == nullptr) {
    return;
  }
  // A submenu opened from a popup takes its template from the widget that opened the first one.
  IWidget<T>* self = top();
  IWidget<T>* source = self;
  MenuBoxPopupState<T>* ownState = self->getClassGUID() == ZOR_MENU_BOX_WIDGET_CLASS_GUID ? popupStateOf(self) : nullptr;
  if (ownState != nullptr && ownState->getPopupOwner(FALSE) != nullptr) {
    source = ownState->getPopupOwner(FALSE);
  }
  IObject* bound = source->getPopupMenuBoxTemplateReference().getObject();
  ITemplate* aspectTemplate = bound != nullptr ? dynamic_cast<ITemplate*>(bound) : nullptr;
  IElement* content = aspectTemplate != nullptr ? aspectTemplate->getContent(FALSE) : nullptr;
  IWidget<T>* menuTemplate = content != nullptr && content->findClassGUID(ZOR_MENU_BOX_WIDGET_CLASS_GUID)
                                 ? dynamic_cast<IWidget<T>*>(content)
                                 : nullptr;
  if (menuTemplate == nullptr) {
    return;
  }
  ITreeNodeListOfObjects* rootNode = self->getRoot();
  if (rootNode == nullptr) {
    return;
  }
  IElement2D<T>* root = is2DElement(rootNode) ? dynamic_cast<IElement2D<T>*>(rootNode) : nullptr;
  IObject* copy = root != nullptr ? menuTemplate->clone() : nullptr;
  IWidget<T>* popup = copy != nullptr ? dynamic_cast<IWidget<T>*>(copy) : nullptr;
  MenuBoxPopupState<T>* popupState = popupStateOf(popup);
  if (popup == nullptr || popupState == nullptr) {
    if (copy != nullptr) {
      copy->release();
    }
    rootNode->release();
    return;
  }
  dynamic_cast<IListViewWidget<T>*>(popup)->setListItems(p_items, TRUE);

  const Rect<T> anchor = placedRect(p_anchor, displayScaleOf(p_anchor));
  const ExtRect<T> before = popup->getBoundary();
  const T x = p_below ? anchor.x : anchor.x + anchor.width;
  const T y = p_below ? anchor.y + anchor.height : anchor.y;
  popup->setBoundary(ExtRect<T>(Rect<T>(x, y, before.width, before.height),
                                static_cast<unsigned char>(PositionXAnchorEnum::LEFT),
                                static_cast<unsigned char>(PositionYAnchorEnum::TOP), before.widthAnchor,
                                before.heightAnchor, static_cast<T>(POPUP_MIN_SIZE_UNITS), ExtRect<T>::DEFAULT_MAX_SIZE, static_cast<T>(POPUP_MIN_SIZE_UNITS),
                                ExtRect<T>::DEFAULT_MAX_SIZE, ExtVector2<T>()));
  // Shown once it is placed inside the screen, in the engine's next physics step.
  popup->setVisible(FALSE);
  Widget<T>::find(popup)->getWidgetCompanion()->requestResize();
  if (!root->pushBack(popup)) {
    popup->release();
    rootNode->release();
    return;
  }
  rootNode->release();
  // The widget itself comes without a reference, an ancestor with one.
  IWidget<T>* outermost = getRootWidget();
  const int32_t rank = outermost->getDrawOrderRank() + 1;
  if (outermost != self) {
    outermost->release();
  }
  popup->setDrawOrderRank(rank);
  popup->setDrawOrderFront(popup->getDrawOrderRank());
  popupState->setPopupOwner(source);
  popupState->setPopupBelow(p_below);

  WidgetLevel<T>& level = this->getLevel();
  level.m_popupMenuBox = popup;
  if (p_item != nullptr) {
    p_item->addRef();
    level.m_popupMenuItem = p_item;
    markSubMenuOpen<T>(p_item, TRUE);
  }
  p_anchor->addRef();
  level.m_popupAnchorElement = p_anchor;
  showAction(p_anchor, keys().m_mouseOn);
}

template <typename T>
void Widget<T>::updatePopupMenuBoxPosition(const Rect<int>& p_area) {
  WidgetLevel<T>& level = this->getLevel();
  IWidget<T>* popup = level.m_popupMenuBox;
  IElement2D<T>* anchorElement = level.m_popupAnchorElement;
  MenuBoxPopupState<T>* state = popupStateOf(popup);
  if (popup == nullptr || anchorElement == nullptr || state == nullptr) {
    return;
  }
  auto* companion = Widget<T>::find(popup)->getWidgetCompanion();
  // A popup not laid out yet has no size to keep: it is placed once it has one.
  if (!(popup->getElement2DReserved()->getDisplayScaling() > 0)) {
    companion->requestResize();
    return;
  }
  const T scale = displayScaleOf(anchorElement);
  // The screen in the anchor's units, whole units only.
  const RectSize<T> screen(static_cast<T>(static_cast<int32_t>(static_cast<T>(p_area.width) / scale)),
                           static_cast<T>(static_cast<int32_t>(static_cast<T>(p_area.height) / scale)));
  const Rect<T> anchor = placedRect(anchorElement, scale);
  const Rect<T> current = placedRect(static_cast<IElement2D<T>*>(popup), scale);
  const bool_t shown = popup->isVisible(FALSE);
  if (!shown && state->getPopupSize().width == 0 && state->getPopupSize().height == 0) {
    // Laid out at the size of its rows: the most it may ever take.
    state->setPopupSize(RectSize<T>(current.width, current.height));
  }
  IElement2D<T>* look = popup->getUnfoldedAspect();
  const T bar = look != nullptr ? verticalBarWidth(look->getNodes(), scale) : T(0);
  const Rect<T> placed =
      zor_placePopupMenuBox(anchor, current, state->getPopupSize(), screen, state->isPopupBelow(), bar);
  ExtRect<T>& boundary = popup->getMutableBoundary();
  const bool_t moved = boundary.widthAnchor != 0 || boundary.heightAnchor != 0 || boundary.x != placed.x ||
                       boundary.y != placed.y || boundary.width != placed.width || boundary.height != placed.height;
  boundary.widthAnchor = 0;
  boundary.heightAnchor = 0;
  boundary.x = placed.x;
  boundary.y = placed.y;
  boundary.width = placed.width;
  boundary.height = placed.height;
  if (moved) {
    // The bars follow the rows' view, which the container measures only when it lays the popup out
    // at its new place, in the next frame: the popup is placed again after it, and a popup not
    // shown yet waits for that, so that its first look already fits the room with its bars.
    companion->requestResize();
  } else {
    dynamic_cast<IListViewWidget<T>*>(popup)->updateScrollBars();
    if (!shown) {
      popup->setVisible(TRUE);
    }
  }
  // Its own submenu follows.
  popup->updatePopupMenuBoxPosition(p_area);
}

template <typename T>
void Widget<T>::hidePopupMenuBox() {
  WidgetLevel<T>& level = this->getLevel();
  IWidget<T>* popup = level.m_popupMenuBox;
  if (popup == nullptr) {
    return;
  }
  // Its own submenu first, while its tree is still whole.
  popup->hidePopupMenuBox();
  ITreeNodeListOfObjects* root = top()->getRoot();
  if (root != nullptr) {
    if (is2DElement(root)) {
      (void)root->remove(popup);
    }
    root->release();
  }
  level.m_popupMenuBox = nullptr;
  popup->release();
  markSubMenuOpen<T>(level.m_popupMenuItem, FALSE);
  WidgetLevel<T>::releaseHeld(level.m_popupMenuItem);
  if (level.m_popupAnchorElement != nullptr) {
    showAction(level.m_popupAnchorElement, keys().m_normal);
    WidgetLevel<T>::releaseHeld(level.m_popupAnchorElement);
  }
}

template class Widget<float>;
template class Widget<double>;

}  // namespace zor
