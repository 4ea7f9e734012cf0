/*
 * Starts a GUI engine's level with no engines, page or event handlers, and on release replaces its
 * four held references with null.
 */
#include "zor_gui/engine/gui_engine.h"

namespace zor {

void GuiEngineLevel::init_This() {
  m_compositorEngine = nullptr;
  m_illustratorEngine = nullptr;
  m_testerEngine = nullptr;
#define ZOR_GUI_ENGINE_HANDLER_CLEAR(p_x, p_name, p_type) m_widgetEvent##p_name = nullptr;
  // Expands once per listed handler, so one added to the list is cleared too.
  ZOR_GUI_ENGINE_HANDLERS(ZOR_GUI_ENGINE_HANDLER_CLEAR, ~)
#undef ZOR_GUI_ENGINE_HANDLER_CLEAR
  m_currentPage = nullptr;
}

void GuiEngineLevel::release_This() {
  zor_replaceHeld<ICompositorEngine>(m_compositorEngine, nullptr);
  zor_replaceHeld<IIllustratorEngine>(m_illustratorEngine, nullptr);
  zor_replaceHeld<ITesterEngine>(m_testerEngine, nullptr);
  zor_replaceHeld<IScene>(m_currentPage, nullptr);
}

}  // namespace zor
