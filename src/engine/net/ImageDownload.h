// Fetches a PNG or JPEG picture from the web. Like a WebRequest it is polled, and cancelled when it is dropped.
#pragma once

#include <optional>
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/render/Bitmap.h"

namespace engine {

class ImageDownload {
public:
    explicit ImageDownload(const std::string& address) : _request(WebRequest::Get(address)) {}

    /// Tells whether it has finished. From then on there is either a picture or an error.
    bool Poll();

    const std::optional<Bitmap>& Picture() const { return _picture; }
    const std::string& Error() const { return _error; }

private:
    WebRequest _request;
    std::optional<Bitmap> _picture;
    std::string _error;
};

}  // namespace engine
