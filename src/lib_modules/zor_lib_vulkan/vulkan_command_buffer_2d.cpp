// The Vulkan device's 2D drawing: recording into VulkanCommandBuffer2D, the build of a recorded
// buffer into one secondary command buffer with stencil clipping, and its execution in a frame.
#include "lib_modules/zor_lib_vulkan/vulkan_command_buffer_2d.h"

#include <cstring>

#include "lib_modules/zor_lib_vulkan/vulkan_buffer.h"
#include "lib_modules/zor_lib_vulkan/vulkan_graphics_device.h"
#include "lib_modules/zor_lib_vulkan/vulkan_material.h"
#include "lib_modules/zor_lib_vulkan/vulkan_path_buffer.h"
#include "lib_modules/zor_lib_vulkan/vulkan_text_command.h"
#include "lib_modules/zor_lib_vulkan/vulkan_uniform_buffer.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/list.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/values/uv_mapping_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/variant/variable_value.h"
#include "zor_graphics/attributes/drawing_attribute.h"
#include "zor_graphics/backend/texture_resolution.h"
#include "zor_graphics/backend/draw_2d_command_model.h"

namespace zor {

namespace {

uint32_t kindOf(DeviceDraw2DCommandKindEnum p_kind) { return static_cast<uint32_t>(p_kind); }

// The attribute bits of the generated shaders that the 2D draws set.
constexpr uint32_t BIT_APPLY_TRANSFORM = 0x01;
constexpr uint32_t BIT_TEX_COORDS_IN_PIXELS = 0x02;
constexpr uint32_t BIT_USE_TEXTURE_MASK = 0x04;
constexpr uint32_t BIT_UV_MAPPING_TEXTURE_1 = 0x08;
constexpr uint32_t BIT_USE_TEXTURE_MATRIX = 0x10;
constexpr uint32_t BIT_PATH_RENDERING = 0x40;
constexpr uint32_t BIT_PATH_STROKE = 0x80;
// Each mask is what one kind of draw pushes at offset 100, with BIT_APPLY_TRANSFORM added per
// command. MATERIAL_BITS is 0x02 | 0x08 | 0x10 = 0x1A; lines and rectangles use it as it stands,
// and paths add 0x40 to reach 0x5A.
constexpr uint32_t MATERIAL_BITS = BIT_TEX_COORDS_IN_PIXELS | BIT_UV_MAPPING_TEXTURE_1 | BIT_USE_TEXTURE_MATRIX;
// The caret and selection of a text command; its glyphs add the mask of their texture.
constexpr uint32_t TEXT_BITS = BIT_TEX_COORDS_IN_PIXELS | BIT_UV_MAPPING_TEXTURE_1;
// 0x0A | 0x04 = 0x0E. Both text masks leave out BIT_USE_TEXTURE_MATRIX, in keeping with
// drawTextCommand, which pushes no texture matrix.
constexpr uint32_t GLYPH_BITS = TEXT_BITS | BIT_USE_TEXTURE_MASK;
constexpr uint32_t PATH_FILL_BITS = MATERIAL_BITS | BIT_PATH_RENDERING;

// Offsets in the one push-constant area.
constexpr uint32_t PUSH_TRANSFORM = 0;
// The area is packed without gaps: a 4x4 float matrix fills bytes 0 to 63, nine floats 64 to 99,
// the bits 100 to 103 and the viewport 104 to 111, with the path values reaching up to 119. That
// stays within the 128 bytes every Vulkan device has to offer and leaves eight of them.
constexpr uint32_t PUSH_TEXTURE_MATRIX = 64;
constexpr uint32_t PUSH_ATTRIBUTE_BITS = 100;
constexpr uint32_t PUSH_VIEWPORT = 104;
// The path values share the viewport's bytes, which only screen-space draws read.
constexpr uint32_t PUSH_PATH_SEGMENTS = 104;
constexpr uint32_t PUSH_PATH_LINE_STYLE = 112;
constexpr VkShaderStageFlags BOTH_STAGES = VK_SHADER_STAGE_VERTEX_BIT | VK_SHADER_STAGE_FRAGMENT_BIT;

// Uploaded byte for byte into the vertex buffers, so the order and size of the fields have to
// match the vertex input of the 2D pipelines.
struct Vertex2D {
  float m_position[3];
  float m_texCoord1[2];
  float m_texCoord2[2];
};
static_assert(sizeof(Vertex2D) == 28, "the default 2D vertex is 28 bytes");

// p_ownPosition copies x and y into the second texture coordinate. The rectangles of the build ask
// for it; lines and text quads leave it at zero. For x 5 and y 7 it is {5, 7} or {0, 0}.
Vertex2D vertexAt(float p_x, float p_y, float p_u, float p_v, bool_t p_ownPosition) {
  Vertex2D vertex = {{p_x, p_y, 0.0f}, {p_u, p_v}, {p_ownPosition ? p_x : 0.0f, p_ownPosition ? p_y : 0.0f}};
  return vertex;
}


}  // namespace

VulkanCommandBuffer2D::~VulkanCommandBuffer2D() {
  // The build goes first, while the device and the pool it came from can still be reached through
  // this object.
  releaseBuild();
  zor_releaseVulkanHeld(m_environmentDeviceUniformBuffer);
  zor_releaseVulkanHeld(m_environmentUniformBuffer);
}

// Takes the buffer back to the state before its build; the destructor and each rebuild use it. The
// recorded commands, the set counter and the environment stay, so the same recording can be built
// again. Vulkan forbids freeing a command buffer or a descriptor pool that the GPU still uses, so
// executions of the old build have to be finished by then.
void VulkanCommandBuffer2D::releaseBuild() {
  VulkanGraphicsDevice::freeRecordedBuild(getGraphicsDevice(FALSE), m_commandPool, m_secondaryCommandBuffer,
                                          m_descriptorPool);
  // The sets went with their pool, so the handles in the array no longer mean anything.
  m_descriptorSets.clear();
  zor_releaseVulkanHeld(m_rectVertexBuffer);
  zor_releaseVulkanHeld(m_rectTriangleIndexBuffer);
  zor_releaseVulkanHeld(m_rectEdgeIndexBuffer);
  zor_releaseVulkanHeld(m_lineVertexBuffer);
  zor_releaseVulkanHeld(m_lineIndexBuffer);
}

const String& VulkanDraw2DCommand::getClassName() const {
  static const String s_name("VulkanDraw2DCommand");
  return s_name;
}

const GUID_t& VulkanDraw2DCommand::getClassGUID() const { return ZOR_VULKAN_DRAW_2D_COMMAND_CLASS_GUID; }

// Answers for its own GUID and hands any other down to DeviceDraw2DCommand, which knows the
// classes below this one.
bool_t VulkanDraw2DCommand::findClassGUID(const GUID_t& p_classGUID) const {
  return p_classGUID == ZOR_VULKAN_DRAW_2D_COMMAND_CLASS_GUID ? TRUE : DeviceDraw2DCommand::findClassGUID(p_classGUID);
}

// One class stands for both clip commands, so the name follows the restore flag. Both strings are
// static because a reference to one of them is returned.
const String& VulkanDraw2DClipRectCommand::getClassName() const {
  static const String s_set("VulkanDraw2DSetClipRectCommand");
  static const String s_restore("VulkanDraw2DRestoreClipRectCommand");
  return isRestore() ? s_restore : s_set;
}

const String& VulkanDraw2DLineCommand::getClassName() const {
  static const String s_name("VulkanDraw2DLineCommand");
  return s_name;
}

const String& VulkanDraw2DRectCommand::getClassName() const {
  static const String s_name("VulkanDraw2DRectCommand");
  return s_name;
}

const String& VulkanDraw2DPathBufferCommand::getClassName() const {
  static const String s_name("VulkanDraw2DPathBufferCommand");
  return s_name;
}

// Hands out a buffer to record into: a new one, or p_update emptied for reuse. With p_update the
// argument p_environment is not read, so transform, projection and time remain those of its
// creation. A new buffer takes its projection from the viewport of this moment; for one of 800 by
// 600, setOrtho gets 0, 800, 0 and 600. The result is null when the device is not initialized or
// p_update is of another class.
IDeviceCommandBuffer2D* VulkanGraphicsDevice::beginCommandBuffer2D(IDeviceCommandBuffer2D* p_update,
                                                                   const Draw2DEnvironment& p_environment) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return nullptr;
  }
  if (p_update != nullptr) {
    // The exact match of the GUID is what makes the static_cast further down valid.
    if (p_update->getClassGUID() != ZOR_VULKAN_COMMAND_BUFFER_2D_CLASS_GUID) {
      ZOR_LOG_WARN("The argument update:0x%p is not a Vulkan command buffer 2D", static_cast<void*>(p_update));
      return nullptr;
    }
    // A buffer given back is recorded anew: its commands and the descriptor sets handed out for
    // them go, so the next end builds only the new recording. Its environment stays.
    VulkanCommandBuffer2D* buffer = static_cast<VulkanCommandBuffer2D*>(p_update);
    buffer->clearDrawCommands();
    buffer->m_descriptorSetCounter = 0;
    return buffer;
  }
  VulkanCommandBuffer2D* buffer = new VulkanCommandBuffer2D();
  buffer->setTransform(p_environment.m_transform);
  buffer->m_environmentUniformBuffer = createEnvironmentUniformBuffer(ZOR_FUNCTION);
  IUniformBuffer* environment = buffer->m_environmentUniformBuffer;
  const Rect<int>& viewport = m_conventions.getState().m_viewport;
  Matrix4x4<float> projection;
  projection.setOrtho(0.0f, static_cast<float>(viewport.width), 0.0f, static_cast<float>(viewport.height), -1.0f,
                      1.0f);
  // These numbers follow the row order in createEnvironmentUniformBuffer: 0 is the projection, 1
  // the world view matrix, 2 the time. Moving a row there means changing them here. The values are
  // set before the device uniform buffer is created from the block.
  environment->getUniform(0)->setValueMatrix4x4Float(projection);
  environment->getUniform(1)->setValueMatrix4x4Float(Matrix4x4<float>(p_environment.m_transform));
  environment->getUniform(2)->setValueFloat(p_environment.m_time);
  buffer->m_environmentDeviceUniformBuffer =
      zor_getVulkanUniformBuffer(createDeviceUniformBuffer(environment, m_environmentUniformBufferDescriptor));
  buffer->setGraphicsDevice(m_conventions.getOwner());
  // Kept with the buffer because Vulkan wants a command buffer freed to the pool it was allocated
  // from.
  buffer->m_commandPool = m_graphicsCommandPool;
  return buffer;
}

// Builds the block of environment values, one table row giving the name and type of each and the
// row number its position. p_function names the caller in the assertion message. Callers address
// the values by position, and rows 3, 4, 5 and 7 keep the initial value of a VariableValue of
// their type.
IUniformBuffer* VulkanGraphicsDevice::createEnvironmentUniformBuffer(const char* p_function) {
  IUniformBuffer* environment = zor_createObject<IUniformBuffer>();
  if (environment == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, "commandBuffer->m_environmentUniformBuffer != NULL");
  }
  environment->setName(String("environment"));
  const struct {
    const char* m_name;
    VariableTypeEnum m_type;
  } rows[8] = {{"projectionMatrix", VariableTypeEnum::ZOR_VARIABLE_MATRIX4x4_FLOAT},
               {"worldViewMatrix", VariableTypeEnum::ZOR_VARIABLE_MATRIX4x4_FLOAT},
               {"time", VariableTypeEnum::ZOR_VARIABLE_FLOAT},
               {"fogStartDistance", VariableTypeEnum::ZOR_VARIABLE_FLOAT},
               {"fogEndDistance", VariableTypeEnum::ZOR_VARIABLE_FLOAT},
               {"fogMaxDecay", VariableTypeEnum::ZOR_VARIABLE_COLOR_RGB_FLOAT},
               {"lightVolumeTransformMatrix", VariableTypeEnum::ZOR_VARIABLE_MATRIX4x4_FLOAT},
               {"lightVolumeEnabled", VariableTypeEnum::ZOR_VARIABLE_UINT32}};
  for (uint32_t i = 0; i < 8; ++i) {
    VariableValue* value = new VariableValue(rows[i].m_type);
    value->setName(String(rows[i].m_name));
    environment->setUniform(i, value);
  }
  environment->getUniform(6)->setValueMatrix4x4Float(Matrix4x4<float>());
  return environment;
}

// Shared body of the set and restore calls. A restore carries a rectangle and a transform as well,
// because the build undoes a clip by drawing its shape again with the decrement pipeline; a pair
// therefore has to describe the same shape for the stencil to return to its earlier values.
void VulkanGraphicsDevice::recordClipRect(const char* p_function, IDeviceCommandBuffer2D* p_buffer,
                                          const Rect<float>& p_clip, const Matrix3x3<float>& p_transform,
                                          bool_t p_restore) {
  if (!m_conventions.checkRecording(p_function, p_buffer, ZOR_VULKAN_COMMAND_BUFFER_2D_CLASS_GUID, FALSE)) {
    return;
  }
  VulkanCommandBuffer2D* buffer = static_cast<VulkanCommandBuffer2D*>(p_buffer);
  VulkanDraw2DClipRectCommand* command = new VulkanDraw2DClipRectCommand(p_restore);
  command->m_clipRect = p_clip;
  command->setCommandTransform(p_transform);
  // Set numbers are handed out without gaps from 0 in recording order. The counter's final value
  // becomes the size of the descriptor pool and the length of m_descriptorSets, so each number
  // handed out is a valid index there.
  command->m_setIndex = buffer->m_descriptorSetCounter++;
  buffer->getMutableDrawCommands().pushBack(command);
}

void VulkanGraphicsDevice::cmdDraw2DSetClipRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_clip,
                                                const Matrix3x3<float>& p_transform) {
  recordClipRect(ZOR_FUNCTION, p_buffer, p_clip, p_transform, FALSE);
}

void VulkanGraphicsDevice::cmdDraw2DRestoreClipRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_clip,
                                                    const Matrix3x3<float>& p_transform) {
  recordClipRect(ZOR_FUNCTION, p_buffer, p_clip, p_transform, TRUE);
}

void VulkanGraphicsDevice::cmdDraw2DLine(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds,
                                         const Vector2<float>& p_from, const Vector2<float>& p_to,
                                         double p_bendPercentage, bool_t p_shape, const Matrix3x3<float>* p_transform,
                                         IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_stroke) {
  // Without a stroke there is nothing to draw the line with, so no command is recorded and no set
  // number is used up.
  if (!m_conventions.checkRecording(ZOR_FUNCTION, p_buffer, ZOR_VULKAN_COMMAND_BUFFER_2D_CLASS_GUID, FALSE) ||
      p_stroke == nullptr) {
    return;
  }
  VulkanCommandBuffer2D* buffer = static_cast<VulkanCommandBuffer2D*>(p_buffer);
  VulkanDraw2DLineCommand* command = zor_recordDeviceLineCommand<VulkanDraw2DLineCommand>(
      p_buffer, p_bounds, p_from, p_to, p_bendPercentage, p_shape, p_transform, p_uniformBuffer, p_stroke);
  command->m_setIndex = buffer->m_descriptorSetCounter++;
}

// Records one rectangle. Fill and stroke take a set number each because each set is filled from
// its own attribute: a first rectangle with both gets 0 and 1, and a clip recorded after it gets
// 2. A missing side takes no number.
void VulkanGraphicsDevice::cmdDraw2DRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds,
                                         const Rect<float>& p_rect, const Matrix3x3<float>* p_transform,
                                         IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_fill,
                                         IDrawingAttribute* p_stroke) {
  if (!m_conventions.checkRecording(ZOR_FUNCTION, p_buffer, ZOR_VULKAN_COMMAND_BUFFER_2D_CLASS_GUID, FALSE) ||
      (p_fill == nullptr && p_stroke == nullptr)) {
    return;
  }
  VulkanCommandBuffer2D* buffer = static_cast<VulkanCommandBuffer2D*>(p_buffer);
  VulkanDraw2DRectCommand* command = zor_recordDeviceRectCommand<VulkanDraw2DRectCommand>(
      p_buffer, p_bounds, p_rect, p_transform, p_uniformBuffer, p_fill, p_stroke);
  if (p_fill != nullptr) {
    command->m_fillSetIndex = buffer->m_descriptorSetCounter++;
  }
  if (p_stroke != nullptr) {
    command->m_strokeSetIndex = buffer->m_descriptorSetCounter++;
  }
}

// Records a path with an optional fill and stroke. The checks run in a fixed order, device state,
// buffer pointer, path, buffer class, and the first that fails ends the call. With neither fill
// nor stroke the command is recorded all the same: it takes no set number, but a drawable path
// still gets its rectangle in the build.
void VulkanGraphicsDevice::cmdDraw2DPathBuffer(IDeviceCommandBuffer2D* p_buffer, IDevicePathBuffer* p_path,
                                               const Matrix3x3<float>* p_transform,
                                               IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_fill,
                                               IDrawingAttribute* p_stroke) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return;
  }
  if (m_conventions.getState().m_frameRendering) {
    m_conventions.warn(ZOR_FUNCTION, "This operation cannot be performed during the rendering");
    return;
  }
  if (p_buffer == nullptr) {
    m_conventions.warn(ZOR_FUNCTION, "The argument commandBuffer is NULL");
    return;
  }
  // The path buffer before the buffer's class.
  if (!m_conventions.checkOwned(ZOR_FUNCTION, p_path, p_path != nullptr ? p_path->getGraphicsDevice(FALSE) : nullptr,
                                "Path buffer is NULL",
                                "Device path buffer has been created by a different graphics device", "p_pathBuffer",
                                DeviceResourceKindEnum::PATH_BUFFER, ZOR_VULKAN_PATH_BUFFER_CLASS_GUID) ||
      !m_conventions.checkBufferClass(ZOR_FUNCTION, p_buffer, ZOR_VULKAN_COMMAND_BUFFER_2D_CLASS_GUID, FALSE)) {
    return;
  }
  VulkanCommandBuffer2D* buffer = static_cast<VulkanCommandBuffer2D*>(p_buffer);
  VulkanDraw2DPathBufferCommand* command = zor_recordDevicePathBufferCommand<VulkanDraw2DPathBufferCommand>(
      p_buffer, p_path, p_transform, p_uniformBuffer, p_fill, p_stroke);
  if (p_fill != nullptr) {
    command->m_fillSetIndex = buffer->m_descriptorSetCounter++;
  }
  if (p_stroke != nullptr) {
    command->m_strokeSetIndex = buffer->m_descriptorSetCounter++;
  }
}

// Splits the framed rectangle into pieces and records each as a plain filled rectangle, so the
// build has no case of its own for frames. The decomposition is told which of fill and frame
// exist, and each piece then says by m_fillIsFrame which of the two paints it.
void VulkanGraphicsDevice::cmdDraw2DFramedRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds,
                                               bool_t p_stretch, const Rect<float>& p_cropRect,
                                               const Rect<float>& p_overRect, const Rect<float>& p_outerRect,
                                               const Rect<float>& p_innerRect, const Rect<float>& p_filledRect,
                                               const Matrix3x3<float>& p_transform, IDrawingAttribute* p_fill,
                                               IDrawingAttribute* p_frame) {
  if (!m_conventions.checkRecording(ZOR_FUNCTION, p_buffer, ZOR_VULKAN_COMMAND_BUFFER_2D_CLASS_GUID, FALSE)) {
    return;
  }
  const FramedRect framed = zor_makeFramedRect(p_bounds, p_stretch, p_cropRect, p_overRect, p_outerRect, p_innerRect,
                                               p_filledRect, p_transform);
  Array<FramedRectPiece> pieces;
  zor_decomposeFramedRect(DeviceBackEndEnum::VULKAN, framed, p_fill != nullptr, p_frame != nullptr, pieces);
  VulkanCommandBuffer2D* buffer = static_cast<VulkanCommandBuffer2D*>(p_buffer);
  const Rect<float> noReference(0, 0, 0, 0);
  for (size_t i = 0; i < pieces.getSize(); ++i) {
    const FramedRectPiece& piece = pieces[i];
    // The piece's own transform is passed, since p_transform has already gone into the framed
    // rectangle. No piece has a stroke, so each takes exactly one set number.
    VulkanDraw2DRectCommand* command = zor_recordDeviceRectCommand<VulkanDraw2DRectCommand>(
        p_buffer, noReference, piece.m_rect, &piece.m_transform, nullptr, piece.m_fillIsFrame ? p_frame : p_fill,
        nullptr);
    command->m_fillSetIndex = buffer->m_descriptorSetCounter++;
  }
}

// Records the device's current viewport and scissor into p_commands. A secondary command buffer
// does not inherit them from the primary one, so each has to set its own. The scissor's width and
// height must not be negative: the cast would turn -1 into 4294967295.
void VulkanGraphicsDevice::setViewportAndScissor(VkCommandBuffer p_commands) {
  const DeviceState& state = m_conventions.getState();
  const VkViewport viewport = {static_cast<float>(state.m_viewport.x), static_cast<float>(state.m_viewport.y),
                               static_cast<float>(state.m_viewport.width), static_cast<float>(state.m_viewport.height),
                               0.0f, 1.0f};
  m_vk.vkCmdSetViewport(p_commands, 0, 1, &viewport);
  const VkRect2D scissor = {{state.m_scissor.x, state.m_scissor.y},
                            {static_cast<uint32_t>(state.m_scissor.width), static_cast<uint32_t>(state.m_scissor.height)}};
  m_vk.vkCmdSetScissor(p_commands, 0, 1, &scissor);
}

// Computes the matrix that maps texture coordinates for one attribute and pushes it. The texture
// size comes from the preparation of the attribute's descriptor set, so that has to happen before
// the push.
void VulkanGraphicsDevice::pushTextureMatrix(VkCommandBuffer p_commands, IDrawingAttribute* p_attribute,
                                             uint32_t p_textureWidth, uint32_t p_textureHeight,
                                             const Rect<float>& p_reference) {
  // The attribute's own display scaling, the one the engines gave the element it draws; the
  // device's is only stored.
  const float scaling = static_cast<float>(zor_getDrawingAttributeDisplayScaling(p_attribute));
  const Matrix3x3<float> matrix = zor_makeTextureMatrix(p_attribute->getUVMapping(), scaling,
                                                        static_cast<float>(p_textureWidth),
                                                        static_cast<float>(p_textureHeight), p_reference);
  // Nine floats of four bytes, 36 in all, fill bytes 64 to 99 and end just before the attribute
  // bits.
  m_vk.vkCmdPushConstants(p_commands, m_pipelineLayout, BOTH_STAGES, PUSH_TEXTURE_MATRIX, 36, matrix.v);
}

namespace {

// The pushes every 2D draw of a command starts with: its attribute bits, its transform when it has
// one, and the viewport the generated vertex shaders read.
template <typename C>
void pushDrawState(VulkanDispatchTable& p_vk, VkCommandBuffer p_commands, VkPipelineLayout p_layout,
                   const C& p_command, uint32_t p_bits, const Rect<int>& p_viewport) {
  // Without a transform the matrix bytes are not pushed and keep what an earlier draw left there;
  // the bit tells the shader whether to use them.
  const uint32_t bits = p_bits | (p_command.m_hasTransform ? BIT_APPLY_TRANSFORM : 0u);
  p_vk.vkCmdPushConstants(p_commands, p_layout, BOTH_STAGES, PUSH_ATTRIBUTE_BITS, 4, &bits);
  if (p_command.m_hasTransform) {
    // The stage flags of a push have to name every stage whose range in the pipeline layout covers
    // the bytes. The matrix is pushed for the vertex stage alone, the bytes from 64 to 111 for
    // both stages.
    p_vk.vkCmdPushConstants(p_commands, p_layout, VK_SHADER_STAGE_VERTEX_BIT, PUSH_TRANSFORM, 64,
                            p_command.m_transform4.v);
  }
  const float viewport[2] = {static_cast<float>(p_viewport.width), static_cast<float>(p_viewport.height)};
  // This writes bytes 104 to 111, which pushPathValues uses for its own values. A path draw
  // therefore has to call pushPathValues after this function, or its segment count and stroke
  // radius would be overwritten.
  p_vk.vkCmdPushConstants(p_commands, p_layout, BOTH_STAGES, PUSH_VIEWPORT, 8, viewport);
}

// pathSegmentsCount, pathStrokeRadius, pathLineCap and pathLineJoin, as the fragment shaders read them.
struct PathPush {
  // The field order is the push order: pushPathValues sends the struct straight from memory in two
  // halves of eight bytes.
  uint32_t m_segmentsCount;
  float m_strokeRadius;
  uint32_t m_lineCap;
  uint32_t m_lineJoin;
};
static_assert(sizeof(PathPush) == 16, "four words at 104 to 116");

// The path buffer a path record draws, when it still has both storage buffers; else null.
VulkanPathBuffer* drawablePath(const VulkanDraw2DPathBufferCommand& p_command) {
  // Both passes of the build ask here and need the same answer. A path skipped in one pass but
  // counted in the other would shift the rectangle numbers of all commands after it.
  VulkanPathBuffer* path = dynamic_cast<VulkanPathBuffer*>(p_command.getPathBuffer());
  if (path == nullptr || path->m_contours == nullptr || path->m_segments == nullptr) {
    return nullptr;
  }
  return path;
}

// A new device-local buffer holding p_size bytes of p_data; null, with the line logged, on failure.
VulkanBuffer* geometryBuffer(VulkanGraphicsDevice* p_device, VkBufferUsageFlags p_usage, size_t p_size,
                             const void* p_data) {
  // The copy is only scheduled: it goes into the pre-rendering command buffer. The caller owns the
  // returned reference. p_size has to be above zero, since Vulkan allows no empty buffers; the
  // callers check that their arrays hold something first.
  VulkanBuffer* buffer = p_device->createVulkanBuffer(p_usage, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
  if (!buffer->resize(p_size) || !buffer->writeWithStagingBuffer(0, p_size, p_data)) {
    ZOR_LOG_WARN("Unable to create a geometry buffer of %u bytes for Vulkan command buffer 2D",
                 static_cast<unsigned int>(p_size));
    buffer->release();
    return nullptr;
  }
  return buffer;
}

}  // namespace

void VulkanGraphicsDevice::pushPathValues(VkCommandBuffer p_commands, uint32_t p_segmentsCount,
                                          const IDrawingAttribute& p_attribute) {
  // The radius depends on the attribute and its display scaling, so fill and stroke of one path
  // each need a push of their own.
  const double radius = zor_getPathStrokeRadius(p_attribute, zor_getDrawingAttributeDisplayScaling(&p_attribute));
  const PathPush push = {p_segmentsCount, static_cast<float>(radius), static_cast<uint32_t>(p_attribute.getLineCap()),
                         static_cast<uint32_t>(p_attribute.getLineJoin())};
  // Bytes 104 to 111 lie in both stages' ranges, 112 to 119 in the fragment range alone.
  m_vk.vkCmdPushConstants(p_commands, m_pipelineLayout, BOTH_STAGES, PUSH_PATH_SEGMENTS, 8, &push);
  // m_lineCap is at byte 8 of the struct and lands at offset 112; m_lineJoin follows at 116.
  m_vk.vkCmdPushConstants(p_commands, m_pipelineLayout, VK_SHADER_STAGE_FRAGMENT_BIT, PUSH_PATH_LINE_STYLE, 8,
                          &push.m_lineCap);
}

// Turns the recording into a secondary command buffer that execCommandBuffer2D can run. Null and
// an empty recording count as nothing to do and give only a debug line, while a buffer of another
// class is refused.
void VulkanGraphicsDevice::endCommandBuffer2D(IDeviceCommandBuffer2D* p_buffer) {
  if (p_buffer == nullptr) {
    ZOR_LOG_DEBUG("The argument commandBuffer is NULL. Nothing to do");
    return;
  }
  if (!m_conventions.checkBufferClass(ZOR_FUNCTION, p_buffer, ZOR_VULKAN_COMMAND_BUFFER_2D_CLASS_GUID, FALSE)) {
    return;
  }
  VulkanCommandBuffer2D* buffer = static_cast<VulkanCommandBuffer2D*>(p_buffer);
  if (buffer->getDrawCommands().beginConst() == buffer->getDrawCommands().endConst()) {
    ZOR_LOG_DEBUG("The argument commandBuffer is empty. Nothing to do");
    return;
  }
  // Has to come before the build, which overwrites the handles and the geometry pointers without
  // releasing what they held.
  buffer->releaseBuild();
  if (!buildCommandBuffer2D(buffer)) {
    // With the command buffer gone, execution draws nothing. The descriptor pool and the geometry
    // made so far stay with the buffer until the next releaseBuild.
    dropHalfRecorded(buffer->m_commandPool, buffer->m_secondaryCommandBuffer);
  }
}

// Frees the command buffer and the descriptor pool of a build and nulls the caller's handles
// through the references. If the owner is no Vulkan device, or its VkDevice is already gone,
// nothing is left to free them with and the handles are just cleared.
void VulkanGraphicsDevice::freeRecordedBuild(IGraphicsDevice* p_owner, VkCommandPool p_commandPool,
                                             VkCommandBuffer& p_commands, VkDescriptorPool& p_descriptorPool) {
  VulkanGraphicsDevice* device = dynamic_cast<VulkanGraphicsDevice*>(p_owner);
  if (device != nullptr && device->getVkDevice() != VK_NULL_HANDLE) {
    VulkanDispatchTable& vk = device->getDispatchTable();
    if (p_commands != VK_NULL_HANDLE && p_commandPool != VK_NULL_HANDLE) {
      vk.vkFreeCommandBuffers(device->getVkDevice(), p_commandPool, 1, &p_commands);
    }
    if (p_descriptorPool != VK_NULL_HANDLE) {
      // Destroying the pool frees all sets allocated from it, so they need no calls of their own.
      vk.vkDestroyDescriptorPool(device->getVkDevice(), p_descriptorPool, nullptr);
    }
  }
  p_commands = VK_NULL_HANDLE;
  p_descriptorPool = VK_NULL_HANDLE;
}

// Allocates what a build records into: one secondary command buffer and, when p_setCount is not 0,
// a pool with room for that many sets. The sets themselves are allocated later, one by one. When
// the pool fails the command buffer stays allocated, and the caller has to drop it.
bool_t VulkanGraphicsDevice::allocateRecordedBuild(VkCommandPool p_commandPool, uint32_t p_setCount,
                                                   VkCommandBuffer& p_commands, VkDescriptorPool& p_descriptorPool,
                                                   Array<VkDescriptorSet>& p_sets) {
  VkCommandBufferAllocateInfo allocate = {};
  allocate.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO;
  allocate.commandPool = p_commandPool;
  allocate.level = VK_COMMAND_BUFFER_LEVEL_SECONDARY;
  allocate.commandBufferCount = 1;
  VkResult result = m_vk.vkAllocateCommandBuffers(m_device, &allocate, &p_commands);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkAllocateCommandBuffers returned error: 0x%X", static_cast<unsigned int>(result));
    p_commands = VK_NULL_HANDLE;
    return FALSE;
  }
  // A pool of no sets is not allowed: a buffer without draws that need one has none.
  if (p_setCount != 0) {
    p_sets.resize(p_setCount);
    for (uint32_t i = 0; i < p_setCount; ++i) {
      // A set that is not prepared later stays null, and the draws test for that.
      p_sets[i] = VK_NULL_HANDLE;
    }
    // The pool is sized for a fixed budget per set: 3 uniform buffers, 3 storage buffers and 10
    // combined samplers. With 4 sets that makes 12, 12 and 40. A set layout that uses more of one
    // type has to raise its factor here.
    const VkDescriptorPoolSize sizes[3] = {{VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER, 3 * p_setCount},
                                           {VK_DESCRIPTOR_TYPE_STORAGE_BUFFER, 3 * p_setCount},
                                           {VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER, 10 * p_setCount}};
    VkDescriptorPoolCreateInfo poolInfo = {};
    poolInfo.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO;
    poolInfo.maxSets = p_setCount;
    poolInfo.poolSizeCount = 3;
    poolInfo.pPoolSizes = sizes;
    result = m_vk.vkCreateDescriptorPool(m_device, &poolInfo, nullptr, &p_descriptorPool);
    if (result != VK_SUCCESS) {
      ZOR_LOG_WARN("vkCreateDescriptorPool returned error: 0x%X", static_cast<unsigned int>(result));
      p_descriptorPool = VK_NULL_HANDLE;
      return FALSE;
    }
  }
  return TRUE;
}

// Starts recording and sets the viewport and scissor at once. Both are fixed in the recorded
// commands, so a later change of the device's viewport does not reach a buffer already built.
bool_t VulkanGraphicsDevice::beginSecondaryCommandBuffer(VkCommandBuffer p_commands,
                                                         VkCommandBufferUsageFlags p_extraUsage) {
  VkCommandBufferInheritanceInfo inheritance = {};
  inheritance.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_INHERITANCE_INFO;
  inheritance.renderPass = m_renderPass;
  inheritance.subpass = 0;
  VkCommandBufferBeginInfo begin = {};
  begin.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO;
  // The continue flag says the commands run wholly inside a render pass, which is why the
  // inheritance info has to name that pass and its subpass. The framebuffer stays null, which
  // Vulkan permits when it is not known.
  begin.flags = VK_COMMAND_BUFFER_USAGE_RENDER_PASS_CONTINUE_BIT | p_extraUsage;
  begin.pInheritanceInfo = &inheritance;
  const VkResult result = m_vk.vkBeginCommandBuffer(p_commands, &begin);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkBeginCommandBuffer returned error: 0x%X", static_cast<unsigned int>(result));
    return FALSE;
  }
  setViewportAndScissor(p_commands);
  return TRUE;
}

bool_t VulkanGraphicsDevice::endSecondaryCommandBuffer(VkCommandBuffer p_commands) {
  // The vkCmd calls return no result, so a failure during recording, such as running out of
  // memory, first shows here.
  const VkResult result = m_vk.vkEndCommandBuffer(p_commands);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkEndCommandBuffer returned error: 0x%X", static_cast<unsigned int>(result));
    return FALSE;
  }
  return TRUE;
}

// Builds the recording in two walks over the command list. The first prepares descriptor sets,
// texture sizes and the shared vertex and index arrays; the second records the draws and finds
// each shape again by counting. Both therefore have to add and count shapes under the same
// conditions. FALSE means the command buffer is not usable; a missing set, pipeline or geometry
// buffer only leaves out the draws that need it.
bool_t VulkanGraphicsDevice::buildCommandBuffer2D(VulkanCommandBuffer2D* p_buffer) {
  if (!allocateRecordedBuild(p_buffer->m_commandPool, p_buffer->m_descriptorSetCounter,
                             p_buffer->m_secondaryCommandBuffer, p_buffer->m_descriptorPool,
                             p_buffer->m_descriptorSets)) {
    return FALSE;
  }
  VulkanUniformBuffer* environment = p_buffer->m_environmentDeviceUniformBuffer;
  Array<VkDescriptorSet>& sets = p_buffer->m_descriptorSets;
  const VkDescriptorPool pool = p_buffer->m_descriptorPool;
  Array<Vertex2D> rectVertices;
  Array<uint32_t> triangleIndices;
  Array<uint32_t> edgeIndices;
  Array<Vertex2D> lineVertices;
  Array<uint32_t> lineIndices;
  const auto addRect = [&](const Rect<float>& p_rect) {
    // Rectangle number n owns vertices 4n to 4n + 3, triangle indices from 6n and edge indices
    // from 8n. For the third rectangle, n = 2, that is vertices 8 to 11, triangle indices 12 to 17
    // and edge indices 16 to 23.
    const uint32_t k = static_cast<uint32_t>(rectVertices.getSize());
    rectVertices.pushBack(vertexAt(p_rect.x, p_rect.y, 0, 0, TRUE));
    rectVertices.pushBack(vertexAt(p_rect.x + p_rect.width, p_rect.y, 1, 0, TRUE));
    rectVertices.pushBack(vertexAt(p_rect.x, p_rect.y + p_rect.height, 0, 1, TRUE));
    rectVertices.pushBack(vertexAt(p_rect.x + p_rect.width, p_rect.y + p_rect.height, 1, 1, TRUE));
    // Two triangles that share the diagonal from corner k + 1 to k + 2, listed so that both wind
    // the same way.
    for (uint32_t index : {k, k + 1, k + 2, k + 3, k + 2, k + 1}) {
      triangleIndices.pushBack(index);
    }
    // Four separate segments round the outline, k to k + 1 to k + 3 to k + 2 and back to k, hence
    // eight indices.
    for (uint32_t index : {k, k + 1, k + 1, k + 3, k + 3, k + 2, k + 2, k}) {
      edgeIndices.pushBack(index);
    }
  };
  const List<DeviceDraw2DCommand*>& commands = p_buffer->getDrawCommands();
  // A rectangle of the same attribute and transform block as the one before takes its set: the set
  // holds nothing of the rectangle's own, and one set bound for a run of them spares the driver
  // taking up its buffers and samplers again for each.
  IDrawingAttribute* lastAttribute = nullptr;
  VulkanUniformBuffer* lastTransform = nullptr;
  VkDescriptorSet lastSet = VK_NULL_HANDLE;
  uint32_t lastWidth = 0;
  uint32_t lastHeight = 0;
  const auto rectSet = [&](IDrawingAttribute* p_attribute, VulkanUniformBuffer* p_transform, uint32_t& p_width,
                           uint32_t& p_height, VkDescriptorSet& p_set) {
    // Attributes and transforms are compared by pointer. Rectangles that have both a fill and a
    // different stroke alternate between two attributes, so each call misses and prepares a new
    // set. A shared set leaves the number's own place in the pool unused.
    if (lastSet != VK_NULL_HANDLE && p_attribute == lastAttribute && p_transform == lastTransform) {
      p_set = lastSet;
      // The texture size is normally filled in while the set is prepared; a shared set skips that,
      // so the remembered size is copied for the second pass.
      p_width = lastWidth;
      p_height = lastHeight;
      return;
    }
    static_cast<void>(initDescriptorSetForMaterial(environment, p_transform,
                                                   zor_getVulkanUniformBuffer(p_attribute->getDeviceUniformBuffer(FALSE)),
                                                   p_width, p_height, p_attribute, pool, p_set, nullptr, nullptr));
    lastAttribute = p_attribute;
    lastTransform = p_transform;
    lastSet = p_set;
    lastWidth = p_width;
    lastHeight = p_height;
  };
  // First pass: descriptor sets and geometry.
  for (List<DeviceDraw2DCommand*>::const_iterator it = commands.beginConst(); it != commands.endConst(); ++it) {
    DeviceDraw2DCommand* command = *it;
    VulkanUniformBuffer* transform = zor_getVulkanUniformBuffer(command->getUniformBuffer(FALSE));
    // A command without a uniform buffer of its own uses the device's common transform block, so
    // such commands can also share sets.
    if (transform == nullptr) {
      transform = m_transformDeviceUniformBuffer.m_resource;
    }
    switch (static_cast<DeviceDraw2DCommandKindEnum>(command->getCommandKind())) {
      case DeviceDraw2DCommandKindEnum::SET_CLIP_RECT:
      case DeviceDraw2DCommandKindEnum::RESTORE_CLIP_RECT: {
        VulkanDraw2DClipRectCommand* clip = static_cast<VulkanDraw2DClipRectCommand*>(command);
        // Added whether or not the second pass draws this clip, because that pass counts each clip
        // too.
        addRect(clip->m_clipRect);
        static_cast<void>(initDescriptorSetForTransform(environment, transform, pool, sets[clip->m_setIndex]));
        break;
      }
      case DeviceDraw2DCommandKindEnum::LINE: {
        VulkanDraw2DLineCommand* line = static_cast<VulkanDraw2DLineCommand*>(command);
        IDrawingAttribute* attribute = line->getAttribute(FALSE);
        // A line without a material adds no vertices, and the second pass leaves it out of
        // lineNumber by the same test.
        if (zor_getVulkanMaterial(attribute) == nullptr) {
          break;
        }
        // Also writes the texture size into the command, where pushTextureMatrix reads it in the
        // second pass.
        static_cast<void>(initDescriptorSetForMaterial(
            environment, transform, zor_getVulkanUniformBuffer(attribute->getDeviceUniformBuffer(FALSE)), line->m_textureWidth,
            line->m_textureHeight, attribute, pool, sets[line->m_setIndex], nullptr, nullptr));
        const uint32_t p = static_cast<uint32_t>(lineVertices.getSize());
        // Line number n owns vertices and indices 2n and 2n + 1.
        lineIndices.pushBack(p);
        lineIndices.pushBack(p + 1);
        lineVertices.pushBack(vertexAt(line->m_from.x, line->m_from.y, 0, 0, FALSE));
        lineVertices.pushBack(vertexAt(line->m_to.x, line->m_to.y, 0, 0, FALSE));
        break;
      }
      case DeviceDraw2DCommandKindEnum::RECT: {
        VulkanDraw2DRectCommand* rect = static_cast<VulkanDraw2DRectCommand*>(command);
        IDrawingAttribute* fill = rect->getFillAttribute(FALSE);
        IDrawingAttribute* stroke = rect->getStrokeAttribute(FALSE);
        // The rectangle keeps its number even without a material, so the numbers stay in step.
        if (zor_getVulkanMaterial(fill) != nullptr) {
          rectSet(fill, transform, rect->m_fillTextureWidth, rect->m_fillTextureHeight, sets[rect->m_fillSetIndex]);
        }
        if (zor_getVulkanMaterial(stroke) != nullptr) {
          rectSet(stroke, transform, rect->m_strokeTextureWidth, rect->m_strokeTextureHeight,
                  sets[rect->m_strokeSetIndex]);
        }
        addRect(rect->m_drawnRect);
        break;
      }
      case DeviceDraw2DCommandKindEnum::PATH_BUFFER: {
        VulkanDraw2DPathBufferCommand* pathCommand = static_cast<VulkanDraw2DPathBufferCommand*>(command);
        VulkanPathBuffer* path = drawablePath(*pathCommand);
        if (path == nullptr) {
          break;
        }
        // The shader reads the path from these two storage buffers, so the path's sets carry them,
        // unlike the sets of lines and rectangles, which pass null for both.
        VulkanStorageBuffer* contours = dynamic_cast<VulkanStorageBuffer*>(path->m_contours);
        VulkanStorageBuffer* segments = dynamic_cast<VulkanStorageBuffer*>(path->m_segments);
        IDrawingAttribute* fill = pathCommand->getFillAttribute(FALSE);
        IDrawingAttribute* stroke = pathCommand->getStrokeAttribute(FALSE);
        if (zor_getVulkanMaterial(fill) != nullptr) {
          static_cast<void>(initDescriptorSetForMaterial(
              environment, transform, zor_getVulkanUniformBuffer(fill->getDeviceUniformBuffer(FALSE)),
              pathCommand->m_fillTextureWidth, pathCommand->m_fillTextureHeight, fill, pool,
              sets[pathCommand->m_fillSetIndex], contours, segments));
        }
        if (zor_getVulkanMaterial(stroke) != nullptr) {
          static_cast<void>(initDescriptorSetForMaterial(
              environment, transform, zor_getVulkanUniformBuffer(stroke->getDeviceUniformBuffer(FALSE)),
              pathCommand->m_strokeTextureWidth, pathCommand->m_strokeTextureHeight, stroke, pool,
              sets[pathCommand->m_strokeSetIndex], contours, segments));
        }
        // One rectangle for fill and stroke, grown to hold the stroke.
        Rect<float> drawn = path->m_pathData.m_bounds;
        // Bounds of 10, 10, 100, 50 with a reach of 3 become 7, 7, 106, 56: the corner moves out
        // by the reach, and each side grows by twice as much. Without the margin the outer part of
        // the stroke would be cut off.
        if (stroke != nullptr) {
          const float reach =
              static_cast<float>(zor_getPathStrokeReach(*stroke, zor_getDrawingAttributeDisplayScaling(stroke)));
          drawn = Rect<float>(drawn.x - reach, drawn.y - reach, drawn.width + 2 * reach, drawn.height + 2 * reach);
        }
        pathCommand->m_drawnRect = drawn;
        addRect(drawn);
        break;
      }
      case DeviceDraw2DCommandKindEnum::TEXT: {
        VulkanDraw2DTextCommand* text = dynamic_cast<VulkanDraw2DTextCommand*>(command);
        if (text != nullptr) {
          // The result can be ignored: drawTextCommand looks for the geometry itself and draws
          // nothing without it.
          static_cast<void>(buildTextGeometry(text));
          break;
        }
        ZOR_LOG_WARN("Vulkan draw 2D command:0x%p has class name:%s that is not supported", static_cast<void*>(command),
                     command->getClassName().getData());
        break;
      }
      default:
        ZOR_LOG_WARN("Vulkan draw 2D command:0x%p has class name:%s that is not supported", static_cast<void*>(command),
                     command->getClassName().getData());
        break;
    }
  }
  // Vulkan has no empty buffers, so geometry is made only when there is some. A buffer that fails
  // stays null and its draws are skipped, while the rest of the build goes on. Each index is a
  // uint32_t, hence the factor 4.
  if (!rectVertices.isEmpty()) {
    p_buffer->m_rectVertexBuffer = geometryBuffer(this, VK_BUFFER_USAGE_VERTEX_BUFFER_BIT,
                                                  rectVertices.getSize() * sizeof(Vertex2D), rectVertices.getData());
    p_buffer->m_rectTriangleIndexBuffer = geometryBuffer(
        this, VK_BUFFER_USAGE_INDEX_BUFFER_BIT, triangleIndices.getSize() * 4, triangleIndices.getData());
    p_buffer->m_rectEdgeIndexBuffer =
        geometryBuffer(this, VK_BUFFER_USAGE_INDEX_BUFFER_BIT, edgeIndices.getSize() * 4, edgeIndices.getData());
  }
  if (!lineVertices.isEmpty()) {
    p_buffer->m_lineVertexBuffer = geometryBuffer(this, VK_BUFFER_USAGE_VERTEX_BUFFER_BIT,
                                                  lineVertices.getSize() * sizeof(Vertex2D), lineVertices.getData());
    p_buffer->m_lineIndexBuffer =
        geometryBuffer(this, VK_BUFFER_USAGE_INDEX_BUFFER_BIT, lineIndices.getSize() * 4, lineIndices.getData());
  }
  const VkCommandBuffer secondary = p_buffer->m_secondaryCommandBuffer;
  if (!beginSecondaryCommandBuffer(secondary)) {
    return FALSE;
  }
  const Rect<int> viewport = m_conventions.getState().m_viewport;
  const VkDeviceSize noOffset = 0;
  // The number of clips open at this point of the list, used as stencil reference. For set, set,
  // rectangle, restore the draws use 0, 1, 2 and 2, after which the level is 1. The other two
  // counters find each shape's place in the shared index buffers.
  uint32_t clipLevel = 0;
  uint32_t lineNumber = 0;
  uint32_t rectNumber = 0;
  // What the draws before bound, so that a draw binds only what differs: the driver takes up a
  // pipeline's whole state again each time one is bound, the same one included, and a set's
  // buffers and samplers each time it is bound. A text command
  // binds its own and clears these.
  VkDescriptorSet boundSet = VK_NULL_HANDLE;
  VkPipeline boundPipeline = VK_NULL_HANDLE;
  VkBuffer boundVertices = VK_NULL_HANDLE;
  VkBuffer boundIndices = VK_NULL_HANDLE;
  // No clip level reaches this value, so the first draw sets its reference.
  uint32_t boundReference = UINT32_MAX;
  // One draw: its set, pipeline and buffers bound, the clip level as its stencil reference.
  const auto draw = [&](VkDescriptorSet p_set, VkPipeline p_pipeline, VulkanBuffer* p_vertices, VulkanBuffer* p_indices,
                        uint32_t p_count, uint32_t p_first) {
    // Anything that could not be made earlier arrives here as null and costs just this draw.
    if (p_set == VK_NULL_HANDLE || p_pipeline == VK_NULL_HANDLE || p_vertices == nullptr || p_indices == nullptr) {
      return;
    }
    // A bound set stays valid when the pipeline changes because all these draws use the same
    // pipeline layout; the same holds for the push constants. A pipeline with another layout would
    // need both again.
    if (p_set != boundSet) {
      m_vk.vkCmdBindDescriptorSets(secondary, VK_PIPELINE_BIND_POINT_GRAPHICS, m_pipelineLayout, 0, 1, &p_set, 0,
                                   nullptr);
      boundSet = p_set;
    }
    if (p_pipeline != boundPipeline) {
      m_vk.vkCmdBindPipeline(secondary, VK_PIPELINE_BIND_POINT_GRAPHICS, p_pipeline);
      boundPipeline = p_pipeline;
    }
    const VkBuffer vertexBuffer = p_vertices->getVkBuffer();
    if (vertexBuffer != boundVertices) {
      m_vk.vkCmdBindVertexBuffers(secondary, 0, 1, &vertexBuffer, &noOffset);
      boundVertices = vertexBuffer;
    }
    if (p_indices->getVkBuffer() != boundIndices) {
      m_vk.vkCmdBindIndexBuffer(secondary, p_indices->getVkBuffer(), 0, VK_INDEX_TYPE_UINT32);
      boundIndices = p_indices->getVkBuffer();
    }
    if (clipLevel != boundReference) {
      // The reference is dynamic state, so one pipeline serves all clip depths.
      m_vk.vkCmdSetStencilReference(secondary, VK_STENCIL_FACE_FRONT_AND_BACK, clipLevel);
      boundReference = clipLevel;
    }
    // The indices already count from the start of the vertex buffer, so the vertex offset is 0 and
    // only the first index selects the shape.
    m_vk.vkCmdDrawIndexed(secondary, p_count, 1, p_first, 0, 0);
  };
  // Second pass: the draws in list order.
  for (List<DeviceDraw2DCommand*>::const_iterator it = commands.beginConst(); it != commands.endConst(); ++it) {
    DeviceDraw2DCommand* command = *it;
    switch (static_cast<DeviceDraw2DCommandKindEnum>(command->getCommandKind())) {
      case DeviceDraw2DCommandKindEnum::SET_CLIP_RECT:
      case DeviceDraw2DCommandKindEnum::RESTORE_CLIP_RECT: {
        VulkanDraw2DClipRectCommand* clip = static_cast<VulkanDraw2DClipRectCommand*>(command);
        const bool_t restore =
            clip->getCommandKind() == kindOf(DeviceDraw2DCommandKindEnum::RESTORE_CLIP_RECT) ? TRUE : FALSE;
        // A restore without an open clip level draws nothing; its shape still has its number.
        if (!restore || clipLevel != 0) {
          pushDrawState(m_vk, secondary, m_pipelineLayout, *clip, BIT_APPLY_TRANSFORM, viewport);
          // The shape is drawn with the level before the change: a set at level 1 draws with
          // reference 1 and then raises the level to 2, and its restore draws with 2 and goes back
          // to 1.
          draw(sets[clip->m_setIndex], restore ? m_scissorDecrementPipeline : m_scissorIncrementPipeline,
               p_buffer->m_rectVertexBuffer, p_buffer->m_rectTriangleIndexBuffer, 6, 6 * rectNumber);
          clipLevel = restore ? clipLevel - 1 : clipLevel + 1;
        }
        ++rectNumber;
        break;
      }
      case DeviceDraw2DCommandKindEnum::LINE: {
        VulkanDraw2DLineCommand* line = static_cast<VulkanDraw2DLineCommand*>(command);
        IDrawingAttribute* attribute = line->getAttribute(FALSE);
        VulkanMaterial* material = zor_getVulkanMaterial(attribute);
        if (material == nullptr) {
          break;
        }
        pushDrawState(m_vk, secondary, m_pipelineLayout, *line, MATERIAL_BITS, viewport);
        // Has to follow the first pass, which filled in the texture size.
        pushTextureMatrix(secondary, attribute, line->m_textureWidth, line->m_textureHeight, line->m_uvRect);
        draw(sets[line->m_setIndex], material->m_linePipeline, p_buffer->m_lineVertexBuffer,
             p_buffer->m_lineIndexBuffer, 2, 2 * lineNumber);
        ++lineNumber;
        break;
      }
      case DeviceDraw2DCommandKindEnum::RECT: {
        VulkanDraw2DRectCommand* rect = static_cast<VulkanDraw2DRectCommand*>(command);
        IDrawingAttribute* fill = rect->getFillAttribute(FALSE);
        IDrawingAttribute* stroke = rect->getStrokeAttribute(FALSE);
        VulkanMaterial* fillMaterial = zor_getVulkanMaterial(fill);
        VulkanMaterial* strokeMaterial = zor_getVulkanMaterial(stroke);
        // One push of bits, transform and viewport serves fill and stroke, as both use
        // MATERIAL_BITS; only the texture matrix differs between them.
        if (fillMaterial != nullptr || strokeMaterial != nullptr) {
          pushDrawState(m_vk, secondary, m_pipelineLayout, *rect, MATERIAL_BITS, viewport);
        }
        if (fillMaterial != nullptr) {
          pushTextureMatrix(secondary, fill, rect->m_fillTextureWidth, rect->m_fillTextureHeight, rect->m_uvRect);
          draw(sets[rect->m_fillSetIndex], fillMaterial->m_fillPipeline, p_buffer->m_rectVertexBuffer,
               p_buffer->m_rectTriangleIndexBuffer, 6, 6 * rectNumber);
        }
        if (strokeMaterial != nullptr) {
          pushTextureMatrix(secondary, stroke, rect->m_strokeTextureWidth, rect->m_strokeTextureHeight,
                            rect->m_uvRect);
          // The stroke takes the line pipeline and the edge indices, eight per rectangle, over the
          // same four vertices as the fill.
          draw(sets[rect->m_strokeSetIndex], strokeMaterial->m_linePipeline, p_buffer->m_rectVertexBuffer,
               p_buffer->m_rectEdgeIndexBuffer, 8, 8 * rectNumber);
        }
        // Counted even when neither side has a material, because the first pass added the
        // rectangle in that case too.
        ++rectNumber;
        break;
      }
      case DeviceDraw2DCommandKindEnum::PATH_BUFFER: {
        VulkanDraw2DPathBufferCommand* pathCommand = static_cast<VulkanDraw2DPathBufferCommand*>(command);
        const VulkanPathBuffer* path = drawablePath(*pathCommand);
        if (path == nullptr) {
          break;
        }
        IDrawingAttribute* fill = pathCommand->getFillAttribute(FALSE);
        IDrawingAttribute* stroke = pathCommand->getStrokeAttribute(FALSE);
        VulkanMaterial* fillMaterial = zor_getVulkanMaterial(fill);
        VulkanMaterial* strokeMaterial = zor_getVulkanMaterial(stroke);
        if (fillMaterial != nullptr || strokeMaterial != nullptr) {
          // Comes before pushPathValues, since the viewport pushed here lies on bytes that the
          // path values then take over.
          pushDrawState(m_vk, secondary, m_pipelineLayout, *pathCommand, PATH_FILL_BITS, viewport);
          const Rect<float>& bounds = path->m_pathData.m_bounds;
          // Only the size of the path's own bounds goes in, without the margin for the stroke:
          // bounds of 20, 30, 100, 50 give 0, 0, 100, 50. A stroke thus does not change how a
          // texture is laid over the path.
          const Rect<float> reference(0, 0, bounds.width, bounds.height);
          const uint32_t segments = static_cast<uint32_t>(path->m_pathData.m_segments.getSize());
          if (fillMaterial != nullptr) {
            pushPathValues(secondary, segments, *fill);
            pushTextureMatrix(secondary, fill, pathCommand->m_fillTextureWidth, pathCommand->m_fillTextureHeight,
                              reference);
            draw(sets[pathCommand->m_fillSetIndex], fillMaterial->m_fillPipeline, p_buffer->m_rectVertexBuffer,
                 p_buffer->m_rectTriangleIndexBuffer, 6, 6 * rectNumber);
          }
          if (strokeMaterial != nullptr) {
            // The stroke material's fill pipeline: the shader strokes the path inside the rectangle.
            const uint32_t bits =
                PATH_FILL_BITS | BIT_PATH_STROKE | (pathCommand->m_hasTransform ? BIT_APPLY_TRANSFORM : 0u);
            m_vk.vkCmdPushConstants(secondary, m_pipelineLayout, BOTH_STAGES, PUSH_ATTRIBUTE_BITS, 4, &bits);
            // Replaces the fill's radius, cap and join with those of the stroke; the segment count
            // is the same.
            pushPathValues(secondary, segments, *stroke);
            pushTextureMatrix(secondary, stroke, pathCommand->m_strokeTextureWidth,
                              pathCommand->m_strokeTextureHeight, reference);
            draw(sets[pathCommand->m_strokeSetIndex], strokeMaterial->m_fillPipeline, p_buffer->m_rectVertexBuffer,
                 p_buffer->m_rectTriangleIndexBuffer, 6, 6 * rectNumber);
          }
        }
        ++rectNumber;
        break;
      }
      case DeviceDraw2DCommandKindEnum::TEXT: {
        VulkanDraw2DTextCommand* text = dynamic_cast<VulkanDraw2DTextCommand*>(command);
        if (text != nullptr) {
          // The current clip level goes along, so text is clipped like the shapes around it. Text
          // has vertex and index buffers of its own and does not touch the rectangle and line
          // counters.
          drawTextCommand(secondary, text, clipLevel);
          boundSet = VK_NULL_HANDLE;
          boundPipeline = VK_NULL_HANDLE;
          boundVertices = VK_NULL_HANDLE;
          boundIndices = VK_NULL_HANDLE;
          boundReference = UINT32_MAX;
        }
        break;
      }
      // An unknown kind is skipped in both passes without being counted, so the shapes after it
      // keep their places.
      default:
        ZOR_LOG_WARN("Vulkan draw 2D command:0x%p has ID:0x%X that is not supported", static_cast<void*>(command),
                     command->getCommandKind());
        break;
    }
  }
  return endSecondaryCommandBuffer(secondary);
}

// Frees a command buffer whose build failed and nulls the handle, which
// executeSecondaryCommandBuffer takes as nothing to draw.
void VulkanGraphicsDevice::dropHalfRecorded(VkCommandPool p_commandPool, VkCommandBuffer& p_commands) {
  if (p_commands != VK_NULL_HANDLE) {
    m_vk.vkFreeCommandBuffers(m_device, p_commandPool, 1, &p_commands);
    p_commands = VK_NULL_HANDLE;
  }
}

// Puts all quads of a text command into one vertex and one index buffer of its own, in a fixed
// order: glyphs, then the caret if present, then the selections. With 5 glyphs, a caret and 2
// selections the glyphs are quads 0 to 4, the caret is 5 and the selections are 6 and 7.
// drawTextCommand relies on this order. The result is FALSE when there is no fill material, no
// quad, or a buffer could not be made.
bool_t VulkanGraphicsDevice::buildTextGeometry(VulkanDraw2DTextCommand* p_command) {
  if (zor_getVulkanMaterial(p_command->getFillAttribute(FALSE)) == nullptr) {
    return FALSE;
  }
  const size_t glyphs = p_command->m_glyphQuads.getSize();
  const size_t q = glyphs + (p_command->m_caret.m_present ? 1 : 0) + p_command->m_selections.getSize();
  if (q == 0) {
    return FALSE;
  }
  Array<Vertex2D> vertices;
  Array<uint32_t> indices;
  const auto addQuad = [&](const Rect<float>& p_rect) {
    const uint32_t k = static_cast<uint32_t>(vertices.getSize());
    vertices.pushBack(vertexAt(p_rect.x, p_rect.y, 0, 0, FALSE));
    vertices.pushBack(vertexAt(p_rect.x + p_rect.width, p_rect.y, 1, 0, FALSE));
    vertices.pushBack(vertexAt(p_rect.x, p_rect.y + p_rect.height, 0, 1, FALSE));
    vertices.pushBack(vertexAt(p_rect.x + p_rect.width, p_rect.y + p_rect.height, 1, 1, FALSE));
    // Six indices per quad in the same pattern as the rectangles, so quad n starts at index 6n.
    for (uint32_t index : {k, k + 1, k + 2, k + 3, k + 2, k + 1}) {
      indices.pushBack(index);
    }
  };
  for (size_t i = 0; i < glyphs; ++i) {
    addQuad(p_command->m_glyphQuads[i]);
  }
  if (p_command->m_caret.m_present) {
    // The caret comes right after the glyphs, so its quad number equals the glyph count.
    p_command->m_caretQuadIndex = static_cast<uint32_t>(glyphs);
    addQuad(p_command->m_caret.m_rect);
  }
  for (size_t i = 0; i < p_command->m_selections.getSize(); ++i) {
    addQuad(p_command->m_selections[i]);
  }
  VulkanBuffer* vertexBuffer = geometryBuffer(this, VK_BUFFER_USAGE_VERTEX_BUFFER_BIT,
                                              vertices.getSize() * sizeof(Vertex2D), vertices.getData());
  VulkanBuffer* indexBuffer =
      geometryBuffer(this, VK_BUFFER_USAGE_INDEX_BUFFER_BIT, indices.getSize() * 4, indices.getData());
  // Either pointer may be null after a failure; drawTextCommand checks both before it binds them.
  p_command->setGeometry(vertexBuffer, indexBuffer);
  return vertexBuffer != nullptr && indexBuffer != nullptr;
}

// Draws one text command in three layers, selections first, then glyphs, then the caret, so that
// the glyphs cover the selection and the caret lies on top. It binds its own buffers, sets and
// pipelines, which is why the caller forgets what it had bound. Without a fill material nothing is
// drawn, not even a caret or a selection.
void VulkanGraphicsDevice::drawTextCommand(VkCommandBuffer p_commands, VulkanDraw2DTextCommand* p_command,
                                           uint32_t p_clipLevel) {
  VulkanMaterial* fill = zor_getVulkanMaterial(p_command->getFillAttribute(FALSE));
  if (fill == nullptr || p_command->m_vertexBuffer == nullptr || p_command->m_indexBuffer == nullptr) {
    return;
  }
  VulkanMaterial* cursor = zor_getVulkanMaterial(p_command->getCursorAttribute(FALSE));
  VulkanMaterial* selection = zor_getVulkanMaterial(p_command->getSelectionAttribute(FALSE));
  const Rect<int> viewport = m_conventions.getState().m_viewport;
  // TEXT_BITS suit the selections, which come first. The glyphs and the caret push their own bits
  // afterwards, while transform and viewport stay as pushed here.
  pushDrawState(m_vk, p_commands, m_pipelineLayout, *p_command, TEXT_BITS, viewport);
  const VkDeviceSize noOffset = 0;
  const VkBuffer vertexBuffer = p_command->m_vertexBuffer->getVkBuffer();
  m_vk.vkCmdBindVertexBuffers(p_commands, 0, 1, &vertexBuffer, &noOffset);
  m_vk.vkCmdBindIndexBuffer(p_commands, p_command->m_indexBuffer->getVkBuffer(), 0, VK_INDEX_TYPE_UINT32);
  const auto bind = [&](VkPipeline p_pipeline, VkDescriptorSet p_set) {
    m_vk.vkCmdBindPipeline(p_commands, VK_PIPELINE_BIND_POINT_GRAPHICS, p_pipeline);
    m_vk.vkCmdBindDescriptorSets(p_commands, VK_PIPELINE_BIND_POINT_GRAPHICS, m_pipelineLayout, 0, 1, &p_set, 0,
                                 nullptr);
  };
  const auto drawQuad = [&](uint32_t p_quad) {
    // Set here because the caller's record of the last reference is not known to this function.
    m_vk.vkCmdSetStencilReference(p_commands, VK_STENCIL_FACE_FRONT_AND_BACK, p_clipLevel);
    m_vk.vkCmdDrawIndexed(p_commands, 6, 1, 6 * p_quad, 0, 0);
  };
  const uint32_t glyphs = static_cast<uint32_t>(p_command->m_glyphQuads.getSize());
  const uint32_t withCaret = p_command->m_caret.m_present ? 1 : 0;
  if (!p_command->m_selections.isEmpty() && selection != nullptr && selection->m_fillPipeline != VK_NULL_HANDLE &&
      p_command->m_selectionSet != VK_NULL_HANDLE) {
    bind(selection->m_fillPipeline, p_command->m_selectionSet);
    for (size_t i = 0; i < p_command->m_selectionIndices.getSize(); ++i) {
      // Selection indices count from the first selection, so the glyphs and the caret before it
      // are added. With 5 glyphs and a caret, selection 1 is quad 1 + 5 + 1 = 7, whose indices
      // start at 42.
      drawQuad(p_command->m_selectionIndices[i] + glyphs + withCaret);
    }
  }
  if (glyphs != 0 && fill->m_fillPipeline != VK_NULL_HANDLE) {
    // Adds the mask bit for the glyph texture: 0x0E, or 0x0F with a transform.
    const uint32_t bits = GLYPH_BITS | (p_command->m_hasTransform ? BIT_APPLY_TRANSFORM : 0u);
    m_vk.vkCmdPushConstants(p_commands, m_pipelineLayout, BOTH_STAGES, PUSH_ATTRIBUTE_BITS, 4, &bits);
    const HashMap<uint32_t, Array<uint32_t>*>& lists = p_command->m_glyphQuads.getIndices();
    // The quads are grouped by the key that findGlyphSet takes, so each group binds its set once
    // and then draws its quads. The order of the groups is that of the hash map and must not
    // matter for the picture.
    for (HashMap<uint32_t, Array<uint32_t>*>::const_iterator it = lists.beginConst(); it != lists.endConst(); ++it) {
      const VkDescriptorSet set = p_command->findGlyphSet(it->m_first);
      // A group whose set could not be found is left out, and the other groups are still drawn.
      if (set == VK_NULL_HANDLE || it->m_second == nullptr || it->m_second->isEmpty()) {
        continue;
      }
      bind(fill->m_fillPipeline, set);
      for (size_t i = 0; i < it->m_second->getSize(); ++i) {
        drawQuad((*it->m_second)[i]);
      }
    }
  }
  if (withCaret != 0 && cursor != nullptr && cursor->m_fillPipeline != VK_NULL_HANDLE &&
      p_command->m_caretSet != VK_NULL_HANDLE) {
    // The caret has no glyph mask, so the bits go back to those without it.
    const uint32_t bits = TEXT_BITS | (p_command->m_hasTransform ? BIT_APPLY_TRANSFORM : 0u);
    m_vk.vkCmdPushConstants(p_commands, m_pipelineLayout, BOTH_STAGES, PUSH_ATTRIBUTE_BITS, 4, &bits);
    bind(cursor->m_fillPipeline, p_command->m_caretSet);
    // The offset is signed and moves the caret's draw to another quad: with the caret at quad 5,
    // an offset of -2 draws quad 3, from index 18. The sum has to stay within the quads of the
    // index buffer.
    drawQuad(static_cast<uint32_t>(static_cast<int32_t>(p_command->m_caretQuadIndex) + p_command->m_caretQuadOffset));
  }
}

// Runs a finished build inside the current frame. checkExecution comes before the class check, and
// the static_cast relies on both having passed.
void VulkanGraphicsDevice::execCommandBuffer2D(IDeviceCommandBuffer2D* p_buffer) {
  if (!m_conventions.checkExecution(ZOR_FUNCTION, p_buffer) ||
      !m_conventions.checkBufferClass(ZOR_FUNCTION, p_buffer, ZOR_VULKAN_COMMAND_BUFFER_2D_CLASS_GUID, FALSE)) {
    return;
  }
  VulkanCommandBuffer2D* buffer = static_cast<VulkanCommandBuffer2D*>(p_buffer);
  executeSecondaryCommandBuffer(buffer->m_secondaryCommandBuffer);
}

void VulkanGraphicsDevice::executeSecondaryCommandBuffer(VkCommandBuffer p_commands) {
  // A buffer never ended, or whose build failed, draws nothing.
  if (p_commands != VK_NULL_HANDLE) {
    // Vulkan accepts this only in a render pass begun for secondary command buffers and compatible
    // with the one named when p_commands was recorded. State bound in the frame's command buffer
    // before this call is undefined after it, so later direct draws have to bind theirs again.
    m_vk.vkCmdExecuteCommands(m_frameCommandBuffer, 1, &p_commands);
  }
}

}  // namespace zor
