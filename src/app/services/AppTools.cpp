/*
 * Passes errors to the engine's log and the time scale to its frame clock.
 */
#include "app/services/AppTools.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace kelvarra {

void AppTools::LogError(std::string_view message) {
    engine::log::error(message);
}

void AppTools::setTimeScale(float value) {
    engine::frameTime().setScale(value);
}

} // namespace kelvarra
