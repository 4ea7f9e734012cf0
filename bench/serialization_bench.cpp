// The raw and zbf object formats side by side with memcpy of the same bytes, in one run: an object
// with one 8 MB byte-array field, and an object holding 10,000 small objects, each written to a
// new document and read back into a new copy; the object document also zbf against raw. The memcpy half makes the same new copy of the
// document's bytes (a fresh buffer, the copy, the buffer given back), which is the least any
// format can do. The same objects are also packed and unpacked by msgpack-c, the reference a
// general binary format sets: each item as a class name, the 16 GUID bytes and its three fields,
// read back into new objects of the same class.
#include <benchmark/benchmark.h>
#include <msgpack.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "zor_common/base/guid.h"
#include "zor_common/containers/array.h"
#include "zor_common/application/application_data.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/runtime/core_module.h"
#include "zor_core/serialization/raw_deserializer.h"
#include "zor_core/serialization/raw_serializer.h"
#include "zor_core/serialization/zbf_deserializer.h"
#include "zor_core/serialization/zbf_serializer.h"

namespace {

using zor::Array;
using zor::bool_t;
using zor::IDeserializer;
using zor::ISerializer;
using zor::String;

// The three ids differ only in their last byte. The item's id is also written into the documents
// once for each item: as text through String::newFromGUID in ItemsLevel, as raw bytes in
// packObjectArray.
constexpr zor::GUID_t BYTES_OBJECT_GUID = zor_makeGUID("2f4c8a10-5d3e-4b71-9c26-7e0a1b3d5f01");
constexpr zor::GUID_t ITEM_OBJECT_GUID = zor_makeGUID("2f4c8a10-5d3e-4b71-9c26-7e0a1b3d5f02");
constexpr zor::GUID_t ITEMS_OBJECT_GUID = zor_makeGUID("2f4c8a10-5d3e-4b71-9c26-7e0a1b3d5f03");

// 8,388,608 bytes, which fits the uint32_t counts that writeSerialized_This and packByteArray cast
// the array's size to.
const size_t BYTE_ARRAY_SIZE = 8 * 1024 * 1024;

// The field names, made once, as the framework's objects keep theirs.
struct Keys {
  // The header pass, the value pass and the read of a field all take the same key object, so the
  // names in a document and the names looked up cannot drift apart.
  String m_bytes{"bytes"}, m_id{"id"}, m_value{"value"}, m_name{"name"}, m_items{"items"};
};

// The strings are built on the first call. That call comes while a fixture writes its documents,
// before a write loop starts, so the timed writes pay only for the check that the static exists.
const Keys& getKeys() {
  static const Keys s_keys;
  return s_keys;
}

const uint32_t ITEM_COUNT = 10000;


// One byte-array field.
struct BytesLevel {
  ZOR_CLASS_IDENTITY("BenchBytesObject", BYTES_OBJECT_GUID)

  Array<uint8_t> m_bytes;

  void init_This() {}
  void release_This() { m_bytes.clear(); }
  void copy_This(const BytesLevel& p_src) { m_bytes.copy(&p_src.m_bytes); }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    bool_t found = FALSE;
    return p_deserializer->readMultipleUInt8Variables(getKeys().m_bytes, found, m_bytes, nullptr);
  }
  // Called once for each pass of writeOnce: with p_header TRUE the field is described, with FALSE
  // its value is written. p_flag is handed on only in the header pass.
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t, bool_t p_header, bool_t& p_flag) {
    const uint32_t count = static_cast<uint32_t>(m_bytes.getSize());
    if (p_header) {
      return p_serializer->writeHeaderMultipleUInt8Variables(getKeys().m_bytes, count, m_bytes.getData(), p_flag);
    }
    return p_serializer->writeMultipleUInt8Variables(getKeys().m_bytes, count, m_bytes.getData(), 0, FALSE, nullptr);
  }
};

// The field and its read and write code live in BytesLevel. This class adds the clone, which must
// name the concrete type to create it, and access to the array.
class BytesObject : public zor::ObjectLevelT<BytesObject, zor::ObjectT<zor::IObject>, BytesLevel> {
 public:
  zor::IObject* clone() const override {
    BytesObject* copy = new BytesObject();
    copy->copyUnsafe(this);
    return copy;
  }
  // Returned by reference, so that makeBytesObject and unpackByteArray can resize and fill the
  // array in place without a second 8 MB copy.
  Array<uint8_t>& bytes() { return getLevel().m_bytes; }
};

// A small object as a collection holds many of: a number, a measure and a name.
struct ItemLevel {
  ZOR_CLASS_IDENTITY("BenchItemObject", ITEM_OBJECT_GUID)

  int32_t m_id = 0;
  double m_value = 0;
  String m_name;

  void init_This() {
    m_id = 0;
    m_value = 0;
  }
  // The numbers are reset in init_This and the name here.
  void release_This() { m_name = ""; }
  void copy_This(const ItemLevel& p_src) {
    m_id = p_src.m_id;
    m_value = p_src.m_value;
    m_name = p_src.m_name;
  }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    bool_t found = FALSE;
    // The fields are read in the order both write passes use: id, value, name. The chain stops at
    // the first failure, so a read that fails at the name may already have changed the id and the
    // value.
    return p_deserializer->readSingleInt32Variable(getKeys().m_id, found, m_id, nullptr) &&
           p_deserializer->readSingleDoubleVariable(getKeys().m_value, found, m_value, nullptr) &&
           p_deserializer->readSingleStringVariable(getKeys().m_name, found, m_name, nullptr);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t, bool_t p_header, bool_t& p_flag) {
    if (p_header) {
      // The same three fields in the same order as in the value pass below; a field added to one
      // pass has to be added to the other and to the read.
      return p_serializer->writeHeaderSingleInt32Variable(getKeys().m_id, m_id, p_flag) &&
             p_serializer->writeHeaderSingleDoubleVariable(getKeys().m_value, m_value, p_flag) &&
             p_serializer->writeHeaderSingleStringVariable(getKeys().m_name, m_name, p_flag);
    }
    return p_serializer->writeSingleInt32Variable(getKeys().m_id, m_id, FALSE, FALSE, nullptr) &&
           p_serializer->writeSingleDoubleVariable(getKeys().m_value, m_value, FALSE, nullptr) &&
           p_serializer->writeSingleStringVariable(getKeys().m_name, m_name, FALSE, nullptr);
  }
};

class ItemObject : public zor::ObjectLevelT<ItemObject, zor::ObjectT<zor::IObject>, ItemLevel> {
 public:
  zor::IObject* clone() const override {
    ItemObject* copy = new ItemObject();
    copy->copyUnsafe(this);
    return copy;
  }
  ItemLevel& fields() { return getLevel(); }
};

// An array of objects, each with its header, as the object collections write their members.
struct ItemsLevel {
  ZOR_CLASS_IDENTITY("BenchItemsObject", ITEMS_OBJECT_GUID)

  Array<ItemObject*> m_items;

  void init_This() {}
  // The array owns its items, so each is released before the pointers are dropped. Clearing
  // afterwards leaves the size at 0, and a second call then finds nothing to release.
  void release_This() {
    for (size_t i = 0; i < m_items.getSize(); ++i) {
      m_items[i]->release();
    }
    m_items.clear();
  }
  void copy_This(const ItemsLevel&) {}
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    bool_t found = FALSE;
    if (!p_deserializer->beginReadMultipleVariables(getKeys().m_items, found, nullptr)) {
      return FALSE;
    }
    const uint32_t count = p_deserializer->getNumberOfItems();
    for (uint32_t i = 0; i < count; ++i) {
      // Every item is written by the loop in writeSerialized_This, so an item reported as not
      // present fails the whole read and is not skipped.
      bool_t present = FALSE;
      if (!p_deserializer->beginReadSingleObjectItem(i, present) || !present) {
        return FALSE;
      }
      ItemObject* item = new ItemObject();
      // The item joins the array before it is read. If its read fails, the early return leaves it
      // with this object, and release_This releases it with the others. pushBack appends, so a
      // target that is read into again has to be emptied first, or 10,000 items would become
      // 20,000 on the second pass.
      m_items.pushBack(item);
      if (!item->readSerialized(p_deserializer)) {
        return FALSE;
      }
      p_deserializer->endReadSingleObjectItem();
    }
    p_deserializer->endReadMultipleVariables(255);
    return TRUE;
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t, bool_t p_header, bool_t& p_flag) {
    const uint32_t count = static_cast<uint32_t>(m_items.getSize());
    if (p_header) {
      // The header pass hands over the whole array in one call; only the value pass below goes
      // through the items one by one.
      return p_serializer->writeHeaderMultipleObjects<ItemObject>(getKeys().m_items, count, m_items.getData(), p_flag);
    }
    if (!p_serializer->beginWriteMultipleVariables(getKeys().m_items, count, 255)) {
      return FALSE;
    }
    // The class name and the GUID's text are fetched once for each write, outside the loop, so
    // that the text is not formed again for each of the 10,000 items.
    const String& className = ItemLevel::getLevelClassName();
    const String classGUID = String::newFromGUID(ItemLevel::getLevelClassGUID());
    for (uint32_t i = 0; i < count; ++i) {
      // The item's own object header is opened first, then its values are written with the header
      // flag FALSE. If opening fails, the || keeps the item from being written, and the item is
      // closed only when both steps succeeded.
      if (!p_serializer->beginWriteSingleObjectItem(i, className, classGUID) ||
          !m_items[i]->writeSerialized(p_serializer, FALSE, p_flag)) {
        return FALSE;
      }
      p_serializer->endWriteSingleObjectItem();
    }
    p_serializer->endWriteMultipleVariables();
    return TRUE;
  }
};

class ItemsObject : public zor::ObjectLevelT<ItemsObject, zor::ObjectT<zor::IObject>, ItemsLevel> {
 public:
  zor::IObject* clone() const override {
    ItemsObject* copy = new ItemsObject();
    copy->copyUnsafe(this);
    return copy;
  }
  // The owned pointers themselves: what a caller pushes here is released by
  // ItemsLevel::release_This, so the caller must not release it as well.
  Array<ItemObject*>& items() { return getLevel().m_items; }
};

// Fills the array with a fixed pattern, the same in every run: 7, 138, then 269 cut to 13. As 131
// is odd, all 256 byte values come up before the pattern repeats. The caller owns the returned
// object.
BytesObject* makeBytesObject() {
  BytesObject* object = new BytesObject();
  object->bytes().resize(BYTE_ARRAY_SIZE);
  for (size_t i = 0; i < BYTE_ARRAY_SIZE; ++i) {
    object->bytes()[i] = static_cast<uint8_t>(i * 131 + 7);
  }
  return object;
}

// Item 3 gets the id 3, the value 1.5 and the name "item 3". Halves are exact in a double, and the
// names run from 6 characters ("item 0") to 9 ("item 9999"). The items pass to the returned
// object, which the caller owns.
ItemsObject* makeItemsObject() {
  ItemsObject* object = new ItemsObject();
  for (uint32_t i = 0; i < ITEM_COUNT; ++i) {
    ItemObject* item = new ItemObject();
    item->fields().m_id = static_cast<int32_t>(i);
    item->fields().m_value = i * 0.5;
    item->fields().m_name = String::newFormatted("item %u", i);
    object->items().pushBack(item);
  }
  return object;
}

// One document of p_object in the format of serializer S: the header pass first when the format
// asks for one (zbf describes every structure before any value), then the values.
template <typename S>
bool_t writeOnce(S* p_serializer, zor::IObject* p_object) {
  // One flag serves both passes: what the header pass leaves in it is what the value pass starts
  // with.
  bool_t flag = FALSE;
  // Success leaves the serializer open, because its output is still to be taken: the caller reads
  // getOutputData and getOutputDataSize first and calls end() after that.
  if (!p_serializer->begin()) {
    return FALSE;
  }
  if (p_serializer->isHeaderRequired()) {
    if (!p_serializer->beginWriteHeader() || !p_object->writeSerialized(p_serializer, TRUE, flag)) {
      return FALSE;
    }
    p_serializer->endWriteHeader();
  }
  return p_object->writeSerialized(p_serializer, FALSE, flag);
}

// The document of p_object: the bytes a write produces, which the read side reads and the
// memcpy side copies.
template <typename S>
std::vector<uint8_t> writeDocument(zor::IObject* p_object) {
  // This serializer is used for one document only and released at once; the timed writes make
  // their own in writeFormat.
  S* serializer = new S();
  // The fixtures have nothing to measure without a document, so the process stops here and no
  // benchmark runs on an empty one.
  if (!writeOnce(serializer, p_object)) {
    std::abort();
  }
  // Copied out before end() and release(), so that the document does not depend on the
  // serializer's buffer.
  std::vector<uint8_t> document(serializer->getOutputData(),
                                serializer->getOutputData() + serializer->getOutputDataSize());
  serializer->end();
  serializer->release();
  return document;
}

// One serializer serves the whole run, so making and releasing it is not timed; each pass times
// begin, the write and end.
template <typename S>
void writeFormat(benchmark::State& p_state, zor::IObject* p_object) {
  S* serializer = new S();
  size_t size = 0;
  for (auto _ : p_state) {
    if (!writeOnce(serializer, p_object)) {
      // SkipWithError marks the run as failed but does not leave the loop, hence the break. The
      // serializer is still released below.
      p_state.SkipWithError("write failed");
      break;
    }
    // Makes the output count as used, so the compiler cannot drop the write as having no effect.
    benchmark::DoNotOptimize(serializer->getOutputData());
    // Taken while the document is still open. The object does not change between passes, so the
    // size of the last pass stands for all of them.
    size = serializer->getOutputDataSize();
    serializer->end();
  }
  serializer->release();
  // Counts the bytes of this format's own document, framing included. Two formats give different
  // sizes for the same object, so between formats the times compare directly and the bytes per
  // second do not.
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(size));
}

// Reads the same document into the same object on each pass and empties the object inside the
// timed part, as copyBytes has its free inside. The deserializer is made once, outside the loop.
template <typename D>
void readFormat(benchmark::State& p_state, const std::vector<uint8_t>& p_document, zor::IObject* p_object) {
  D* deserializer = new D();
  for (auto _ : p_state) {
    // The || keeps the object from being read when the document could not be opened.
    if (!deserializer->begin(p_document.data(), p_document.size()) || !p_object->readSerialized(deserializer)) {
      p_state.SkipWithError("read failed");
      break;
    }
    deserializer->end();
    benchmark::DoNotOptimize(p_object);
    // The object gives back what it read, as a new copy would when dropped.
    p_object->clear();
  }
  deserializer->release();
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(p_document.size()));
}

// The reference for both directions: a write and a read of the same document are compared with the
// same copy. Allocation and free are inside the loop, to match the object formats, which also
// build and drop their result.
void copyBytes(benchmark::State& p_state, const std::vector<uint8_t>& p_document) {
  for (auto _ : p_state) {
    void* copy = std::malloc(p_document.size());
    std::memcpy(copy, p_document.data(), p_document.size());
    benchmark::DoNotOptimize(copy);
    // Together with DoNotOptimize on the pointer this makes the copied bytes count as read, so the
    // memcpy cannot be removed although the buffer is freed unread.
    benchmark::ClobberMemory();
    std::free(copy);
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(p_document.size()));
}

// The object and its document in both formats.
struct ByteArrayFixture {
  // The comma operator runs installCore() before the object is made. Members are initialised in
  // the order they are declared, not in the order of this list, so m_object has to stay declared
  // first: the two documents are written from it.
  ByteArrayFixture()
      : m_object((installCore(), makeBytesObject())),
        m_raw(writeDocument<zor::RawSerializer>(m_object)),
        m_zbf(writeDocument<zor::ZbfSerializer>(m_object)) {}
  BytesObject* m_object;
  std::vector<uint8_t> m_raw;
  std::vector<uint8_t> m_zbf;
};

// Depends on the declaration order below just as ByteArrayFixture does: the object with its 10,000
// items first, then the documents written from it.
struct ObjectArrayFixture {
  ObjectArrayFixture()
      : m_object((installCore(), makeItemsObject())),
        m_raw(writeDocument<zor::RawSerializer>(m_object)),
        m_zbf(writeDocument<zor::ZbfSerializer>(m_object)) {}
  ItemsObject* m_object;
  std::vector<uint8_t> m_raw;
  std::vector<uint8_t> m_zbf;
};

// Made on first use and kept for the run.
const ByteArrayFixture& getByteArray() {
  // Held through a pointer that is not deleted, so no destructor of the fixture runs when the
  // process ends.
  static const ByteArrayFixture* s_fixture = new ByteArrayFixture();
  return *s_fixture;
}

const ObjectArrayFixture& getObjectArray() {
  static const ObjectArrayFixture* s_fixture = new ObjectArrayFixture();
  return *s_fixture;
}

// The fixture is fetched as an argument, before the loop in writeFormat starts, so building the
// object and its documents on first use is not timed.
void oursRawByteArrayWrite(benchmark::State& p_state) {
  writeFormat<zor::RawSerializer>(p_state, getByteArray().m_object);
}
void stdRawByteArrayWrite(benchmark::State& p_state) { copyBytes(p_state, getByteArray().m_raw); }

// Reads into a target of its own. The fixture's object is the source of the write benchmarks and
// must keep its contents, while readFormat empties its target after each pass.
void oursRawByteArrayRead(benchmark::State& p_state) {
  BytesObject* target = new BytesObject();
  readFormat<zor::RawDeserializer>(p_state, getByteArray().m_raw, target);
  target->release();
}
void stdRawByteArrayRead(benchmark::State& p_state) { copyBytes(p_state, getByteArray().m_raw); }

void oursRawObjectArrayWrite(benchmark::State& p_state) {
  writeFormat<zor::RawSerializer>(p_state, getObjectArray().m_object);
}
void stdRawObjectArrayWrite(benchmark::State& p_state) { copyBytes(p_state, getObjectArray().m_raw); }

void oursRawObjectArrayRead(benchmark::State& p_state) {
  ItemsObject* target = new ItemsObject();
  readFormat<zor::RawDeserializer>(p_state, getObjectArray().m_raw, target);
  target->release();
}
void stdRawObjectArrayRead(benchmark::State& p_state) { copyBytes(p_state, getObjectArray().m_raw); }

// zbf: a message with the byte-array field against memcpy of its bytes, and the object document
// against the same document in raw (the "std" half of these two pairs is the raw format).
void oursZbfByteArrayWrite(benchmark::State& p_state) {
  writeFormat<zor::ZbfSerializer>(p_state, getByteArray().m_object);
}
// Copies the zbf document, not the raw one, so both halves of the pair handle the same number of
// bytes.
void stdZbfByteArrayWrite(benchmark::State& p_state) { copyBytes(p_state, getByteArray().m_zbf); }

void oursZbfByteArrayRead(benchmark::State& p_state) {
  BytesObject* target = new BytesObject();
  readFormat<zor::ZbfDeserializer>(p_state, getByteArray().m_zbf, target);
  target->release();
}
void stdZbfByteArrayRead(benchmark::State& p_state) { copyBytes(p_state, getByteArray().m_zbf); }

void oursZbfObjectArrayWrite(benchmark::State& p_state) {
  writeFormat<zor::ZbfSerializer>(p_state, getObjectArray().m_object);
}
// The reference half is the complete raw write with its own serializer, not a memcpy, so this pair
// sets one format against the other.
void rawZbfObjectArrayWrite(benchmark::State& p_state) { oursRawObjectArrayWrite(p_state); }

void oursZbfObjectArrayRead(benchmark::State& p_state) {
  ItemsObject* target = new ItemsObject();
  readFormat<zor::ZbfDeserializer>(p_state, getObjectArray().m_zbf, target);
  target->release();
}
void rawZbfObjectArrayRead(benchmark::State& p_state) { oursRawObjectArrayRead(p_state); }

// msgpack-c on the same objects: the byte array as one bin value, and each item as an array of
// its class name, its GUID bytes, its number, measure and name, read back into new items.
void packByteArray(msgpack_sbuffer* p_buffer, BytesObject* p_object) {
  msgpack_packer packer;
  msgpack_packer_init(&packer, p_buffer, msgpack_sbuffer_write);
  const uint32_t count = static_cast<uint32_t>(p_object->bytes().getSize());
  // The bin header announces the length and the body must then supply exactly that many bytes,
  // hence one count for both. A length of 8,388,608 needs the 32-bit form, a type byte and four
  // length bytes, so the message is 8,388,613 bytes long.
  msgpack_pack_bin(&packer, count);
  msgpack_pack_bin_body(&packer, p_object->bytes().getData(), count);
}

void packObjectArray(msgpack_sbuffer* p_buffer, ItemsObject* p_object) {
  msgpack_packer packer;
  msgpack_packer_init(&packer, p_buffer, msgpack_sbuffer_write);
  const String& className = ItemLevel::getLevelClassName();
  const zor::GUID_t& classGUID = ItemLevel::getLevelClassGUID();
  const uint32_t count = static_cast<uint32_t>(p_object->items().getSize());
  msgpack_pack_array(&packer, count);
  for (uint32_t i = 0; i < count; ++i) {
    const ItemLevel& item = p_object->items()[i]->fields();
    // The count of the five values packed below; unpackObjectArray refuses an entry of another
    // length and finds the fields by their position, so the two functions have to change together.
    msgpack_pack_array(&packer, 5);
    msgpack_pack_str_with_body(&packer, className.getData(), className.getLength());
    msgpack_pack_bin_with_body(&packer, classGUID.m_bytes, sizeof(classGUID.m_bytes));
    // msgpack picks the shortest form for an integer: id 5 takes one byte, id 300 takes three. The
    // double below takes nine bytes whatever its value.
    msgpack_pack_int32(&packer, item.m_id);
    msgpack_pack_double(&packer, item.m_value);
    msgpack_pack_str_with_body(&packer, item.m_name.getData(), item.m_name.getLength());
  }
}

// O is deduced from the object and the packing function alike, so a function for the other object
// type does not compile.
template <typename O>
void msgpackWrite(benchmark::State& p_state, O* p_object, void (*p_pack)(msgpack_sbuffer*, O*)) {
  size_t size = 0;
  for (auto _ : p_state) {
    msgpack_sbuffer buffer;
    // Starts empty on each pass, so the growth of the buffer while packing is part of the time, as
    // is freeing it.
    msgpack_sbuffer_init(&buffer);
    p_pack(&buffer, p_object);
    benchmark::DoNotOptimize(buffer.data);
    // Read before the buffer is destroyed, since destroying it gives up its contents.
    size = buffer.size;
    msgpack_sbuffer_destroy(&buffer);
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(size));
}

template <typename O>
std::vector<uint8_t> msgpackDocument(O* p_object, void (*p_pack)(msgpack_sbuffer*, O*)) {
  msgpack_sbuffer buffer;
  msgpack_sbuffer_init(&buffer);
  p_pack(&buffer, p_object);
  // The vector takes a copy, so the buffer can be destroyed before the document is returned.
  std::vector<uint8_t> document(buffer.data, buffer.data + buffer.size);
  msgpack_sbuffer_destroy(&buffer);
  return document;
}

bool_t unpackByteArray(const msgpack_object& p_root, BytesObject* p_object) {
  if (p_root.type != MSGPACK_OBJECT_BIN) {
    return FALSE;
  }
  // The unpacked value only points at bytes it does not own, so the array is sized first and the
  // bytes are copied into it.
  p_object->bytes().resize(p_root.via.bin.size);
  std::memcpy(p_object->bytes().getData(), p_root.via.bin.ptr, p_root.via.bin.size);
  return TRUE;
}

bool_t unpackObjectArray(const msgpack_object& p_root, ItemsObject* p_object) {
  if (p_root.type != MSGPACK_OBJECT_ARRAY) {
    return FALSE;
  }
  for (uint32_t i = 0; i < p_root.via.array.size; ++i) {
    const msgpack_object& entry = p_root.via.array.ptr[i];
    // The length is checked before the fields are indexed up to 4 below.
    if (entry.type != MSGPACK_OBJECT_ARRAY || entry.via.array.size != 5) {
      return FALSE;
    }
    const msgpack_object* fields = entry.via.array.ptr;
    // Name and GUID are checked for their kind, and the GUID for its length, but they choose no
    // class: each entry becomes an ItemObject, as in ItemsLevel's read.
    if (fields[0].type != MSGPACK_OBJECT_STR || fields[1].type != MSGPACK_OBJECT_BIN ||
        fields[1].via.bin.size != sizeof(zor::GUID_t::m_bytes) || fields[4].type != MSGPACK_OBJECT_STR) {
      return FALSE;
    }
    ItemObject* item = new ItemObject();
    // Added before it is filled, so the target owns the item from here on and releases it when it
    // is cleared.
    p_object->items().pushBack(item);
    item->fields().m_id = static_cast<int32_t>(fields[2].via.i64);
    item->fields().m_value = fields[3].via.f64;
    // msgpack strings carry a length and no terminating zero, so the length has to be passed
    // along.
    item->fields().m_name = String(fields[4].via.str.ptr, fields[4].via.str.size);
  }
  return TRUE;
}

template <typename O>
void msgpackRead(benchmark::State& p_state, const std::vector<uint8_t>& p_document, O* p_object,
                 bool_t (*p_unpack)(const msgpack_object&, O*)) {
  // One result holder for all passes: msgpack_unpack_next frees what the previous call left in it.
  // The unpacked objects are valid only until then, which is why the unpack functions copy what
  // they keep.
  msgpack_unpacked unpacked;
  msgpack_unpacked_init(&unpacked);
  for (auto _ : p_state) {
    // The call moves the offset past the message it has read. Carried into the next pass it would
    // stand at the end of the document, and that pass would find no message.
    size_t offset = 0;
    if (msgpack_unpack_next(&unpacked, reinterpret_cast<const char*>(p_document.data()), p_document.size(),
                            &offset) != MSGPACK_UNPACK_SUCCESS ||
        !p_unpack(unpacked.data, p_object)) {
      p_state.SkipWithError("unpack failed");
      break;
    }
    benchmark::DoNotOptimize(p_object);
    // Inside the timed part, as in readFormat, and needed because unpackObjectArray appends to
    // what the target already holds.
    p_object->clear();
  }
  // Reached after a failed pass too, since the loop is left by break and not by return.
  msgpack_unpacked_destroy(&unpacked);
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(p_document.size()));
}

// Packed once from the same object the raw and zbf documents come from, so the three formats carry
// the same contents.
const std::vector<uint8_t>& getMsgpackByteArray() {
  static const std::vector<uint8_t> s_document = msgpackDocument(getByteArray().m_object, packByteArray);
  return s_document;
}

const std::vector<uint8_t>& getMsgpackObjectArray() {
  static const std::vector<uint8_t> s_document = msgpackDocument(getObjectArray().m_object, packObjectArray);
  return s_document;
}

void msgpackByteArrayWrite(benchmark::State& p_state) { msgpackWrite(p_state, getByteArray().m_object, packByteArray); }
void msgpackObjectArrayWrite(benchmark::State& p_state) {
  msgpackWrite(p_state, getObjectArray().m_object, packObjectArray);
}
void msgpackByteArrayRead(benchmark::State& p_state) {
  BytesObject* target = new BytesObject();
  msgpackRead(p_state, getMsgpackByteArray(), target, unpackByteArray);
  target->release();
}
void msgpackObjectArrayRead(benchmark::State& p_state) {
  ItemsObject* target = new ItemsObject();
  msgpackRead(p_state, getMsgpackObjectArray(), target, unpackObjectArray);
  target->release();
}

// Each pair takes its name, the measured function and then the function it is compared with. These
// constants are set up before main and name the functions without calling them here.
const zor_bench::BenchPair RAW_BYTE_ARRAY_WRITE("RawByteArrayWrite", oursRawByteArrayWrite, stdRawByteArrayWrite);
const zor_bench::BenchPair RAW_BYTE_ARRAY_READ("RawByteArrayRead", oursRawByteArrayRead, stdRawByteArrayRead);
const zor_bench::BenchPair RAW_OBJECT_ARRAY_WRITE("RawObjectArrayWrite", oursRawObjectArrayWrite,
                                                  stdRawObjectArrayWrite);
const zor_bench::BenchPair RAW_OBJECT_ARRAY_READ("RawObjectArrayRead", oursRawObjectArrayRead, stdRawObjectArrayRead);
const zor_bench::BenchPair ZBF_BYTE_ARRAY_WRITE("ZbfByteArrayWrite", oursZbfByteArrayWrite, stdZbfByteArrayWrite);
const zor_bench::BenchPair ZBF_BYTE_ARRAY_READ("ZbfByteArrayRead", oursZbfByteArrayRead, stdZbfByteArrayRead);
// The third argument is the raw format here and not a memcpy, which the pair's name says with
// AgainstRaw.
const zor_bench::BenchPair ZBF_OBJECT_ARRAY_WRITE("ZbfObjectArrayWriteAgainstRaw", oursZbfObjectArrayWrite,
                                                  rawZbfObjectArrayWrite);
const zor_bench::BenchPair ZBF_OBJECT_ARRAY_READ("ZbfObjectArrayReadAgainstRaw", oursZbfObjectArrayRead,
                                                 rawZbfObjectArrayRead);
// Against msgpack-c on the same objects.
const zor_bench::BenchPair RAW_BYTE_ARRAY_WRITE_MSGPACK("RawByteArrayWriteAgainstMsgpack", oursRawByteArrayWrite,
                                                        msgpackByteArrayWrite);
const zor_bench::BenchPair RAW_BYTE_ARRAY_READ_MSGPACK("RawByteArrayReadAgainstMsgpack", oursRawByteArrayRead,
                                                       msgpackByteArrayRead);
// Functions are shared between pairs: oursRawObjectArrayWrite is the measured half here and in
// RAW_OBJECT_ARRAY_WRITE, and through rawZbfObjectArrayWrite it is the reference in
// ZBF_OBJECT_ARRAY_WRITE. A change to it moves all three results.
const zor_bench::BenchPair RAW_OBJECT_ARRAY_WRITE_MSGPACK("RawObjectArrayWriteAgainstMsgpack",
                                                          oursRawObjectArrayWrite, msgpackObjectArrayWrite);
const zor_bench::BenchPair RAW_OBJECT_ARRAY_READ_MSGPACK("RawObjectArrayReadAgainstMsgpack", oursRawObjectArrayRead,
                                                         msgpackObjectArrayRead);
const zor_bench::BenchPair ZBF_BYTE_ARRAY_WRITE_MSGPACK("ZbfByteArrayWriteAgainstMsgpack", oursZbfByteArrayWrite,
                                                        msgpackByteArrayWrite);
const zor_bench::BenchPair ZBF_BYTE_ARRAY_READ_MSGPACK("ZbfByteArrayReadAgainstMsgpack", oursZbfByteArrayRead,
                                                       msgpackByteArrayRead);
const zor_bench::BenchPair ZBF_OBJECT_ARRAY_WRITE_MSGPACK("ZbfObjectArrayWriteAgainstMsgpack",
                                                          oursZbfObjectArrayWrite, msgpackObjectArrayWrite);
const zor_bench::BenchPair ZBF_OBJECT_ARRAY_READ_MSGPACK("ZbfObjectArrayReadAgainstMsgpack", oursZbfObjectArrayRead,
                                                         msgpackObjectArrayRead);

}  // namespace
