/*
 * Hashes SHA-1 piece by piece, optionally writing each in-place block's final schedule words back
 * over the caller's input. Both update calls run through feed(), which tops up the buffer,
 * transforms whole blocks and keeps the tail; length_ modulo 64 tells how full the buffer is.
 * digest() pads and finishes on copies, so the running state stays usable.
 */
#include "crypt/old_family_sha1.h"

#include <cstring>

#include "crypt/secret.h"

namespace unrar {
namespace {

uint32_t rol(uint32_t v, int n) { return (v << n) | (v >> (32 - n)); }

uint32_t loadBig(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

void storeLittle(uint32_t v, uint8_t* p) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

OldFamilySha1::OldFamilySha1() : state_{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0}, buffer_{} {}

OldFamilySha1::~OldFamilySha1() {
  wipe(state_, sizeof state_);
  wipe(buffer_, sizeof buffer_);
}

void OldFamilySha1::transform(uint32_t state[5], const uint8_t block[64], uint32_t w[16]) {
  for (int i = 0; i < 16; ++i) w[i] = loadBig(block + 4 * i);
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
  auto step = [&](int t, uint32_t f, uint32_t k) {
    // The schedule is a ring of sixteen words whose indexes mean t-3, t-8, t-14 and t-16: step 16
    // reads words 13, 8, 2 and 0, then replaces word 0. After step 79 the ring holds words 64 to
    // 79, which feed() may write back.
    if (t >= 16) w[t & 15] = rol(w[(t + 13) & 15] ^ w[(t + 8) & 15] ^ w[(t + 2) & 15] ^ w[t & 15], 1);
    const uint32_t tmp = rol(a, 5) + f + e + k + w[t & 15];
    e = d;
    d = c;
    c = rol(b, 30);
    b = a;
    a = tmp;
  };
  // Four stages of twenty steps, each with its own mixing function.
  for (int t = 0; t < 20; ++t) step(t, (b & c) | (~b & d), 0x5A827999);
  for (int t = 20; t < 40; ++t) step(t, b ^ c ^ d, 0x6ED9EBA1);
  for (int t = 40; t < 60; ++t) step(t, (b & c) | (b & d) | (c & d), 0x8F1BBCDC);
  for (int t = 60; t < 80; ++t) step(t, b ^ c ^ d, 0xCA62C1D6);
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
  state[4] += e;
}

void OldFamilySha1::update(const uint8_t* data, size_t n) { feed(nullptr, data, n); }

void OldFamilySha1::updateOverwriting(uint8_t* data, size_t n) { feed(data, data, n); }

void OldFamilySha1::feed(uint8_t* writable, const uint8_t* data, size_t n) {
  uint32_t w[16];
  size_t used = static_cast<size_t>(length_ & 63);
  length_ += n;
  size_t i = 0;
  if (used + n >= 64) {
    // The first block completed in a call goes through the buffer even if that was empty, so its
    // input is not overwritten. With used 0 and n 128, only bytes 64 to 127 can be rewritten.
    i = 64 - used;
    std::memcpy(buffer_ + used, data, i);
    transform(state_, buffer_, w);
    for (; i + 64 <= n; i += 64) {
      transform(state_, data + i, w);
      // Stored low byte first, although loadBig() reads high byte first; later hashing depends on
      // this order.
      if (writable)
        for (int k = 0; k < 16; ++k) storeLittle(w[k], writable + i + 4 * k);
    }
    used = 0;
  }
  std::memcpy(buffer_ + used, data + i, n - i);
  wipe(w, sizeof w);
}

void OldFamilySha1::digest(uint8_t out[20]) const {
  uint32_t state[5];
  std::memcpy(state, state_, sizeof state);
  uint8_t block[128] = {};
  const size_t used = static_cast<size_t>(length_ & 63);
  std::memcpy(block, buffer_, used);
  block[used] = 0x80;
  // The 0x80 marker and the length take nine bytes: 55 buffered bytes still fit one block, 56 need
  // two.
  const size_t total = used < 56 ? 64 : 128;
  const uint64_t bits = length_ * 8;
  for (int i = 0; i < 8; ++i) block[total - 1 - i] = static_cast<uint8_t>(bits >> (8 * i));
  uint32_t w[16];
  for (size_t at = 0; at < total; at += 64) transform(state, block + at, w);
  for (int i = 0; i < 5; ++i)
    for (int b = 0; b < 4; ++b) out[4 * i + b] = static_cast<uint8_t>(state[i] >> (24 - 8 * b));
  wipe(state, sizeof state);
  wipe(block, sizeof block);
  wipe(w, sizeof w);
}

}  // namespace unrar
