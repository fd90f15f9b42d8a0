/*
 * Reads and writes the package format and decodes a package's asset on demand. Reading checks the
 * magic, then the checksum, and only then splits the path from the bytes. An open package tries to
 * decode once and remembers the outcome, even a failure, until a release of the asset resets it.
 */
#include "engine/assets/Package.h"

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <cstdint>
#include <stdexcept>

namespace kelvarra::engine {
namespace {

constexpr std::string_view kPackageMagic = "KPK1";
constexpr std::size_t kChecksumSize = 8;

std::string checksumOf(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325U;
    for (const char byte : bytes) {
        // Without the cast, a byte above 0x7F could be sign-extended where char is signed, and
        // would change the upper bits of the hash.
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3U;
    }
    std::string checksum;
    // For empty input the hash is still its start value, so the characters are 25 23 22 84 E4 9C
    // F2 CB in hexadecimal.
    for (; checksum.size() < kChecksumSize; hash >>= 8U) {
        checksum += static_cast<char>(hash & 0xFFU);
    }
    return checksum;
}

} // namespace

std::string PackageContent::encode() const {
    // The first NUL ends the path on reading, so the path must hold none; the bytes after it may.
    const std::string body = path + '\0' + bytes;
    return std::string(kPackageMagic) + checksumOf(body) + body;
}

PackageContent PackageContent::decode(std::string_view file) {
    // The length test keeps the substr calls below in range. A file of exactly 12 bytes passes
    // here and fails at the search for the NUL.
    if (!file.starts_with(kPackageMagic) || file.size() < kPackageMagic.size() + kChecksumSize) {
        throw std::invalid_argument("not an asset package");
    }
    const std::string_view body = file.substr(kPackageMagic.size() + kChecksumSize);
    const std::size_t pathEnd = body.find('\0');
    if (pathEnd == std::string_view::npos || file.substr(kPackageMagic.size(), kChecksumSize) != checksumOf(body)) {
        throw std::invalid_argument("the package is damaged");
    }
    return {std::string(body.substr(0, pathEnd)), std::string(body.substr(pathEnd + 1))};
}

std::shared_ptr<Asset> Package::asset() {
    // The flag is set before the attempt, so a failed decode is neither repeated nor logged again.
    if (!std::exchange(m_decoded, true)) {
        try {
            m_keepsBytes = assets().releasable(m_content.path);
            if (m_keepsBytes) {
                m_asset = assets().decode(m_content);
            } else {
                // Only the bytes are moved out; the path stays, since path() and the lookup by
                // name still need it.
                m_asset = assets().decode({m_content.path, std::exchange(m_content.bytes, {})});
            }
        } catch (const std::exception& failure) {
            log::error(path() + ": " + failure.what());
        }
    }
    return m_asset;
}

bool Package::releaseIfUnused() {
    // A use count of 1 is the package's own pointer.
    if (!m_keepsBytes || m_asset == nullptr || m_asset.use_count() > 1) {
        return false;
    }
    m_asset.reset();
    m_decoded = false;
    return true;
}

std::shared_ptr<Asset> Package::asset(std::string_view name) {
    return lowerCase(name) == lowerCase(fileStem(path())) ? asset() : nullptr;
}

} // namespace kelvarra::engine
