// Makes the components of the kit's core known by name.
#pragma once

void RegisterKitCoreTypes();
