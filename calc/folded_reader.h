#pragma once

#include "calc/full_width_fold.h"

#include <string_view>

namespace korvanta {

// Walks a GBK text as foldFullWidth would fold it, one character at a time, without building
// the folded text.
class FoldedReader {
  public:
    static constexpr int endOfText = -1;
    // Stands for a two-byte character that does not fold: no number syntax accepts it.
    static constexpr int wideCharacter = 0x100;

    explicit FoldedReader(std::string_view text)
        : next_(reinterpret_cast<const unsigned char*>(text.data())), end_(next_ + text.size()) {
        decode();
    }

    int peek() const { return current_; }

    void advance() {
        next_ += width_;
        decode();
    }

    bool peekIsDigit() const { return current_ >= '0' && current_ <= '9'; }

  private:
    void decode() {
        if (next_ == end_) {
            current_ = endOfText;
            return;
        }
        if (*next_ < 0x80) {
            current_ = *next_;
            width_ = 1;
            return;
        }
        if (next_ + 1 == end_) {
            current_ = endOfText;
            return;
        }
        const int single = foldedPair(next_[0], next_[1]);
        current_ = single != unfoldedCharacter ? single : wideCharacter;
        width_ = 2;
    }

    const unsigned char* next_;
    const unsigned char* end_;
    int current_ = endOfText;
    int width_ = 1;
};

} // namespace korvanta
