// The graphics context's own cost over the device it drives, on the recording fake device: a 2D
// layer of 1,000 rectangles recorded, drawn in a frame and ended through the context against the
// same calls made on the device directly; and 2,000 characters of text in words laid out on
// wrapping lines through the context against a direct loop that wraps the same words with the
// device's fixed advances and hands the device the same runs. Both halves clear the fake device's
// record of calls after each iteration.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_core.h"
#include "bench_pairs.h"
#include "zor_common/application/application_data.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/text_page.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/context/context_test_device.h"
#include "zor_graphics/graphics_module.h"

namespace {

using namespace zor;
using zor_graphics_test::ContextTestDevice;
using zor_graphics_test::FakeDeviceRecord;

constexpr int RECTS = 1000;
constexpr float WIDTH = 300;

struct Setup {
  Setup() {
    installCore();
    if (!graphicsInitialize(installBenchApplicationData())) {
      abort();
    }
    FakeDeviceRecord::capabilities(3) = {{7, 1}};
    m_device = new ContextTestDevice();
    m_context = zor_createObject<IGraphicsContext>();
    m_context->setDevice(m_device);
    if (!m_context->initialize(nullptr, GraphicsDeviceSettings())) {
      abort();
    }
    m_fill = zor_createObject<IDrawingAttribute>();
    IDeviceMaterial* material = zor_createObject<IDeviceMaterial>();
    m_fill->setDeviceMaterial(material);
    material->release();
    // Words of one to nine letters, 2,000 characters in all.
    while (m_text.size() < 2000) {
      m_text += std::string(1 + m_text.size() % 9, 'a' + static_cast<char>(m_text.size() % 26));
      m_text += ' ';
    }
    m_text.resize(2000);
    m_page.m_marginNewline = TRUE;
  }
  void clearRecord() {
    m_device->m_calls.clear();
    m_device->m_arguments.clear();
    m_device->m_shapes.clear();
    m_device->m_runs.clear();
    m_device->m_recordedTexts.clear();
    m_device->m_preparedTexts.clear();
    m_device->m_textBoxes.clear();
    m_device->m_textPages.clear();
    m_device->m_textFonts.clear();
  }

  ContextTestDevice* m_device = nullptr;
  IGraphicsContext* m_context = nullptr;
  IDrawingAttribute* m_fill = nullptr;
  std::string m_text;
  TextPage m_page;
  FontDescription m_font;
};

Setup& setup() {
  static Setup* s_setup = new Setup();
  return *s_setup;
}

void oursLayer(benchmark::State& p_state) {
  Setup& s = setup();
  IDraw2DRenderingLayer* layer = nullptr;
  for (auto _ : p_state) {
    layer = s.m_context->beginDraw2DRenderingLayer(layer, Draw2DEnvironment());
    for (int i = 0; i < RECTS; ++i) {
      const Rect<float> rect(static_cast<float>(i), 0, 10, 10);
      s.m_context->cmdDraw2DRect(rect, rect, nullptr, nullptr, s.m_fill, nullptr);
    }
    s.m_context->endDraw2DRenderingLayer();
    (void)s.m_context->beginFrameRendering(ColorRGBA<float>(), 1);
    s.m_context->draw2DRenderingLayer(layer);
    s.m_context->endFrameRendering(FALSE);
    s.clearRecord();
  }
  layer->release();
}

void directLayer(benchmark::State& p_state) {
  Setup& s = setup();
  IDeviceCommandBuffer2D* buffer = nullptr;
  for (auto _ : p_state) {
    buffer = s.m_device->beginCommandBuffer2D(buffer, Draw2DEnvironment());
    for (int i = 0; i < RECTS; ++i) {
      const Rect<float> rect(static_cast<float>(i), 0, 10, 10);
      s.m_device->cmdDraw2DRect(buffer, rect, rect, nullptr, nullptr, s.m_fill, nullptr);
    }
    s.m_device->endCommandBuffer2D(buffer);
    (void)s.m_device->beginFrameRendering(ColorRGBA<float>(), 1);
    s.m_device->execCommandBuffer2D(buffer);
    s.m_device->endFrameRendering(FALSE);
    s.clearRecord();
  }
  buffer->release();
}

void oursText(benchmark::State& p_state) {
  Setup& s = setup();
  const String text(s.m_text.c_str());
  IDraw2DRenderingLayer* layer = nullptr;
  for (auto _ : p_state) {
    layer = s.m_context->beginDraw2DRenderingLayer(layer, Draw2DEnvironment());
    layer->deleteComposedDrawCommands();
    s.m_context->cmdDraw2DText(text, TextIndentationEnum::LEFT, s.m_font, s.m_page, Rect<float>(0, 0, WIDTH, 1000),
                               1.0f, nullptr, nullptr, s.m_fill, nullptr, nullptr, nullptr, nullptr, nullptr,
                               String(), nullptr);
    s.m_context->endDraw2DRenderingLayer();
    benchmark::DoNotOptimize(s.m_device->m_runs.size());
    s.clearRecord();
  }
  layer->release();
}

// The same words on the same lines with the device's fixed advance, each handed to the device as
// a run at the pen position.
void directText(benchmark::State& p_state) {
  Setup& s = setup();
  const char* text = s.m_text.c_str();
  const size_t length = s.m_text.size();
  const float advance = ContextTestDevice::FAKE_ADVANCE;
  const Rect<float> area(0, 0, WIDTH, 1000);
  IDeviceCommandBuffer2D* buffer = nullptr;
  DeviceDraw2DTextCommand command;
  command.addRef();
  for (auto _ : p_state) {
    buffer = s.m_device->beginCommandBuffer2D(buffer, Draw2DEnvironment());
    float x = 0;
    float y = 10;
    size_t at = 0;
    while (at < length) {
      if (text[at] == ' ') {
        x += advance;
        ++at;
        continue;
      }
      size_t end = at;
      while (end < length && text[end] != ' ') {
        ++end;
      }
      const float word = advance * static_cast<float>(end - at);
      if (x > 0 && x + word > WIDTH) {
        x = 0;
        y += 14;
      }
      s.m_device->cmdDraw2DTextBitmapRendering(buffer, &command, Vector2<float>(x, y), area, text + at, end - at,
                                               nullptr, nullptr, FALSE, FALSE, nullptr, nullptr, FALSE, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, 1.0f, 1.0f);
      x += word;
      at = end;
    }
    s.m_device->endCommandBuffer2D(buffer);
    benchmark::DoNotOptimize(s.m_device->m_runs.size());
    s.clearRecord();
  }
  buffer->release();
}

const zor_bench::BenchPair s_layer("layer_1000_rects", &oursLayer, &directLayer);
const zor_bench::BenchPair s_text("text_2000_characters", &oursText, &directText);

}  // namespace
