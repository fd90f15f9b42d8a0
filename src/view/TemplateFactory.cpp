/*
 * Instantiates templates through `SimpleLoader` and records the result in the owner.
 */
#include "view/TemplateFactory.h"

#include "app/services/SimpleLoader.h"
#include "battle/units/SceneObject.h"

namespace kelvarra {

engine::Object* TemplateFactory::create(const std::string& path) {
    return SimpleLoader::InstantiateObject(path);
}

engine::Object* TemplateFactory::create(const std::string& path, SceneObject& owner, engine::Object* parent) {
    engine::Object* const made = create(path);
    // Stored before the null test, so a missing template leaves the owner with a null view object.
    owner.m_viewObject = made;
    if (made != nullptr && parent != nullptr) {
        made->setParent(parent, engine::Keep::WorldPlace);
    }
    return made;
}

} // namespace kelvarra
