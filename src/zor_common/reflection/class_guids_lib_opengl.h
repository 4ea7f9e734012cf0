// The OpenGL device module's classes, one row each (the kinds: reflection/class_guids.h). The
// device and the shared texture are created by name; the device makes every other class itself.
// A GUID once given never changes. Included by the code that names these classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_LIB_OPENGL(p_row) \
  p_row(BY_NAME, OpenGLDevice, OPENGL_DEVICE, "b0116169-178d-402c-8fd1-a5ce51e358f1") \
  p_row(GUID_ONLY, OpenGLWindowDrawable, OPENGL_WINDOW_DRAWABLE, "feab5dab-966a-4c55-beac-1e0fac937cbf") \
  p_row(GUID_ONLY, OpenGLOffscreenDrawable, OPENGL_OFFSCREEN_DRAWABLE, "67e9511a-d11d-4592-9b96-84549793d50a") \
  p_row(GUID_ONLY, OpenGLVertexBuffer, OPENGL_VERTEX_BUFFER, "81a99b4d-c4bc-4d02-8d30-4a6205b85415") \
  p_row(GUID_ONLY, OpenGLIndexBuffer, OPENGL_INDEX_BUFFER, "0196ee19-7fe0-4500-9638-9eb5f9d045f3") \
  p_row(GUID_ONLY, OpenGLStorageBuffer, OPENGL_STORAGE_BUFFER, "0421aa09-ddab-4419-b9d3-8170ef0a75a3") \
  p_row(GUID_ONLY, OpenGLImageTexture2D, OPENGL_IMAGE_TEXTURE_2D, "49b65236-1a79-4ca3-ac84-4fd5439caf10") \
  p_row(BY_NAME, OpenGLSharedTexture, OPENGL_SHARED_TEXTURE, "6e9013e4-ee7a-4729-9727-c8311ad70f4c") \
  p_row(GUID_ONLY, OpenGLUniformBuffer, OPENGL_UNIFORM_BUFFER, "b21b972e-5d14-4610-8106-9c010710b1e2") \
  p_row(GUID_ONLY, OpenGLMaterial, OPENGL_MATERIAL, "d4ab02d4-a5c8-4f8d-a6e7-b25b570c7d5b") \
  p_row(GUID_ONLY, OpenGLPathBuffer, OPENGL_PATH_BUFFER, "ad58ea5c-f9f8-441c-a976-5e2273878bdb") \
  p_row(GUID_ONLY, OpenGLCommandBuffer2D, OPENGL_COMMAND_BUFFER_2D, "3fd21307-7573-4229-8275-abab1963356f") \
  p_row(GUID_ONLY, OpenGLDraw2DCommand, OPENGL_DRAW_2D_COMMAND, "4dbe89bc-c908-4a6e-b19b-aa3050769c6d") \
  p_row(GUID_ONLY, OpenGLFontFace, OPENGL_FONT_FACE, "34ae8123-6936-49a4-a36b-1e9d8534732b") \
  p_row(GUID_ONLY, OpenGLDraw2DTextCommand, OPENGL_DRAW_2D_TEXT_COMMAND, "fa0ea55f-b71a-4e6e-a8b4-94efb688db4e")

ZOR_DECLARE_MODULE_CLASS_GUIDS(LibOpenGL, ZOR_CLASS_GUID_ROWS_LIB_OPENGL)
