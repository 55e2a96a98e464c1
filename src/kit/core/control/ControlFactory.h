// Makes the objects of new controls, the same way for either kind of host.
#pragma once

#include "kit/core/zdControl.h"

/// A control on a new child of `host` that is named after its type. Throws CastError for a type that is no control.
zdControl& CreateControlBelow(engine::Object& host, const engine::Type& controlType, engine::Vec3 localPosition);

/// The control of a copy of `prefab`, made below `host`. Throws CastError when `prefab` carries none.
zdControl& CopyControlBelow(engine::Object& host, const engine::Object& prefab);
