// The path below a destination folder that extraction writes an entry of a
// given stored name to, as the library cleans it ('/' and '\' separate;
// roots, drive letters, empty, "." and ".." parts are dropped). Anything
// that must find or check an extracted file (the replace question, the
// window's private folder) asks here, so it looks at the very file the
// library writes.
#pragma once

#include <optional>
#include <string>

// The cleaned relative path ('/' separated, 8-bit as stored); empty when the
// name leaves nothing to extract to. Nothing when no library is loaded or
// the loaded one is too old to tell.
std::optional<std::string> ExtractPathOf(const std::string& StoredName);
