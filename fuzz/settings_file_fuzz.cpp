// The settings-file reader on arbitrary bytes: decoding, parsing, reading keys, and one write
// whose file must read back as written.

#include "core/settings/profile_file.h"
#include "core/settings/text_codec.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace zelvan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    ProfileFile profile = ProfileFile::parse(settingsBytesAsCp1256(bytes));

    // What the program reads at start-up, decoded as it shows it.
    constexpr std::string_view kKeys[][2] = {{"Pray", "Number"}, {"Pray", "Snd"},
        {"Summer", "Sum_On"}, {"Ramadan", "Day"}, {"Shut", "Tim"}, {"", ""}, {"Pray", ""}};
    for (const auto &key : kKeys)
        if (const auto value = profile.value(key[0], key[1])) {
            if (value->size() > ProfileFile::kMaxValueLength)
                std::abort();
            (void)cp1256ToUtf8(*value);
        }

    // A write keeps the file readable: the new value reads back, and the written file parses
    // to the same file again.
    profile.setValue("Pray", "Number", "7");
    profile.setValue("Fuzz", "Value", bytes.substr(0, 64));
    const std::string written = profile.serialize();
    const ProfileFile again = ProfileFile::parse(written);
    if (again.value("Pray", "Number") != "7")
        std::abort();
    if (again.serialize() != written)
        std::abort();
    (void)utf8ToCp1256(cp1256ToUtf8(written));
    return 0;
}
