// Makes this folder's classes known to content files.
#pragma once

namespace engine {

void RegisterServicesTypes();

}  // namespace engine
