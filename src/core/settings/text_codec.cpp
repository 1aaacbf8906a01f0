#include "core/settings/text_codec.h"

#include "core/text/utf8.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace zelvan {

namespace {

/// One iconv conversion descriptor, closed when the object goes away.
class Converter {
public:
    Converter(const char *to, const char *from)
        : m_cd(iconv_open(to, from))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(
                std::string("iconv cannot convert from ") + from + " to " + to);
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    /// Converts as much as it can; stops at the first input it cannot convert and returns
    /// the errno of that stop (0 when all input was converted).
    int convert(const char *&in, std::size_t &inLeft, std::string &out)
    {
        char buffer[4096];
        while (inLeft > 0) {
            char *inPtr = const_cast<char *>(in);
            char *outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
            const int error = result == static_cast<std::size_t>(-1) ? errno : 0;
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            in = inPtr;
            if (error != 0 && error != E2BIG)
                return error;
        }
        return 0;
    }

    void reset() { iconv(m_cd, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t m_cd;
};

} // namespace

std::string cp1256ToUtf8(std::string_view bytes)
{
    Converter converter("UTF-8", "CP1256");
    std::string out;
    out.reserve(bytes.size() * 2);
    const char *in = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        if (converter.convert(in, left, out) != 0) {
            // A byte without a character in the code page: keep the text going.
            out += '?';
            ++in;
            --left;
            converter.reset();
        }
    }
    return out;
}

std::string utf8ToCp1256(std::string_view text)
{
    Converter converter("CP1256", "UTF-8");
    std::string out;
    out.reserve(text.size());
    const char *in = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        if (converter.convert(in, left, out) != 0) {
            // Either a character the code page lacks or broken UTF-8: one "?" for it.
            const std::size_t skip = utf8CharacterLength(std::string_view(in, left));
            out += '?';
            in += skip;
            left -= skip;
            converter.reset();
        }
    }
    return out;
}

std::string settingsBytesAsCp1256(std::string_view bytes)
{
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    const bool ascii = std::all_of(
        bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii || !isValidUtf8(bytes))
        return std::string(bytes);
    return utf8ToCp1256(bytes);
}

} // namespace zelvan
