// The device-independent parts of the draw commands that a device records into its command
// buffers and executes later: the base of every 2D command, of every 2D text command and of every
// 3D command. Each back end derives one record class per operation from them and, when it
// executes a command buffer, dispatches on the command kind. The records are reference-counted
// data, not framework objects: they carry their own type name and class GUID.
//
// A new record's count stands for its creator's reference. A record holds one reference to its
// uniform buffer. A text record only borrows its text, font description, text page and rectangle:
// they must outlive its execution, and the record never frees them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_type_names.h"
#include "zor_common/graphics/device/i_device_uniform_buffer.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/records/text_enums.h"
#include "zor_common/text/string.h"

namespace zor {

class FontDescription;
class TextPage;

// The kinds that the back ends' 2D commands answer; the bases answer 0.
enum class DeviceDraw2DCommandKindEnum : uint32_t {
  BASE = 0,
  SET_CLIP_RECT = 1,
  RESTORE_CLIP_RECT = 2,
  LINE = 3,
  RECT = 4,
  PATH_BUFFER = 5,
  TEXT = 6
};

// The kinds that the back ends' 3D commands answer; the base answers 0.
enum class DeviceDraw3DCommandKindEnum : uint32_t { BASE = 0, VERTEX_BUFFER = 1, CLEAR_DEPTH_BUFFER = 2 };

// The uniform buffer a command holds, shared by the 2D and 3D records.
class DeviceCommandUniformBuffer {
 public:
  DeviceCommandUniformBuffer() : m_buffer(nullptr) {}
  DeviceCommandUniformBuffer(const DeviceCommandUniformBuffer&) = delete;
  DeviceCommandUniformBuffer& operator=(const DeviceCommandUniformBuffer&) = delete;
  ~DeviceCommandUniformBuffer();

  IDeviceUniformBuffer* get(bool_t p_addRef) const;
  // The new buffer gains its reference before the old one loses the command's, so setting the
  // buffer already held keeps it held once.
  void set(IDeviceUniformBuffer* p_buffer);

 private:
  IDeviceUniformBuffer* m_buffer;
};

class DeviceDraw2DCommand : public RefCountedData {
 public:
  DeviceDraw2DCommand() {}
  DeviceDraw2DCommand(const DeviceDraw2DCommand&) = delete;
  DeviceDraw2DCommand& operator=(const DeviceDraw2DCommand&) = delete;
  ~DeviceDraw2DCommand() override {}

  virtual const String& getClassName() const;
  virtual const GUID_t& getClassGUID() const;
  // The class's GUID or one of its base records'.
  virtual bool_t findClassGUID(const GUID_t& p_classGUID) const;
  virtual uint32_t getCommandKind() const;
  virtual const Matrix3x3<float>& getTransform() const { return m_transform; }
  virtual Matrix3x3<float>& getMutableTransform() { return m_transform; }
  virtual void setTransform(const Matrix3x3<float>& p_transform) { m_transform = p_transform; }
  virtual IDeviceUniformBuffer* getUniformBuffer(bool_t p_addRef) const { return m_uniformBuffer.get(p_addRef); }
  virtual void setUniformBuffer(IDeviceUniformBuffer* p_buffer) { m_uniformBuffer.set(p_buffer); }

 private:
  Matrix3x3<float> m_transform;
  DeviceCommandUniformBuffer m_uniformBuffer;
};

class DeviceDraw2DTextCommand : public DeviceDraw2DCommand {
 public:
  DeviceDraw2DTextCommand()
      : m_text(nullptr),
        m_textLength(0),
        m_indentation(TextIndentationEnum::LEFT),
        m_fontDescription(nullptr),
        m_textPage(nullptr),
        m_textRect(nullptr) {}
  ~DeviceDraw2DTextCommand() override {}

  const String& getClassName() const override;
  const GUID_t& getClassGUID() const override;
  bool_t findClassGUID(const GUID_t& p_classGUID) const override;
  uint32_t getCommandKind() const override;

  virtual const char* getText() const { return m_text; }
  virtual void setText(const char* p_text) { m_text = p_text; }
  virtual size_t getTextLength() const { return m_textLength; }
  virtual void setTextLength(size_t p_length) { m_textLength = p_length; }
  virtual TextIndentationEnum getIndentation() const { return m_indentation; }
  virtual void setIndentation(TextIndentationEnum p_indentation) { m_indentation = p_indentation; }
  virtual const FontDescription* getFontDescription() const { return m_fontDescription; }
  virtual void setFontDescription(const FontDescription* p_description) { m_fontDescription = p_description; }
  virtual const TextPage* getTextPage() const { return m_textPage; }
  virtual void setTextPage(const TextPage* p_page) { m_textPage = p_page; }
  // The rectangle argument of the device's text operation; may be null.
  virtual const Rect<float>* getTextRect() const { return m_textRect; }
  virtual void setTextRect(const Rect<float>* p_rect) { m_textRect = p_rect; }

 private:
  const char* m_text;
  size_t m_textLength;
  TextIndentationEnum m_indentation;
  const FontDescription* m_fontDescription;
  const TextPage* m_textPage;
  const Rect<float>* m_textRect;
};

class DeviceDraw3DCommand : public RefCountedData {
 public:
  DeviceDraw3DCommand() {}
  DeviceDraw3DCommand(const DeviceDraw3DCommand&) = delete;
  DeviceDraw3DCommand& operator=(const DeviceDraw3DCommand&) = delete;
  ~DeviceDraw3DCommand() override {}

  virtual const String& getClassName() const;
  virtual const GUID_t& getClassGUID() const;
  virtual bool_t findClassGUID(const GUID_t& p_classGUID) const;
  virtual uint32_t getCommandKind() const;
  virtual const Matrix4x4<float>& getTransform() const { return m_transform; }
  virtual Matrix4x4<float>& getMutableTransform() { return m_transform; }
  virtual void setTransform(const Matrix4x4<float>& p_transform) { m_transform = p_transform; }
  virtual IDeviceUniformBuffer* getUniformBuffer(bool_t p_addRef) const { return m_uniformBuffer.get(p_addRef); }
  virtual void setUniformBuffer(IDeviceUniformBuffer* p_buffer) { m_uniformBuffer.set(p_buffer); }

 private:
  Matrix4x4<float> m_transform;
  DeviceCommandUniformBuffer m_uniformBuffer;
};

}  // namespace zor

ZOR_DEFINE_GRAPHICS_TYPE_NAME(zor::DeviceDraw2DCommand, "DeviceDraw2DCommand")
ZOR_DEFINE_GRAPHICS_TYPE_NAME(zor::DeviceDraw2DTextCommand, "DeviceDraw2DTextCommand")
ZOR_DEFINE_GRAPHICS_TYPE_NAME(zor::DeviceDraw3DCommand, "DeviceDraw3DCommand")
