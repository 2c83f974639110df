// Whether the stored checksums of headers are enforced. Fuzzing builds
// define UNRAR_SKIP_HEADER_CHECKSUMS, so that mutated headers reach the
// parsers instead of being thrown away at their checksum; every other build
// checks them (a library built with the switch is for fuzzing only).
#pragma once

namespace unrar {

#ifdef UNRAR_SKIP_HEADER_CHECKSUMS
inline constexpr bool kHeaderChecksumsChecked = false;
#else
inline constexpr bool kHeaderChecksumsChecked = true;
#endif

}  // namespace unrar
