// The Vulkan device module's classes, one row each (the kinds: reflection/class_guids.h). The
// device and the shared texture are created by name (the shared texture by another module's
// capture); the device makes every other class itself. A GUID once given never changes. Included
// by the code that names these classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_LIB_VULKAN(p_row) \
  p_row(BY_NAME, VulkanGraphicsDevice, VULKAN_GRAPHICS_DEVICE, "43a51590-930e-48fb-8132-26e9e3003eba") \
  p_row(BY_NAME, VulkanSharedTexture, VULKAN_SHARED_TEXTURE, "dd52dea6-b1d4-4992-bf0a-ae6ecafa7dee") \
  p_row(GUID_ONLY, VulkanWindowDrawable, VULKAN_WINDOW_DRAWABLE, "e4968de7-72bf-4b7c-8803-6a23de37d02f") \
  p_row(GUID_ONLY, VulkanOffscreenDrawable, VULKAN_OFFSCREEN_DRAWABLE, "ee665b74-9b90-4862-b401-84018cc23bcd") \
  p_row(GUID_ONLY, VulkanBuffer, VULKAN_BUFFER, "8ed6212a-375e-4711-ae0a-5632315276a2") \
  p_row(GUID_ONLY, VulkanVertexBuffer, VULKAN_VERTEX_BUFFER, "f7e5a68d-c8b2-4e25-b3b5-7437bd417d8e") \
  p_row(GUID_ONLY, VulkanIndexBuffer, VULKAN_INDEX_BUFFER, "5d6bbb8b-b42e-4d22-8585-f15be32d1898") \
  p_row(GUID_ONLY, VulkanStorageBuffer, VULKAN_STORAGE_BUFFER, "e6b0a9de-c78c-49ae-90ab-46e83027e518") \
  p_row(GUID_ONLY, VulkanImageTexture2D, VULKAN_IMAGE_TEXTURE_2D, "9c452bf2-1ef9-408f-8c2c-e43896f1dcfc") \
  p_row(GUID_ONLY, VulkanPathBuffer, VULKAN_PATH_BUFFER, "ce80b91d-d434-4efd-95cc-538776cc326a") \
  p_row(GUID_ONLY, VulkanMaterial, VULKAN_MATERIAL, "27ea1070-bdad-40bb-93a6-642e0b47bde7") \
  p_row(GUID_ONLY, VulkanUniformBuffer, VULKAN_UNIFORM_BUFFER, "cf470b74-feb0-476b-931e-6eb568e36d70") \
  p_row(GUID_ONLY, VulkanCommandBuffer2D, VULKAN_COMMAND_BUFFER_2D, "b61d3f23-50eb-461b-8cad-91bbb6faf140") \
  p_row(GUID_ONLY, VulkanDraw2DCommand, VULKAN_DRAW_2D_COMMAND, "27ff6900-9b57-4b01-970f-a2e0a1b84883") \
  p_row(GUID_ONLY, VulkanFontFace, VULKAN_FONT_FACE, "ee40dd34-1d45-4f0a-9356-f6d84103be51") \
  p_row(GUID_ONLY, VulkanDraw2DTextCommand, VULKAN_DRAW_2D_TEXT_COMMAND, "753f2980-490b-4e0d-a399-2c19e4055e36") \
  p_row(GUID_ONLY, VulkanCommandBuffer3D, VULKAN_COMMAND_BUFFER_3D, "334760f5-59b3-4cb7-a35c-48c4f256d2c7") \
  p_row(GUID_ONLY, VulkanDraw3DCommand, VULKAN_DRAW_3D_COMMAND, "02cf775b-ee1e-40cf-9d0a-6cb261a2990c")

ZOR_DECLARE_MODULE_CLASS_GUIDS(LibVulkan, ZOR_CLASS_GUID_ROWS_LIB_VULKAN)
