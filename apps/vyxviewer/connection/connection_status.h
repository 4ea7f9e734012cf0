// The page the viewer shows follows the connection's status: the host page, the user name and
// password page, the wait page and the running page. The GUI engine's change-value, click and
// exit handlers turn what the person commits on those pages and on the forms into the host text,
// the credentials, a new connection attempt and the answer to the certificate question.
//
// The status handler runs on the connection's thread (or the start thread after a failed start)
// and only sets state and posts work: pages change under the GUI mutex, and the main loop is woken
// through its event. The widget handlers run on the main thread.
#pragma once

#include <cstdint>

#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/base/types.h"
#include "zor_common/zor_threading/task_queue.h"

namespace zor {
class IClientToServerRemoteConnection;
template <typename T>
class IWidget;
}  // namespace zor

namespace vyx {

// The page numbers of m_guiPages.
constexpr uint32_t kHostPage = 0;
constexpr uint32_t kCredentialsPage = 1;
constexpr uint32_t kWaitPage = 2;
constexpr uint32_t kRunningPage = 3;

// Makes page p_index current and fills its widgets: the host page gets the host text, the caret
// after it, and the connection's last-error text (hidden when empty); the credentials page the
// user name, the password and the same error text. Any thread: the GUI engine and the compositor,
// which belong to the main thread, take the page in a task of the main loop
// (asyncShowCurrentGuiPage).
void selectGuiPage(Viewer& p_viewer, uint32_t p_index);
// Hands the current page to the GUI engine and the screen rectangle to the compositor, and asks
// for the page to be drawn. A host page newly shown gives its box the keyboard, so that Return
// commits it at once, as the first frame that shows the page ends: keys typed before it showed
// stay out of the box, keys typed once it shows reach it. The running page starts the
// connection's figures afresh. Main thread; the task runs it there.
void showCurrentGuiPage(Viewer& p_viewer);
void asyncShowCurrentGuiPage(zor::AsyncData* p_data, zor::TaskQueue* p_taskQueue);

// The connection's status callback: 1 disconnected or the start failed (the host page), 2 the
// server asks for credentials (the credentials page; returns once they are committed, FALSE when
// the viewer is ending, or once the server closed the connection meanwhile, after the host page
// with the reason was chosen), 3 connecting or authenticating (the wait page), 4 connected (the
// running page). Other statuses change nothing.
zor::bool_t connectionEventStatus(zor::IClientToServerRemoteConnection* p_connection, uint32_t p_status);

// A text box committed its value (Return): the host text starts an attempt, the credentials go to
// the waiting connection.
void widgetEventChangeValue(zor::IWidget<float>* p_widget);
// A button was clicked: connect, or answer the certificate question.
void widgetEventClick(zor::IWidget<float>* p_widget, int32_t p_index);
// A form window's exit button: the certificate form rejects, the about form closes.
void widgetEventExit(zor::IWidget<float>* p_widget);

}  // namespace vyx
