// Turning stored names into paths that stay below the destination folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace unrar {

// The components of a stored name: '/' and '\' both separate; a leading
// root, a drive letter ("C:"), empty and "." components and ".." components
// are dropped, so the result always names a place below the destination.
std::vector<std::string> cleanStoredPath(std::string_view name);
// The same as one relative path, its components joined by '/' (empty when
// none is left): what the C interface hands out as an entry's extract path.
std::string cleanStoredPathText(std::string_view name);

// True when a link placed in the folder linkDir (components below the
// destination) with this target resolves inside the destination: it climbs
// with leading ".." components no higher than the destination, then only
// descends. Absolute targets and drive-letter targets never qualify.
bool linkTargetStaysInside(const std::vector<std::string>& linkDir, std::string_view target);

}  // namespace unrar
