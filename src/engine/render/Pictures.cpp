#include "engine/render/Pictures.h"

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/GraphicsDevice.h"
#include "engine/render/Drawing.h"
#include "engine/render/PictureAsset.h"
#include "engine/world/World.h"

#include <glm/common.hpp>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kelvarra::engine {
namespace {

constexpr float kLargestSide = 2048;
constexpr float kSmallestSide = 8;
/// Pixels per unit of the rough drawing that finds where a part lies, and the margin kept around it in units.
constexpr float kProbeScale = 0.25F;
constexpr float kPartMargin = 8;

/// The least of 2^k and 1.5 × 2^k that is at least `value`, so that a picture is made again only when its size
/// changes by a third or more.
float sizeStep(float value) {
    float step = std::exp2(std::ceil(std::log2(std::max(value, 1e-3F))));
    if (step * 0.75F >= value) {
        step *= 0.75F;
    }
    return step;
}

/// Appends a number to a cache key without the cost of formatted output, which every drawn picture would pay.
template <typename Number>
void appendNumber(std::string& key, Number value) {
    char digits[32];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    key.append(digits, end);
}

void appendPaletteKey(std::string& key, const Palette& palette) {
    key.append("|");
    for (const auto& [name, colour] : palette) {
        key.append(name).append("=");
        appendNumber(key, colour.packed());
        key.append(";");
    }
}

/// A PNG's size from its header, without decoding it.
std::optional<glm::vec2> pngSize(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) {
        return std::nullopt;
    }
    const auto word = [&](std::size_t at) {
        return static_cast<float>(static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24U |
                                  static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16U |
                                  static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8U |
                                  static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])));
    };
    return glm::vec2{word(16), word(20)};
}

std::span<const std::byte> bytesOf(const std::string& text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

/// The smallest rectangle of `image` (x, y, width, height in pixels) whose alpha is not zero; zero size when clear.
glm::ivec4 opaqueArea(const Image& image) {
    glm::ivec2 low{image.width, image.height};
    glm::ivec2 high{-1, -1};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] != 0) {
                low = glm::min(low, glm::ivec2{x, y});
                high = glm::max(high, glm::ivec2{x, y});
            }
        }
    }
    return high.x < 0 ? glm::ivec4{0, 0, 0, 0} : glm::ivec4{low, high - low + 1};
}

/// Lets the maps below be searched by a view, without making a string each time.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

/// Runs `action`; what it threw, or empty.
template <class Action>
std::string attempt(Action&& action) {
    try {
        action();
        return {};
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

} // namespace

struct Pictures::State {
    struct Source {
        std::shared_ptr<PictureAsset> asset;
        DrawingFacts facts;
    };

    /// A picture made from an asset, and the last frame that asked for it.
    struct Kept {
        Picture picture;
        std::int64_t usedInFrame = 0;
    };

    explicit State(Engine& owner)
        : engine(owner),
          flattener(
              [this](std::string_view path) -> std::optional<std::string> {
                  const Source* const source = find(path);
                  if (source == nullptr || !source->asset->isDrawing()) {
                      return std::nullopt;
                  }
                  return source->asset->bytes();
              },
              [this](const SkeletonPose& pose, const Palette& palette) {
                  return painter ? painter(pose, palette) : std::string();
              }) {}

    GraphicsDevice& device() const {
        auto* const found = engine.findService<GraphicsDevice>();
        if (found == nullptr) {
            throw std::logic_error("pictures need a graphics device");
        }
        return *found;
    }

    void report(std::string_view path, const std::string& why) {
        if (reported.emplace(path).second) {
            log::error("the picture " + std::string(path) + " " + why);
        }
    }

    /// The picture's asset and the facts of its root; null when it is missing or damaged, which is logged once.
    const Source* find(std::string_view path) {
        const auto known = sources.find(path);
        if (known != sources.end()) {
            return known->second ? &*known->second : nullptr;
        }
        std::optional<Source> source;
        if (auto asset = engine.assets().find<PictureAsset>(path)) {
            source = Source{asset, {}};
            const std::string failure =
                asset->isDrawing() ? attempt([&] { source->facts = DrawingFlattener::facts(asset->bytes()); }) : "";
            if (!failure.empty()) {
                report(path, "is damaged: " + failure);
                source.reset();
            }
        } else {
            report(path, "is missing");
        }
        const auto& entry = sources.emplace(std::string(path), std::move(source)).first->second;
        return entry ? &*entry : nullptr;
    }

    const Picture* keep(const std::string& key, const Image& image, Picture picture) {
        picture.texture = device().createTexture(image);
        picture.pixels = {image.width, image.height};
        keptBytes += textureBytes(picture);
        return &made.insert_or_assign(key, Kept{picture, engine.time().frame()}).first->second.picture;
    }

    /// Keeps in mind that `key` failed, so that it is neither tried nor logged again.
    void keepFailure(const std::string& key) { made.insert_or_assign(key, Kept{}); }

    static std::size_t textureBytes(const Picture& picture) {
        return std::size_t{4} * static_cast<std::size_t>(picture.pixels.x) * static_cast<std::size_t>(picture.pixels.y);
    }

    /// Frees the textures of the pictures that `gone` picks among those that neither this frame nor the one before
    /// asked for. Runs at the start of a frame, so none of them is on a list that is still to be drawn.
    template <class Picks>
    void freeUnused(Picks&& gone) {
        const std::int64_t spared = engine.time().frame() - 1;
        GraphicsDevice* const shown = engine.findService<GraphicsDevice>();
        std::erase_if(made, [&](const auto& entry) {
            const Kept& kept = entry.second;
            if (kept.picture.texture == 0 || kept.usedInFrame >= spared || !gone(kept)) {
                return false;
            }
            keptBytes -= textureBytes(kept.picture);
            if (shown != nullptr) {
                shown->destroyTexture(kept.picture.texture);
            }
            return true;
        });
    }

    /// Frees the least recently drawn pictures down to three quarters of the bound once more than it is kept, so that
    /// a frame that crosses the line does not free one picture each time.
    void bound() {
        if (keptBytes <= kKeptBytes) {
            return;
        }
        std::vector<std::pair<std::int64_t, std::size_t>> ages;
        for (const auto& [key, kept] : made) {
            if (kept.picture.texture != 0) {
                ages.emplace_back(kept.usedInFrame, textureBytes(kept.picture));
            }
        }
        std::ranges::sort(ages);
        std::size_t left = keptBytes;
        std::int64_t oldestKept = 0;
        for (const auto& [frame, bytes] : ages) {
            if (left <= kKeptBytes / 4 * 3) {
                break;
            }
            left -= bytes;
            oldestKept = frame + 1;
        }
        freeUnused([&](const Kept& kept) { return kept.usedInFrame < oldestKept; });
    }

    /// What the start of each frame does: the release that a scene change asked for once it is due, then the bound.
    void startFrame() {
        if (sweepAt != 0 && engine.time().frame() >= sweepAt) {
            const std::int64_t changed = sweepAt - World::kSceneSettleFrames;
            sweepAt = 0;
            freeUnused([&](const Kept& kept) { return kept.usedInFrame < changed; });
        }
        bound();
    }

    const Picture* raster(const std::string& path, const Source& source) {
        const Image image = device().decodeImage(bytesOf(source.asset->bytes()));
        if (image.empty()) {
            report(path, "is damaged");
            keepFailure(path);
            return nullptr;
        }
        return keep(path, image, {.nativeSize = {image.width, image.height}});
    }

    const Picture* drawing(const std::string& key, std::string_view path, const Source& source, float pixelsWide,
                           const Palette& palette) {
        const glm::vec2 native = source.facts.nativeSize;
        float width = std::clamp(sizeStep(pixelsWide), kSmallestSide, kLargestSide);
        float height = std::max(1.0F, std::round(width * native.y / native.x));
        if (height > kLargestSide) {
            width = std::max(1.0F, std::round(width * kLargestSide / height));
            height = kLargestSide;
        }
        Image image;
        std::string failure = attempt([&] {
            const PlainDrawing plain = flattener.whole(source.asset->bytes(), palette);
            image = device().rasteriseSvg(plain.document(plain.facts.viewBox), static_cast<int>(width),
                                          static_cast<int>(height));
        });
        if (failure.empty() && image.empty()) {
            failure = "the drawing gives no pixels";
        }
        if (!failure.empty()) {
            report(path, "cannot be drawn: " + failure);
            keepFailure(key);
            return nullptr;
        }
        return keep(key, image, {.nativeSize = native, .border = source.facts.border});
    }

    const Picture* part(const std::string& key, std::string_view path, const Source& source, std::string_view id,
                        float pixelsPerUnit, const Palette& palette) {
        Image image;
        Picture picture;
        std::string failure = attempt([&] {
            const PlainDrawing plain = flattener.part(source.asset->bytes(), id, palette);
            const glm::vec4 reach = plain.facts.viewBox;
            const auto probeSide = static_cast<int>(reach.z * kProbeScale);
            const glm::vec4 found = opaqueArea(device().rasteriseSvg(plain.document(reach), probeSide, probeSide));
            if (found.z == 0) {
                image = {1, 1, {0, 0, 0, 0}};
                return;
            }
            const glm::vec4 area = glm::vec4(glm::vec2(reach) + glm::vec2(found) / kProbeScale - kPartMargin,
                                             glm::vec2(found.z, found.w) / kProbeScale + 2 * kPartMargin);
            const float scale = std::min(sizeStep(pixelsPerUnit), kLargestSide / std::max(area.z, area.w));
            image =
                device().rasteriseSvg(plain.document(area), std::max(1, static_cast<int>(std::ceil(area.z * scale))),
                                      std::max(1, static_cast<int>(std::ceil(area.w * scale))));
            picture.nativeSize = {area.z, area.w};
            picture.joint = {-area.x, -area.y};
        });
        if (failure.empty() && image.empty()) {
            failure = "the drawing gives no pixels";
        }
        if (!failure.empty()) {
            report(std::string(path) + "#" + std::string(id), "cannot be drawn: " + failure);
            keepFailure(key);
            return nullptr;
        }
        return keep(key, image, picture);
    }

    /// A picture made before, or null for one that failed; nothing when it was never asked for.
    std::optional<const Picture*> cached(const std::string& key) {
        const auto found = made.find(key);
        if (found == made.end()) {
            return std::nullopt;
        }
        Kept& kept = found->second;
        kept.usedInFrame = engine.time().frame();
        return kept.picture.texture != 0 ? &kept.picture : nullptr;
    }

    Engine& engine;
    DrawingFlattener flattener;
    SkeletonPainter painter;
    TextMap<std::optional<Source>> sources;
    /// By path, size step and palette; a picture that failed is kept without a texture.
    TextMap<Kept> made;
    /// The texture memory of `made`.
    std::size_t keptBytes = 0;
    /// The frame at which the pictures that the last scene change left undrawn go; 0 when none is due.
    std::int64_t sweepAt = 0;
    int sceneListener = 0;
    TextMap<Picture> fromCode;
    std::set<std::string, std::less<>> reported;
    std::string keyBuffer;
};

Pictures::Pictures(Engine& engine) : m_state(std::make_unique<State>(engine)) {
    State& state = *m_state;
    // Scenes change at the end of a frame, after it was drawn: the next frame is the new scene's first.
    state.sceneListener = engine.world().sceneLoaded.add([&state](const std::string&, SceneMode mode) {
        if (mode == SceneMode::Single) {
            state.sweepAt = state.engine.time().frame() + 1 + World::kSceneSettleFrames;
        }
    });
    engine.on(Phase::Input, [&state] { state.startFrame(); });
}

Pictures::~Pictures() {
    m_state->engine.world().sceneLoaded.remove(m_state->sceneListener);
    auto* const device = m_state->engine.findService<GraphicsDevice>();
    if (device == nullptr) {
        return;
    }
    for (const auto& [key, kept] : m_state->made) {
        if (kept.picture.texture != 0) {
            device->destroyTexture(kept.picture.texture);
        }
    }
    for (const auto& [key, picture] : m_state->fromCode) {
        device->destroyTexture(picture.texture);
    }
}

const Picture* Pictures::get(std::string_view path, float pixelsWide, Shader shader) {
    static const Palette kNoPalette;
    return get(path, pixelsWide, kNoPalette, shader);
}

const Picture* Pictures::get(std::string_view path, float pixelsWide, const Palette& palette, Shader /*shader*/) {
    State& state = *m_state;
    const State::Source* const source = state.find(path);
    if (source == nullptr) {
        return nullptr;
    }
    std::string& key = state.keyBuffer;
    key.assign(path);
    if (!source->asset->isDrawing()) {
        const auto cached = state.cached(key);
        return cached ? *cached : state.raster(key, *source);
    }
    key.append("@");
    appendNumber(key, static_cast<int>(sizeStep(pixelsWide)));
    if (!palette.empty()) {
        appendPaletteKey(key, palette);
    }
    const auto cached = state.cached(key);
    return cached ? *cached : state.drawing(key, path, *source, pixelsWide, palette);
}

const Picture* Pictures::part(std::string_view path, std::string_view id, float pixelsPerUnit, const Palette& palette) {
    State& state = *m_state;
    const State::Source* const source = state.find(path);
    if (source == nullptr) {
        return nullptr;
    }
    if (!source->asset->isDrawing()) {
        state.report(path, "is no drawing, so it has no parts");
        return nullptr;
    }
    std::string& key = state.keyBuffer;
    key.assign(path).append("#").append(id).append("@");
    // The step's bits name it exactly, and are far quicker to write than its decimals.
    appendNumber(key, std::bit_cast<std::uint32_t>(sizeStep(pixelsPerUnit)));
    if (!palette.empty()) {
        appendPaletteKey(key, palette);
    }
    const auto cached = state.cached(key);
    return cached ? *cached : state.part(key, path, *source, id, pixelsPerUnit, palette);
}

glm::vec2 Pictures::nativeSize(std::string_view path) {
    const State::Source* const source = m_state->find(path);
    if (source == nullptr) {
        return {};
    }
    if (source->asset->isDrawing()) {
        return source->facts.nativeSize;
    }
    if (const auto size = pngSize(source->asset->bytes())) {
        return *size;
    }
    const Picture* const picture = get(path, 0);
    return picture != nullptr ? picture->nativeSize : glm::vec2{};
}

const Picture* Pictures::fromImage(const std::string& key, const Image& image) {
    release(key);
    Picture picture{.nativeSize = {image.width, image.height}};
    picture.texture = device().createTexture(image);
    picture.pixels = {image.width, image.height};
    return &m_state->fromCode.insert_or_assign(key, picture).first->second;
}

void Pictures::release(const std::string& key) {
    const auto found = m_state->fromCode.find(key);
    if (found != m_state->fromCode.end()) {
        device().destroyTexture(found->second.texture);
        m_state->fromCode.erase(found);
    }
}

const Picture* Pictures::made(const std::string& key) const {
    const auto found = m_state->fromCode.find(key);
    return found != m_state->fromCode.end() ? &found->second : nullptr;
}

GraphicsDevice& Pictures::device() const {
    return m_state->device();
}

void Pictures::setSkeletonPainter(SkeletonPainter painter) {
    m_state->painter = std::move(painter);
}

} // namespace kelvarra::engine
