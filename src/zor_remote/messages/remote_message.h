// The three roots of every remote protocol message. RemoteMessage extends the core module's root
// object through its wrapper (the wrapped Object stands for the root level) and adds nothing but
// its companion; RequestRemoteMessage adds the identifier its connection stamps, serialized as
// "requestID", and the local response callback with its data, which never travel; and
// ResponseRemoteMessage adds the identifier of the request it answers. Each root is a level
// template over the interface its subclasses are handed out as, so the family bases and the
// messages derive from it directly.
#pragma once

#include <cstdint>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/remote/i_remote_message.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/wrappers/w_object.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_remote/messages/remote_class_level.h"

namespace zor {

struct RemoteMessageLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IRemoteMessage)
};

template <typename I>
class RemoteMessageT : public WrapperLevelT<RemoteMessageT<I>, WObjectT<I, IObject>, RemoteMessageLevel> {
 public:
  RemoteMessageReserved* getRemoteMessageReserved() const override { return this->getLevelReserved(); }
};

typedef RemoteMessageT<IRemoteMessage> RemoteMessage;

// The request level: the identifier, and the callback with one reference to its data. A copy
// carries the same callback and shares the data with one more reference.
struct RequestRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IRequestRemoteMessage)

  uint32_t m_requestID = 0;
  RemoteResponseCallback_FUNC m_responseCallback = nullptr;
  RefPtr<RefCountedData> m_responseCallbackData;

  void init_This() {
    m_requestID = 0;
    m_responseCallback = nullptr;
    m_responseCallbackData = nullptr;
  }
  void release_This() { m_responseCallbackData.reset(); }
  void copy_This(const RequestRemoteMessageLevel& p_src) {
    m_requestID = p_src.m_requestID;
    m_responseCallback = p_src.m_responseCallback;
    m_responseCallbackData = p_src.m_responseCallbackData;
  }
  // An absent "requestID" leaves the 0 of the clearing before the read.
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    return RecordFields::readUInt32(p_deserializer, getRequestIDKey(), m_requestID, nullptr);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) {
    return RecordFields::writeUInt32(p_serializer, getRequestIDKey(), m_requestID, nullptr,
                                     RecordFieldRoleEnum::ATTRIBUTE, p_attributePass, p_structurePass, p_flag);
  }

  // The pointer's assignment takes the new reference before giving back the old, so handing in the
  // data already held keeps it alive.
  void setResponseCallbackData(RefCountedData* p_data) {
    m_responseCallbackData = RefPtr<RefCountedData>::share(p_data);
  }

  static const String& getRequestIDKey() {
    static const String s_key("requestID");
    return s_key;
  }
};

// The request level's companion: the level's services and the connection's two operations.
template <typename Owner>
class RequestRemoteMessageReservedT final : public RequestRemoteMessageReserved {
 public:
  explicit RequestRemoteMessageReservedT(Owner* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~RequestRemoteMessageReservedT() override {}
  RequestRemoteMessageReservedT(const RequestRemoteMessageReservedT&) = delete;
  RequestRemoteMessageReservedT& operator=(const RequestRemoteMessageReservedT&) = delete;

  void init_This() override { m_object->getOwnLevel().init_This(); }
  void release_This() override { m_object->getOwnLevel().release_This(); }
  void copy_This(const IObject* p_src) override { m_object->copy_Backwards(p_src); }
  bool_t readSerialized_This(IDeserializer* p_deserializer) override {
    return m_object->readSerialized_Backwards(p_deserializer);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) override {
    return m_object->writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag);
  }
  void destroy() override { delete this; }

  void setRequestID(uint32_t p_requestID) override { m_object->getOwnLevel().m_requestID = p_requestID; }
  RemoteResponseCallback_FUNC getResponseCallback() const override {
    return m_object->getOwnLevel().m_responseCallback;
  }

 private:
  Owner* m_object;
};

template <typename I>
class RequestRemoteMessageT : public ObjectLevelT<RequestRemoteMessageT<I>, RemoteMessageT<I>,
                                                  RequestRemoteMessageLevel, RequestRemoteMessageReservedT> {
 public:
  uint32_t getRequestID() const override { return this->getLevel().m_requestID; }
  RefCountedData* getResponseCallbackData() const override { return this->getLevel().m_responseCallbackData.get(); }
  void setResponseCallback(RemoteResponseCallback_FUNC p_callback, RefCountedData* p_data) override {
    this->getLevel().m_responseCallback = p_callback;
    this->getLevel().setResponseCallbackData(p_data);
  }
  RequestRemoteMessageReserved* getRequestRemoteMessageReserved() const override { return this->getLevelReserved(); }
};

typedef RequestRemoteMessageT<IRequestRemoteMessage> RequestRemoteMessage;

struct ResponseRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IResponseRemoteMessage)
#define ZOR_RESPONSE_REMOTE_MESSAGE_FIELDS(p_row) \
  p_row(UInt32, m_requestID, "requestID", ATTRIBUTE, 0, GET_SET(getRequestID, setRequestID))
  ZOR_RECORD_FIELDS(ResponseRemoteMessageLevel, ZOR_RESPONSE_REMOTE_MESSAGE_FIELDS)
#undef ZOR_RESPONSE_REMOTE_MESSAGE_FIELDS
};

template <typename I>
class ResponseRemoteMessageT
    : public ObjectLevelT<ResponseRemoteMessageT<I>, RemoteMessageT<I>, ResponseRemoteMessageLevel> {
 public:
  ResponseRemoteMessageReserved* getResponseRemoteMessageReserved() const override {
    return this->getLevelReserved();
  }
};

typedef ResponseRemoteMessageT<IResponseRemoteMessage> ResponseRemoteMessage;

}  // namespace zor

// A level p_class<T> over p_base<T> that adds nothing but its companion, and the class p_class
// handed out as I<p_class>.
#define ZOR_DEFINE_EMPTY_REMOTE_LEVEL(p_class, p_base)                                                       \
  namespace zor {                                                                                            \
  struct p_class##Level : StatelessLevelSteps {                                                            \
    ZOR_REMOTE_CLASS_IDENTITY(I##p_class)                                                                    \
  };                                                                                                         \
  template <typename I>                                                                                      \
  class p_class##T : public ObjectLevelT<p_class##T<I>, p_base##T<I>, p_class##Level> {                      \
   public:                                                                                                   \
    p_class##Reserved* get##p_class##Reserved() const override { return this->getLevelReserved(); }          \
  };                                                                                                         \
  typedef p_class##T<I##p_class> p_class;                                                                    \
  }
