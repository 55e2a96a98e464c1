// Makes the kit's ready-made controls known by name, so that content files can use them.
#pragma once

void RegisterKitControlTypes();
