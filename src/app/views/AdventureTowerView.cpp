/*
 * Drives a tower's figure, name and ornaments from values that scripts may set at any time. The
 * setters only store a value and raise the dirty flag; the next frame with a non-empty animation
 * applies everything together, so several changes in one frame cost one update. The head and the
 * reward card bypass the flag and change at once. Parts that the template lacks are skipped.
 */
#include "app/views/AdventureTowerView.h"

#include "app/looks/StringUtils.h"
#include "app/services/SimpleLoader.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSkeleton.h"
#include "engine/world/Object.h"
#include "view/skeleton/SkeletalAnimUtils.h"

namespace kelvarra {
namespace {

void showPicture(engine::Object& image, const std::string& path) {
    if (auto* const shown = image.getComponent<engine::UiImage>()) {
        shown->picture = SimpleLoader::LoadSprite(path, ".png");
    }
}

} // namespace

void AdventureTowerView::setName(std::string name) {
    m_strName = std::move(name);
    m_bDirty = true;
}

void AdventureTowerView::setAnimation(std::string animation) {
    m_strAnimation = std::move(animation);
    m_bDirty = true;
}

void AdventureTowerView::OnCreate() {
    skeletonGraphic = SkeletalAnimUtils::AddToUI(object(), kSkeletonFolder, kSkeleton);
    if (skeletonGraphic) {
        // The skin and animation go both into the component's own fields and into the running
        // skeleton state, here and in update(), so that the two agree.
        engine::Skeleton& state = skeletonGraphic->state();
        skeletonGraphic->skin = "red";
        state.setSkin("red");
        skeletonGraphic->animation = "0";
        state.setAnimation(0, "0", true);
    }
}

void AdventureTowerView::OnFrame() {
    // Without an animation the flag stays raised, so a name set early is kept and shown once an
    // animation arrives.
    if (m_bDirty && !m_strAnimation.empty()) {
        update();
    }
}

void AdventureTowerView::update() {
    if (skeletonGraphic) {
        engine::Skeleton& state = skeletonGraphic->state();
        skeletonGraphic->skin = Skin;
        state.setSkin(Skin);
        skeletonGraphic->animation = m_strAnimation;
        state.setAnimation(0, m_strAnimation, true);
    }
    if (lblName) {
        lblName->text = m_strName;
    }
    m_bDirty = false;
    // Comes after the label has its new text, because the ornaments are placed by the measured
    // width.
    placeOrnaments();
}

void AdventureTowerView::placeOrnaments() {
    engine::Object* const left = object().find("imgText1");
    engine::Object* const right = object().find("imgText2");
    if (!lblName || left == nullptr || right == nullptr) {
        return;
    }
    // Whole-number halving: a name 101 wide gives 50, so the ornaments stand 62 units to either
    // side of the label's position.
    const int halfLength = StringUtils::getTotalLength(*lblName) / 2;
    const float x = lblName->rect().position.x;
    engine::UiRect& leftRect = left->component<engine::UiRect>();
    engine::UiRect& rightRect = right->component<engine::UiRect>();
    // Both ornaments take the left one's height; the right one's own is overwritten.
    const float y = leftRect.position.y;
    leftRect.position = {x - static_cast<float>(halfLength + kOrnamentGap), y};
    rightRect.position = {x + static_cast<float>(halfLength + kOrnamentGap), y};
}

void AdventureTowerView::showHead(bool show, int head, int frame) {
    engine::Object* const image = object().find("imgHead");
    if (image == nullptr) {
        return;
    }
    image->setActive(show);
    if (show) {
        showPicture(*image, "image/playerHead/" + std::to_string(head));
        if (engine::Object* const border = image->find("imgFrame")) {
            showPicture(*border, "image/playerFrame/frame_" + std::to_string(frame));
        }
    }
}

void AdventureTowerView::ShowRewardCard(bool show, int card_id) {
    engine::Object* const card = object().find("imgRewardCard");
    if (card == nullptr) {
        return;
    }
    card->setActive(show);
    // When hiding, the item is not looked up and keeps its last picture.
    if (engine::Object* const item = show ? card->find("imgCard/imgItem") : nullptr) {
        showPicture(*item, "image/items/" + std::to_string(card_id));
    }
}

} // namespace kelvarra
