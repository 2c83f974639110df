// Newer family: archives may store each file's checksum keyed with a value
// derived from the password, so the checksums of the plain data reveal
// nothing about it. These turn a plain checksum into the stored form.
#pragma once

#include <cstdint>

#include "crypt/key_derivation.h"
#include "hash/data_hasher.h"

namespace unrar {

// HMAC-SHA256 of the CRC's four little-endian bytes, folded to 32 bits.
uint32_t keyedCrc(const SecretArray<32>& hashKey, uint32_t plainCrc);
// HMAC-SHA256 of the BLAKE2sp digest.
Blake2Digest keyedBlake2(const SecretArray<32>& hashKey, const Blake2Digest& plain);

// The stored password check value: 8 bytes derived from the password, then
// 4 bytes that checksum those 8 (SHA-256, first 4 bytes). A value whose
// checksum fails is damaged and cannot be used to judge the password.
bool checkValueIntact(const uint8_t* stored, size_t size);
bool passwordMatches(const NewFamilyKeys& keys, const uint8_t* stored);

}  // namespace unrar
