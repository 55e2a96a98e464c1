/*
 * Loads a picture from an address in a routine that polls the download once a frame. All pictures,
 * whether loading, fetched or error, go through SetTexture, so the base class handles size and
 * change events. A new address, enabling the sprite or a direct call all lead to LoadImage, which
 * keeps one download at a time.
 */
#include "kit/text/sprites/zdWebSprite.h"

#include "engine/net/ImageDownload.h"
#include "engine/render/Texture.h"

void zdWebSprite::Describe(engine::TypeBuilder<zdWebSprite>& type) {
    type.Base<zdTextureSprite>()
        .Field("url", &zdWebSprite::url)
        .Field("loadingImage", &zdWebSprite::loadingImage)
        .Field("errorImage", &zdWebSprite::errorImage)
        .Field("autoDownload", &zdWebSprite::autoDownload)
        .Property("URL", &zdWebSprite::URL, &zdWebSprite::SetURL)
        .Property("AutoDownload", &zdWebSprite::AutoDownload, &zdWebSprite::SetAutoDownload)
        .Property("LoadingImage", &zdWebSprite::LoadingImage, &zdWebSprite::SetLoadingImage)
        .Property("ErrorImage", &zdWebSprite::ErrorImage, &zdWebSprite::SetErrorImage)
        .Method("LoadImage", &zdWebSprite::LoadImage)
        .Event("DownloadComplete", &zdWebSprite::DownloadComplete)
        .Event("DownloadError", &zdWebSprite::DownloadError);
}

void zdWebSprite::SetURL(const std::string& value) {
    // The same address is not fetched again; LoadImage does that.
    if (value == url) return;
    url = value;
    if (autoDownload) LoadImage();
}

void zdWebSprite::LoadImage() {
    // Without this, an older download that finishes late could replace the newer picture.
    StopAllRoutines();
    StartRoutine(Download());
}

void zdWebSprite::OnEnabled() {
    zdTextureSprite::OnEnabled();
    if (!Texture()) SetTexture(loadingImage);
    // Tested again because the loading image may just have filled the gap; then nothing is fetched
    // here.
    if (!Texture() && autoDownload) LoadImage();
}

engine::Routine zdWebSprite::Download() {
    SetTexture(loadingImage);
    // An empty address leaves the loading image in place and raises neither event.
    if (url.empty()) co_return;

    engine::ImageDownload download(url);
    while (!download.Poll()) co_await engine::NextFrame();

    if (download.Picture()) {
        const auto picture = std::make_shared<engine::Texture>(*download.Picture());
        // Set before the events, so their handlers already find the new picture in the sprite.
        SetTexture(picture);
        DownloadComplete.Raise(*this, picture);
        Signal("OnDownloadComplete", picture);
    } else {
        const std::string& error = download.Error();
        SetTexture(errorImage ? errorImage : loadingImage);
        DownloadError.Raise(*this, error);
        Signal("OnDownloadError", error);
    }
}
