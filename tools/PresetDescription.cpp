#include "tools/PresetDescription.h"

#include <functional>
#include <map>

#include "engine/core/Application.h"

namespace tools {
namespace {

using Json = nlohmann::json;

// Reads the keys of one JSON object into the fields a table names; anything else is an error.
class Reader {
public:
    explicit Reader(std::string& error) : error_(error) {}

    using Field = std::function<bool(const Json&)>;

    bool Object(const Json& json, const std::string& where, const std::map<std::string, Field>& fields) {
        if (!json.is_object()) return Fail(where, "an object expected");
        for (auto it = json.begin(); it != json.end(); ++it) {
            const auto field = fields.find(it.key());
            if (field == fields.end()) return Fail(where, "unknown key \"" + it.key() + "\"");
            if (!field->second(it.value())) return Fail(where + "." + it.key(), error_.empty() ? "wrong value" : "");
        }
        return true;
    }

    bool Text(const Json& json, std::string& out) { return json.is_string() && (out = json.get<std::string>(), true); }
    bool Int(const Json& json, int& out) { return json.is_number_integer() && (out = json.get<int>(), true); }
    bool Bool(const Json& json, bool& out) { return json.is_boolean() && (out = json.get<bool>(), true); }
    bool Vector(const Json& json, glm::vec3& out) {
        if (!json.is_array() || json.size() != 3) return false;
        for (int i = 0; i < 3; ++i) {
            if (!json[i].is_number()) return false;
            out[i] = json[i].get<float>();
        }
        return true;
    }

    template <class T, class Each>
    bool List(const Json& json, std::vector<T>& out, Each each) {
        if (!json.is_array()) return false;
        for (const Json& item : json) {
            T element{};
            if (!each(item, element)) return false;
            out.push_back(std::move(element));
        }
        return true;
    }

    template <class T, class Each>
    bool Map(const Json& json, std::map<std::string, T>& out, Each each) {
        if (!json.is_object()) return false;
        for (auto it = json.begin(); it != json.end(); ++it) {
            T element{};
            if (!each(it.value(), element)) return false;
            out.emplace(it.key(), std::move(element));
        }
        return true;
    }

    bool Fail(const std::string& where, const std::string& why) {
        if (!why.empty()) error_ = where + ": " + why;
        return false;
    }

private:
    std::string& error_;
};

bool ReadSnapshot(Reader& r, const Json& json, game::InstanceSave& out) {
    return r.Object(json, "area",
                    {{"npcSaves", [&](const Json& v) {
                          return r.Map(v, out.npcSaves, [&](const Json& j, game::NPCUnitData& d) {
                              return r.Object(j, "npc", {{"Position", [&](const Json& x) { return r.Vector(x, d.Position); }},
                                                         {"Conversation", [&](const Json& x) { return r.Text(x, d.Conversation); }}});
                          });
                      }},
                     {"onEnterSaves", [&](const Json& v) {
                          return r.Map(v, out.onEnterSaves, [&](const Json& j, game::OnEnterData& d) {
                              return r.Object(j, "volume", {{"On", [&](const Json& x) { return r.Bool(x, d.On); }},
                                                            {"HasTriggered", [&](const Json& x) { return r.Bool(x, d.HasTriggered); }}});
                          });
                      }},
                     {"doorSaves", [&](const Json& v) {
                          return r.Map(v, out.doorSaves, [&](const Json& j, game::DoorSaveData& d) {
                              return r.Object(j, "door", {{"Locked", [&](const Json& x) { return r.Bool(x, d.Locked); }}});
                          });
                      }},
                     {"pushObjSaves", [&](const Json& v) {
                          return r.Map(v, out.pushObjSaves, [&](const Json& j, game::PushableUnitData& d) {
                              return r.Object(j, "pushable", {{"Position", [&](const Json& x) { return r.Vector(x, d.Position); }},
                                                              {"Rotation", [&](const Json& x) { return r.Vector(x, d.Rotation); }}});
                          });
                      }}});
}

bool ReadFlags(Reader& r, const Json& json, std::vector<game::StateBoolData>& out) {
    return r.List(json, out, [&](const Json& j, game::StateBoolData& d) {
        return r.Object(j, "flag", {{"Value", [&](const Json& x) { return r.Bool(x, d.Value); }},
                                    {"Description", [&](const Json& x) { return r.Text(x, d.Description); }},
                                    {"Name", [&](const Json& x) { return r.Text(x, d.Name); }}});
    });
}

bool ReadSheets(Reader& r, const Json& json, std::map<std::string, game::DeductionWorkSave>& out) {
    return r.Map(json, out, [&](const Json& j, game::DeductionWorkSave& d) {
        return r.Object(j, "deduction",
                        {{"currentWords", [&](const Json& x) {
                              return r.List(x, d.currentWords, [&](const Json& w, std::string& s) { return r.Text(w, s); });
                          }},
                         {"Completed", [&](const Json& x) { return r.Bool(x, d.Completed); }}});
    });
}

bool ReadSuspects(Reader& r, const Json& json, std::map<std::string, game::SuspectCharacter>& out) {
    return r.Map(json, out, [&](const Json& j, game::SuspectCharacter& d) {
        return r.Object(j, "suspect",
                        {{"isMet", [&](const Json& x) { return r.Bool(x, d.isMet); }},
                         {"firstName", [&](const Json& x) { return r.Text(x, d.firstName); }},
                         {"lastName", [&](const Json& x) { return r.Text(x, d.lastName); }},
                         {"foundsAttributes", [&](const Json& x) {
                              d.foundsAttributes.clear();
                              return r.List(x, d.foundsAttributes, [&](const Json& b, bool& f) { return r.Bool(b, f); });
                          }}});
    });
}

bool ReadFlagLists(Reader& r, const Json& json, std::map<std::string, std::vector<bool>>& out) {
    return r.Map(json, out, [&](const Json& j, std::vector<bool>& d) {
        return r.List(j, d, [&](const Json& b, bool& f) { return r.Bool(b, f); });
    });
}

}  // namespace

bool PresetDescription::Read(const Json& description, game::GameSave& save, std::string& error) {
    error.clear();
    save = game::GameSave();
    save.Version = engine::Application::version();
    Reader r(error);
    const auto text = [&](std::string& field) { return [&r, &field](const Json& v) { return r.Text(v, field); }; };
    const auto textMap = [&](std::map<std::string, std::string>& field) {
        return [&r, &field](const Json& v) { return r.Map(v, field, [&r](const Json& j, std::string& s) { return r.Text(j, s); }); };
    };
    const auto countMap = [&](std::map<std::string, int>& field) {
        return [&r, &field](const Json& v) { return r.Map(v, field, [&r](const Json& j, int& n) { return r.Int(j, n); }); };
    };
    return r.Object(
        description, "preset",
        {{"Id", text(save.Id)},
         {"Version", text(save.Version)},
         {"DateAndTime", text(save.DateAndTime)},
         {"PlayerPosition", [&](const Json& v) { return r.Vector(v, save.PlayerPosition); }},
         {"CurrentRoom", [&](const Json& v) { return r.Int(v, save.CurrentRoom); }},
         {"CurrentInstance", text(save.CurrentInstance)},
         {"InstanceSaves", [&](const Json& v) {
              return r.Map(v, save.InstanceSaves, [&](const Json& j, game::InstanceSave& s) { return ReadSnapshot(r, j, s); });
          }},
         {"inventory", countMap(save.inventory)},
         {"conversationStarts", textMap(save.conversationStarts)},
         {"conversationPlays", countMap(save.conversationPlays)},
         {"deductionSheets", [&](const Json& v) { return ReadSheets(r, v, save.deductionSheets); }},
         {"suspectCharacters", [&](const Json& v) { return ReadSuspects(r, v, save.suspectCharacters); }},
         {"completedInspections", [&](const Json& v) {
              return r.List(v, save.completedInspections, [&](const Json& j, std::string& s) { return r.Text(j, s); });
          }},
         {"bools", [&](const Json& v) { return ReadFlags(r, v, save.bools); }},
         {"achievements", [&](const Json& v) {
              std::vector<std::string> keys;
              if (!r.List(v, keys, [&](const Json& j, std::string& s) { return r.Text(j, s); })) return false;
              save.achievements.insert(keys.begin(), keys.end());
              return true;
          }},
         {"interrogationSaves", [&](const Json& v) { return ReadFlagLists(r, v, save.interrogationSaves); }},
         {"achievementProgress", [&](const Json& v) {
              return r.List(v, save.achievementProgress, [&](const Json& j, int& n) { return r.Int(j, n); });
          }},
         {"hintSaves", [&](const Json& v) { return ReadFlagLists(r, v, save.hintSaves); }}});
}

}  // namespace tools
