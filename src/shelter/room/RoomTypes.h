// The room's types, for content and bindings.
#pragma once

void RegisterRoomTypes();
