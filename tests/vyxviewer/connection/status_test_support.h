// What the tests of the pages, the certificate question and the about form share: a window whose
// client size and scalings a case sets, a connection that keeps the error text and the credentials
// it is given, and the look-ups of the widgets a person sees on the viewer's pages.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/system/i_window.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_core/recording_fakes.h"
#include "zor_remote/fake_client_connection.h"

namespace vyx_status_test {

// A window of a chosen client size and scalings.
class SizedWindow : public zor_core_test::RecordingFake<zor::IWindow> {
 public:
  SizedWindow(double p_width, double p_height, double p_displayScaling = 1.0, double p_logicalToPixel = 1.0)
      : m_client(0, 0, p_width, p_height), m_displayScaling(p_displayScaling), m_logicalToPixel(p_logicalToPixel) {}
  const zor::Rect<double>& getClientRect() const override { return m_client; }
  double getDisplayScaling() const override { return m_displayScaling; }
  double getLogicalToPixelScaling() const override { return m_logicalToPixel; }
  double getPixelToOversizedScaling() const override { return 1.0; }

  zor::Rect<double> m_client;
  double m_displayScaling;
  double m_logicalToPixel;
};

// The connection as the pages see it: its last-error text, and the user names and passwords
// handed to it, in order. Any thread.
class RecordingConnection : public zor_remote_test::FakeClientConnection {
 public:
  const zor::String& getLastError() const override { return m_lastError; }
  void setLastError(const zor::String& p_error) override { m_lastError = p_error; }
  void setUsername(const zor::String& p_username) override {
    std::lock_guard<std::mutex> guard(m_credentialsMutex);
    m_usernames.push_back(p_username.getData());
  }
  void setPassword(const zor::String& p_password) override {
    std::lock_guard<std::mutex> guard(m_credentialsMutex);
    m_passwords.push_back(p_password.getData());
  }
  std::vector<std::string> usernames() {
    std::lock_guard<std::mutex> guard(m_credentialsMutex);
    return m_usernames;
  }
  std::vector<std::string> passwords() {
    std::lock_guard<std::mutex> guard(m_credentialsMutex);
    return m_passwords;
  }

  zor::String m_lastError;

 private:
  std::mutex m_credentialsMutex;
  std::vector<std::string> m_usernames;
  std::vector<std::string> m_passwords;
};

// Polls p_condition every 5 ms for at most p_seconds.
inline bool waitFor(const std::function<bool()>& p_condition, double p_seconds = 10.0) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(p_seconds);
  while (!p_condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// The number of the viewer's current page, -1 for none.
inline int currentPage(vyx::Viewer& p_viewer) {
  zor::LockGuard<zor::RecursiveMutex> lock(p_viewer.m_guiMutex);
  for (int i = 0; i < 4; ++i) {
    if (p_viewer.m_currentGuiPage != nullptr && p_viewer.m_currentGuiPage == p_viewer.m_guiPages[i]) {
      return i;
    }
  }
  return -1;
}

// The widget of that name and index anywhere under p_root, as W, or null.
template <typename W>
W* widgetIn(zor::IElement* p_root, const char* p_name, uint32_t p_index = 0) {
  return p_root != nullptr ? dynamic_cast<W*>(p_root->findByNameAndIndex(zor::String(p_name), p_index, TRUE))
                           : nullptr;
}

template <typename W>
W* widgetOn(vyx::Viewer& p_viewer, int p_page, const char* p_name, uint32_t p_index = 0) {
  zor::IGuiPage<float>* page = p_viewer.m_guiPages[p_page];
  return widgetIn<W>(page != nullptr ? page->getMutableRoot(FALSE) : nullptr, p_name, p_index);
}

inline std::string textOf(zor::ITextBoxWidget<float>* p_box) {
  const zor::String* text = p_box != nullptr ? p_box->getText() : nullptr;
  return text != nullptr && text->getData() != nullptr ? text->getData() : "";
}

// The trust form on page p_page, with a reference of the caller's, or null.
inline zor::IFormWindowWidget<float>* takeCertForm(vyx::Viewer& p_viewer, int p_page) {
  zor::LockGuard<zor::RecursiveMutex> lock(p_viewer.m_guiMutex);
  // Its index is the question's number.
  zor::IFormWindowWidget<float>* form =
      widgetOn<zor::IFormWindowWidget<float>>(p_viewer, p_page, "CertFormWindow", 0xFFFFFFFEu);
  if (form != nullptr) {
    form->addRef();
  }
  return form;
}

// The fingerprint openssl prints for the certificate at p_path, after "=".
inline std::string opensslFingerprint(const std::string& p_path) {
  std::string fingerprint;
  FILE* pipe = popen(("openssl x509 -noout -fingerprint -sha256 -in '" + p_path + "'").c_str(), "r");
  if (pipe == nullptr) {
    return fingerprint;
  }
  char line[512] = {};
  if (fgets(line, sizeof(line), pipe) != nullptr) {
    fingerprint = line;
  }
  pclose(pipe);
  const size_t equals = fingerprint.find('=');
  if (equals == std::string::npos) {
    return std::string();
  }
  fingerprint = fingerprint.substr(equals + 1);
  fingerprint.erase(fingerprint.find_last_not_of("\r\n") + 1);
  return fingerprint;
}

}  // namespace vyx_status_test
