#pragma once

#include "engine/core/Engine.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace kelvarra::test {

/// An engine with empty folders of its own. An error in the log that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(m_log.errors(), testing::IsEmpty()); }

    void runFrames(int count = 1, float seconds = 1.0F / 64) {
        for (int i = 0; i < count; ++i) {
            m_engine.frame(seconds);
        }
    }

    LogCapture m_log;
    TempFolder m_folder;
    const std::string m_installed = m_folder / "game!assets";
    const std::string m_downloads = m_folder / "data";
    engine::Engine m_engine{{m_folder / "game", m_downloads}};
};

} // namespace kelvarra::test
