#include "zor_core/runtime/core_module.h"

#include <cstddef>

#include "zor_common/base/log.h"
#include "zor_common/runtime/application_data.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/runtime/version.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_conversion.h"
#include "zor_core/json/json_parser.h"
#include "zor_core/json/json_writer.h"
#include "zor_core/object/object.h"
#include "zor_core/parsing/config_parser.h"
#include "zor_core/parsing/lexer.h"
#include "zor_core/parsing/text_parser.h"
#include "zor_core/serialization/binary_reader.h"
#include "zor_core/serialization/binary_writer.h"
#include "zor_core/serialization/reader.h"
#include "zor_core/serialization/text_writer.h"
#include "zor_core/serialization/writer.h"
#include "zor_core/settings/settings_handler.h"
#include "zor_core/stream/file_stream.h"
#include "zor_core/stream/input_stream.h"
#include "zor_core/stream/input_stream_file.h"
#include "zor_core/stream/input_stream_memory.h"
#include "zor_core/stream/io_stream.h"
#include "zor_core/stream/io_stream_file.h"
#include "zor_core/stream/io_stream_join.h"
#include "zor_core/stream/io_stream_memory.h"
#include "zor_core/stream/memory_stream.h"
#include "zor_core/stream/output_stream.h"
#include "zor_core/stream/output_stream_file.h"
#include "zor_core/stream/output_stream_memory.h"
#include "zor_core/xml/xml_parser.h"
#include "zor_core/xml/xml_writer.h"

namespace zor {

bool_t coreInitialize(ApplicationData* p_appData) {
  if (p_appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot initialize component module: core");
    return FALSE;
  }
  if (!zor_checkComponentModuleVersion(p_appData, zor_getFrameworkVersion(), "core", ZOR_FUNCTION)) {
    return FALSE;
  }
  zor_setApplicationData(p_appData);
  if (!p_appData->commonInitialize()) {
    ZOR_LOG_WARN("Unable to initialize component module dependency: common");
    return FALSE;
  }

  zor_addObjectAllocator<Object>();

  p_appData->m_deinitializeFunctions.pushFront(&coreDeinitialize);

  ZOR_ASSERT(p_appData->m_core != NULL);
  zor_setInterfaceAllocator<IObject>(p_appData, &zor_interfaceAllocator<IObject, Object>);

  // The readers and writers over byte arrays, by class name, class GUID and interface.
  zor_addObjectAllocator<Reader>();
  zor_addObjectAllocator<BinaryReader>();
  zor_addObjectAllocator<Writer>();
  zor_addObjectAllocator<BinaryWriter>();
  zor_addObjectAllocator<TextWriter>();
  zor_setInterfaceAllocator<IReader>(p_appData, &zor_interfaceAllocator<IReader, Reader>);
  zor_setInterfaceAllocator<IBinaryReader>(p_appData, &zor_interfaceAllocator<IBinaryReader, BinaryReader>);
  zor_setInterfaceAllocator<IWriter>(p_appData, &zor_interfaceAllocator<IWriter, Writer>);
  zor_setInterfaceAllocator<IBinaryWriter>(p_appData, &zor_interfaceAllocator<IBinaryWriter, BinaryWriter>);
  zor_setInterfaceAllocator<ITextWriter>(p_appData, &zor_interfaceAllocator<ITextWriter, TextWriter>);

  // Streams. The four base classes answer with Object's name and class GUID, keys that Object
  // holds already, so they are created through their interfaces only.
  zor_setInterfaceAllocator<IInputStream>(p_appData, &zor_interfaceAllocator<IInputStream, InputStream>);
  zor_setInterfaceAllocator<IOutputStream>(p_appData, &zor_interfaceAllocator<IOutputStream, OutputStream>);
  zor_setInterfaceAllocator<IIOStream>(p_appData, &zor_interfaceAllocator<IIOStream, IOStream>);
  zor_setInterfaceAllocator<IIOStreamJoin>(p_appData, &zor_interfaceAllocator<IIOStreamJoin, IOStreamJoin>);
  zor_addObjectAllocator<FileStream>();
  zor_addObjectAllocator<InputStreamFile>();
  zor_addObjectAllocator<OutputStreamFile>();
  zor_addObjectAllocator<IOStreamFile>();
  zor_addObjectAllocator<MemoryStream>();
  zor_addObjectAllocator<InputStreamMemory>();
  zor_addObjectAllocator<OutputStreamMemory>();
  zor_addObjectAllocator<IOStreamMemory>();
  zor_setInterfaceAllocator<IFileStream>(p_appData, &zor_interfaceAllocator<IFileStream, FileStream>);
  zor_setInterfaceAllocator<IInputStreamFile>(p_appData, &zor_interfaceAllocator<IInputStreamFile, InputStreamFile>);
  zor_setInterfaceAllocator<IOutputStreamFile>(p_appData,
                                               &zor_interfaceAllocator<IOutputStreamFile, OutputStreamFile>);
  zor_setInterfaceAllocator<IIOStreamFile>(p_appData, &zor_interfaceAllocator<IIOStreamFile, IOStreamFile>);
  zor_setInterfaceAllocator<IMemoryStream>(p_appData, &zor_interfaceAllocator<IMemoryStream, MemoryStream>);
  zor_setInterfaceAllocator<IInputStreamMemory>(p_appData,
                                                &zor_interfaceAllocator<IInputStreamMemory, InputStreamMemory>);
  zor_setInterfaceAllocator<IOutputStreamMemory>(p_appData,
                                                 &zor_interfaceAllocator<IOutputStreamMemory, OutputStreamMemory>);
  zor_setInterfaceAllocator<IIOStreamMemory>(p_appData, &zor_interfaceAllocator<IIOStreamMemory, IOStreamMemory>);

  // The lexer.
  zor_addObjectAllocator<Lexer>();
  zor_setInterfaceAllocator<ILexer>(p_appData, &zor_interfaceAllocator<ILexer, Lexer>);

  // The text parsers and the settings handler that reads configuration files with them.
  zor_addObjectAllocator<TextParser>();
  zor_addObjectAllocator<ConfigParser>();
  zor_setInterfaceAllocator<ITextParser>(p_appData, &zor_interfaceAllocator<ITextParser, TextParser>);
  zor_setInterfaceAllocator<IConfigParser>(p_appData, &zor_interfaceAllocator<IConfigParser, ConfigParser>);
  zor_addObjectAllocator<SettingsHandler>();
  zor_setInterfaceAllocator<ISettingsHandler>(p_appData, &zor_interfaceAllocator<ISettingsHandler, SettingsHandler>);

  // The JSON text layer.
  zor_addObjectAllocator<JsonParser>();
  zor_addObjectAllocator<JsonWriter>();
  zor_setInterfaceAllocator<IJsonParser>(p_appData, &zor_interfaceAllocator<IJsonParser, JsonParser>);
  zor_setInterfaceAllocator<IJsonWriter>(p_appData, &zor_interfaceAllocator<IJsonWriter, JsonWriter>);

  // The XML text layer.
  zor_addObjectAllocator<XmlParser>();
  zor_addObjectAllocator<XmlWriter>();
  zor_setInterfaceAllocator<IXmlParser>(p_appData, &zor_interfaceAllocator<IXmlParser, XmlParser>);
  zor_setInterfaceAllocator<IXmlWriter>(p_appData, &zor_interfaceAllocator<IXmlWriter, XmlWriter>);
  return TRUE;
}

void coreDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: core");
  }
}

}  // namespace zor
