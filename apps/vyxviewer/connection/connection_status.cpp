#include "apps/vyxviewer/connection/connection_status.h"

#include <cstring>

#include "apps/vyxviewer/clipboard/clipboard_exchange.h"
#include "apps/vyxviewer/connection/about_form.h"
#include "apps/vyxviewer/connection/certificate_question.h"
#include "apps/vyxviewer/connection/connection_start.h"
#include "apps/vyxviewer/display/page_scaling.h"
#include "apps/vyxviewer/frames/main_loop.h"
#include "apps/vyxviewer/input/keyboard_input.h"
#include "apps/vyxviewer/menus/streaming_settings.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_common/system/i_window.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx {

using namespace zor;

namespace {

// Shown on the host page when the server ends the connection while the person is still on the
// credentials page.
const char* const kServerClosedDuringCredentials = "The server closed the connection before the credentials were given";
// How often the credentials wait looks whether the server is still there.
constexpr uint32_t kCredentialsWatchMilliseconds = 100;

const ColorRGBA<float> kLightBackground(193.0f / 255.0f, 207.0f / 255.0f, 253.0f / 255.0f, 1.0f);
const ColorRGBA<float> kDarkBackground(24.0f / 255.0f, 38.0f / 255.0f, 48.0f / 255.0f, 1.0f);

// The widgets are looked up in the whole tree of a page or form.
template <typename W>
W* findWidget(IElement2D<float>* p_root, const char* p_name, uint32_t p_index) {
  return p_root != nullptr ? dynamic_cast<W*>(p_root->findByNameAndIndex(String(p_name), p_index, TRUE)) : nullptr;
}

IElement2D<float>* rootOf(IGuiPage<float>* p_page) {
  return p_page != nullptr ? p_page->getMutableRoot(FALSE) : nullptr;
}

String textOf(ITextBoxWidget<float>* p_box) {
  const String* text = p_box != nullptr ? p_box->getText() : nullptr;
  return text != nullptr ? *text : String();
}

void setText(IElement2D<float>* p_root, const char* p_name, uint32_t p_index, const String& p_text) {
  if (ITextBoxWidget<float>* box = findWidget<ITextBoxWidget<float>>(p_root, p_name, p_index)) {
    box->setText(p_text);
  }
}

// The box holds p_text with the caret after it, so that what a person types next follows the text.
void setTextCaretAtEnd(IElement2D<float>* p_root, const char* p_name, uint32_t p_index, const String& p_text) {
  if (ITextBoxWidget<float>* box = findWidget<ITextBoxWidget<float>>(p_root, p_name, p_index)) {
    box->setText(String());
    box->insertString(p_text);
  }
}

void setFocus(IElement2D<float>* p_root, const char* p_name, uint32_t p_index, bool_t p_focused) {
  if (ITextBoxWidget<float>* box = findWidget<ITextBoxWidget<float>>(p_root, p_name, p_index)) {
    box->setOutOfFocus(p_focused ? FALSE : TRUE, p_focused);
  }
}

// The box takes the keys from the first frame that shows the host page: the callback runs as that
// frame ends, before the window's next events are handed out. Keys handed out before that frame
// were typed while another page still showed (the remote picture, a connection lost as they were
// typed) and stay out of the box; what comes once the page is on the screen, however slowly the
// frames come, a Return among it, reaches the box.
void focusHostBoxOnceDrawn(RefCountedData*) {
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  LockGuard<RecursiveMutex> lock(viewer->m_guiMutex);
  IGuiPage<float>* host = viewer->m_guiPages[kHostPage];
  if (host != nullptr && viewer->m_currentGuiPage == host) {
    setFocus(rootOf(host), "TextBox", 0, TRUE);
  }
}

// An error label shows the connection's last-error text and hides while there is none.
void setErrorLabel(IElement2D<float>* p_root, const char* p_name, const String& p_error) {
  if (ITextBoxWidget<float>* label = findWidget<ITextBoxWidget<float>>(p_root, p_name, 0)) {
    label->setText(p_error);
    label->setHidden(p_error.getLength() == 0 ? TRUE : FALSE);
  }
}

// The part of a widget's name before its first dot.
bool_t baseNameIs(IWidget<float>* p_widget, const char* p_base) {
  const char* name = p_widget->getName().getData();
  const char* dot = name != nullptr ? strchr(name, '.') : nullptr;
  const size_t length = dot != nullptr ? static_cast<size_t>(dot - name) : (name != nullptr ? strlen(name) : 0);
  return length == strlen(p_base) && (length == 0 || strncmp(name, p_base, length) == 0) ? TRUE : FALSE;
}

void setBackground(Viewer& p_viewer, const ColorRGBA<float>& p_color) {
  LockGuard<RecursiveMutex> lock(p_viewer.m_guiMutex);
  p_viewer.m_backgroundColor = p_color;
}

// The host text committed or its connect button clicked: an attempt starts from the wait page.
void connectToHost(Viewer& p_viewer, const String& p_host) {
  {
    LockGuard<RecursiveMutex> lock(p_viewer.m_guiMutex);
    p_viewer.m_remoteHost = p_host;
  }
  if (p_host.getLength() == 0) {
    return;
  }
  setBackground(p_viewer, kLightBackground);
  selectGuiPage(p_viewer, kWaitPage);
  // The task only joins the previous attempt's thread and starts the next, so it runs on the
  // main thread.
  p_viewer.m_taskQueue.pushBackNewTask(&asyncStartNewConnection, nullptr, FALSE, 0);
}

// The trust form p_widget belongs to, or null.
RefPtr<IFormWindowWidget<float>> enclosingCertForm(IWidget<float>* p_widget) {
  RefPtr<IWidget<float>> widget = RefPtr<IWidget<float>>::share(p_widget);
  // Forms are shallow; the bound only guards against a broken tree.
  for (int depth = 0; widget.get() != nullptr && depth < 256; ++depth) {
    if (widget->getName() == kCertFormWindowName) {
      if (IFormWindowWidget<float>* form = dynamic_cast<IFormWindowWidget<float>*>(widget.get())) {
        return RefPtr<IFormWindowWidget<float>>::share(form);
      }
    }
    // The parent comes with a reference of its own.
    widget = RefPtr<IWidget<float>>::adopt(widget->getParentWidget(1));
  }
  return RefPtr<IFormWindowWidget<float>>();
}

// The number of the question whose form holds p_widget; 0 outside a trust form.
uint32_t questionNumberOf(IWidget<float>* p_widget) {
  RefPtr<IFormWindowWidget<float>> form = enclosingCertForm(p_widget);
  return form.get() != nullptr ? form->getIndex() : 0;
}

// The trust form's "always" box, read before the answer: a form without it keeps no trust.
bool_t alwaysTrustChecked(IWidget<float>* p_okButton) {
  RefPtr<IFormWindowWidget<float>> form = enclosingCertForm(p_okButton);
  IElement* found = form.get() != nullptr ? form->findByNameAndIndex(String("AlwaysCheckBox"), 0, TRUE) : nullptr;
  IButtonWidget<float>* box = dynamic_cast<IButtonWidget<float>*>(found);
  if (box == nullptr) {
    ZOR_LOG_WARN("The certificate form has no check box \"AlwaysCheckBox\": the certificate is trusted once");
    return FALSE;
  }
  return box->getStatus() == ButtonWidgetStatusEnum::CHECK ? TRUE : FALSE;
}

enum class CredentialsWaitEnum { COMMITTED, VIEWER_ENDING, SERVER_CLOSED };

// The status handler's credentials wait: until the page commits them, the viewer ends, or the
// server closes the connection, which a person who has not typed yet learns at once.
CredentialsWaitEnum waitForCredentials(Viewer& p_viewer, IClientToServerRemoteConnection* p_connection) {
  for (;;) {
    if (p_viewer.m_quitFlag.get() != 0) {
      return CredentialsWaitEnum::VIEWER_ENDING;
    }
    if (p_viewer.m_credentialsCommitted.get() != 0) {
      return CredentialsWaitEnum::COMMITTED;
    }
    if (serverHasClosed(p_viewer, p_connection)) {
      return CredentialsWaitEnum::SERVER_CLOSED;
    }
    (void)p_viewer.m_credentialsEvent.tryWait(kCredentialsWatchMilliseconds);
  }
}

// Off the running page no connection's figures are current: the caption is the window's name
// again.
void restorePlainCaption(Viewer& p_viewer) {
  {
    LockGuard<RecursiveMutex> lock(p_viewer.m_guiMutex);
    if (p_viewer.m_currentGuiPage == nullptr || p_viewer.m_currentGuiPage == p_viewer.m_guiPages[kRunningPage]) {
      return;
    }
  }
  LockGuard<RecursiveMutex> lock(p_viewer.m_windowMutex);
  if (p_viewer.m_window != nullptr && p_viewer.m_window->getCaption() != String(kViewerCaption)) {
    p_viewer.m_window->setCaption(String(kViewerCaption));
    p_viewer.m_window->updateCaption();
  }
}

}  // namespace

void asyncShowCurrentGuiPage(AsyncData*, TaskQueue*) {
  Viewer* viewer = Viewer::current();
  if (viewer != nullptr) {
    showCurrentGuiPage(*viewer);
  }
}

void showCurrentGuiPage(Viewer& p_viewer) {
  Viewer* viewer = &p_viewer;
  // Before the GUI mutex: the scale reads the window first.
  applyPageScaling(*viewer);
  restorePlainCaption(*viewer);
  LockGuard<RecursiveMutex> lock(viewer->m_guiMutex);
  // A connection has just reached the running page: its figures start afresh, shown at its first
  // frame.
  if (viewer->m_currentGuiPage != nullptr && viewer->m_currentGuiPage == viewer->m_guiPages[kRunningPage]) {
    restartMetrics(*viewer);
  }
  if (viewer->m_compositorEngine != nullptr) {
    viewer->m_compositorEngine->setSceneRect(Rect<double>(0, 0, 1600, 900));
  }
  zor::bool_t newlyShown = FALSE;
  if (viewer->m_guiEngine2D != nullptr) {
    newlyShown = viewer->m_guiEngine2D->getCurrentGuiPage(FALSE) != static_cast<IScene*>(viewer->m_currentGuiPage);
    viewer->m_guiEngine2D->setCurrentGuiPage(viewer->m_currentGuiPage);
  }
  IGuiPage<float>* host = viewer->m_guiPages[kHostPage];
  if (newlyShown && host != nullptr && viewer->m_currentGuiPage == host) {
    // The box kept its focus from the page's last showing: it would take keys meant for the
    // remote desktop before the page is drawn. A page already shown keeps its box as it is.
    setFocus(rootOf(host), "TextBox", 0, FALSE);
    (void)viewer->m_guiEngine2D->queueGraphicsFeedback(&focusHostBoxOnceDrawn, nullptr);
  }
  // The request made with the choice may already have been spent on a turn that drew the old
  // page (a connection lost while frames were coming): the page taken is drawn in the next.
  viewer->m_redrawFlag.exchange(1);
  viewer->m_mainLoopEvent.signal();
}

void selectGuiPage(Viewer& p_viewer, uint32_t p_index) {
  ZOR_ASSERT(p_index < 4);
  {
    LockGuard<RecursiveMutex> lock(p_viewer.m_guiMutex);
    IGuiPage<float>* page = p_viewer.m_guiPages[p_index];
    p_viewer.m_currentGuiPage = page;
    IElement2D<float>* root = rootOf(page);
    if (p_index == kHostPage || p_index == kCredentialsPage) {
      RefPtr<IClientToServerRemoteConnection> connection = p_viewer.connection();
      const String error = connection.get() != nullptr ? connection->getLastError() : String();
      if (p_index == kHostPage) {
        setTextCaretAtEnd(root, "TextBox", 0, p_viewer.m_remoteHost);
        setErrorLabel(root, "ConnectionErrorLabel", error);
      } else {
        setText(root, "TextBox", 0, p_viewer.m_remoteUsername);
        setText(root, "TextBox", 1, p_viewer.m_remotePassword);
        setErrorLabel(root, "AuthErrorLabel", error);
      }
    }
  }
  // The engines belong to the main thread, which takes the page in its next turn.
  p_viewer.m_taskQueue.pushBackNewTask(&asyncShowCurrentGuiPage, nullptr, FALSE, 0);
  p_viewer.m_mainLoopEvent.signal();
  p_viewer.m_redrawFlag.exchange(1);
}

bool_t connectionEventStatus(IClientToServerRemoteConnection* p_connection, uint32_t p_status) {
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return TRUE;
  }
  switch (p_status) {
    case 1: {
      if (viewer->m_clipboardManager != nullptr && viewer->m_clipboardManager->getUserData() == p_connection) {
        viewer->m_clipboardManager->setUserData(nullptr);
      }
      // An item the ended connection left half sent must not stop the next local copies.
      resetClipboardExchange(*viewer);
      setBackground(*viewer, kLightBackground);
      {
        LockGuard<RecursiveMutex> lock(viewer->m_guiMutex);
        viewer->m_lastUsername = viewer->m_remoteUsername;
        viewer->m_remoteUsername = String();
        viewer->m_remotePassword = String();
      }
      selectGuiPage(*viewer, kHostPage);
      // Keys held when the line went were let go on the host page, where nothing is forwarded.
      forgetRecordedKeys(*viewer);
      {
        LockGuard<RecursiveMutex> lock(viewer->m_connectedMonitorMutex);
        if (viewer->m_connectedMonitor != nullptr) {
          viewer->m_connectedMonitor->release();
          viewer->m_connectedMonitor = nullptr;
        }
      }
      return TRUE;
    }
    case 2: {
      setBackground(*viewer, kLightBackground);
      viewer->m_credentialsCommitted.exchange(0);
      {
        LockGuard<RecursiveMutex> lock(viewer->m_guiMutex);
        // After a disconnection the last attempt's user name; when the server refused the
        // credentials just committed, the user name tried stays.
        if (viewer->m_remoteUsername.getLength() == 0) {
          viewer->m_remoteUsername = viewer->m_lastUsername;
        }
        viewer->m_remotePassword = String();
      }
      selectGuiPage(*viewer, kCredentialsPage);
      const CredentialsWaitEnum waited = waitForCredentials(*viewer, p_connection);
      if (waited == CredentialsWaitEnum::SERVER_CLOSED) {
        ZOR_LOG_WARN("The server closed the connection while the credentials were asked for");
        // A refusal the server ended the connection after is the reason already given.
        if (p_connection->getLastError().getLength() == 0) {
          p_connection->setLastError(String(kServerClosedDuringCredentials));
        }
        // The connection ends without a word of its own once its question is declined.
        (void)connectionEventStatus(p_connection, 1);
      }
      return waited == CredentialsWaitEnum::COMMITTED ? TRUE : FALSE;
    }
    case 3:
      setBackground(*viewer, kLightBackground);
      selectGuiPage(*viewer, kWaitPage);
      return TRUE;
    case 4:
      setBackground(*viewer, kDarkBackground);
      viewer->m_taskQueue.pushBackNewTask(&asyncUpdateStreamingSettingsMenu, nullptr, FALSE, 0);
      selectGuiPage(*viewer, kRunningPage);
      return TRUE;
    default:
      return TRUE;
  }
}

void widgetEventChangeValue(IWidget<float>* p_widget) {
  ZOR_LOG_DEBUG("Change value on widget: Name: %s, Index: %d", zor_escapeLogText(p_widget->getName()).getData(),
                static_cast<int>(p_widget->getIndex()));
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  IGuiPage<float>* page = nullptr;
  {
    LockGuard<RecursiveMutex> lock(viewer->m_guiMutex);
    page = viewer->m_currentGuiPage;
  }
  if (page == nullptr || p_widget->getClassGUID() != ZOR_TEXT_BOX_WIDGET_CLASS_GUID || !baseNameIs(p_widget, "TextBox")) {
    return;
  }
  ITextBoxWidget<float>* box = dynamic_cast<ITextBoxWidget<float>*>(p_widget);
  if (box == nullptr) {
    return;
  }
  if (page == viewer->m_guiPages[kHostPage]) {
    connectToHost(*viewer, textOf(box));
    return;
  }
  if (page != viewer->m_guiPages[kCredentialsPage]) {
    return;
  }
  const uint32_t index = p_widget->getIndex();
  if (index > 1) {
    return;
  }
  String username;
  String password;
  {
    LockGuard<RecursiveMutex> lock(viewer->m_guiMutex);
    IElement2D<float>* root = rootOf(page);
    ITextBoxWidget<float>* other = findWidget<ITextBoxWidget<float>>(root, "TextBox", index == 0 ? 1 : 0);
    username = index == 0 ? textOf(box) : textOf(other);
    password = index == 1 ? textOf(box) : textOf(other);
    viewer->m_remoteUsername = username;
    viewer->m_remotePassword = password;
  }
  RefPtr<IClientToServerRemoteConnection> connection = viewer->connection();
  if (connection.get() != nullptr) {
    connection->setUsername(username);
    connection->setPassword(password);
  }
  viewer->m_credentialsCommitted.exchange(1);
  viewer->m_credentialsEvent.signal();
}

void widgetEventClick(IWidget<float>* p_widget, int32_t p_index) {
  ZOR_LOG_DEBUG("Click on widget: Name: %s, Index: %d", zor_escapeLogText(p_widget->getName()).getData(),
                static_cast<int>(p_index));
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  String hostText;
  {
    LockGuard<RecursiveMutex> lock(viewer->m_guiMutex);
    if (viewer->m_currentGuiPage == nullptr) {
      return;
    }
    ITextBoxWidget<float>* textBox = findWidget<ITextBoxWidget<float>>(rootOf(viewer->m_currentGuiPage), "TextBox", 0);
    if (textBox == nullptr || p_widget->getClassGUID() != ZOR_BUTTON_WIDGET_CLASS_GUID) {
      return;
    }
    hostText = textOf(textBox);
  }
  if (baseNameIs(p_widget, "Button")) {
    connectToHost(*viewer, hostText);
  } else if (baseNameIs(p_widget, "OkButton")) {
    const bool_t always = alwaysTrustChecked(p_widget);
    String fingerprint;
    // The waiting thread goes on at once; the trust is stored after.
    if (answerCertificateQuestion(*viewer, questionNumberOf(p_widget), TRUE, &fingerprint) && always) {
      trustCertificateForGood(*viewer, fingerprint);
    }
  } else if (baseNameIs(p_widget, "CancelButton")) {
    (void)answerCertificateQuestion(*viewer, questionNumberOf(p_widget), FALSE, nullptr);
  }
}

void widgetEventExit(IWidget<float>* p_widget) {
  ZOR_LOG_DEBUG("Exit on widget: Name: %s, Index: %d", zor_escapeLogText(p_widget->getName()).getData(),
                static_cast<int>(p_widget->getIndex()));
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  {
    LockGuard<RecursiveMutex> lock(viewer->m_guiMutex);
    if (viewer->m_currentGuiPage == nullptr) {
      return;
    }
  }
  if (p_widget->getName() == kCertFormWindowName) {
    (void)answerCertificateQuestion(*viewer, p_widget->getIndex(), FALSE, nullptr);
  } else if (p_widget->getName() == kAboutFormWindowName) {
    viewer->m_taskQueue.pushBackNewTask(&asyncCloseAboutFormWindow, nullptr, FALSE, 0);
  }
}

}  // namespace vyx
