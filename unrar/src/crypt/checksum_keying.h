// Newer family: archives may store each file's checksum keyed with a value
// derived from the password, so the checksums of the plain data reveal
// nothing about it. These turn a plain checksum into the stored form.
#pragma once

#include <cstdint>

#include "crypt/key_derivation.h"
#include "hash/data_hasher.h"

namespace unrar {

// HMAC-SHA256 of the CRC's four little-endian bytes, folded to 32 bits.
// False when the crypto library fails: then there is no value to compare,
// and the entry must fail rather than be judged against a made-up one.
bool keyedCrc(const SecretArray<32>& hashKey, uint32_t plainCrc, uint32_t& stored);
// HMAC-SHA256 of the BLAKE2sp digest; false as above.
bool keyedBlake2(const SecretArray<32>& hashKey, const Blake2Digest& plain, Blake2Digest& stored);

// The stored password check value: 8 bytes derived from the password, then
// 4 bytes that checksum those 8 (SHA-256, first 4 bytes). A value whose
// checksum fails is damaged and cannot be used to judge the password.
bool checkValueIntact(const uint8_t* stored, size_t size);
bool passwordMatches(const NewFamilyKeys& keys, const uint8_t* stored);

}  // namespace unrar
