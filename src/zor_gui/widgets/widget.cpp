#include "zor_gui/widgets/widget.h"

#include "zor_common/base/log.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/project/element_reserved.h"
#include "zor_common/project/i_element.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/object_factory.h"

namespace zor {

namespace {

struct WidgetKeys {
  String m_pageIndex{"PageIndex"};
  String m_clientPage{"WidgetClientPage"};
  String m_normal{"Normal"};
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

bool_t isWidget(const IObject* p_object) { return p_object != nullptr && p_object->findClassGUID(ZOR_WIDGET_CLASS_GUID); }

bool_t is2DElement(const IObject* p_object) {
  return p_object != nullptr && p_object->findClassGUID(ZOR_ELEMENT_2D_CLASS_GUID);
}

template <typename T>
IWidget<T>* asWidget(IObject* p_object) {
  return isWidget(p_object) ? dynamic_cast<IWidget<T>*>(p_object) : nullptr;
}

}  // namespace

template <typename T>
Widget<T>* Widget<T>::find(const IObject* p_object) {
  if (!isWidget(p_object)) {
    return nullptr;
  }
  IObject* level = p_object->findInterfaceObjectByClassGUID(ZOR_WIDGET_CLASS_GUID);
  return level != nullptr ? dynamic_cast<Widget*>(level) : nullptr;
}

template <typename T>
IWidget<T>* Widget<T>::top() const {
  return zor_getOutermostAs<IWidget<T>>(this);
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
  return top()->isEnabled() &&
         askParentWidget([](IWidget<T>* p_enclosing) { return p_enclosing->isEnabledWithParents(); }, TRUE);
}

template <typename T>
bool_t Widget<T>::isFocusIgnored() const {
  IWidget<T>* self = top();
  if (self->getElementReserved()->isFocusLocked()) {
    return TRUE;
  }
  ITreeNodeListOfObjects* parent = self->getParent(1);
  bool_t locked = FALSE;
  while (parent != nullptr && !locked) {
    IElement* element =
        parent->findClassGUID(ZOR_ELEMENT_CLASS_GUID) ? dynamic_cast<IElement*>(parent) : nullptr;
    locked = element != nullptr && element->getElementReserved()->isFocusLocked();
    ITreeNodeListOfObjects* next = locked ? nullptr : parent->getParent(1);
    parent->release();
    parent = next;
  }
  if (parent != nullptr) {
    parent->release();
  }
  return locked;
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

// Placing a popup needs the menu box class's companion (the popup's owner, its side and its
// measured size), which comes with that class: until it is registered no template holds a menu
// box, so opening only closes the open popup, as for a template without one, and there is nothing
// to place.

template <typename T>
void Widget<T>::showPopupMenuBox(ITreeNodeListOfObjects* p_item, IElement2D<T>* p_anchor, bool_t p_below,
                                 IListOfObjects* p_items) {
  (void)p_item;
  (void)p_anchor;
  (void)p_below;
  (void)p_items;
  hidePopupMenuBox();
}

template <typename T>
void Widget<T>::updatePopupMenuBoxPosition(const Rect<int>& p_area) {
  (void)p_area;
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
  WidgetLevel<T>::releaseHeld(level.m_popupMenuItem);
  IElement2D<T>* anchor = level.m_popupAnchorElement;
  if (anchor != nullptr) {
    IInstanceElement2D<T>* shown = anchor->findClassGUID(ZOR_INSTANCE_ELEMENT_2D_CLASS_GUID)
                                       ? dynamic_cast<IInstanceElement2D<T>*>(anchor)
                                       : nullptr;
    if (shown != nullptr) {
      (void)shown->setSelectedAspectAction(keys().m_normal);
    }
    WidgetLevel<T>::releaseHeld(level.m_popupAnchorElement);
  }
}

template class Widget<float>;
template class Widget<double>;

}  // namespace zor
