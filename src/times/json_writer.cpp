/*
 * Each add turns its value into JSON text and hands it to addRaw, which appends one key:value pair
 * to a comma-separated field list that str wraps in braces. Nested objects and arrays go in as
 * their finished text, and keys are not checked for duplicates.
 */
#include "times/json_writer.h"

#include <cstdio>

namespace zelvan::times {

std::string jsonString(std::string_view utf8)
{
    std::string out = "\"";
    for (const char c : utf8) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
                out += buf;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

JsonObject &JsonObject::addRaw(std::string_view key, const std::string &json)
{
    if (!m_fields.empty())
        m_fields += ',';
    m_fields += jsonString(key) + ":" + json;
    return *this;
}

JsonObject &JsonObject::merge(const JsonObject &other)
{
    // The comma goes in only when both sides have fields, so merging an empty object changes
    // nothing.
    if (!m_fields.empty() && !other.m_fields.empty())
        m_fields += ',';
    m_fields += other.m_fields;
    return *this;
}

JsonObject &JsonObject::add(std::string_view key, std::string_view text)
{
    return addRaw(key, jsonString(text));
}

JsonObject &JsonObject::add(std::string_view key, int number)
{
    return addRaw(key, std::to_string(number));
}

JsonObject &JsonObject::add(std::string_view key, bool value)
{
    return addRaw(key, value ? "true" : "false");
}

JsonObject &JsonObject::add(std::string_view key, const JsonObject &object)
{
    return addRaw(key, object.str());
}

JsonObject &JsonObject::add(std::string_view key, const std::vector<JsonObject> &objects)
{
    std::string list = "[";
    for (std::size_t i = 0; i < objects.size(); ++i)
        list += (i == 0 ? "" : ",") + objects[i].str();
    return addRaw(key, list + "]");
}

} // namespace zelvan::times
