// Describes the props that announce, break and take damage to the engine.
#pragma once

void RegisterPropTypes();
