#pragma once

// Compiled once per suite: the test frameworks and the JSON library, which nearly every test includes
// and which took a third of a test's compile time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
