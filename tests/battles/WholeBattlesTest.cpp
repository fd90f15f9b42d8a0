#include "trace/Trace.h"

#include <gtest/gtest.h>
#include <sha2.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>

namespace kelvarra {
namespace {

// The digests are what every other client computes for these battles. If one changes, this build has left the
// lockstep: compare its trace with that of an older build to find the first frame that differs.

const std::string kFolder = KELVARRA_SOURCE_DIR "/tests/battles/";

std::map<std::string, std::string> digestsByBattle() {
    std::map<std::string, std::string> digests;
    std::ifstream list(kFolder + "digests.txt");
    for (std::string digest, name; list >> digest >> name;) {
        digests[name] = digest;
    }
    return digests;
}

std::vector<std::string> battleNames() {
    std::vector<std::string> names;
    for (const auto& [name, digest] : digestsByBattle()) {
        names.push_back(name);
    }
    return names;
}

void expectKnownDigest(const std::string& name) {
    SHA2_CTX hash;
    SHA256Init(&hash);
    traceBattle(BattleFile::read(kFolder + name + ".json"), [&](std::string_view block) {
        SHA256Update(&hash, reinterpret_cast<const std::uint8_t*>(block.data()), block.size());
    });
    std::array<char, SHA256_DIGEST_STRING_LENGTH> digest{};
    EXPECT_EQ(SHA256End(&hash, digest.data()), digestsByBattle().at(name)) << name;
}

class WholeBattle : public testing::TestWithParam<std::string> {};

TEST_P(WholeBattle, HasItsKnownDigest) {
    expectKnownDigest(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryMode, WholeBattle, testing::ValuesIn(battleNames()), [](const auto& battle) {
    std::string name = battle.param;
    std::ranges::replace(name, '-', '_');
    return name;
});

TEST(WholeBattles, LeaveNothingBehindForTheNext) {
    // The tables, the mode and the room type change, and a map with a poison ring precedes one without.
    for (const char* name : {"a-ring", "b-face", "a-team", "a-ring"}) {
        expectKnownDigest(name);
    }
}

} // namespace

} // namespace kelvarra
