// The OpenGL device's 2D command buffers: recording, and each execution walking the records with
// the fixed colour program (the textured one for glyphs), nested clips counted in the stencil
// buffer.
#include <algorithm>

#include "lib_modules/zor_lib_opengl/opengl_buffers.h"
#include "lib_modules/zor_lib_opengl/opengl_command_buffer_2d.h"
#include "lib_modules/zor_lib_opengl/opengl_device.h"
#include "lib_modules/zor_lib_opengl/opengl_device_2d.h"
#include "lib_modules/zor_lib_opengl/opengl_font_face.h"
#include "lib_modules/zor_lib_opengl/opengl_image_texture_2d.h"
#include "lib_modules/zor_lib_opengl/opengl_path_buffer.h"
#include "lib_modules/zor_lib_opengl/opengl_text_command.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/list.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/device/i_device_uniform_buffer.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/variant/variable_value.h"
#include "zor_graphics/attributes/drawing_attribute.h"
#include "zor_graphics/backend/draw_2d_command_model.h"

namespace zor {

namespace {

// Two packed floats, 8 bytes. Arrays of it are uploaded as they are and sizeof(Point2) serves as
// the vertex stride, so an added member would change what the GPU reads.
struct Point2 {
  float x;
  float y;
};

// The point is extended with 1 so that the translation part of the matrix takes effect. The third
// component of the result is dropped without a division, so a perspective matrix would not be
// honoured.
Point2 transformed(const Matrix3x3<float>& p_m, float p_x, float p_y) {
  const Vector3<float> p = p_m * Vector3<float>(p_x, p_y, 1.0f);
  return {p.x, p.y};
}

// The six points of a rectangle as two triangles.
void rectTriangles(const Matrix3x3<float>& p_m, const Rect<float>& p_r, Point2* p_points) {
  // The corners run round the rectangle from its origin. Under the identity, a rectangle at (10,
  // 20) of 30 x 40 gives (10, 20), (40, 20), (40, 60) and (10, 60), and both triangles share the
  // diagonal from c0 to c2. p_points must have room for six points.
  const Point2 c0 = transformed(p_m, p_r.x, p_r.y);
  const Point2 c1 = transformed(p_m, p_r.x + p_r.width, p_r.y);
  const Point2 c2 = transformed(p_m, p_r.x + p_r.width, p_r.y + p_r.height);
  const Point2 c3 = transformed(p_m, p_r.x, p_r.y + p_r.height);
  const Point2 points[6] = {c0, c1, c2, c0, c2, c3};
  std::copy(points, points + 6, p_points);
}

// The thickness, times the attribute's own display scaling when it follows it, at least 1.
float lineWidthOf(const IDrawingAttribute* p_attribute) {
  return std::max(zor_getDrawingAttributeStrokeWidth(p_attribute), 1.0f);
}

// The programs' uniform locations of one execution; -1 where a program lacks one.
struct FixedProgramState {
  // A textured program of 0 makes drawTextCommand leave out the glyphs while still drawing
  // selection and caret. drawLine and drawRect fill in the colour program and its location alone,
  // which is all that solidDraw reads.
  GLuint m_colorProgram = 0;
  GLint m_colorLocation = -1;
  GLuint m_texturedProgram = 0;
  GLint m_texturedColorLocation = -1;
  GLint m_redAsAlphaLocation = -1;
  GLuint m_pointBuffer = 0;
};

// Uploads the points into whatever buffer is bound to GL_ARRAY_BUFFER and draws them. The caller
// must have a vertex array bound, attribute 0 enabled and the execution's point buffer bound. A
// null colour leaves the uniform as it was, which suits the clip shapes because their colour
// writes are masked.
void solidDraw(const FixedProgramState& p_state, const ColorRGBA<float>* p_colour, GLenum p_mode,
               const Point2* p_points, GLsizei p_count) {
  const OpenGLEntryPoints& gl = zor_gl();
  gl.glUseProgram(p_state.m_colorProgram);
  // This draw feeds attribute 0 only. The glyph draw leaves attribute 1 enabled on the same vertex
  // array, and an array left enabled would still be fetched from the buffer it was last pointed
  // at.
  gl.glDisableVertexAttribArray(1);
  gl.glDisableVertexAttribArray(6);
  gl.glDisableVertexAttribArray(7);
  // The pointer remembers the buffer bound at this moment. It is set anew for each draw because
  // the glyph draw points attribute 0 at the command's own buffer with a 16-byte stride.
  gl.glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Point2), nullptr);
  if (p_colour != nullptr && p_state.m_colorLocation >= 0) {
    gl.glUniform4f(p_state.m_colorLocation, p_colour->r, p_colour->g, p_colour->b, p_colour->a);
  }
  // The whole store is replaced at each draw, so nothing of the previous shape remains and the
  // buffer needs no fixed capacity: six points take 48 bytes, the eight of a stroked rectangle 64.
  gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(Point2) * static_cast<size_t>(p_count)), p_points,
                  GL_DYNAMIC_DRAW);
  gl.glDrawArrays(p_mode, 0, p_count);
}

// Draws the clip shape into the stencil only, raising (or lowering) the level inside it.
void drawClipShape(const FixedProgramState& p_state, const Matrix3x3<float>& p_m, const Rect<float>& p_clip,
                   uint32_t p_level, GLenum p_operation) {
  const OpenGLEntryPoints& gl = zor_gl();
  Point2 points[6];
  rectTriangles(p_m, p_clip, points);
  // With colour writes off the shape changes only the stencil. The colour mask is put back at the
  // end, but the stencil function and operation are left as set here, so the caller must set them
  // again before it draws anything visible.
  gl.glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  gl.glStencilMask(0xFF);
  // Only pixels already at p_level are changed, which makes nested clips intersect: at level 1 a
  // new clip turns the 1s inside it into 2s, and pixels still at 0 stay out. Lowering works the
  // same way from 2 to 1, so a restore has to cover the area of its set or some pixels keep the
  // higher level.
  gl.glStencilFunc(GL_EQUAL, static_cast<GLint>(p_level), 0xFF);
  gl.glStencilOp(GL_KEEP, GL_KEEP, p_operation);
  solidDraw(p_state, nullptr, GL_TRIANGLES, points, 6);
  gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// The fixed values of the environment block (std140): projection, world view, light volume.
void fillEnvironment(const Rect<int>& p_viewport, const Matrix3x3<float>& p_transform, uint8_t* p_bytes) {
  // Bytes that no matrix covers must have a defined value. The projection takes bytes 0 to 63, the
  // world view 64 to 127 and the identity 160 to 223, so bytes 128 to 159 stay zero.
  std::fill(p_bytes, p_bytes + ZOR_OPENGL_ENVIRONMENT_BLOCK_SIZE, uint8_t{0});
  Matrix4x4<float> projection;
  // Bottom is the height and top is 0, so y grows downwards as in the 2D coordinates. The lower
  // limit of 1 keeps an empty viewport from giving a projection that divides by zero.
  projection.setOrtho(0.0f, static_cast<float>(std::max(p_viewport.width, 1)),
                      static_cast<float>(std::max(p_viewport.height, 1)), 0.0f, -1.0f, 1.0f);
  // This is the transform of the whole command buffer. The transform of a single command is not in
  // this block; it is handed over with each material draw.
  const Matrix4x4<float> worldView(p_transform);
  Matrix4x4<float> identity;
  identity.setIdentity();
  std::copy(reinterpret_cast<const uint8_t*>(projection.v), reinterpret_cast<const uint8_t*>(projection.v) + 64,
            p_bytes);
  std::copy(reinterpret_cast<const uint8_t*>(worldView.v), reinterpret_cast<const uint8_t*>(worldView.v) + 64,
            p_bytes + 64);
  std::copy(reinterpret_cast<const uint8_t*>(identity.v), reinterpret_cast<const uint8_t*>(identity.v) + 64,
            p_bytes + 160);
}

// A glyph's place in its texture as the texture can hold it: an empty place is the whole texture,
// and one reaching outside is moved back in (the whole texture when it is larger).
Rect<float> glyphTextureRect(const Rect<float>& p_rect, float p_width, float p_height) {
  // The negated comparisons also catch NaN, which would pass a plain test for zero or less.
  if (!(p_rect.width > 0) || !(p_rect.height > 0)) {
    return Rect<float>(0, 0, p_width, p_height);
  }
  if (p_rect.x >= 0 && p_rect.y >= 0 && p_rect.x + p_rect.width <= p_width && p_rect.y + p_rect.height <= p_height) {
    return p_rect;
  }
  if (p_rect.width > p_width || p_rect.height > p_height) {
    return Rect<float>(0, 0, p_width, p_height);
  }
  // Only the position moves, the size is kept. In a texture 512 wide, a place at x 500 with width
  // 20 moves to 492, and one at x -3 moves to 0.
  Rect<float> r = p_rect;
  r.x = r.x > 0 ? std::min(r.x, std::max(p_width - r.width, 0.0f)) : 0.0f;
  r.y = r.y > 0 ? std::min(r.y, std::max(p_height - r.height, 0.0f)) : 0.0f;
  return r;
}

// 16 bytes per vertex: the position for attribute 0, then the texture coordinates for attribute 1
// at byte 8. The pointers set in drawTextCommand depend on this order.
struct TextVertex {
  float x;
  float y;
  float s;
  float t;
};

// Builds the command's glyph vertices under p_m: six per quad, in one range per run of quads with
// the same texture, uploaded into the command's own vertex buffer. FALSE when that buffer cannot
// be made.
bool_t buildTextVertices(OpenGLDraw2DTextCommand* p_command, const Matrix3x3<float>& p_m) {
  // The face is used without a test, so the caller must have checked it for null, as
  // drawTextCommand does.
  const OpenGLFontFace* face = p_command->getFontFace();
  p_command->m_drawRanges.clear();
  Array<TextVertex> vertices;
  // The quads are reached by glyph rather than in text order, so the glyph lookup and its texture
  // coordinates are worked out once for all the places where that glyph appears.
  const HashMap<uint32_t, Array<uint32_t>*>& indices = p_command->m_glyphQuads.getIndices();
  for (HashMap<uint32_t, Array<uint32_t>*>::const_iterator it = indices.beginConst(); it != indices.endConst();
       ++it) {
    const DeviceGlyph* glyph = face->getGlyph(it->m_first);
    const OpenGLImageTexture2D* texture =
        glyph != nullptr ? dynamic_cast<const OpenGLImageTexture2D*>(glyph->m_texture) : nullptr;
    const Array<uint32_t>* list = it->m_second;
    // A glyph that is unknown to the face or has no OpenGL texture yields no vertices; the other
    // glyphs of the text are still drawn.
    if (texture == nullptr || texture->getTextureName() == 0 || list == nullptr) {
      continue;
    }
    const GLuint name = texture->getTextureName();
    // A size of 0 is replaced by 1 because the texture coordinates below are divided by it.
    const float w = texture->getWidth() != 0 ? static_cast<float>(texture->getWidth()) : 1.0f;
    const float h = texture->getHeight() != 0 ? static_cast<float>(texture->getHeight()) : 1.0f;
    const Rect<float> r = glyphTextureRect(glyph->m_textureRect, w, h);
    // Texels become fractions of the texture: a place at x 128 with width 64 in a texture 512 wide
    // runs from 0.25 to 0.375.
    const float sL = r.x / w;
    const float sR = (r.x + r.width) / w;
    const float tT = r.y / h;
    const float tB = (r.y + r.height) / h;
    for (size_t i = 0; i < list->getSize(); ++i) {
      const uint32_t q = (*list)[i];
      if (q >= p_command->m_glyphQuads.getSize()) {
        continue;
      }
      const size_t ranges = p_command->m_drawRanges.getSize();
      // A range is continued only while the texture stays the same as in the last one, so a
      // texture may come back in a later range. One quad each on textures A, A, B, A gives ranges
      // that start at vertices 0, 12 and 18 and hold 12, 6 and 6 vertices.
      if (ranges == 0 || p_command->m_drawRanges[ranges - 1].m_texture != name) {
        OpenGLTextDrawRange range;
        range.m_texture = name;
        range.m_firstVertex = static_cast<uint32_t>(vertices.getSize());
        p_command->m_drawRanges.pushBack(range);
      }
      const Rect<float>& quad = p_command->m_glyphQuads[q];
      // The transform is applied here on the CPU and baked into the vertices, which is why a
      // changed transform forces a rebuild.
      const Point2 p0 = transformed(p_m, quad.x, quad.y);
      const Point2 p1 = transformed(p_m, quad.x + quad.width, quad.y);
      const Point2 p2 = transformed(p_m, quad.x + quad.width, quad.y + quad.height);
      const Point2 p3 = transformed(p_m, quad.x, quad.y + quad.height);
      const TextVertex six[6] = {{p0.x, p0.y, sL, tT}, {p1.x, p1.y, sR, tT}, {p2.x, p2.y, sR, tB},
                                 {p0.x, p0.y, sL, tT}, {p2.x, p2.y, sR, tB}, {p3.x, p3.y, sL, tB}};
      for (const TextVertex& vertex : six) {
        vertices.pushBack(vertex);
      }
      p_command->m_drawRanges[p_command->m_drawRanges.getSize() - 1].m_vertexCount += 6;
    }
  }
  // Without vertices the buffer keeps its old contents, which is harmless because the range list
  // is empty too and the caller draws by ranges.
  if (vertices.getSize() > 0) {
    const OpenGLEntryPoints& gl = zor_gl();
    if (p_command->m_vertexBuffer == 0) {
      gl.glGenBuffers(1, &p_command->m_vertexBuffer);
      // Returning here leaves the rebuild flag, the transform and the generation untouched, so the
      // next execution tries the build again.
      if (p_command->m_vertexBuffer == 0) {
        return FALSE;
      }
    }
    gl.glBindBuffer(GL_ARRAY_BUFFER, p_command->m_vertexBuffer);
    gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(TextVertex) * vertices.getSize()),
                    vertices.getData(), GL_STATIC_DRAW);
  }
  // These three values are what drawTextCommand compares to decide whether the vertices still
  // hold. They are recorded only once the build has succeeded.
  p_command->m_builtTransform = p_m;
  p_command->m_rebuild = FALSE;
  p_command->m_builtGeneration = face->getGlyphGeneration();
  return TRUE;
}

// Selection, glyphs, then caret; the glyph vertices are built again only when they changed.
void drawTextCommand(const FixedProgramState& p_state, const Matrix3x3<float>& p_m,
                     OpenGLDraw2DTextCommand* p_command) {
  const OpenGLEntryPoints& gl = zor_gl();
  ColorRGBA<float> colour;
  // The selection goes first so that the glyphs blend over it. A selection attribute that is null,
  // disabled or without a plain colour simply draws no rectangles.
  if (zor_openGLGetSolidColor(p_command->getSelectionAttribute(FALSE), colour)) {
    for (size_t i = 0; i < p_command->m_selections.getSize(); ++i) {
      Point2 points[6];
      rectTriangles(p_m, p_command->m_selections[i], points);
      solidDraw(p_state, &colour, GL_TRIANGLES, points, 6);
    }
  }
  OpenGLFontFace* face = p_command->getFontFace();
  if (p_state.m_texturedProgram != 0 && face != nullptr &&
      zor_openGLGetSolidColor(p_command->getFillAttribute(FALSE), colour)) {
    // The vertices depend on the recorded quads, on the transform baked into them and on where the
    // face keeps its glyphs. A change in any one of these makes them stale.
    if (p_command->m_rebuild || p_m != p_command->m_builtTransform ||
        face->getGlyphGeneration() != p_command->m_builtGeneration) {
      const bool_t built = buildTextVertices(p_command, p_m);
      // The build may leave the command's vertex buffer bound. The point buffer is bound again
      // even after a failed build, since a later solidDraw would otherwise overwrite the glyph
      // vertices with its own points.
      gl.glBindBuffer(GL_ARRAY_BUFFER, p_state.m_pointBuffer);
      if (!built) {
        return;
      }
    }
    if (p_command->m_drawRanges.getSize() > 0) {
      gl.glUseProgram(p_state.m_texturedProgram);
      gl.glBindBuffer(GL_ARRAY_BUFFER, p_command->m_vertexBuffer);
      gl.glEnableVertexAttribArray(1);
      // The pointers are taken while the command's buffer is bound and are read with a 16-byte
      // stride. solidDraw later points attribute 0 back at the point buffer and disables attribute
      // 1.
      gl.glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(TextVertex), nullptr);
      gl.glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(TextVertex),
                               reinterpret_cast<const void*>(2 * sizeof(float)));
      if (p_state.m_texturedColorLocation >= 0) {
        gl.glUniform4f(p_state.m_texturedColorLocation, colour.r, colour.g, colour.b, colour.a);
      }
      if (p_state.m_redAsAlphaLocation >= 0) {
        gl.glUniform1i(p_state.m_redAsAlphaLocation, 1);
      }
      // The sampler was set to unit 0 at the start of the execution, and glBindTexture acts on the
      // active unit, which an earlier draw may have changed.
      gl.glActiveTexture(GL_TEXTURE0);
      for (size_t i = 0; i < p_command->m_drawRanges.getSize(); ++i) {
        const OpenGLTextDrawRange& range = p_command->m_drawRanges[i];
        gl.glBindTexture(GL_TEXTURE_2D, range.m_texture);
        gl.glDrawArrays(GL_TRIANGLES, static_cast<GLint>(range.m_firstVertex),
                        static_cast<GLsizei>(range.m_vertexCount));
      }
      gl.glBindTexture(GL_TEXTURE_2D, 0);
      // solidDraw uploads into the bound buffer, so the point buffer has to be back in place
      // before the caret and the commands that follow.
      gl.glBindBuffer(GL_ARRAY_BUFFER, p_state.m_pointBuffer);
    }
  }
  // The caret is drawn last so that it stays visible over both selection and glyphs.
  if (p_command->m_caret.m_present && zor_openGLGetSolidColor(p_command->getCursorAttribute(FALSE), colour)) {
    Point2 points[6];
    rectTriangles(p_m, p_command->m_caret.m_rect, points);
    solidDraw(p_state, &colour, GL_TRIANGLES, points, 6);
  }
}

}  // namespace

// Follows the attribute to its device material, the material and the base colour stage, and
// succeeds only when that stage is fed by an RGBA colour node. FALSE tells the caller that there
// is no plain colour to draw with; p_colour is then opaque white.
bool_t zor_openGLGetSolidColor(IDrawingAttribute* p_attribute, ColorRGBA<float>& p_colour) {
  p_colour = ColorRGBA<float>(1, 1, 1, 1);
  if (p_attribute == nullptr || !p_attribute->isEnabled()) {
    return FALSE;
  }
  IDeviceMaterial* deviceMaterial = p_attribute->getDeviceMaterial(FALSE);
  IMaterial* material = deviceMaterial != nullptr ? deviceMaterial->getMaterial(FALSE) : nullptr;
  IBaseColorMaterialStage* stage = material != nullptr ? material->getBaseColorStage() : nullptr;
  if (stage == nullptr || !stage->isEnabled()) {
    return FALSE;
  }
  IObject* node = stage->getInput().getObject();
  // The class identifier is compared for equality, so a base colour that comes from another kind
  // of node is refused here instead of being reduced to one colour.
  if (node == nullptr || node->getClassGUID() != ZOR_COLOR_RGBA_MATERIAL_NODE_CLASS_GUID) {
    return FALSE;
  }
  const IColorRGBAMaterialNode* colourNode = dynamic_cast<const IColorRGBAMaterialNode*>(node);
  if (colourNode == nullptr) {
    return FALSE;
  }
  const MaterialInput<ColorRGBA<float>>& input = colourNode->getValue();
  // The static value is the fallback. It stays in force when the input reads from a uniform buffer
  // but the attribute has none, the index finds no value or the value is not a float RGBA colour.
  p_colour = input.staticValue;
  IDeviceUniformBuffer* deviceBuffer = p_attribute->getDeviceUniformBuffer(FALSE);
  IUniformBuffer* values = deviceBuffer != nullptr ? deviceBuffer->getUniformBuffer(FALSE) : nullptr;
  if (input.inputType == MaterialInputTypeEnum::UNIFORM_BUFFER && values != nullptr) {
    const VariableValue* value = values->getUniform(input.inputIndex);
    if (value != nullptr && value->getType() == VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_FLOAT) {
      p_colour = value->getValueColorRGBAFloat();
    }
  }
  return TRUE;
}

// Starts a new recording, or empties p_update and records into it again. Unlike the recording
// operations themselves, this one is refused while a frame is being rendered. The result is null
// on refusal.
IDeviceCommandBuffer2D* OpenGLDevice::beginCommandBuffer2D(IDeviceCommandBuffer2D* p_update,
                                                           const Draw2DEnvironment& p_environment) {
  const DeviceState& state = m_conventions.getState();
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return nullptr;
  }
  if (state.m_frameRendering) {
    m_conventions.warn(ZOR_FUNCTION, "This operation cannot be performed during rendering");
    return nullptr;
  }
  OpenGLCommandBuffer2D* buffer = nullptr;
  if (p_update != nullptr) {
    if (p_update->getClassGUID() != ZOR_OPENGL_COMMAND_BUFFER_2D_CLASS_GUID) {
      ZOR_LOG_WARN("The argument update:0x%p is not an OpenGL command buffer 2D", static_cast<void*>(p_update));
      return nullptr;
    }
    buffer = static_cast<OpenGLCommandBuffer2D*>(p_update);
    buffer->clearDrawCommands();
  } else {
    buffer = new OpenGLCommandBuffer2D();
    // A new buffer names this device as its owner. A reused one is not assigned an owner again.
    buffer->setGraphicsDevice(m_conventions.getOwner());
  }
  buffer->setTransform(p_environment.m_transform);
  // The viewport and scissor of this moment are stored with the buffer. Each execution applies
  // them, so changing the device's viewport after this call does not affect the recording.
  buffer->m_viewport = state.m_viewport;
  buffer->m_scissor = state.m_scissor;
  return buffer;
}

// Only checks its argument. The commands are kept as records that each execution walks, so there
// is nothing to close or build here.
void OpenGLDevice::endCommandBuffer2D(IDeviceCommandBuffer2D* p_buffer) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return;
  }
  if (p_buffer == nullptr) {
    ZOR_LOG_DEBUG("The argument commandBuffer is NULL. Nothing to do");
    return;
  }
  (void)m_conventions.checkBufferClass(ZOR_FUNCTION, p_buffer, ZOR_OPENGL_COMMAND_BUFFER_2D_CLASS_GUID, FALSE);
}

// The common gate of the clip, line and rectangle recording. p_function is the name of the public
// operation, so that the messages point at the call the user made.
bool_t OpenGLDevice::checkRecording2D(const char* p_function, IDeviceCommandBuffer2D* p_buffer) const {
  // Recording inside a frame is allowed on this device: nothing is built from the records.
  if (!m_conventions.checkInitialized(p_function)) {
    return FALSE;
  }
  if (p_buffer == nullptr) {
    m_conventions.warn(p_function, "The argument commandBuffer is NULL");
    return FALSE;
  }
  return m_conventions.checkBufferClass(p_function, p_buffer, ZOR_OPENGL_COMMAND_BUFFER_2D_CLASS_GUID, FALSE);
}

void OpenGLDevice::recordClipRect(const char* p_function, IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_clip,
                                  const Matrix3x3<float>& p_transform, bool_t p_restore) {
  // Sets and restores go through the same test of the rectangle. A clip that is left out therefore
  // has its restore left out too when both are given the same rectangle, and the nesting stays
  // balanced.
  if (!checkRecording2D(p_function, p_buffer) || !zor_isClipRectRecorded(DeviceBackEndEnum::OPENGL, p_clip)) {
    return;
  }
  OpenGLDraw2DClipRectCommand* command = new OpenGLDraw2DClipRectCommand(p_restore);
  command->m_clipRect = p_clip;
  command->setTransform(p_transform);
  p_buffer->getMutableDrawCommands().pushBack(command);
}

void OpenGLDevice::cmdDraw2DSetClipRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_clip,
                                        const Matrix3x3<float>& p_transform) {
  recordClipRect(ZOR_FUNCTION, p_buffer, p_clip, p_transform, FALSE);
}

void OpenGLDevice::cmdDraw2DRestoreClipRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_clip,
                                            const Matrix3x3<float>& p_transform) {
  recordClipRect(ZOR_FUNCTION, p_buffer, p_clip, p_transform, TRUE);
}

void OpenGLDevice::cmdDraw2DLine(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds,
                                 const Vector2<float>& p_from, const Vector2<float>& p_to, double p_bendPercentage,
                                 bool_t p_shape, const Matrix3x3<float>* p_transform,
                                 IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_stroke) {
  // A line has nothing but its stroke to be drawn with, so without one no command is recorded.
  if (!checkRecording2D(ZOR_FUNCTION, p_buffer) || p_stroke == nullptr) {
    return;
  }
  static_cast<void>(zor_recordDeviceLineCommand<OpenGLDraw2DLineCommand>(
      p_buffer, p_bounds, p_from, p_to, p_bendPercentage, p_shape, p_transform, p_uniformBuffer, p_stroke));
}

void OpenGLDevice::cmdDraw2DRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds,
                                 const Rect<float>& p_rect, const Matrix3x3<float>* p_transform,
                                 IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_fill,
                                 IDrawingAttribute* p_stroke) {
  // One of fill and stroke is enough; the missing one stays null in the command and is passed over
  // when the rectangle is drawn.
  if (!checkRecording2D(ZOR_FUNCTION, p_buffer) || (p_fill == nullptr && p_stroke == nullptr) ||
      !zor_isDrawnRectRecorded(DeviceBackEndEnum::OPENGL, p_rect)) {
    return;
  }
  static_cast<void>(zor_recordDeviceRectCommand<OpenGLDraw2DRectCommand>(p_buffer, p_bounds, p_rect, p_transform,
                                                                         p_uniformBuffer, p_fill, p_stroke));
}

void OpenGLDevice::cmdDraw2DFramedRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds,
                                       bool_t p_stretch, const Rect<float>& p_cropRect, const Rect<float>& p_overRect,
                                       const Rect<float>& p_outerRect, const Rect<float>& p_innerRect,
                                       const Rect<float>& p_filledRect, const Matrix3x3<float>& p_transform,
                                       IDrawingAttribute* p_fill, IDrawingAttribute* p_frame) {
  // These checks give no message. The class of the buffer is not tested here but by cmdDraw2DRect
  // for each piece. The negated comparisons turn away empty bounds and NaN alike.
  if (!m_conventions.getState().m_initialized || p_buffer == nullptr || (p_fill == nullptr && p_frame == nullptr) ||
      !(p_bounds.width > 0) || !(p_bounds.height > 0)) {
    return;
  }
  // The framed rectangle has no command of its own. It is broken into pieces and each is recorded
  // as an ordinary rectangle with its own transform, so execution needs no special case for it.
  const FramedRect framed = zor_makeFramedRect(p_bounds, p_stretch, p_cropRect, p_overRect, p_outerRect, p_innerRect,
                                               p_filledRect, p_transform);
  Array<FramedRectPiece> pieces;
  zor_decomposeFramedRect(DeviceBackEndEnum::OPENGL, framed, p_fill != nullptr, p_frame != nullptr, pieces);
  const Rect<float> noReference(0, 0, 0, 0);
  for (size_t i = 0; i < pieces.getSize(); ++i) {
    const FramedRectPiece& piece = pieces[i];
    // Pieces belonging to the frame are filled with the frame's attribute and the others with the
    // fill. The pieces carry an empty reference rectangle and no uniform buffer.
    cmdDraw2DRect(p_buffer, noReference, piece.m_rect, &piece.m_transform, nullptr,
                  piece.m_fillIsFrame ? p_frame : p_fill, piece.m_strokeIsFrame ? p_frame : nullptr);
  }
}

void OpenGLDevice::cmdDraw2DPathBuffer(IDeviceCommandBuffer2D* p_buffer, IDevicePathBuffer* p_path,
                                       const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,
                                       IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return;
  }
  if (p_buffer == nullptr) {
    m_conventions.warn(ZOR_FUNCTION, "The argument commandBuffer is NULL");
    return;
  }
  // The order matters: the path must be known not to be null before its owning device is read for
  // the ownership check.
  if (p_path == nullptr || (p_fill == nullptr && p_stroke == nullptr) ||
      !m_conventions.checkBufferClass(ZOR_FUNCTION, p_buffer, ZOR_OPENGL_COMMAND_BUFFER_2D_CLASS_GUID, FALSE) ||
      !m_conventions.checkOwned(ZOR_FUNCTION, p_path, p_path->getGraphicsDevice(FALSE), "Path buffer is NULL",
                                "Device path buffer has been created by a different graphics device", "p_pathBuffer",
                                DeviceResourceKindEnum::PATH_BUFFER, ZOR_OPENGL_PATH_BUFFER_CLASS_GUID)) {
    return;
  }
  const OpenGLPathBuffer* path = static_cast<const OpenGLPathBuffer*>(p_path);
  // A path without contour or segment storage has no data for a program to read, so it is left out
  // without a message.
  if (path->m_contours == nullptr || path->m_segments == nullptr) {
    return;
  }
  static_cast<void>(zor_recordDevicePathBufferCommand<OpenGLDraw2DPathBufferCommand>(p_buffer, p_path, p_transform,
                                                                                     p_uniformBuffer, p_fill, p_stroke));
}

// Draws the whole recording in order. It makes a vertex array, a point buffer and two uniform
// buffers for this execution alone, sets the blend, scissor and stencil state, walks the commands,
// then deletes those objects and puts the device's viewport and scissor back. The empty check
// comes before any of this, so an empty recording changes no state.
void OpenGLDevice::execCommandBuffer2D(IDeviceCommandBuffer2D* p_buffer) {
  if (!m_conventions.checkExecution(ZOR_FUNCTION, p_buffer) ||
      !m_conventions.checkBufferClass(ZOR_FUNCTION, p_buffer, ZOR_OPENGL_COMMAND_BUFFER_2D_CLASS_GUID, FALSE) ||
      !zor_openGLIsLinked()) {
    return;
  }
  const OpenGLCommandBuffer2D* buffer = static_cast<const OpenGLCommandBuffer2D*>(p_buffer);
  const List<DeviceDraw2DCommand*>& commands = buffer->getDrawCommands();
  if (commands.beginConst() == commands.endConst()) {
    return;
  }
  // The textured program is asked for only when the recording holds text, so recordings of plain
  // shapes do not depend on it.
  bool_t hasText = FALSE;
  for (List<DeviceDraw2DCommand*>::const_iterator it = commands.beginConst(); it != commands.endConst(); ++it) {
    hasText = hasText || (*it)->getCommandKind() == static_cast<uint32_t>(DeviceDraw2DCommandKindEnum::TEXT);
  }
  if (!createFixedPrograms(hasText)) {
    return;
  }
  const OpenGLEntryPoints& gl = zor_gl();
  GLuint vertexArray = 0;
  GLuint pointBuffer = 0;
  gl.glGenVertexArrays(1, &vertexArray);
  gl.glGenBuffers(1, &pointBuffer);
  // A name of 0 means that the object was not made. Either one may exist without the other, so
  // each is deleted on its own before giving up.
  if (vertexArray == 0 || pointBuffer == 0) {
    if (vertexArray != 0) {
      gl.glDeleteVertexArrays(1, &vertexArray);
    }
    if (pointBuffer != 0) {
      gl.glDeleteBuffers(1, &pointBuffer);
    }
    return;
  }
  DeviceState& state = m_conventions.getState();
  // Copied before the buffer's own rectangles are applied, so that the execution leaves the device
  // with the viewport and scissor it found.
  const Rect<int> keptViewport = state.m_viewport;
  const Rect<int> keptScissor = state.m_scissor;
  setViewport(buffer->m_viewport);
  // At least 1, so that an empty viewport does not hand the programs a size of zero.
  const float framebufferWidth = static_cast<float>(std::max(buffer->m_viewport.width, 1));
  const float framebufferHeight = static_cast<float>(std::max(buffer->m_viewport.height, 1));

  FixedProgramState programs;
  programs.m_colorProgram = m_solidColorProgram;
  // glUniform calls act on the program in use, so each program is made current before its values
  // are set. They stay with the program and need not be repeated for each command.
  gl.glUseProgram(m_solidColorProgram);
  const GLint colorSize = gl.glGetUniformLocation(m_solidColorProgram, "uFramebufferSize");
  if (colorSize >= 0) {
    gl.glUniform2f(colorSize, framebufferWidth, framebufferHeight);
  }
  programs.m_colorLocation = gl.glGetUniformLocation(m_solidColorProgram, "uColor");
  programs.m_pointBuffer = pointBuffer;
  if (hasText && m_texturedProgram != 0) {
    programs.m_texturedProgram = m_texturedProgram;
    gl.glUseProgram(m_texturedProgram);
    const GLint texturedSize = gl.glGetUniformLocation(m_texturedProgram, "uFramebufferSize");
    if (texturedSize >= 0) {
      gl.glUniform2f(texturedSize, framebufferWidth, framebufferHeight);
    }
    programs.m_texturedColorLocation = gl.glGetUniformLocation(m_texturedProgram, "uColor");
    programs.m_redAsAlphaLocation = gl.glGetUniformLocation(m_texturedProgram, "uUseRedAsAlpha");
    const GLint sampler = gl.glGetUniformLocation(m_texturedProgram, "uTexture");
    if (sampler >= 0) {
      gl.glUniform1i(sampler, 0);
    }
  }

  gl.glUseProgram(m_solidColorProgram);
  // The attribute settings below are stored in the bound vertex array, and the pointer takes the
  // buffer bound at that time, so both bindings come first.
  gl.glBindVertexArray(vertexArray);
  gl.glBindBuffer(GL_ARRAY_BUFFER, pointBuffer);
  gl.glEnableVertexAttribArray(0);
  gl.glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Point2), nullptr);
  gl.glDisable(GL_DEPTH_TEST);
  gl.glEnable(GL_BLEND);
  gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl.glEnable(GL_SCISSOR_TEST);
  setScissor(buffer->m_scissor);
  gl.glEnable(GL_STENCIL_TEST);
  gl.glStencilMask(0xFF);
  // The reference value is the number of clips in force, 0 at the start. Ordinary draws pass where
  // the stencil equals it and, with every operation set to keep, never alter the stencil.
  gl.glStencilFunc(GL_EQUAL, 0, 0xFF);
  gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);

  uint8_t environment[ZOR_OPENGL_ENVIRONMENT_BLOCK_SIZE];
  fillEnvironment(buffer->m_viewport, buffer->getTransform(), environment);
  Matrix4x4<float> identity;
  identity.setIdentity();
  uint8_t transformBlock[ZOR_OPENGL_TRANSFORM_BLOCK_SIZE];
  // Both matrices of the block are the identity.
  std::copy(reinterpret_cast<const uint8_t*>(identity.v), reinterpret_cast<const uint8_t*>(identity.v) + 64,
            transformBlock);
  std::copy(reinterpret_cast<const uint8_t*>(identity.v), reinterpret_cast<const uint8_t*>(identity.v) + 64,
            transformBlock + 64);
  GLuint environmentBuffer = 0;
  GLuint transformBuffer = 0;
  // The second buffer is tried only when the first was made. If the second fails, the first still
  // exists, hence the deletion in the failure branch.
  const bool_t blocksMade =
      createUniformBufferObject(0, sizeof(environment), environment, environmentBuffer) &&
      createUniformBufferObject(1, sizeof(transformBlock), transformBlock, transformBuffer);
  if (!blocksMade) {
    ZOR_LOG_WARN("Unable to create OpenGL 2D generated-shader uniform buffers. Skipping command buffer execution");
    if (environmentBuffer != 0) {
      gl.glDeleteBuffers(1, &environmentBuffer);
    }
  } else {
    // The number of open clips, which must match the stencil value inside them. Two nested clips
    // take it from 0 to 1 to 2, and their restores bring it back to 0.
    uint32_t level = 0;
    for (List<DeviceDraw2DCommand*>::const_iterator it = commands.beginConst(); it != commands.endConst(); ++it) {
      DeviceDraw2DCommand* command = *it;
      // The buffer's and the command's transforms combined, for shapes whose points are
      // transformed on the CPU. Material draws take the command's transform alone, as the
      // environment block already holds the buffer's.
      const Matrix3x3<float> p = zor_getCommandDrawTransform(buffer->getTransform(), command->getTransform());
      switch (static_cast<DeviceDraw2DCommandKindEnum>(command->getCommandKind())) {
        case DeviceDraw2DCommandKindEnum::SET_CLIP_RECT:
          drawClipShape(programs, p, static_cast<const OpenGLDraw2DClipRectCommand*>(command)->m_clipRect, level,
                        GL_INCR);
          // The level goes up after the shape is drawn, because the shape has to be compared with
          // the old level. The function and operation are then set again, since drawClipShape
          // leaves its own behind.
          ++level;
          gl.glStencilFunc(GL_EQUAL, static_cast<GLint>(level), 0xFF);
          gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
          break;
        case DeviceDraw2DCommandKindEnum::RESTORE_CLIP_RECT:
          // A restore without its clip would wrap the stencil round: nothing to undo.
          if (level == 0) {
            break;
          }
          drawClipShape(programs, p, static_cast<const OpenGLDraw2DClipRectCommand*>(command)->m_clipRect, level,
                        GL_DECR);
          --level;
          gl.glStencilFunc(GL_EQUAL, static_cast<GLint>(level), 0xFF);
          gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
          break;
        case DeviceDraw2DCommandKindEnum::LINE:
          drawLine(programs.m_colorProgram, programs.m_colorLocation, p,
                   static_cast<const OpenGLDraw2DLineCommand*>(command));
          break;
        case DeviceDraw2DCommandKindEnum::RECT:
          drawRect(programs.m_colorProgram, programs.m_colorLocation, pointBuffer, p,
                   static_cast<const OpenGLDraw2DRectCommand*>(command));
          break;
        case DeviceDraw2DCommandKindEnum::PATH_BUFFER:
          drawPath(pointBuffer, static_cast<const OpenGLDraw2DPathBufferCommand*>(command));
          break;
        case DeviceDraw2DCommandKindEnum::TEXT:
          // The command kind alone does not prove the class, so the class is looked up before the
          // cast and a text command of another class is skipped.
          if (command->findClassGUID(ZOR_OPENGL_DRAW_2D_TEXT_COMMAND_CLASS_GUID)) {
            drawTextCommand(programs, p, static_cast<OpenGLDraw2DTextCommand*>(command));
          }
          break;
        default:
          break;
      }
    }
    gl.glDeleteBuffers(1, &environmentBuffer);
    gl.glDeleteBuffers(1, &transformBuffer);
    gl.glStencilMask(0xFF);
    gl.glStencilFunc(GL_ALWAYS, 0, 0xFF);
    gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  }
  // From here on the clean-up serves both outcomes, including the one where the uniform buffers
  // could not be made and nothing was drawn.
  gl.glDisable(GL_STENCIL_TEST);
  setScissor(keptScissor);
  setViewport(keptViewport);
  gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
  gl.glBindVertexArray(0);
  gl.glUseProgram(0);
  gl.glDeleteBuffers(1, &pointBuffer);
  gl.glDeleteVertexArrays(1, &vertexArray);
}

void OpenGLDevice::drawLine(GLuint p_program, GLint p_colorLocation, const Matrix3x3<float>& p_m,
                            const OpenGLDraw2DLineCommand* p_line) {
  IDrawingAttribute* attribute = p_line->getAttribute(FALSE);
  ColorRGBA<float> colour;
  if (!zor_openGLGetSolidColor(attribute, colour)) {
    return;
  }
  const Vector2<float>& from = p_line->m_from;
  const Vector2<float>& to = p_line->m_to;
  // Half the horizontal extent of the sloping middle part. From (0, 0) to (100, 40) with a bend of
  // 50 it is 25, giving the points (0, 0), (25, 0), (75, 40), (100, 40). A bend of 0 gives an
  // upright step at x 50, and 100 gives a straight line.
  const float half = static_cast<float>(0.5 * (p_line->m_bendPercentage / 100.0 * static_cast<double>(to.x - from.x)));
  const float middle = (from.x + to.x) / 2.0f;
  Point2 points[4];
  GLsizei count = 0;
  points[count++] = transformed(p_m, from.x, from.y);
  // With m_shape set the two inner points are left out and the strip is a single straight segment.
  if (!p_line->m_shape) {
    points[count++] = transformed(p_m, middle - half, from.y);
    points[count++] = transformed(p_m, middle + half, to.y);
  }
  points[count++] = transformed(p_m, to.x, to.y);
  zor_gl().glLineWidth(lineWidthOf(attribute));
  FixedProgramState state;
  state.m_colorProgram = p_program;
  state.m_colorLocation = p_colorLocation;
  solidDraw(state, &colour, GL_LINE_STRIP, points, count);
}

void OpenGLDevice::drawRect(GLuint p_program, GLint p_colorLocation, GLuint p_pointBuffer,
                            const Matrix3x3<float>& p_m, const OpenGLDraw2DRectCommand* p_rect) {
  FixedProgramState state;
  state.m_colorProgram = p_program;
  state.m_colorLocation = p_colorLocation;
  const Rect<float>& r = p_rect->m_drawnRect;
  IDrawingAttribute* fill = p_rect->getFillAttribute(FALSE);
  ColorRGBA<float> colour;
  // The material's own program is tried first. The plain colour is the fallback when that draws
  // nothing, and a null or disabled fill fails both tests. The material draw gets the command's
  // transform, while the fallback uses the combined p_m.
  if (!drawEnabledRectMaterial(p_pointBuffer, p_rect->getTransform(), p_rect->m_uvRect, r, fill, FALSE, nullptr) &&
      zor_openGLGetSolidColor(fill, colour)) {
    Point2 points[6];
    rectTriangles(p_m, r, points);
    solidDraw(state, &colour, GL_TRIANGLES, points, 6);
  }
  IDrawingAttribute* stroke = p_rect->getStrokeAttribute(FALSE);
  if (!drawEnabledRectMaterial(p_pointBuffer, p_rect->getTransform(), p_rect->m_uvRect, r, stroke, TRUE, nullptr) &&
      zor_openGLGetSolidColor(stroke, colour)) {
    const Point2 c0 = transformed(p_m, r.x, r.y);
    const Point2 c1 = transformed(p_m, r.x + r.width, r.y);
    const Point2 c2 = transformed(p_m, r.x + r.width, r.y + r.height);
    const Point2 c3 = transformed(p_m, r.x, r.y + r.height);
    // Four separate segments, one per side, given as point pairs for GL_LINES. The stroke comes
    // after the fill so that it lies on top.
    const Point2 points[8] = {c0, c1, c1, c2, c2, c3, c3, c0};
    zor_gl().glLineWidth(lineWidthOf(stroke));
    solidDraw(state, &colour, GL_LINES, points, 8);
  }
}

void OpenGLDevice::drawPath(GLuint p_pointBuffer, const OpenGLDraw2DPathBufferCommand* p_command) {
  OpenGLPathBuffer* path = static_cast<OpenGLPathBuffer*>(p_command->getPathBuffer());
  // Without segments there is no outline to fill or stroke.
  if (path == nullptr || path->m_pathData.m_segments.getSize() == 0) {
    return;
  }
  const Rect<float>& bounds = path->m_pathData.m_bounds;
  // The reference has the size of the bounds but starts at 0, 0. Paths are drawn through material
  // programs only: the results of both draws are ignored and there is no plain colour fallback as
  // there is for rectangles.
  const Rect<float> reference(0, 0, bounds.width, bounds.height);
  (void)drawEnabledRectMaterial(p_pointBuffer, p_command->getTransform(), reference, bounds,
                                p_command->getFillAttribute(FALSE), FALSE, path);
  IDrawingAttribute* stroke = p_command->getStrokeAttribute(FALSE);
  // The reach below is computed from the stroke itself, so a null one has to leave here.
  if (stroke == nullptr) {
    return;
  }
  // The quad must hold the whole stroke, mitred corners (join 0) reaching furthest.
  const double reach = zor_getPathStrokeReach(*stroke, zor_getDrawingAttributeDisplayScaling(stroke));
  // One unit of margin is added on each side. With a reach of 4, bounds at (10, 10) of 100 x 50
  // grow to (5, 5) and 110 x 60. The reference rectangle is not grown with them.
  const float e = static_cast<float>(reach + 1);
  const Rect<float> grown(bounds.x - e, bounds.y - e, bounds.width + 2 * e, bounds.height + 2 * e);
  (void)drawEnabledRectMaterial(p_pointBuffer, p_command->getTransform(), reference, grown, stroke, TRUE, path);
}

}  // namespace zor
