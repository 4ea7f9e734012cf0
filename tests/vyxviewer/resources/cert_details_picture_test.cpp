// The trust form's details as a person reads them: the details of a real certificate (made by
// openssl, described by the transport's own code) in the shipped form, drawn by the screen GUI
// engine on the software device under Xvfb. They start at the box's top, the wheel brings their
// last lines into the box, and a line wider than the box is not cut at its right edge.
#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "apps/vyxviewer/graphics/viewer_graphics.h"
#include "lib_modules/zor_lib_openssl/transport/certificate_details.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/vector3.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_gui/engine/screen_gui_engine.h"
#include "zor_gui/support/screen_page_test.h"
#include "vyxviewer/resources/viewer_documents.h"

namespace vyx_cert_details_picture_test {

using namespace zor;
using zor_gui_test::Picture;

constexpr int kWidth = 1600;
constexpr int kHeight = 900;

// The details the viewer is asked about for a self-signed certificate openssl makes, as the
// loopback server's is: a 2048-bit RSA key, a subject with every name field, two alternative names.
std::string realCertificateDetails() {
  char directory[] = "/tmp/vyx_cert_details_XXXXXX";
  if (mkdtemp(directory) == nullptr) {
    return std::string();
  }
  const std::string certificate = std::string(directory) + "/server.crt";
  const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -keyout '" + std::string(directory) +
                              "/server.key' -out '" + certificate +
                              "' -subj '/C=DE/ST=Berlin/L=Berlin/O=Zor Test/CN=localhost'"
                              " -addext 'subjectAltName=DNS:localhost,DNS:zor.test' >/dev/null 2>&1";
  std::string details;
  if (system(command.c_str()) == 0) {
    FILE* file = fopen(certificate.c_str(), "r");
    X509* x509 = file != nullptr ? PEM_read_X509(file, nullptr, nullptr, nullptr) : nullptr;
    if (file != nullptr) {
      fclose(file);
    }
    if (x509 != nullptr) {
      String text;
      getCertificateDetails(x509, text);
      details = text.getData() != nullptr ? text.getData() : "";
      X509_free(x509);
    }
  }
  (void)system(("rm -rf '" + std::string(directory) + "'").c_str());
  return details;
}

// The lines of p_text that a line feed ends, the part after the last one included.
std::vector<std::string> paragraphs(const std::string& p_text) {
  std::vector<std::string> found(1);
  for (const char c : p_text) {
    if (c == '\n') {
      found.emplace_back();
    } else {
      found.back() += c;
    }
  }
  return found;
}

// A run of rows with text ink.
struct Band {
  int m_top;
  int m_bottom;
};

class CertDetailsPictureTest : public zor_gui_test::ScreenPageTest {
 protected:
  void SetUp() override {
    ScreenPageTest::SetUp();
    m_clearColor = vyx::viewerBackgroundColor();
    IResourcesPack* pack = nullptr;
    m_resources = vyx_viewer_documents::makeResourcesWithOnePack(pack);
    ASSERT_NE(m_resources, nullptr);
    m_form = dynamic_cast<IFormWindowWidget<float>*>(vyx_viewer_documents::loadViewerDocument("trust_cert.zwg", pack));
    ASSERT_NE(m_form, nullptr);
    m_page = zor_createObject<IGuiPage<float>>();
    ASSERT_NE(m_page, nullptr);
    ASSERT_NE(m_page->getMutableRoot(FALSE), nullptr);
  }
  void TearDown() override {
    stopScreenPage();
    for (IObject* object : std::vector<IObject*>{m_page, m_form, m_resources}) {
      if (object != nullptr) {
        object->release();
      }
    }
    GuiEngineTest::TearDown();
  }

  // A copy of the form's details box on the page's root at p_box, its text p_text.
  ITextBoxWidget<float>* detailsCopy(const Rect<float>& p_box, const std::string& p_text) {
    IElement* original = m_form->findByNameAndIndex(String("CertTextBox"), 0, TRUE);
    IObject* copy = original != nullptr ? original->clone() : nullptr;
    ITextBoxWidget<float>* box = dynamic_cast<ITextBoxWidget<float>*>(copy);
    if (box == nullptr) {
      ADD_FAILURE() << "no details box to copy";
      return nullptr;
    }
    ExtRect<float> boundary;
    boundary.x = p_box.x;
    boundary.y = p_box.y;
    boundary.width = p_box.width;
    boundary.height = p_box.height;
    box->getMutableBoundary() = boundary;
    box->setText(String(p_text.c_str()));
    EXPECT_TRUE(m_page->getMutableRoot(FALSE)->pushBack(box));
    copy->release();
    return box;
  }
  // The form on the page with p_text in its details box, which is answered.
  ITextBoxWidget<float>* showForm(const std::string& p_text) {
    IObject* copy = m_form->clone();
    IElement* shown = dynamic_cast<IElement*>(copy);
    ITextBoxWidget<float>* details =
        shown != nullptr
            ? dynamic_cast<ITextBoxWidget<float>*>(shown->findByNameAndIndex(String("CertTextBox"), 0, TRUE))
            : nullptr;
    if (details == nullptr) {
      ADD_FAILURE() << "no details box in the form";
      if (copy != nullptr) {
        copy->release();
      }
      return nullptr;
    }
    details->setText(String(p_text.c_str()));
    EXPECT_TRUE(m_page->getMutableRoot(FALSE)->pushBack(shown));
    copy->release();
    return details;
  }

  // Where p_box's text shows in p_picture: the text area its look measured, as far as the white
  // inside of the box reaches left of its scroll bar.
  static Rect<float> textArea(const Picture& p_picture, const ITextBoxWidget<float>* p_box) {
    const Rect<float>& solved = p_box->getSolvedRect();
    const Matrix3x3<float>& transform = p_box->getSolvedTransform();
    const Vector3<float> from = transform * Vector3<float>(solved.x, solved.y, 1.0f);
    const Vector3<float> to = transform * Vector3<float>(solved.x + solved.width, solved.y + solved.height, 1.0f);
    int right = static_cast<int>(to.x) - 1;
    const int middle = static_cast<int>((from.y + to.y) / 2);
    while (right > static_cast<int>(from.x)) {
      const uint8_t* at = pixel(p_picture, right, middle);
      if (at[0] == 255 && at[1] == 255 && at[2] == 255) {
        break;
      }
      --right;
    }
    return Rect<float>(from.x, from.y, static_cast<float>(right + 1) - from.x, to.y - from.y);
  }
  static const uint8_t* pixel(const Picture& p_picture, int p_x, int p_y) {
    return &p_picture[(static_cast<size_t>(p_y) * kWidth + static_cast<size_t>(p_x)) * 3];
  }
  // The bands of dark ink in p_area, top to bottom.
  static std::vector<Band> bands(const Picture& p_picture, const Rect<float>& p_area) {
    std::vector<Band> found;
    bool inBand = false;
    for (int y = static_cast<int>(p_area.y); y < static_cast<int>(p_area.y + p_area.height); ++y) {
      bool ink = false;
      for (int x = static_cast<int>(p_area.x); x < static_cast<int>(p_area.x + p_area.width) && !ink; ++x) {
        const uint8_t* at = pixel(p_picture, x, y);
        ink = at[0] < 128 && at[1] < 128 && at[2] < 128;
      }
      if (ink && !inBand) {
        found.push_back(Band{y, y});
      } else if (ink) {
        found.back().m_bottom = y;
      }
      inBand = ink;
    }
    return found;
  }
  // How much ink p_area holds: the darkness of each of its pixels, summed.
  static double ink(const Picture& p_picture, const Rect<float>& p_area) {
    double sum = 0;
    for (int y = static_cast<int>(p_area.y); y < static_cast<int>(p_area.y + p_area.height); ++y) {
      for (int x = static_cast<int>(p_area.x); x < static_cast<int>(p_area.x + p_area.width); ++x) {
        const uint8_t* at = pixel(p_picture, x, y);
        sum += 765.0 - at[0] - at[1] - at[2];
      }
    }
    return sum;
  }
  // The share of the pixels of p_width x p_height at p_a in p_first and at p_b in p_second that
  // differ by more than 8 in a channel.
  static double differing(const Picture& p_first, int p_ax, int p_ay, const Picture& p_second, int p_bx, int p_by,
                          int p_width, int p_height) {
    size_t count = 0;
    for (int y = 0; y < p_height; ++y) {
      for (int x = 0; x < p_width; ++x) {
        const uint8_t* a = pixel(p_first, p_ax + x, p_ay + y);
        const uint8_t* b = pixel(p_second, p_bx + x, p_by + y);
        for (int c = 0; c < 3; ++c) {
          if (std::abs(static_cast<int>(a[c]) - static_cast<int>(b[c])) > 8) {
            ++count;
            break;
          }
        }
      }
    }
    return static_cast<double>(count) / (static_cast<double>(p_width) * p_height);
  }
  // Turns the wheel over p_box by p_delta notches until its first shown line stops moving (40
  // notches at most), each turn drawn; the picture after the last.
  Picture wheel(ITextBoxWidget<float>* p_box, int32_t p_delta) {
    ScreenGuiEngine* screen = dynamic_cast<ScreenGuiEngine*>(m_engine);
    EXPECT_NE(screen, nullptr);
    for (int notch = 0; screen != nullptr && notch < 40; ++notch) {
      const uint32_t before = p_box->getSkipPositionY();
      EXPECT_TRUE(ScreenGuiEngine::raiseMouseWheel(screen, p_box, p_delta, 10, 10));
      (void)turn();
      if (p_box->getSkipPositionY() == before) {
        break;
      }
    }
    return turn();
  }

  IResourcesHandler* m_resources = nullptr;
  IFormWindowWidget<float>* m_form = nullptr;
  IGuiPage<float>* m_page = nullptr;
};

TEST_F(CertDetailsPictureTest, TheDetailsStartAtTheTopAndScrollToTheirLastLine) {
  const std::string details = realCertificateDetails();
  ASSERT_NE(details.find("Signature algorithm: "), std::string::npos) << details;
  const std::vector<std::string> lines = paragraphs(details);
  ITextBoxWidget<float>* box = showForm(details);
  ASSERT_NE(box, nullptr);
  ASSERT_NO_FATAL_FAILURE(startScreenPage(kWidth, kHeight, m_resources, m_page, "1920x1080x24"));
  const Picture start = settle();
  const uint32_t total = box->getTotalLines();
  const uint32_t shown = box->getScreenLines();
  ASSERT_GT(shown, 2u);
  ASSERT_GT(total, shown) << "the details fit their box: nothing to scroll";
  // The details' last lines are short: they are not wrapped, each is one line of the box.
  ASSERT_LT(shown + 4, static_cast<uint32_t>(lines.size()));
  const Rect<float> area = textArea(start, box);
  ASSERT_GT(area.width, 100.0f);

  // The first line is empty and the overview's title follows: its ink starts within two lines of
  // the box's top, where half the box down it had started.
  const std::vector<Band> first = bands(start, area);
  ASSERT_GE(first.size(), 2u);
  const int pitch = first[1].m_top - first[0].m_top;
  ASSERT_GT(pitch, 0);
  EXPECT_LT(first[0].m_top, static_cast<int>(area.y) + 2 * pitch) << "first ink at " << first[0].m_top;

  // Wheeled to the end, the box shows the details' last lines from "Signature algorithm: ..." on
  // as a box of the same kind shows them as its only text: the same pixels row for row.
  std::string tail;
  for (size_t i = lines.size() - shown; i < lines.size(); ++i) {
    tail += lines[i];
    if (i + 1 < lines.size()) {
      tail += "\n";
    }
  }
  ASSERT_NE(tail.find("Signature algorithm: "), std::string::npos);
  ITextBoxWidget<float>* redraw = detailsCopy(Rect<float>(20, 20, 500, area.height + 40), tail);
  ASSERT_NE(redraw, nullptr);
  (void)settle();
  const Picture end = wheel(box, -1);
  EXPECT_EQ(box->getSkipPositionY(), total - shown);
  const Rect<float> redrawArea = textArea(end, redraw);
  ASSERT_EQ(redraw->getTotalLines(), shown);
  const int width = static_cast<int>(std::min(area.width, redrawArea.width));
  const int height = static_cast<int>(std::min(area.height, redrawArea.height));
  EXPECT_LE(differing(end, static_cast<int>(area.x), static_cast<int>(area.y), end, static_cast<int>(redrawArea.x),
                      static_cast<int>(redrawArea.y), width, height),
            0.002);
  // And the last line with ink lies whole inside the box.
  const std::vector<Band> last = bands(end, area);
  ASSERT_FALSE(last.empty());
  EXPECT_LT(last.back().m_bottom, static_cast<int>(area.y + area.height) - 1);

  // Wheeled back, the start again.
  const Picture back = wheel(box, 1);
  EXPECT_EQ(box->getSkipPositionY(), 0u);
  EXPECT_LE(differing(back, static_cast<int>(area.x), static_cast<int>(area.y), start, static_cast<int>(area.x),
                      static_cast<int>(area.y), static_cast<int>(area.width), static_cast<int>(area.height)),
            0.0);
}

// The fingerprint's line, wider than the box, is read whole: the box holds as much of its ink as a
// box wide enough for it on one line. Every glyph is drawn at a whole pixel, so the two match but
// for rounding; the one or two characters a scroll bar drawn over the line's end hides are a
// hundredth of it.
TEST_F(CertDetailsPictureTest, ALineWiderThanTheBoxIsNotCutAtItsRightEdge) {
  const std::string details = realCertificateDetails();
  std::string fingerprint;
  for (const std::string& line : paragraphs(details)) {
    if (line.rfind("SHA-256 Fingerprint: ", 0) == 0) {
      fingerprint = line;
    }
  }
  ASSERT_EQ(fingerprint.size(), std::string("SHA-256 Fingerprint: ").size() + 95) << details;
  ITextBoxWidget<float>* box = showForm(fingerprint);
  ASSERT_NE(box, nullptr);
  ITextBoxWidget<float>* wide = detailsCopy(Rect<float>(20, 780, 1500, 80), fingerprint);
  ASSERT_NE(wide, nullptr);
  ASSERT_NO_FATAL_FAILURE(startScreenPage(kWidth, kHeight, m_resources, m_page, "1920x1080x24"));
  const Picture drawn = settle();
  const Rect<float> area = textArea(drawn, box);
  const Rect<float> wideArea = textArea(drawn, wide);
  ASSERT_GT(wideArea.width, 1000.0f);
  const double whole = ink(drawn, wideArea);
  ASSERT_GT(whole, 0.0);
  EXPECT_NEAR(ink(drawn, area) / whole, 1.0, 0.002);
  EXPECT_GT(box->getTotalLines(), 1u);
}

}  // namespace vyx_cert_details_picture_test
