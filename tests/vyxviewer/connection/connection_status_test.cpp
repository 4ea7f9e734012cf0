// The pages following the connection's status, what the person commits and clicks on them, the
// certificate question's form and its answers, and the about form: a viewer with the generated
// pages and forms, its GUI engine on a window of an X server of the test's own, and a recording
// connection.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "apps/vyxviewer/connection/about_form.h"
#include "apps/vyxviewer/connection/certificate_question.h"
#include "apps/vyxviewer/connection/connection_start.h"
#include "apps/vyxviewer/connection/connection_status.h"
#include "apps/vyxviewer/connection/server_address.h"
#include "apps/vyxviewer/frames/main_loop.h"
#include "apps/vyxviewer/pages/viewer_pages.h"
#include "apps/vyxviewer/resources/page_layout.h"
#include "apps/vyxviewer/state/viewer_state.h"
#include "vyxviewer/connection/status_test_support.h"
#include "vyxviewer/pages/viewer_pages_fixture.h"
#include "zor_common/graphics/device/i_draw_2d_rendering_layer.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/system/monitor_records.h"
#include "zor_remote/remote_module.h"

namespace vyx_connection_status_test {

using namespace vyx_status_test;
using zor::bool_t;
using zor::IButtonWidget;
using zor::IFormWindowWidget;
using zor::ITextBoxWidget;
using zor::RefPtr;
using zor::String;

const zor::ColorRGBA<float> kLight(193.0f / 255.0f, 207.0f / 255.0f, 253.0f / 255.0f, 1.0f);
const zor::ColorRGBA<float> kDark(24.0f / 255.0f, 38.0f / 255.0f, 48.0f / 255.0f, 1.0f);
const zor::ColorRGBA<float> kUnset(1.0f, 0.0f, 1.0f, 1.0f);

std::string colorText(const zor::ColorRGBA<float>& p_color) {
  return std::to_string(static_cast<int>(p_color.r * 255.0f + 0.5f)) + "," +
         std::to_string(static_cast<int>(p_color.g * 255.0f + 0.5f)) + "," +
         std::to_string(static_cast<int>(p_color.b * 255.0f + 0.5f));
}

std::string rectText(const zor::Rect<float>& p_rect) {
  char text[96];
  snprintf(text, sizeof(text), "(%g, %g) %gx%g", p_rect.x, p_rect.y, p_rect.width, p_rect.height);
  return text;
}

// The viewer as start-up leaves it once the GUI is attached, with a saved state of its own and a
// recording connection in the slot.
// A certificate question put on a thread of its own, as the connection start puts it, about a
// certificate whose details are "Issuer: test". A question still open when this goes is ended as
// the viewer's end ends it, so a failed check leaves no thread behind.
class AskedQuestion {
 public:
  AskedQuestion(vyx::Viewer& p_viewer, const std::string& p_fingerprint)
      : m_viewer(p_viewer), m_thread([this, p_fingerprint] {
          m_answer = vyx::askAboutUnknownCertificate(m_viewer, String(p_fingerprint.c_str()), String("Issuer: test"))
                         ? 1
                         : 0;
        }) {}
  ~AskedQuestion() {
    if (m_answer.load() == -1) {
      m_viewer.m_quitFlag.exchange(1);
      m_viewer.m_certificateAnswerEvent.signal();
    }
    m_thread.join();
  }
  AskedQuestion(const AskedQuestion&) = delete;
  AskedQuestion& operator=(const AskedQuestion&) = delete;

  // 1 trusted, 0 refused, awaited for up to p_seconds; -1 while it is still open then.
  int answer(double p_seconds = 10.0) {
    (void)waitFor([&] { return m_answer.load() != -1; }, p_seconds);
    return m_answer.load();
  }

 private:
  vyx::Viewer& m_viewer;
  std::atomic<int> m_answer{-1};
  std::thread m_thread;
};

class StatusPagesTest : public vyx_pages_test::ViewerPagesTest {
 protected:
  void SetUp() override {
    ViewerPagesTest::SetUp();
    ASSERT_TRUE(zor::remoteInitialize(m_appData));
    ASSERT_NO_FATAL_FAILURE(startScreen());
    ASSERT_TRUE(vyx::loadViewerPages(*m_viewer));
    vyx::attachViewerGui(*m_viewer);
    m_appData->m_userDataDirectory = String((m_directory + "/").c_str());
    vyx::registerViewerStateClass();
    vyx::loadApplicationState(m_viewer->m_stateMutex, m_viewer->m_vyxViewerState);
    ASSERT_NE(m_viewer->m_vyxViewerState, nullptr);
    m_connection = new RecordingConnection();
    m_connection->addRef();
    m_viewer->setConnection(m_connection);
  }
  void TearDown() override {
    if (m_sized != nullptr) {
      m_viewer->m_window = m_realWindow;
      m_sized->release();
    }
    ViewerPagesTest::TearDown();
    if (m_connection != nullptr) {
      m_connection->release();
    }
  }

  // The window the forms are placed in, in place of the real one until the case ends.
  void useWindow(double p_width, double p_height, double p_displayScaling = 1.0) {
    if (m_sized == nullptr) {
      m_realWindow = m_viewer->m_window;
    } else {
      m_sized->release();
    }
    m_sized = new SizedWindow(p_width, p_height, p_displayScaling);
    m_viewer->m_window = m_sized;
  }
  ITextBoxWidget<float>* box(int p_page, const char* p_name, uint32_t p_index = 0) {
    return widgetOn<ITextBoxWidget<float>>(*m_viewer, p_page, p_name, p_index);
  }
  bool engineShows(int p_page) {
    zor::IScene* shown = m_viewer->m_guiEngine2D->getCurrentGuiPage(FALSE);
    return shown != nullptr && shown == static_cast<zor::IScene*>(m_viewer->m_guiPages[p_page]);
  }
  // The tasks queued so far, run on this (the main) thread.
  void runTasks() { (void)m_viewer->m_taskQueue.flushAll(0); }
  // The trust form once the main thread has put it on the wait page (10 s at most), or null.
  RefPtr<IFormWindowWidget<float>> waitForCertForm() {
    RefPtr<IFormWindowWidget<float>> form;
    (void)waitFor([&] {
      runTasks();
      form = RefPtr<IFormWindowWidget<float>>::adopt(takeCertForm(*m_viewer, 2));
      return form.get() != nullptr;
    });
    return form;
  }
  std::string stateFile() const { return m_directory + "/state.xml"; }
  bool trusted(const std::string& p_fingerprint) {
    zor::LockGuard<zor::RecursiveMutex> lock(m_viewer->m_stateMutex);
    return m_viewer->m_vyxViewerState->getLevel().m_trustedCertificates.check(String(p_fingerprint.c_str())) != 0;
  }
  static std::string readAll(const std::string& p_path) {
    std::ifstream in(p_path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // One turn of the engine as the main loop makes it: the page's step, its drawing and the hit
  // test at the pointer.
  void turnEngine() {
    zor::IScreenGuiEngine* engine = m_viewer->m_guiEngine2D;
    EXPECT_TRUE(engine->beginIteration());
    zor::IDraw2DRenderingLayer* layer = m_cairoContext->beginDraw2DRenderingLayer(nullptr, zor::Draw2DEnvironment());
    EXPECT_TRUE(engine->drawPage());
    m_cairoContext->endDraw2DRenderingLayer();
    engine->endIteration();
    EXPECT_TRUE(m_cairoContext->beginFrameRendering(zor::ColorRGBA<float>(1, 1, 1, 1), 1.0f));
    if (layer != nullptr) {
      m_cairoContext->draw2DRenderingLayer(layer);
      layer->release();
    }
    m_cairoContext->endFrameRendering(TRUE);
    EXPECT_TRUE(engine->solvePhysics(m_pointerX, m_pointerY));
  }
  // A left click at (p_x, p_y) through the window's handlers, which the engine serves.
  void clickAt(float p_x, float p_y) {
    m_pointerX = static_cast<int32_t>(p_x);
    m_pointerY = static_cast<int32_t>(p_y);
    m_window->getEventMouseMove()(m_window, 0, 0, 0, m_pointerX, m_pointerY);
    turnEngine();
    m_window->getEventMouseDown()(m_window, 1, 0, 0, m_pointerX, m_pointerY);
    turnEngine();
    m_window->getEventMouseUp()(m_window, 1, 0, 0, m_pointerX, m_pointerY);
    turnEngine();
  }

  int32_t m_pointerX = 0;
  int32_t m_pointerY = 0;
  RecordingConnection* m_connection = nullptr;
  SizedWindow* m_sized = nullptr;
  zor::IWindow* m_realWindow = nullptr;
};

// Each status: the page it shows (also in the engine), the background, and what it forgets.
TEST_F(StatusPagesTest, EachStatusShowsItsPageOnItsBackground) {
  const struct {
    uint32_t m_status;
    int m_page;
    zor::ColorRGBA<float> m_background;
  } cases[] = {
      {1, 0, kLight}, {3, 2, kLight}, {4, 3, kDark}, {0, 2, kUnset}, {5, 2, kUnset}, {0xFFFFFFFFu, 2, kUnset},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("status " + std::to_string(c.m_status));
    vyx::selectGuiPage(*m_viewer, vyx::kWaitPage);
    runTasks();
    m_viewer->m_backgroundColor = kUnset;
    m_viewer->m_remoteUsername = String("ann");
    m_viewer->m_remotePassword = String("secret");
    m_viewer->m_lastUsername = String("before");
    EXPECT_TRUE(vyx::connectionEventStatus(m_connection, c.m_status));
    EXPECT_EQ(currentPage(*m_viewer), c.m_page);
    // A turn draws the old page and spends the request before the engine takes the new one in
    // the next: that one is drawn all the same.
    m_viewer->m_redrawFlag.exchange(0);
    runTasks();
    EXPECT_TRUE(engineShows(c.m_page));
    EXPECT_EQ(colorText(m_viewer->m_backgroundColor), colorText(c.m_background));
    const bool disconnected = c.m_status == 1;
    EXPECT_EQ(std::string(m_viewer->m_lastUsername.getData()), disconnected ? "ann" : "before");
    EXPECT_EQ(std::string(m_viewer->m_remoteUsername.getData()), disconnected ? "" : "ann");
    EXPECT_EQ(std::string(m_viewer->m_remotePassword.getData()), disconnected ? "" : "secret");
    EXPECT_EQ(m_viewer->m_redrawFlag.get(), c.m_page != 2 || c.m_status == 3 ? 1u : 0u);
  }
}

// A disconnection lets the shown monitor go.
TEST_F(StatusPagesTest, ADisconnectionForgetsTheShownMonitor) {
  m_viewer->m_connectedMonitor = new zor::MonitorDisplay();
  EXPECT_TRUE(vyx::connectionEventStatus(m_connection, 4));
  EXPECT_NE(m_viewer->m_connectedMonitor, nullptr);
  EXPECT_TRUE(vyx::connectionEventStatus(m_connection, 1));
  EXPECT_EQ(m_viewer->m_connectedMonitor, nullptr);
}

// The running page's caption carries the connection's figures; when the connection ends the host
// page comes with the window's plain name, and figures counted before the end, reported after
// it, do not bring them back.
TEST_F(StatusPagesTest, TheCaptionIsThePlainNameAgainWhenTheConnectionEnds) {
  auto report = [&] {
    zor::RefPtr<vyx::UpdateMetricsAsyncData> data =
        zor::RefPtr<vyx::UpdateMetricsAsyncData>::adopt(new vyx::UpdateMetricsAsyncData());
    data->m_framerate = 30;
    data->m_networkLatency = 4;
    vyx::asyncUpdateMetrics(data.get(), &m_viewer->m_taskQueue);
  };
  auto caption = [&] { return std::string(m_viewer->m_window->getCaption().getData()); };
  EXPECT_TRUE(vyx::connectionEventStatus(m_connection, 4));
  runTasks();
  report();
  EXPECT_EQ(caption(), "VYX Viewer 2026.1 (Framerate: 30 fps, Network Latency : 4 ms)");
  EXPECT_TRUE(vyx::connectionEventStatus(m_connection, 1));
  runTasks();
  EXPECT_EQ(caption(), "VYX Viewer 2026.1");
  report();
  EXPECT_EQ(caption(), "VYX Viewer 2026.1");
}

// The host and credentials pages show the texts and the connection's last error; an empty error,
// and no connection at all, hide the label.
TEST_F(StatusPagesTest, TheHostAndCredentialsPagesShowTheirTextsAndTheLastError) {
  const struct {
    const char* m_name;
    bool m_connection;
    const char* m_error;
  } cases[] = {{"no error", true, ""}, {"an error", true, "Unable to reach the server"}, {"no connection", false, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    m_connection->m_lastError = String(c.m_error);
    if (!c.m_connection) {
      m_viewer->setConnection(nullptr);
    }
    m_viewer->m_remoteHost = String("host.example:4815");
    m_viewer->m_remoteUsername = String("ann");
    m_viewer->m_remotePassword = String("pw");
    box(0, "ConnectionErrorLabel")->setText(String("stale"));
    box(1, "AuthErrorLabel")->setText(String("stale"));
    const bool hidden = std::string(c.m_error).empty();

    vyx::selectGuiPage(*m_viewer, vyx::kHostPage);
    EXPECT_EQ(textOf(box(0, "TextBox")), "host.example:4815");
    EXPECT_EQ(textOf(box(0, "ConnectionErrorLabel")), c.m_error);
    EXPECT_EQ(box(0, "ConnectionErrorLabel")->isHidden(TRUE) != 0, hidden);

    vyx::selectGuiPage(*m_viewer, vyx::kCredentialsPage);
    EXPECT_EQ(textOf(box(1, "TextBox", 0)), "ann");
    EXPECT_EQ(textOf(box(1, "TextBox", 1)), "pw");
    EXPECT_EQ(textOf(box(1, "AuthErrorLabel")), c.m_error);
    EXPECT_EQ(box(1, "AuthErrorLabel")->isHidden(TRUE) != 0, hidden);
  }
}

// Status 2 shows the credentials page with the last user name and no password, and returns once
// either text box commits them, which the connection is handed; after a disconnection the user
// name is the previous attempt's, after a refusal the one just tried.
TEST_F(StatusPagesTest, ACredentialsRequestWaitsUntilEitherTextBoxCommits) {
  const struct {
    const char* m_name;
    uint32_t m_committed;
    bool m_disconnectedBefore;
    const char* m_shownUser;
  } cases[] = {{"the user name box", 0, true, "ann"}, {"the password box", 1, true, "ann"},
               {"a refused attempt", 1, false, "ann"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    m_viewer->m_remoteUsername = String("ann");
    m_viewer->m_remotePassword = String("old");
    if (c.m_disconnectedBefore) {
      EXPECT_TRUE(vyx::connectionEventStatus(m_connection, 1));
    }
    vyx::selectGuiPage(*m_viewer, vyx::kWaitPage);
    std::atomic<int> result{-1};
    std::thread connectionThread([&] { result = vyx::connectionEventStatus(m_connection, 2) ? 1 : 0; });
    EXPECT_TRUE(waitFor([&] { return currentPage(*m_viewer) == 1; }));
    {
      zor::LockGuard<zor::RecursiveMutex> lock(m_viewer->m_guiMutex);
      EXPECT_EQ(textOf(box(1, "TextBox", 0)), c.m_shownUser);
      EXPECT_EQ(textOf(box(1, "TextBox", 1)), "");
      box(1, "TextBox", 0)->setText(String("bob"));
      box(1, "TextBox", 1)->setText(String("Pw-1"));
    }
    EXPECT_EQ(result.load(), -1);
    vyx::widgetEventChangeValue(box(1, "TextBox", c.m_committed));
    connectionThread.join();
    EXPECT_EQ(result.load(), 1);
    EXPECT_EQ(std::string(m_viewer->m_remoteUsername.getData()), "bob");
    EXPECT_EQ(std::string(m_viewer->m_remotePassword.getData()), "Pw-1");
    ASSERT_FALSE(m_connection->usernames().empty());
    EXPECT_EQ(m_connection->usernames().back(), "bob");
    EXPECT_EQ(m_connection->passwords().back(), "Pw-1");
  }
}

// Closing the viewer while the credentials page waits ends the wait with FALSE, which stops the
// attempt.
TEST_F(StatusPagesTest, TheViewerEndingEndsTheCredentialsWait) {
  std::atomic<int> result{-1};
  std::thread connectionThread([&] { result = vyx::connectionEventStatus(m_connection, 2) ? 1 : 0; });
  EXPECT_TRUE(waitFor([&] { return currentPage(*m_viewer) == 1; }));
  m_viewer->releaseAll();
  connectionThread.join();
  EXPECT_EQ(result.load(), 0);
}

// What a commit does on each page: the host text starts an attempt from the wait page (here one
// the parser refuses, which comes back to the host page with the parser's message), an empty
// host text or a box of another name does nothing.
TEST_F(StatusPagesTest, ACommittedHostTextStartsAnAttemptFromTheWaitPage) {
  vyx::ServerAddress address;
  String parserMessage;
  ASSERT_FALSE(vyx::parseServerAddress(String("ftp://h"), 8191, address, parserMessage));
  const struct {
    const char* m_name;
    int m_page;
    const char* m_box;
    const char* m_text;
    int m_pageAfterCommit;
    int m_pageAfterTasks;
    const char* m_host;
  } cases[] = {
      {"a refused host", 0, "TextBox", "ftp://h", 2, 0, "ftp://h"},
      {"an empty host", 0, "TextBox", "", 0, 0, ""},
      {"the error label", 0, "ConnectionErrorLabel", "ftp://h", 0, 0, "before"},
      {"the wait page's box", 2, "TextBox", "ftp://h", 2, 2, "before"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    m_viewer->m_remoteHost = String("before");
    vyx::selectGuiPage(*m_viewer, static_cast<uint32_t>(c.m_page));
    box(c.m_page, c.m_box)->setText(String(c.m_text));
    vyx::widgetEventChangeValue(box(c.m_page, c.m_box));
    EXPECT_EQ(currentPage(*m_viewer), c.m_pageAfterCommit);
    EXPECT_EQ(std::string(m_viewer->m_remoteHost.getData()), c.m_host);
    runTasks();
    // The start thread reports the refused host on its own.
    EXPECT_TRUE(waitFor([&] { return currentPage(*m_viewer) == c.m_pageAfterTasks; }));
    vyx::stopConnectionStart(*m_viewer);
    EXPECT_EQ(currentPage(*m_viewer), c.m_pageAfterTasks);
    const bool attempted = c.m_pageAfterCommit == 2 && c.m_page == 0;
    RefPtr<zor::IClientToServerRemoteConnection> connection = m_viewer->connection();
    EXPECT_EQ(connection.get() != m_connection, attempted);
    if (attempted) {
      EXPECT_EQ(std::string(connection->getLastError().getData()), parserMessage.getData());
      EXPECT_EQ(textOf(box(0, "ConnectionErrorLabel")), parserMessage.getData());
      EXPECT_FALSE(box(0, "ConnectionErrorLabel")->isHidden(TRUE));
      m_connection->addRef();
      m_viewer->setConnection(m_connection);
    }
  }
}

// The connect button reads the host page's text box; a click acts only on a page that holds a
// "TextBox" and only for a button.
TEST_F(StatusPagesTest, TheConnectButtonStartsAnAttemptWithTheHostText) {
  const struct {
    const char* m_name;
    int m_page;
    const char* m_text;
    bool m_label;
    int m_pageAfter;
  } cases[] = {
      {"a host", 0, "ftp://h", false, 2},
      {"no host", 0, "", false, 0},
      {"a label of that name", 0, "ftp://h", true, 0},
      {"the running page", 3, "ftp://h", false, 3},
  };
  IButtonWidget<float>* button = widgetOn<IButtonWidget<float>>(*m_viewer, 0, "Button");
  ASSERT_NE(button, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    vyx::selectGuiPage(*m_viewer, static_cast<uint32_t>(c.m_page));
    box(0, "TextBox")->setText(String(c.m_text));
    zor::IWidget<float>* clicked = button;
    ITextBoxWidget<float>* label = box(0, "ConnectionErrorLabel");
    String labelName = label->getName();
    if (c.m_label) {
      label->setName(String("Button"));
      clicked = label;
    }
    vyx::widgetEventClick(clicked, 0);
    label->setName(labelName);
    EXPECT_EQ(currentPage(*m_viewer), c.m_pageAfter);
    runTasks();
    vyx::stopConnectionStart(*m_viewer);
  }
}

// After a dropped connection the host page comes back with the host it was connected to, and
// Return typed into the window (no click first) connects again: the host box has the keys.
TEST_F(StatusPagesTest, AfterADisconnectionReturnConnectsAgainToTheShownHost) {
  m_viewer->m_remoteHost = String("ftp://h");
  ASSERT_TRUE(vyx::connectionEventStatus(m_connection, 4));
  runTasks();
  ASSERT_TRUE(vyx::connectionEventStatus(m_connection, 1));
  runTasks();
  // The main loop's turns: the page drawn, then the tasks.
  for (int i = 0; i < 3; ++i) {
    turnEngine();
    runTasks();
  }
  ASSERT_TRUE(engineShows(0));
  m_window->getEventKeyDown()(m_window, 13, zor::SystemKeyEnum::RETURN);
  turnEngine();
  m_window->getEventKeyUp()(m_window, 13, zor::SystemKeyEnum::RETURN);
  turnEngine();
  EXPECT_EQ(currentPage(*m_viewer), 2);
  EXPECT_EQ(std::string(m_viewer->m_remoteHost.getData()), "ftp://h");
  runTasks();
  vyx::stopConnectionStart(*m_viewer);
  RefPtr<zor::IClientToServerRemoteConnection> connection = m_viewer->connection();
  EXPECT_NE(connection.get(), m_connection) << "no new attempt";
}

// After a dropped connection the host box holds the kept address, the caret after it. It takes
// the keys from the frame that first shows the page: a key handed out before (typed into the
// remote picture, read as the line went) stays out of it, a key handed out right after that frame,
// before the turn runs its tasks and however long the next frame takes, follows the address. A
// second choice of the page it already shows (the start shows its first page itself, then the
// task its choice queued runs) leaves the box the keys.
TEST_F(StatusPagesTest, TheHostBoxTakesKeysFromTheFrameThatShowsThePageAndTypesAfterTheKeptAddress) {
  m_viewer->m_remoteHost = String("10.0.0.5:4000");
  ASSERT_TRUE(vyx::connectionEventStatus(m_connection, 4));
  runTasks();
  turnEngine();
  ASSERT_TRUE(vyx::connectionEventStatus(m_connection, 1));
  runTasks();
  ASSERT_TRUE(engineShows(0));
  auto type = [&](char p_character) {
    const zor::SystemKeyEnum key = p_character == 'x' ? zor::SystemKeyEnum::X : zor::SystemKeyEnum::OEM_2;
    m_window->getEventKeyDown()(m_window, static_cast<uint32_t>(p_character), key);
    m_window->getEventKeyUp()(m_window, static_cast<uint32_t>(p_character), key);
  };
  type('x');
  EXPECT_EQ(textOf(box(0, "TextBox")), "10.0.0.5:4000");
  turnEngine();
  type('/');
  EXPECT_EQ(textOf(box(0, "TextBox")), "10.0.0.5:4000/");
  vyx::selectGuiPage(*m_viewer, vyx::kHostPage);
  runTasks();
  type('x');
  EXPECT_EQ(textOf(box(0, "TextBox")), "10.0.0.5:4000x");
}

// A page selected on a connection's thread while the main loop turns: a turn draws before it runs
// its tasks, so the drawing the selection asked for may show the page before; once the engine has
// taken the new page a drawing is asked for again. Without it the window kept the running page's
// last picture after the connection ended, as nothing else comes to draw.
TEST_F(StatusPagesTest, ThePageAStatusSelectsIsDrawnOnceTheEngineHasIt) {
  vyx::selectGuiPage(*m_viewer, vyx::kRunningPage);
  runTasks();
  m_viewer->m_redrawFlag.exchange(0);
  std::thread connectionThread([&] { EXPECT_TRUE(vyx::connectionEventStatus(m_connection, 1)); });
  connectionThread.join();
  // The turn: it draws, the engine still on the running page, and clears the redraw it served;
  // then it runs its tasks.
  ASSERT_EQ(m_viewer->m_redrawFlag.get(), 1u);
  EXPECT_TRUE(engineShows(3));
  turnEngine();
  m_viewer->m_redrawFlag.exchange(0);
  runTasks();
  EXPECT_TRUE(engineShows(0));
  EXPECT_EQ(m_viewer->m_redrawFlag.get(), 1u);
}

// The handlers are the engine's: a click on the connect button as a person makes it.
TEST_F(StatusPagesTest, AClickOnTheConnectButtonThroughTheWindowLeavesForTheWaitPage) {
  vyx::selectGuiPage(*m_viewer, vyx::kHostPage);
  runTasks();
  box(0, "TextBox")->setText(String("ftp://h"));
  for (int i = 0; i < 3; ++i) {
    turnEngine();
  }
  const vyx_layout::Box& button = vyx_layout::kHostButton;
  clickAt(button.m_x + button.m_width / 2.0f, button.m_y + button.m_height / 2.0f);
  EXPECT_EQ(currentPage(*m_viewer), 2);
  EXPECT_EQ(std::string(m_viewer->m_remoteHost.getData()), "ftp://h");
}

// The trust form and the about form clicked as a person clicks them: the check box and the trust
// button, the cancel button, the title bar's exit button.
TEST_F(StatusPagesTest, ClicksOnTheFormsAnswerAndCloseThem) {
  using vyx_layout::Box;
  const auto centre = [](const Box& p_box, float p_left, float p_top) {
    return std::pair<float, float>(p_left + p_box.m_x + p_box.m_width / 2.0f, p_top + p_box.m_y + p_box.m_height / 2.0f);
  };
  const float clientLeft = vyx_layout::kFormLeft + vyx_layout::kFormClientOrigin.m_x;
  const float clientTop = vyx_layout::kFormTop + vyx_layout::kFormClientOrigin.m_y;
  const struct {
    const char* m_name;
    std::vector<std::pair<float, float>> m_clicks;
    bool m_trusts;
    bool m_kept;
  } cases[] = {
      {"always, then trust",
       {centre(vyx_layout::kAlwaysCheckBox, clientLeft, clientTop), centre(vyx_layout::kOkButton, clientLeft, clientTop)},
       true,
       true},
      {"cancel", {centre(vyx_layout::kCancelButton, clientLeft, clientTop)}, false, false},
      {"the exit button", {centre(vyx_layout::kFormExitButton, vyx_layout::kFormLeft, vyx_layout::kFormTop)}, false, false},
  };
  int question = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    const std::string fingerprint = "CC:DD:" + std::to_string(++question);
    vyx::selectGuiPage(*m_viewer, vyx::kWaitPage);
    AskedQuestion asked(*m_viewer, fingerprint);
    ASSERT_NE(waitForCertForm().get(), nullptr);
    for (int i = 0; i < 3; ++i) {
      turnEngine();
    }
    for (const auto& point : c.m_clicks) {
      clickAt(point.first, point.second);
    }
    if (asked.answer(5.0) == -1) {
      vyx::widgetEventExit(RefPtr<IFormWindowWidget<float>>::adopt(takeCertForm(*m_viewer, 2)).get());
      ADD_FAILURE() << "the clicks did not answer";
    }
    EXPECT_EQ(asked.answer(), c.m_trusts ? 1 : 0);
    EXPECT_EQ(trusted(fingerprint), c.m_kept);
  }

  vyx::selectGuiPage(*m_viewer, vyx::kRunningPage);
  runTasks();
  vyx::asyncOpenAboutFormWindow(nullptr, &m_viewer->m_taskQueue);
  zor::IElement2D<float>* root = m_viewer->m_guiPages[3]->getMutableRoot(FALSE);
  ASSERT_NE(widgetIn<IFormWindowWidget<float>>(root, "AboutFormWindow"), nullptr);
  for (int i = 0; i < 3; ++i) {
    turnEngine();
  }
  const auto exit = centre(vyx_layout::kFormExitButton, vyx_layout::kFormLeft, vyx_layout::kFormTop);
  clickAt(exit.first, exit.second);
  runTasks();
  EXPECT_EQ(widgetIn<IFormWindowWidget<float>>(root, "AboutFormWindow"), nullptr);
}

// The trust form in a window lower than it, as a 1366 x 768 screen's first window is (956 x 537):
// shrunk to the window, its check box and buttons kept to its bottom edge, where clicks as a
// person makes them check the box and trust. Placed again when the window changes once the form is
// up: a form placed in a large window, which is then made small, is shrunk to it, and grows back
// with it.
TEST_F(StatusPagesTest, TheTrustFormInALowWindowKeepsItsButtonsToItsBottom) {
  using vyx_layout::Box;
  const struct {
    const char* m_name;
    double m_askedWidth;
    double m_askedHeight;
  } cases[] = {{"asked in the low window", 956, 537}, {"asked in a large window, then made low", 1600, 900}};
  int question = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    const std::string fingerprint = "EE:FF:" + std::to_string(++question);
    useWindow(c.m_askedWidth, c.m_askedHeight);
    vyx::selectGuiPage(*m_viewer, vyx::kWaitPage);
    runTasks();
    AskedQuestion asked(*m_viewer, fingerprint);
    RefPtr<IFormWindowWidget<float>> form = waitForCertForm();
    ASSERT_NE(form.get(), nullptr);
    if (c.m_askedHeight != 537) {
      useWindow(956, 537);
      vyx::asyncFitCertificateForm(nullptr, &m_viewer->m_taskQueue);
    }
    EXPECT_EQ(rectText(form->getBoundary()), "(222, 0) 512x537");
    for (int i = 0; i < 3; ++i) {
      turnEngine();
    }
    const float clientWidth = 512.0f - vyx_layout::kFormFrameWidth;
    const float clientHeight = 537.0f - vyx_layout::kFormFrameHeight;
    const auto centre = [&](const Box& p_box) {
      const Box at = vyx_layout::placedInForm(p_box, clientWidth, clientHeight);
      return std::pair<float, float>(222.0f + vyx_layout::kFormClientOrigin.m_x + at.m_x + at.m_width / 2.0f,
                                     vyx_layout::kFormClientOrigin.m_y + at.m_y + at.m_height / 2.0f);
    };
    // Both buttons end above the form's bottom, the check box above them.
    for (const Box* box : {&vyx_layout::kOkButton, &vyx_layout::kCancelButton, &vyx_layout::kAlwaysCheckBox}) {
      const Box at = vyx_layout::placedInForm(*box, clientWidth, clientHeight);
      EXPECT_LE(at.m_y + at.m_height, clientHeight);
    }
    for (const auto& point : {centre(vyx_layout::kAlwaysCheckBox), centre(vyx_layout::kOkButton)}) {
      clickAt(point.first, point.second);
    }
    if (asked.answer(5.0) == -1) {
      vyx::widgetEventExit(form.get());
      ADD_FAILURE() << "the clicks did not answer";
    }
    EXPECT_EQ(asked.answer(), 1);
    EXPECT_TRUE(trusted(fingerprint));
    runTasks();
  }

  // A form up in the low window grows back to its size and place in a large one.
  useWindow(956, 537);
  AskedQuestion asked(*m_viewer, "EE:00");
  RefPtr<IFormWindowWidget<float>> form = waitForCertForm();
  ASSERT_NE(form.get(), nullptr);
  EXPECT_EQ(rectText(form->getBoundary()), "(222, 0) 512x537");
  useWindow(1600, 900);
  vyx::asyncFitCertificateForm(nullptr, &m_viewer->m_taskQueue);
  EXPECT_EQ(rectText(form->getBoundary()), "(544, 150) 512x600");
  vyx::widgetEventExit(form.get());
  EXPECT_EQ(asked.answer(), 0);
}

// The trust form over the wait page, in the middle of the 1600 × 900 window, first 1600 above its
// place; each way of answering, and the trust kept for good only with the box checked.
TEST_F(StatusPagesTest, TheTrustFormAsksAndEachAnswerEndsTheQuestion) {
  enum class Answer { OK, OK_ALWAYS, OK_NO_BOX, CANCEL, EXIT };
  const struct {
    const char* m_name;
    Answer m_answer;
    bool m_trusts;
    bool m_kept;
  } cases[] = {
      {"trust once", Answer::OK, true, false},
      {"trust always", Answer::OK_ALWAYS, true, true},
      {"a form without the box", Answer::OK_NO_BOX, true, false},
      {"cancel", Answer::CANCEL, false, false},
      {"the exit button", Answer::EXIT, false, false},
  };
  int question = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    const std::string fingerprint = "AA:BB:" + std::to_string(++question);
    vyx::selectGuiPage(*m_viewer, vyx::kWaitPage);
    AskedQuestion asked(*m_viewer, fingerprint);
    RefPtr<IFormWindowWidget<float>> form = waitForCertForm();
    ASSERT_NE(form.get(), nullptr);
    EXPECT_EQ(textOf(widgetIn<ITextBoxWidget<float>>(form.get(), "CertTextBox")), "Issuer: test");
    EXPECT_EQ(rectText(form->getBoundary()), "(544, 150) 512x600");

    IButtonWidget<float>* always = widgetIn<IButtonWidget<float>>(form.get(), "AlwaysCheckBox");
    ASSERT_NE(always, nullptr);
    if (c.m_answer == Answer::OK_ALWAYS) {
      always->setStatus(zor::ButtonWidgetStatusEnum::CHECK);
    }
    if (c.m_answer == Answer::OK_NO_BOX) {
      always->setStatus(zor::ButtonWidgetStatusEnum::CHECK);
      always->setName(String("SomethingElse"));
    }
    std::string log = captureLog([&] {
      switch (c.m_answer) {
        case Answer::OK:
        case Answer::OK_ALWAYS:
        case Answer::OK_NO_BOX:
          vyx::widgetEventClick(widgetIn<IButtonWidget<float>>(form.get(), "OkButton"), 0);
          break;
        case Answer::CANCEL:
          vyx::widgetEventClick(widgetIn<IButtonWidget<float>>(form.get(), "CancelButton"), 0);
          break;
        case Answer::EXIT:
          vyx::widgetEventExit(form.get());
          break;
      }
    });
    EXPECT_EQ(asked.answer(), c.m_trusts ? 1 : 0);
    EXPECT_EQ(trusted(fingerprint), c.m_kept);
    EXPECT_EQ(readAll(stateFile()).find(fingerprint) != std::string::npos, c.m_kept);
    EXPECT_EQ(log.find("AlwaysCheckBox") != std::string::npos, c.m_answer == Answer::OK_NO_BOX) << log;
    // The form is gone from the page once answered.
    runTasks();
    RefPtr<IFormWindowWidget<float>> left = RefPtr<IFormWindowWidget<float>>::adopt(takeCertForm(*m_viewer, 2));
    EXPECT_EQ(left.get(), nullptr);
  }
}

// An old form's buttons answer nothing of a newer question: neither its answer nor its fingerprint.
TEST_F(StatusPagesTest, AnOldFormAnswersNothingOfTheNextQuestion) {
  vyx::selectGuiPage(*m_viewer, vyx::kWaitPage);
  RefPtr<IFormWindowWidget<float>> forms[2];
  std::atomic<int> results[2] = {-1, -1};
  const char* const fingerprints[2] = {"11:11", "22:22"};
  std::thread first([&] { results[0] = vyx::askAboutUnknownCertificate(*m_viewer, String(fingerprints[0]), String("first")); });
  ASSERT_NE((forms[0] = waitForCertForm()).get(), nullptr);
  vyx::widgetEventClick(widgetIn<IButtonWidget<float>>(forms[0].get(), "CancelButton"), 0);
  first.join();
  EXPECT_EQ(results[0].load(), 0);

  std::thread second([&] { results[1] = vyx::askAboutUnknownCertificate(*m_viewer, String(fingerprints[1]), String("second")); });
  // The first form leaves the page before the second comes.
  ASSERT_TRUE(waitFor([&] {
    runTasks();
    forms[1] = RefPtr<IFormWindowWidget<float>>::adopt(takeCertForm(*m_viewer, 2));
    return forms[1].get() != nullptr && forms[1].get() != forms[0].get();
  }));
  EXPECT_NE(forms[0]->getIndex(), forms[1]->getIndex());
  // The old form, checked, clicked and closed.
  widgetIn<IButtonWidget<float>>(forms[0].get(), "AlwaysCheckBox")->setStatus(zor::ButtonWidgetStatusEnum::CHECK);
  vyx::widgetEventClick(widgetIn<IButtonWidget<float>>(forms[0].get(), "OkButton"), 0);
  vyx::widgetEventExit(forms[0].get());
  EXPECT_EQ(results[1].load(), -1);
  {
    zor::LockGuard<zor::Mutex> lock(m_viewer->m_certificateQuestionMutex);
    EXPECT_FALSE(m_viewer->m_certificateAnswered);
  }
  EXPECT_FALSE(trusted(fingerprints[0]));
  EXPECT_FALSE(trusted(fingerprints[1]));
  // The new form answers for itself, and keeps its own fingerprint.
  widgetIn<IButtonWidget<float>>(forms[1].get(), "AlwaysCheckBox")->setStatus(zor::ButtonWidgetStatusEnum::CHECK);
  vyx::widgetEventClick(widgetIn<IButtonWidget<float>>(forms[1].get(), "OkButton"), 0);
  second.join();
  EXPECT_EQ(results[1].load(), 1);
  EXPECT_FALSE(trusted(fingerprints[0]));
  EXPECT_TRUE(trusted(fingerprints[1]));
}

// The viewer ending answers an open question with FALSE.
TEST_F(StatusPagesTest, TheViewerEndingRejectsAnOpenQuestion) {
  vyx::selectGuiPage(*m_viewer, vyx::kWaitPage);
  AskedQuestion asked(*m_viewer, "33:33");
  ASSERT_NE(waitForCertForm().get(), nullptr);
  m_viewer->releaseAll();
  EXPECT_EQ(asked.answer(), 0);
}

// The trust form in the middle of the window in logical units, shrunk by the overflow on both
// sides where the window is smaller; the about form keeps its size at 0. A form drawn at a lower
// scale than the page's (over the running page) is placed by the size it is drawn at.
TEST_F(StatusPagesTest, TheFormsArePlacedInTheMiddleOfTheWindow) {
  const struct {
    double m_width;
    double m_height;
    double m_displayScaling;
    double m_formScaling;
    const char* m_trust;
    const char* m_about;
  } cases[] = {
      {1600, 900, 1.0, 1.0, "(544, 150) 512x600", "(544, 150) 512x600"},
      {400, 500, 1.0, 1.0, "(0, 0) 400x500", "(0, 0) 512x600"},
      {1600, 900, 2.0, 2.0, "(144, 0) 512x450", "(144, 0) 512x600"},
      {500, 500, 1.0, 1.0, "(0, 0) 500x500", "(0, 0) 512x600"},
      // 1600 x 900 pixels: 800 x 450 page units, the form 384 x 450 of them.
      {1600, 900, 2.0, 1.5, "(208, 0) 512x600", "(208, 0) 512x600"},
      {1600, 900, 2.0, 1.0, "(272, 75) 512x600", "(272, 75) 512x600"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.m_width) + "x" + std::to_string(c.m_height) + " at " +
                 std::to_string(c.m_displayScaling) + ", the form at " + std::to_string(c.m_formScaling));
    SizedWindow window(c.m_width, c.m_height, c.m_displayScaling);
    EXPECT_EQ(rectText(vyx::formWindowRect(&window, FALSE, c.m_displayScaling, c.m_formScaling)), c.m_trust);
    EXPECT_EQ(rectText(vyx::formWindowRect(&window, TRUE, c.m_displayScaling, c.m_formScaling)), c.m_about);
    EXPECT_FLOAT_EQ(vyx::formTransformScale(c.m_displayScaling, c.m_formScaling),
                    static_cast<float>(c.m_formScaling / c.m_displayScaling));
  }
  // A question in a small window: the form shown there.
  useWindow(400, 500);
  vyx::selectGuiPage(*m_viewer, vyx::kWaitPage);
  AskedQuestion asked(*m_viewer, "44:44");
  RefPtr<IFormWindowWidget<float>> form = waitForCertForm();
  ASSERT_NE(form.get(), nullptr);
  EXPECT_EQ(rectText(form->getBoundary()), "(0, 0) 400x500");
  vyx::widgetEventExit(form.get());
  EXPECT_EQ(asked.answer(), 0);
}

// The about form in a 500 × 500 window: at (0, 0), 512 × 600, only its exit button, once on the
// page however often it is opened; its exit button takes it off.
TEST_F(StatusPagesTest, TheAboutFormOpensOnceAndItsExitButtonClosesIt) {
  useWindow(500, 500);
  vyx::selectGuiPage(*m_viewer, vyx::kRunningPage);
  zor::IElement2D<float>* root = m_viewer->m_guiPages[3]->getMutableRoot(FALSE);
  vyx::asyncOpenAboutFormWindow(nullptr, &m_viewer->m_taskQueue);
  vyx::asyncOpenAboutFormWindow(nullptr, &m_viewer->m_taskQueue);
  IFormWindowWidget<float>* form = widgetIn<IFormWindowWidget<float>>(root, "AboutFormWindow");
  ASSERT_NE(form, nullptr);
  zor::IListOfObjects* found = root->findElementsByNameAndIndexRange(String("AboutFormWindow"), 0, 0xFFFFFFFEu, TRUE, nullptr);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->getSize(), 1u);
  found->release();
  EXPECT_EQ(rectText(form->getBoundary()), "(0, 0) 512x600");
  EXPECT_FALSE(form->isMinimizeButton());
  EXPECT_FALSE(form->isMaximizeButton());
  EXPECT_TRUE(form->isExitButton());
  vyx::widgetEventExit(form);
  EXPECT_NE(widgetIn<IFormWindowWidget<float>>(root, "AboutFormWindow"), nullptr);
  runTasks();
  EXPECT_EQ(widgetIn<IFormWindowWidget<float>>(root, "AboutFormWindow"), nullptr);
}

}  // namespace vyx_connection_status_test
