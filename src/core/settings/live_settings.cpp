#include "core/settings/live_settings.h"

#include "core/settings/text_codec.h"
#include "core/text/numbers.h"
#include "core/text/utf8.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace zelvan {

namespace {

constexpr std::size_t kShortText = 15;
constexpr std::size_t kCaption = 12;
constexpr std::size_t kMessage = 40;
constexpr double kMinutesPerDay = 1440.0;

/// A decimal number of minutes: an optional sign, digits with "." or "," as the separator.
std::optional<double> parseMinutes(std::string_view text)
{
    std::string plain;
    bool digits = false, separator = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '+' || c == '-') && i == 0) {
            if (c == '-')
                plain += c;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            plain += c;
        } else if ((c == '.' || c == ',') && !separator) {
            separator = true;
            plain += '.';
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value == 0 ? 0.0 : value; // no "-0"
}

/// The shortest decimal text that reads back as the same number, without an exponent: 5 -> "5",
/// 2.5 -> "2.5".
std::string formatMinutes(double minutes)
{
    char buffer[400];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, minutes, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

/// Reads and writes keys of the profile held in memory, converting between the file's code page
/// and the program's UTF-8.
class Rewrite {
public:
    explicit Rewrite(ProfileFile &profile)
        : m_profile(profile)
    {
    }

    std::string read(const SettingKey &key) const
    {
        const auto value = m_profile.value(key.section, key.key);
        return value ? cp1256ToUtf8(*value) : std::string(key.defaultText);
    }

    void write(const SettingKey &key, std::string_view text)
    {
        m_profile.setValue(key.section, key.key, utf8ToCp1256(text));
    }

    void unchanged(const SettingKey &key) { write(key, read(key)); }

    std::string text(const SettingKey &key, std::size_t maxCharacters)
    {
        std::string value = firstCharacters(read(key), maxCharacters);
        write(key, value);
        return value;
    }

    /// The stored whole number, or the default when the text is not one.
    std::int32_t whole(const SettingKey &key) const
    {
        if (const auto value = parseInteger(read(key)))
            return *value;
        return parseInteger(key.defaultText).value_or(0);
    }

    std::int8_t low8(const SettingKey &key)
    {
        const auto value = static_cast<std::int8_t>(whole(key));
        write(key, std::to_string(value));
        return value;
    }

    std::int16_t low16(const SettingKey &key)
    {
        const auto value = static_cast<std::int16_t>(whole(key));
        write(key, std::to_string(value));
        return value;
    }

    /// A minute offset, written back in shortest form and returned as a fraction of a day.
    double offset(const SettingKey &key)
    {
        double minutes = 0;
        if (const auto value = parseMinutes(read(key)))
            minutes = *value;
        else
            minutes = parseMinutes(key.defaultText).value_or(0);
        write(key, formatMinutes(minutes));
        return minutes / kMinutesPerDay;
    }

private:
    ProfileFile &m_profile;
};

} // namespace

std::string AfterPhrase(std::string_view text)
{
    return firstCharacters("  " + std::string(text) + "  ", kShortText);
}

StartupSettings LoadAndRewriteSettings(const SettingsStore &store, LiveSettings &live)
{
    StartupSettings startup;
    SettingsStore::Loaded loaded = store.load();
    // A file that exists but cannot be read is not overwritten: the program runs on defaults.
    const bool mayWrite = loaded.error.empty();
    if (!mayWrite)
        startup.error = "تعذّرت قراءة ملف الإعدادات.\n" + loaded.error;

    Rewrite file(loaded.profile);
    using namespace keys;

    // 1-3: scheduled shutdown. A one-time shutdown is forgotten at the next start.
    live.Only_This = file.text(ShutOnlyThis, kShortText);
    if (live.Only_This == "0") {
        live.Tim = "0";
        file.write(ShutTim, live.Tim);
    } else {
        live.Tim = file.text(ShutTim, kShortText);
    }
    live.Shut_Hiper = file.text(ShutHiper, kShortText);

    // 4: keys read afresh by their users: only made present.
    for (const SettingKey &key :
        {SummerSumOn, SummerStartDay, SummerStartMonth, SummerEndDay, SummerEndMonth, RamadanDay,
            RamadanMonth, RamadanYear, PrayNumber, AdanNumber, AdanRotation})
        file.unchanged(key);

    // 5: Hijri correction, -5..5 days.
    std::int8_t hijri = static_cast<std::int8_t>(file.whole(HijriDef));
    if (hijri < -5 || hijri > 5)
        hijri = 0;
    file.write(HijriDef, std::to_string(hijri));
    live.Hijri_Def = hijri;

    // 6-8: city, clock caption, last mobile announcement.
    startup.cityName = file.text(CityName, kCaption);
    startup.hoursCaption = file.text(HoursHr, kCaption);
    live.ID = file.low8(UpdateID);

    // 9: the ten reminder offsets, before and after each prayer in turn.
    live.AdnTmBF = file.offset(BeforAdnTmBF);
    live.AdnTmAF = file.offset(AfterAdnTmAF);
    live.AdnTmBD = file.offset(BeforAdnTmBD);
    live.AdnTmAD = file.offset(AfterAdnTmAD);
    live.AdnTmBA = file.offset(BeforAdnTmBA);
    live.AdnTmAA = file.offset(AfterAdnTmAA);
    live.AdnTmBM = file.offset(BeforAdnTmBM);
    live.AdnTmAM = file.offset(AfterAdnTmAM);
    live.AdnTmBE = file.offset(BeforAdnTmBE);
    live.AdnTmAE = file.offset(AfterAdnTmAE);

    // 10: wordings of the after-offsets.
    live.AfterPhraseF = AfterPhrase(file.text(AfterAdAnmF, kShortText));
    live.AfterPhraseD = AfterPhrase(file.text(AfterAdAnmD, kShortText));
    live.AfterPhraseA = AfterPhrase(file.text(AfterAdAnmA, kShortText));
    live.AfterPhraseM = AfterPhrase(file.text(AfterAdAnmM, kShortText));
    live.AfterPhraseE = AfterPhrase(file.text(AfterAdAnmE, kShortText));

    // 11: reminder sounds and the athan's sound switch.
    live.AdnKindBF = file.low8(BeforAdnKindBF);
    live.AdnKindAF = file.low8(AfterAdnKindAF);
    live.AdanOff = file.low8(AdanOff);

    // 12: du'a pop-ups.
    live.STYTim = file.low8(PraySTYTim);
    live.Snd = file.low8(PraySnd);
    live.Pos = file.text(PrayPos, kShortText);
    live.VPos = file.text(PrayVPos, kShortText);
    live.Duration = file.low16(PrayDuration);

    // 13: a pop-up's stay ends before the next one is due (in memory only).
    if (live.Duration == 15)
        live.STYTim = 13;
    else if (live.Duration == 30 && live.STYTim > 28)
        live.STYTim = 28;
    else if (live.Duration == 60 && live.STYTim > 58)
        live.STYTim = 58;

    // 14: daily alert message.
    live.Tm = file.text(MessTm, kShortText);
    live.Sub = file.text(MessSub, kMessage);

    if (mayWrite) {
        const FileResult saved = store.save(loaded.profile, loaded.bytes);
        if (!saved.ok())
            startup.error = saved.error;
    }
    return startup;
}

} // namespace zelvan
