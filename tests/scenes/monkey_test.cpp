/*
 * Runs one test per scene name, listed by a temporary App before the tests start; a failure that
 * Play returns becomes the test's message.
 */
#include "monkey/monkey.h"

#include <string>

#include <gtest/gtest.h>

namespace motorhum {
namespace {

class EveryScene : public testing::TestWithParam<std::string> {};

TEST_P(EveryScene, HoldsUpUnderAMonkey) {
  if (const auto failure = Monkey(GetParam(), 1).Play(120)) FAIL() << *failure;
}

INSTANTIATE_TEST_SUITE_P(Monkey, EveryScene, testing::ValuesIn(App().world().scenes().Names()));

}  // namespace
}  // namespace motorhum
