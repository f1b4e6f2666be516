#pragma once
// Walks the entries a list held when the walk began, in order, as a walk over
// a copy would, but copies only once an entry is acted on: `act` may change
// the list (a hit can take a monster off the director's list), `wants` must
// not. The copy of the rest goes into a reused buffer of the thread.
#include <cstddef>
#include <vector>

namespace battle {

// The same from entry i on, when i is known to be the first wanted entry.
template <class T, class Wants, class Act>
void walkAsOfNowFrom(const std::vector<T>& list, size_t i, Wants wants, Act act) {
  if (i >= list.size()) return;
  thread_local std::vector<std::vector<T>> spare;  // one per depth of nested walks
  std::vector<T> rest;
  if (!spare.empty()) {
    rest = std::move(spare.back());
    spare.pop_back();
  }
  rest.assign(list.begin() + std::ptrdiff_t(i), list.end());
  for (size_t k = 0; k < rest.size(); ++k)
    if (k == 0 || wants(rest[k])) act(rest[k]);
  rest.clear();
  spare.push_back(std::move(rest));
}

template <class T, class Wants, class Act>
void walkAsOfNow(const std::vector<T>& list, Wants wants, Act act) {
  size_t i = 0;
  for (; i < list.size(); ++i)
    if (wants(list[i])) break;
  walkAsOfNowFrom(list, i, wants, act);
}

}  // namespace battle
