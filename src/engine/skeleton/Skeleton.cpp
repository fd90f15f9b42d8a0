/*
 * Plays animations on numbered tracks and turns their current times into bone placements and a
 * list of parts to draw. An update advances the tracks one by one, raising events and completions
 * on the way, and then poses, which starts again from the setup values and lays the tracks over
 * them in order. Collecting parts only reads the last pose. Callbacks run in the middle of an
 * update and may change the tracks, so no reference to a track is used across one.
 */
#include "engine/skeleton/Skeleton.h"

#include <glm/trigonometric.hpp>

#include <cmath>
#include <stdexcept>

namespace kelvarra::engine {
namespace {

/// More loops than this in one update only happen for an animation of no length.
constexpr int kMostLoopsPerUpdate = 64;

} // namespace

// The first two numbers are where the bone's x axis lands, the next two its y axis. At (3, 0),
// turned 90 degrees with scales 2 and 1, the point (1, 0) goes to (3, 2).
Affine Affine::bone(float x, float y, float degrees, float scaleX, float scaleY) {
    const float radians = glm::radians(degrees);
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, x, y};
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) {
    setData(std::move(data));
}

std::unique_ptr<Skeleton> Skeleton::posed(std::shared_ptr<const SkeletonData> data, const std::string& skin,
                                          const std::string& animation, bool loop, bool flipX) {
    auto made = std::make_unique<Skeleton>(std::move(data));
    if (!skin.empty()) {
        made->setSkin(skin);
    }
    if (!animation.empty()) {
        made->setAnimation(0, animation, loop);
    }
    // The constructor posed without the animation and the flip, so both must be set before this
    // second pose. It shows the entry's start time and raises no event.
    made->flipX = flipX;
    made->pose();
    return made;
}

void Skeleton::setData(std::shared_ptr<const SkeletonData> data) {
    if (!data) {
        throw std::invalid_argument("a skeleton needs its data");
    }
    // The skin pointer reaches into the old data, which may go when m_data is replaced, so its
    // name is copied first.
    const std::string skinName = m_skin != nullptr ? m_skin->name : std::string();
    m_data = std::move(data);
    m_skin = m_data->findSkin(skinName);
    if (m_skin == nullptr && !m_data->skins().empty()) {
        m_skin = &m_data->skins().begin()->second;
    }
    for (Track& track : m_tracks) {
        // Tells whether the new data lacks the entry's animation. A kept entry keeps its time and
        // plays on; dropping the current entry empties its track, queue included.
        const auto renamed = [this](const std::shared_ptr<TrackEntry>& entry) {
            entry->animation = m_data->findAnimation(entry->animation->name);
            return entry->animation == nullptr;
        };
        std::erase_if(track.queued, renamed);
        if (track.entry && renamed(track.entry)) {
            track = {};
        }
    }
    m_local.assign(m_data->bones().size(), {});
    m_bonePoses.assign(m_data->bones().size(), {});
    m_slots.assign(m_data->slots().size(), {});
    m_hiddenSlots.assign(m_data->slots().size(), false);
    pose();
}

void Skeleton::setSkin(std::string_view name) {
    const SkinData* const skin = m_data->findSkin(name);
    if (skin == nullptr) {
        throw std::invalid_argument("the skeleton " + m_data->name() + " has no skin \"" + std::string(name) + "\"");
    }
    m_skin = skin;
}

const Palette& Skeleton::palette() const {
    return m_skin != nullptr ? m_skin->palette : m_data->palette();
}

std::shared_ptr<TrackEntry> Skeleton::makeEntry(std::string_view name, bool loop) const {
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = m_data->findAnimation(name);
    if (!entry->animation) {
        throw std::invalid_argument("the skeleton " + m_data->name() + " has no animation \"" + std::string(name) +
                                    "\"");
    }
    entry->loop = loop;
    return entry;
}

// Asking for track 3 of an empty list makes tracks 0 to 3. Growing can move the list, so a
// reference returned earlier must not be used after another call.
Skeleton::Track& Skeleton::trackAt(int track) {
    if (track < 0 || track > 15) {
        throw std::out_of_range("track " + std::to_string(track) + " is not between 0 and 15");
    }
    if (m_tracks.size() <= static_cast<std::size_t>(track)) {
        m_tracks.resize(track + 1);
    }
    return m_tracks[track];
}

std::shared_ptr<TrackEntry> Skeleton::setAnimation(int track, std::string_view name, bool loop) {
    auto entry = makeEntry(name, loop);
    trackAt(track) = {entry, {}, false, 0};
    return entry;
}

std::shared_ptr<TrackEntry> Skeleton::queue(int track, std::string_view name, bool loop, float delay) {
    auto entry = makeEntry(name, loop);
    entry->delay = delay;
    Track& slot = trackAt(track);
    // An empty track takes the entry without waiting out its delay. Behind an entry that has
    // already completed, the delay counts from the next update, as waited does not grow while the
    // queue is empty.
    if (!slot.entry) {
        slot.entry = entry;
    } else {
        slot.queued.push_back(entry);
    }
    return entry;
}

std::shared_ptr<TrackEntry> Skeleton::current(int track) const {
    return track >= 0 && static_cast<std::size_t>(track) < m_tracks.size() ? m_tracks[track].entry : nullptr;
}

void Skeleton::clearTrack(int track) {
    if (track >= 0 && static_cast<std::size_t>(track) < m_tracks.size()) {
        m_tracks[track] = {};
    }
}

void Skeleton::clearTracks() {
    m_tracks.clear();
}

void Skeleton::update(float seconds) {
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        advance(i, seconds * timeScale);
    }
    pose();
}

// Spends the seconds piece by piece: a pass starts an entry, runs it to its end or waits out a
// delay, and leaves the rest to the next pass. A looping entry of 1 second at 0.8, given 0.5,
// completes, restarts at 0 with 0.3 left and stops at 0.3.
void Skeleton::advance(std::size_t index, float seconds) {
    float left = seconds;
    for (int loops = 0; loops < kMostLoopsPerUpdate && index < m_tracks.size(); ++loops) {
        // A callback may change the tracks, so the track is looked up again after each.
        const std::shared_ptr<TrackEntry> entry = m_tracks[index].entry;
        if (!entry) {
            return;
        }
        // Entries are compared by pointer, so playing the same animation again counts as a
        // replacement. The rest of the step then goes to the new entry.
        const auto replaced = [&] { return index >= m_tracks.size() || m_tracks[index].entry != entry; };
        if (!entry->started) {
            entry->started = true;
            entry->time = entry->startTime;
            raiseEvents(*entry, entry->time, entry->time, true);
            if (replaced()) {
                continue;
            }
        }
        Track& track = m_tracks[index];
        if (track.completed) {
            if (track.queued.empty()) {
                return;
            }
            // With a delay of 0.5 and 0.2 waited, a step of 0.1 only brings waited to 0.3, while a
            // step of 0.4 starts the next entry with 0.1 left.
            const float wait = track.queued.front()->delay - track.waited;
            if (left < wait) {
                track.waited += left;
                return;
            }
            left -= wait;
            track.entry = track.queued.front();
            track.queued.erase(track.queued.begin());
            track.completed = false;
            track.waited = 0;
            continue;
        }
        const float end = entry->end();
        const float reached = entry->time + left * entry->timeScale;
        if (reached < end || left <= 0) {
            raiseEvents(*entry, entry->time, reached, false);
            entry->time = reached;
            return;
        }
        raiseEvents(*entry, entry->time, end, false);
        // The overshoot is in animation time, the step in seconds: at time scale 2, passing the
        // end by 0.8 leaves 0.4 seconds. A scale of zero must not be divided by.
        left = entry->timeScale > 0 ? (reached - end) / entry->timeScale : 0;
        entry->time = end;
        if (replaced()) {
            continue;
        }
        if (entry->onComplete) {
            entry->onComplete();
            if (replaced()) {
                continue;
            }
        }
        Track& after = m_tracks[index];
        // A loop repeats only while nothing is queued, so an entry queued during it, even by
        // onComplete, takes over at this end.
        if (entry->loop && after.queued.empty()) {
            entry->time = entry->startTime;
            raiseEvents(*entry, entry->time, entry->time, true);
        } else {
            after.completed = true;
        }
    }
}

// The range leaves out its start and includes its end, so two steps that meet at 0.5 raise an
// event there once. The start of an entry or loop therefore needs includeFrom.
void Skeleton::raiseEvents(const TrackEntry& entry, float from, float to, bool includeFrom) {
    const float end = entry.end();
    for (const AnimationEvent& event : entry.animation->events) {
        const bool after = event.time > from || (includeFrom && event.time == from);
        if (after && event.time <= to && event.time >= entry.startTime && event.time <= end) {
            events(event.name, event.value);
        }
    }
}

void Skeleton::pose() {
    const std::vector<BoneData>& bones = m_data->bones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        m_local[i] = {bones[i].x, bones[i].y, bones[i].rotation, bones[i].scaleX, bones[i].scaleY};
    }
    resetSlots();
    for (const Track& track : m_tracks) {
        if (track.entry) {
            apply(*track.entry);
        }
    }
    const float scale = m_data->scale();
    // The flip is a negative x scale at the root, which every bone inherits: at scale 0.5,
    // flipped, a point (10, 4) lands at (-5, 2).
    const Affine root{flipX ? -scale : scale, 0, 0, scale, 0, 0};
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BonePose& local = m_local[i];
        // Parents stand before their children in the list, so the parent's placement is already
        // this pose's.
        const Affine& parent = bones[i].parent >= 0 ? m_bonePoses[bones[i].parent] : root;
        m_bonePoses[i] = parent * Affine::bone(local.x, local.y, local.rotation, local.scaleX, local.scaleY);
    }
}

void Skeleton::resetSlots() {
    const std::vector<SlotData>& slots = m_data->slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        m_slots[i].color = slots[i].color;
        m_slots[i].keyedPart = nullptr;
    }
}

void Skeleton::apply(const TrackEntry& entry) {
    const float time = entry.started ? entry.time : entry.startTime;
    const std::vector<BoneData>& bones = m_data->bones();
    for (const BoneTimeline& timeline : entry.animation->bones) {
        const BoneData& setup = bones[timeline.bone];
        BonePose& local = m_local[timeline.bone];
        if (!timeline.x.empty()) {
            // Keys are offsets from setup, not from earlier tracks: with setup x 5, keys of 2 on
            // track 0 and 3 on track 1 give 8, not 10.
            local.x = setup.x + timeline.x.at(time);
        }
        if (!timeline.y.empty()) {
            local.y = setup.y + timeline.y.at(time);
        }
        if (!timeline.rotation.empty()) {
            local.rotation = setup.rotation + timeline.rotation.at(time);
        }
        if (!timeline.scaleX.empty()) {
            local.scaleX = setup.scaleX * timeline.scaleX.at(time);
        }
        if (!timeline.scaleY.empty()) {
            local.scaleY = setup.scaleY * timeline.scaleY.at(time);
        }
    }
    for (const SlotTimeline& timeline : entry.animation->slots) {
        SlotPose& slot = m_slots[timeline.slot];
        if (!timeline.color.empty()) {
            slot.color = timeline.color.at(time);
        }
        if (!timeline.alpha.empty()) {
            // Alpha multiplies what is there, so 0.5 on two tracks gives 0.25, unless the later
            // track keys the colour too.
            slot.color.a *= timeline.alpha.at(time);
        }
        if (!timeline.part.empty()) {
            slot.keyedPart = &timeline.part.held(time);
        }
    }
}

// Appends in slot order and leaves clearing the list to the caller. The part names are pointers
// into the skeleton's data, so the list must not outlive it.
void Skeleton::collectParts(std::vector<DrawnPart>& parts, const std::vector<bool>* onlySlots) const {
    const std::vector<SlotData>& slots = m_data->slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const SlotPose& slot = m_slots[i];
        const Color colour = slot.color * color;
        const bool wanted = onlySlots != nullptr ? i < onlySlots->size() && (*onlySlots)[i] : !m_hiddenSlots[i];
        if (!wanted || colour.a <= 0) {
            continue;
        }
        const Affine& placement = m_bonePoses[slots[i].bone];
        const auto add = [&](const std::string& part) {
            if (!part.empty()) {
                parts.push_back({static_cast<int>(i), &part, placement, colour, slots[i].shader});
            }
        };
        // A keyed part wins over the skin's parts, and those replace the slot's own rather than
        // adding to them. An empty keyed name shows nothing.
        if (slot.keyedPart != nullptr) {
            add(*slot.keyedPart);
            continue;
        }
        const std::vector<std::string>* shown = &slots[i].parts;
        if (m_skin != nullptr) {
            if (const auto own = m_skin->parts.find(static_cast<int>(i)); own != m_skin->parts.end()) {
                shown = &own->second;
            }
        }
        for (const std::string& part : *shown) {
            add(part);
        }
    }
}

} // namespace kelvarra::engine
