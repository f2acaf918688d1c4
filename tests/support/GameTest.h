#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/Driver.h"

/// A driver that fails the running test for every error that its game logged. A table of cases makes one for each row.
class TestGame : public Driver {
public:
    using Driver::Driver;

    ~TestGame() {
        Kill();
        for (const std::string& failure : log.Failures()) ADD_FAILURE() << failure;
    }
};

/// A test with a game that is not started yet, so that its options and stored settings can be arranged first.
class GameTest : public testing::Test {
protected:
    TestGame game;
};
