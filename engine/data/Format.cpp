/*
 * Builds text from a format with numbered items such as "{0,8:N2}". FormatList copies the plain
 * text, ParseItem splits each item, FormatOne picks a standard letter format or a custom pattern,
 * and Append pads the result. Fixed-point and custom output passes through Digits: Decimal
 * produces and rounds the decimal digits, and Compose lays them out, so the sign is decided after
 * rounding. Mistakes in the format are logged and answered with fallback text instead of an error.
 */
#include "engine/data/Format.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Both limits bound how much text a single item can produce, since the numbers come from the
// format string.
constexpr int kMaxPrecision = 100;
constexpr int kMaxWidth = 1000;

void Complain(std::string_view what, std::string_view format) {
    spdlog::warn("Format: {} in \"{}\"", what, format.substr(0, 120));
}

// A positive width aligns right, a negative one left, and 0 means no padding. spec is a view into
// the format text and must not outlive it.
struct Item {
    std::size_t index = 0;
    int width = 0;
    std::string_view spec;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "index[,width][:spec]" with blanks allowed around the numbers.
bool ParseItem(std::string_view s, Item& item) {
    std::size_t i = 0;
    const auto blanks = [&] {
        while (i < s.size() && s[i] == ' ') ++i;
    };
    // Fails when no digit is present; otherwise it consumes the entire run of digits.
    const auto number = [&](std::size_t limit, std::size_t& out) {
        if (i >= s.size() || !IsDigit(s[i])) return false;
        out = 0;
        while (i < s.size() && IsDigit(s[i])) {
            // Clamping at each step keeps long numbers from overflowing: a width of 5000 becomes
            // 1000 while its digits are still consumed.
            out = std::min<std::size_t>(out * 10 + static_cast<std::size_t>(s[i] - '0'), limit);
            ++i;
        }
        return true;
    };
    blanks();
    if (!number(1'000'000, item.index)) return false;
    blanks();
    if (i < s.size() && s[i] == ',') {
        ++i;
        blanks();
        bool left = false;
        if (i < s.size() && s[i] == '-') {
            left = true;
            ++i;
        }
        std::size_t width = 0;
        if (!number(kMaxWidth, width)) return false;
        item.width = left ? -static_cast<int>(width) : static_cast<int>(width);
        blanks();
    }
    if (i < s.size() && s[i] == ':') {
        // The rest belongs to the spec, blanks and further colons included.
        item.spec = s.substr(i + 1);
        return true;
    }
    // Leftover characters make the item malformed, as in "0x".
    return i == s.size();
}

// One letter and at most nine digits: a standard format; anything else is a custom pattern.
bool StandardSpec(std::string_view spec, char& letter, int& precision) {
    if (spec.empty()) {
        letter = 'G';
        // -1 means that no precision was given, which the formats treat differently from an
        // explicit 0.
        precision = -1;
        return true;
    }
    const char c = spec[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    // With at most nine digits the precision fits an int without overflow.
    if (spec.size() > 10) return false;
    int p = -1;
    for (std::size_t i = 1; i < spec.size(); ++i) {
        // A letter followed by something other than digits is a pattern, so "N2x" goes to Custom.
        if (!IsDigit(spec[i])) return false;
        p = (p < 0 ? 0 : p) * 10 + (spec[i] - '0');
    }
    letter = c;
    precision = p;
    return true;
}

std::string Group(std::string_view digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes in wherever a multiple of three digits is left: in "1234567" that is at i =
        // 1 and i = 4, giving "1,234,567".
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

// Also true for empty text. The callers use it to drop the minus from a value that rounded to
// zero.
bool AllZero(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

std::string Shortest(double v, bool single) {
    // Without a precision, fmt writes the fewest digits that read back to the same value. A float
    // has to be narrowed first: 0.1f would otherwise show the digits of its double form,
    // 0.10000000149011612.
    std::string s = single ? fmt::format("{}", static_cast<float>(v)) : fmt::format("{}", v);
    std::replace(s.begin(), s.end(), 'e', 'E');
    return s;
}

// "1.234560E+003": the exponent has a sign and at least three digits.
std::string Exponent(double v, int precision, bool upper) {
    // fmt gives "1.234560e+03"; the sign is at e + 1 and the digits from e + 2, so "03" is padded
    // to "003".
    std::string s = fmt::format("{:.{}e}", v, precision);
    const std::size_t e = s.find('e');
    if (e == std::string::npos) return s;
    std::string exp = s.substr(e + 2);
    while (exp.size() < 3) exp.insert(exp.begin(), '0');
    return s.substr(0, e) + (upper ? "E" : "e") + s[e + 1] + exp;
}

// The value's digits d1 d2 ... with the point after `point` of them (value = 0.d1d2... * 10^point).
struct Digits {
    // 123.45 is "12345" with point 3, and 0.00123 is "123" with point -2. No sign is stored.
    std::string digits;
    int point = 0;
};

// Fifteen significant digits hide the binary error of a double: 2.675 is stored slightly below
// that value, yet gives "2675", which then rounds to 2.68.
Digits FifteenDigits(double magnitude) {
    if (magnitude == 0) return {"0", 1};
    const std::string s = fmt::format("{:.14e}", magnitude);
    Digits d;
    // The text has a fixed shape: for 1234.5 it is "1.23450000000000e+03", with one digit, the
    // point, fourteen digits, 'e' at 16 and the exponent from 17. The exponent 3 becomes point 4.
    d.digits = s.substr(0, 1) + s.substr(2, 14);
    d.point = std::stoi(s.substr(17)) + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Rounds half away from zero, keeping `decimals` digits after the point.
void RoundHalfAway(Digits& d, int decimals) {
    // The number of leading digits that survive. For 2.675 to two decimals it is 1 + 2 = 3, and
    // the digit at index 3 decides the rounding.
    const long keep = static_cast<long>(d.point) + decimals;
    if (keep >= static_cast<long>(d.digits.size())) return;
    // The first digit lies beyond the rounding place, so the value is too small to round up: 0.004
    // to one decimal is 0.
    if (keep < 0) {
        d = {"0", 1};
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (!up) {
        if (d.digits.empty()) d = {"0", 1};
        return;
    }
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    // The carry ran off the front, or no digit was kept. 9.99 to one decimal goes from "99" to
    // "00" and then "100" with point 2, which is 10.0; 0.6 to none becomes "1" with point 1.
    if (i == 0) {
        d.digits.insert(d.digits.begin(), '1');
        ++d.point;
    } else {
        ++d.digits[i - 1];
    }
}

bool IsInteger(const FormatArg& arg) {
    return arg.kind() == FormatArg::Kind::Int || arg.kind() == FormatArg::Kind::UInt;
}

// Negative zero and NaN count as not negative, because both compare false with < 0.
bool IsNegative(const FormatArg& arg) {
    return arg.kind() == FormatArg::Kind::Int ? arg.AsInt() < 0 : !IsInteger(arg) && arg.AsDouble() < 0;
}

std::uint64_t Magnitude(const FormatArg& arg) {
    if (arg.kind() == FormatArg::Kind::UInt) return arg.AsUInt();
    const std::int64_t v = arg.AsInt();
    // Adding 1 before negating avoids overflow on the smallest 64-bit value, whose magnitude does
    // not fit the signed type. For -5 it gives 4 + 1 = 5.
    return v < 0 ? static_cast<std::uint64_t>(-(v + 1)) + 1 : static_cast<std::uint64_t>(v);
}

// The value's digits (times 100 for a percentage, divided by 1000 per scale step), rounded half away
// from zero to `decimals` places; integers are exact. Nothing when the value is not finite.
std::optional<Digits> Decimal(const FormatArg& arg, bool percent, int scale, int decimals) {
    // Stays clear of double, which cannot hold each integer above 2^53. There is no fraction to
    // round, and a percentage just appends two zeros: 5 becomes "500" with point 3.
    if (IsInteger(arg) && scale == 0) {
        const std::uint64_t m = Magnitude(arg);
        Digits d{std::to_string(m), 0};
        if (percent && m != 0) d.digits += "00";
        d.point = static_cast<int>(d.digits.size());
        return d;
    }
    // Scaled integers take this route too and so keep fifteen significant digits.
    double v = IsInteger(arg) ? (arg.kind() == FormatArg::Kind::Int ? static_cast<double>(arg.AsInt())
                                                                    : static_cast<double>(arg.AsUInt()))
                              : arg.AsDouble();
    if (percent) v *= 100;
    for (int k = 0; k < scale; ++k) v /= 1000;
    // Tested after the multiplication, since a huge finite value can overflow when taken times
    // 100.
    if (!std::isfinite(v)) return std::nullopt;
    Digits d = FifteenDigits(std::fabs(v));
    RoundHalfAway(d, decimals);
    return d;
}

// Digits as text without a sign: at least minInt integer digits, fracPlaces decimals of which
// trailing zeros beyond minFrac are dropped.
std::string Compose(const Digits& d, int minInt, bool grouping, int fracPlaces, int minFrac) {
    std::string intPart;
    // Places past the stored digits are zeros: "1" with point 4 gives "1000". A point of 0 or less
    // leaves the integer part empty.
    for (int k = 0; k < d.point; ++k) {
        intPart.push_back(k < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(k)] : '0');
    }
    const std::size_t firstNonZero = intPart.find_first_not_of('0');
    // Leading zeros go first, so minInt alone decides how many show; with minInt 0, one half is
    // written ".5".
    intPart = firstNonZero == std::string::npos ? std::string() : intPart.substr(firstNonZero);
    if (static_cast<int>(intPart.size()) < minInt) {
        intPart.insert(0, static_cast<std::size_t>(minInt) - intPart.size(), '0');
    }
    // Grouping follows the padding so that padded zeros get commas as well: 1234 with minInt 6
    // gives "001,234".
    if (grouping) intPart = Group(intPart);
    std::string frac;
    for (int k = 0; k < fracPlaces; ++k) {
        // Negative for places between the point and the first digit: 0.05 is "5" with point -1, so
        // k = 0 writes '0' and k = 1 writes '5'.
        const long at = static_cast<long>(d.point) + k;
        frac.push_back(at >= 0 && at < static_cast<long>(d.digits.size()) ? d.digits[static_cast<std::size_t>(at)]
                                                                          : '0');
    }
    while (static_cast<int>(frac.size()) > minFrac && frac.back() == '0') frac.pop_back();
    // The point is left out when no decimals remain.
    return frac.empty() ? intPart : intPart + "." + frac;
}

std::string NonFinite(double v) { return std::isnan(v) ? "NaN" : v > 0 ? "Infinity" : "-Infinity"; }

// F, N and P: fixed decimals, a sign only when a digit other than zero shows.
std::string Fixed(const FormatArg& arg, int decimals, bool grouping, bool percent) {
    const auto d = Decimal(arg, percent, 0, decimals);
    // FormatOne has already answered non-finite arguments, so no digits here means that the
    // percentage overflowed. Just the sign is left to report, and ±1.0 stands in for it.
    if (!d) return NonFinite(IsNegative(arg) ? -1.0 : 1.0);
    const std::string text = Compose(*d, 1, grouping, decimals, decimals);
    // The sign looks at the rounded text: with two decimals -0.004 gives "0.00", while -0.006
    // gives "-0.01".
    return (IsNegative(arg) && !AllZero(text) ? "-" : "") + text + (percent ? " %" : "");
}

// What one section of a custom pattern asks for. "#,##0.0#" sets grouping, minInt 1, fracPlaces 2
// and minFrac 1, so 1234.5 comes out as "1,234.5".
struct Pattern {
    std::string prefix, suffix;
    bool hasBlock = false;
    int intPlaces = 0;   // placeholders before the point
    int minInt = 0;      // from the first '0' before the point
    int fracPlaces = 0;  // placeholders after the point
    int minFrac = 0;     // up to the last '0' after the point
    bool grouping = false;
    int scale = 0;  // commas right before the point: each divides by 1000
    bool percent = false;
};

// Splits a custom pattern into its sections at unquoted ';'.
std::vector<std::string_view> Sections(std::string_view pattern) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            // Steps over the escaped character, so "\;" does not split.
            ++i;
        } else if (c == ';') {
            out.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last section is added even when empty, so the result has at least one element and
    // sections[0] is valid.
    out.push_back(pattern.substr(start));
    return out;
}

// Reads the section from left to right with a single number block in it: text before the block
// goes to the prefix, text after it to the suffix.
Pattern ParsePattern(std::string_view s) {
    Pattern p;
    enum { Before, InBlock, After } state = Before;
    bool point = false;
    bool sawZero = false;
    int pendingCommas = 0;  // commas seen since the last integer placeholder
    int lastFracZero = 0;
    const auto literal = [&](char c) {
        // The first literal after a placeholder ends the block; later '0' and '#' characters are
        // then plain text.
        if (state == InBlock) state = After;
        (state == Before ? p.prefix : p.suffix).push_back(c);
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\'' || c == '"') {
            const std::size_t end = s.find(c, i + 1);
            // A quote that is not closed takes the rest of the section as literal text.
            const std::size_t stop = end == std::string_view::npos ? s.size() : end;
            for (std::size_t k = i + 1; k < stop; ++k) literal(s[k]);
            i = stop;
        } else if (c == '\\') {
            if (i + 1 < s.size()) literal(s[++i]);
        } else if (c == '%') {
            // The sign has two effects: it is shown where it stands and the value is multiplied by
            // 100.
            p.percent = true;
            literal('%');
        } else if ((c == '0' || c == '#') && state != After) {
            state = InBlock;
            p.hasBlock = true;
            if (point) {
                ++p.fracPlaces;
                if (c == '0') lastFracZero = p.fracPlaces;
            } else {
                // A comma means grouping once another integer placeholder follows it; until then
                // it could still be a scaling comma.
                if (pendingCommas > 0) p.grouping = true;
                pendingCommas = 0;
                ++p.intPlaces;
                if (c == '0') sawZero = true;
                // After the first '0' each further placeholder counts, '#' included: "0##" has
                // minInt 3 and writes 5 as "005".
                if (sawZero) ++p.minInt;
            }
        } else if (c == '.' && state != After && !point &&
                   (state == InBlock || (i + 1 < s.size() && (s[i + 1] == '0' || s[i + 1] == '#')))) {
            state = InBlock;
            point = true;
            p.hasBlock = true;
            p.scale = pendingCommas;
            pendingCommas = 0;
        } else if (c == ',' && state == InBlock && !point) {
            ++pendingCommas;
        } else {
            literal(c);
        }
    }
    // Without a point, commas at the end of the block scale the value: "0,," turns 12345678 into
    // 12.
    if (!point) p.scale = pendingCommas;
    p.minFrac = lastFracZero;
    return p;
}

// Sections stand for positive, negative and zero values. The choice uses the value as given,
// before rounding.
std::string Custom(const FormatArg& arg, std::string_view spec) {
    const bool negative = IsNegative(arg);
    const bool zero = IsInteger(arg) ? Magnitude(arg) == 0 : arg.AsDouble() == 0;
    const std::vector<std::string_view> sections = Sections(spec);
    std::string_view section = sections[0];
    bool sign = true;
    if (zero && sections.size() >= 3) {
        section = sections[2];
    } else if (negative && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        sign = false;
    }
    const Pattern p = ParsePattern(section);
    const auto d = Decimal(arg, p.percent, p.scale, p.fracPlaces);
    if (!d) return NonFinite(negative ? -1.0 : 1.0);
    // A section without placeholders yields its literal text alone; number is then empty, which
    // also suppresses the minus below.
    const std::string number = p.hasBlock ? Compose(*d, p.minInt, p.grouping, p.fracPlaces, p.minFrac) : "";
    const bool showSign = sign && negative && !AllZero(number);
    // The minus goes ahead of the prefix: "$0.00" writes -5 as "-$5.00".
    return (showSign ? "-" : "") + p.prefix + number + p.suffix;
}

std::string FormatInteger(const FormatArg& arg, char letter, int precision, std::string_view format) {
    const bool isSigned = arg.kind() == FormatArg::Kind::Int;
    const bool negative = IsNegative(arg);
    const std::uint64_t magnitude = Magnitude(arg);
    // Used by the exponent format; the other cases work on the exact integer.
    const double real = isSigned ? static_cast<double>(arg.AsInt()) : static_cast<double>(arg.AsUInt());
    switch (letter) {
        case 'G':
        case 'g': return (negative ? "-" : "") + std::to_string(magnitude);
        case 'D':
        case 'd': {
            std::string digits = std::to_string(magnitude);
            // The precision is a minimum digit count that leaves out the sign: -42 with D5 gives
            // "-00042".
            if (precision > static_cast<int>(digits.size())) {
                digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
            }
            return (negative ? "-" : "") + digits;
        }
        case 'X':
        case 'x': {
            std::uint64_t bits = isSigned ? static_cast<std::uint64_t>(arg.AsInt()) : arg.AsUInt();
            // Widening a negative value fills the upper bits with ones. The mask keeps the lowest
            // Bits() bits, so -1 with 32 bits gives FFFFFFFF. A shift by 64 would be undefined,
            // hence the test.
            if (arg.Bits() < 64) bits &= (std::uint64_t{1} << arg.Bits()) - 1;
            std::string hex = letter == 'X' ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits);
            if (precision > static_cast<int>(hex.size()))
                hex.insert(0, static_cast<std::size_t>(precision) - hex.size(), '0');
            return hex;
        }
        case 'N':
        case 'n': return Fixed(arg, precision < 0 ? 2 : precision, true, false);
        case 'F':
        case 'f': return Fixed(arg, precision < 0 ? 2 : precision, false, false);
        case 'E':
        case 'e': return Exponent(real, precision < 0 ? 6 : precision, letter == 'E');
        case 'P':
        case 'p': return Fixed(arg, precision < 0 ? 2 : precision, false, true);
        default:
            // An unknown letter is logged and the plain decimal number is written.
            Complain(fmt::format("unknown format '{}' for an integer", letter), format);
            return (negative ? "-" : "") + std::to_string(magnitude);
    }
}

std::string FormatReal(const FormatArg& arg, char letter, int precision, std::string_view format) {
    const double v = arg.AsDouble();
    const bool single = arg.kind() == FormatArg::Kind::Float;
    if (!std::isfinite(v)) return NonFinite(v);
    switch (letter) {
        case 'G':
        case 'g':
        case 'R':
        case 'r': {
            // R ignores its precision, and G without one or with 0 also takes the shortest form
            // that reads back.
            if (precision <= 0 || letter == 'R' || letter == 'r') return Shortest(v, single);
            // Here the precision counts significant digits: 1234.5 with G3 gives "1.23E+03".
            std::string s = fmt::format("{:.{}g}", v, precision);
            std::replace(s.begin(), s.end(), 'e', letter == 'G' ? 'E' : 'e');
            return s;
        }
        case 'F':
        case 'f': return Fixed(arg, precision < 0 ? 2 : precision, false, false);
        case 'N':
        case 'n': return Fixed(arg, precision < 0 ? 2 : precision, true, false);
        case 'E':
        case 'e': return Exponent(v, precision < 0 ? 6 : precision, letter == 'E');
        case 'P':
        case 'p': return Fixed(arg, precision < 0 ? 2 : precision, false, true);
        default:
            // Letters meant for integers, such as D and X, end up here and fall back to the
            // shortest form.
            Complain(fmt::format("format '{}' does not apply to a real number", letter), format);
            return Shortest(v, single);
    }
}

std::string FormatOne(const FormatArg& arg, std::string_view spec, std::string_view format) {
    // Text and booleans ignore the spec; the width is still applied by FormatList.
    switch (arg.kind()) {
        case FormatArg::Kind::Text: return std::string(arg.AsText());
        case FormatArg::Kind::Bool: return arg.AsUInt() ? "True" : "False";
        default: break;
    }
    const bool real = arg.kind() == FormatArg::Kind::Float || arg.kind() == FormatArg::Kind::Double;
    // Comes before the spec is read, so NaN and the infinities look the same under standard and
    // custom formats.
    if (real && !std::isfinite(arg.AsDouble())) return NonFinite(arg.AsDouble());
    char letter = 'G';
    int precision = -1;
    // A spec such as "0.00" does not start with a letter and goes to Custom. A lone unknown letter
    // still counts as standard and is reported later.
    if (!StandardSpec(spec, letter, precision)) return Custom(arg, spec);
    if (precision > kMaxPrecision) {
        Complain(fmt::format("precision {} is more than {}", precision, kMaxPrecision), format);
        precision = kMaxPrecision;
    }
    if (arg.kind() == FormatArg::Kind::Int || arg.kind() == FormatArg::Kind::UInt) {
        return FormatInteger(arg, letter, precision, format);
    }
    return FormatReal(arg, letter, precision, format);
}

void Append(std::string& out, const std::string& text, int width) {
    const std::size_t w = static_cast<std::size_t>(width < 0 ? -width : width);
    // Length is counted in bytes, and text longer than the width is kept whole. "7" becomes "   7"
    // with width 4 and "7   " with width -4.
    const std::size_t pad = text.size() < w ? w - text.size() : 0;
    if (width > 0) out.append(pad, ' ');
    out += text;
    if (width < 0) out.append(pad, ' ');
}

}  // namespace

// Scans once from left to right; inserted arguments are not scanned again, so braces inside them
// stay as they are. The format is also passed down to the helpers for their log lines.
std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 8 * args.size());
    std::size_t i = 0;
    const std::size_t n = format.size();
    while (i < n) {
        const char c = format[i];
        if (c == '{') {
            if (i + 1 < n && format[i + 1] == '{') {
                out.push_back('{');
                i += 2;
                continue;
            }
            // An item ends at the first '}', so a spec cannot contain one, even in quotes.
            const std::size_t close = format.find('}', i + 1);
            if (close == std::string_view::npos) {
                Complain("an unclosed '{'", format);
                // The rest is copied as it stands, and the scan ends there.
                out.append(format.substr(i));
                break;
            }
            const std::string_view verbatim = format.substr(i, close - i + 1);
            Item item;
            if (!ParseItem(format.substr(i + 1, close - i - 1), item)) {
                Complain(fmt::format("a malformed item {}", verbatim), format);
                // The item stays visible in the output, as does one whose index has no argument.
                out.append(verbatim);
            } else if (item.index >= args.size()) {
                Complain(fmt::format("item {} with only {} argument(s)", verbatim, args.size()), format);
                out.append(verbatim);
            } else {
                Append(out, FormatOne(args[item.index], item.spec, format), item.width);
            }
            i = close + 1;
            continue;
        }
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                i += 2;
            } else {
                Complain("a lone '}'", format);
                ++i;
            }
            // Both a doubled and a lone '}' write one brace; the lone one is logged as well.
            out.push_back('}');
            continue;
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

}  // namespace engine
