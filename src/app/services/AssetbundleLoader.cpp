/*
 * Turns a path into an opened package, an asset or a scene. One engine service holds the manifest,
 * the packages read so far and the turn that asynchronous reads take. Both the direct and the
 * asynchronous forms sort the manifest's dependencies, read each through LoadAssetPackage(),
 * rebind shaders where needed and read the requested package last. assetOf() then takes the asset
 * out of that package, for the asset and scene loaders alike.
 */
#include "app/services/AssetbundleLoader.h"

#include "app/services/AppTools.h"
#include "app/services/LoadingTurn.h"
#include "app/services/RoutineManager.h"
#include "app/services/update/VersionConfig.h"
#include "app/services/update/VersionMgr.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace kelvarra {
namespace {

/// What the loader keeps for as long as the engine runs.
struct PackageCache {
    // Empty until LoadManifest() first succeeds; dependenciesInLoadOrder() asks for that on
    // demand.
    std::optional<engine::Manifest> _manifest;
    // Keyed by the path in lower case. A null entry stands for a package not read yet or one that
    // failed, and does not stop another try.
    std::map<std::string, AssetbundleLoader::PackagePtr> _assetbundleDic;
    LoadingTurn bLoading;

    PackageCache() {
        engine::log::info("application: " + engine::Engine::current().settings().applicationPath);
        engine::log::info("persistent data: " + AssetbundleLoader::Download_Path());
        engine::log::info("installed assets: " + AssetbundleLoader::ROOT_PATH());
    }
};

PackageCache& packageCache() {
    return engine::service<PackageCache>();
}

bool isDownloaded(const std::string& path) {
    // Without a version manager nothing counts as downloaded, so files come from the installed
    // application.
    return VersionMgr::instance && VersionMgr::instance->CheckFileIsInVersionFile(path);
}

std::string locateFile(const std::string& path) {
    return (isDownloaded(path) ? AssetbundleLoader::Download_Path() : AssetbundleLoader::ROOT_PATH()) + "/" + path;
}

/// Reads the package of `path` with `read`, from the installed application when the download of it cannot be read:
/// a damaged download would otherwise stop the game, since an update fetches only what the server changed.
template <class Read>
auto readFromDownloadOrInstalled(const std::string& path, Read read) {
    auto result = read(locateFile(path));
    // For a path that is not listed as downloaded, the first read was already of the installed
    // file, so there is no second try.
    if (!result && isDownloaded(path)) {
        engine::log::warning("the download of " + path + " cannot be read, so the installed one is used");
        result = read(AssetbundleLoader::ROOT_PATH() + "/" + path);
    }
    return result;
}

/// Dependencies load in this order, whatever the manifest's.
enum class LoadPass { Images, Shaders, Materials, Rest };

LoadPass passOf(const std::string& dependency) {
    // The mark may stand anywhere but at the very start, and the tests run in order: a name with
    // both ".png" and ".mat" counts as an image.
    const auto has = [&](std::string_view mark) { return dependency.find(mark, 1) != std::string::npos; };
    if (has(".png") || has(".tif") || has(".psd") || has(".tga")) {
        return LoadPass::Images;
    }
    if (has(".shader")) {
        return LoadPass::Shaders;
    }
    return has(".mat") ? LoadPass::Materials : LoadPass::Rest;
}

/// Nothing when there is no manifest.
std::optional<std::vector<std::string>> dependenciesInLoadOrder(const std::string& path) {
    // A reference to the cached value, so the second test sees what LoadManifest() has just
    // stored.
    const auto& manifest = packageCache()._manifest;
    if (!manifest) {
        AssetbundleLoader::LoadManifest();
    }
    if (!manifest) {
        return std::nullopt;
    }
    std::vector<std::string> dependencies = manifest->allDependencies(path);
    // Stable, so the manifest's order holds within a pass: b.mat, a.png, c.shader, a.mat becomes
    // a.png, c.shader, b.mat, a.mat.
    std::ranges::stable_sort(dependencies, {}, passOf);
    return dependencies;
}

void repairDependency(const AssetbundleLoader::PackagePtr& package) {
    // The comparison relies on the order of LoadPass: images and shaders are left alone, materials
    // and the rest are rebound. A package that failed to load is passed over.
    if (package && passOf(engine::lowerCase(package->path())) >= LoadPass::Materials && package->asset()) {
        package->asset()->rebindShaders();
    }
}

// Path and callback are taken by value, because the routine must own them while it is suspended.
engine::Routine readPackageLater(std::string path, AssetbundleLoader::PackageCallback callback) {
    // A package still to be read waits a frame first, which spreads a long list of reads over
    // several frames; a cached one is delivered without the wait.
    if (!packageCache()._assetbundleDic[engine::lowerCase(path)]) {
        co_await engine::nextFrame();
    }
    const auto package = AssetbundleLoader::LoadAssetPackage(path);
    if (callback) {
        // The package is null here when it could not be read.
        callback(package);
    }
}

} // namespace

std::string AssetbundleLoader::ROOT_PATH() {
    return engine::Engine::current().settings().applicationPath + "!assets";
}

std::string AssetbundleLoader::Download_Path() {
    return DownloadConfig::downLoadPath();
}

std::string AssetbundleLoader::GetFilePath(const std::string& path) {
    return "file://" + locateFile(path);
}

std::string AssetbundleLoader::GetInstalledFilePath(const std::string& path) {
    return "file://" + ROOT_PATH() + "/" + path;
}

void AssetbundleLoader::LoadManifest() {
    const auto manifest = readFromDownloadOrInstalled(engine::Manifest::kPackageName,
                                                      [](const std::string& file) -> std::optional<engine::Manifest> {
                                                          // An exception from decoding becomes an empty
                                                          // result, so that a damaged downloaded manifest
                                                          // leads on to the installed one.
                                                          try {
                                                              if (const auto bytes = engine::files::read(file)) {
                                                                  return engine::Manifest::decode(*bytes);
                                                              }
                                                          } catch (const std::exception& failure) {
                                                              engine::log::error(file + ": " + failure.what());
                                                          }
                                                          return std::nullopt;
                                                      });
    // When both reads fail, a manifest loaded earlier stays in use.
    if (manifest) {
        packageCache()._manifest = manifest;
    }
}

AssetbundleLoader::PackagePtr AssetbundleLoader::LoadAssetPackage(const std::string& path) {
    const std::string name = engine::lowerCase(path);
    // A reference into the map, so the assignment below also fills the cache.
    PackagePtr& package = packageCache()._assetbundleDic[name];
    if (!package && engine::files::staysInside(name)) {
        package =
            readFromDownloadOrInstalled(name, [](const std::string& file) { return engine::assets().open(file); });
    }
    return package;
}

AssetbundleLoader::PackagePtr AssetbundleLoader::LoadAssetPackageDependcy(const std::string& path) {
    const auto dependencies = dependenciesInLoadOrder(path);
    if (!dependencies) {
        AppTools::LogError("Manifest file is null");
        return nullptr;
    }
    for (const std::string& dependency : *dependencies) {
        // A dependency that cannot be read does not end the loop: the others and the package
        // itself are still loaded.
        repairDependency(LoadAssetPackage(dependency));
    }
    return LoadAssetPackage(path);
}

AssetbundleLoader::AssetPtr AssetbundleLoader::assetOf(const PackagePtr& package, const std::string& path) {
    // The asset is looked up by the file stem of the path, not by the whole path.
    AssetPtr asset = package ? package->asset(engine::fileStem(path)) : nullptr;
    if (asset) {
        asset->rebindShaders();
    }
    return asset;
}

std::optional<std::vector<AssetbundleLoader::AssetPtr>>
AssetbundleLoader::LoadAssetWithSubAssets(const std::string& path) {
    // Also empty when the package is there but holds no such asset.
    const AssetPtr asset = LoadRes<engine::Asset>(path);
    if (!asset) {
        return std::nullopt;
    }
    std::vector<AssetPtr> all = asset->subAssets();
    all.insert(all.begin(), asset);
    return all;
}

bool AssetbundleLoader::openScene(const PackagePtr& package, const std::string& path, engine::SceneMode mode) {
    // A missing asset and one that is no scene both give null here, and the world is left as it
    // is.
    const auto scene = std::dynamic_pointer_cast<engine::SceneAsset>(assetOf(package, path));
    if (scene) {
        engine::world().loadScene(scene, mode);
    }
    return scene != nullptr;
}

void AssetbundleLoader::LoadScene(const std::string& path, engine::SceneMode mode) {
    openScene(LoadAssetPackageDependcy(path), path, mode);
}

engine::Routine AssetbundleLoader::LoadAssetPackageAsync(std::string path, PackageCallback callback) {
    return packageCache().bLoading.take(readPackageLater(std::move(path), std::move(callback)));
}

engine::Routine AssetbundleLoader::LoadAssetPackageDependcyAsync(std::string path, PackageCallback callback,
                                                                 ProgressHandler progressHandler) {
    const auto dependencies = dependenciesInLoadOrder(path);
    if (!dependencies) {
        co_return;
    }
    const std::size_t total = dependencies->size();
    // One step more than there are dependencies; the last reads the package itself. With two
    // dependencies the steps report 0.5, 1 and 1.5.
    for (std::size_t count = 1; count <= total + 1; ++count) {
        const bool isOwn = count > total;
        const engine::RoutineHandle read =
            RoutineManager::DoRoutine(isOwn ? LoadAssetPackageAsync(path, callback)
                                            : LoadAssetPackageAsync((*dependencies)[count - 1], repairDependency));
        // Waiting for each read before starting the next keeps the load order, so dependencies are
        // in the cache before the package's own callback runs.
        co_await read;
        if (progressHandler) {
            progressHandler(static_cast<float>(count) / static_cast<float>(total));
        }
    }
}

engine::Routine AssetbundleLoader::LoadAsync(std::string path, AssetCallback callback,
                                             ProgressHandler progressHandler) {
    // The lambda copies the path, because it runs after this function has returned and the
    // original is moved away below. The callback gets null when the package lacks the asset.
    const auto deliver = [path, callback = std::move(callback)](const PackagePtr& package) {
        if (package && callback) {
            callback(assetOf(package, path));
        }
    };
    const auto limit = [progressHandler = std::move(progressHandler)](float progress) {
        if (progressHandler) {
            progressHandler(std::min(progress, 1.0F));
        }
    };
    return LoadAssetPackageDependcyAsync(std::move(path), deliver, limit);
}

engine::Routine AssetbundleLoader::LoadSceneAsync(std::string path, engine::SceneMode mode,
                                                  std::function<void(bool)> callback) {
    // Unlike in LoadAsync(), a missing package still reaches the callback, as false.
    const auto deliver = [path, mode, callback = std::move(callback)](const PackagePtr& package) {
        const bool found = openScene(package, path, mode);
        if (callback) {
            callback(found);
        }
    };
    return LoadAssetPackageDependcyAsync(std::move(path), deliver);
}

} // namespace kelvarra
