#include "zor_system/x11/x11_crtc.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zor_x11_crtc_test {

struct FakeCrtcInfo {
  RRCrtc m_crtc;
};

TEST(X11CrtcNumbering, UnreadableCrtcsTakeNoNumberAndEveryReadableOneDoes) {
  // 11 cannot be read; 12 drives no output but is readable, so it still counts.
  const RRCrtc crtcs[] = {10, 11, 12, 13};
  std::vector<FakeCrtcInfo*> live;
  std::vector<std::pair<uint32_t, RRCrtc>> seen;
  const uint32_t count = zor::zor_visitX11Crtcs<FakeCrtcInfo>(
      crtcs, 4,
      [&](RRCrtc p_crtc) -> FakeCrtcInfo* {
        if (p_crtc == 11) {
          return nullptr;
        }
        live.push_back(new FakeCrtcInfo{p_crtc});
        return live.back();
      },
      [&](FakeCrtcInfo* p_info) {
        EXPECT_EQ(live.back(), p_info);
        live.pop_back();
        delete p_info;
      },
      [&](uint32_t p_number, RRCrtc p_crtc, FakeCrtcInfo* p_info) {
        EXPECT_EQ(p_crtc, p_info->m_crtc);
        seen.emplace_back(p_number, p_crtc);
        return p_crtc != 12 ? TRUE : FALSE;
      });
  EXPECT_EQ(2u, count);
  EXPECT_TRUE(live.empty());
  const std::vector<std::pair<uint32_t, RRCrtc>> expected = {{1, 10}, {2, 12}};
  EXPECT_EQ(expected, seen);
}

TEST(X11CrtcNumbering, NamesParseBackOnlyInTheirOwnForm) {
  EXPECT_EQ(zor::String("CRTC1"), zor::zor_getX11CrtcName(1));
  const struct {
    const char* m_name;
    bool m_valid;
    uint32_t m_number;
  } cases[] = {{"CRTC1", true, 1}, {"CRTC12", true, 12}, {"CRTC0", false, 0}, {"CRTC", false, 0},
               {"CRTC1x", false, 0}, {"crtc1", false, 0}, {"", false, 0}, {"CRTC99999999999", false, 0}};
  for (const auto& c : cases) {
    uint32_t number = 0;
    EXPECT_EQ(c.m_valid, zor::zor_parseX11CrtcName(zor::String(c.m_name), number) == TRUE) << c.m_name;
    if (c.m_valid) {
      EXPECT_EQ(c.m_number, number) << c.m_name;
    }
  }
}

}  // namespace zor_x11_crtc_test
