// The columns of a CSV table bound by name to a record's fields, each with its cell parser.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Cell parsers: surrounding blanks are ignored; false when the text is not a value of the kind.
// Integers are decimal with an optional sign; bools are true/false (any case) or 1/0.
bool ParseCsvCell(std::string_view cell, int& out);
bool ParseCsvCell(std::string_view cell, long long& out);
bool ParseCsvCell(std::string_view cell, float& out);
bool ParseCsvCell(std::string_view cell, double& out);
bool ParseCsvCell(std::string_view cell, bool& out);

template <typename T>
class CsvFields {
public:
    struct Field {
        std::string name;
        const char* kind;  // for warnings: "an integer", "a number", ...
        bool isText;       // text fields take empty cells as they are
        std::function<bool(T&, std::string_view)> set;
    };

    // Binds the column `name` to a member of type int, int64, float, double, bool, std::string or
    // an enumeration (read as its number).
    template <typename M>
    CsvFields& Add(std::string name, M T::*member) {
        if constexpr (std::is_same_v<M, std::string>) {
            fields_.push_back({std::move(name), "a text", true, [member](T& r, std::string_view cell) {
                                   r.*member = std::string(cell);
                                   return true;
                               }});
        } else if constexpr (std::is_enum_v<M>) {
            fields_.push_back({std::move(name), "an integer", false, [member](T& r, std::string_view cell) {
                                   int v = 0;
                                   if (!ParseCsvCell(cell, v)) return false;
                                   r.*member = static_cast<M>(v);
                                   return true;
                               }});
        } else {
            using Parsed = std::conditional_t<std::is_same_v<M, std::int64_t>, long long, M>;
            static_assert(std::is_same_v<Parsed, int> || std::is_same_v<Parsed, long long> ||
                              std::is_same_v<Parsed, float> || std::is_same_v<Parsed, double> ||
                              std::is_same_v<Parsed, bool>,
                          "CSV fields are int, int64, float, double, bool, std::string or enumerations");
            const char* kind = std::is_same_v<M, bool>       ? "a boolean"
                               : std::is_floating_point_v<M> ? "a number"
                                                             : "an integer";
            fields_.push_back({std::move(name), kind, false, [member](T& r, std::string_view cell) {
                                   Parsed v{};
                                   if (!ParseCsvCell(cell, v)) return false;
                                   r.*member = static_cast<M>(v);
                                   return true;
                               }});
        }
        return *this;
    }

    // Binds a column to a parser of one's own; it returns false for a cell it cannot read.
    CsvFields& Add(std::string name, std::function<bool(T&, std::string_view)> set) {
        fields_.push_back({std::move(name), "a valid value", true, std::move(set)});
        return *this;
    }

    const std::vector<Field>& Fields() const { return fields_; }

private:
    std::vector<Field> fields_;
};

}  // namespace engine
