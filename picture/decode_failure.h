#pragma once

#include <optional>
#include <utility>

namespace korvanta {

// Why a file does not decode. The format decoders name the reason so that a test can tell one
// failure from another; decodePicture still answers only picture or none.
enum class DecodeFailure {
    Truncated,             // the bytes end before something the file says is there
    WrongSignature,        // the file does not begin as files of its format begin
    UnsupportedHeader,     // a bitmap header shorter than the 40-byte one
    Compressed,            // a bitmap compression other than none
    UnsupportedDepth,      // a number of bits per pixel the format does not have here
    UnsupportedComponents, // a JPEG neither in colour nor grey, CMYK for one
    SeveralPlanes,         // a PCX file of more than one colour plane
    DataInsideHeaders,     // bitmap pixel data said to start inside the headers or colour table
    NoPixels,              // a width or height of zero or less
    OverPixelLimit,        // more pixels than the decode limits allow
    NoImage,               // a GIF stream or JPEG file without an image, an icon without entries
    UnknownBlock,          // a GIF block or extension label that the format does not define
    BadCodeSize,           // a GIF minimum code size outside 2 to 8
    BrokenCodeChain,       // a GIF code for a string that is not yet defined
    NotABitmap,            // an icon image stored whole in another format (PNG), not as a bitmap
    PaletteMissing,        // an 8-bit PCX file without the marker of its palette
    LinesTooShort,         // PCX lines too short for the picture's width
    CorruptData,           // libjpeg gave up on the data
};

// What a decoder gives: the value, or the reason there is none.
template <typename Value> class Decoded {
  public:
    Decoded(Value value) : value_(std::move(value)) {}
    Decoded(DecodeFailure failure) : failure_(failure) {}

    explicit operator bool() const noexcept { return value_.has_value(); }
    Value& operator*() { return *value_; }
    const Value& operator*() const { return *value_; }
    Value* operator->() { return &*value_; }
    const Value* operator->() const { return &*value_; }

    // None when there is a value.
    std::optional<DecodeFailure> failure() const {
        return value_ ? std::nullopt : std::optional(failure_);
    }

    // The value alone, for a caller to whom the reason does not matter.
    operator std::optional<Value>() && { return std::move(value_); }

  private:
    std::optional<Value> value_;
    DecodeFailure failure_ = DecodeFailure::CorruptData;
};

} // namespace korvanta
