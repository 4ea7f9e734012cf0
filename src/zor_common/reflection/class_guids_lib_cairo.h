// The software graphics device module's classes, one row each (the kinds: reflection/class_guids.h).
// Only the device is created by name; the device makes every other class itself. The 2D command
// records are no framework objects: one GUID serves every record kind of the device but text,
// another its text records. A GUID once given never changes. Included by the code that names these
// classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_LIB_CAIRO(p_row) \
  p_row(BY_NAME, CairoGraphicsDevice, CAIRO_GRAPHICS_DEVICE, "97af1d2c-80ed-4203-ba16-f1ba580310ca") \
  p_row(GUID_ONLY, CairoWindowDrawable, CAIRO_WINDOW_DRAWABLE, "ecfc9426-218f-4a94-8448-68cbcdc43e57") \
  p_row(GUID_ONLY, CairoOffscreenDrawable, CAIRO_OFFSCREEN_DRAWABLE, "fc4463eb-c87c-4b06-9010-036bb7c4e54a") \
  p_row(GUID_ONLY, CairoImageTexture2D, CAIRO_IMAGE_TEXTURE_2D, "13c515e7-e7c2-44e7-b561-3c9e9bfccfc6") \
  p_row(GUID_ONLY, CairoFontFace, CAIRO_FONT_FACE, "185d0570-aff3-444c-87f1-7cc21ef0de0a") \
  p_row(GUID_ONLY, CairoPathBuffer, CAIRO_PATH_BUFFER, "8d9265ac-02b6-4f15-9d15-c5381e9a836b") \
  p_row(GUID_ONLY, CairoMaterial, CAIRO_MATERIAL, "202c3754-f823-401a-9725-bc987b64d530") \
  p_row(GUID_ONLY, CairoUniformBuffer, CAIRO_UNIFORM_BUFFER, "317689ef-adc2-4f8d-8160-6411e674b958") \
  p_row(GUID_ONLY, CairoCommandBuffer2D, CAIRO_COMMAND_BUFFER_2D, "7907674f-fc04-4be3-ae51-9b18af0da45e") \
  p_row(GUID_ONLY, CairoDraw2DCommand, CAIRO_DRAW_2D_COMMAND, "6c3a9c87-67b8-4d61-b545-a8e6566a8248") \
  p_row(GUID_ONLY, CairoDraw2DTextCommand, CAIRO_DRAW_2D_TEXT_COMMAND, "4c75e573-bee0-445a-9d68-99e3315387e4")

ZOR_DECLARE_MODULE_CLASS_GUIDS(LibCairo, ZOR_CLASS_GUID_ROWS_LIB_CAIRO)
