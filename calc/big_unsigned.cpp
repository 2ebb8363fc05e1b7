#include "calc/big_unsigned.h"

namespace korvanta {

BigUnsigned::BigUnsigned(Uint128 value) {
    while (value != 0) {
        limbs_[size_++] = static_cast<std::uint32_t>(static_cast<std::uint64_t>(value));
        value >>= 32;
    }
}

void BigUnsigned::multiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
        const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
        limbs_[i] = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0 && size_ < capacity) {
        limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }
}

void BigUnsigned::multiplyByPowerOfFive(int exponent) {
    constexpr std::uint32_t fiveToThe13 = 1220703125;
    for (; exponent >= 13; exponent -= 13) {
        multiplyBy(fiveToThe13);
    }
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) {
        rest *= 5;
    }
    multiplyBy(rest);
}

void BigUnsigned::shiftLeft(int bits) {
    if (size_ == 0 || bits <= 0) {
        return;
    }
    const int limbShift = bits / 32;
    const int bitShift = bits % 32;
    int newSize = size_ + limbShift + 1;
    if (newSize > capacity) {
        newSize = capacity;
    }
    for (int i = newSize - 1; i >= 0; --i) {
        const int source = i - limbShift;
        std::uint64_t window = 0;
        if (source >= 0 && source < size_) {
            window = std::uint64_t{limbs_[source]} << bitShift;
        }
        if (bitShift != 0 && source - 1 >= 0 && source - 1 < size_) {
            window |= limbs_[source - 1] >> (32 - bitShift);
        }
        limbs_[i] = static_cast<std::uint32_t>(window);
    }
    size_ = newSize;
    while (size_ > 0 && limbs_[size_ - 1] == 0) {
        --size_;
    }
}

int compare(const BigUnsigned& a, const BigUnsigned& b) {
    if (a.size_ != b.size_) {
        return a.size_ < b.size_ ? -1 : 1;
    }
    for (int i = a.size_ - 1; i >= 0; --i) {
        if (a.limbs_[i] != b.limbs_[i]) {
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
    }
    return 0;
}

} // namespace korvanta
