// An interface's operations are written once, as a list macro beside the interface:
//
//   #define ZOR_INPUT_STREAM_OPERATIONS(X) [a backslash ends every line but the last]
//     X(PLAIN, uint64_t, tell, (), (), )
//     X(CHECKED, bool_t, seek, (int64_t p_distance, int p_origin), (p_distance, p_origin), )
//
// Each entry gives, in this order: PLAIN, or CHECKED for a bool_t result that reports a failure
// (the caller must look at it), or REDECLARED for an operation of a base interface that a derived
// interface declares again in its inherited slot (it overrides, and takes no slot of its own); the result type (in parentheses when it holds a comma); the name;
// the parameters; the same parameters as call arguments; const or nothing. The interface declares
// the list with ZOR_DECLARE_OPERATIONS, the wrapper level forwards it with ZOR_FORWARD_OPERATIONS,
// and the tests' recording fakes answer it, so the three never drift apart.
//
// The list order is the declaration order, hence the dispatch-table layout shared with plug-ins:
// appending is the only change a published list allows. Overloads are separate entries; an
// operation with a default argument is declared by hand beside the list.
#pragma once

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
