// Opening folders below the destination one component at a time, never
// following a link, so no later entry can write through a link that an
// earlier one (or anyone else) placed there.
#pragma once

#include <string>
#include <vector>

#include "extract/unique_fd.h"

namespace unrar {

// Opens (creating it and its parents when missing) the folder chosen by the
// caller. It is trusted as given, links included.
int openDestinationRoot(const std::string& root, UniqueFd& out);

// Opens start/components[first]/.../components[count-1]; with create,
// missing folders are made on the way. When first == count, out is a
// duplicate of start. ERAR_SUCCESS, or ERAR_ECREATE when a component is a
// link or not a folder or cannot be made.
int openFolderBelow(int startFd, const std::vector<std::string>& components, size_t first, size_t count,
                    bool create, UniqueFd& out);

}  // namespace unrar
