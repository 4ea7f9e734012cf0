// The viewer's pages as a person sees them: the six shipped files loaded and their packs merged in
// the viewer's order into one resources handler, each page drawn by the screen GUI engine on the
// software device into a 1600 × 900 window (the forms over the wait page, where the viewer shows
// them), compared with its reference picture.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "apps/vyxviewer/graphics/viewer_graphics.h"
#include "apps/vyxviewer/resources/page_layout.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_gui/support/screen_page_test.h"
#include "vyxviewer/resources/viewer_documents.h"

namespace vyx_pages_picture_test {

using namespace zor;
using zor_gui_test::Picture;

// A page is its reference when at most this share of its pixels differ by more than 8 in a
// channel.
constexpr double kShare = 0.005;
constexpr int kTolerance = 8;
constexpr int kWidth = static_cast<int>(vyx_layout::kScreenWidth);
constexpr int kHeight = static_cast<int>(vyx_layout::kScreenHeight);

class PagesPictureTest : public zor_gui_test::ScreenPageTest {
 public:
  // The case table's set-ups reach these.
  ITextBoxWidget<float>* textBox(size_t p_file, const char* p_name, uint32_t p_index) {
    IElement* root = page(p_file) != nullptr ? page(p_file)->getMutableRoot(FALSE) : form(p_file);
    return dynamic_cast<ITextBoxWidget<float>*>(root->findByNameAndIndex(String(p_name), p_index, TRUE));
  }
  // p_file's form added to the wait page's root, as the viewer shows it; the page holds a copy.
  void showForm(size_t p_file) {
    IObject* copy = form(p_file)->clone();
    ASSERT_NE(dynamic_cast<IElement*>(copy), nullptr);
    EXPECT_TRUE(page(kWait)->getMutableRoot(FALSE)->pushBack(dynamic_cast<IElement*>(copy)));
    copy->release();
  }

  static constexpr size_t kHost = 0;
  static constexpr size_t kCredentials = 1;
  static constexpr size_t kWait = 2;
  static constexpr size_t kTrust = 3;
  static constexpr size_t kAbout = 4;
  static constexpr size_t kRunning = 5;

 protected:
  void SetUp() override {
    ScreenPageTest::SetUp();
    // The pages are seen over the viewer's own background.
    m_clearColor = vyx::viewerBackgroundColor();
    IResourcesPack* pack = nullptr;
    m_resources = vyx_viewer_documents::makeResourcesWithOnePack(pack);
    ASSERT_NE(m_resources, nullptr);
    // In the viewer's order, each file's pack merged and the file renamed after the merge.
    for (const char* file : {"connect_host.zgp", "connect_usr_pwd.zgp", "connect_wait.zgp", "trust_cert.zwg",
                             "about.zwg", "running_screen.zgp"}) {
      IObject* loaded = vyx_viewer_documents::loadViewerDocument(file, pack);
      ASSERT_NE(loaded, nullptr) << file;
      m_documents.push_back(loaded);
    }
  }
  void TearDown() override {
    stopScreenPage();
    for (IObject* document : m_documents) {
      document->release();
    }
    if (m_resources != nullptr) {
      m_resources->release();
    }
    GuiEngineTest::TearDown();
  }

  IGuiPage<float>* page(size_t p_file) { return dynamic_cast<IGuiPage<float>*>(m_documents[p_file]); }
  IElement* form(size_t p_file) { return dynamic_cast<IElement*>(m_documents[p_file]); }
  // The reference p_name, or a skip when it was just written.
  bool reference(const std::string& p_name, const Picture& p_drawn, Picture& p_reference) {
    return takeReference(std::string(ZOR_TEST_DATA_DIR) + "/vyxviewer/" + p_name + ".png", p_drawn, p_reference);
  }

  IResourcesHandler* m_resources = nullptr;
  std::vector<IObject*> m_documents;
};

TEST_F(PagesPictureTest, EveryPageIsDrawnAsItsReference) {
  const struct {
    const char* m_name;
    size_t m_page;
    void (*m_prepare)(PagesPictureTest&);
  } cases[] = {
      // As a fresh start shows it: nothing typed, no error.
      {"connect_host_fresh", kHost, [](PagesPictureTest&) {}},
      {"connect_host", kHost,
       [](PagesPictureTest& p_test) {
         p_test.textBox(kHost, "TextBox", 0)->setText(String("server.example:4433"));
         ITextBoxWidget<float>* error = p_test.textBox(kHost, "ConnectionErrorLabel", 0);
         error->setText(String("Unable to connect to server.example:4433"));
         error->setHidden(FALSE);
       }},
      {"connect_usr_pwd", kCredentials,
       [](PagesPictureTest& p_test) {
         p_test.textBox(kCredentials, "TextBox", 0)->setText(String("alice"));
         p_test.textBox(kCredentials, "TextBox", 1)->setText(String("secret"));
       }},
      {"connect_wait", kWait, [](PagesPictureTest&) {}},
      {"trust_cert", kWait,
       [](PagesPictureTest& p_test) {
         p_test.textBox(kTrust, "CertTextBox", 0)
             ->setText(String("Subject: CN=server.example\nIssuer: CN=server.example\nSHA-256: 3f:a1:09:77"));
         p_test.showForm(kTrust);
       }},
      {"about", kWait, [](PagesPictureTest& p_test) { p_test.showForm(kAbout); }},
      {"running_screen", kRunning, [](PagesPictureTest&) {}},
  };
  bool started = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    c.m_prepare(*this);
    if (!started) {
      ASSERT_NO_FATAL_FAILURE(startScreenPage(kWidth, kHeight, m_resources, page(c.m_page), "1920x1080x24"));
      started = true;
    } else {
      m_engine->setCurrentGuiPage(page(c.m_page));
    }
    const Picture drawn = settle();
    Picture expected;
    if (!reference(c.m_name, drawn, expected)) {
      continue;
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_LE(differingShare(drawn, expected, kTolerance), kShare);
    if (c.m_page == kWait && c.m_prepare != nullptr && std::string(c.m_name) == "trust_cert") {
      // Where a click on the form's buttons lands, from the layout header: the resting face, left
      // of the caption.
      for (const vyx_layout::Box& button : {vyx_layout::kOkButton, vyx_layout::kCancelButton}) {
        EXPECT_EQ(rgbAt(drawn, vyx_layout::kFormLeft + vyx_layout::kFormClientOrigin.m_x + button.m_x + 8,
                        vyx_layout::kFormTop + vyx_layout::kFormClientOrigin.m_y + button.m_y + button.m_height / 2),
                  "220,224,232");
      }
      // The exit button the viewer's question is answered by: its close mark in the middle of a
      // resting face, where the layout header says.
      const vyx_layout::Box& exit = vyx_layout::kFormExitButton;
      const float exitX = vyx_layout::kFormLeft + exit.m_x;
      const float middleY = vyx_layout::kFormTop + exit.m_y + exit.m_height / 2;
      EXPECT_EQ(rgbAt(drawn, exitX + exit.m_width / 2, middleY), "40,60,90");
      EXPECT_EQ(rgbAt(drawn, exitX + 4, middleY), "220,224,232");
    }
  }
}

// The trust form shrunk to a window lower than it, as the viewer shrinks it in a 1366 x 768
// screen's first window (956 x 537): its check box and both buttons are drawn at the form's
// bottom, where the layout header puts them in the smaller client area, whole above its frame.
TEST_F(PagesPictureTest, AShrunkTrustFormDrawsItsCheckBoxAndButtonsAtItsBottom) {
  constexpr float kShrunkHeight = 537.0f;
  IObject* copy = form(kTrust)->clone();
  IFormWindowWidget<float>* shrunk = dynamic_cast<IFormWindowWidget<float>*>(copy);
  ASSERT_NE(shrunk, nullptr);
  ExtRect<float>& boundary = shrunk->getMutableBoundary();
  boundary.height = kShrunkHeight;
  EXPECT_TRUE(page(kWait)->getMutableRoot(FALSE)->pushBack(shrunk));
  copy->release();
  ASSERT_NO_FATAL_FAILURE(startScreenPage(kWidth, kHeight, m_resources, page(kWait), "1920x1080x24"));
  const Picture drawn = settle();
  const float clientLeft = boundary.x + vyx_layout::kFormClientOrigin.m_x;
  const float clientTop = boundary.y + vyx_layout::kFormClientOrigin.m_y;
  const float clientWidth = vyx_layout::kFormClientWidth;
  const float clientHeight = kShrunkHeight - vyx_layout::kFormFrameHeight;
  for (const vyx_layout::Box& box : {vyx_layout::kOkButton, vyx_layout::kCancelButton}) {
    const vyx_layout::Box at = vyx_layout::placedInForm(box, clientWidth, clientHeight);
    ASSERT_LE(at.m_y + at.m_height, clientHeight);
    // The resting face left of the caption, near its top and its bottom.
    for (const float y : {at.m_y + 4.0f, at.m_y + at.m_height / 2.0f, at.m_y + at.m_height - 4.0f}) {
      EXPECT_EQ(rgbAt(drawn, clientLeft + at.m_x + 8.0f, clientTop + y), "220,224,232") << "at row " << y;
    }
  }
  // The check box's box: its frame's dark left edge, then the white inside, beside the caption.
  const vyx_layout::Box check = vyx_layout::placedInForm(vyx_layout::kAlwaysCheckBox, clientWidth, clientHeight);
  EXPECT_EQ(rgbAt(drawn, clientLeft + check.m_x + 8.0f, clientTop + check.m_y + check.m_height / 2.0f), "255,255,255");
  // The details take what is left above the check box: their white inside ends above it.
  const vyx_layout::Box details = vyx_layout::placedInForm(vyx_layout::kCertTextBox, clientWidth, clientHeight);
  EXPECT_LT(details.m_y + details.m_height, check.m_y);
  EXPECT_EQ(rgbAt(drawn, clientLeft + details.m_width / 2.0f, clientTop + details.m_height - 6.0f), "255,255,255");
  EXPECT_NE(rgbAt(drawn, clientLeft + details.m_width / 2.0f, clientTop + details.m_height + 4.0f), "255,255,255");
}

// The host page's error text shows only while its label is: hidden with the text still in it,
// the page is no longer its reference.
TEST_F(PagesPictureTest, AHiddenErrorLabelLeavesTheHostPageUnlikeItsReference) {
  textBox(kHost, "TextBox", 0)->setText(String("server.example:4433"));
  ITextBoxWidget<float>* error = textBox(kHost, "ConnectionErrorLabel", 0);
  error->setText(String("Unable to connect to server.example:4433"));
  error->setHidden(TRUE);
  ASSERT_NO_FATAL_FAILURE(startScreenPage(kWidth, kHeight, m_resources, page(kHost), "1920x1080x24"));
  const Picture drawn = settle();
  if (writingReferences()) {
    GTEST_SKIP() << "references are being written";
  }
  Picture expected = readReference(std::string(ZOR_TEST_DATA_DIR) + "/vyxviewer/connect_host.png");
  ASSERT_FALSE(expected.empty());
  EXPECT_GT(differingShare(drawn, expected, kTolerance), kShare);
}

}  // namespace vyx_pages_picture_test
