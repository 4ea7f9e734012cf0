// GuiPage<T>: one screen of widgets, a canvas whose root element tree holds them. It adds nothing
// to the canvas but its class, so that a page file, the object factory and the GUI engine tell a
// page from any other canvas: everything shown, drawn, found and saved is the canvas's.
#pragma once

#include "zor_common/gui/i_gui_page.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/wrappers/w_canvas.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

template <typename T>
struct GuiPageLevel : StatelessLevelSteps {
  ZOR_CLASS_TEMPLATE_IDENTITY("GuiPage", ZOR_GUI_PAGE_CLASS_GUID, T)
};

template <typename T>
class GuiPage final : public WrapperLevelT<GuiPage<T>, WCanvasT<T, IGuiPage<T>, ICanvas<T>>, GuiPageLevel<T>> {
 public:
  GuiPageReserved<T>* getGuiPageReserved() const override { return this->getLevelReserved(); }
};

extern template class GuiPage<float>;
extern template class GuiPage<double>;

}  // namespace zor
