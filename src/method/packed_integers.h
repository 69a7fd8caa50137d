#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

// Integers kept for later in two blocks of memory: a signed size each (as GMP
// keeps it) and all their limbs in a row, instead of one allocation for each
// integer. The limbs never change after packing, so copies share them.
class TPackedIntegers {
 public:
  TPackedIntegers() = default;

  // Every integer that Each visits: Each(Visit) calls Visit(const mpz_class&)
  // for each, in one order, and is called twice (to size the blocks, so that
  // each is allocated once, and to fill them).
  template <class Each>
  static TPackedIntegers Of(Each&& EachInteger) {
    TPackedIntegers Packed;
    std::size_t Count = 0;
    std::size_t Limbs = 0;
    EachInteger([&](const mpz_class& Value) {
      ++Count;
      Limbs += mpz_size(Value.get_mpz_t());
      // The limbs, spread over the heap, are fetched meanwhile.
      Prefetch(mpz_limbs_read(Value.get_mpz_t()));
    });
    Packed.FSizes.resize(Count);
    // Not cleared: every limb is written below.
    Packed.FLimbs.reset(new mp_limb_t[Limbs]);
    Packed.FLimbCount = Limbs;
    std::int32_t* Size = Packed.FSizes.data();
    mp_limb_t* Limb = Packed.FLimbs.get();
    EachInteger([&](const mpz_class& Value) {
      const std::size_t Used = mpz_size(Value.get_mpz_t());
      *Size++ = static_cast<std::int32_t>(mpz_sgn(Value.get_mpz_t()) * static_cast<int>(Used));
      Limb = std::copy_n(mpz_limbs_read(Value.get_mpz_t()), Used, Limb);
    });
    return Packed;
  }

  // Gives the integers back in the same order: Each(Visit) calls
  // Visit(mpz_class&) for each, which writes it.
  template <class Each>
  void Unpack(Each&& EachInteger) const {
    const std::int32_t* Size = FSizes.data();
    const mp_limb_t* Limb = FLimbs.get();
    EachInteger([&](mpz_class& Value) {
      const std::int32_t Signed = *Size++;
      const std::size_t Used = static_cast<std::size_t>(std::abs(Signed));
      if (Used == 0) {
        Value = 0;
        return;
      }
      mp_limb_t* Into = mpz_limbs_write(Value.get_mpz_t(), static_cast<mp_size_t>(Used));
      std::memcpy(Into, Limb, Used * sizeof(mp_limb_t));
      mpz_limbs_finish(Value.get_mpz_t(), Signed);
      Limb += Used;
    });
  }

  // The bytes held besides the object itself.
  std::size_t HeldBytes() const {
    return FSizes.capacity() * sizeof(std::int32_t) + FLimbCount * sizeof(mp_limb_t);
  }

 private:
  // A hint to bring memory into the cache before it is read.
  static void Prefetch(const void* Address) {
#if defined(__GNUC__)
    __builtin_prefetch(Address);
#else
    static_cast<void>(Address);
#endif
  }

  std::vector<std::int32_t> FSizes;
  std::shared_ptr<mp_limb_t[]> FLimbs;
  std::size_t FLimbCount = 0;
};
