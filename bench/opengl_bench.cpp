// The OpenGL device against the same GL calls made directly, on the software driver under Xvfb at
// 1920 x 1080. Two pairs. "opengl_frame": each frame uploads a tenth of the 32 x 32 blocks of a
// received BGRA frame into a texture, then clears and presents. "opengl_drawn_frame": the same
// upload, then the frame drawn as one NEAREST textured rectangle and 1000 solid quads over it
// through a recorded 2D command buffer, against a bare loop drawing with the device's own adapted
// programs from one vertex and one index buffer (glDrawElements), the same uniform block bytes,
// the same viewport, scissor and stencil test and the same regions uploaded with glTexSubImage2D.
// The device's share is its checks, the region walk, its command replay and its per-draw state;
// the pixels are the driver's on both sides, and each half reads back once that it drew the whole
// frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_core.h"
#include "bench_materials.h"
#include "bench_pairs.h"
#include "lib_modules/zor_lib_opengl/opengl_device.h"
#include "lib_modules/zor_lib_opengl/opengl_device_2d.h"
#include "lib_modules/zor_lib_opengl/opengl_image_texture_2d.h"
#include "lib_modules/zor_lib_opengl/opengl_material.h"
#include "lib_modules/zor_lib_opengl/opengl_module.h"
#include "lib_modules/zor_lib_opengl/opengl_uniform_buffer.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/device/i_device_command_buffer_2d.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_graphics/backend/texture_resolution.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_system/system_module.h"
#include "zor_system/xvfb_server.h"

namespace {

using namespace zor;

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;
constexpr int BLOCK = 32;
constexpr int QUADS = 1000;
constexpr int16_t NEAREST = 0;



// The drawing attribute of the graphics module over a device material made from p_material.
IDrawingAttribute* attributeOf(OpenGLDevice* p_device, IMaterial* p_material, IHashMapOfObjects<IObject*>* p_resources) {
  IDeviceMaterial* deviceMaterial = p_device->createDeviceMaterial(p_material, p_resources);
  if (deviceMaterial == nullptr || static_cast<OpenGLMaterial*>(deviceMaterial)->m_program == 0) {
    abort();
  }
  IDrawingAttribute* attribute = zor_createObject<IDrawingAttribute>();
  attribute->setEnabled(TRUE);
  attribute->setDeviceMaterial(deviceMaterial);
  deviceMaterial->release();
  return attribute;
}

// One server, window, device and frame for both halves, made on the first use.
struct Scene {
  zor_system_test::XvfbServer* m_server = nullptr;
  ISystemDisplay* m_display = nullptr;
  IWindow* m_window = nullptr;
  OpenGLDevice* m_device = nullptr;
  IImage* m_image = nullptr;
  IDeviceImageTexture2D* m_texture = nullptr;
  Array<Rect<int>> m_changed;
  // The drawn frame: the picture's material over the texture and one solid colour.
  IDrawingAttribute* m_picture = nullptr;
  IDrawingAttribute* m_colour = nullptr;
  IDeviceCommandBuffer2D* m_buffer = nullptr;
  // The viewport and scissor boxes the device sets for the frame, in the drawable's GL coordinates.
  GLint m_viewport[4] = {};
  GLint m_scissor[4] = {};
};

Scene& scene() {
  static Scene* s_scene = [] {
    Scene* s = new Scene();
    zor_system_test::XvfbServer::Options options;
    options.screen = "1920x1080x24";
    // At the server's default 100 dpi the screen's scale is 1.04 and the window would be oversized.
    options.dpi = 96;
    s->m_server = new zor_system_test::XvfbServer(options);
    ApplicationData* appData = installBenchApplicationData();
    installCore();
    if (s->m_server->getDisplay().empty() || !libOpenGLInitialize(appData) || !systemInitialize(appData)) {
      abort();
    }
    s->m_display = zor_createObjectAs<ISystemDisplay>(String("X11SystemDisplay"));
    if (s->m_display == nullptr || !s->m_display->start(String(s->m_server->getDisplay().c_str()), FALSE)) {
      abort();
    }
    s->m_window = s->m_display->createWindow();
    s->m_window->setDecoration(FALSE);
    s->m_window->setRect(Rect<double>(0, 0, WIDTH, HEIGHT), FALSE);
    s->m_device = new OpenGLDevice();
    GraphicsDeviceSettings settings;
    settings.m_doubleBuffering = TRUE;
    if (!s->m_window->start() || !s->m_device->initialize(s->m_window, settings)) {
      abort();
    }
    IDeviceDrawable* drawable = s->m_device->createWindowDrawable(s->m_window);
    s->m_device->setDrawableForRendering(drawable);
    s->m_device->setViewport(Rect<int>(0, 0, WIDTH, HEIGHT));
    s->m_device->setScissor(Rect<int>(0, 0, WIDTH, HEIGHT));
    zor_gl().glGetIntegerv(GL_VIEWPORT, s->m_viewport);
    zor_gl().glGetIntegerv(GL_SCISSOR_BOX, s->m_scissor);
    s->m_image = zor_createObject<IImage>();
    s->m_image->init(WIDTH, HEIGHT, 0, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    for (uint64_t i = 0; i < s->m_image->getSize(); ++i) {
      s->m_image->getData()[i] = static_cast<uint8_t>(i * 7);
    }
    s->m_texture = s->m_device->createDeviceImageTexture2DFromImage(WIDTH, HEIGHT, PixelFormatEnum::BGRA_32, nullptr);
    if (s->m_texture == nullptr) {
      abort();
    }
    // Every tenth block of the grid, row by row.
    const int columns = WIDTH / BLOCK;
    const int rows = (HEIGHT + BLOCK - 1) / BLOCK;
    for (int i = 0; i < columns * rows; i += 10) {
      const int y = (i / columns) * BLOCK;
      s->m_changed.pushBack(Rect<int>((i % columns) * BLOCK, y, BLOCK, y + BLOCK > HEIGHT ? HEIGHT - y : BLOCK));
    }
    IImageTexture2D* resource = zor_createObject<IImageTexture2D>();
    resource->initImageData(WIDTH, HEIGHT, PixelFormatEnum::BGRA_32, PixelFormatEnum::NONE, 0);
    IHashMapOfObjects<IObject*>* resources = zor_createObject<IHashMapOfObjects<IObject*>>();
    resources->pushBack(resource, s->m_texture, nullptr);
    IImageTexture2DMaterialNode* imageNode = zor_createObject<IImageTexture2DMaterialNode>();
    imageNode->getMutableTexture().staticValue.refObject(resource, resource->getGUID());
    imageNode->getMutableFiltering().staticValue = NEAREST;
    IMaterial* pictureMaterial = materialOf(imageNode);
    IColorRGBAMaterialNode* colourNode = zor_createObject<IColorRGBAMaterialNode>();
    colourNode->getMutableValue().staticValue = ColorRGBA<float>(0.2f, 0.4f, 0.8f, 1);
    IMaterial* colourMaterial = materialOf(colourNode);
    s->m_picture = attributeOf(s->m_device, pictureMaterial, resources);
    s->m_colour = attributeOf(s->m_device, colourMaterial, resources);
    pictureMaterial->release();
    colourMaterial->release();
    imageNode->release();
    colourNode->release();
    resources->release();
    resource->release();
    s->m_buffer = s->m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
    s->m_device->cmdDraw2DRect(s->m_buffer, Rect<float>(0, 0, WIDTH, HEIGHT), Rect<float>(0, 0, WIDTH, HEIGHT), nullptr,
                               nullptr, s->m_picture, nullptr);
    for (int i = 0; i < QUADS; ++i) {
      s->m_device->cmdDraw2DRect(s->m_buffer, Rect<float>(), quadAt(i), nullptr, nullptr, s->m_colour, nullptr);
    }
    s->m_device->endCommandBuffer2D(s->m_buffer);
    return s;
  }();
  return *s_scene;
}

// The RGB of the frame's pixel (p_x, p_y), counted from its top left, in the back buffer.
void readFramePixel(const Scene& p_scene, int p_x, int p_y, uint8_t* p_rgb) {
  uint8_t rgba[4] = {};
  zor_gl().glPixelStorei(GL_PACK_ALIGNMENT, 1);
  zor_gl().glReadPixels(p_scene.m_viewport[0] + p_x, p_scene.m_viewport[1] + HEIGHT - 1 - p_y, 1, 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, rgba);
  std::memcpy(p_rgb, rgba, 3);
}

// What the back buffer lacks of the whole drawn frame, empty when nothing: the uploaded picture,
// blended over the black clear, at both ends of the blocks uploaded in its last row (no quad
// reaches it) and the colour inside the first and the last quad. Read once after the timed frames, so that neither half can draw less unseen.
std::string missingFromFrame(const Scene& p_scene) {
  const auto near = [](const uint8_t* p_drawn, const int* p_expected) {
    for (int c = 0; c < 3; ++c) {
      if (std::abs(p_drawn[c] - p_expected[c]) > 2) {
        return false;
      }
    }
    return true;
  };
  const auto probe = [&](int p_x, int p_y, const int* p_expected) {
    uint8_t rgb[3] = {};
    readFramePixel(p_scene, p_x, p_y, rgb);
    if (near(rgb, p_expected)) {
      return std::string();
    }
    return "(" + std::to_string(p_x) + ", " + std::to_string(p_y) + ") is " + std::to_string(rgb[0]) + " " +
           std::to_string(rgb[1]) + " " + std::to_string(rgb[2]) + ", not " + std::to_string(p_expected[0]) + " " +
           std::to_string(p_expected[1]) + " " + std::to_string(p_expected[2]);
  };
  const IImage* image = p_scene.m_image;
  const Rect<int>& lastBlock = p_scene.m_changed[p_scene.m_changed.getSize() - 1];
  const Rect<int>* firstOfLastRow = &lastBlock;
  for (size_t i = 0; i < p_scene.m_changed.getSize(); ++i) {
    if (p_scene.m_changed[i].y == lastBlock.y) {
      firstOfLastRow = &p_scene.m_changed[i];
      break;
    }
  }
  for (int x : {firstOfLastRow->x, lastBlock.x + lastBlock.width - 1}) {
    const uint8_t* bgra = image->getData() + static_cast<size_t>(HEIGHT - 1) * image->getPitch() + static_cast<size_t>(x) * 4;
    const int expected[3] = {(bgra[2] * bgra[3] + 127) / 255, (bgra[1] * bgra[3] + 127) / 255,
                             (bgra[0] * bgra[3] + 127) / 255};
    const std::string missing = probe(x, HEIGHT - 1, expected);
    if (!missing.empty()) {
      return missing;
    }
  }
  const int colour[3] = {51, 102, 204};
  const Rect<float> first = quadAt(0);
  const std::string missing =
      probe(static_cast<int>(first.x + first.width / 2), static_cast<int>(first.y + first.height / 2), colour);
  if (!missing.empty()) {
    return missing;
  }
  const Rect<float> last = quadAt(QUADS - 1);
  return probe(static_cast<int>(last.x + last.width / 2), static_cast<int>(last.y + last.height / 2), colour);
}

void deviceFrames(benchmark::State& p_state) {
  Scene& s = scene();
  for (auto _ : p_state) {
    s.m_device->updateDeviceTexture2DSubImage(s.m_texture, Rect<int>(0, 0, WIDTH, HEIGHT), &s.m_changed, 0, 0,
                                              s.m_image);
    s.m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1);
    s.m_device->endFrameRendering(TRUE);
  }
}

void directFrames(benchmark::State& p_state) {
  Scene& s = scene();
  const OpenGLEntryPoints& gl = zor_gl();
  Display* display = reinterpret_cast<Display*>(s.m_window->getOSDisplay());
  const Window window = static_cast<Window>(s.m_window->getOSWindow());
  auto swap = reinterpret_cast<decltype(&::glXSwapBuffers)>(zor_openGLGetProcAddress("glXSwapBuffers"));
  const GLuint texture = static_cast<OpenGLImageTexture2D*>(s.m_texture)->getTextureName();
  const uint32_t pitch = s.m_image->getPitch();
  for (auto _ : p_state) {
    gl.glBindTexture(GL_TEXTURE_2D, texture);
    gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(pitch / 4));
    for (size_t i = 0; i < s.m_changed.getSize(); ++i) {
      const Rect<int>& r = s.m_changed[i];
      gl.glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_BGRA, GL_UNSIGNED_BYTE,
                         s.m_image->getData() + static_cast<size_t>(r.y) * pitch + static_cast<size_t>(r.x) * 4);
    }
    gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    gl.glClearColor(0, 0, 0, 1);
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    swap(display, window);
  }
}

void deviceDrawnFrames(benchmark::State& p_state) {
  Scene& s = scene();
  const auto frame = [&s](bool_t p_present) {
    s.m_device->updateDeviceTexture2DSubImage(s.m_texture, Rect<int>(0, 0, WIDTH, HEIGHT), &s.m_changed, 0, 0,
                                              s.m_image);
    s.m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1);
    s.m_device->execCommandBuffer2D(s.m_buffer);
    s.m_device->endFrameRendering(p_present);
  };
  for (auto _ : p_state) {
    frame(TRUE);
  }
  frame(FALSE);
  const std::string missing = missingFromFrame(s);
  if (!missing.empty()) {
    p_state.SkipWithError(("the device's frame lacks " + missing).c_str());
  }
}

// The generated shaders' vertex: position, first and second texture coordinates.
struct MaterialVertex {
  float m_position[3];
  float m_uv1[2];
  float m_uv2[2];
};

// A uniform buffer of p_bytes bound at p_binding.
GLuint uniformBlock(GLuint p_binding, const void* p_bytes, size_t p_size) {
  const OpenGLEntryPoints& gl = zor_gl();
  GLuint buffer = 0;
  gl.glGenBuffers(1, &buffer);
  gl.glBindBuffer(GL_UNIFORM_BUFFER, buffer);
  gl.glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(p_size), p_bytes, GL_STATIC_DRAW);
  gl.glBindBufferBase(GL_UNIFORM_BUFFER, p_binding, buffer);
  return buffer;
}

// The fragment push block of a material rectangle: its texture matrix and attribute bits.
struct FragmentBlock {
  uint8_t m_bytes[ZOR_OPENGL_FRAGMENT_PUSH_BLOCK_SIZE] = {};
  FragmentBlock(float p_width, float p_height, const Rect<float>& p_reference, uint32_t p_bits) {
    const Matrix3x3<float> matrix = zor_makeTextureMatrix(UVMapping2D(), 1.0f, p_width, p_height, p_reference);
    std::memcpy(m_bytes, matrix.v, 36);
    std::memcpy(m_bytes + 36, &p_bits, 4);
    const float radius = 0.5f;
    std::memcpy(m_bytes + 44, &radius, 4);
  }
};

void directDrawnFrames(benchmark::State& p_state) {
  Scene& s = scene();
  const OpenGLEntryPoints& gl = zor_gl();
  Display* display = reinterpret_cast<Display*>(s.m_window->getOSDisplay());
  const Window window = static_cast<Window>(s.m_window->getOSWindow());
  auto swap = reinterpret_cast<decltype(&::glXSwapBuffers)>(zor_openGLGetProcAddress("glXSwapBuffers"));
  const GLuint texture = static_cast<OpenGLImageTexture2D*>(s.m_texture)->getTextureName();
  const GLuint pictureProgram = static_cast<OpenGLMaterial*>(s.m_picture->getDeviceMaterial(FALSE))->m_program;
  const GLuint colourProgram = static_cast<OpenGLMaterial*>(s.m_colour->getDeviceMaterial(FALSE))->m_program;
  const uint32_t pitch = s.m_image->getPitch();
  // Each material's own values, in the blocks the device made for them on its first draw.
  const auto valuesOf = [](IDrawingAttribute* p_attribute) {
    IDeviceUniformBuffer* values = p_attribute->getDeviceUniformBuffer(FALSE);
    return values != nullptr ? static_cast<OpenGLUniformBuffer*>(values)->m_buffer : GLuint{0};
  };
  const GLuint pictureValues = valuesOf(s.m_picture);
  const GLuint colourValues = valuesOf(s.m_colour);
  // The blocks the device fills: the 2D projection and identity transforms, the vertex pushes
  // (identity transform, the attribute bits, the viewport) and each material's fragment pushes.
  uint8_t environment[ZOR_OPENGL_ENVIRONMENT_BLOCK_SIZE] = {};
  Matrix4x4<float> projection;
  projection.setOrtho(0.0f, static_cast<float>(WIDTH), static_cast<float>(HEIGHT), 0.0f, -1.0f, 1.0f);
  Matrix4x4<float> identity;
  identity.setIdentity();
  std::memcpy(environment, projection.v, 64);
  std::memcpy(environment + 64, identity.v, 64);
  std::memcpy(environment + 160, identity.v, 64);
  uint8_t transform[ZOR_OPENGL_TRANSFORM_BLOCK_SIZE] = {};
  std::memcpy(transform, identity.v, 64);
  std::memcpy(transform + 64, identity.v, 64);
  const uint32_t bits = 0x01 | 0x02 | 0x08 | 0x10;
  uint8_t vertexPush[ZOR_OPENGL_VERTEX_PUSH_BLOCK_SIZE] = {};
  const float viewport[2] = {static_cast<float>(WIDTH), static_cast<float>(HEIGHT)};
  std::memcpy(vertexPush, identity.v, 64);
  std::memcpy(vertexPush + 64, &bits, 4);
  std::memcpy(vertexPush + 68, viewport, 8);
  const FragmentBlock pictureFragment(static_cast<float>(WIDTH), static_cast<float>(HEIGHT),
                                      Rect<float>(0, 0, WIDTH, HEIGHT), bits);
  const FragmentBlock colourFragment(1.0f, 1.0f, Rect<float>(), bits);
  const GLuint blocks[5] = {uniformBlock(0, environment, sizeof(environment)),
                            uniformBlock(1, transform, sizeof(transform)),
                            uniformBlock(12, vertexPush, sizeof(vertexPush)),
                            uniformBlock(13, pictureFragment.m_bytes, sizeof(pictureFragment.m_bytes)),
                            uniformBlock(13, colourFragment.m_bytes, sizeof(colourFragment.m_bytes))};
  // The picture and the quads in one vertex buffer, two triangles a rectangle in one index buffer.
  std::vector<MaterialVertex> vertices;
  std::vector<uint32_t> indices;
  const auto addRect = [&](const Rect<float>& p_rect) {
    const uint32_t first = static_cast<uint32_t>(vertices.size());
    vertices.push_back(MaterialVertex{{p_rect.x, p_rect.y, 0}, {0, 0}, {0, 0}});
    vertices.push_back(MaterialVertex{{p_rect.x + p_rect.width, p_rect.y, 0}, {1, 0}, {0, 0}});
    vertices.push_back(MaterialVertex{{p_rect.x, p_rect.y + p_rect.height, 0}, {0, 1}, {0, 0}});
    vertices.push_back(MaterialVertex{{p_rect.x + p_rect.width, p_rect.y + p_rect.height, 0}, {1, 1}, {0, 0}});
    for (uint32_t corner : {0u, 1u, 2u, 3u, 2u, 1u}) {
      indices.push_back(first + corner);
    }
  };
  addRect(Rect<float>(0, 0, WIDTH, HEIGHT));
  for (int i = 0; i < QUADS; ++i) {
    addRect(quadAt(i));
  }
  GLuint vertexArray = 0;
  gl.glGenVertexArrays(1, &vertexArray);
  gl.glBindVertexArray(vertexArray);
  GLuint buffers[2] = {};
  gl.glGenBuffers(2, buffers);
  gl.glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MaterialVertex)), vertices.data(),
                  GL_STATIC_DRAW);
  gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  gl.glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(),
                  GL_STATIC_DRAW);
  gl.glEnableVertexAttribArray(0);
  gl.glEnableVertexAttribArray(6);
  gl.glEnableVertexAttribArray(7);
  gl.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MaterialVertex), nullptr);
  gl.glVertexAttribPointer(6, 2, GL_FLOAT, GL_FALSE, sizeof(MaterialVertex), reinterpret_cast<const void*>(12));
  gl.glVertexAttribPointer(7, 2, GL_FLOAT, GL_FALSE, sizeof(MaterialVertex), reinterpret_cast<const void*>(20));
  // The frame's state as the device sets it: its viewport and scissor, the stencil test at level 0.
  gl.glViewport(s.m_viewport[0], s.m_viewport[1], s.m_viewport[2], s.m_viewport[3]);
  gl.glEnable(GL_SCISSOR_TEST);
  gl.glScissor(s.m_scissor[0], s.m_scissor[1], s.m_scissor[2], s.m_scissor[3]);
  gl.glDisable(GL_DEPTH_TEST);
  gl.glEnable(GL_BLEND);
  gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl.glEnable(GL_STENCIL_TEST);
  gl.glStencilFunc(GL_EQUAL, 0, 0xFF);
  gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  gl.glStencilMask(0xFF);
  gl.glClearStencil(0);
  const auto frame = [&](bool p_present) {
    gl.glBindTexture(GL_TEXTURE_2D, texture);
    gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(pitch / 4));
    for (size_t i = 0; i < s.m_changed.getSize(); ++i) {
      const Rect<int>& r = s.m_changed[i];
      gl.glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_BGRA, GL_UNSIGNED_BYTE,
                         s.m_image->getData() + static_cast<size_t>(r.y) * pitch + static_cast<size_t>(r.x) * 4);
    }
    gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    gl.glClearColor(0, 0, 0, 1);
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    gl.glActiveTexture(GL_TEXTURE8);
    gl.glBindTexture(GL_TEXTURE_2D, texture);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.glActiveTexture(GL_TEXTURE0);
    gl.glUseProgram(pictureProgram);
    gl.glBindBufferBase(GL_UNIFORM_BUFFER, 2, pictureValues);
    gl.glBindBufferBase(GL_UNIFORM_BUFFER, 13, blocks[3]);
    gl.glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    gl.glUseProgram(colourProgram);
    gl.glBindBufferBase(GL_UNIFORM_BUFFER, 2, colourValues);
    gl.glBindBufferBase(GL_UNIFORM_BUFFER, 13, blocks[4]);
    gl.glDrawElements(GL_TRIANGLES, QUADS * 6, GL_UNSIGNED_INT, reinterpret_cast<const void*>(6 * 4));
    if (p_present) {
      swap(display, window);
    }
  };
  for (auto _ : p_state) {
    frame(true);
  }
  frame(false);
  const std::string missing = missingFromFrame(s);
  if (!missing.empty()) {
    p_state.SkipWithError(("the bare frame lacks " + missing).c_str());
  }
  gl.glDisable(GL_STENCIL_TEST);
  gl.glBindVertexArray(0);
  gl.glUseProgram(0);
  gl.glDeleteBuffers(2, buffers);
  gl.glDeleteBuffers(5, blocks);
  gl.glDeleteVertexArrays(1, &vertexArray);
}

const zor_bench::BenchPair g_frames("opengl_frame", &deviceFrames, &directFrames,
                                    [](benchmark::internal::Benchmark* p_bench) {
                                      p_bench->Unit(benchmark::kMillisecond);
                                    });
const zor_bench::BenchPair g_drawnFrames("opengl_drawn_frame", &deviceDrawnFrames, &directDrawnFrames,
                                         [](benchmark::internal::Benchmark* p_bench) {
                                           p_bench->Unit(benchmark::kMillisecond);
                                         });

}  // namespace
