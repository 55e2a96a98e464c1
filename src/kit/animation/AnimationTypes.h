#pragma once

/// Makes the tweens, bindings, gestures and small behaviours known to content files.
void RegisterKitAnimationTypes();
