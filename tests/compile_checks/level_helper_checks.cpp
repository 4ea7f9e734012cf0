// Classes the level helper refuses to build. Compiled alone with one of the CHECK_ macros
// defined, this file must fail with the helper's message for that slip; with none it compiles, so
// a refusal is the slip's and not the file's.
#include "zor_common/object/i_agent_description.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace {

constexpr zor::GUID_t BASE_GUID = zor_makeGUID("5e0c3a71-1d2b-4f6e-9a8c-0b1d2e3f4a71");
constexpr zor::GUID_t SECOND_GUID = zor_makeGUID("5e0c3a71-1d2b-4f6e-9a8c-0b1d2e3f4a72");
constexpr zor::GUID_t AGENT_GUID = zor_makeGUID("5e0c3a71-1d2b-4f6e-9a8c-0b1d2e3f4a73");

struct BaseLevel {
  ZOR_CLASS_IDENTITY("Base", BASE_GUID)
#define BASE_FIELDS(p_row) p_row(Int32, m_count, "count", ATTRIBUTE, 0)
  ZOR_RECORD_FIELDS(BaseLevel, BASE_FIELDS)
#undef BASE_FIELDS
};

class Base : public zor::ObjectLevelT<Base, zor::ObjectT<zor::IObject>, BaseLevel> {};

// A second level that writes its steps out but forgets its init_This.
struct SecondLevel {
  ZOR_CLASS_IDENTITY("Second", SECOND_GUID)
#if !defined(CHECK_FORGOTTEN_STEP)
  void init_This() { m_name = "second"; }
#endif
  void release_This() {}
  void copy_This(const SecondLevel& p_src) { m_name = p_src.m_name; }
  zor::bool_t readSerialized_This(zor::IDeserializer*) { return TRUE; }
  zor::bool_t writeSerialized_This(zor::ISerializer*, zor::bool_t, zor::bool_t, zor::bool_t&) { return TRUE; }
  zor::String m_name;
};

#if defined(CHECK_BASE_NAMED_FIRST)
// A second level copied from its base's line, naming the base where its own class belongs: its
// clone would be of the base.
class Second : public zor::ObjectLevelT<Base, Base, SecondLevel> {};
#else
class Second : public zor::ObjectLevelT<Second, Base, SecondLevel> {};
#endif

// A level whose accessor column names the interface's operations for a field of another type: the
// getter's result and the setter's parameter would not be the operations' own.
struct AgentLevel {
  ZOR_CLASS_IDENTITY("Agent", AGENT_GUID)
#if defined(CHECK_ACCESSOR_OF_ANOTHER_TYPE)
#define AGENT_FIELDS(p_row) p_row(UInt8, m_pid, "pid", ATTRIBUTE, 0, GET_SET(getPid, setPid))
#else
#define AGENT_FIELDS(p_row) p_row(UInt32, m_pid, "pid", ATTRIBUTE, 0, GET_SET(getPid, setPid))
#endif
  ZOR_RECORD_FIELDS(AgentLevel, AGENT_FIELDS)
#undef AGENT_FIELDS
};

class Agent : public zor::ObjectLevelT<Agent, zor::ObjectT<zor::IAgentDescription>, AgentLevel> {};

}  // namespace

zor::IObject* zor_makeSecond() { return new Second(); }
