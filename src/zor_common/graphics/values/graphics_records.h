// The records that the graphics interfaces pass between a program, its graphics context and the
// device: the surface a device is asked for, the environments of the 2D and 3D rendering layers,
// and the record of a pointer position that one drawing's text commands answer. The graphics
// module fills and reads them; the fields follow the order in which they were first published, and
// later ones are only appended.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/color.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/math/vector2.h"
#include "zor_common/picture/pixel_format_enum.h"

namespace zor {

class IDeviceImageTexture2D;
class IDeviceLight;

// What initialize asks of the window's surface. Every device and the graphics context keep a
// whole copy; m_option1 holds the flags of graphics_device_options.h, m_option2 is read by none.
struct GraphicsDeviceSettings {
  PixelFormatEnum m_colorFormat = PixelFormatEnum::BGRX_32;
  uint8_t m_depthBits = 32;
  uint8_t m_stencilBits = 8;
  bool_t m_doubleBuffering = FALSE;
  bool_t m_stereo = FALSE;
  uint8_t m_option1 = 0;  // GRAPHICS_DEVICE_OPTION_* flags
  bool_t m_verticalSync = FALSE;
  uint8_t m_option2 = 0;
};

// The environment of one 2D rendering layer: the transform applied after every command's own
// (identity by default), and the time in seconds.
struct Draw2DEnvironment {
  Matrix3x3<float> m_transform;
  float m_time = 0;
};

// A light volume of a 3D environment: its device texture (borrowed, may be null) and its transform.
struct LightVolume {
  IDeviceImageTexture2D* m_texture = nullptr;
  Matrix4x4<float> m_transform;
};

// The environment of one 3D rendering layer. The lights and the light volumes' textures are
// borrowed from the caller for the time of the recording; a device lights the first light volume
// whose texture is one of its own.
struct Draw3DEnvironment {
  List<IDeviceLight*> m_lights;
  List<LightVolume> m_lightVolumes;
  Matrix4x4<float> m_worldViewMatrix;
  Matrix4x4<float> m_projectionMatrix;
  ColorRGB<float> m_fogMaxDecay;
  float m_fogStart = 0;
  float m_fogEnd = 0;
  float m_time = 0;
};

// What the device's text measurement answers, in pixels: the inked box's offset from the pen
// (y negative above the baseline) and size, and how far the pen moves.
struct TextExtents {
  float m_xBearing = 0;
  float m_yBearing = 0;
  float m_width = 0;
  float m_height = 0;
  float m_xAdvance = 0;
  float m_yAdvance = 0;
};

// What a text command's layout reports back to its feedback function: the text area (the box
// less its margins) and the command's transform; the widest line, the lines that fit and the
// lines laid out; the cursor after the transform and relative to the area, its line and whether it
// was found; the byte position under the pointer (-2 for none) and whether a query was asked.
struct Draw2DTextFeedback {
  Rect<float> m_textArea;
  Matrix3x3<float> m_transform;
  int32_t m_textWidth = 0;
  int32_t m_visibleLines = 0;
  int32_t m_lines = 0;
  Vector2<float> m_cursorPosition;
  Vector2<float> m_cursorRelativePosition;
  int32_t m_cursorLine = 0;
  bool_t m_cursorFound = FALSE;
  int32_t m_pointerPosition = -2;
  bool_t m_pointerQueryHandled = FALSE;
};

// The pointer position whose text, if any, one drawing is asked about, with the drawing's two
// settings for that question; passed to every text command of that drawing.
struct PointerFeedbackQuery {
  Vector2<float> m_position;
  int32_t m_value = 0;
  bool_t m_flag = FALSE;
};

// The graphics context's composed commands, which its rendering layers keep in an object list.
class ComposedDraw2DCommand;
class ComposedDraw2DTextCommand;

}  // namespace zor
