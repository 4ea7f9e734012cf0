// Test doubles of the serializer interfaces for the layout value tests: a serializer that records
// every call the values make, in order, as short texts ("float x=2.5", "uint8 xAnchor=CENTER",
// "header float x", "begin origin", "end"), and a deserializer that reads from a tree of named
// texts and records the keys it is asked for. Text mode behaves like XML and JSON (two passes,
// enum names through the converter, number fallback); binary mode like raw and zbf. Any other
// interface operation is a test failure.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor_layout_test {

using namespace zor;

// ADD_FAILURE is non-fatal: the test is marked as failed but the code under test runs on. That is
// why the stubs below still have to return something usable. It is inline because the header may
// be included by more than one source file.
inline void unexpected(const char* p_operation) { ADD_FAILURE() << "unexpected serializer call " << p_operation; }

// Supplies an object for stubs that must return a reference. T has to be default constructible.
// There is one object per type, shared by all stubs of both base classes that ask for that type.
template <typename T>
T& unused() {
  // Static, so the reference stays valid after the stub returns; a local object would leave the
  // caller with a dangling one.
  static T s_value;
  return s_value;
}

// Base of the recording serializer: each stub reports its own name and returns a neutral value, so
// a double derived from it overrides just the calls it permits. A new pure virtual function in
// ISerializer needs a stub here as well, or the derived doubles stay abstract and cannot be
// created.
class UnexpectedSerializer : public ISerializer {
 public:
  // Parameters stay unnamed throughout the stubs, because the calls are reported by name alone and
  // the arguments are not looked at.
  void copy(const IObject*) override { unexpected("copy"); }
  void copyUnsafe(const IObject*) override { unexpected("copyUnsafe"); }
  // The null result still reaches the caller after the failure is noted, so a test may crash later
  // on; the first reported failure then points to the cause.
  IObject* clone() const override {
    unexpected("clone");
    return nullptr;
  }
  void clear() override { unexpected("clear"); }
  // Returns the shared String, so this and the other String getters all hand out the same object.
  const String& getClassName() const override {
    unexpected("getClassName");
    return unused<String>();
  }
  const String& getClassTemplateTypeName() const override {
    unexpected("getClassTemplateTypeName");
    return unused<String>();
  }
  // The enum has no number to fall back on in a readable way, so its NONE member is the neutral
  // answer.
  VariableTypeEnum getClassTemplateTypeEnum() const override {
    unexpected("getClassTemplateTypeEnum");
    return VariableTypeEnum::ZOR_VARIABLE_NONE;
  }
  uint32_t getClassTemplateTypeSize() const override {
    unexpected("getClassTemplateTypeSize");
    return 0;
  }
  // The shared GUID_t object is also what getGUID returns, so the two cannot be told apart by
  // their result.
  const GUID_t& getClassGUID() const override {
    unexpected("getClassGUID");
    return unused<GUID_t>();
  }
  // Here 0 plays the part of not found, which matches the null result of the object lookup that
  // follows.
  bool_t findClassGUID(const GUID_t&) const override {
    unexpected("findClassGUID");
    return 0;
  }
  IObject* findInterfaceObjectByClassGUID(const GUID_t&) const override {
    unexpected("findInterfaceObjectByClassGUID");
    return nullptr;
  }
  // The container is left as it was passed in; the caller sees an unchanged collection beside the
  // failure.
  void collectResourceGUIDReferences(bool_t, HashMultiSet<String, GUID_t>&) const override {
    unexpected("collectResourceGUIDReferences");
  }
  void collectGUIDsWhereAvailable(bool_t, List<GUID_t>&) const override { unexpected("collectGUIDsWhereAvailable"); }
  void replaceGUIDsWhereAvailable(bool_t, HashMap<GUID_t, GUID_t>&) override {
    unexpected("replaceGUIDsWhereAvailable");
  }
  // Variable access by name would treat the serializer itself as a data object, which the value
  // tests have no need for.
  VariableReference* getVariableReference(const String&) override {
    unexpected("getVariableReference");
    return nullptr;
  }
  VariableReference* getVariableReferenceByPath(const String&) override {
    unexpected("getVariableReferenceByPath");
    return nullptr;
  }
  // The result 0 tells the caller that nothing was set, and the passed value is not touched.
  bool_t setVariableValue(const String&, VariableValue*) override {
    unexpected("setVariableValue");
    return 0;
  }
  bool_t setVariableValueByPath(const String&, VariableValue*) override {
    unexpected("setVariableValueByPath");
    return 0;
  }
  // This pair concerns serializing the serializer object itself. It is not the path of the tested
  // values, which receive the serializer as an argument and call its write functions.
  bool_t readSerialized(IDeserializer*) override {
    unexpected("readSerialized");
    return 0;
  }
  // The bool_t reference is not written, so the caller keeps whatever it had put there.
  bool_t writeSerialized(ISerializer*, bool_t, bool_t&) override {
    unexpected("writeSerialized");
    return 0;
  }
  void clearGUID(bool_t) override { unexpected("clearGUID"); }
  const GUID_t& getGUID() const override {
    unexpected("getGUID");
    return unused<GUID_t>();
  }
  void regenerateGUIDsWhereAvailable(bool_t) override { unexpected("regenerateGUIDsWhereAvailable"); }
  void replaceGUIDsWithFakeCounterGUIDs(bool_t) override { unexpected("replaceGUIDsWithFakeCounterGUIDs"); }
  // No count is kept in the doubles. Code that tries to share ownership of the serializer is
  // therefore reported by this function, addRef or release.
  uint32_t getRefCount() const override {
    unexpected("getRefCount");
    return 0;
  }
  // Returns null rather than this, so a caller that stores the result does not end up holding a
  // reference that was never counted.
  IObject* addRef() override {
    unexpected("addRef");
    return nullptr;
  }
  // Deletes nothing even though it returns 0: the lifetime of a double belongs to the code that
  // created it, which may well have put it on the stack.
  uint32_t release() override {
    unexpected("release");
    return 0;
  }
  // Dirty and delete-pending state are not stored; the setters report a failure and the getters go
  // on answering 0.
  bool_t isDirty() const override {
    unexpected("isDirty");
    return 0;
  }
  void setDirty(bool_t) override { unexpected("setDirty"); }
  bool_t isDeletePending() const override {
    unexpected("isDeletePending");
    return 0;
  }
  void setDeletePending() override { unexpected("setDeletePending"); }
  // Null instead of the shared String, since the return type is a pointer and can say that there
  // is no file.
  const String* getDeferredFile() const override {
    unexpected("getDeferredFile");
    return nullptr;
  }
  void setDeferredFile(const String&) override { unexpected("setDeferredFile"); }
  bool_t isDeferredFileReadOnly() const override {
    unexpected("isDeferredFileReadOnly");
    return 0;
  }
  void setDeferredFileReadOnly(bool_t) override { unexpected("setDeferredFileReadOnly"); }
  // Compression settings have no meaning for a double that produces no bytes, so both accessors
  // stay unexpected.
  ICompressionInfo* getCompressionInfo(bool_t) const override {
    unexpected("getCompressionInfo");
    return nullptr;
  }
  void setCompressionInfo(ICompressionInfo*) override { unexpected("setCompressionInfo"); }
  IObject* getTLIObject() const override {
    unexpected("getTLIObject");
    return nullptr;
  }
  void setTLIObject(IObject*) override { unexpected("setTLIObject"); }
  // Besides returning null it leaves the pointer behind the second argument alone, so that one
  // must not be relied on afterwards.
  IObject* queryInterfaceObject(const GUID_t&, IObject**) const override {
    unexpected("queryInterfaceObject");
    return nullptr;
  }
  ObjectReserved* getObjectReserved() const override {
    unexpected("getObjectReserved");
    return nullptr;
  }
  // Opening and closing the document is not a value's task. RecordingSerializer keeps these two
  // stubs, so a value that calls begin or end while writing itself fails the test.
  bool_t begin() override {
    unexpected("begin");
    return 0;
  }
  bool_t end() override {
    unexpected("end");
    return 0;
  }
  // Stays a failure in RecordingSerializer too: a value may describe its own structure, but
  // starting the header as a whole is up to the caller.
  bool_t beginWriteHeader() override {
    unexpected("beginWriteHeader");
    return 0;
  }
  void endWriteHeader() override { unexpected("endWriteHeader"); }
  // RecordingSerializer replaces this function, its end call and writeHeaderVariable, so these
  // three stubs matter just for a double that does not accept type descriptions.
  bool_t beginWriteHeaderStructure(const String&) override {
    unexpected("beginWriteHeaderStructure");
    return 0;
  }
  void endWriteHeaderStructure() override { unexpected("endWriteHeaderStructure"); }
  bool_t writeHeaderVariable(const String&, uint8_t, uint8_t, const String&) override {
    unexpected("writeHeaderVariable");
    return 0;
  }
  // Also replaced in RecordingSerializer, together with endWriteSingleVariable; it is the way a
  // nested value opens its block.
  bool_t beginWriteSingleVariable(const String&, bool_t) override {
    unexpected("beginWriteSingleVariable");
    return 0;
  }
  // The variant for unknown types is not replaced, so a nested value has to be opened through
  // beginWriteSingleVariable.
  bool_t beginWriteUnknownSingleVariable(const String&, const String&, bool_t) override {
    unexpected("beginWriteUnknownSingleVariable");
    return 0;
  }
  void endWriteSingleVariable() override { unexpected("endWriteSingleVariable"); }
  // Object blocks remain unexpected: the tested types are written as plain values, and using the
  // object form would change the recorded structure.
  bool_t beginWriteSingleObject(const String&, const String&, const String&) override {
    unexpected("beginWriteSingleObject");
    return 0;
  }
  void endWriteSingleObject() override { unexpected("endWriteSingleObject"); }
  // Lists of variables, their items and the item count are unexpected down to writeNumberOfItems;
  // a value with repeated parts would need these replaced first.
  bool_t beginWriteMultipleVariables(const String&, uint32_t, uint8_t) override {
    unexpected("beginWriteMultipleVariables");
    return 0;
  }
  void endWriteMultipleVariables() override { unexpected("endWriteMultipleVariables"); }
  // The result 0 means refused, so a caller that respects it skips the item and its end call, and
  // one failure is not followed by a chain of others.
  bool_t beginWriteSingleVariableItem(uint32_t) override {
    unexpected("beginWriteSingleVariableItem");
    return 0;
  }
  bool_t beginWriteUnknownSingleVariableItem(uint32_t, const String&) override {
    unexpected("beginWriteUnknownSingleVariableItem");
    return 0;
  }
  void endWriteSingleVariableItem() override { unexpected("endWriteSingleVariableItem"); }
  bool_t beginWriteSingleObjectItem(uint32_t, const String&, const String&) override {
    unexpected("beginWriteSingleObjectItem");
    return 0;
  }
  void endWriteSingleObjectItem() override { unexpected("endWriteSingleObjectItem"); }
  // Takes the count by const reference, so there is nothing for the stub to hand back beyond the
  // refusal.
  bool_t writeNumberOfItems(const uint32_t&) override {
    unexpected("writeNumberOfItems");
    return 0;
  }
  // State getters about the current object have no state behind them here; they return the shared
  // String.
  const String& getCurrentClassName() const override {
    unexpected("getCurrentClassName");
    return unused<String>();
  }
  const String& getCurrentClassGUID() const override {
    unexpected("getCurrentClassGUID");
    return unused<String>();
  }
  uint32_t getNumberOfItems() const override {
    unexpected("getNumberOfItems");
    return 0;
  }
  // Null goes with the size of 0 below. The result of a recording is its list of calls, not a byte
  // buffer.
  const uint8_t* getOutputData() const override {
    unexpected("getOutputData");
    return nullptr;
  }
  size_t getOutputDataSize() const override {
    unexpected("getOutputDataSize");
    return 0;
  }
  // Reports a failure here so that a double has to decide the mode itself; RecordingSerializer
  // answers from its constructor argument.
  bool_t isBinary() const override {
    unexpected("isBinary");
    return 0;
  }
  // Not replaced in RecordingSerializer, not even for its binary mode, so a value that asks for it
  // while writing fails the test.
  bool_t isHeaderRequired() const override {
    unexpected("isHeaderRequired");
    return 0;
  }
  // A bare string without a key would not fit the recorded form of kind, key and text, and it
  // stays unexpected.
  bool_t writeSingleString(const String&) override {
    unexpected("writeSingleString");
    return 0;
  }
  // Paths and deferred files belong to the surrounding document; value code that looks at them is
  // reported.
  const String& getWorkingDirectory() const override {
    unexpected("getWorkingDirectory");
    return unused<String>();
  }
  void setWorkingDirectory(const String&) override { unexpected("setWorkingDirectory"); }
  bool_t getSaveDeferredFiles() const override {
    unexpected("getSaveDeferredFiles");
    return 0;
  }
  void setSaveDeferredFiles(bool_t) override { unexpected("setSaveDeferredFiles"); }
  // In the header functions the last bool_t reference is left unwritten. A caller that reads it
  // after the failure sees its own earlier value.
  bool_t writeHeaderSinglePointerBooleanVariable(const String&, const bool_t*, bool_t&) override {
    unexpected("writeHeaderSinglePointerBooleanVariable");
    return 0;
  }
  bool_t writeHeaderSinglePointerInt8Variable(const String&, const int8_t*, bool_t&) override {
    unexpected("writeHeaderSinglePointerInt8Variable");
    return 0;
  }
  // The pointer forms stay unexpected for all types, including uint8, int32, int64, float and
  // double, whose plain forms RecordingSerializer accepts.
  bool_t writeHeaderSinglePointerUInt8Variable(const String&, const uint8_t*, bool_t&) override {
    unexpected("writeHeaderSinglePointerUInt8Variable");
    return 0;
  }
  bool_t writeHeaderSinglePointerInt16Variable(const String&, const int16_t*, bool_t&) override {
    unexpected("writeHeaderSinglePointerInt16Variable");
    return 0;
  }
  bool_t writeHeaderSinglePointerUInt16Variable(const String&, const uint16_t*, bool_t&) override {
    unexpected("writeHeaderSinglePointerUInt16Variable");
    return 0;
  }
  bool_t writeHeaderSinglePointerInt32Variable(const String&, const int32_t*, bool_t&) override {
    unexpected("writeHeaderSinglePointerInt32Variable");
    return 0;
  }
  bool_t writeHeaderSinglePointerUInt32Variable(const String&, const uint32_t*, bool_t&) override {
    unexpected("writeHeaderSinglePointerUInt32Variable");
    return 0;
  }
  bool_t writeHeaderSinglePointerInt64Variable(const String&, const int64_t*, bool_t&) override {
    unexpected("writeHeaderSinglePointerInt64Variable");
    return 0;
  }
  bool_t writeHeaderSinglePointerUInt64Variable(const String&, const uint64_t*, bool_t&) override {
    unexpected("writeHeaderSinglePointerUInt64Variable");
    return 0;
  }
  bool_t writeHeaderSinglePointerFloatVariable(const String&, const float*, bool_t&) override {
    unexpected("writeHeaderSinglePointerFloatVariable");
    return 0;
  }
  bool_t writeHeaderSinglePointerDoubleVariable(const String&, const double*, bool_t&) override {
    unexpected("writeHeaderSinglePointerDoubleVariable");
    return 0;
  }
  bool_t writeHeaderSinglePointerStringVariable(const String&, const String*, bool_t&) override {
    unexpected("writeHeaderSinglePointerStringVariable");
    return 0;
  }
  // Boolean headers are not accepted by RecordingSerializer. A value that gains a boolean member
  // needs this function and writeSingleBooleanVariable replaced there.
  bool_t writeHeaderSingleBooleanVariable(const String&, const bool_t&, bool_t&) override {
    unexpected("writeHeaderSingleBooleanVariable");
    return 0;
  }
  bool_t writeHeaderSingleInt8Variable(const String&, const int8_t&, bool_t&) override {
    unexpected("writeHeaderSingleInt8Variable");
    return 0;
  }
  // One of the five header types that RecordingSerializer replaces; int32, int64, float and double
  // are the others. The remaining ones fail with their full name, which shows at once when a
  // member is written with the wrong width or sign.
  bool_t writeHeaderSingleUInt8Variable(const String&, const uint8_t&, bool_t&) override {
    unexpected("writeHeaderSingleUInt8Variable");
    return 0;
  }
  bool_t writeHeaderSingleInt16Variable(const String&, const int16_t&, bool_t&) override {
    unexpected("writeHeaderSingleInt16Variable");
    return 0;
  }
  bool_t writeHeaderSingleUInt16Variable(const String&, const uint16_t&, bool_t&) override {
    unexpected("writeHeaderSingleUInt16Variable");
    return 0;
  }
  bool_t writeHeaderSingleInt32Variable(const String&, const int32_t&, bool_t&) override {
    unexpected("writeHeaderSingleInt32Variable");
    return 0;
  }
  // An unsigned header for a signed member would end up here, since the int32 form alone is
  // replaced.
  bool_t writeHeaderSingleUInt32Variable(const String&, const uint32_t&, bool_t&) override {
    unexpected("writeHeaderSingleUInt32Variable");
    return 0;
  }
  bool_t writeHeaderSingleInt64Variable(const String&, const int64_t&, bool_t&) override {
    unexpected("writeHeaderSingleInt64Variable");
    return 0;
  }
  bool_t writeHeaderSingleUInt64Variable(const String&, const uint64_t&, bool_t&) override {
    unexpected("writeHeaderSingleUInt64Variable");
    return 0;
  }
  bool_t writeHeaderSingleFloatVariable(const String&, const float&, bool_t&) override {
    unexpected("writeHeaderSingleFloatVariable");
    return 0;
  }
  bool_t writeHeaderSingleDoubleVariable(const String&, const double&, bool_t&) override {
    unexpected("writeHeaderSingleDoubleVariable");
    return 0;
  }
  // Strings have no accepted form in RecordingSerializer, neither as header nor as value.
  bool_t writeHeaderSingleStringVariable(const String&, const String&, bool_t&) override {
    unexpected("writeHeaderSingleStringVariable");
    return 0;
  }
  // The count and the array pointer are not read, so even a wrong count does no harm in the stub
  // itself.
  bool_t writeHeaderMultipleBooleanVariables(const String&, uint32_t, const bool_t*, bool_t&) override {
    unexpected("writeHeaderMultipleBooleanVariables");
    return 0;
  }
  bool_t writeHeaderMultipleInt8Variables(const String&, uint32_t, const int8_t*, bool_t&) override {
    unexpected("writeHeaderMultipleInt8Variables");
    return 0;
  }
  bool_t writeHeaderMultipleUInt8Variables(const String&, uint32_t, const uint8_t*, bool_t&) override {
    unexpected("writeHeaderMultipleUInt8Variables");
    return 0;
  }
  bool_t writeHeaderMultipleInt16Variables(const String&, uint32_t, const int16_t*, bool_t&) override {
    unexpected("writeHeaderMultipleInt16Variables");
    return 0;
  }
  bool_t writeHeaderMultipleUInt16Variables(const String&, uint32_t, const uint16_t*, bool_t&) override {
    unexpected("writeHeaderMultipleUInt16Variables");
    return 0;
  }
  bool_t writeHeaderMultipleInt32Variables(const String&, uint32_t, const int32_t*, bool_t&) override {
    unexpected("writeHeaderMultipleInt32Variables");
    return 0;
  }
  bool_t writeHeaderMultipleUInt32Variables(const String&, uint32_t, const uint32_t*, bool_t&) override {
    unexpected("writeHeaderMultipleUInt32Variables");
    return 0;
  }
  bool_t writeHeaderMultipleInt64Variables(const String&, uint32_t, const int64_t*, bool_t&) override {
    unexpected("writeHeaderMultipleInt64Variables");
    return 0;
  }
  bool_t writeHeaderMultipleUInt64Variables(const String&, uint32_t, const uint64_t*, bool_t&) override {
    unexpected("writeHeaderMultipleUInt64Variables");
    return 0;
  }
  bool_t writeHeaderMultipleFloatVariables(const String&, uint32_t, const float*, bool_t&) override {
    unexpected("writeHeaderMultipleFloatVariables");
    return 0;
  }
  bool_t writeHeaderMultipleDoubleVariables(const String&, uint32_t, const double*, bool_t&) override {
    unexpected("writeHeaderMultipleDoubleVariables");
    return 0;
  }
  bool_t writeHeaderMultipleStringVariables(const String&, uint32_t, const String*, bool_t&) override {
    unexpected("writeHeaderMultipleStringVariables");
    return 0;
  }
  // From here on the value functions follow. They take an optional converter between text and
  // value, which the stubs do not call.
  bool_t writeSinglePointerBooleanVariable(const String&, const bool_t*, bool_t,
                                           SerializationConverter_FUNC<bool_t>) override {
    unexpected("writeSinglePointerBooleanVariable");
    return 0;
  }
  bool_t writeSinglePointerInt8Variable(const String&, const int8_t*, bool_t, bool_t,
                                        SerializationConverter_FUNC<int8_t>) override {
    unexpected("writeSinglePointerInt8Variable");
    return 0;
  }
  // Even for bytes, where the plain form accepts a converter, the pointer form is reported.
  bool_t writeSinglePointerUInt8Variable(const String&, const uint8_t*, bool_t, bool_t,
                                         SerializationConverter_FUNC<uint8_t>) override {
    unexpected("writeSinglePointerUInt8Variable");
    return 0;
  }
  bool_t writeSinglePointerInt16Variable(const String&, const int16_t*, bool_t, bool_t,
                                         SerializationConverter_FUNC<int16_t>) override {
    unexpected("writeSinglePointerInt16Variable");
    return 0;
  }
  bool_t writeSinglePointerUInt16Variable(const String&, const uint16_t*, bool_t, bool_t,
                                          SerializationConverter_FUNC<uint16_t>) override {
    unexpected("writeSinglePointerUInt16Variable");
    return 0;
  }
  bool_t writeSinglePointerInt32Variable(const String&, const int32_t*, bool_t, bool_t,
                                         SerializationConverter_FUNC<int32_t>) override {
    unexpected("writeSinglePointerInt32Variable");
    return 0;
  }
  bool_t writeSinglePointerUInt32Variable(const String&, const uint32_t*, bool_t, bool_t,
                                          SerializationConverter_FUNC<uint32_t>) override {
    unexpected("writeSinglePointerUInt32Variable");
    return 0;
  }
  bool_t writeSinglePointerInt64Variable(const String&, const int64_t*, bool_t, bool_t,
                                         SerializationConverter_FUNC<int64_t>) override {
    unexpected("writeSinglePointerInt64Variable");
    return 0;
  }
  bool_t writeSinglePointerUInt64Variable(const String&, const uint64_t*, bool_t, bool_t,
                                          SerializationConverter_FUNC<uint64_t>) override {
    unexpected("writeSinglePointerUInt64Variable");
    return 0;
  }
  bool_t writeSinglePointerFloatVariable(const String&, const float*, bool_t,
                                         SerializationConverter_FUNC<float>) override {
    unexpected("writeSinglePointerFloatVariable");
    return 0;
  }
  bool_t writeSinglePointerDoubleVariable(const String&, const double*, bool_t,
                                          SerializationConverter_FUNC<double>) override {
    unexpected("writeSinglePointerDoubleVariable");
    return 0;
  }
  bool_t writeSinglePointerStringVariable(const String&, const String*, bool_t,
                                          SerializationConverter_FUNC<String>) override {
    unexpected("writeSinglePointerStringVariable");
    return 0;
  }
  // Not replaced in RecordingSerializer, like its header counterpart.
  bool_t writeSingleBooleanVariable(const String&, const bool_t&, bool_t,
                                    SerializationConverter_FUNC<bool_t>) override {
    unexpected("writeSingleBooleanVariable");
    return 0;
  }
  bool_t writeSingleInt8Variable(const String&, const int8_t&, bool_t, bool_t,
                                 SerializationConverter_FUNC<int8_t>) override {
    unexpected("writeSingleInt8Variable");
    return 0;
  }
  // Replaced in RecordingSerializer, where it is the one write function that makes use of a
  // converter.
  bool_t writeSingleUInt8Variable(const String&, const uint8_t&, bool_t, bool_t,
                                  SerializationConverter_FUNC<uint8_t>) override {
    unexpected("writeSingleUInt8Variable");
    return 0;
  }
  bool_t writeSingleInt16Variable(const String&, const int16_t&, bool_t, bool_t,
                                  SerializationConverter_FUNC<int16_t>) override {
    unexpected("writeSingleInt16Variable");
    return 0;
  }
  bool_t writeSingleUInt16Variable(const String&, const uint16_t&, bool_t, bool_t,
                                   SerializationConverter_FUNC<uint16_t>) override {
    unexpected("writeSingleUInt16Variable");
    return 0;
  }
  bool_t writeSingleInt32Variable(const String&, const int32_t&, bool_t, bool_t,
                                  SerializationConverter_FUNC<int32_t>) override {
    unexpected("writeSingleInt32Variable");
    return 0;
  }
  // Writing a signed 32-bit member through the unsigned function gives the same digits for small
  // numbers; because this stub fails, the mix-up is noticed anyway.
  bool_t writeSingleUInt32Variable(const String&, const uint32_t&, bool_t, bool_t,
                                   SerializationConverter_FUNC<uint32_t>) override {
    unexpected("writeSingleUInt32Variable");
    return 0;
  }
  bool_t writeSingleInt64Variable(const String&, const int64_t&, bool_t, bool_t,
                                  SerializationConverter_FUNC<int64_t>) override {
    unexpected("writeSingleInt64Variable");
    return 0;
  }
  bool_t writeSingleUInt64Variable(const String&, const uint64_t&, bool_t, bool_t,
                                   SerializationConverter_FUNC<uint64_t>) override {
    unexpected("writeSingleUInt64Variable");
    return 0;
  }
  // Float and double lack the hexadecimal flag that the integer functions carry, so the overrides
  // below pass a fixed FALSE for it.
  bool_t writeSingleFloatVariable(const String&, const float&, bool_t, SerializationConverter_FUNC<float>) override {
    unexpected("writeSingleFloatVariable");
    return 0;
  }
  bool_t writeSingleDoubleVariable(const String&, const double&, bool_t, SerializationConverter_FUNC<double>) override {
    unexpected("writeSingleDoubleVariable");
    return 0;
  }
  bool_t writeSingleStringVariable(const String&, const String&, bool_t, SerializationConverter_FUNC<String>) override {
    unexpected("writeSingleStringVariable");
    return 0;
  }
  // The array forms are unexpected for each element type, so a value has to write its members one
  // by one under their own keys.
  bool_t writeMultipleBooleanVariables(const String&, uint32_t, const bool_t*, uint32_t) override {
    unexpected("writeMultipleBooleanVariables");
    return 0;
  }
  bool_t writeMultipleInt8Variables(const String&, uint32_t, const int8_t*, uint32_t, bool_t) override {
    unexpected("writeMultipleInt8Variables");
    return 0;
  }
  bool_t writeMultipleUInt8Variables(const String&, uint32_t, const uint8_t*, uint32_t, bool_t) override {
    unexpected("writeMultipleUInt8Variables");
    return 0;
  }
  bool_t writeMultipleInt16Variables(const String&, uint32_t, const int16_t*, uint32_t, bool_t) override {
    unexpected("writeMultipleInt16Variables");
    return 0;
  }
  bool_t writeMultipleUInt16Variables(const String&, uint32_t, const uint16_t*, uint32_t, bool_t) override {
    unexpected("writeMultipleUInt16Variables");
    return 0;
  }
  bool_t writeMultipleInt32Variables(const String&, uint32_t, const int32_t*, uint32_t, bool_t) override {
    unexpected("writeMultipleInt32Variables");
    return 0;
  }
  bool_t writeMultipleUInt32Variables(const String&, uint32_t, const uint32_t*, uint32_t, bool_t) override {
    unexpected("writeMultipleUInt32Variables");
    return 0;
  }
  bool_t writeMultipleInt64Variables(const String&, uint32_t, const int64_t*, uint32_t, bool_t) override {
    unexpected("writeMultipleInt64Variables");
    return 0;
  }
  bool_t writeMultipleUInt64Variables(const String&, uint32_t, const uint64_t*, uint32_t, bool_t) override {
    unexpected("writeMultipleUInt64Variables");
    return 0;
  }
  bool_t writeMultipleFloatVariables(const String&, uint32_t, const float*, uint32_t) override {
    unexpected("writeMultipleFloatVariables");
    return 0;
  }
  bool_t writeMultipleDoubleVariables(const String&, uint32_t, const double*, uint32_t) override {
    unexpected("writeMultipleDoubleVariables");
    return 0;
  }
  bool_t writeMultipleStringVariables(const String&, uint32_t, const String*, uint32_t) override {
    unexpected("writeMultipleStringVariables");
    return 0;
  }
  // A value object always has something to write, and neither a null object nor an empty variable
  // is accepted as a replacement for it.
  bool_t writeNullObject() override {
    unexpected("writeNullObject");
    return 0;
  }
  bool_t writeEmptyVariable() override {
    unexpected("writeEmptyVariable");
    return 0;
  }
  SerializerReserved* getSerializerReserved() const override {
    unexpected("getSerializerReserved");
    return nullptr;
  }
};

// The reading counterpart, with the same rule for stubs. The functions inherited from IObject are
// repeated here because the two interfaces are separate bases, so a change to that shared part has
// to be made in both classes.
class UnexpectedDeserializer : public IDeserializer {
 public:
  void copy(const IObject*) override { unexpected("copy"); }
  void copyUnsafe(const IObject*) override { unexpected("copyUnsafe"); }
  // As on the writing side, null is handed back once the failure is noted.
  IObject* clone() const override {
    unexpected("clone");
    return nullptr;
  }
  void clear() override { unexpected("clear"); }
  // Uses the same String object as the serializer stubs, since unused has one instance per type.
  const String& getClassName() const override {
    unexpected("getClassName");
    return unused<String>();
  }
  const String& getClassTemplateTypeName() const override {
    unexpected("getClassTemplateTypeName");
    return unused<String>();
  }
  VariableTypeEnum getClassTemplateTypeEnum() const override {
    unexpected("getClassTemplateTypeEnum");
    return VariableTypeEnum::ZOR_VARIABLE_NONE;
  }
  uint32_t getClassTemplateTypeSize() const override {
    unexpected("getClassTemplateTypeSize");
    return 0;
  }
  const GUID_t& getClassGUID() const override {
    unexpected("getClassGUID");
    return unused<GUID_t>();
  }
  // A caller that queries the type of its deserializer is told no, and the test fails whatever
  // branch it then takes.
  bool_t findClassGUID(const GUID_t&) const override {
    unexpected("findClassGUID");
    return 0;
  }
  IObject* findInterfaceObjectByClassGUID(const GUID_t&) const override {
    unexpected("findInterfaceObjectByClassGUID");
    return nullptr;
  }
  void collectResourceGUIDReferences(bool_t, HashMultiSet<String, GUID_t>&) const override {
    unexpected("collectResourceGUIDReferences");
  }
  void collectGUIDsWhereAvailable(bool_t, List<GUID_t>&) const override { unexpected("collectGUIDsWhereAvailable"); }
  void replaceGUIDsWhereAvailable(bool_t, HashMap<GUID_t, GUID_t>&) override {
    unexpected("replaceGUIDsWhereAvailable");
  }
  VariableReference* getVariableReference(const String&) override {
    unexpected("getVariableReference");
    return nullptr;
  }
  VariableReference* getVariableReferenceByPath(const String&) override {
    unexpected("getVariableReferenceByPath");
    return nullptr;
  }
  bool_t setVariableValue(const String&, VariableValue*) override {
    unexpected("setVariableValue");
    return 0;
  }
  bool_t setVariableValueByPath(const String&, VariableValue*) override {
    unexpected("setVariableValueByPath");
    return 0;
  }
  // Reading the deserializer itself from another one; the tested values are called the other way
  // round, with the deserializer as their argument.
  bool_t readSerialized(IDeserializer*) override {
    unexpected("readSerialized");
    return 0;
  }
  bool_t writeSerialized(ISerializer*, bool_t, bool_t&) override {
    unexpected("writeSerialized");
    return 0;
  }
  void clearGUID(bool_t) override { unexpected("clearGUID"); }
  const GUID_t& getGUID() const override {
    unexpected("getGUID");
    return unused<GUID_t>();
  }
  void regenerateGUIDsWhereAvailable(bool_t) override { unexpected("regenerateGUIDsWhereAvailable"); }
  void replaceGUIDsWithFakeCounterGUIDs(bool_t) override { unexpected("replaceGUIDsWithFakeCounterGUIDs"); }
  uint32_t getRefCount() const override {
    unexpected("getRefCount");
    return 0;
  }
  // As with the serializer, reading code may use the deserializer during the call but not keep a
  // counted reference to it.
  IObject* addRef() override {
    unexpected("addRef");
    return nullptr;
  }
  uint32_t release() override {
    unexpected("release");
    return 0;
  }
  bool_t isDirty() const override {
    unexpected("isDirty");
    return 0;
  }
  void setDirty(bool_t) override { unexpected("setDirty"); }
  bool_t isDeletePending() const override {
    unexpected("isDeletePending");
    return 0;
  }
  void setDeletePending() override { unexpected("setDeletePending"); }
  // No file is attached to a double; its input is the Document given to the constructor of
  // RecordingDeserializer.
  const String* getDeferredFile() const override {
    unexpected("getDeferredFile");
    return nullptr;
  }
  void setDeferredFile(const String&) override { unexpected("setDeferredFile"); }
  bool_t isDeferredFileReadOnly() const override {
    unexpected("isDeferredFileReadOnly");
    return 0;
  }
  void setDeferredFileReadOnly(bool_t) override { unexpected("setDeferredFileReadOnly"); }
  ICompressionInfo* getCompressionInfo(bool_t) const override {
    unexpected("getCompressionInfo");
    return nullptr;
  }
  void setCompressionInfo(ICompressionInfo*) override { unexpected("setCompressionInfo"); }
  IObject* getTLIObject() const override {
    unexpected("getTLIObject");
    return nullptr;
  }
  void setTLIObject(IObject*) override { unexpected("setTLIObject"); }
  IObject* queryInterfaceObject(const GUID_t&, IObject**) const override {
    unexpected("queryInterfaceObject");
    return nullptr;
  }
  ObjectReserved* getObjectReserved() const override {
    unexpected("getObjectReserved");
    return nullptr;
  }
  // The data pointer is not looked at. RecordingDeserializer has its document from construction
  // and needs no begin, and a value that opens or closes the input itself is reported.
  bool_t begin(const void*, size_t) override {
    unexpected("begin");
    return 0;
  }
  bool_t end() override {
    unexpected("end");
    return 0;
  }
  // Replaced in RecordingDeserializer. This version leaves the found flag unwritten and returns 0,
  // the same answer as for unreadable input.
  bool_t beginReadSingleVariable(const String&, bool_t&) override {
    unexpected("beginReadSingleVariable");
    return 0;
  }
  // Not replaced, so reading code has to name the nested value it expects and cannot ask for its
  // type.
  bool_t beginReadUnknownSingleVariable(const String&, String&) override {
    unexpected("beginReadUnknownSingleVariable");
    return 0;
  }
  void endReadSingleVariable() override { unexpected("endReadSingleVariable"); }
  // Object blocks are unexpected as on the writing side, so a value that is written as a variable
  // but read as an object fails here.
  bool_t beginReadSingleObject(const String&, bool_t&) override {
    unexpected("beginReadSingleObject");
    return 0;
  }
  void endReadSingleObject() override { unexpected("endReadSingleObject"); }
  // The found flag and the byte behind the pointer both stay as the caller left them.
  bool_t beginReadMultipleVariables(const String&, bool_t&, uint8_t*) override {
    unexpected("beginReadMultipleVariables");
    return 0;
  }
  void endReadMultipleVariables(uint8_t) override { unexpected("endReadMultipleVariables"); }
  // Reading by index is not offered by RecordingDeserializer, whose documents have named entries
  // without positions.
  bool_t beginReadSingleVariableItem(uint32_t, bool_t&) override {
    unexpected("beginReadSingleVariableItem");
    return 0;
  }
  bool_t beginReadUnknownSingleVariableItem(uint32_t, String&) override {
    unexpected("beginReadUnknownSingleVariableItem");
    return 0;
  }
  void endReadSingleVariableItem() override { unexpected("endReadSingleVariableItem"); }
  bool_t beginReadSingleObjectItem(uint32_t, bool_t&) override {
    unexpected("beginReadSingleObjectItem");
    return 0;
  }
  void endReadSingleObjectItem() override { unexpected("endReadSingleObjectItem"); }
  bool_t readNumberOfItems() override {
    unexpected("readNumberOfItems");
    return 0;
  }
  // There is no current object, so the answer is the shared String and says nothing about the
  // document.
  const String& getCurrentClassName() const override {
    unexpected("getCurrentClassName");
    return unused<String>();
  }
  const String& getCurrentClassGUID() const override {
    unexpected("getCurrentClassGUID");
    return unused<String>();
  }
  uint32_t getNumberOfItems() const override {
    unexpected("getNumberOfItems");
    return 0;
  }
  // Stays a failure in RecordingDeserializer: reading code has to find its values by key and must
  // not depend on the mode. On the writing side the same question is allowed.
  bool_t isBinary() const override {
    unexpected("isBinary");
    return 0;
  }
  bool_t isHeaderRequired() const override {
    unexpected("isHeaderRequired");
    return 0;
  }
  // A text without a key cannot come from a Document, where each text has a name.
  bool_t readSingleString(String&) override {
    unexpected("readSingleString");
    return 0;
  }
  const String& getWorkingDirectory() const override {
    unexpected("getWorkingDirectory");
    return unused<String>();
  }
  void setWorkingDirectory(const String&) override { unexpected("setWorkingDirectory"); }
  // In the pointer forms the pointer argument is a reference that a reader could redirect. The
  // stubs leave it alone and allocate nothing, so there is nothing for the caller to free.
  bool_t readSinglePointerBooleanVariable(const String&, bool_t&, bool_t*&,
                                          SerializationConverter_FUNC<bool_t>) override {
    unexpected("readSinglePointerBooleanVariable");
    return 0;
  }
  bool_t readSinglePointerInt8Variable(const String&, bool_t&, int8_t*&, SerializationConverter_FUNC<int8_t>) override {
    unexpected("readSinglePointerInt8Variable");
    return 0;
  }
  // The pointer form of the byte read stays unexpected, although the plain form is supported with
  // a converter.
  bool_t readSinglePointerUInt8Variable(const String&, bool_t&, uint8_t*&,
                                        SerializationConverter_FUNC<uint8_t>) override {
    unexpected("readSinglePointerUInt8Variable");
    return 0;
  }
  bool_t readSinglePointerInt16Variable(const String&, bool_t&, int16_t*&,
                                        SerializationConverter_FUNC<int16_t>) override {
    unexpected("readSinglePointerInt16Variable");
    return 0;
  }
  bool_t readSinglePointerUInt16Variable(const String&, bool_t&, uint16_t*&,
                                         SerializationConverter_FUNC<uint16_t>) override {
    unexpected("readSinglePointerUInt16Variable");
    return 0;
  }
  bool_t readSinglePointerInt32Variable(const String&, bool_t&, int32_t*&,
                                        SerializationConverter_FUNC<int32_t>) override {
    unexpected("readSinglePointerInt32Variable");
    return 0;
  }
  bool_t readSinglePointerUInt32Variable(const String&, bool_t&, uint32_t*&,
                                         SerializationConverter_FUNC<uint32_t>) override {
    unexpected("readSinglePointerUInt32Variable");
    return 0;
  }
  bool_t readSinglePointerInt64Variable(const String&, bool_t&, int64_t*&,
                                        SerializationConverter_FUNC<int64_t>) override {
    unexpected("readSinglePointerInt64Variable");
    return 0;
  }
  bool_t readSinglePointerUInt64Variable(const String&, bool_t&, uint64_t*&,
                                         SerializationConverter_FUNC<uint64_t>) override {
    unexpected("readSinglePointerUInt64Variable");
    return 0;
  }
  bool_t readSinglePointerFloatVariable(const String&, bool_t&, float*&, SerializationConverter_FUNC<float>) override {
    unexpected("readSinglePointerFloatVariable");
    return 0;
  }
  bool_t readSinglePointerDoubleVariable(const String&, bool_t&, double*&,
                                         SerializationConverter_FUNC<double>) override {
    unexpected("readSinglePointerDoubleVariable");
    return 0;
  }
  bool_t readSinglePointerStringVariable(const String&, bool_t&, String*&,
                                         SerializationConverter_FUNC<String>) override {
    unexpected("readSinglePointerStringVariable");
    return 0;
  }
  // A boolean member would need this function replaced in RecordingDeserializer before its value
  // could be read.
  bool_t readSingleBooleanVariable(const String&, bool_t&, bool_t&, SerializationConverter_FUNC<bool_t>) override {
    unexpected("readSingleBooleanVariable");
    return 0;
  }
  bool_t readSingleInt8Variable(const String&, bool_t&, int8_t&, SerializationConverter_FUNC<int8_t>) override {
    unexpected("readSingleInt8Variable");
    return 0;
  }
  // One of the five replaced reads, matching the five types that the recording serializer writes:
  // uint8, int32, int64, float and double.
  bool_t readSingleUInt8Variable(const String&, bool_t&, uint8_t&, SerializationConverter_FUNC<uint8_t>) override {
    unexpected("readSingleUInt8Variable");
    return 0;
  }
  bool_t readSingleInt16Variable(const String&, bool_t&, int16_t&, SerializationConverter_FUNC<int16_t>) override {
    unexpected("readSingleInt16Variable");
    return 0;
  }
  bool_t readSingleUInt16Variable(const String&, bool_t&, uint16_t&, SerializationConverter_FUNC<uint16_t>) override {
    unexpected("readSingleUInt16Variable");
    return 0;
  }
  bool_t readSingleInt32Variable(const String&, bool_t&, int32_t&, SerializationConverter_FUNC<int32_t>) override {
    unexpected("readSingleInt32Variable");
    return 0;
  }
  // As for writing, the unsigned form fails, so a member read with another type than it is written
  // with is noticed.
  bool_t readSingleUInt32Variable(const String&, bool_t&, uint32_t&, SerializationConverter_FUNC<uint32_t>) override {
    unexpected("readSingleUInt32Variable");
    return 0;
  }
  bool_t readSingleInt64Variable(const String&, bool_t&, int64_t&, SerializationConverter_FUNC<int64_t>) override {
    unexpected("readSingleInt64Variable");
    return 0;
  }
  bool_t readSingleUInt64Variable(const String&, bool_t&, uint64_t&, SerializationConverter_FUNC<uint64_t>) override {
    unexpected("readSingleUInt64Variable");
    return 0;
  }
  bool_t readSingleFloatVariable(const String&, bool_t&, float&, SerializationConverter_FUNC<float>) override {
    unexpected("readSingleFloatVariable");
    return 0;
  }
  bool_t readSingleDoubleVariable(const String&, bool_t&, double&, SerializationConverter_FUNC<double>) override {
    unexpected("readSingleDoubleVariable");
    return 0;
  }
  // Document stores its values as text, yet a direct read of a string is still not accepted.
  bool_t readSingleStringVariable(const String&, bool_t&, String&, SerializationConverter_FUNC<String>) override {
    unexpected("readSingleStringVariable");
    return 0;
  }
  // The buffer and its length belong to the caller, and no element is written.
  bool_t readMultipleBooleanVariables(const String&, bool_t&, uint32_t, bool_t*,
                                      SerializationConverter_FUNC<bool_t>) override {
    unexpected("readMultipleBooleanVariables");
    return 0;
  }
  bool_t readMultipleInt8Variables(const String&, bool_t&, uint32_t, int8_t*,
                                   SerializationConverter_FUNC<int8_t>) override {
    unexpected("readMultipleInt8Variables");
    return 0;
  }
  bool_t readMultipleUInt8Variables(const String&, bool_t&, uint32_t, uint8_t*,
                                    SerializationConverter_FUNC<uint8_t>) override {
    unexpected("readMultipleUInt8Variables");
    return 0;
  }
  bool_t readMultipleInt16Variables(const String&, bool_t&, uint32_t, int16_t*,
                                    SerializationConverter_FUNC<int16_t>) override {
    unexpected("readMultipleInt16Variables");
    return 0;
  }
  bool_t readMultipleUInt16Variables(const String&, bool_t&, uint32_t, uint16_t*,
                                     SerializationConverter_FUNC<uint16_t>) override {
    unexpected("readMultipleUInt16Variables");
    return 0;
  }
  bool_t readMultipleInt32Variables(const String&, bool_t&, uint32_t, int32_t*,
                                    SerializationConverter_FUNC<int32_t>) override {
    unexpected("readMultipleInt32Variables");
    return 0;
  }
  bool_t readMultipleUInt32Variables(const String&, bool_t&, uint32_t, uint32_t*,
                                     SerializationConverter_FUNC<uint32_t>) override {
    unexpected("readMultipleUInt32Variables");
    return 0;
  }
  bool_t readMultipleInt64Variables(const String&, bool_t&, uint32_t, int64_t*,
                                    SerializationConverter_FUNC<int64_t>) override {
    unexpected("readMultipleInt64Variables");
    return 0;
  }
  bool_t readMultipleUInt64Variables(const String&, bool_t&, uint32_t, uint64_t*,
                                     SerializationConverter_FUNC<uint64_t>) override {
    unexpected("readMultipleUInt64Variables");
    return 0;
  }
  bool_t readMultipleFloatVariables(const String&, bool_t&, uint32_t, float*,
                                    SerializationConverter_FUNC<float>) override {
    unexpected("readMultipleFloatVariables");
    return 0;
  }
  bool_t readMultipleDoubleVariables(const String&, bool_t&, uint32_t, double*,
                                     SerializationConverter_FUNC<double>) override {
    unexpected("readMultipleDoubleVariables");
    return 0;
  }
  bool_t readMultipleStringVariables(const String&, bool_t&, uint32_t, String*,
                                     SerializationConverter_FUNC<String>) override {
    unexpected("readMultipleStringVariables");
    return 0;
  }
  // The overload for a growing Array. It reports the same name as the one for a fixed buffer, so
  // the message does not tell which of the two was called.
  bool_t readMultipleBooleanVariables(const String&, bool_t&, Array<bool_t>&,
                                      SerializationConverter_FUNC<bool_t>) override {
    unexpected("readMultipleBooleanVariables");
    return 0;
  }
  bool_t readMultipleInt8Variables(const String&, bool_t&, Array<int8_t>&,
                                   SerializationConverter_FUNC<int8_t>) override {
    unexpected("readMultipleInt8Variables");
    return 0;
  }
  bool_t readMultipleUInt8Variables(const String&, bool_t&, Array<uint8_t>&,
                                    SerializationConverter_FUNC<uint8_t>) override {
    unexpected("readMultipleUInt8Variables");
    return 0;
  }
  bool_t readMultipleInt16Variables(const String&, bool_t&, Array<int16_t>&,
                                    SerializationConverter_FUNC<int16_t>) override {
    unexpected("readMultipleInt16Variables");
    return 0;
  }
  bool_t readMultipleUInt16Variables(const String&, bool_t&, Array<uint16_t>&,
                                     SerializationConverter_FUNC<uint16_t>) override {
    unexpected("readMultipleUInt16Variables");
    return 0;
  }
  bool_t readMultipleInt32Variables(const String&, bool_t&, Array<int32_t>&,
                                    SerializationConverter_FUNC<int32_t>) override {
    unexpected("readMultipleInt32Variables");
    return 0;
  }
  bool_t readMultipleUInt32Variables(const String&, bool_t&, Array<uint32_t>&,
                                     SerializationConverter_FUNC<uint32_t>) override {
    unexpected("readMultipleUInt32Variables");
    return 0;
  }
  bool_t readMultipleInt64Variables(const String&, bool_t&, Array<int64_t>&,
                                    SerializationConverter_FUNC<int64_t>) override {
    unexpected("readMultipleInt64Variables");
    return 0;
  }
  bool_t readMultipleUInt64Variables(const String&, bool_t&, Array<uint64_t>&,
                                     SerializationConverter_FUNC<uint64_t>) override {
    unexpected("readMultipleUInt64Variables");
    return 0;
  }
  // The array is neither resized nor cleared before the stub returns.
  bool_t readMultipleFloatVariables(const String&, bool_t&, Array<float>&,
                                    SerializationConverter_FUNC<float>) override {
    unexpected("readMultipleFloatVariables");
    return 0;
  }
  bool_t readMultipleDoubleVariables(const String&, bool_t&, Array<double>&,
                                     SerializationConverter_FUNC<double>) override {
    unexpected("readMultipleDoubleVariables");
    return 0;
  }
  bool_t readMultipleStringVariables(const String&, bool_t&, Array<String>&,
                                     SerializationConverter_FUNC<String>) override {
    unexpected("readMultipleStringVariables");
    return 0;
  }
  DeserializerReserved* getDeserializerReserved() const override {
    unexpected("getDeserializerReserved");
    return nullptr;
  }
};

// Makes a number readable in a call text. T must be a type that accepts a unary plus and stream
// output.
template <typename T>
std::string numberText(T p_value) {
  std::ostringstream text;
  // The plus promotes a uint8_t to int; without it the stream would print a character, so 65 would
  // come out as the letter A. Floating point numbers use the stream's default of six significant
  // digits: 2.5 gives 2.5, but 1234567.0 gives 1.23457e+06, so tests should pick short values.
  text << +p_value;
  return text.str();
}

// Replaces the stubs a layout value may use while writing and turns each call into one entry of
// m_calls. Keyed writes go through record, which can refuse them; describe builds the text of the
// plain values. Calls not replaced here keep the failing behaviour of the base class.
class RecordingSerializer : public UnexpectedSerializer {
 public:
  // p_binary: raw and zbf behaviour; p_describesTypes: zbf's structure descriptions (a type is
  // described the first time it is asked for).
  explicit RecordingSerializer(bool p_binary, bool p_describesTypes = false)
      : m_binary(p_binary), m_describesTypes(p_describesTypes) {}

  // Grows over the whole life of the object and is never cleared here; a test compares it as a
  // whole, so both the order and any additional call count.
  std::vector<std::string> m_calls;
  // A key whose write (or whose variable's opening) is refused.
  std::string m_refusedKey;

  // Written out as TRUE or FALSE because the interface uses bool_t, not the language's bool.
  bool_t isBinary() const override { return m_binary ? TRUE : FALSE; }

  // TRUE asks the caller to describe the members of the type, FALSE tells it to go on without a
  // description. With descriptions on, the first request for a type T records describe T and later
  // ones known T; with descriptions off, each request records known T.
  bool_t beginWriteHeaderStructure(const String& p_typeName) override {
    const std::string type = p_typeName.getData();
    if (!m_describesTypes || m_describedTypes.count(type) != 0) {
      m_calls.push_back("known " + type);
      return FALSE;
    }
    // Remembered before the caller writes the first member, so that a request for the same type
    // from within its own description already counts as known.
    m_describedTypes.insert(type);
    m_calls.push_back("describe " + type);
    return TRUE;
  }
  // Carries no type name; with nested descriptions it closes the one opened last.
  void endWriteHeaderStructure() override { m_calls.push_back("described"); }
  // Records the name, the two type numbers in decimal and the type name. Numbers 3 and 0 with the
  // name x and the type T would give header x 3 0 T.
  bool_t writeHeaderVariable(const String& p_name, uint8_t p_type, uint8_t p_itemType,
                             const String& p_typeName) override {
    return record("header " + std::string(p_name.getData()) + " " + numberText(p_type) + " " + numberText(p_itemType) +
                      " " + p_typeName.getData(),
                  p_name);
  }
  // The header forms record kind and key but not the value, as a header describes a member and not
  // its content. The bool_t reference is not written either, so the caller has to initialise it.
  bool_t writeHeaderSingleUInt8Variable(const String& p_name, const uint8_t&, bool_t&) override {
    return record("header uint8 " + std::string(p_name.getData()), p_name);
  }
  // The kind is part of the text, so a header of another type than expected shows up as a
  // different entry.
  bool_t writeHeaderSingleInt32Variable(const String& p_name, const int32_t&, bool_t&) override {
    return record("header int32 " + std::string(p_name.getData()), p_name);
  }
  bool_t writeHeaderSingleInt64Variable(const String& p_name, const int64_t&, bool_t&) override {
    return record("header int64 " + std::string(p_name.getData()), p_name);
  }
  bool_t writeHeaderSingleFloatVariable(const String& p_name, const float&, bool_t&) override {
    return record("header float " + std::string(p_name.getData()), p_name);
  }
  bool_t writeHeaderSingleDoubleVariable(const String& p_name, const double&, bool_t&) override {
    return record("header double " + std::string(p_name.getData()), p_name);
  }

  // The flag just chooses the first word, so that opening a block in a declaration can be told
  // from opening it for data. When the key is refused neither word is recorded, and the FALSE
  // result means no block is open.
  bool_t beginWriteSingleVariable(const String& p_name, bool_t p_declaration) override {
    return record(std::string(p_declaration ? "declare " : "begin ") + p_name.getData(), p_name);
  }
  // Recorded without a key, so a missing or additional end is visible through its place in the
  // list. It is logged even after a refused opening, which reveals code that closes a block it
  // never opened.
  void endWriteSingleVariable() override { m_calls.push_back("end"); }

  // Binary mode records the number even if a converter is passed. In text mode the converter may
  // replace it: the byte 2 with an x anchor converter gives uint8 xAnchor=CENTER, in binary mode
  // uint8 xAnchor=2.
  bool_t writeSingleUInt8Variable(const String& p_name, const uint8_t& p_value, bool_t p_hexadecimal,
                                  bool_t p_attribute, SerializationConverter_FUNC<uint8_t> p_converter) override {
    // The decimal text is the fallback. It stays when there is no converter or when the converter
    // does not know the value, as with 200 for an anchor.
    std::string text = numberText(p_value);
    if (!m_binary && p_converter != nullptr) {
      String name;
      // The converter wants a non-const reference, but the caller's value is const, so it works on
      // a copy.
      uint8_t value = p_value;
      if (p_converter(name, value, FALSE)) {
        text = name.getData();
      }
    }
    return record(describe("uint8", p_name, text, p_hexadecimal, p_attribute), p_name);
  }
  bool_t writeSingleInt32Variable(const String& p_name, const int32_t& p_value, bool_t p_hexadecimal,
                                  bool_t p_attribute, SerializationConverter_FUNC<int32_t> p_converter) override {
    // Enum members are bytes, so a converter on any of the wider types counts as an error; the
    // call is recorded nevertheless.
    EXPECT_EQ(p_converter, nullptr);
    return record(describe("int32", p_name, numberText(p_value), p_hexadecimal, p_attribute), p_name);
  }
  bool_t writeSingleInt64Variable(const String& p_name, const int64_t& p_value, bool_t p_hexadecimal,
                                  bool_t p_attribute, SerializationConverter_FUNC<int64_t> p_converter) override {
    EXPECT_EQ(p_converter, nullptr);
    return record(describe("int64", p_name, numberText(p_value), p_hexadecimal, p_attribute), p_name);
  }
  bool_t writeSingleFloatVariable(const String& p_name, const float& p_value, bool_t p_attribute,
                                  SerializationConverter_FUNC<float> p_converter) override {
    EXPECT_EQ(p_converter, nullptr);
    // No hexadecimal option exists for float, hence the fixed FALSE; describe can then never add
    // the hex mark.
    return record(describe("float", p_name, numberText(p_value), FALSE, p_attribute), p_name);
  }
  bool_t writeSingleDoubleVariable(const String& p_name, const double& p_value, bool_t p_attribute,
                                   SerializationConverter_FUNC<double> p_converter) override {
    EXPECT_EQ(p_converter, nullptr);
    return record(describe("double", p_name, numberText(p_value), FALSE, p_attribute), p_name);
  }

 private:
  // Values go out as properties with decimal numbers; anything else is marked.
  static std::string describe(const char* p_kind, const String& p_name, const std::string& p_text, bool_t p_hexadecimal,
                              bool_t p_attribute) {
    // The usual decimal property gives float x=2.5. The marks are appended in a fixed order, so a
    // byte a of 255 that is hexadecimal and not an attribute gives uint8 a=255 hex child.
    std::string call = std::string(p_kind) + " " + p_name.getData() + "=" + p_text;
    if (p_hexadecimal) {
      call += " hex";
    }
    // The mark stands for the missing attribute flag, so the ordinary case stays short and the
    // exception catches the eye.
    if (!p_attribute) {
      call += " child";
    }
    return call;
  }
  // Common exit of the keyed calls. It appends one entry and returns what the caller passes on as
  // its own result, so a test can check how a value reacts to a failed write.
  bool_t record(const std::string& p_call, const String& p_name) {
    // Compares the key alone, without its path: refusing x refuses the x of each nested value, in
    // the header as well as in the data. The test for refusal comes first, so a refused call is
    // not also listed as done.
    if (m_refusedKey == p_name.getData()) {
      m_calls.push_back("refused " + m_refusedKey);
      return FALSE;
    }
    m_calls.push_back(p_call);
    return TRUE;
  }

  bool m_binary;
  bool m_describesTypes;
  // Holds the type names already described and lives as long as the serializer, so a new
  // serializer describes them again.
  std::set<std::string> m_describedTypes;
};

// A document as the text readers see it: named texts and named child documents.
struct Document {
  // Texts and child documents are kept apart: the same key may exist in both, and reading a number
  // does not find a child of that name, nor the other way round.
  std::map<std::string, std::string> m_values;
  std::map<std::string, Document> m_children;

  // Replaces the text if the key is already there. It returns the document itself, so several
  // settings can be chained.
  Document& set(const std::string& p_key, const std::string& p_text) {
    m_values[p_key] = p_text;
    return *this;
  }
  // Creates an empty child on the first call, and such a child counts as found when read. It
  // returns the child and not this document, so a chained set goes into the child. The reference
  // stays valid when further children are added, because a std::map does not move its elements.
  Document& child(const std::string& p_key) { return m_children[p_key]; }
};

// Answers keyed reads from the document and logs each key before looking it up. Nested values are
// followed by m_path: a successful begin steps down, end steps up, and each read looks just in the
// document at the end of the path. Keys are not resolved in outer documents.
class RecordingDeserializer : public UnexpectedDeserializer {
 public:
  // Reads from its own copy of the document.
  explicit RecordingDeserializer(const Document& p_document) : m_document(p_document), m_path{&m_document} {}

  // Holds begin, read and end entries in order. Absent keys are listed too, since the request
  // itself is what gets recorded.
  std::vector<std::string> m_calls;
  // A key whose read fails as unreadable input.
  std::string m_failingKey;

  // Has three outcomes. Unreadable input returns FALSE and leaves the found flag alone; an absent
  // child returns TRUE with the flag FALSE; a present one returns TRUE with the flag TRUE and
  // becomes the current document.
  bool_t beginReadSingleVariable(const String& p_name, bool_t& p_found) override {
    const std::string key = p_name.getData();
    // Logged before the failure check, so the failing key appears in the list as a normal request.
    // The serializer, by contrast, marks a refused key in its entry.
    m_calls.push_back("begin " + key);
    if (key == m_failingKey) {
      return FALSE;
    }
    // Looks at the child documents alone; a text stored under the same key does not count as a
    // nested value.
    const std::map<std::string, Document>& children = m_path.back()->m_children;
    const auto child = children.find(key);
    p_found = child != children.end() ? TRUE : FALSE;
    if (p_found) {
      // Points straight into the map. That is fine because the document is not changed after
      // construction, so the node stays where it is.
      m_path.push_back(&child->second);
    }
    // Absence is no error: the caller learns of it from the flag and can keep its defaults.
    return TRUE;
  }
  // Must be called exactly once for each begin that set the flag to TRUE, and not after one that
  // found nothing. An additional call would remove the enclosing document, in the end even the
  // root, and the next read needs at least one entry in the path.
  void endReadSingleVariable() override {
    m_calls.push_back("end");
    m_path.pop_back();
  }

  // The converter first, then the number with automatic base, keeping the low byte.
  bool_t readSingleUInt8Variable(const String& p_name, bool_t& p_found, uint8_t& p_value,
                                 SerializationConverter_FUNC<uint8_t> p_converter) override {
    // Stays null unless lookUp finds the key, which is what separates absent from present further
    // down.
    const std::string* text = nullptr;
    if (!lookUp(p_name, p_found, text)) {
      return FALSE;
    }
    // When the key is absent the value is not touched, so the caller's default survives although
    // the result is TRUE.
    if (text != nullptr) {
      String name(text->c_str());
      // The converter gets a copy, so whatever it does to the byte before giving up does not reach
      // p_value.
      uint8_t value = p_value;
      // Names take precedence over numbers. Without a converter, or if it rejects the text, the
      // number parsing below decides.
      if (p_converter != nullptr && p_converter(name, value, TRUE)) {
        p_value = value;
      } else {
        // Base 0 follows the prefix: 10 gives 10, 0x10 gives 16 and 010 gives 8. The cast keeps
        // the low byte, so 300 becomes 44. A text that does not start with a number, for example
        // an unknown name, gives 0 and still counts as read.
        p_value = static_cast<uint8_t>(std::strtoul(text->c_str(), nullptr, 0));
      }
    }
    return TRUE;
  }
  // The converter is ignored here and in the other wide reads; unlike the serializer, this side
  // does not check that it is null.
  bool_t readSingleInt32Variable(const String& p_name, bool_t& p_found, int32_t& p_value,
                                 SerializationConverter_FUNC<int32_t>) override {
    return readNumber(p_name, p_found, p_value);
  }
  bool_t readSingleInt64Variable(const String& p_name, bool_t& p_found, int64_t& p_value,
                                 SerializationConverter_FUNC<int64_t>) override {
    return readNumber(p_name, p_found, p_value);
  }
  // The type of p_value selects how readNumber parses the text, so the same text 2.5 is read as
  // 2.5 here but as 2 by the int32 function.
  bool_t readSingleFloatVariable(const String& p_name, bool_t& p_found, float& p_value,
                                 SerializationConverter_FUNC<float>) override {
    return readNumber(p_name, p_found, p_value);
  }
  bool_t readSingleDoubleVariable(const String& p_name, bool_t& p_found, double& p_value,
                                  SerializationConverter_FUNC<double>) override {
    return readNumber(p_name, p_found, p_value);
  }

 private:
  // Shared first step of the typed reads. FALSE means unreadable input, with both outputs
  // untouched. TRUE sets both: the flag, and a pointer to the text or null if the key is absent.
  bool_t lookUp(const String& p_name, bool_t& p_found, const std::string*& p_text) {
    const std::string key = p_name.getData();
    m_calls.push_back("read " + key);
    // Compared by key alone, so the failure strikes at whatever depth the key is first asked for,
    // even if the document has no such entry.
    if (key == m_failingKey) {
      return FALSE;
    }
    // The last entry of the path is the current document. It is the root until a nested value has
    // been opened.
    const std::map<std::string, std::string>& values = m_path.back()->m_values;
    const auto value = values.find(key);
    p_found = value != values.end() ? TRUE : FALSE;
    // Points into the deserializer's own document and needs no release; it is valid as long as
    // that object lives.
    p_text = p_found ? &value->second : nullptr;
    return TRUE;
  }
  // Reads the wider types with stream extraction, which is decimal for integers, unlike the
  // automatic base of the byte read: for an int32 the text 0x10 stops at the x and gives 0.
  template <typename T>
  bool_t readNumber(const String& p_name, bool_t& p_found, T& p_value) {
    const std::string* text = nullptr;
    // Passes the failure on before the value is touched, so a caller can check that an unreadable
    // key left its member unchanged.
    if (!lookUp(p_name, p_found, text)) {
      return FALSE;
    }
    if (text != nullptr) {
      std::istringstream stream(*text);
      // Reads as far as the text fits and ignores the rest. If it holds no number, extraction
      // stores 0, and an integer out of range becomes the nearest limit. Neither case turns the
      // result into FALSE; that is reserved for m_failingKey.
      stream >> p_value;
    }
    return TRUE;
  }

  // A copy, so changes a test makes to its own document after construction have no effect, and a
  // temporary can be passed in.
  Document m_document;
  // The chain of open documents from the root to the current one. Its pointers refer into
  // m_document of this same object, and the root entry set by the constructor has to remain in
  // place for each lookup.
  std::vector<const Document*> m_path;
};

}  // namespace zor_layout_test
