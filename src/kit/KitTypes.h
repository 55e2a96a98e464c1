// Makes all of the kit's components known by name, so that content files can use them.
#pragma once

void RegisterKitTypes();
