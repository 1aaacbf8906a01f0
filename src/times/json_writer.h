#pragma once

// A small writer of JSON objects on one line, fields in the order they are added.

#include <string>
#include <string_view>
#include <vector>

namespace zelvan::times {

/// The text as a JSON string: quoted, with quotes, backslashes and control characters
/// escaped; UTF-8 passes through.
std::string jsonString(std::string_view utf8);

class JsonObject {
public:
    JsonObject &add(std::string_view key, std::string_view text);
    JsonObject &add(std::string_view key, const char *text)
    {
        return add(key, std::string_view(text));
    }
    JsonObject &add(std::string_view key, int number);
    JsonObject &add(std::string_view key, bool value);
    JsonObject &add(std::string_view key, const JsonObject &object);
    JsonObject &add(std::string_view key, const std::vector<JsonObject> &objects);

    /// Adds the fields of `other` after those already here.
    JsonObject &merge(const JsonObject &other);

    /// The object as text, without a line end.
    std::string str() const { return "{" + m_fields + "}"; }

private:
    JsonObject &addRaw(std::string_view key, const std::string &json);
    std::string m_fields;
};

} // namespace zelvan::times
