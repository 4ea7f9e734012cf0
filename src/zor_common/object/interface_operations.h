// An interface's operations are written once, as a list macro beside the interface:
//
//   #define ZOR_INPUT_STREAM_OPERATIONS(X) [a backslash ends every line but the last]
//     X(PLAIN, uint64_t, tell, (), (), )
//     X(CHECKED, bool_t, seek, (int64_t p_distance, int p_origin), (p_distance, p_origin), )
//
// Each entry gives, in this order: PLAIN, or CHECKED for a bool_t result that reports a failure
// (the caller must look at it), or REDECLARED for an operation of a base interface that a derived
// interface declares again in its inherited slot (it overrides, and takes no slot of its own); the
// result type (in parentheses when it holds a comma); the name;
// the parameters; the same parameters as call arguments; const or nothing. The interface is
// declared from the list with ZOR_DECLARE_INTERFACE, which names its base once and records the base
// and the list in InterfaceDeclaration<I>; the wrapper level forwards the list with
// ZOR_FORWARD_OPERATIONS, and the tests' recording fakes answer it from the record, walking the
// chain up to IObject, so the three never drift apart.
//
// The list order is the declaration order, hence the dispatch-table layout shared with plug-ins:
// appending is the only change a published list allows. Overloads are separate entries; an
// operation with a default argument is declared by hand beside the list.
#pragma once

#include <type_traits>

#define ZOR_OPERATION_ATTRIBUTE_PLAIN
#define ZOR_OPERATION_ATTRIBUTE_CHECKED [[nodiscard]]
#define ZOR_OPERATION_ATTRIBUTE_REDECLARED
#define ZOR_OPERATION_OVERRIDE_PLAIN
#define ZOR_OPERATION_OVERRIDE_CHECKED
#define ZOR_OPERATION_OVERRIDE_REDECLARED override

// Removes one pair of parentheses around a result type, and leaves a type without them alone.
#define ZOR_OPERATION_TYPE(p_type) ZOR_OPERATION_TYPE_PASTE(ZOR_OPERATION_TYPE_STRIP p_type)
#define ZOR_OPERATION_TYPE_STRIP(...) ZOR_OPERATION_TYPE_STRIP __VA_ARGS__
#define ZOR_OPERATION_TYPE_PASTE(...) ZOR_OPERATION_TYPE_PASTE_(__VA_ARGS__)
#define ZOR_OPERATION_TYPE_PASTE_(...) ZOR_OPERATION_TYPE_DONE_##__VA_ARGS__
#define ZOR_OPERATION_TYPE_DONE_ZOR_OPERATION_TYPE_STRIP

// The arguments of an entry, each preceded by a comma (nothing for an empty list).
#define ZOR_OPERATION_TRAILING_ARGUMENTS(...) __VA_OPT__(, ) __VA_ARGS__

#define ZOR_DECLARE_OPERATION(p_kind, p_result, p_name, p_parameters, p_arguments, p_const) \
  ZOR_OPERATION_ATTRIBUTE_##p_kind virtual ZOR_OPERATION_TYPE(p_result) p_name p_parameters p_const          \
      ZOR_OPERATION_OVERRIDE_##p_kind = 0;

// Inside the interface's class body: the pure virtual operations of p_list, in list order.
#define ZOR_DECLARE_OPERATIONS(p_list) p_list(ZOR_DECLARE_OPERATION)

// Inside an implementation's class body: the override of every operation of p_list, in list
// order, each defined by the class out of line. The wrapper level's counterpart is
// ZOR_FORWARD_OPERATIONS (zor_common/wrappers/wrapper_operations.h).
#define ZOR_DECLARE_OVERRIDE(p_kind, p_result, p_name, p_parameters, p_arguments, p_const) \
  ZOR_OPERATION_ATTRIBUTE_##p_kind ZOR_OPERATION_TYPE(p_result) p_name p_parameters p_const override;
#define ZOR_DECLARE_OVERRIDES(p_list) p_list(ZOR_DECLARE_OVERRIDE)

// The list of an interface that adds no operation of its own.
#define ZOR_NO_OPERATIONS(X)

namespace zor {

// What the declaration of interface I records: Interface and Base, getClassName (the bare name of
// the class it stands for, "AgentDescription" for IAgentDescription), its iterator types where it
// has them, the level Answering<Level, Answer> that overrides every operation of I's own list by
// Answer::Operation<void(parameters)>::answer<result>(key, arguments...), and visitOperations,
// which hands a visitor each operation of the list as visit<result, void(parameters)>(member,
// key). The key is the operation's name and parameter list as written ("setPid(uint32_t p_pid)").
// Noting<Level, Note> is the level over Level for a class that watches the calls of I's own list
// and otherwise behaves as Level, which answers every operation of the list: each operation calls
// Note::Operation<void(parameters)>::note(*this, name, arguments...), the name as written
// ("setPid"), and then answers with Level's own operation.
// Left undefined for an interface declared by hand, and for IObject, where every chain ends.
template <typename I>
struct InterfaceDeclaration;

// The iterators a collection's list names; void for an interface without them.
template <typename I, typename = void>
struct InterfaceIterators {
  typedef void iterator;
  typedef void const_iterator;
};
template <typename I>
struct InterfaceIterators<I, std::void_t<typename I::iterator>> {
  typedef typename I::iterator iterator;
  typedef typename I::const_iterator const_iterator;
};

}  // namespace zor

#define ZOR_ANSWER_OPERATION(p_kind, p_result, p_name, p_parameters, p_arguments, p_const)                   \
  ZOR_OPERATION_TYPE(p_result) p_name p_parameters p_const override {                                        \
    return Answer::template Operation<void p_parameters>::template answer<ZOR_OPERATION_TYPE(p_result)>(      \
        #p_name #p_parameters ZOR_OPERATION_TRAILING_ARGUMENTS p_arguments);                                  \
  }
#define ZOR_NOTE_OPERATION(p_kind, p_result, p_name, p_parameters, p_arguments, p_const)                      \
  ZOR_OPERATION_TYPE(p_result) p_name p_parameters p_const override {                                        \
    Note::template Operation<void p_parameters>::note(*this, #p_name ZOR_OPERATION_TRAILING_ARGUMENTS p_arguments); \
    return Level::p_name p_arguments;                                                                         \
  }
#define ZOR_VISIT_OPERATION(p_kind, p_result, p_name, p_parameters, p_arguments, p_const)                    \
  p_visitor.template visit<ZOR_OPERATION_TYPE(p_result), void p_parameters>(                                   \
      static_cast<ZOR_OPERATION_TYPE(p_result)(Interface::*) p_parameters p_const>(&Interface::p_name),        \
      #p_name #p_parameters);

// The members of InterfaceDeclaration<p_interface> (see above): p_interface, named p_name, over
// p_base.
#define ZOR_INTERFACE_DECLARATION_MEMBERS(p_name, p_interface, p_base, p_list)                  \
  typedef p_interface Interface;                                                         \
  typedef p_base Base;                                                                   \
  static constexpr const char* getClassName() { return &(#p_name)[1]; }                 \
  typedef typename InterfaceIterators<Interface>::iterator iterator;                     \
  typedef typename InterfaceIterators<Interface>::const_iterator const_iterator;         \
  template <typename Level, typename Answer>                                             \
  class Answering : public Level {                                                       \
   public:                                                                               \
    p_list(ZOR_ANSWER_OPERATION)                                                         \
  };                                                                                     \
  template <typename Level, typename Note>                                               \
  class Noting : public Level {                                                          \
   public:                                                                               \
    p_list(ZOR_NOTE_OPERATION)                                                           \
  };                                                                                     \
  template <typename Visitor>                                                            \
  static void visitOperations([[maybe_unused]] Visitor& p_visitor) {                     \
    p_list(ZOR_VISIT_OPERATION)                                                          \
  }

// Inside namespace zor: interface p_interface over p_base with the operations of p_list after the
// base's and the pure virtual destructor every interface has, and its InterfaceDeclaration. The
// optional members that follow the list (types its list names, constants, templates) are written
// in the class body ahead of the operations; they must not be virtual, which would move the
// operations' slots.
//   ZOR_DECLARE_INTERFACE(IAgentDescription, IObject, ZOR_AGENT_DESCRIPTION_OPERATIONS)
#define ZOR_DECLARE_INTERFACE(p_interface, p_base, p_list, ...) \
  class p_interface : public p_base {                          \
   public:                                                     \
    __VA_ARGS__                                                \
    ~p_interface() override = 0;                               \
    ZOR_DECLARE_OPERATIONS(p_list)                             \
  };                                                           \
  inline p_interface::~p_interface() {}                        \
  template <>                                                  \
  struct InterfaceDeclaration<p_interface> {                   \
    ZOR_INTERFACE_DECLARATION_MEMBERS(p_interface, p_interface, p_base, p_list) \
  };

// The same for a keyed collection family, a class template over its key type K: the list may name
// K and the family's iterators.
#define ZOR_DECLARE_KEYED_INTERFACE(p_interface, p_base, p_list, ...) \
  template <typename K>                                              \
  class p_interface : public p_base {                                \
   public:                                                           \
    __VA_ARGS__                                                      \
    ~p_interface() override = 0;                                     \
    ZOR_DECLARE_OPERATIONS(p_list)                                   \
  };                                                                 \
  template <typename K>                                              \
  inline p_interface<K>::~p_interface() {}                           \
  template <typename K>                                              \
  struct InterfaceDeclaration<p_interface<K>> {                      \
    ZOR_INTERFACE_DECLARATION_MEMBERS(p_interface, p_interface<K>, p_base, p_list) \
  };

// The same for a class template over its coordinate type T (float or double, the two instances
// sharing one class GUID): the list may name T.
#define ZOR_DECLARE_TEMPLATE_INTERFACE(p_interface, p_base, p_list, ...) \
  template <typename T>                                                 \
  class p_interface : public p_base {                                   \
   public:                                                              \
    __VA_ARGS__                                                         \
    ~p_interface() override = 0;                                        \
    ZOR_DECLARE_OPERATIONS(p_list)                                      \
  };                                                                    \
  template <typename T>                                                 \
  inline p_interface<T>::~p_interface() {}                              \
  template <typename T>                                                 \
  struct InterfaceDeclaration<p_interface<T>> {                         \
    ZOR_INTERFACE_DECLARATION_MEMBERS(p_interface, p_interface<T>, p_base, p_list) \
  };
