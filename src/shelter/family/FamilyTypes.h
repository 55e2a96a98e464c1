// The family's types, for content and bindings.
#pragma once

void RegisterFamilyTypes();
