#include "zor_project/views/container_view_element.h"

namespace zor {

// replaced by the layout pass
template <typename T>
void ContainerViewElement2D<T>::unfoldElementsOnScreen(ICanvasReserved<T>* p_canvas, const Rect<T>& p_rect,
                                                       IElement2D<T>* p_itemsContainer, IObject* p_compositor,
                                                       UpdateItemReference_FUNC<T> p_updateReference,
                                                       UpdateItemTransform_FUNC<T> p_updateTransform) {
  (void)p_canvas;
  (void)p_rect;
  (void)p_itemsContainer;
  (void)p_compositor;
  (void)p_updateReference;
  (void)p_updateTransform;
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
