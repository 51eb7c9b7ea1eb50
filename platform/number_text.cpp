#include "platform/number_text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>

namespace tamvesio {

namespace {

// The UTF-8 forms of the characters a number may be written with. Matching whole byte sequences means that a
// byte that is not valid UTF-8 matches nothing, so reading simply stops there.
constexpr std::string_view IdeographicSpace = "\xE3\x80\x80";  // U+3000
constexpr std::string_view FullWidthPlus = "\xEF\xBC\x8B";     // U+FF0B
constexpr std::string_view FullWidthMinus = "\xEF\xBC\x8D";    // U+FF0D
constexpr std::string_view FullWidthPoint = "\xEF\xBC\x8E";    // U+FF0E
constexpr std::string_view FullWidthDigitLead = "\xEF\xBC";    // U+FF10..U+FF19 are EF BC 90..99

// Reads characters off the front of a UTF-8 text.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_rest(text) {}

    // Takes `form` when the text goes on with it.
    bool Take(std::string_view form) {
        if (!m_rest.starts_with(form)) {
            return false;
        }
        m_rest.remove_prefix(form.size());
        return true;
    }

    // Takes one ASCII character out of `set`.
    bool TakeOneOf(std::string_view set, char& taken) {
        if (m_rest.empty() || set.find(m_rest.front()) == std::string_view::npos) {
            return false;
        }
        taken = m_rest.front();
        m_rest.remove_prefix(1);
        return true;
    }

    // Takes a digit, half-width or full-width, and gives it as its ASCII form.
    bool TakeDigit(char& digit) {
        if (TakeOneOf("0123456789", digit)) {
            return true;
        }
        if (m_rest.size() >= 3 && m_rest.starts_with(FullWidthDigitLead)) {
            const auto last = static_cast<unsigned char>(m_rest[2]);
            if (last >= 0x90 && last <= 0x99) {
                digit = static_cast<char>('0' + (last - 0x90));
                m_rest.remove_prefix(3);
                return true;
            }
        }
        return false;
    }

    void SkipBlanks() {
        char blank;
        while (TakeOneOf(" \t", blank) || Take(IdeographicSpace)) {
        }
    }

private:
    std::string_view m_rest;
};

// The double nearest to `number` (digits with at most one point), infinity or zero when it is beyond a double.
double ReadDecimal(std::string number, [[maybe_unused]] bool wholePartNonZero) {
#ifdef __cpp_lib_to_chars
    double value = 0.0;
    const std::from_chars_result result =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large for a double, or too close to zero: the nearest double is infinity or zero.
        value = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc{}) {
        value = 0.0;  // cannot happen: `number` is digits with at most one point
    }
    return value;
#else
    // A C++ library without from_chars for double (libc++ before 20, as in the browser build): strtod rounds to
    // nearest as well and gives infinity or zero beyond a double, but takes the decimal point of the locale.
    if (const std::size_t point = number.find('.'); point != std::string::npos) {
        number.replace(point, 1, std::localeconv()->decimal_point);
    }
    return std::strtod(number.c_str(), nullptr);
#endif
}

}  // namespace

double NumericValue(std::string_view text) {
    Scanner scanner(text);
    scanner.SkipBlanks();

    bool negative = false;
    char sign;
    if (scanner.TakeOneOf("+-", sign)) {
        negative = sign == '-';
    } else if (scanner.Take(FullWidthMinus)) {
        negative = true;
    } else {
        scanner.Take(FullWidthPlus);
    }

    // The accepted digits in ASCII, "0" in front so that ".5" becomes "0.5"; leading zeros of the whole part are
    // left out, and they change nothing.
    std::string number = "0";
    bool anyDigit = false;
    bool wholePartNonZero = false;
    char digit;
    while (scanner.TakeDigit(digit)) {
        anyDigit = true;
        if (digit != '0' || wholePartNonZero) {
            wholePartNonZero = true;
            number.push_back(digit);
        }
    }
    char point;
    if (scanner.TakeOneOf(".", point) || scanner.Take(FullWidthPoint)) {
        std::string fraction;
        while (scanner.TakeDigit(digit)) {
            anyDigit = true;
            fraction.push_back(digit);
        }
        if (!fraction.empty()) {
            number.push_back('.');
            number += fraction;
        }
    }
    if (!anyDigit) {
        return 0.0;
    }

    const double value = ReadDecimal(std::move(number), wholePartNonZero);
    return negative ? -value : value;
}

std::string NumberText(long long n) {
    const std::string digits = std::to_string(n);
    return n < 0 ? digits : " " + digits;
}

std::string_view RemoveLeadingBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

double WholePart(double value) { return std::floor(value); }

}  // namespace tamvesio
