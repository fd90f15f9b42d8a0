#pragma once

#include "battle/ports/BulletView.h"
#include "engine/render/Visual.h"
#include "engine/world/Component.h"
#include "view/IUnitIsLocal.h"

#include <string>

namespace kelvarra {

namespace engine {
class ParticleEmitter;
}
class BulletObject;
class ProjectileMover;

/// The look of one simulated bullet: its object is placed at the launch, and its skin, a template under
/// "Prefabs/Bullets/", flies by itself. One controller serves every flight of its bullet.
class BulletController : public engine::Component, public BulletView, public IUnitIsLocal {
public:
    /// The stage's way to a bullet's view: binds `bullet` to `existing`, or to a new instance of the template at
    /// `path` when that is null. Null when the template cannot be instantiated.
    static BulletController* Create(const std::string& path, BulletObject& bullet, BulletView* existing);

    BulletObject* m_bulletObject = nullptr;
    /// The skin's object, named "bullet", made at the first start.
    engine::Handle<engine::Object> projectileParticle;
    engine::Handle<ProjectileMover> m_mover;
    /// Set on the template: what draws the bullet object itself, which follows its depth.
    engine::Handle<engine::Visual> m_view;

    BulletObject* Bullet() const { return m_bulletObject; }
    /// Places and turns the bullet object at its maker.
    void setBullet(BulletObject* bullet);

    engine::Lifeline lifeline() const override { return Component::lifeline(); }
    engine::Object& viewObject() override { return object(); }
    void BulletStart() override;
    void OnEnd(BattleUnitObject* target) override;
    void Remove() override;
    /// True for a bullet whose maker plays in troop 1.
    bool IsLocal() const override;

    void OnFrame() override;

private:
    void makeSkin();
    engine::ParticleEmitter* skinEmitter() const;
    void aimMover(ProjectileMover& mover) const;

    bool m_bSkinMade = false;
};

} // namespace kelvarra
