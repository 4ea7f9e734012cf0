// A record of what the loopback server receives, taken on its transport decorator hook: each
// message the server reads, decoded by the framework's own readers, written to a file as one line
// of its class name and its fields ("ClassName field=value parent.field=value ..."). The
// negotiation's request, read before any connection runs, is the record "transportrequest"; a
// message object is written as the XML writer writes it, flattened. A password is never written:
// a given one reads "password=***".
//
// The recorder runs in the server's process; the test reads the file.
#pragma once

#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "apps/vyxdemo/server/loopback_server.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/remote/i_control_remote_messages.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_server_transport.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/transport/transport_request.h"

namespace zor_road {

// The fields of an XML document as "name=value" words after the class name: leaf elements by their
// path from the object, attributes as "element.attribute" (the object's own by name alone); the
// class name is the object's "className" attribute, or p_className when given.
inline std::string flattenXmlFields(const std::string& p_xml, const std::string& p_startTag, std::string p_className) {
  size_t at = p_xml.find("<" + p_startTag);
  if (at == std::string::npos) {
    return p_className + " (unreadable)";
  }
  std::vector<std::string> path;
  std::string fields;
  auto prefix = [&] {
    std::string text;
    for (size_t i = 1; i < path.size(); ++i) {
      text += path[i] + ".";
    }
    return text;
  };
  auto trim = [](std::string p_text) {
    const size_t first = p_text.find_first_not_of(" \t\r\n");
    const size_t last = p_text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : p_text.substr(first, last - first + 1);
  };
  while (at != std::string::npos && at < p_xml.size()) {
    const size_t close = p_xml.find('>', at);
    if (close == std::string::npos) {
      break;
    }
    const std::string tag = p_xml.substr(at + 1, close - at - 1);
    if (!tag.empty() && tag[0] == '/') {
      if (!path.empty()) {
        path.pop_back();
      }
      if (path.empty()) {
        break;
      }
      at = p_xml.find('<', close);
      continue;
    }
    const bool selfClosing = !tag.empty() && tag.back() == '/';
    const size_t nameEnd = tag.find_first_of(" /");
    const std::string name = tag.substr(0, nameEnd);
    // Attributes: name="value" pairs after the tag's name.
    for (size_t a = nameEnd; a != std::string::npos && a < tag.size();) {
      const size_t equals = tag.find("=\"", a);
      if (equals == std::string::npos) {
        break;
      }
      const size_t end = tag.find('"', equals + 2);
      const std::string attribute = trim(tag.substr(a, equals - a));
      const std::string value = tag.substr(equals + 2, end - equals - 2);
      if (path.empty()) {
        if (attribute == "className" && p_className.empty()) {
          p_className = value;
        } else if (attribute != "className" && attribute != "classGUID" && attribute != "guid") {
          fields += " " + attribute + "=" + value;
        }
      } else {
        fields += " " + prefix() + name + "." + attribute + "=" + value;
      }
      a = end == std::string::npos ? end : end + 1;
    }
    const size_t next = p_xml.find('<', close);
    if (selfClosing) {
      at = next;
      continue;
    }
    const std::string closing = "</" + name + ">";
    if (!path.empty() && next != std::string::npos && p_xml.compare(next, closing.size(), closing) == 0) {
      fields += " " + prefix() + name + "=" + trim(p_xml.substr(close + 1, next - close - 1));
      at = p_xml.find('<', next + closing.size());
      continue;
    }
    path.push_back(name);
    at = next;
  }
  return p_className + fields;
}

// One line for a message object: its class name and fields as the XML writer writes them, a
// copy with its password masked for the authentication request.
inline std::string describeMessageObject(zor::IObject* p_object) {
  zor::IObject* described = p_object;
  auto* authentication = dynamic_cast<zor::IAuthenticationControlRequestRemoteMessage*>(p_object);
  if (authentication != nullptr && authentication->getPassword().getLength() != 0) {
    described = p_object->clone();
    dynamic_cast<zor::IAuthenticationControlRequestRemoteMessage*>(described)->setPassword(zor::String("***"));
  }
  zor::Array<unsigned char> out;
  const bool written = zor_saveToData(described, out, zor::String("xml"), FALSE, zor::String());
  if (described != p_object) {
    described->release();
  }
  if (!written) {
    return std::string(p_object->getClassName().getData()) + " (not written)";
  }
  return flattenXmlFields(std::string(reinterpret_cast<const char*>(out.getData()), out.getSize()), "fileObject",
                          std::string());
}

// One line for a message read raw: the negotiation's request when its body reads as one, else
// its stream and size.
inline std::string describeRawMessage(zor::DataMessage* p_message) {
  const std::string fallback = "message stream=" + std::to_string(p_message->getMessageStreamID()) +
                               " bytes=" + std::to_string(p_message->getBodySize());
  zor::IDeserializer* deserializer = zor_createObjectAs<zor::IDeserializer>(zor::String("ZbfDeserializer"));
  zor::TransportRequest request;
  zor::bool_t found = FALSE;
  const bool read = deserializer != nullptr && p_message->getMessageStreamID() == 0 &&
                    deserializer->begin(p_message->getBody(), p_message->getBodySize()) &&
                    deserializer->readSingleStructureTypeVariable(zor::String("transportrequest"), found, request,
                                                                  nullptr) &&
                    found;
  if (deserializer != nullptr) {
    deserializer->end();
    deserializer->release();
  }
  if (!read) {
    return fallback;
  }
  zor::ISerializer* serializer = zor_createObjectAs<zor::ISerializer>(zor::String("XmlSerializer"));
  if (serializer == nullptr || !serializer->begin()) {
    return fallback;
  }
  const zor::String name("transportrequest");
  bool written = true;
  if (serializer->isHeaderRequired()) {
    written = serializer->beginWriteHeader();
    zor::bool_t flag = FALSE;
    written = written && serializer->writeHeaderSingleStructureTypeVariable(name, &request, flag);
    serializer->endWriteHeader();
  }
  written = written && serializer->writeSingleStructureTypeVariable(name, request);
  std::string xml;
  if (written) {
    xml.assign(reinterpret_cast<const char*>(serializer->getOutputData()), serializer->getOutputDataSize());
  }
  serializer->end();
  serializer->release();
  return written ? flattenXmlFields(xml, "transportrequest", "transportrequest") : fallback;
}

// The decorator: every message the server takes from the transport, one line each, appended to
// the file in the order the server read them.
class ReceivedMessageRecorder : public zor::WServerTransport {
 public:
  ReceivedMessageRecorder(zor::IServerTransport* p_inner, std::string p_path) : m_path(std::move(p_path)) {
    m_interfaceObject = p_inner;
  }
  zor::bool_t receiveMessage(zor::DataMessage*& p_message) override {
    const zor::bool_t received = zor::WServerTransport::receiveMessage(p_message);
    if (received && p_message != nullptr) {
      note(describeRawMessage(p_message));
    }
    return received;
  }
  zor::IObject* receiveMessageObject(zor::DataMessage*& p_message, zor::bool_t& p_error,
                                     const zor::AllowedClasses& p_allowed) override {
    zor::IObject* object = zor::WServerTransport::receiveMessageObject(p_message, p_error, p_allowed);
    if (object != nullptr) {
      note(describeMessageObject(object));
    }
    return object;
  }

 private:
  void note(const std::string& p_line) {
    static std::mutex s_mutex;
    std::lock_guard<std::mutex> lock(s_mutex);
    std::ofstream(m_path, std::ios::app) << p_line << "\n";
  }
  std::string m_path;
};

// The hook that records into p_path.
inline vyx::ServerTransportDecorator recordReceivedMessages(const std::string& p_path) {
  return [p_path](zor::IServerTransport* p_transport) -> zor::IServerTransport* {
    return new ReceivedMessageRecorder(p_transport, p_path);
  };
}

}  // namespace zor_road
