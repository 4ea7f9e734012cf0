// The two refusals of the converters: a colour space that is not YUV, tested first, and a planes
// model without a 4:2:0 layout. Each logs one warning under the picture module and writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "yuv_test_support.h"
#include "zor_common/application/application_data.h"
#include "zor_picture/yuv/yuv_converters.h"

namespace zor_yuv_refusals_test {

using namespace zor_yuv_test;

// Log lines in their full form on standard output, where the test captures them.
class YUVRefusals : public testing::Test {
 protected:
  // Sets the log stream before installing the application data, so the first line logged through
  // it already goes to stdout. CaptureStdout redirects the descriptor beneath that stream, so the
  // pointer stored once here serves for each capture.
  void SetUp() override {
    m_appData = new zor::ApplicationData(TRUE, FALSE);
    m_appData->m_logStream = stdout;
    m_appData->m_logFileOpened = TRUE;
    zor_setApplicationData(m_appData);
  }
  // Replacing the installed application data releases it.
  void TearDown() override { zor_setApplicationData(nullptr); }

  zor::ApplicationData* m_appData = nullptr;
};

// One refused pair of arguments; message is the text the log line must end with, after its " - ".
struct RefusalCase {
  ColorSpaceEnum colorSpace;
  PixelPlanesModelEnum model;
  const char* message;
};

// The number in a message is the numeric value of the refused enum: the cast value 6, which comes
// from no named constant here, must be logged as 6.
const RefusalCase REFUSAL_CASES[] = {
    {ColorSpaceEnum::RGB, PixelPlanesModelEnum::I420, "Color space:1 not supported"},
    {ColorSpaceEnum::NONE, PixelPlanesModelEnum::NV12, "Color space:0 not supported"},
    // Both wrong: only the colour space is reported.
    {ColorSpaceEnum::RGB, PixelPlanesModelEnum::I422, "Color space:1 not supported"},
    {static_cast<ColorSpaceEnum>(6), PixelPlanesModelEnum::I420, "Color space:6 not supported"},
    {ColorSpaceEnum::BT_601, PixelPlanesModelEnum::I422, "Planes model:8 not supported"},
    {ColorSpaceEnum::BT_709_FR, PixelPlanesModelEnum::NONE, "Planes model:0 not supported"},
    {ColorSpaceEnum::BT_709, PixelPlanesModelEnum::SINGLE, "Planes model:1 not supported"},
    {ColorSpaceEnum::BT_601_FR, PixelPlanesModelEnum::I410, "Planes model:6 not supported"},
    {ColorSpaceEnum::BT_601_FR, PixelPlanesModelEnum::I411, "Planes model:7 not supported"},
    {ColorSpaceEnum::BT_601_FR, PixelPlanesModelEnum::I444, "Planes model:9 not supported"},
};

// The newline count proves there is a single line, the middle part ties it to the level, module
// and function, and the end must match exactly.
void expectOneWarning(const std::string& p_output, const char* p_function, const std::string& p_message) {
  EXPECT_EQ(std::count(p_output.begin(), p_output.end(), '\n'), 1) << p_output;
  EXPECT_NE(p_output.find(std::string(" WARN  picture bool_t zor::") + p_function + "("), std::string::npos) << p_output;
  const std::string ending = " - " + p_message + "\n";
  // The size is tested first, because the unsigned subtraction would wrap on output shorter than
  // the ending.
  EXPECT_TRUE(p_output.size() >= ending.size() &&
              p_output.compare(p_output.size() - ending.size(), ending.size(), ending) == 0)
      << p_output;
}

TEST_F(YUVRefusals, UnsupportedColourSpacesAndModelsAreRefusedWithOneWarning) {
  // A 16 x 2 frame takes 16 * 2 * 4 = 128 packed bytes, and even with full chroma only 16 * 2 * 3
  // = 96 plane bytes, so 1024 bytes leave room to notice a stray write.
  constexpr uint32_t width = 16, height = 2;
  const Bytes packed = randomBytes(width * height * 4, 3);
  for (const RefusalCase& c : REFUSAL_CASES) {
    // A known fill, so that a single written byte shows in the comparison with a fresh buffer.
    Bytes planes(1024, 0xEE);
    testing::internal::CaptureStdout();
    const bool_t toYUV = zor::extern_convertRGBToYUV(width, height, packed.data(), 4, 0, FALSE, planes.data(), nullptr,
                                                     nullptr, 0, 0, 0, 0, 0, 0, c.model, c.colorSpace);
    // The capture ends before the checks, so that their failure messages reach the real output.
    const std::string toYUVOutput = testing::internal::GetCapturedStdout();
    EXPECT_EQ(toYUV, FALSE) << c.message;
    expectOneWarning(toYUVOutput, "extern_convertRGBToYUV", c.message);
    EXPECT_EQ(planes, Bytes(1024, 0xEE)) << c.message;

    // The way back starts from a copy of the random pixels, which must come out unchanged; the
    // planes are only its input.
    Bytes rgb = packed;
    testing::internal::CaptureStdout();
    const bool_t toRGB = zor::extern_convertYUVToRGB(width, height, planes.data(), nullptr, nullptr, 0, 0, 0, 0, 0, 0,
                                                     rgb.data(), 4, 0, FALSE, c.model, c.colorSpace);
    const std::string toRGBOutput = testing::internal::GetCapturedStdout();
    EXPECT_EQ(toRGB, FALSE) << c.message;
    expectOneWarning(toRGBOutput, "extern_convertYUVToRGB", c.message);
    EXPECT_EQ(rgb, packed) << c.message;
  }
}

}  // namespace zor_yuv_refusals_test
