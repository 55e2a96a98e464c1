/*
 * Polls the request and decodes its answer once, since a stored picture or error ends later calls
 * at the first line.
 */
#include "engine/net/ImageDownload.h"

namespace engine {

bool ImageDownload::Poll() {
    if (_picture || !_error.empty()) return true;
    if (!_request.Poll()) return false;

    if (_request.Succeeded()) _picture = Bitmap::Decode(_request.Answer());
    if (!_picture) _error = _request.Succeeded() ? "The answer is not a picture." : _request.Error();
    return true;
}

}  // namespace engine
