// The container view's layout pass: the items of the unfolded list placed in rows, in rows and
// columns or as icons, an instance element for each item on screen, made from a prototype of its
// template, kept by the item's GUID while the item stays on screen and handed to an item of the
// same template when its own item scrolls away; the items measured through their templates when
// the layout changed, the sizes published, and an ancestor sized to the content when it asks.
//
// The result map is kept from pass to pass and rearranged in place, and the placed items are
// recorded in storage that outlives the pass, so a pass that scrolls without changing the look
// allocates nothing.
#include <algorithm>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/ext_vector2.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/object/cached_cast.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/variant/variable_value.h"
#include "zor_project/views/container_view_element.h"
#include "zor_project/views/view_item.h"

namespace zor {

namespace {

constexpr uint32_t kNotMeasured = 0xFFFFFFFEu;
// parentToResize and signalEventToParent of every element the layout makes.
constexpr uint32_t kLinkLevels = 2;
constexpr double kIndentPerLevel = 20.0;
constexpr double kIndentPad = 4.0;
constexpr double kShortcutPad = 32.0;
constexpr double kRowsAllowance = 16.0;
constexpr double kContentPad = 3.0;
constexpr double kMaxSize = 65536.0;

// The look variable names, built once: the six groups in the order of their change flags, then
// the names the layout sets or reads itself.
struct LookNames {
  struct Group {
    String m_textColor;
    String m_colorHidden;
    String m_imageHidden;
    String m_color;
    String m_image;
    String m_subImage;
  };
  LookNames() {
    static const char* const s_prefixes[LOOK_GROUPS] = {"",          "OutOfFocus_",          "MouseOn_",
                                                        "Selected_", "Selected_OutOfFocus_", "Selected_MouseOn_"};
    for (int i = 0; i < LOOK_GROUPS; ++i) {
      const std::string prefix(s_prefixes[i]);
      m_groups[i].m_textColor = String((prefix + "Text_Color").c_str());
      m_groups[i].m_colorHidden = String((prefix + "Background_Color_Hidden").c_str());
      m_groups[i].m_imageHidden = String((prefix + "Background_Image_Hidden").c_str());
      m_groups[i].m_color = String((prefix + "Background_Color").c_str());
      m_groups[i].m_image = String((prefix + "Background_Image").c_str());
      m_groups[i].m_subImage = String((prefix + "Background_Image_SubImageID").c_str());
    }
  }
  static constexpr int LOOK_GROUPS = 6;
  Group m_groups[LOOK_GROUPS];
  String m_fontFamily{"Text_Font_Family"};
  String m_fontSize{"Text_Font_Size"};
  String m_fontBold{"Text_Font_Bold"};
  String m_fontItalic{"Text_Font_Italic"};
  String m_fontUnderline{"Text_Font_Underline"};
  String m_fontStrikeOut{"Text_Font_StrikeOut"};
  String m_fontRaster{"Text_Font_Raster"};
  String m_shortcutOffset{"Shortcut_Offset_X"};
  String m_indent{"Indent"};
  String m_contentRect{"Temp_ContentRect"};
  String m_shortcutWidth{"Temp_ShortcutWidth"};
};

const LookNames& lookNames() {
  static const LookNames* const s_names = new LookNames();
  return *s_names;
}

// A width as the unsigned count the container keeps, truncated toward zero and held within 32
// bits (a NaN counts as 0).
template <typename T>
uint32_t truncatedWidth(T p_width) {
  if (!(p_width > T(0))) {
    return 0;
  }
  if (p_width >= static_cast<T>(4294967295.0)) {
    return 0xFFFFFFFFu;
  }
  return static_cast<uint32_t>(p_width);
}

template <typename T>
T clampTo(T p_value, T p_min, T p_max) {
  return std::max(p_min, std::min(p_value, p_max));
}

// The walks over every unfolded item read a few fields of each, and the items lie apart in
// memory: the walk asks early for the memory of the item a few places ahead, at the object and at
// where the first item's boundary lay within its object (items are mostly of one class). These
// are hints only: a wrong place costs nothing but the hint.
template <typename T>
class ItemPrefetch {
 public:
  static constexpr uint64_t AHEAD = 8;
  void ask(const IObject* p_object) const {
    if (p_object == nullptr) {
      return;
    }
    const uintptr_t object = reinterpret_cast<uintptr_t>(p_object);
    __builtin_prefetch(reinterpret_cast<const void*>(object));
    if (m_known) {
      __builtin_prefetch(reinterpret_cast<const void*>(object + m_boundary));
    }
  }
  void learn(const IViewItem<T>* p_item, const ItemBoundary<T>& p_boundary) {
    if (!m_known) {
      m_boundary = reinterpret_cast<uintptr_t>(&p_boundary) -
                   reinterpret_cast<uintptr_t>(static_cast<const IObject*>(p_item));
      m_known = true;
    }
  }

 private:
  uintptr_t m_boundary = 0;
  bool m_known = false;
};

// The records of the items a pass places on screen, for every container laid out at once: a pass
// takes the entries above the ones of the passes it runs inside (a callback can lay out another
// container), so the storage of the first pass serves all later ones.
template <typename T>
struct PlacedItem {
  IViewItem<T>* m_item;
  Rect<T> m_rect;
};

template <typename T>
class PlacedItems {
 public:
  PlacedItems() : m_base(stack().m_used) {}
  ~PlacedItems() { stack().m_used = m_base; }
  PlacedItems(const PlacedItems&) = delete;
  PlacedItems& operator=(const PlacedItems&) = delete;

  void push(IViewItem<T>* p_item, const Rect<T>& p_rect) {
    Stack& s = stack();
    const PlacedItem<T> placed = {p_item, p_rect};
    if (s.m_used < s.m_items.getSize()) {
      s.m_items[s.m_used] = placed;
    } else {
      s.m_items.pushBack(placed);
    }
    ++s.m_used;
  }
  size_t size() const { return stack().m_used - m_base; }
  const PlacedItem<T>& operator[](size_t p_index) const { return stack().m_items[m_base + p_index]; }

 private:
  struct Stack {
    Array<PlacedItem<T>> m_items;
    size_t m_used = 0;
  };
  // The GUI thread's; never released.
  static Stack& stack() {
    static thread_local Stack* s_stack = new Stack();
    return *s_stack;
  }
  size_t m_base;
};

// The casts of every element and template a pass meets go through the walks' cached cast, as the
// unfolding's casts of the items do: the class check and the full cast run once per class.
template <typename T>
IInstanceElement2D<T>* asInstance(IObject* p_object) {
  return zor_cachedCast<IInstanceElement2D<T>>(
      p_object, [](IObject* p_element) { return p_element->findClassGUID(ZOR_INSTANCE_ELEMENT_2D_CLASS_GUID); });
}

template <typename T>
IElement2D<T>* asElement(IObject* p_object) {
  return zor_cachedCast<IElement2D<T>>(
      p_object, [](IObject* p_element) { return p_element->findClassGUID(ZOR_ELEMENT_2D_CLASS_GUID); });
}

// The item's bound 2D template object, or null.
template <typename T>
IObject* templateOf(IViewItem<T>* p_item) {
  IObject* bound = p_item->getAspectTemplate().getObject();
  ITemplate2D<T>* template2D = zor_cachedCast<ITemplate2D<T>>(
      bound, [](IObject* p_template) { return p_template->findClassGUID(ZOR_TEMPLATE_2D_CLASS_GUID); });
  return template2D != nullptr ? bound : nullptr;
}

// A boundary the layout gives an element: limits 0 to 65536 in both directions.
template <typename T>
ExtRect<T> layoutBoundary(const Rect<T>& p_rect, PositionXAnchorEnum p_x, PositionYAnchorEnum p_y,
                          SizeWidthAnchorEnum p_width, SizeHeightAnchorEnum p_height) {
  return ExtRect<T>(p_rect, static_cast<unsigned char>(p_x), static_cast<unsigned char>(p_y),
                    static_cast<unsigned char>(p_width), static_cast<unsigned char>(p_height), T(0),
                    static_cast<T>(kMaxSize), T(0), static_cast<T>(kMaxSize), ExtVector2<T>());
}

// The rectangle or the number a feedback value holds, in either coordinate type.
template <typename T>
bool_t feedbackRect(VariableValue* p_value, Rect<T>& p_rect) {
  if (p_value == nullptr) {
    return FALSE;
  }
  if (p_value->getType() == VariableTypeEnum::ZOR_VARIABLE_RECT_FLOAT) {
    const Rect<float>& rect = p_value->getValueRectFloat();
    p_rect = Rect<T>(static_cast<T>(rect.x), static_cast<T>(rect.y), static_cast<T>(rect.width),
                     static_cast<T>(rect.height));
    return TRUE;
  }
  if (p_value->getType() == VariableTypeEnum::ZOR_VARIABLE_RECT_DOUBLE) {
    const Rect<double>& rect = p_value->getValueRectDouble();
    p_rect = Rect<T>(static_cast<T>(rect.x), static_cast<T>(rect.y), static_cast<T>(rect.width),
                     static_cast<T>(rect.height));
    return TRUE;
  }
  return FALSE;
}

bool_t feedbackNumber(VariableValue* p_value, float& p_number) {
  if (p_value == nullptr) {
    return FALSE;
  }
  if (p_value->getType() == VariableTypeEnum::ZOR_VARIABLE_FLOAT) {
    p_number = p_value->getValueFloat();
    return TRUE;
  }
  if (p_value->getType() == VariableTypeEnum::ZOR_VARIABLE_DOUBLE) {
    p_number = static_cast<float>(p_value->getValueDouble());
    return TRUE;
  }
  return FALSE;
}

}  // namespace

namespace {

// The container's members the layout reads and writes.
template <typename T>
struct LayoutFields {
  IArrayOfObjects* m_unfoldedViewItems;
  IHashMapOfObjects<GUID_t>** m_unfoldedElements;
  IHashMapOfObjects<IObject*>** m_precalculatedElements;
  uint32_t* m_measuredItemWidth;
  bool_t* m_layoutChanged;
  // The font's flag, then per look group its text colour's and its background's.
  bool_t* m_lookFlags[13];
  RectSize<T>* m_sizeOnScreen;
  RectSize<T>* m_maxSize;
  RectSize<T>* m_averageSize;
  Array<typename ContainerViewElement2DLevel<T>::UnfoldedItemSize>* m_sizes;
  typename ContainerViewElement2DLevel<T>::UnfoldedSizesSum* m_sizesSum;
  uint64_t* m_sizesStamp;
  bool_t* m_sizesCurrent;
};

template <typename T>
class ContainerViewLayout {
 public:
  ContainerViewLayout(IContainerViewElement2D<T>* p_container, const LayoutFields<T>& p_fields,
                      ICanvasReserved<T>* p_canvas, const Rect<T>& p_rect, IElement2D<T>* p_itemsContainer,
                      IObject* p_compositor, UpdateItemReference_FUNC<T> p_updateReference,
                      UpdateItemTransform_FUNC<T> p_updateTransform)
      : m_container(p_container),
        m_fields(p_fields),
        m_canvas(p_canvas),
        m_rect(p_rect),
        m_itemsContainer(p_itemsContainer),
        m_compositor(p_compositor),
        m_updateReference(p_updateReference),
        m_updateTransform(p_updateTransform) {
    // A mode a file brought that names no member is laid out as the default one.
    const ViewModeEnum viewMode = p_container->getViewMode();
    m_viewMode = viewMode == ViewModeEnum::ICONS || viewMode == ViewModeEnum::ROWS_COLUMNS ? viewMode
                                                                                           : ViewModeEnum::ROWS;
    m_indentation = p_container->getTreeViewMode() == TreeViewModeEnum::INDENTATION;
    m_marginLeft = p_container->getMarginLeft();
    m_marginRight = p_container->getMarginRight();
    m_marginTop = p_container->getMarginTop();
    m_marginBottom = p_container->getMarginBottom();
  }

  void run();

 private:
  // The unfolding fills the list with the container's view items only.
  IViewItem<T>* itemAt(uint64_t p_position) const {
    return static_cast<IViewItem<T>*>(m_fields.m_unfoldedViewItems->getData()[p_position]);
  }
  // The prototype of the item's template object, made now when the template has none: every pass
  // makes the prototypes its items lack, whatever the flags. Null when the item's element cannot
  // be one.
  IInstanceElement2D<T>* prototypeOf(IObject* p_template, IViewItem<T>* p_item) {
    IHashMapOfObjects<IObject*>* prototypes = *m_fields.m_precalculatedElements;
    auto found = prototypes->findConst(p_template);
    if (found != prototypes->endConst()) {
      IObject* precalcInstanceElement2D = found->m_second;
      ZOR_ASSERT(precalcInstanceElement2D != NULL);
      return asInstance<T>(precalcInstanceElement2D);
    }
    // A prototype made in a pass without a look change has none of the look yet: it takes every
    // group.
    return makePrototype(p_template, p_item, TRUE);
  }
  IInstanceElement2D<T>* makePrototype(IObject* p_template, IViewItem<T>* p_item, bool_t p_everyGroup);
  IElement2D<T>* takeResizeTarget();
  void buildPrototypes();
  void copyLook(IInstanceElement2D<T>* p_prototype, bool_t p_everyGroup) const;
  // A clone of the prototype bound to the item's template and linked under the items container,
  // with the prototype's aspect; null when there is none.
  IInstanceElement2D<T>* cloneFor(IViewItem<T>* p_item, IObject* p_template, IInstanceElement2D<T>* p_prototype,
                                  bool_t p_lockAspect);
  void measure(IElement2D<T>* p_target);
  // The array of the items' sizes made again unless it is current.
  void refreshSizes();
  // p_sized is the number of items the average item size is taken over.
  void place(PlacedItems<T>& p_placed, T& p_finalY, size_t& p_sized);
  void attachElements(const PlacedItems<T>& p_placed);
  void finish(IElement2D<T>* p_target, T p_finalY, size_t p_sized);

  IContainerViewElement2D<T>* m_container;
  const LayoutFields<T>& m_fields;
  ICanvasReserved<T>* m_canvas;
  const Rect<T>& m_rect;
  IElement2D<T>* m_itemsContainer;
  IObject* m_compositor;
  UpdateItemReference_FUNC<T> m_updateReference;
  UpdateItemTransform_FUNC<T> m_updateTransform;
  ViewModeEnum m_viewMode;
  bool_t m_indentation;
  T m_marginLeft;
  T m_marginRight;
  T m_marginTop;
  T m_marginBottom;
  bool_t m_targetResized = FALSE;
  // The elements of the last pass while this one runs: the entries at the front of the result
  // map that no placed item has taken yet.
  uint64_t m_leftovers = 0;
};

template <typename T>
void ContainerViewLayout<T>::run() {
  IElement2D<T>* target = takeResizeTarget();
  buildPrototypes();
  if (*m_fields.m_layoutChanged) {
    measure(target);
  }
  PlacedItems<T> placed;
  T finalY = T(0);
  size_t sized = 0;
  place(placed, finalY, sized);
  attachElements(placed);
  finish(target, finalY, sized);
}

template <typename T>
IElement2D<T>* ContainerViewLayout<T>::takeResizeTarget() {
  const uint32_t levels = m_container->getParentToResize();
  ITreeNodeListOfObjects* taken = nullptr;
  if (levels > 0) {
    taken = m_container->getParent(levels);
  } else {
    m_container->addRef();
    taken = m_container;
  }
  if (taken != nullptr && taken->findClassGUID(ZOR_MULTI_ASPECT_ELEMENT_2D_CLASS_GUID)) {
    ITreeNodeListOfObjects* parent = taken->getParent(1);
    taken->release();
    taken = parent;
  }
  if (taken == nullptr) {
    return nullptr;
  }
  IElement2D<T>* target = asElement<T>(taken);
  if (target == nullptr) {
    taken->release();
  }
  return target;
}

template <typename T>
void ContainerViewLayout<T>::buildPrototypes() {
  bool_t anyFlag = FALSE;
  for (bool_t* flag : m_fields.m_lookFlags) {
    anyFlag = anyFlag || *flag;
  }
  IHashMapOfObjects<IObject*>*& prototypes = *m_fields.m_precalculatedElements;
  if (prototypes == nullptr) {
    IHashMapOfObjects<IObject*>* m_precalculatedElements = zor_createObject<IHashMapOfObjects<IObject*>>();
    ZOR_ASSERT(m_precalculatedElements != NULL);
    prototypes = m_precalculatedElements;
  } else if (anyFlag) {
    prototypes->clear();
  }
  if (!anyFlag) {
    return;
  }
  const uint64_t count = m_fields.m_unfoldedViewItems->getSize();
  for (uint64_t i = 0; i < count; ++i) {
    IViewItem<T>* item = itemAt(i);
    if (item == nullptr || item->isHidden()) {
      continue;
    }
    IObject* bound = templateOf(item);
    if (bound != nullptr && prototypes->count(bound) == 0) {
      (void)makePrototype(bound, item, FALSE);
    }
  }
}

template <typename T>
IInstanceElement2D<T>* ContainerViewLayout<T>::makePrototype(IObject* p_template, IViewItem<T>* p_item,
                                                             bool_t p_everyGroup) {
  IElement2D<T>* instanceElement2D = p_item->createInstanceElementToMatchItem();
  ZOR_ASSERT(instanceElement2D != NULL);
  IInstanceElement2D<T>* prototype = asInstance<T>(instanceElement2D);
  if (prototype == nullptr) {
    ZOR_LOG_WARN("Item element of class %s is no instance element, left out",
                 instanceElement2D->getClassName().getData());
    instanceElement2D->release();
    return nullptr;
  }
  prototype->getMutableReference().refObject(p_template, p_item->getAspectTemplate().getGUID());
  prototype->getMutableReference().setDirty(FALSE);
  prototype->setParentToResize(kLinkLevels);
  prototype->setSignalEventToParent(kLinkLevels);
  prototype->setParent(m_itemsContainer);
  prototype->lockAspectUpdate();
  m_updateReference(m_compositor, prototype, m_itemsContainer);
  (void)prototype->unlockAspectUpdate();
  copyLook(prototype, p_everyGroup);
  (void)(*m_fields.m_precalculatedElements)->pushBack(p_template, prototype, nullptr);
  prototype->release();
  return prototype;
}

template <typename T>
void ContainerViewLayout<T>::copyLook(IInstanceElement2D<T>* p_prototype, bool_t p_everyGroup) const {
  const LookNames& names = lookNames();
  IContainerViewElement2D<T>* c = m_container;
  bool_t* const* flags = m_fields.m_lookFlags;
  if (p_everyGroup || *flags[0]) {
    const FontDescription& font = c->getItemTextFont();
    (void)p_prototype->setAspectVariableValueString(names.m_fontFamily, font.m_family);
    (void)p_prototype->setAspectVariableValueFloat(names.m_fontSize, font.m_size);
    (void)p_prototype->setAspectVariableValueBool(names.m_fontBold, font.m_bold);
    (void)p_prototype->setAspectVariableValueBool(names.m_fontItalic, font.m_italic);
    (void)p_prototype->setAspectVariableValueBool(names.m_fontUnderline, font.m_underline);
    (void)p_prototype->setAspectVariableValueBool(names.m_fontStrikeOut, font.m_strikeOut);
    (void)p_prototype->setAspectVariableValueBool(names.m_fontRaster, font.m_raster);
  }
  struct Group {
    const ColorRGBA<float>& m_text;
    const ColorRGBA<float>& m_background;
    const GUID_t& m_image;
    uint32_t m_subImage;
    BackgroundTypeEnum m_type;
  };
  const Group groups[LookNames::LOOK_GROUPS] = {
      {c->getItemTextColor(), c->getItemBackgroundColor(), c->getItemBackgroundImageGUID(),
       c->getItemBackgroundSubImageID(), c->getItemBackgroundType()},
      {c->getItemOutOfFocusTextColor(), c->getItemOutOfFocusBackgroundColor(),
       c->getItemOutOfFocusBackgroundImageGUID(), c->getItemOutOfFocusBackgroundSubImageID(),
       c->getItemOutOfFocusBackgroundType()},
      {c->getItemMouseOnTextColor(), c->getItemMouseOnBackgroundColor(), c->getItemMouseOnBackgroundImageGUID(),
       c->getItemMouseOnBackgroundSubImageID(), c->getItemMouseOnBackgroundType()},
      {c->getItemSelectedTextColor(), c->getItemSelectedBackgroundColor(), c->getItemSelectedBackgroundImageGUID(),
       c->getItemSelectedBackgroundSubImageID(), c->getItemSelectedBackgroundType()},
      {c->getItemSelectedOutOfFocusTextColor(), c->getItemSelectedOutOfFocusBackgroundColor(),
       c->getItemSelectedOutOfFocusBackgroundImageGUID(), c->getItemSelectedOutOfFocusBackgroundSubImageID(),
       c->getItemSelectedOutOfFocusBackgroundType()},
      {c->getItemSelectedMouseOnTextColor(), c->getItemSelectedMouseOnBackgroundColor(),
       c->getItemSelectedMouseOnBackgroundImageGUID(), c->getItemSelectedMouseOnBackgroundSubImageID(),
       c->getItemSelectedMouseOnBackgroundType()},
  };
  for (int i = 0; i < LookNames::LOOK_GROUPS; ++i) {
    const LookNames::Group& name = names.m_groups[i];
    const Group& group = groups[i];
    if (p_everyGroup || *flags[1 + 2 * i]) {
      (void)p_prototype->setAspectVariableValueColorRGBAFloat(name.m_textColor, group.m_text);
    }
    if (!p_everyGroup && !*flags[2 + 2 * i]) {
      continue;
    }
    switch (group.m_type) {
      case BackgroundTypeEnum::NONE:
        (void)p_prototype->setAspectVariableValueBool(name.m_colorHidden, TRUE);
        (void)p_prototype->setAspectVariableValueBool(name.m_imageHidden, TRUE);
        break;
      case BackgroundTypeEnum::COLOR:
        (void)p_prototype->setAspectVariableValueBool(name.m_colorHidden, FALSE);
        (void)p_prototype->setAspectVariableValueBool(name.m_imageHidden, TRUE);
        (void)p_prototype->setAspectVariableValueColorRGBAFloat(name.m_color, group.m_background);
        break;
      case BackgroundTypeEnum::IMAGE:
        (void)p_prototype->setAspectVariableValueBool(name.m_colorHidden, TRUE);
        (void)p_prototype->setAspectVariableValueBool(name.m_imageHidden, FALSE);
        (void)p_prototype->setAspectVariableValueGUID(name.m_image, group.m_image);
        (void)p_prototype->setAspectVariableValueUInt32(name.m_subImage, group.m_subImage);
        break;
      default:
        (void)p_prototype->setAspectVariableValueBool(name.m_colorHidden, FALSE);
        (void)p_prototype->setAspectVariableValueColorRGBAFloat(name.m_color, group.m_background);
        (void)p_prototype->setAspectVariableValueBool(name.m_imageHidden, FALSE);
        (void)p_prototype->setAspectVariableValueGUID(name.m_image, group.m_image);
        (void)p_prototype->setAspectVariableValueUInt32(name.m_subImage, group.m_subImage);
        break;
    }
  }
  const uint32_t measured = *m_fields.m_measuredItemWidth;
  if (measured != kNotMeasured) {
    (void)p_prototype->setAspectVariableValueFloat(names.m_shortcutOffset,
                                                   static_cast<float>(measured) + static_cast<float>(kShortcutPad));
  }
}

template <typename T>
IInstanceElement2D<T>* ContainerViewLayout<T>::cloneFor(IViewItem<T>* p_item, IObject* p_template,
                                                        IInstanceElement2D<T>* p_prototype, bool_t p_lockAspect) {
  IObject* copy = p_prototype->clone();
  IInstanceElement2D<T>* instanceElement2D = asInstance<T>(copy);
  ZOR_ASSERT(instanceElement2D != NULL);
  instanceElement2D->getMutableReference().refObject(p_template, p_item->getAspectTemplate().getGUID());
  instanceElement2D->getMutableReference().setDirty(FALSE);
  instanceElement2D->setParentToResize(kLinkLevels);
  instanceElement2D->setSignalEventToParent(kLinkLevels);
  instanceElement2D->setParent(m_itemsContainer);
  instanceElement2D->setUnfoldedAspect(p_prototype->getUnfoldedAspect());
  if (p_lockAspect) {
    instanceElement2D->lockAspectUpdate();
  }
  m_updateReference(m_compositor, instanceElement2D, m_itemsContainer);
  if (p_lockAspect) {
    (void)instanceElement2D->unlockAspectUpdate();
  }
  return instanceElement2D;
}

template <typename T>
void ContainerViewLayout<T>::measure(IElement2D<T>* p_target) {
  const LookNames& names = lookNames();
  const bool_t irregular = m_container->isIrregularItems();
  const bool_t marginNewline = m_container->isMarginNewline();
  const T maxHorizontalSpace = m_container->getMaxHorizontalSpace();
  const uint32_t maxRows = m_container->getMaxHeightInRows();
  T x = m_marginLeft;
  T y = m_marginTop;
  T rowHeight = T(0);
  uint32_t rowCount = 0;
  T contentBottom = T(0);
  T columnWidth = T(0);
  float widestShortcut = 0.0f;
  IInstanceElement2D<T>* measuring = nullptr;
  IObject* lastTemplate = nullptr;
  const ItemBoundary<T>* lastBoundary = nullptr;
  T w = T(0);
  T h = T(0);
  const uint64_t count = m_fields.m_unfoldedViewItems->getSize();
  for (uint64_t i = 0; i < count; ++i) {
    IViewItem<T>* item = itemAt(i);
    if (item == nullptr || item->isHidden()) {
      continue;
    }
    const ItemBoundary<T>* boundary = lastBoundary;
    if (irregular || measuring == nullptr) {
      IObject* bound = templateOf(item);
      IInstanceElement2D<T>* prototype = bound != nullptr ? prototypeOf(bound, item) : nullptr;
      if (prototype == nullptr) {
        continue;
      }
      if (bound != lastTemplate) {
        if (measuring != nullptr) {
          measuring->release();
        }
        measuring = cloneFor(item, bound, prototype, FALSE);
        lastTemplate = bound;
      }
      measuring->setName(item->getName());
      measuring->setIndex(item->getIndex());
      measuring->setEnabled(item->isEnabled());
      measuring->setVisible(TRUE);
      measuring->setStretchToBoundary(FALSE);
      measuring->setBoundary(layoutBoundary<T>(Rect<T>(T(0), T(0), T(0), T(0)), PositionXAnchorEnum::LEFT,
                                                PositionYAnchorEnum::TOP, SizeWidthAnchorEnum::RIGHT,
                                                SizeHeightAnchorEnum::BOTTOM));
      const bool_t wasDirty = item->isDirty();
      item->setDirty(TRUE);
      const bool_t lendFont = !item->isCustomTextFont();
      FontDescription ownFont;
      if (lendFont) {
        ownFont = item->getTextFont();
        item->setTextFont(m_container->getItemTextFont());
        item->setCustomTextFont(TRUE);
      }
      measuring->beginSkipUnchanged();
      const bool_t matched = item->updateInstanceElementToMatchItem(measuring);
      if (lendFont) {
        item->setTextFont(ownFont);
        item->setCustomTextFont(FALSE);
      }
      (void)measuring->endSkipUnchanged();
      if (!matched || !item->copyAspectVariablesToInstanceElement(measuring)) {
        // Left dirty, so the next pass tries again.
        continue;
      }
      item->setDirty(wasDirty);
      m_updateTransform(m_compositor, m_canvas, measuring, m_itemsContainer, m_rect, TRUE, TRUE);
      boundary = &item->getItemBoundary();
      Rect<T> content;
      bool_t contentRead = FALSE;
      bool_t hasContent = FALSE;
      w = boundary->m_fixedSize.width;
      if (boundary->m_addContentWidth) {
        VariableValue* value = measuring->getFeedbackValue(names.m_contentRect, FALSE);
        hasContent = feedbackRect(value, content);
        contentRead = TRUE;
        if (value != nullptr) {
          value->release();
        }
        if (hasContent) {
          w += content.width;
        }
        if (boundary->m_fitColumnWidth && m_indentation) {
          w += static_cast<T>(kIndentPerLevel * item->getTreeDepth());
        }
      }
      w = clampTo(w, boundary->m_minWidth, boundary->m_maxWidth);
      if (boundary->m_fitColumnWidth || !m_indentation) {
        columnWidth = std::max(columnWidth, w);
      } else {
        columnWidth = std::max(columnWidth, static_cast<T>(w + kIndentPerLevel * item->getTreeDepth()));
      }
      *m_fields.m_measuredItemWidth = truncatedWidth(columnWidth);
      h = boundary->m_fixedSize.height;
      if (boundary->m_addContentHeight) {
        if (!contentRead) {
          VariableValue* value = measuring->getFeedbackValue(names.m_contentRect, FALSE);
          hasContent = feedbackRect(value, content);
          if (value != nullptr) {
            value->release();
          }
        }
        if (hasContent) {
          h += content.height;
        }
      }
      h = clampTo(h, boundary->m_minHeight, boundary->m_maxHeight);
      VariableValue* shortcut = measuring->getFeedbackValue(names.m_shortcutWidth, FALSE);
      float shortcutWidth = 0.0f;
      if (feedbackNumber(shortcut, shortcutWidth)) {
        item->setShortcutWidth(static_cast<T>(shortcutWidth));
        widestShortcut = std::max(widestShortcut, shortcutWidth);
      }
      if (shortcut != nullptr) {
        shortcut->release();
      }
      lastBoundary = boundary;
    }
    if (boundary != nullptr && (boundary->m_addContentWidth || boundary->m_addContentHeight)) {
      RectSize<T> size = item->getUnfoldedSize();
      if (boundary->m_addContentWidth) {
        size.width = w;
      }
      if (boundary->m_addContentHeight) {
        size.height = h;
      }
      item->setUnfoldedSize(size);
    }
    if (m_viewMode == ViewModeEnum::ICONS) {
      rowHeight = std::max(h, rowHeight);
      x = x + w;
      const bool_t wraps = marginNewline ? x > m_rect.width - m_marginRight : x > m_marginLeft + maxHorizontalSpace;
      if (wraps || i + 1 == count) {
        ++rowCount;
        y = y + rowHeight;
        x = m_marginLeft + w;
        rowHeight = T(0);
      }
    } else {
      ++rowCount;
      y = y + h;
    }
    // The rows up to the limit count, the limit's own row included.
    if (maxRows == 0 || rowCount <= maxRows) {
      contentBottom = std::max(contentBottom, y);
    }
  }
  if (maxRows != 0 && count > maxRows) {
    columnWidth = columnWidth + static_cast<T>(kRowsAllowance);
    *m_fields.m_measuredItemWidth = truncatedWidth(columnWidth);
  }
  if (measuring != nullptr) {
    measuring->release();
  }
  if (p_target != nullptr) {
    const ExtRect<T>& boundary = p_target->getBoundary();
    Rect<T>& content = p_target->getElement2DReserved()->getMutableContentRect();
    if (boundary.widthAnchor == static_cast<uint8_t>(SizeWidthAnchorEnum::CONTENT_WIDTH) &&
        m_viewMode == ViewModeEnum::ROWS) {
      content.width = columnWidth + m_marginLeft + m_marginRight +
                      (widestShortcut > 0.0f ? static_cast<T>(widestShortcut + kShortcutPad) : T(0));
      m_targetResized = TRUE;
    }
    if (boundary.heightAnchor == static_cast<uint8_t>(SizeHeightAnchorEnum::CONTENT_HEIGHT)) {
      content.height = contentBottom + m_marginTop + m_marginBottom + boundary.height + static_cast<T>(kContentPad);
      m_targetResized = TRUE;
    }
  }
  *m_fields.m_layoutChanged = FALSE;
}

template <typename T>
void ContainerViewLayout<T>::refreshSizes() {
  const uint64_t stamp = ViewItemSteps::stamp();
  const uint64_t count = m_fields.m_unfoldedViewItems->getSize();
  auto& sizes = *m_fields.m_sizes;
  if (*m_fields.m_sizesCurrent && *m_fields.m_sizesStamp == stamp && sizes.getSize() == count) {
    return;
  }
  (void)sizes.resize(count);
  auto* const out = sizes.getData();
  IObject* const* const items = m_fields.m_unfoldedViewItems->getData();
  // Only the items of the plain class are known to raise the stamp on every change of their
  // sizes; with any other item among them the array is made again on every pass.
  bool_t plain = TRUE;
  T top = T(0);
  uint64_t placed = 0;
  bool_t ordered = TRUE;
  ItemPrefetch<T> prefetch;
  for (uint64_t i = 0; i < count; ++i) {
    if (i + ItemPrefetch<T>::AHEAD < count) {
      prefetch.ask(items[i + ItemPrefetch<T>::AHEAD]);
    }
    IViewItem<T>* item = static_cast<IViewItem<T>*>(items[i]);
    if (item == nullptr) {
      out[i] = {T(0), T(0), top, FALSE};
      continue;
    }
    plain = plain && typeid(*items[i]) == typeid(ViewItem<T>);
    if (item->isHidden()) {
      out[i] = {T(0), T(0), top, FALSE};
      continue;
    }
    const ItemBoundary<T>& boundary = item->getItemBoundary();
    prefetch.learn(item, boundary);
    const T w = clampTo(boundary.m_addContentWidth ? item->getUnfoldedSize().width : boundary.m_fixedSize.width,
                        boundary.m_minWidth, boundary.m_maxWidth);
    const T h = clampTo(boundary.m_addContentHeight ? item->getUnfoldedSize().height : boundary.m_fixedSize.height,
                        boundary.m_minHeight, boundary.m_maxHeight);
    out[i] = {w, h, top, TRUE};
    ordered = ordered && h >= T(0);
    top = top + h;
    ++placed;
  }
  *m_fields.m_sizesSum = {top, placed, ordered};
  *m_fields.m_sizesStamp = stamp;
  *m_fields.m_sizesCurrent = plain;
}

template <typename T>
void ContainerViewLayout<T>::place(PlacedItems<T>& p_placed, T& p_finalY, size_t& p_sized) {
  refreshSizes();
  const Vector2<T>& offset = m_container->getOffsetPosition();
  const bool_t marginNewline = m_container->isMarginNewline();
  const T limit = m_container->getMaxHorizontalSpace() + m_marginLeft;
  const T x0 = m_marginLeft - offset.x;
  T x = x0;
  T y = m_marginTop - offset.y;
  T rowHeight = T(0);
  const uint64_t count = m_fields.m_unfoldedViewItems->getSize();
  // Nothing below changes the list, so its storage stays where it is for the whole walk.
  IObject* const* const items = m_fields.m_unfoldedViewItems->getData();
  const auto* const sizes = m_fields.m_sizes->getData();
  const T width = m_rect.width;
  const T height = m_rect.height;
  const auto& sum = *m_fields.m_sizesSum;
  if (m_viewMode != ViewModeEnum::ICONS && sum.m_ordered) {
    // Each row's place is the first row's plus the heights above it, which only grow down the
    // list: the first row whose bottom reaches the top edge is found by halving, and the walk
    // stops at the first row below the bottom edge.
    const T y0 = y;
    const auto reaches = [&](uint64_t p_index) {
      return (y0 + sizes[p_index].m_top) + sizes[p_index].m_height >= T(0);
    };
    uint64_t low = 0;
    uint64_t high = count;
    while (low < high) {
      const uint64_t middle = low + (high - low) / 2;
      if (reaches(middle)) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    // A rounding at the edge could leave a row before the one found that reaches it too.
    while (low > 0 && reaches(low - 1)) {
      --low;
    }
    for (uint64_t i = low; i < count; ++i) {
      if (!sizes[i].m_placed) {
        continue;
      }
      const T top = y0 + sizes[i].m_top;
      if (!(top <= height)) {
        break;
      }
      if (top + sizes[i].m_height >= T(0)) {
        p_placed.push(static_cast<IViewItem<T>*>(items[i]), Rect<T>(x0, top, sizes[i].m_width, sizes[i].m_height));
      }
    }
    p_sized += sum.m_placed;
    p_finalY = y0 + sum.m_height;
    return;
  }
  if (m_viewMode != ViewModeEnum::ICONS) {
    // The rows on screen are gathered a batch at a time by a walk that calls nothing, so that the
    // running position stays in a register, and recorded after each batch.
    struct Hit {
      uint64_t m_index;
      T m_y;
    };
    constexpr size_t BATCH = 64;
    Hit hits[BATCH];
    uint64_t i = 0;
    while (i < count) {
      size_t found = 0;
      for (; i < count && found < BATCH; ++i) {
        if (!sizes[i].m_placed) {
          continue;
        }
        ++p_sized;
        const T h = sizes[i].m_height;
        if (y + h >= T(0) && y <= height) {
          hits[found++] = {i, y};
        }
        y = y + h;
      }
      for (size_t k = 0; k < found; ++k) {
        const auto& size = sizes[hits[k].m_index];
        p_placed.push(static_cast<IViewItem<T>*>(items[hits[k].m_index]),
                      Rect<T>(x0, hits[k].m_y, size.m_width, size.m_height));
      }
    }
    p_finalY = y;
    return;
  }
  for (uint64_t i = 0; i < count; ++i) {
    if (!sizes[i].m_placed) {
      continue;
    }
    const T w = sizes[i].m_width;
    const T h = sizes[i].m_height;
    rowHeight = std::max(h, rowHeight);
    const T next = x + w;
    const bool_t wraps = marginNewline ? next > width - m_marginRight : next > limit;
    T left;
    if (wraps) {
      y = y + rowHeight;
      rowHeight = T(0);
      left = x0;
      x = x0 + w;
    } else {
      left = x;
      x = next;
    }
    if (x >= T(0) && left <= width && y + h >= T(0) && y <= height) {
      p_placed.push(static_cast<IViewItem<T>*>(items[i]), Rect<T>(left, y, w, h));
    }
    if (i + 1 == count) {
      y = y + h;
    }
  }
  p_finalY = y;
  p_sized = p_placed.size();
}

// Whether the map holds an entry for each placed item and no other, in the placed order.
template <typename T>
bool_t holdsInPlacedOrder(IHashMapOfObjects<GUID_t>* p_map, const PlacedItems<T>& p_placed) {
  if (p_map->getSize() != p_placed.size()) {
    return FALSE;
  }
  auto entry = p_map->begin();
  for (size_t i = 0; i < p_placed.size(); ++i, ++entry) {
    if (!(entry->m_first == p_placed[i].m_item->getGUID())) {
      return FALSE;
    }
  }
  return TRUE;
}

template <typename T>
void ContainerViewLayout<T>::attachElements(const PlacedItems<T>& p_placed) {
  IHashMapOfObjects<GUID_t>*& result = *m_fields.m_unfoldedElements;
  if (result == nullptr) {
    IHashMapOfObjects<GUID_t>* m_unfoldedElements = zor_createObject<IHashMapOfObjects<GUID_t>>();
    ZOR_ASSERT(m_unfoldedElements != NULL);
    result = m_unfoldedElements;
  }
  // The last pass's elements of the items placed again go to the back in the placed order; the
  // others stay in front, where the items without an element take theirs from. When the pass
  // places the last one's items in the same order (a steady frame), that leaves every entry where
  // it is: none is taken out and put back.
  const uint64_t before = result->getSize();
  const bool_t steady = holdsInPlacedOrder(result, p_placed);
  uint64_t kept = steady ? before : 0;
  for (size_t i = 0; !steady && i < p_placed.size(); ++i) {
    const GUID_t& guid = p_placed[i].m_item->getGUID();
    auto itm = result->find(guid);
    if (itm == result->end()) {
      continue;
    }
    IObject* element = itm->m_second;
    ZOR_ASSERT(itm->m_second != NULL);
    element->addRef();
    (void)result->remove(itm);
    (void)result->pushBack(guid, element, nullptr);
    element->release();
    ++kept;
  }
  m_leftovers = kept < before ? before - kept : 0;
  const bool_t rows = m_viewMode == ViewModeEnum::ROWS;
  auto entry = result->begin();
  for (size_t i = 0; i < p_placed.size(); ++i) {
    IViewItem<T>* item = p_placed[i].m_item;
    const Rect<T>& r = p_placed[i].m_rect;
    const GUID_t& guid = item->getGUID();
    IInstanceElement2D<T>* element = nullptr;
    auto itm = steady ? entry++ : result->find(guid);
    if (steady) {
      // The map holds only the instance elements the passes made.
      element = asInstance<T>(itm->m_second);
      ZOR_ASSERT(element != NULL);
    } else if (itm != result->end()) {
      element = asInstance<T>(itm->m_second);
      ZOR_ASSERT(itm->m_second != NULL);
      element->addRef();
      (void)result->remove(itm);
    } else {
      // An element whose item left the screen serves an item of the same template.
      const GUID_t& templateGUID = item->getAspectTemplate().getGUID();
      auto candidate = result->begin();
      for (uint64_t k = 0; k < m_leftovers; ++k, ++candidate) {
        ZOR_ASSERT(candidate->m_second != NULL);
        IInstanceElement2D<T>* old = asInstance<T>(candidate->m_second);
        if (old != nullptr && old->getReference().getGUID() == templateGUID) {
          element = old;
          element->addRef();
          element->getInstanceElement2DReserved()->setViewItem(item);
          (void)result->remove(candidate);
          --m_leftovers;
          item->setDirty(TRUE);
          break;
        }
      }
    }
    if (element == nullptr) {
      IObject* bound = templateOf(item);
      IInstanceElement2D<T>* prototype = bound != nullptr ? prototypeOf(bound, item) : nullptr;
      if (prototype == nullptr) {
        continue;
      }
      element = cloneFor(item, bound, prototype, TRUE);
      element->getInstanceElement2DReserved()->setViewItem(item);
      item->setDirty(TRUE);
    }
    const bool_t dirty = item->isDirty();
    if (dirty) {
      element->setName(item->getName());
      element->setIndex(item->getIndex());
      element->setEnabled(item->isEnabled());
      element->setVisible(item->isVisible());
      element->setStretchToBoundary(FALSE);
      element->setParent(m_itemsContainer);
    }
    const ItemBoundary<T>& boundary = item->getItemBoundary();
    const T indent = static_cast<T>(kIndentPerLevel * item->getTreeDepth() + kIndentPad);
    if (rows && boundary.m_fitColumnWidth) {
      element->setBoundary(layoutBoundary<T>(Rect<T>(r.x + boundary.m_marginLeft - m_marginLeft,
                                                     r.y + boundary.m_marginTop, -boundary.m_marginRight, r.height),
                                             PositionXAnchorEnum::LEFT, PositionYAnchorEnum::TOP,
                                             SizeWidthAnchorEnum::RIGHT, SizeHeightAnchorEnum::HEIGHT));
      if (m_indentation && dirty) {
        (void)element->setAspectVariableValueFloat(lookNames().m_indent, static_cast<float>(indent));
      }
    } else {
      T left = r.x + boundary.m_marginLeft;
      if (rows && m_indentation) {
        left += indent;
      }
      element->setBoundary(layoutBoundary<T>(Rect<T>(left, r.y + boundary.m_marginTop, r.width, r.height),
                                             PositionXAnchorEnum::LEFT, PositionYAnchorEnum::TOP,
                                             SizeWidthAnchorEnum::WIDTH, SizeHeightAnchorEnum::HEIGHT));
    }
    if (dirty) {
      (void)element->setSelectedAspectFeature(item->getSelectedAspectFeature());
      (void)element->setSelectedAspectState(item->getSelectedAspectState());
      (void)element->setSelectedAspectAction(item->getSelectedAspectAction());
      if (item->updateInstanceElementToMatchItem(element) && item->copyAspectVariablesToInstanceElement(element)) {
        item->setDirty(FALSE);
      }
    }
    if (!steady) {
      (void)result->pushBack(guid, element, nullptr);
      element->release();
    }
  }
}

template <typename T>
void ContainerViewLayout<T>::finish(IElement2D<T>* p_target, T p_finalY, size_t p_sized) {
  for (bool_t* flag : m_fields.m_lookFlags) {
    *flag = FALSE;
  }
  *m_fields.m_sizeOnScreen =
      RectSize<T>(m_rect.width - m_marginLeft - m_marginRight, m_rect.height - m_marginTop - m_marginBottom);
  const T contentHeight = p_finalY + m_container->getOffsetPosition().y - m_marginTop;
  const T measured = static_cast<T>(*m_fields.m_measuredItemWidth);
  *m_fields.m_maxSize = RectSize<T>(measured, contentHeight);
  // Rows are averaged over every row the content height adds up, not only those on screen: a
  // list scrolled by its average row (the wheel, the scroll bar's step) moves by one row.
  *m_fields.m_averageSize = RectSize<T>(measured, p_sized != 0 ? contentHeight / static_cast<T>(p_sized) : T(1));
  // The elements no placed item took go away.
  IHashMapOfObjects<GUID_t>* result = *m_fields.m_unfoldedElements;
  for (; m_leftovers > 0; --m_leftovers) {
    auto first = result->begin();
    (void)result->remove(first);
  }
  if (p_target == nullptr) {
    return;
  }
  if (m_targetResized) {
    ContainerViewElement2D<T>::resetTransformUpdated(p_target);
    ITreeNodeListOfObjects* grandParent = p_target->getParent(2);
    ITreeNodeListOfObjects* parentNode = grandParent != nullptr ? p_target->getParent(1) : nullptr;
    IElement2D<T>* parent = asElement<T>(parentNode);
    m_updateTransform(m_compositor, m_canvas, p_target, parent, m_rect, TRUE, FALSE);
    if (parentNode != nullptr) {
      parentNode->release();
    }
    if (grandParent != nullptr) {
      grandParent->release();
    }
  }
  p_target->release();
}

}  // namespace

template <typename T>
void ContainerViewElement2D<T>::unfoldElementsOnScreen(ICanvasReserved<T>* p_canvas, const Rect<T>& p_rect,
                                                       IElement2D<T>* p_itemsContainer, IObject* p_compositor,
                                                       UpdateItemReference_FUNC<T> p_updateReference,
                                                       UpdateItemTransform_FUNC<T> p_updateTransform) {
  Level& level = this->getLevel();
  ZOR_ASSERT_SEQUENCE(level.m_sequence);
  if (p_canvas == nullptr) {
    ZOR_LOG_WARN("Canvas reserved is NULL");
    return;
  }
  if (p_itemsContainer == nullptr) {
    ZOR_LOG_WARN("Items container is NULL");
    return;
  }
  if (p_compositor == nullptr) {
    ZOR_LOG_WARN("Compositor is NULL");
    return;
  }
  if (p_updateReference == nullptr) {
    ZOR_LOG_WARN("Update reference callback is NULL");
    return;
  }
  if (p_updateTransform == nullptr) {
    ZOR_LOG_WARN("Update transform callback is NULL");
    return;
  }
  if (level.m_unfoldedViewItems == nullptr) {
    if (level.m_unfoldedElements != nullptr) {
      level.m_unfoldedElements->release();
      level.m_unfoldedElements = nullptr;
      level.m_tempContainerSizeOnScreen = RectSize<T>(p_rect.width, p_rect.height);
      level.m_tempMaxContainerSize = RectSize<T>(T(0), T(0));
      level.m_tempAverageItemSize = RectSize<T>(T(0), T(0));
    }
    return;
  }
  const LayoutFields<T> fields = {
      level.m_unfoldedViewItems,
      &level.m_unfoldedElements,
      &level.m_precalculatedElements,
      &level.m_measuredItemWidth,
      &level.m_layoutChanged,
      {&level.m_itemTextFontChanged, &level.m_itemTextColorChanged, &level.m_itemBackgroundChanged,
       &level.m_itemOutOfFocusTextColorChanged, &level.m_itemOutOfFocusBackgroundChanged,
       &level.m_itemMouseOnTextColorChanged, &level.m_itemMouseOnBackgroundChanged,
       &level.m_itemSelectedTextColorChanged, &level.m_itemSelectedBackgroundChanged,
       &level.m_itemSelectedOutOfFocusTextColorChanged, &level.m_itemSelectedOutOfFocusBackgroundChanged,
       &level.m_itemSelectedMouseOnTextColorChanged, &level.m_itemSelectedMouseOnBackgroundChanged},
      &level.m_tempContainerSizeOnScreen,
      &level.m_tempMaxContainerSize,
      &level.m_tempAverageItemSize,
      &level.m_unfoldedSizes,
      &level.m_unfoldedSizesSum,
      &level.m_unfoldedSizesStamp,
      &level.m_unfoldedSizesCurrent,
  };
  ContainerViewLayout<T> layout(outer(), fields, p_canvas, p_rect, p_itemsContainer, p_compositor, p_updateReference,
                                p_updateTransform);
  layout.run();
}

template void ContainerViewElement2D<float>::unfoldElementsOnScreen(ICanvasReserved<float>*, const Rect<float>&,
                                                                    IElement2D<float>*, IObject*,
                                                                    UpdateItemReference_FUNC<float>,
                                                                    UpdateItemTransform_FUNC<float>);
template void ContainerViewElement2D<double>::unfoldElementsOnScreen(ICanvasReserved<double>*, const Rect<double>&,
                                                                     IElement2D<double>*, IObject*,
                                                                     UpdateItemReference_FUNC<double>,
                                                                     UpdateItemTransform_FUNC<double>);

}  // namespace zor
