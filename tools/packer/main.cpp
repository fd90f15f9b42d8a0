/*
 * Packs one folder into another and prints how many files changed; it exits with 0 on success, 1
 * when something throws and 2 on wrong usage.
 */
#include "app/GameTypes.h"
#include "engine/core/Engine.h"
#include "packer/Packer.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) try {
    using namespace kelvarra;
    if (argc != 3) {
        std::fputs("usage: kelvarra-packer CONTENT_FOLDER PACKAGE_FOLDER\n", stderr);
        return 2;
    }
    // Must be alive before pack runs, which tries out templates in it.
    const engine::Engine engine;
    declareGameTypes();
    const packer::Files packed = packer::pack(packer::readFolder(argv[1]));
    std::printf("%zu of %zu files changed\n", packer::mirrorToFolder(packed, argv[2]), packed.size());
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "error: %s\n", failure.what());
    return 1;
}
