// Makes the kit's sprites, fonts, rich text and language table known by name.
#pragma once

void RegisterKitTextTypes();
