// The framework's containers by name only, for headers that pass them by reference or pointer:
// an interface that takes a list or a map need not give every file that includes it the whole
// container templates. A file that builds, walks or copies a container includes its own header.
#pragma once

namespace zor {

template <typename T>
class Array;
template <typename T>
class List;
template <typename K, typename V>
class HashMap;
template <typename K, typename V>
class HashMultiMap;
template <typename K>
class HashSet;
template <typename K, typename V>
class SortedMap;

}  // namespace zor
