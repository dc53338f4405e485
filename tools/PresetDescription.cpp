/*
 * Turns a JSON description into a GameSave and reports the place of the first thing that does not
 * fit. The target's type selects a Read overload; containers and records call Field for each part,
 * so the two recurse while `where` grows into a path. Read mostly just answers whether the value
 * fits, and Field turns a plain refusal into a message. The save may be partly filled after a
 * failure, so it is meaningful only when the result is true.
 */
#include "tools/PresetDescription.h"

#include <string_view>

#include "engine/core/Application.h"
#include "game/Saving/SaveSchema.h"

namespace tools {
namespace {

using Json = nlohmann::ordered_json;

// Reads one value of a description into a field of the record; `where` names its place.
class Reader {
public:
    explicit Reader(std::string& error) : error_(error) {}

    // The comma makes the result true whatever was read, so an empty string, 0 or false still
    // counts as success. A value of another kind leaves the target untouched.
    bool Read(const Json& json, const std::string&, std::string& out) { return json.is_string() && (out = json.get<std::string>(), true); }
    // A number written as 3.0 is refused, since the parser holds it as floating point.
    bool Read(const Json& json, const std::string&, int& out) { return json.is_number_integer() && (out = json.get<int>(), true); }
    bool Read(const Json& json, const std::string&, bool& out) { return json.is_boolean() && (out = json.get<bool>(), true); }
    bool Read(const Json& json, const std::string&, glm::vec3& out) {
        if (!json.is_array() || json.size() != 3) return false;
        for (int i = 0; i < 3; ++i) {
            // Whole numbers are accepted here as well as fractions.
            if (!json[i].is_number()) return false;
            out[i] = json[i].get<float>();
        }
        return true;
    }

    template <class T>
    bool Read(const Json& json, const std::string& where, std::vector<T>& out) {
        if (!json.is_array()) return false;
        for (const Json& item : json) {
            T element{};
            // The path gets "[]" without an index, so a message names the list but not which item
            // failed.
            if (!Field(item, where + "[]", element)) return false;
            out.push_back(std::move(element));
        }
        return true;
    }

    bool Read(const Json& json, const std::string& where, engine::OrderedSet<std::string>& out) {
        std::vector<std::string> keys;
        if (!Read(json, where, keys)) return false;
        out.insert(keys.begin(), keys.end());
        return true;
    }

    template <class T>
    bool Read(const Json& json, const std::string& where, engine::OrderedMap<std::string, T>& out) {
        if (!json.is_object()) return false;
        for (auto it = json.begin(); it != json.end(); ++it) {
            T element{};
            if (!Field(it.value(), where + "." + it.key(), element)) return false;
            out.try_emplace(it.key(), std::move(element));
        }
        return true;
    }

    // The optional is filled before reading, so it holds a value even when the read fails.
    template <class T>
    bool Read(const Json& json, const std::string& where, std::optional<T>& out) { return Field(json, where, out.emplace()); }

    // A record: every key must name one of its members.
    template <class Record>
        requires game::kIsSavedRecord<Record>
    bool Read(const Json& json, const std::string& where, Record& out) {
        if (!json.is_object()) return Fail(where, "an object expected");
        for (auto it = json.begin(); it != json.end(); ++it) {
            bool placed = false;
            bool read = true;
            // The visit goes on after a match, so `placed` makes the remaining members return at
            // once. Members the description leaves out keep the value they had.
            game::ForEachSavedMember<Record>([&](const auto& member) {
                if (placed || it.key() != member.name) return;
                placed = true;
                read = Field(it.value(), where + "." + it.key(), out.*member.field);
            });
            if (!placed) return Fail(where, "unknown key \"" + it.key() + "\"");
            if (!read) return false;
        }
        return true;
    }

    // Reads a value and names its place when it is of the wrong kind.
    template <class T>
    bool Field(const Json& json, const std::string& where, T& out) {
        if (Read(json, where, out)) return true;
        // The innermost failure is written first; outer levels find the text set and keep it, so
        // the most exact place survives.
        if (error_.empty()) Fail(where, "wrong value");
        return false;
    }

    bool Fail(const std::string& where, const std::string& why) {
        error_ = where + ": " + why;
        return false;
    }

private:
    std::string& error_;
};

}  // namespace

bool PresetDescription::Read(const Json& description, game::GameSave& save, std::string& error) {
    error.clear();
    // Starts from a default save, so nothing from the caller's earlier one remains.
    save = game::GameSave();
    save.Version = engine::Application::version();
    Reader reader(error);
    return reader.Field(description, "preset", save);
}

}  // namespace tools
