// VulkanGraphicsDevice, the GPU graphics device over Vulkan 1.0: the graphics module creates it by
// name and initialises it on the program's window. Initialisation builds what does not depend on
// the window's size (instance, physical and logical device, queues, command pools, the frame's
// synchronisation objects, the shared descriptor-set and pipeline layouts, the pipeline cache);
// every Vulkan object it creates is destroyed again, in the reverse order of creation, when the
// device is released, whether initialisation succeeded or not.
#pragma once

#include <cstdint>

#include "lib_modules/zor_lib_vulkan/vulkan_api.h"
#include "lib_modules/zor_lib_vulkan/vulkan_dispatch_table.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/sorted_map.h"
#include "zor_common/graphics/values/vertex_attribute_info.h"
#include "zor_common/graphics/device/i_glsl_generator.h"
#include "zor_common/graphics/materials/i_uniform_buffer_descriptor.h"
#include "zor_common/programs/i_program_compiler.h"
#include "zor_common/reflection/class_guids_lib_vulkan.h"
#include "zor_common/wrappers/w_graphics_device.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_graphics/backend/device_conventions.h"
#include "zor_graphics/backend/device_text_layout.h"

namespace zor {

// Gives back the one reference a record or build holds and clears the slot; nothing for null.
template <typename T>
void zor_releaseVulkanHeld(T*& p_object) {
  if (p_object != nullptr) {
    p_object->release();
    p_object = nullptr;
  }
}

// Records a barrier over a colour image's one level and layer, from p_from to p_to.
void zor_recordVulkanColourBarrier(VulkanDispatchTable& p_vk, VkCommandBuffer p_commands, VkImage p_image,
                                   VkImageLayout p_from, VkImageLayout p_to, VkAccessFlags p_srcAccess,
                                   VkAccessFlags p_dstAccess,
                                   VkPipelineStageFlags p_srcStages = VK_PIPELINE_STAGE_ALL_COMMANDS_BIT,
                                   VkPipelineStageFlags p_dstStages = VK_PIPELINE_STAGE_ALL_COMMANDS_BIT);

// The copy of a whole p_width x p_height colour image into one of the same size.
VkImageCopy zor_getVulkanWholeImageCopy(uint32_t p_width, uint32_t p_height);

class VulkanBuffer;
class VulkanCommandBuffer2D;
class VulkanCommandBuffer3D;
class VulkanImageTexture2D;
class VulkanDraw2DTextCommand;
class VulkanMaterial;
struct VulkanPipelineDescription;
class VulkanStorageBuffer;
class VulkanUniformBuffer;
class VulkanWindowDrawable;
class IMaterialGraphicsAttribute;
class IShaderProgramCompiler;

struct VulkanGraphicsDeviceLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("VulkanGraphicsDevice", ZOR_VULKAN_GRAPHICS_DEVICE_CLASS_GUID)
};

// The frame's render pass: 0 what is drawn into (the multisampled target, or with one sample the
// frame image itself), 1 depth and stencil, and with several samples 2 the frame image the samples
// resolve into; colour, depth and stencil cleared, the frame stored for presentation. m_info points
// into the record itself, which therefore is neither copied nor moved.
struct VulkanFramePass {
  VulkanFramePass(VkFormat p_colour, VkFormat p_depth, VkSampleCountFlagBits p_samples);
  VulkanFramePass(const VulkanFramePass&) = delete;
  VulkanFramePass& operator=(const VulkanFramePass&) = delete;

  VkAttachmentDescription m_attachments[3];
  VkAttachmentReference m_colour;
  VkAttachmentReference m_depth;
  VkAttachmentReference m_resolve;
  VkSubpassDescription m_subpass;
  VkSubpassDependency m_dependencies[2];
  VkRenderPassCreateInfo m_info;
};

// The texture-update block of a GPU vendor: ARM 32, Broadcom 128, Imagination 64, else 1.
uint32_t zor_getVulkanVendorBlockSize(uint32_t p_vendorID);

class VulkanGraphicsDevice
    : public WrapperLevelT<VulkanGraphicsDevice, WGraphicsDevice, VulkanGraphicsDeviceLevel> {
 public:
  // Called after each pass of the dispatch table is filled, before any entry of that pass is
  // used: the seam through which tests replace entries.
  typedef void (*DispatchHook_FUNC)(VulkanDispatchTable& p_table, VulkanDispatchLevelEnum p_level, void* p_context);

  VulkanGraphicsDevice();
  ~VulkanGraphicsDevice() override;

  const String& getLongName() const override;
  const String& getName() const override;
  const String& getDescription() const override;
  GraphicsDeviceTypeEnum getGraphicsDeviceType() const override { return GraphicsDeviceTypeEnum::VULKAN; }
  void getCapabilities(HashMap<uint32_t, uint32_t>& p_capabilities) const override;
  // A second call after success and a null window are refused.
  bool_t initialize(IWindow* p_window, const GraphicsDeviceSettings& p_settings) override;
  uint32_t getPreferredBlockWidth() const override { return m_conventions.getState().m_blockWidth; }
  uint32_t getPreferredBlockHeight() const override { return m_conventions.getState().m_blockHeight; }
  void setViewport(const Rect<int>& p_viewport) override { m_conventions.getState().m_viewport = p_viewport; }
  void setScissor(const Rect<int>& p_scissor) override { m_conventions.getState().m_scissor = p_scissor; }
  void setDisplayScaling(double p_scaling) override { m_conventions.getState().m_displayScaling = p_scaling; }

  bool_t updateDeviceVertexBufferSubData(IDeviceVertexBuffer* p_buffer, size_t p_offset, size_t p_size,
                                         void* p_data) override;
  IDeviceVertexBuffer* createDeviceVertexBuffer(const SortedMap<uint32_t, VertexAttributeInfo>& p_layout,
                                                size_t p_size, void* p_data) override;
  bool_t deleteDeviceVertexBuffer(IDeviceVertexBuffer* p_buffer) override;
  bool_t updateDeviceIndexBufferSubData(IDeviceIndexBuffer* p_buffer, size_t p_offset, size_t p_size,
                                        void* p_data) override;
  // Only 16-bit and 32-bit index types: Vulkan 1.0 has no 8-bit indices.
  IDeviceIndexBuffer* createDeviceIndexBuffer(VariableTypeEnum p_indexType, size_t p_size, void* p_data) override;
  bool_t deleteDeviceIndexBuffer(IDeviceIndexBuffer* p_buffer) override;
  bool_t updateDeviceStorageBufferSubData(IDeviceStorageBuffer* p_buffer, size_t p_offset, size_t p_size,
                                          void* p_data) override;
  IDeviceStorageBuffer* createDeviceStorageBuffer(size_t p_size, void* p_data) override;
  bool_t deleteDeviceStorageBuffer(IDeviceStorageBuffer* p_buffer) override;

  // The memory pool: a block of at least p_size bytes of the type, from the free list of its size
  // class (the smallest power of two above p_size) when one is there, else new; null on failure.
  VkDeviceMemory allocateDeviceMemory(VkDeviceSize p_size, uint32_t p_memoryTypeIndex);
  // A block of the pool goes back to its free list; any other block is freed at once.
  void releaseDeviceMemory(VkDeviceMemory p_memory);
  bool_t findMemoryType(uint32_t p_memoryTypeBits, VkMemoryPropertyFlags p_required, uint32_t& p_index) const;
  // A new buffer without a VkBuffer yet; the caller owns its one reference.
  VulkanBuffer* createVulkanBuffer(VkBufferUsageFlags p_usage, VkMemoryPropertyFlags p_properties);
  // The command buffer uploads are recorded into, allocated and begun on first use; null, with
  // the line logged, when that fails.
  VkCommandBuffer getPreRenderingCommandBuffer();
  // A staging buffer whose copy sits in the pre-rendering command buffer: destroyed, and its
  // block given back, once that command buffer has run.
  void addPendingStaging(VkBuffer p_buffer, VkDeviceMemory p_memory);
  size_t getPendingStagingCount() const { return m_pendingStaging.getSize(); }
  // A buffer and its block that their owner gives up: destroyed at once, or, while recorded
  // uploads may still name the buffer, together with the pending staging buffers after they ran.
  void retireBuffer(VkBuffer p_buffer, VkDeviceMemory p_memory);
  // The same for an image, its view and its block. A texture released while its uploads are
  // recorded thus needs no reference of the device's: nothing the commands name goes before them.
  void retireImage(VkImage p_image, VkImageView p_view, VkDeviceMemory p_memory);
  // Ends, submits and waits for the pre-rendering command buffer when there is one; a frame
  // begins with it. Answers false with the failing call logged.
  bool_t submitPendingUploads();
  // Frees the submitted pre-rendering command buffer and every pending staging buffer.
  void releasePendingUploads();
  VkDevice getVkDevice() const { return m_device; }
  // While tests force another block size than the vendor's.
  void setPreferredBlockSize(uint32_t p_width, uint32_t p_height) {
    m_conventions.getState().m_blockWidth = p_width;
    m_conventions.getState().m_blockHeight = p_height;
  }

  // A new path buffer filled from the shape, or null with the failing step logged.
  IDevicePathBuffer* createDevicePathBufferFromShape2D(Shape2D<float>* p_shape, const Rect<float>& p_rect) override;
  // A failure keeps the buffer's previous data and storage buffers.
  bool_t updateDevicePathBufferFromShape2D(IDevicePathBuffer* p_buffer, Shape2D<float>* p_shape,
                                           const Rect<float>& p_rect) override;
  bool_t deleteDevicePathBuffer(IDevicePathBuffer* p_buffer) override;

  bool_t updateDeviceTexture2DSubImage(IDeviceImageTexture2D* p_texture, const Rect<int>& p_source,
                                       const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y,
                                       IImage* p_image) override;
  bool_t copyDeviceTexture2D(IDeviceImageTexture2D* p_destination, const Rect<int>& p_source,
                             const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y,
                             IDeviceImageTexture2D* p_sourceTexture) override;
  // The texture records RGBA_32 whatever p_format asks: that is what it stores.
  IDeviceImageTexture2D* createDeviceImageTexture2DFromImage(int32_t p_width, int32_t p_height,
                                                             PixelFormatEnum p_format, IImage* p_image) override;
  // The texture resource's image, or its changed rectangles, then one sub-texture per atlas rectangle.
  bool_t updateImageTexture2D(IDeviceImageTexture2D* p_texture, IImageTexture2D* p_source) override;
  IDeviceImageTexture2D* createDeviceImageTexture2D(IImageTexture2D* p_source) override;
  // This device imports no shared texture: always null.
  IDeviceImageTexture2D* createDeviceImageTexture2DFromSharedTexture(ISharedTexture* p_shared) override;
  bool_t deleteDeviceImageTexture2D(IDeviceImageTexture2D* p_texture) override;

  // Font faces with one texture per glyph; bitmap text only: path text is not measured.
  bool_t updateDeviceFontFaceUsedGlyphs(IDeviceFontFace* p_face, const HashMap<uint32_t, uint32_t>& p_usedGlyphs) override;
  IDeviceFontFace* createDeviceFontFace(const FontDescription& p_description) override;
  bool_t deleteDeviceFontFace(IDeviceFontFace* p_face) override;
  const char* calculateTextExtentsBitmapRendering(IDeviceFontFace* p_face, const char* p_text, size_t p_length,
                                                  const char* p_glyphText, float p_maxWidth,
                                                  TextExtents& p_extents) override;
  const char* calculateTextExtentsPathRendering(IDeviceFontFace* p_face, const char* p_text, size_t p_length,
                                                const char* p_glyphText, float p_maxWidth,
                                                TextExtents& p_extents) override;
  // p_position: the top left of the line.
  bool_t pointInTextToRender(IDeviceFontFace* p_face, const Vector2<float>& p_position, const char* p_text,
                             size_t p_length, const char* p_glyphText, const Vector2<float>& p_point,
                             float p_lineHeight, uint32_t& p_offset) override;
  // Tests put a provider of their own in place of the system layer's fonts.
  void setFontFunctions(const DeviceFontFunctions& p_functions) { m_fonts.setFunctions(p_functions); }

  IDeviceDrawable* createWindowDrawable(IWindow* p_window) override;
  IDeviceDrawable* createOffscreenDrawable(int32_t p_width, int32_t p_height, PixelFormatEnum p_format) override;
  bool_t setDrawableForRendering(IDeviceDrawable* p_drawable) override;
  // Builds the swapchain (or, while the window is resizing, one image of its own), the render
  // targets, the render pass and the framebuffers for the current window drawable when its pixel
  // size, format or resizing state changed since the last time.
  bool_t prepareForRendering() override;
  bool_t beginFrameRendering(const ColorRGBA<float>& p_clearColor, float p_clearDepth) override;
  // Without p_present the frame is rendered, submitted and waited for, and the window keeps its
  // previous picture.
  void endFrameRendering(bool_t p_present) override;
  void clearColor(const ColorRGBA<float>& p_color) override;
  void clearDepth(float p_depth) override;
  // The last frame rendered, as the device copied it before presenting it: into p_image, or a new
  // RGBA_32 image when p_image is null.
  IImage* captureFramebufferToImage(IImage* p_image) override;
  // What the device built on p_drawable's surface goes, before the surface itself does.
  void forgetDrawable(VulkanWindowDrawable* p_drawable);
  VkFormat getDepthStencilFormat() const { return m_depthFormat; }
  uint32_t getSurfaceWidth() const { return m_surfaceWidth; }
  uint32_t getSurfaceHeight() const { return m_surfaceHeight; }

  void setDispatchHook(DispatchHook_FUNC p_hook, void* p_context) {
    m_dispatchHook = p_hook;
    m_dispatchHookContext = p_context;
  }
  VulkanDispatchTable& getDispatchTable() { return m_vk; }
  const DeviceConventions& getConventions() const { return m_conventions; }
  VkSampleCountFlagBits getSampleCount() const { return m_sampleCount; }
  uint32_t getGraphicsQueueFamily() const { return m_graphicsFamily; }
  uint32_t getPresentQueueFamily() const { return m_presentFamily; }
  bool_t hasSeparatePresentQueue() const { return m_separatePresentQueue; }
  IGLSLGenerator* getGLSLGenerator() const { return m_glslGenerator; }
  // The layouts of the environment and transform uniform blocks every pipeline shares.
  const IUniformBufferDescriptor* getEnvironmentUniformBufferDescriptor() const {
    return m_environmentUniformBufferDescriptor;
  }
  const IUniformBufferDescriptor* getTransformUniformBufferDescriptor() const {
    return m_transformUniformBufferDescriptor;
  }
  // What is bound where a material or a path leaves a texture or storage binding empty: a 32 x 32
  // opaque black texture and one default contour and segment record.
  VulkanImageTexture2D* getEmptyImageTexture2D() const { return m_emptyImageTexture2D.m_resource; }
  VulkanStorageBuffer* getEmptyPathContoursStorageBuffer() const {
    return m_emptyPathContoursStorageBuffer.m_resource;
  }
  // The identity model and normal matrices, bound where a draw has no transform of its own.
  VulkanUniformBuffer* getTransformDeviceUniformBuffer() const { return m_transformDeviceUniformBuffer.m_resource; }
  VulkanStorageBuffer* getEmptyPathSegmentsStorageBuffer() const {
    return m_emptyPathSegmentsStorageBuffer.m_resource;
  }

  // Materials: each device material becomes a fill and a line pipeline from the GLSL the
  // generator writes for it, rebuilt whenever the rendering surface changes.
  bool_t updateDeviceMaterial(IDeviceMaterial* p_deviceMaterial, IMaterial* p_material,
                              const IHashMapOfObjects<IObject*>* p_deviceTextures) override;
  IDeviceMaterial* createDeviceMaterial(IMaterial* p_material,
                                        const IHashMapOfObjects<IObject*>* p_deviceTextures) override;
  bool_t deleteDeviceMaterial(IDeviceMaterial* p_deviceMaterial) override;
  // SPIR-V of p_source in a new shader module the caller destroys; null with the line logged.
  VkShaderModule compileShaderToSPIRV(ShaderStageEnum p_stage, const String& p_source);
  bool_t refreshMaterial(VulkanMaterial* p_material);
  // The pipeline that raises (or, with p_decrement, lowers) the stencil value inside a clip shape.
  VkPipeline createScissorLevelPipeline(bool_t p_decrement);
  VkPipeline getScissorLevelPipeline(bool_t p_decrement) const {
    return p_decrement ? m_scissorDecrementPipeline : m_scissorIncrementPipeline;
  }

  // Uniform buffers: a uniform buffer's values in the std140 placement of its descriptor.
  bool_t updateDeviceUniformBuffer(IDeviceUniformBuffer* p_buffer, IUniformBuffer* p_values,
                                   const IUniformBufferDescriptor* p_descriptor) override;
  IDeviceUniformBuffer* createDeviceUniformBuffer(IUniformBuffer* p_values,
                                                  const IUniformBufferDescriptor* p_descriptor) override;
  bool_t deleteDeviceUniformBuffer(IDeviceUniformBuffer* p_buffer) override;

  // Descriptor sets of the one shared layout, allocated from p_pool: bindings 0 and 1 only, or
  // every binding a material draw reads (a glyph's texture, when given, at binding 6 with the font
  // sampler). A failed allocation is logged and answers false.
  bool_t initDescriptorSetForTransform(VulkanUniformBuffer* p_environment, VulkanUniformBuffer* p_transform,
                                       VkDescriptorPool p_pool, VkDescriptorSet& p_set);
  bool_t initDescriptorSetForMaterial(VulkanUniformBuffer* p_environment, VulkanUniformBuffer* p_transform,
                                      VulkanUniformBuffer* p_materialBlock, uint32_t& p_textureWidth,
                                      uint32_t& p_textureHeight, IMaterialGraphicsAttribute* p_attribute,
                                      VkDescriptorPool p_pool, VkDescriptorSet& p_set,
                                      VulkanStorageBuffer* p_contours, VulkanStorageBuffer* p_segments,
                                      VulkanStorageBuffer* p_bones = nullptr,
                                      VulkanImageTexture2D* p_lightVolume = nullptr,
                                      VulkanImageTexture2D* p_glyphTexture = nullptr);
  // Appends one image info and one write per material texture, from binding p_baseBinding +
  // p_imageInfoCount on. p_writes and p_imageInfos have room for MAX_MATERIAL_TEXTURES more
  // entries: textures past that are left out with one WARN line.
  void bindTextureToDescriptorSet(VkDescriptorSet p_set, VkWriteDescriptorSet* p_writes, uint32_t& p_writeCount,
                                  uint32_t p_baseBinding, VkDescriptorImageInfo* p_imageInfos,
                                  uint32_t& p_imageInfoCount, uint32_t& p_textureWidth, uint32_t& p_textureHeight,
                                  IMaterialGraphicsAttribute* p_attribute);
  // The device texture a texture binding samples: the default texture where nothing else is.
  VulkanImageTexture2D* resolveMaterialTexture(IMaterialGraphicsAttribute* p_attribute, int32_t p_slot,
                                               uint32_t p_textureIndex);
  VkPipelineLayout getPipelineLayout() const { return m_pipelineLayout; }
  VkRenderPass getRenderPass() const { return m_renderPass; }
  VkCommandPool getGraphicsCommandPool() const { return m_graphicsCommandPool; }

  // Bindings 8 to 15 of the shared layout.
  static constexpr uint32_t MAX_MATERIAL_TEXTURES = 8;

  // 2D drawing: recorded outside frames, built once when recording ends into one secondary
  // command buffer, executed inside frames.
  IDeviceCommandBuffer2D* beginCommandBuffer2D(IDeviceCommandBuffer2D* p_update,
                                               const Draw2DEnvironment& p_environment) override;
  void endCommandBuffer2D(IDeviceCommandBuffer2D* p_buffer) override;
  void cmdDraw2DSetClipRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_clip,
                            const Matrix3x3<float>& p_transform) override;
  void cmdDraw2DRestoreClipRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_clip,
                                const Matrix3x3<float>& p_transform) override;
  void cmdDraw2DLine(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds, const Vector2<float>& p_from,
                     const Vector2<float>& p_to, double p_bendPercentage, bool_t p_shape,
                     const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,
                     IDrawingAttribute* p_stroke) override;
  void cmdDraw2DRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds, const Rect<float>& p_rect,
                     const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,
                     IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke) override;
  void cmdDraw2DFramedRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds, bool_t p_stretch,
                           const Rect<float>& p_cropRect, const Rect<float>& p_overRect,
                           const Rect<float>& p_outerRect, const Rect<float>& p_innerRect,
                           const Rect<float>& p_filledRect, const Matrix3x3<float>& p_transform,
                           IDrawingAttribute* p_fill, IDrawingAttribute* p_frame) override;
  // Recorded even with both attributes null; such a path keeps its rectangle number and draws nothing.
  void cmdDraw2DPathBuffer(IDeviceCommandBuffer2D* p_buffer, IDevicePathBuffer* p_path,
                           const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,
                           IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke) override;
  void execCommandBuffer2D(IDeviceCommandBuffer2D* p_buffer) override;
  // The device's viewport and scissor, recorded into p_commands.
  void setViewportAndScissor(VkCommandBuffer p_commands);
  // pathSegmentsCount, and the attribute's stroke radius, line cap and line join, which a fill's
  // coverage reads too (its distance to the outline).
  void pushPathValues(VkCommandBuffer p_commands, uint32_t p_segmentsCount, const IDrawingAttribute& p_attribute);
  // The inverse of the attribute's UV mapping placed at p_reference, as textureMatrixV0 to V8.
  void pushTextureMatrix(VkCommandBuffer p_commands, IDrawingAttribute* p_attribute, uint32_t p_textureWidth,
                         uint32_t p_textureHeight, const Rect<float>& p_reference);

 private:
  // Everything initialize makes, in order; FALSE at the first step that fails, the rest unmade.
  bool_t createDeviceObjects(IWindow* p_window, const GraphicsDeviceSettings& p_settings);
  bool_t createInstance();
  // The first physical device the loader lists; with p_hardwareOnly the first that is not of the
  // CPU type (GRAPHICS_DEVICE_OPTION_HARDWARE_ONLY), FALSE after one line when there is none.
  bool_t choosePhysicalDevice(bool_t p_hardwareOnly);
  bool_t chooseQueueFamilies(IWindow* p_window);
  bool_t createLogicalDevice();
  bool_t createLayouts();
  bool_t createFrameObjects();
  void createStandardUniformBlocks();
  // The device's own resources, made through its own operations once it counts as initialised.
  bool_t createBuiltInResources();
  // A window surface of the window's display type: Wayland (3) or Xlib (any other).
  VkSurfaceKHR createSurface(IWindow* p_window);
  void runDispatchHook(VulkanDispatchLevelEnum p_level);
  void destroyVulkanObjects();
  // The pool's blocks, the pending uploads and their command buffer, all freed.
  void releaseMemoryPool();
  bool_t resizeRenderingSurface();
  bool_t buildFrameImages(VulkanWindowDrawable* p_drawable, uint32_t p_width, uint32_t p_height);
  bool_t buildTargets(VulkanWindowDrawable* p_drawable);
  // One primary command buffer of the present pool, for simultaneous use, that holds the
  // ownership barrier of p_image; null, with the failing call logged, when that fails.
  VkCommandBuffer recordOwnershipTransfer(VkImage p_image);
  // The barrier that gives a swapchain image from the graphics family to the present family (the
  // release on the graphics queue, the acquire on the present queue: the same barrier).
  void ownershipBarrier(VkCommandBuffer p_commands, VkImage p_image);
  bool_t buildRenderPass(VkFormat p_format);
  bool_t buildFramebuffers();
  bool_t createImage(VkFormat p_format, uint32_t p_width, uint32_t p_height, VkSampleCountFlagBits p_samples,
                     VkImageTiling p_tiling, VkImageUsageFlags p_usage, VkMemoryPropertyFlags p_properties,
                     VkImage& p_image, VkDeviceMemory& p_memory);
  VkImageView createView(VkImage p_image, VkFormat p_format, VkImageAspectFlags p_aspect);
  // A device-local image of optimal tiling, its memory and a view of it; false, with the failing
  // call logged, leaves what was made for the caller to destroy.
  bool_t createImageWithView(VkFormat p_format, uint32_t p_width, uint32_t p_height, VkSampleCountFlagBits p_samples,
                             VkImageUsageFlags p_usage, VkImageAspectFlags p_aspect, VkImage& p_image,
                             VkDeviceMemory& p_memory, VkImageView& p_view);
  // Destroys the view, the image and the memory that are set, and forgets them.
  void destroyImageObjects(VkImageView& p_view, VkImage& p_image, VkDeviceMemory& p_memory);
  void destroyImageObjects(VkImage& p_image, VkDeviceMemory& p_memory);
  // One primary command buffer of p_pool, begun with p_flags; null, with the failing call logged,
  // when that fails. The upload operations word their lines "failed with error:", the others
  // "returned error:".
  VkCommandBuffer beginPrimaryCommandBuffer(VkCommandPool p_pool, VkCommandBufferUsageFlags p_flags,
                                            bool_t p_uploadWording);
  // Everything that depends on the surface, in the reverse order of creation.
  void destroySurfaceObjects();
  void destroyFrameImages();
  // A frame fence that nothing will signal again is replaced by a signalled one.
  void renewFrameFence();
  // Whether every frame is copied into host memory as it ends: with one sample the frame image is
  // the swapchain image, gone once presented, and the resizing window shows each frame's copy.
  bool_t copiesEveryFrame() const;
  // The multisampled target of the last frame, resolved and copied into host memory for a capture.
  bool_t copyLastFrameForCapture();
  VulkanWindowDrawable* currentWindowDrawable() const;
  // The scissor-level pipelines and the compiler go; the materials keep their objects for their
  // owners.
  void releaseDrawingObjects();
  // After a new render pass: every registered material rebuilt, the scissor-level pipelines made.
  void refreshMaterialsForSurface();
  void recordClipRect(const char* p_function, IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_clip,
                      const Matrix3x3<float>& p_transform, bool_t p_restore);
  // The build of a recorded buffer; false, with the failing call logged, leaves it without a
  // secondary command buffer.
  bool_t buildCommandBuffer2D(VulkanCommandBuffer2D* p_buffer);
  // Bindings 6 and 7: the default texture with the font and the light volume sampler, as two
  // writes into p_writes; none before the first surface made the samplers.
  // Every binding of the layout the writes leave out gets a default (the identity transform
  // block, the empty path records, the default texture): a driver may read every binding of a
  // set, not only those the shaders use.
  void completeDescriptorSet(VkDescriptorSet p_set, VkWriteDescriptorSet* p_writes, uint32_t& p_writeCount,
                             VkDescriptorBufferInfo* p_buffers, VkDescriptorImageInfo* p_images, uint32_t p_imageCount);
  // One set of the shared layout from p_pool; on failure a WARN and p_set null.
  bool_t allocateDescriptorSet(VkDescriptorPool p_pool, VkDescriptorSet& p_set);
  uint32_t writeDefaultSamplers(VkDescriptorSet p_set, VkWriteDescriptorSet* p_writes,
                                VkDescriptorImageInfo* p_images);
  VkPipeline createPipeline(VkShaderModule p_vertex, VkShaderModule p_fragment,
                            const VkPipelineVertexInputStateCreateInfo& p_vertexInput, VkPrimitiveTopology p_topology,
                            VkPolygonMode p_polygonMode, int32_t p_scissorLevel);
  // Null, with the line logged, when the driver refuses it.
  VkPipeline createGraphicsPipeline(VulkanPipelineDescription& p_description, VkPipelineLayout p_layout);
  template <typename R, typename I>
  R* createBufferResource(const char* p_function, VkBufferUsageFlags p_usage, size_t p_size, void* p_data,
                          const char* const (&p_texts)[4]);

  DeviceConventions m_conventions;
  DeviceFontCache m_fonts;
  DispatchHook_FUNC m_dispatchHook;
  void* m_dispatchHookContext;

  VkInstance m_instance;
  VkPhysicalDevice m_physicalDevice;
  VkDevice m_device;
  // Every device-level entry is set: the objects made with them can be destroyed.
  bool_t m_deviceLevelResolved;
  VkPhysicalDeviceProperties m_properties;
  VkPhysicalDeviceMemoryProperties m_memoryProperties;
  Array<VkQueueFamilyProperties> m_queueFamilies;
  uint32_t m_graphicsFamily;
  VkQueue m_graphicsQueue;
  uint32_t m_presentFamily;
  VkQueue m_presentQueue;
  bool_t m_separatePresentQueue;
  // The surface that only tests presentation support; destroyed as soon as the queues are known,
  // or at release when initialisation stopped before.
  VkSurfaceKHR m_probeSurface;

  VkFence m_frameFence;
  VkSemaphore m_imageAvailableSemaphore;
  VkSemaphore m_renderFinishedSemaphore;
  VkSemaphore m_presentReadySemaphore;
  VkCommandPool m_presentCommandPool;
  VkCommandPool m_graphicsCommandPool;
  VkCommandBuffer m_frameCommandBuffer;
  VkPipelineCache m_pipelineCache;
  VkSampleCountFlagBits m_sampleCount;
  VkDescriptorSetLayout m_descriptorSetLayout;
  VkPipelineLayout m_pipelineLayout;

  // Free blocks by key, the key of every block the pool made, the pending staging buffers and the
  // command buffer their copies are in. A key is the size class's exponent in the high 32 bits and
  // the memory type in the low 32, so that no two classes share a list.
  HashMap<uint64_t, Array<VkDeviceMemory>*> m_freeBlocks;
  HashMap<VkDeviceMemory, uint64_t> m_blockKeys;
  struct PendingStaging {
    VkBuffer m_buffer;
    VkDeviceMemory m_memory;
    VkImage m_image;
    VkImageView m_view;
  };
  Array<PendingStaging> m_pendingStaging;
  VkCommandBuffer m_preRenderingCommandBuffer;

  // The surface objects, and the drawable whose surface they were built on.
  VulkanWindowDrawable* m_surfaceDrawable;
  VkSwapchainKHR m_swapchain;
  struct FrameImage {
    VkImage m_ownImage;
    VkDeviceMemory m_ownMemory;
    VkImage m_image;
    VkImageView m_view;
    VkFramebuffer m_framebuffer;
    // With a separate present queue: recorded once, submitted to the present queue every frame,
    // it hands the image from the graphics family over to the present family.
    VkCommandBuffer m_ownershipCommands;
  };
  Array<FrameImage> m_frameImages;
  uint32_t m_currentImage;
  // An image acquired and not yet presented: the next frame renders into it again.
  bool_t m_imageAcquired;
  // Its image-available semaphore is signalled and no submission has waited on it yet.
  bool_t m_imageSemaphorePending;
  bool_t m_windowResizing;
  uint32_t m_surfaceWidth;
  uint32_t m_surfaceHeight;
  VkFormat m_renderPassFormat;
  VkRenderPass m_renderPass;
  VkImage m_colorImage;
  VkDeviceMemory m_colorMemory;
  VkImageView m_colorView;
  VkFormat m_depthFormat;
  VkImage m_depthImage;
  VkDeviceMemory m_depthMemory;
  VkImageView m_depthView;
  VkSampler m_fontSampler;
  VkSampler m_lightVolumeSampler;
  // The frame as it was before presentation, in host memory: what captures and the resizing window
  // read, never a swapchain image once presented. With several samples the target keeps the frame
  // and only a capture resolves it (through m_captureResolve) into this copy.
  VkImage m_frameCopy;
  VkDeviceMemory m_frameCopyMemory;
  VkSubresourceLayout m_frameCopyLayout;
  bool_t m_frameCopyValid;
  VkImage m_captureResolve;
  VkDeviceMemory m_captureResolveMemory;

  IUniformBufferDescriptor* m_environmentUniformBufferDescriptor;
  IUniformBufferDescriptor* m_transformUniformBufferDescriptor;
  // A resource of the device's own names the device as its owner, as every resource does. The
  // references it took on the device are given back at once, so that the device and its own
  // resources do not keep each other alive, and taken again just before the resource goes.
  template <typename R>
  struct OwnResource {
    R* m_resource = nullptr;
    uint32_t m_deviceReferences = 0;
  };
  template <typename R, typename Create>
  void holdOwnResource(OwnResource<R>& p_own, Create p_create);
  template <typename R>
  void dropOwnResource(OwnResource<R>& p_own);
  OwnResource<VulkanUniformBuffer> m_transformDeviceUniformBuffer;
  OwnResource<VulkanImageTexture2D> m_emptyImageTexture2D;
  OwnResource<VulkanStorageBuffer> m_emptyPathContoursStorageBuffer;
  OwnResource<VulkanStorageBuffer> m_emptyPathSegmentsStorageBuffer;

  VulkanDispatchTable m_vk;
  IGLSLGenerator* m_glslGenerator;

  IShaderProgramCompiler* m_shaderProgramCompiler = nullptr;
  // Every material made here and not deleted, in the order of creation; no references.
  HashMap<VulkanMaterial*, VulkanMaterial*> m_materials;
  VkPipeline m_scissorIncrementPipeline = VK_NULL_HANDLE;
  VkPipeline m_scissorDecrementPipeline = VK_NULL_HANDLE;

 public:
  // Text commands: each prepared with one descriptor set per glyph texture (and one for the caret
  // and one for the selection), filled with glyph quads by the bitmap runs, built into vertex and
  // index buffers of their own when the command buffer ends. Path text is not drawn.
  DeviceDraw2DTextCommand* cmdDraw2DText(IDeviceCommandBuffer2D* p_buffer, const char* p_text, size_t p_length,
                                         TextIndentationEnum p_indentation, const FontDescription* p_font,
                                         const TextPage* p_page, const Rect<float>* p_bounds,
                                         const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,
                                         IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke,
                                         IDrawingAttribute* p_cursor, IDrawingAttribute* p_selection) override;
  void cmdDraw2DTextPrepareResources(IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command,
                                     IDeviceFontFace* p_face, const HashMap<uint32_t, uint32_t>& p_usedGlyphs) override;
  void cmdDraw2DTextBitmapRendering(IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command,
                                    const Vector2<float>& p_position, const Rect<float>& p_clip, const char* p_text,
                                    size_t p_length, const char* p_glyphText, const char* p_cursor,
                                    bool_t p_makeRect, bool_t p_trackCursor, bool_t* p_cursorFound,
                                    float* p_cursorX, bool_t p_selection, const char* p_selectionStart,
                                    const char* p_selectionEnd, float* p_selectionMinX, float* p_selectionMaxX,
                                    bool_t* p_selectionFound, float p_cursorY, float p_cursorHeight) override;
  void cmdDraw2DTextInsertCursor(IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command,
                                 const Vector2<float>& p_position, const Rect<float>& p_clip, bool_t p_makeRect,
                                 float p_cursorY, float p_cursorHeight) override;
  void cmdDraw2DTextInsertSelectionRect(IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command,
                                        const Rect<float>& p_rect) override;

 private:
  // The text command checks after cmdDraw2DText, each failure a WARN; null when one fails.
  VulkanDraw2DTextCommand* findTextCommand(const char* p_function, IDeviceCommandBuffer2D* p_buffer,
                                           DeviceDraw2DTextCommand* p_command) const;
  // The command's glyph, caret and selection quads in a vertex and an index buffer of its own;
  // false when it has nothing to draw or no fill material.
  bool_t buildTextGeometry(VulkanDraw2DTextCommand* p_command);
  // The selection, then the glyphs texture by texture, then the caret, into p_commands.
  void drawTextCommand(VkCommandBuffer p_commands, VulkanDraw2DTextCommand* p_command, uint32_t p_clipLevel);

 public:
  // 3D drawing: recorded outside frames, built once when recording ends into one secondary
  // command buffer with one descriptor set per indexed draw, executed inside frames.
  IDeviceCommandBuffer3D* beginCommandBuffer3D(IDeviceCommandBuffer3D* p_update,
                                               const Draw3DEnvironment& p_environment) override;
  void endCommandBuffer3D(IDeviceCommandBuffer3D* p_buffer) override;
  void cmdDraw3DVertexBuffer(IDeviceCommandBuffer3D* p_buffer, IDeviceVertexBuffer* p_vertexBuffer,
                             IDeviceIndexBuffer* p_indexBuffer, uint32_t p_firstIndex, uint32_t p_indexCount,
                             const Matrix4x4<float>* p_transform, IMaterialGraphicsAttribute* p_material,
                             IDeviceUniformBuffer* p_uniformBuffer, IDeviceStorageBuffer* p_storageBuffer) override;
  void cmdDraw3DClearDepthBuffer(IDeviceCommandBuffer3D* p_buffer, const Rect<float>& p_rect, float p_depth) override;
  void execCommandBuffer3D(IDeviceCommandBuffer3D* p_buffer) override;

  // What the 2D and 3D builds share. The environment block's eight values, named and typed, the
  // light-volume transform identity; a uniform buffer that cannot be made ends the process.
  IUniformBuffer* createEnvironmentUniformBuffer(const char* p_function);
  // The secondary command buffer of a build and, for p_setCount sets, a descriptor pool and the
  // zeroed set array; false with the failing call logged.
  bool_t allocateRecordedBuild(VkCommandPool p_commandPool, uint32_t p_setCount, VkCommandBuffer& p_commands,
                               VkDescriptorPool& p_descriptorPool, Array<VkDescriptorSet>& p_sets);
  // Begun inside the frame's render pass, the device's viewport and scissor recorded first.
  bool_t beginSecondaryCommandBuffer(VkCommandBuffer p_commands, VkCommandBufferUsageFlags p_extraUsage = 0);
  bool_t endSecondaryCommandBuffer(VkCommandBuffer p_commands);
  // A build that failed after its allocation: the secondary buffer freed, so nothing executes it.
  void dropHalfRecorded(VkCommandPool p_commandPool, VkCommandBuffer& p_commands);
  void executeSecondaryCommandBuffer(VkCommandBuffer p_commands);
  // The secondary buffer and the descriptor pool (with its sets) of a build, through the owner
  // device when it is a Vulkan device that still has its VkDevice; both handles cleared.
  static void freeRecordedBuild(IGraphicsDevice* p_owner, VkCommandPool p_commandPool, VkCommandBuffer& p_commands,
                                VkDescriptorPool& p_descriptorPool);

 private:
  bool_t buildCommandBuffer3D(VulkanCommandBuffer3D* p_buffer);

 public:
  // Whole-frame filters, drawn over what the frame holds so far: each one full-screen triangle in
  // a secondary command buffer of its own, executed in the frame's render pass. At most
  // FILTER_SETS_PER_FRAME image masks and blurs per frame.
  void drawFilterColorMask(const ColorRGBA<float>& p_color) override;
  void drawFilterImageMask(IDeviceImageTexture2D* p_texture, float p_opacity) override;
  void drawFilterGaussianBlur(float p_radius) override;
  static constexpr uint32_t FILTER_SETS_PER_FRAME = 128;

 private:
  // The set layout, pipeline layout, pool and sampler once, then every missing pipeline; true
  // when all three pipelines exist. Nothing before the frame render pass.
  bool_t initFilterResources();
  VkPipeline createFilterPipeline(const char* p_fragmentSource, bool_t p_blend);
  // A set of the filter pool sampling p_view; p_texture, when given, is held until the frame's
  // filters are released. Null, with the line logged, once the pool is exhausted.
  VkDescriptorSet allocateFilterDescriptorSet(VkImageView p_view, VkImageLayout p_layout, IObject* p_texture);
  void drawFilterPass(VkPipeline p_pipeline, VkDescriptorSet p_set, const void* p_push, uint32_t p_pushSize,
                      bool_t p_wholeDrawable);
  // The blur's copy of the frame: of the drawable's size and the frame's colour format.
  bool_t ensureBlurTexture();
  // Once the frame's commands have run: its filter command buffers freed, the textures its filter
  // sets sampled released, the filter pool reset.
  void releaseFrameFilters();
  // The filter pipelines follow the render pass they were made for.
  void releaseFilterPipelines();
  void releaseFilterResources();
  // The frame render pass begun on the frame command buffer with the frame's clear values.
  void beginFramePass();

  VkDescriptorSetLayout m_filterSetLayout = VK_NULL_HANDLE;
  VkPipelineLayout m_filterPipelineLayout = VK_NULL_HANDLE;
  VkDescriptorPool m_filterPool = VK_NULL_HANDLE;
  VkSampler m_filterSampler = VK_NULL_HANDLE;
  VkPipeline m_colorMaskPipeline = VK_NULL_HANDLE;
  VkPipeline m_imageMaskPipeline = VK_NULL_HANDLE;
  VkPipeline m_blurPipeline = VK_NULL_HANDLE;
  VkImage m_blurImage = VK_NULL_HANDLE;
  VkDeviceMemory m_blurMemory = VK_NULL_HANDLE;
  VkImageView m_blurView = VK_NULL_HANDLE;
  VkFormat m_blurFormat = VK_FORMAT_UNDEFINED;
  uint32_t m_blurWidth = 0;
  uint32_t m_blurHeight = 0;
  VkImageLayout m_blurLayout = VK_IMAGE_LAYOUT_UNDEFINED;
  Array<VkCommandBuffer> m_frameFilterCommands;
  Array<IObject*> m_frameFilterTextures;
  uint32_t m_frameFilterSets = 0;
  VkClearValue m_frameClears[3] = {};
};

}  // namespace zor
