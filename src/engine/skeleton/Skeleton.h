#pragma once

#include "engine/core/Signal.h"
#include "engine/skeleton/SkeletonData.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kelvarra::engine {

/// A 2D affine map in skeleton units: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    float applyX(float x, float y) const { return a * x + c * y + tx; }
    float applyY(float x, float y) const { return b * x + d * y + ty; }

    /// Moved, then turned by `degrees` anticlockwise, then scaled: the order in which a bone places its children.
    static Affine bone(float x, float y, float degrees, float scaleX, float scaleY);
};

/// One animation playing on a track. Hold it by the shared pointer that `setAnimation` and `queue` return, and change
/// it while it plays.
struct TrackEntry {
    std::shared_ptr<const AnimationData> animation;
    bool loop = false;
    float timeScale = 1;
    /// Where it starts and ends within the animation, in seconds; a negative end means the animation's duration.
    float startTime = 0;
    float endTime = -1;
    /// Seconds after the entry before it completes, for a queued entry.
    float delay = 0;
    /// Called each time it reaches its end, so once per loop.
    std::function<void()> onComplete;

    /// The time within the animation, from `startTime` to the end.
    float time = 0;
    bool started = false;

    float end() const { return endTime >= 0 ? endTime : animation->duration; }
};

/// A posed figure: its data, the tracks that move it, its skin and the pose of this frame. It knows nothing of the
/// world or drawing, so that a visual in the world, a graphic in a rectangle and a card face can all draw it.
class Skeleton {
public:
    /// A part to draw, back to front: its placement from part units (y up, joint at the origin) to figure units.
    struct DrawnPart {
        int slot = 0;
        const std::string* part = nullptr;
        Affine placement;
        Color color;
        Shader shader = Shader::Alpha;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    /// A skeleton in `skin` (empty: the first by alphabet), playing `animation` on track 0 when one is named, posed.
    static std::unique_ptr<Skeleton> posed(std::shared_ptr<const SkeletonData> data, const std::string& skin,
                                           const std::string& animation, bool loop, bool flipX);

    const SkeletonData& data() const { return *m_data; }
    const std::shared_ptr<const SkeletonData>& dataPointer() const { return m_data; }
    /// Keeps the skin and the tracks whose animations the new data has too; the others are cleared.
    void setData(std::shared_ptr<const SkeletonData> data);

    /// Throws std::invalid_argument for a skin the data lacks. Until one is set, the first by alphabet shows.
    void setSkin(std::string_view name);
    /// Null when the skeleton has no skins.
    const SkinData* skin() const { return m_skin; }
    const Palette& palette() const;

    /// Replaces what plays on `track` (0 to 15; later tracks override the channels they key). Throws
    /// std::invalid_argument for an unknown animation.
    std::shared_ptr<TrackEntry> setAnimation(int track, std::string_view name, bool loop);
    /// Plays after what is on `track` completes, `delay` seconds later; at once when the track is empty.
    std::shared_ptr<TrackEntry> queue(int track, std::string_view name, bool loop, float delay = 0);
    /// What plays on `track` now; null when nothing does.
    std::shared_ptr<TrackEntry> current(int track) const;
    void clearTrack(int track);
    void clearTracks();

    /// Of all tracks, times each entry's own.
    float timeScale = 1;
    Color color = Color::white();
    bool flipX = false;

    /// Named events as their times pass: the name and the event's value.
    Signal<const std::string&, int> events;

    /// Moves the tracks on by `seconds`, raising events and completions, and poses the figure.
    void update(float seconds);
    /// Poses the figure from the tracks' current times without moving them.
    void pose();

    /// The pose of each bone, from bone units to figure units (flip and scale applied).
    std::span<const Affine> bonePoses() const { return m_bonePoses; }
    /// The parts as the pose shows them, back to front, each slot's colour times the skeleton's. With `onlySlots`,
    /// those of the slots it marks, hidden or not.
    void collectParts(std::vector<DrawnPart>& parts, const std::vector<bool>* onlySlots = nullptr) const;
    /// True while the slot is left to be drawn by someone else.
    std::vector<bool>& hiddenSlots() { return m_hiddenSlots; }

private:
    struct SlotPose {
        Color color;
        /// Set by a part channel this frame: shows that one part instead, or none when empty.
        const std::string* keyedPart = nullptr;
    };
    struct BonePose {
        float x, y, rotation, scaleX, scaleY;
    };
    struct Track {
        std::shared_ptr<TrackEntry> entry;
        std::vector<std::shared_ptr<TrackEntry>> queued;
        /// The entry has reached its end and holds its last pose until the next has waited out its delay.
        bool completed = false;
        float waited = 0;
    };

    void advance(std::size_t track, float seconds);
    void raiseEvents(const TrackEntry& entry, float from, float to, bool includeFrom);
    void apply(const TrackEntry& entry);
    void resetSlots();
    std::shared_ptr<TrackEntry> makeEntry(std::string_view name, bool loop) const;
    Track& trackAt(int track);

    std::shared_ptr<const SkeletonData> m_data;
    const SkinData* m_skin = nullptr;
    std::vector<Track> m_tracks;
    std::vector<BonePose> m_local;
    std::vector<Affine> m_bonePoses;
    std::vector<SlotPose> m_slots;
    std::vector<bool> m_hiddenSlots;
};

} // namespace kelvarra::engine
