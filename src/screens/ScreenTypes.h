#pragma once

/// Makes the components of this folder known to content files.
void RegisterScreenTypes();
