/*
 * Fills, copies, writes, reads and compares a test object that has scalars, optional values held
 * by pointer, arrays, a structure and nested objects. One shared set of keys serves the header
 * pass, the value passes and the reading, and all of them go through the fields in the same order,
 * which has to stay so for binary formats. The level owns its optional values and one reference to
 * each nested object. The replace helpers drop the old content before they store the new, so
 * init_This() has to set the pointers to null before anything else runs. findDifferences() closes
 * the round trip by naming the fields that did not survive it.
 */
#include "zor_core/serialization/support/all_fields_object.h"

#include "zor_common/serialization/deserializer_trust.h"

namespace zor_core_test {

namespace {

using zor::bool_t;
using zor::IDeserializer;
using zor::ISerializer;
using zor::String;

// The keys, in field order.
struct Keys {
  // Each key has the name of the member it belongs to, so a new field needs an entry here as well
  // as in the header, write and read chains.
  String m_boolean{"boolean"}, m_int8{"int8"}, m_uint8{"uint8"}, m_int16{"int16"}, m_uint16{"uint16"}, m_int32{"int32"},
      m_uint32{"uint32"}, m_int64{"int64"}, m_uint64{"uint64"}, m_float{"float"}, m_double{"double"},
      m_string{"string"}, m_presentOptional{"presentOptional"}, m_absentOptional{"absentOptional"},
      m_int32Values{"int32Values"}, m_strings{"strings"}, m_frame{"frame"}, m_nested{"nested"},
      m_nullObject{"nullObject"};
};

// The keys are built on the first call and then shared, which saves building nineteen strings for
// each object and does not depend on the order in which static objects are initialized.
const Keys& getKeys() {
  static const Keys s_keys;
  return s_keys;
}

// Takes over ownership of p_value. Deleting a null pointer does nothing, so both the old and the
// new value may be null; passing the pointer that the field already holds is not allowed, as it
// would be deleted and then stored.
template <typename T>
void replaceOwned(T*& p_field, T* p_value) {
  delete p_field;
  p_field = p_value;
}

// The counterpart for nested objects, which are given back with release() and not deleted. It
// takes over the caller's reference and adds none, so the caller must not release p_value
// afterwards.
void replaceObject(AllFieldsObject*& p_field, AllFieldsObject* p_value) {
  if (p_field != nullptr) {
    p_field->release();
  }
  p_field = p_value;
}

// An object field through the object templates; in the header pass the field first sets the
// pass-through flag, as every nested object field does.
bool_t writeObjectField(ISerializer* p_serializer, const String& p_name, AllFieldsObject* p_object, bool_t p_header,
                        bool_t& p_flag) {
  if (p_header) {
    p_flag = TRUE;
    return p_serializer->writeHeaderSingleObject<zor::IObject>(p_name, p_object, p_flag);
  }
  // The value pass leaves p_flag alone; only the header pass uses it.
  return p_serializer->writeSingleObject<zor::IObject>(p_name, p_object);
}

// Through the object templates: the stored class is created from the registry (register the
// class first), and an object that is no AllFieldsObject is released and read as absent.
bool_t readObjectField(IDeserializer* p_deserializer, const String& p_name, AllFieldsObject*& p_object) {
  bool_t found = FALSE;
  AllFieldsObject* object = nullptr;
  const bool_t read = p_deserializer->readSingleObject<AllFieldsObject>(p_name, found, &object, String());
  // The field is replaced only after a successful read that found the key, and its old object is
  // released then. In all other cases the field keeps what it had.
  if (read && found) {
    replaceObject(p_object, object);
  } else if (object != nullptr) {
    // An object handed out by a read that does not count still has to be given back, or it would
    // leak.
    object->release();
  }
  // A missing key is no failure: the result is that of the read, whatever found says.
  return read;
}

template <typename T>
bool equalArrays(const zor::Array<T>& p_left, const zor::Array<T>& p_right) {
  // Compared first, so that the index below is valid in both arrays.
  if (p_left.getSize() != p_right.getSize()) {
    return false;
  }
  for (size_t i = 0; i < p_left.getSize(); ++i) {
    // Uses only ==, so that operator is all an element type has to provide.
    if (!(p_left[i] == p_right[i])) {
      return false;
    }
  }
  return true;
}

template <typename T>
bool equalOptionals(const T* p_left, const T* p_right) {
  // Two null pointers are equal, and one null pointer differs from any value: null against a
  // pointer to 0 is a difference. Values are compared only when both exist.
  return p_left == nullptr ? p_right == nullptr : p_right != nullptr && *p_left == *p_right;
}

}  // namespace

// Overwrites the pointers without freeing them, so it may run only on a new level or after
// release_This(). The string and the arrays are not set here, since their own constructors do
// that.
void AllFieldsLevel::init_This() {
  m_boolean = FALSE;
  m_int8 = 0;
  m_uint8 = 0;
  m_int16 = 0;
  m_uint16 = 0;
  m_int32 = 0;
  m_uint32 = 0;
  m_int64 = 0;
  m_uint64 = 0;
  m_float = 0;
  m_double = 0;
  m_presentOptional = nullptr;
  m_absentOptional = nullptr;
  m_frame.init_This();
  m_nested = nullptr;
  m_nullObject = nullptr;
}

// Frees what the level owns and leaves the scalars and the frame as they are. The pointers are
// null afterwards, so a second call finds nothing left to free.
void AllFieldsLevel::release_This() {
  m_string = "";
  // The cast gives the template a pointer type to deduce T from, which a bare nullptr does not
  // offer. replaceObject() is no template and takes nullptr directly.
  replaceOwned(m_presentOptional, static_cast<int32_t*>(nullptr));
  replaceOwned(m_absentOptional, static_cast<double*>(nullptr));
  m_int32Values.clear();
  m_strings.clear();
  replaceObject(m_nested, nullptr);
  replaceObject(m_nullObject, nullptr);
}

// A deep copy over whatever the level holds: old optional values and nested objects are dropped on
// the way, so the level has to be initialized before.
void AllFieldsLevel::copy_This(const AllFieldsLevel& p_src) {
  m_boolean = p_src.m_boolean;
  m_int8 = p_src.m_int8;
  m_uint8 = p_src.m_uint8;
  m_int16 = p_src.m_int16;
  m_uint16 = p_src.m_uint16;
  m_int32 = p_src.m_int32;
  m_uint32 = p_src.m_uint32;
  m_int64 = p_src.m_int64;
  m_uint64 = p_src.m_uint64;
  m_float = p_src.m_float;
  m_double = p_src.m_double;
  m_string = p_src.m_string;
  // The argument is evaluated first, so the new value exists before the helper deletes the old
  // one.
  replaceOwned(m_presentOptional, p_src.m_presentOptional != nullptr ? new int32_t(*p_src.m_presentOptional) : nullptr);
  replaceOwned(m_absentOptional, p_src.m_absentOptional != nullptr ? new double(*p_src.m_absentOptional) : nullptr);
  m_int32Values.copy(&p_src.m_int32Values);
  m_strings.copy(&p_src.m_strings);
  m_frame.copy_This(p_src.m_frame);
  // Nested objects are cloned and not shared, so a change in the copy leaves the source alone. The
  // reference that clone() returns passes to the field. The cast relies on clone() creating an
  // AllFieldsObject, as the override below does.
  replaceObject(m_nested, p_src.m_nested != nullptr ? static_cast<AllFieldsObject*>(p_src.m_nested->clone()) : nullptr);
  replaceObject(m_nullObject,
                p_src.m_nullObject != nullptr ? static_cast<AllFieldsObject*>(p_src.m_nullObject->clone()) : nullptr);
}

bool_t AllFieldsLevel::readSerialized_This(IDeserializer* p_deserializer) {
  const Keys& keys = getKeys();
  // Both object fields hold an AllFieldsObject, also when a peer sent it.
  static const zor::AllowedClasses s_heldClasses = {&ALL_FIELDS_OBJECT_GUID, 1};
  // Has to come before the object fields are read further down. Only the address is passed, which
  // is why the list has static storage.
  zor_setDeserializerHeldClasses(p_deserializer, &s_heldClasses);
  // Shared by the direct reads below and not examined between them; only their results decide
  // whether reading goes on.
  bool_t found = FALSE;
  // The optional values are read into locals, so the values the level already owns are not
  // overwritten and lost. They are swapped in after the chain.
  int32_t* presentOptional = nullptr;
  double* absentOptional = nullptr;
  // The chain stops at the first failure: fields before that point have their new values, later
  // ones keep the old. The order is that of the writer, which a binary format depends on.
  const bool_t read =
      p_deserializer->readSingleBooleanVariable(keys.m_boolean, found, m_boolean, nullptr) &&
      p_deserializer->readSingleInt8Variable(keys.m_int8, found, m_int8, nullptr) &&
      p_deserializer->readSingleUInt8Variable(keys.m_uint8, found, m_uint8, nullptr) &&
      p_deserializer->readSingleInt16Variable(keys.m_int16, found, m_int16, nullptr) &&
      p_deserializer->readSingleUInt16Variable(keys.m_uint16, found, m_uint16, nullptr) &&
      p_deserializer->readSingleInt32Variable(keys.m_int32, found, m_int32, nullptr) &&
      p_deserializer->readSingleUInt32Variable(keys.m_uint32, found, m_uint32, nullptr) &&
      p_deserializer->readSingleInt64Variable(keys.m_int64, found, m_int64, nullptr) &&
      p_deserializer->readSingleUInt64Variable(keys.m_uint64, found, m_uint64, nullptr) &&
      p_deserializer->readSingleFloatVariable(keys.m_float, found, m_float, nullptr) &&
      p_deserializer->readSingleDoubleVariable(keys.m_double, found, m_double, nullptr) &&
      p_deserializer->readSingleStringVariable(keys.m_string, found, m_string, nullptr) &&
      p_deserializer->readSinglePointerInt32Variable(keys.m_presentOptional, found, presentOptional, nullptr) &&
      p_deserializer->readSinglePointerDoubleVariable(keys.m_absentOptional, found, absentOptional, nullptr) &&
      p_deserializer->readMultipleInt32Variables(keys.m_int32Values, found, m_int32Values, nullptr) &&
      p_deserializer->readMultipleStringVariables(keys.m_strings, found, m_strings, nullptr) &&
      p_deserializer->readSingleStructureTypeVariable(keys.m_frame, found, m_frame, nullptr) &&
      readObjectField(p_deserializer, keys.m_nested, m_nested) &&
      readObjectField(p_deserializer, keys.m_nullObject, m_nullObject);
  // Values read before a failure are kept, as the other fields are.
  if (presentOptional != nullptr) {
    // Reached after a failed chain too, so a value that was already read gets an owner and does
    // not leak. A local that is still null leaves the field as it was.
    replaceOwned(m_presentOptional, presentOptional);
  }
  if (absentOptional != nullptr) {
    replaceOwned(m_absentOptional, absentOptional);
  }
  return read;
}

bool_t AllFieldsLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header,
                                            bool_t& p_flag) {
  const Keys& keys = getKeys();
  // The array methods take 32-bit counts, so the sizes are narrowed once here and used by both the
  // header and the value pass.
  const uint32_t count = static_cast<uint32_t>(m_int32Values.getSize());
  const uint32_t stringCount = static_cast<uint32_t>(m_strings.getSize());
  if (p_header) {
    // The header pass declares all fields in one call, whatever p_attributePass says, and in the
    // order in which a binary format writes the values. A failed declaration ends the chain.
    return p_serializer->writeHeaderSingleBooleanVariable(keys.m_boolean, m_boolean, p_flag) &&
           p_serializer->writeHeaderSingleInt8Variable(keys.m_int8, m_int8, p_flag) &&
           p_serializer->writeHeaderSingleUInt8Variable(keys.m_uint8, m_uint8, p_flag) &&
           p_serializer->writeHeaderSingleInt16Variable(keys.m_int16, m_int16, p_flag) &&
           p_serializer->writeHeaderSingleUInt16Variable(keys.m_uint16, m_uint16, p_flag) &&
           p_serializer->writeHeaderSingleInt32Variable(keys.m_int32, m_int32, p_flag) &&
           p_serializer->writeHeaderSingleUInt32Variable(keys.m_uint32, m_uint32, p_flag) &&
           p_serializer->writeHeaderSingleInt64Variable(keys.m_int64, m_int64, p_flag) &&
           p_serializer->writeHeaderSingleUInt64Variable(keys.m_uint64, m_uint64, p_flag) &&
           p_serializer->writeHeaderSingleFloatVariable(keys.m_float, m_float, p_flag) &&
           p_serializer->writeHeaderSingleDoubleVariable(keys.m_double, m_double, p_flag) &&
           p_serializer->writeHeaderSingleStringVariable(keys.m_string, m_string, p_flag) &&
           p_serializer->writeHeaderSinglePointerInt32Variable(keys.m_presentOptional, m_presentOptional, p_flag) &&
           p_serializer->writeHeaderSinglePointerDoubleVariable(keys.m_absentOptional, m_absentOptional, p_flag) &&
           p_serializer->writeHeaderMultipleInt32Variables(keys.m_int32Values, count, m_int32Values.getData(),
                                                           p_flag) &&
           p_serializer->writeHeaderMultipleStringVariables(keys.m_strings, stringCount, m_strings.getData(), p_flag) &&
           p_serializer->writeHeaderSingleStructureTypeVariable(keys.m_frame, &m_frame, p_flag) &&
           writeObjectField(p_serializer, keys.m_nested, m_nested, TRUE, p_flag) &&
           writeObjectField(p_serializer, keys.m_nullObject, m_nullObject, TRUE, p_flag);
  }
  // A binary format gets everything in one call, so both blocks below run and p_attributePass does
  // not matter. Another format needs two calls: with TRUE only the first block runs, with FALSE
  // only the second.
  const bool_t binary = p_serializer->isBinary();
  if (binary || p_attributePass) {
    // Values that fit into an attribute: the scalars, the string and the optional values. Where a
    // method takes two booleans, they are the hex choice and then the attribute choice; Boolean,
    // Float, Double and String have only the latter.
    const bool_t simple =
        p_serializer->writeSingleBooleanVariable(keys.m_boolean, m_boolean, TRUE, nullptr) &&
        p_serializer->writeSingleInt8Variable(keys.m_int8, m_int8, FALSE, TRUE, nullptr) &&
        p_serializer->writeSingleUInt8Variable(keys.m_uint8, m_uint8, FALSE, TRUE, nullptr) &&
        p_serializer->writeSingleInt16Variable(keys.m_int16, m_int16, FALSE, TRUE, nullptr) &&
        p_serializer->writeSingleUInt16Variable(keys.m_uint16, m_uint16, FALSE, TRUE, nullptr) &&
        p_serializer->writeSingleInt32Variable(keys.m_int32, m_int32, FALSE, TRUE, nullptr) &&
        p_serializer->writeSingleUInt32Variable(keys.m_uint32, m_uint32, FALSE, TRUE, nullptr) &&
        p_serializer->writeSingleInt64Variable(keys.m_int64, m_int64, FALSE, TRUE, nullptr) &&
        p_serializer->writeSingleUInt64Variable(keys.m_uint64, m_uint64, FALSE, TRUE, nullptr) &&
        p_serializer->writeSingleFloatVariable(keys.m_float, m_float, TRUE, nullptr) &&
        p_serializer->writeSingleDoubleVariable(keys.m_double, m_double, TRUE, nullptr) &&
        p_serializer->writeSingleStringVariable(keys.m_string, m_string, TRUE, nullptr) &&
        p_serializer->writeSinglePointerInt32Variable(keys.m_presentOptional, m_presentOptional, FALSE, TRUE,
                                                      nullptr) &&
        p_serializer->writeSinglePointerDoubleVariable(keys.m_absentOptional, m_absentOptional, TRUE, nullptr);
    if (!simple) {
      // Without this a binary format would go on to the arrays behind an incomplete set of
      // scalars.
      return FALSE;
    }
  }
  if (binary || !p_attributePass) {
    // Arrays, the structure and the objects have content of their own and so are left to the
    // element pass. For a binary format they follow the scalars directly, as the reader expects.
    return p_serializer->writeMultipleInt32Variables(keys.m_int32Values, count, m_int32Values.getData(), 0, FALSE) &&
           p_serializer->writeMultipleStringVariables(keys.m_strings, stringCount, m_strings.getData(), 0) &&
           p_serializer->writeSingleStructureTypeVariable(keys.m_frame, m_frame) &&
           writeObjectField(p_serializer, keys.m_nested, m_nested, FALSE, p_flag) &&
           writeObjectField(p_serializer, keys.m_nullObject, m_nullObject, FALSE, p_flag);
  }
  // Only the attribute pass of a format that is not binary ends here, with its scalars written.
  return TRUE;
}

// The caller gets the only reference and has to release it. m_absentOptional and m_nullObject stay
// null, so the object covers present and absent content together.
AllFieldsObject* AllFieldsObject::makeFilled() {
  AllFieldsObject* object = new AllFieldsObject();
  AllFieldsLevel& f = object->fields();
  f.m_boolean = TRUE;
  // Most integers lie outside the range of the next smaller type or of the signed type of the same
  // width: 200 is above 127, 60000 above 32767, -320000 below -32768. A value passed through the
  // wrong type would come back changed.
  f.m_int8 = -8;
  f.m_uint8 = 200;
  f.m_int16 = -1600;
  f.m_uint16 = 60000;
  f.m_int32 = -320000;
  f.m_uint32 = 3200000000u;
  f.m_int64 = -6400000000000LL;
  f.m_uint64 = 12800000000000000000ULL;
  // 1.5 and -2.25 have exact binary representations, so the == in findDifferences() can hold after
  // a trip through text as well.
  f.m_float = 1.5f;
  f.m_double = -2.25;
  f.m_string = "all fields";
  // The constructor left the pointer null, so a plain assignment loses nothing here;
  // replaceOwned() is needed only where a value may exist.
  f.m_presentOptional = new int32_t(42);
  for (int32_t value : {1, -2, 300}) {
    f.m_int32Values.pushBack(value);
  }
  // The empty string stands between two others, so a format that dropped it would change both the
  // size and the positions.
  for (const char* text : {"a", "", "ccc"}) {
    f.m_strings.pushBack(String(text));
  }
  f.m_frame = zor::Rect<int32_t>(1, -2, 30, 40);
  // The level takes over the new object's reference. The inner object keeps its own object fields
  // null, so the nesting ends after one step.
  f.m_nested = new AllFieldsObject();
  f.m_nested->fields().m_int32 = 7;
  f.m_nested->fields().m_string = "nested";
  return object;
}

// The caller owns the returned reference. copyUnsafe() gets a new object of exactly this class, so
// source and target match.
zor::IObject* AllFieldsObject::clone() const {
  AllFieldsObject* copy = new AllFieldsObject();
  copy->copyUnsafe(this);
  return copy;
}

// Returns the names of the differing fields in field order, so a failed test can show which ones
// were lost; an empty list means equal. Differences inside a nested object carry its name in
// front.
std::vector<std::string> AllFieldsObject::findDifferences(const AllFieldsObject& p_other) const {
  const AllFieldsLevel& a = fields();
  const AllFieldsLevel& b = p_other.fields();
  std::vector<std::string> differences;
  const auto check = [&](bool p_equal, const char* p_name) {
    if (!p_equal) {
      differences.push_back(p_name);
    }
  };
  // The object's GUID is kept in the root level and not in AllFieldsLevel, so it has to be fetched
  // separately.
  const zor::ObjectRootLevel* rootA = zor::ObjectRootLevel::getRootLevel(this);
  const zor::ObjectRootLevel* rootB = zor::ObjectRootLevel::getRootLevel(&p_other);
  check(rootA->m_guid == rootB->m_guid, "guid");
  check(a.m_boolean == b.m_boolean, "boolean");
  check(a.m_int8 == b.m_int8, "int8");
  check(a.m_uint8 == b.m_uint8, "uint8");
  check(a.m_int16 == b.m_int16, "int16");
  check(a.m_uint16 == b.m_uint16, "uint16");
  check(a.m_int32 == b.m_int32, "int32");
  check(a.m_uint32 == b.m_uint32, "uint32");
  check(a.m_int64 == b.m_int64, "int64");
  check(a.m_uint64 == b.m_uint64, "uint64");
  // Compared exactly, with no tolerance: any rounding on the way counts as a difference, and a NaN
  // would differ even from itself.
  check(a.m_float == b.m_float, "float");
  check(a.m_double == b.m_double, "double");
  check(a.m_string == b.m_string, "string");
  check(equalOptionals(a.m_presentOptional, b.m_presentOptional), "presentOptional");
  check(equalOptionals(a.m_absentOptional, b.m_absentOptional), "absentOptional");
  check(equalArrays(a.m_int32Values, b.m_int32Values), "int32Values");
  check(equalArrays(a.m_strings, b.m_strings), "strings");
  check(a.m_frame == b.m_frame, "frame");
  const auto checkObject = [&](const AllFieldsObject* p_left, const AllFieldsObject* p_right,
                               const std::string& p_name) {
    // If just one side is null, the field's plain name is reported; two null pointers are equal.
    // The return keeps the recursion below from using a null pointer.
    if (p_left == nullptr || p_right == nullptr) {
      check(p_left == p_right, p_name.c_str());
      return;
    }
    // Recurses into both objects and puts the field name in front: if the nested m_int32 is 7 on
    // one side and 8 on the other, the entry is "nested.int32".
    for (const std::string& difference : p_left->findDifferences(*p_right)) {
      differences.push_back(p_name + "." + difference);
    }
  };
  checkObject(a.m_nested, b.m_nested, "nested");
  checkObject(a.m_nullObject, b.m_nullObject, "nullObject");
  return differences;
}

}  // namespace zor_core_test
