// The value services every shape class shares, over a value p_filled that differs from the
// default in every field: each mutation must make it unequal, a copy and an assignment equal, an
// assignment to itself change nothing, and clear give back exactly the default.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace zor_test {

template <typename S>
void expectValueServices(const S& p_filled, const std::vector<std::function<void(S&)>>& p_mutations) {
  const S defaults;
  EXPECT_FALSE(p_filled == defaults);
  EXPECT_TRUE(p_filled != defaults);
  S copy(p_filled);
  EXPECT_TRUE(copy == p_filled);
  S assigned;
  assigned = p_filled;
  EXPECT_TRUE(assigned == p_filled);
  S& self = assigned;
  assigned = self;
  EXPECT_TRUE(assigned == p_filled);
  for (size_t i = 0; i < p_mutations.size(); ++i) {
    S changed(p_filled);
    p_mutations[i](changed);
    EXPECT_FALSE(changed == p_filled) << "mutation " << i;
    EXPECT_TRUE(changed != p_filled) << "mutation " << i;
  }
  copy.clear();
  EXPECT_TRUE(copy == defaults);
}

}  // namespace zor_test
