// A small JSON reader for the open data the sample is made from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mkdisc {

class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    // Typed reads give the fallback when the value has another kind.
    double Number(double fallback = 0) const;
    const std::string& String() const;
    bool Bool(bool fallback = false) const;
    const std::vector<JsonValue>& Items() const;  // empty unless an array
    // The member of an object, or a null value.
    const JsonValue& operator[](std::string_view key) const;
    const std::vector<std::pair<std::string, JsonValue>>& Members() const;

    static JsonValue Parse(std::string_view text);  // throws std::runtime_error

private:
    friend class JsonParser;
    Kind m_kind = Kind::Null;
    double m_number = 0;
    bool m_bool = false;
    std::string m_string;
    std::vector<JsonValue> m_items;
    std::vector<std::pair<std::string, JsonValue>> m_members;
};

}  // namespace mkdisc
