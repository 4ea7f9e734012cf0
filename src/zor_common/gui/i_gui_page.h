// IGuiPage<T>: a GUI page, a canvas whose element tree holds the widgets; the viewer loads its
// pages from files and shows one at a time. It keeps nothing beyond the canvas. Its operations
// follow ICanvas's and their order is frozen.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using GuiPageReserved = ObjectReserved;

#define ZOR_GUI_PAGE_OPERATIONS(X) X(PLAIN, GuiPageReserved<T>*, getGuiPageReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IGuiPage, ICanvas<T>, ZOR_GUI_PAGE_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IGuiPage, "GuiPage", Gui, GUI_PAGE)
