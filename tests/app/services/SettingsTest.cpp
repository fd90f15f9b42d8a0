/*
 * Tests that changed settings reach the XML file on disk, and that a bad key or a bad file leaves
 * it untouched. The file already holds the defaults when a test body starts.
 */
#include "app/services/settings/XMLManage.h"
#include "engine/core/Files.h"
#include "support/EngineTest.h"

namespace kelvarra {
namespace {

class SettingsTest : public test::EngineTest {
protected:
    const std::string m_file = m_downloads + "/UserDefault.xml";
    XMLManage& m_settings = XMLManage::Instance();
};

TEST_F(SettingsTest, NewKeysFollowTheDefaultsAndValuesComeBackTrimmed) {
    m_settings.Change("help3V3", " <1> ");
    m_settings.Change("bgm", "off");
    EXPECT_EQ(m_settings.getVal("help3V3"), "<1>");
    EXPECT_EQ(m_settings.getVal("unknown"), "");
    // The file keeps the spaces around the value, and only getVal trims them. The new key was set
    // before bgm but stands after effect, because bgm is changed in its place.
    EXPECT_EQ(engine::files::read(m_file), R"(<?xml version="1.0" encoding="utf-8"?>
<userDefaultRoot>
  <versionCode>1</versionCode>
  <bgm>off</bgm>
  <effect>on</effect>
  <help3V3> &lt;1&gt; </help3V3>
</userDefaultRoot>
)");
}

TEST_F(SettingsTest, ABadKeyOrABadFileChangesNothing) {
    const std::string sound = *engine::files::read(m_file);
    const std::pair<std::string, const char*> cases[] = {
        {sound, ""},
        {sound, "a b"},
        {sound, "1st"},
        {sound, "a><b"},
        {"<userDefaultRoot/>", "bgm"},
        {"<userDefaultRoot><bgm>", "bgm"},
    };
    for (const auto& [content, key] : cases) {
        engine::files::write(m_file, content);
        m_settings.Change(key, "x");
        EXPECT_EQ(engine::files::read(m_file), content) << key;
    }
    // The file is now the unclosed one from the last case. Six refused changes and this read log a
    // single error between them.
    EXPECT_EQ(m_settings.getVal("bgm"), "");
    EXPECT_THAT(m_log.errors(), testing::SizeIs(1));
}

} // namespace
} // namespace kelvarra
