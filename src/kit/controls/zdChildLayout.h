// How the panels fit themselves to their children and gather their children in their middle.
#pragma once

#include "kit/core/zdControl.h"

namespace zdChildLayout {

/// Sizes the container to reach the right and bottom edges of its children, plus the right and bottom of `padding`.
/// A container without children keeps its size.
void FitToChildren(zdControl& container, const zdMargins& padding);
/// Moves the children together so that their bounds sit in the middle of the container.
void CenterChildren(zdControl& container);

}  // namespace zdChildLayout
