#include "app/LaunchOptions.h"
#include "app/bindings/Bindings.h"
#include "engine/reflect/Declare.h"

#include <fstream>
#include <sstream>

namespace kelvarra {
namespace {

/// The bytes of the recording that the command line named, which may lie outside the scripts' folder; scripts read
/// no other file there. Throws when it cannot be read.
std::string recordingBytes() {
    const std::string& path = LaunchOptions::replay;
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    if (!file || !(bytes << file.rdbuf())) {
        throw std::runtime_error("cannot read the recording \"" + path + "\"");
    }
    return bytes.str();
}

} // namespace

void declareLaunchBindings() {
    engine::declare<LaunchOptions>("LaunchOptions")
        .variable("play", &LaunchOptions::play)
        .variable("replay", &LaunchOptions::replay)
        .variable("scene", &LaunchOptions::scene)
        .variable("updateServerGiven", &LaunchOptions::updateServerGiven)
        .method("ReadReplay", &recordingBytes);
}

} // namespace kelvarra
