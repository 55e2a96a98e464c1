#pragma once

/// Makes the components and records of this folder known to content files.
void RegisterDataTypes();
