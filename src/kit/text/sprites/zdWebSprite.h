// A texture sprite whose picture comes from a web address. It shows one picture while it waits and another if it fails.
#pragma once

#include <string>

#include "kit/text/sprites/zdTextureSprite.h"

class zdWebSprite : public zdTextureSprite {
public:
    static void Describe(engine::TypeBuilder<zdWebSprite>& type);

    const std::string& URL() const { return url; }
    void SetURL(const std::string& value);

    /// Whether a new address is fetched at once, and so is the first if there is nothing else to show.
    bool AutoDownload() const { return autoDownload; }
    void SetAutoDownload(bool value) { autoDownload = value; }

    const std::shared_ptr<engine::Texture>& LoadingImage() const { return loadingImage; }
    void SetLoadingImage(std::shared_ptr<engine::Texture> value) { loadingImage = std::move(value); }
    const std::shared_ptr<engine::Texture>& ErrorImage() const { return errorImage; }
    void SetErrorImage(std::shared_ptr<engine::Texture> value) { errorImage = std::move(value); }

    /// Cancels a download that is under way.
    void LoadImage();

    void OnEnabled() override;

    PropertyChangedEventHandler<std::shared_ptr<engine::Texture>> DownloadComplete;
    PropertyChangedEventHandler<const std::string&> DownloadError;

private:
    engine::Routine Download();

    std::string url;
    std::shared_ptr<engine::Texture> loadingImage;
    std::shared_ptr<engine::Texture> errorImage;
    bool autoDownload = true;
};
