/*
 * Keeps the reward list and callback in one process-wide object, where the additively loaded scene
 * can find them. show() stores both before it asks for the scene, since the load is asynchronous.
 */
#include "app/requests/GetItemManager.h"

#include "app/services/SimpleLoader.h"

namespace kelvarra {

std::atomic<GetItemManager*> GetItemManager::_instance = nullptr;
std::mutex GetItemManager::_lock;

GetItemManager& GetItemManager::Instance() {
    if (_instance.load(std::memory_order_acquire) == nullptr) {
        const std::scoped_lock lock(_lock);
        // Checked again under the lock, because another thread may have made the instance during
        // the wait.
        if (_instance.load(std::memory_order_relaxed) == nullptr) {
            _instance.store(new GetItemManager(), std::memory_order_release); // lives as long as the process
        }
    }
    return *_instance.load(std::memory_order_acquire);
}

bool GetItemManager::show(engine::Value objList, std::function<void()> callback) {
    m_callback = std::move(callback);
    if (!objList.isNil()) {
        m_showlist = std::move(objList);
    } else if (m_showlist.isNil()) {
        return false;
    }
    SimpleLoader::LoadSceneAsync(kScene, nullptr, engine::SceneMode::Additive);
    return true;
}

} // namespace kelvarra
