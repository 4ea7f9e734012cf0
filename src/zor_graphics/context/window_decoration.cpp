// The decoration a window that asks for a custom one gets from the program itself: frame border,
// title bar with its caption and three buttons, basket and inner borders, recorded into a new 2D
// layer through the context's own operations and sized to the window's surface in pixels. The
// window keeps the buttons' hover and press states; this only paints them.
#include <cmath>

#include "zor_common/graphics/device/i_device_drawable.h"
#include "zor_common/graphics/device/i_device_window_drawable.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/math/color.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/text_enums.h"
#include "zor_common/records/text_page.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/system/i_window.h"
#include "zor_graphics/context/graphics_context.h"

namespace zor {

namespace {

ColorRGBA<float> opaque(const ColorRGB<float>& p_color) { return ColorRGBA<float>(p_color.r, p_color.g, p_color.b, 1); }

}  // namespace

IDraw2DRenderingLayer* GraphicsContext::createWindowDecorationLayer() {
  GraphicsContextLevel& level = getLevel();
  if (level.m_drawable == nullptr || level.m_colorMaterial == nullptr || level.m_colorDeviceMaterial == nullptr ||
      !level.m_drawable->findClassGUID(ZOR_DEVICE_WINDOW_DRAWABLE_CLASS_GUID)) {
    return nullptr;
  }
  IDeviceWindowDrawable* windowDrawable = dynamic_cast<IDeviceWindowDrawable*>(level.m_drawable);
  IWindow* window = windowDrawable != nullptr ? windowDrawable->getWindow(FALSE) : nullptr;
  if (window == nullptr || !window->hasDecoration() || !window->hasCustomDecoration()) {
    return nullptr;
  }
  IGraphicsContext* context = self();
  const Rect<double>& surface = window->getSurfaceRect();
  const double toPixels = window->getLogicalToPixelScaling() * window->getPixelToOversizedScaling();
  const double width = surface.width * toPixels;
  const double height = surface.height * toPixels;
  const double scaling = window->getDisplayScaling();
  const int32_t w = static_cast<int32_t>(width);
  const int32_t h = static_cast<int32_t>(height);
  context->setViewport(Rect<int>(0, 0, w, h));
  context->setScissor(Rect<int>(0, 0, w, h));
  IDraw2DRenderingLayer* layer = context->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
  if (layer == nullptr) {
    ZOR_LOG_WARN("Unable to create draw2D rendering layer for window decoration");
    return nullptr;
  }
  const float fw = static_cast<float>(width);
  const float fh = static_cast<float>(height);
  ColorRGBA<float> black(0, 0, 0, 1);
  auto fill = [&](float p_x, float p_y, float p_width, float p_height, ColorRGBA<float> p_color) {
    context->cmdDraw2DRectColor(Rect<float>(p_x, p_y, p_width, p_height), nullptr, nullptr, &p_color, nullptr, 1.0f,
                                FALSE);
  };
  auto line = [&](float p_x1, float p_y1, float p_x2, float p_y2) {
    context->cmdDraw2DLineColor(Vector2<float>(p_x1, p_y1), Vector2<float>(p_x2, p_y2), 100.0, FALSE, nullptr,
                                nullptr, black, 1.0f, FALSE);
  };

  const int32_t F = static_cast<int32_t>(window->getFrameBorderSize());
  const int32_t T = static_cast<int32_t>(window->getTitleBarSize());
  const int32_t B = static_cast<int32_t>(window->getBasketBorderSize());
  const int32_t I = static_cast<int32_t>(window->getInnerBorderSize());
  if (F > 0) {
    const ColorRGBA<float> color = opaque(window->getFrameBorderColor());
    fill(0, 0, fw, F, color);
    fill(0, static_cast<float>(h - F), fw, F, color);
    fill(0, 0, F, fh, color);
    fill(static_cast<float>(w - F), 0, F, fh, color);
  }
  if (T > 0) {
    ColorRGBA<float> background = opaque(window->getTitleBarColor());
    fill(F, F, static_cast<float>(w - 2 * F), T, background);
    const int32_t bw = static_cast<int32_t>(46 * scaling);
    const int32_t ic = static_cast<int32_t>(10 * scaling);
    const int32_t cy = F + T / 2;

    IDrawingAttribute* fillAttribute = createColorAttribute(black, FALSE, 0, FALSE);
    TextPage page;
    page.m_vPlacement = VerticalPlacementEnum::CENTER;
    page.m_pageType = TextPageTypeEnum::ELLIPSIS;
    const FontDescription font(String("Liberation Sans"), 10, FALSE, FALSE, FALSE, FALSE);
    context->cmdDraw2DText(window->getCaption(), TextIndentationEnum::LEFT, font, page,
                           Rect<float>(static_cast<float>(F + 16), static_cast<float>(F),
                                       static_cast<float>(w - 2 * F - 3 * bw - 16), static_cast<float>(T)),
                           static_cast<float>(scaling), nullptr, nullptr, fillAttribute, nullptr, nullptr, nullptr,
                           nullptr, nullptr, String(), nullptr);
    fillAttribute->release();

    const WindowReserved* reserved = window->getWindowReserved();
    const uint32_t states[3] = {reserved != nullptr ? reserved->getMinimizeButtonState() : 0,
                                reserved != nullptr ? reserved->getMaximizeButtonState() : 0,
                                reserved != nullptr ? reserved->getCloseButtonState() : 0};
    const int32_t x0 = w - F - 3 * bw;
    for (int32_t button = 0; button < 3; ++button) {
      const int32_t x = x0 + button * bw;
      if (states[button] != 0) {
        if (button < 2) {
          background = states[button] == 1 ? ColorRGBA<float>(0.8980392f, 0.8980392f, 0.8980392f, 1)
                                           : ColorRGBA<float>(0.8f, 0.8f, 0.8f, 1);
        } else {
          background = states[button] == 1 ? ColorRGBA<float>(0.9098039f, 0.06666667f, 0.13725491f, 1)
                                           : ColorRGBA<float>(0.94509804f, 0.4392157f, 0.47843137f, 1);
        }
        fill(x, F, bw, T, background);
      }
      const int32_t cx = x + bw / 2;
      if (button == 0) {
        line(cx - ic / 2, cy, cx + ic / 2, cy);
      } else if (button == 1 && window->isMaximized()) {
        const int32_t q = static_cast<int32_t>(8 * scaling);
        const int32_t d = static_cast<int32_t>(2 * scaling);
        // The front square hides the back one: both are filled with the button's background.
        context->cmdDraw2DRectColor(Rect<float>(cx - q / 2, cy - q / 2 - d, q, q), nullptr, nullptr, &background,
                                    &black, 1.0f, FALSE);
        context->cmdDraw2DRectColor(Rect<float>(cx - q / 2 - d, cy - q / 2, q, q), nullptr, nullptr, &background,
                                    &black, 1.0f, FALSE);
      } else if (button == 1) {
        context->cmdDraw2DRectColor(Rect<float>(cx - ic / 2, cy - ic / 2, ic, ic), nullptr, nullptr, nullptr, &black,
                                    1.0f, FALSE);
      } else {
        line(cx - ic / 2, cy - ic / 2, cx + ic / 2, cy + ic / 2);
        line(cx - ic / 2, cy + ic / 2, cx + ic / 2, cy - ic / 2);
      }
    }
  }
  if (B > 0) {
    const ColorRGBA<float> color = opaque(window->getBasketBorderColor());
    fill(F, h - F - B, w - 2 * F, B, color);
    fill(F, F + T, B, h - T - 2 * F, color);
    fill(w - F - B, F + T, B, h - T - 2 * F, color);
  }
  if (I > 0) {
    const ColorRGBA<float> color = opaque(window->getInnerBorderColor());
    fill(F + B, F + T, w - 2 * F - 2 * B, I, color);
    fill(F + B, h - F - B - I, w - 2 * F - 2 * B, I, color);
    fill(F + B, F + T, I, h - T - 2 * F - B, color);
    fill(static_cast<float>(width) - F - B - I, F + T, I, h - T - 2 * F - B, color);
  }
  context->endDraw2DRenderingLayer();
  return layer;
}

}  // namespace zor
