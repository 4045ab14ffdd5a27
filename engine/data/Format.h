// Composite formatting of the game's texts: Format("{0} of {1}", a, b), with "{0:00}", "{1:D2}", "{0:F1}".
#pragma once

// A format item is {index[,width][:format]}: width pads with blanks on the left (negative: on the
// right). Formats:
//   integers  D[n] (at least n digits), X/x[n] (hex), N[n], F[n], E[n], P[n], G or none;
//   reals     F[n] fixed (n defaults to 2), N[n] fixed with thousands separators, E[n], P[n]
//             (times 100, " %"), G/R or none: the shortest text that reads back as the value;
//   custom    "00", "0.0", "#,##0", "0.##", "0%": '0' is a digit always written, '#' one written
//             when significant, '.', ',' grouping, '%'; text before and after is copied, quoted
//             text too; sections "pos;neg;zero";
//   F, N, P and custom patterns round half away from zero on the value's first 15 significant
//   digits (2.25 gives "2.3" with F1 and with "0.0"; digits past the 15th are written as zeros);
//   texts ignore the format. Bools are True / False. "{{" and "}}" are literal braces.
// The culture is invariant. A bad format (index out of range, unclosed brace, unknown format
// letter) never throws: it is logged and the offending part is written as it stands.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class FormatArg {
public:
    enum class Kind { Int, UInt, Float, Double, Bool, Text };

    template <typename I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>) FormatArg(I v)
        : kind_(std::is_signed_v<I> ? Kind::Int : Kind::UInt), bits_(8 * sizeof(I)) {
        if constexpr (std::is_signed_v<I>)
            i_ = v;
        else
            u_ = v;
    }
    FormatArg(bool v) : kind_(Kind::Bool), u_(v ? 1 : 0) {}
    FormatArg(float v) : kind_(Kind::Float), d_(v) {}
    FormatArg(double v) : kind_(Kind::Double), d_(v) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}

    Kind kind() const { return kind_; }
    std::int64_t AsInt() const { return i_; }
    std::uint64_t AsUInt() const { return u_; }
    double AsDouble() const { return d_; }
    std::string_view AsText() const { return text_; }
    int Bits() const { return bits_; }

private:
    Kind kind_;
    int bits_ = 64;
    std::int64_t i_ = 0;
    std::uint64_t u_ = 0;
    double d_ = 0;
    std::string_view text_;
};

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(format, list);
}

}  // namespace engine
