#pragma once

#include "engine/assets/Package.h"
#include "engine/world/World.h"

#include <optional>

namespace kelvarra {

/// Loads asset packages by path, dependencies first, and keeps them. A package comes from the download folder when the
/// local version file lists it, else from the installed application; one that an update has replaced since it was
/// read, the manifest included, is read again at its next load. Main thread only.
///
/// The asynchronous forms return a routine for the caller to start. They read one package at a time, and end without
/// any callback when there is no manifest.
class AssetbundleLoader {
public:
    using PackagePtr = std::shared_ptr<engine::Package>;
    using AssetPtr = std::shared_ptr<engine::Asset>;
    using PackageCallback = std::function<void(const PackagePtr&)>;
    using AssetCallback = std::function<void(const AssetPtr&)>;
    using ProgressHandler = std::function<void(float)>;

    /// The asset folder of the installed application.
    static std::string ROOT_PATH();
    static std::string Download_Path();
    /// The "file://" URL of a file, whose path is taken as it is.
    static std::string GetFilePath(const std::string& path);
    /// The "file://" URL of the file as the application installed it, also when a download replaces it.
    static std::string GetInstalledFilePath(const std::string& path);

    static void LoadManifest();
    /// The package alone; null when it cannot be read, and then the next request tries again. A downloaded package that
    /// is missing or damaged gives way to the installed one, which is logged.
    static PackagePtr LoadAssetPackage(const std::string& path);
    /// The package after all its dependencies; null also when there is no manifest.
    static PackagePtr LoadAssetPackageDependcy(const std::string& path);
    /// Null when the asset is missing or is no `T`.
    template <class T>
    static std::shared_ptr<T> LoadRes(const std::string& path) {
        return std::dynamic_pointer_cast<T>(assetOf(LoadAssetPackageDependcy(path), path));
    }
    /// The asset followed by those it contains; nothing when its package is missing.
    static std::optional<std::vector<AssetPtr>> LoadAssetWithSubAssets(const std::string& path);
    static void LoadScene(const std::string& path, engine::SceneMode mode);

    static engine::Routine LoadAssetPackageAsync(std::string path, PackageCallback callback);
    /// Progress is packages read over dependencies, so its last value, which follows the callback, exceeds 1.
    static engine::Routine LoadAssetPackageDependcyAsync(std::string path, PackageCallback callback,
                                                         ProgressHandler progressHandler = {});
    /// No callback for a missing package. Progress is limited to 1.
    static engine::Routine LoadAsync(std::string path, AssetCallback callback, ProgressHandler progressHandler = {});
    template <class T>
    static engine::Routine LoadResAsync(std::string path, std::function<void(const std::shared_ptr<T>&)> callback) {
        return LoadAsync(std::move(path), [callback = std::move(callback)](const AssetPtr& asset) {
            if (callback) {
                callback(std::dynamic_pointer_cast<T>(asset));
            }
        });
    }
    /// The callback learns whether the scene was found; it appears at the end of that frame.
    static engine::Routine LoadSceneAsync(std::string path, engine::SceneMode mode, std::function<void(bool)> callback);

private:
    static AssetPtr assetOf(const PackagePtr& package, const std::string& path);
    static bool openScene(const PackagePtr& package, const std::string& path, engine::SceneMode mode);
};

} // namespace kelvarra
