/*
 * Keeps a command's reference to its uniform buffer in balance and answers what a record is: its
 * type name, class GUID and command kind. A GUID search climbs from the text record to the 2D
 * base, whereas the kind comes from the most derived class alone.
 */
#include "zor_common/graphics/device/device_draw_commands.h"

#include "zor_common/reflection/class_guids_graphics.h"

namespace zor {

DeviceCommandUniformBuffer::~DeviceCommandUniformBuffer() {
  if (m_buffer != nullptr) {
    m_buffer->release();
  }
}

// With p_addRef the caller gains a reference it must release; otherwise the pointer is only
// borrowed. An empty holder returns null and counts nothing.
IDeviceUniformBuffer* DeviceCommandUniformBuffer::get(bool_t p_addRef) const {
  if (p_addRef && m_buffer != nullptr) {
    m_buffer->addRef();
  }
  return m_buffer;
}

// Null empties the holder. The caller keeps its own reference in either case.
void DeviceCommandUniformBuffer::set(IDeviceUniformBuffer* p_buffer) {
  if (p_buffer != nullptr) {
    p_buffer->addRef();
  }
  if (m_buffer != nullptr) {
    m_buffer->release();
  }
  m_buffer = p_buffer;
}

const String& DeviceDraw2DCommand::getClassName() const {
  return zor_getNameAssociatedToType<DeviceDraw2DCommand>();
}

const GUID_t& DeviceDraw2DCommand::getClassGUID() const { return ZOR_DEVICE_DRAW_2D_COMMAND_CLASS_GUID; }

bool_t DeviceDraw2DCommand::findClassGUID(const GUID_t& p_classGUID) const {
  return p_classGUID == ZOR_DEVICE_DRAW_2D_COMMAND_CLASS_GUID ? TRUE : FALSE;
}

uint32_t DeviceDraw2DCommand::getCommandKind() const {
  return static_cast<uint32_t>(DeviceDraw2DCommandKindEnum::BASE);
}

const String& DeviceDraw2DTextCommand::getClassName() const {
  return zor_getNameAssociatedToType<DeviceDraw2DTextCommand>();
}

const GUID_t& DeviceDraw2DTextCommand::getClassGUID() const { return ZOR_DEVICE_DRAW_2D_TEXT_COMMAND_CLASS_GUID; }

// A text record answers TRUE to its own GUID here and to the 2D base's through the last call, but
// FALSE to the 3D command's.
bool_t DeviceDraw2DTextCommand::findClassGUID(const GUID_t& p_classGUID) const {
  if (p_classGUID == ZOR_DEVICE_DRAW_2D_TEXT_COMMAND_CLASS_GUID) {
    return TRUE;
  }
  return DeviceDraw2DCommand::findClassGUID(p_classGUID);
}

uint32_t DeviceDraw2DTextCommand::getCommandKind() const {
  return static_cast<uint32_t>(DeviceDraw2DCommandKindEnum::TEXT);
}

const String& DeviceDraw3DCommand::getClassName() const {
  return zor_getNameAssociatedToType<DeviceDraw3DCommand>();
}

const GUID_t& DeviceDraw3DCommand::getClassGUID() const { return ZOR_DEVICE_DRAW_3D_COMMAND_CLASS_GUID; }

bool_t DeviceDraw3DCommand::findClassGUID(const GUID_t& p_classGUID) const {
  return p_classGUID == ZOR_DEVICE_DRAW_3D_COMMAND_CLASS_GUID ? TRUE : FALSE;
}

uint32_t DeviceDraw3DCommand::getCommandKind() const {
  return static_cast<uint32_t>(DeviceDraw3DCommandKindEnum::BASE);
}

}  // namespace zor
