// Authored data: records by asset name, folders in path order, scene fields and references, and
// the errors bad files give.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

namespace {

// Feeds JSON records, scenes and templates through the engine's loaders and checks the objects,
// references and log lines that come out. The classes below pair JSON keys with members in a
// static Describe, and registration lets a file choose the record or component class by its
// "type". Tests write their files first and then load by asset or scene name. Where the content is
// bad, a LogCapture is open during the load, so that both the message and what was still loaded
// can be checked.
enum class Mood { Calm = 0, Cross = 1 };

class Note : public engine::Record {
public:
    std::string text;
    int weight = 0;
    Mood mood = Mood::Calm;
    // Written in the file as an asset name and resolved to the shared record of that name. It may
    // be of a derived class, and records may point at each other in a circle.
    Note* next = nullptr;
    // A key that is not listed here is reported as an unknown field; a listed key that the file
    // leaves out keeps the value from the member's initialiser.
    static void Describe(engine::Fields<Note>& f) {
        f("text", &Note::text);
        f("weight", &Note::weight);
        f("mood", &Note::mood);
        f("next", &Note::next);
    }
};

class SpecialNote : public Note {
public:
    bool special = false;
    static void Describe(engine::Fields<SpecialNote>& f) {
        // Brings in the keys of Note; without it "text" and "next" in a SpecialNote file would be
        // unknown.
        f.Inherit<Note>();
        f("special", &SpecialNote::special);
    }
};

// A plain value type: it is not registered and carries no "type" in the file, because the slots
// field already fixes what its elements are.
struct Slot {
    std::string label;
    glm::vec2 offset{0.0f};
    static void Describe(engine::Fields<Slot>& f) {
        f("label", &Slot::label);
        f("offset", &Slot::offset);
    }
};

class Board : public engine::Behaviour {
public:
    // The three references are found in different ways: note by the asset name of a record, target
    // by the path of an object, and other by the path of the object that carries the Board.
    Note* note = nullptr;
    engine::GameObject* target = nullptr;
    engine::Ref<Board> other;
    std::vector<Slot> slots;
    engine::Color tint;
    float speed = 1.0f;
    static void Describe(engine::Fields<Board>& f) {
        f("note", &Board::note);
        f("target", &Board::target);
        f("other", &Board::other);
        f("slots", &Board::slots);
        f("tint", &Board::tint);
        f("speed", &Board::speed);
    }
};

}  // namespace

// Links the words used in files to the enumerators; a word missing from the list is logged as an
// unknown value. It stands outside the unnamed namespace because a specialisation has to be
// declared in a namespace that encloses engine. A new enumerator needs an entry here and a larger
// array size.
template <>
struct engine::EnumNames<Mood> {
    static constexpr std::array<std::pair<std::string_view, Mood>, 2> names{
        {{"Calm", Mood::Calm}, {"Cross", Mood::Cross}}};
};

CASEBOOK_REGISTER_RECORD(Note)
CASEBOOK_REGISTER_RECORD(SpecialNote)
CASEBOOK_REGISTER_COMPONENT(Board)

namespace {

class AuthoredData : public testsupport::EngineFixture {
protected:
    engine::ResourceDatabase& db() { return engine().Get<engine::ResourceDatabase>(); }
};

}  // namespace

TEST_F(AuthoredData, RecordsLoadOnceByAssetNameAndNameEachOther) {
    // The two records name each other, so loading one must be able to meet itself again without
    // starting over.
    content().Write("resources/Notes/first.json",
                    R"({"type": "Note", "fields": {"text": "hello", "weight": 3, "mood": "Cross", "next": "second"}})");
    // The folder plays no part in the name: the file in Deeper is still just "second".
    content().Write("resources/Notes/Deeper/second.json",
                    R"({"type": "SpecialNote", "fields": {"text": "again", "special": true, "next": "first"}})");
    Note* first = engine::Resources::Load<Note>("first");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "hello");
    EXPECT_EQ(first->weight, 3);
    EXPECT_EQ(first->mood, Mood::Cross);
    // The member is declared as Note*, but the object has the class its file names, so the cast
    // succeeds.
    auto* second = dynamic_cast<SpecialNote*>(first->next);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->special);
    EXPECT_EQ(second->next, first) << "the same asset name gives the same object";
    EXPECT_EQ(engine::Resources::Load<Note>("second"), second);
}

TEST_F(AuthoredData, AFolderLoadsWithItsSubFoldersInPathOrder) {
    content().Write("resources/Notes/b.json", R"({"type": "Note"})");
    content().Write("resources/Notes/a/z.json", R"({"type": "Note"})");
    content().Write("resources/Notes/c.txt", "plain text");
    content().Write("resources/Other/d.json", R"({"type": "Note"})");
    std::vector<std::string> names;
    for (engine::Record* record : db().LoadFolder("Notes")) names.push_back(record->assetName());
    // Sorted by path and not by asset name: a/z.json comes before b.json, and that before c.txt.
    // The record in Other is outside the folder.
    EXPECT_EQ(names, (std::vector<std::string>{"z", "b", "c"}));
    // LoadAll keeps only records of the requested class, so the text asset c drops out and 2 are
    // left.
    EXPECT_EQ(engine::Resources::LoadAll<Note>("Notes").size(), 2u);
    EXPECT_EQ(db().LoadText("c")->text, "plain text");
}

TEST_F(AuthoredData, TextAssetsLoseTheirByteOrderMark) {
    // EF BB BF is the byte order mark of UTF-8. The last escape ends where it should because K is
    // not a hexadecimal digit.
    content().Write("resources/Tables/english.txt", "\xEF\xBB\xBFKey=Value");
    EXPECT_EQ(db().LoadText("english")->text, "Key=Value");
}

TEST_F(AuthoredData, BadRecordFilesLogTheFileAndTheFieldAndLoadTheRest) {
    // Pairs a file that has one bad field with the message it must give; the good "text" beside it
    // shows that the rest still loads.
    struct Case {
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"type": "Note", "fields": {"weight": "heavy", "text": "kept"}})", "field 'weight': expected a whole number"},
        {R"({"type": "Note", "fields": {"colour": 1, "text": "kept"}})", "unknown field 'colour'"},
        {R"({"type": "Note", "fields": {"mood": "Sleepy", "text": "kept"}})", "unknown value 'Sleepy'"},
        {R"({"type": "Note", "fields": {"next": "nobody", "text": "kept"}})", "no record named 'nobody'"},
    };
    int index = 0;
    for (const Case& c : cases) content().Write("resources/Bad/bad" + std::to_string(index++) + ".json", c.json);
    // Starts again from 0 so that the names match the files just written: the first case is bad0,
    // the last bad3.
    index = 0;
    for (const Case& c : cases) {
        const std::string name = "bad" + std::to_string(index++);
        // A new capture for each case, so that a message from an earlier file cannot satisfy this
        // one.
        engine::LogCapture log;
        Note* note = engine::Resources::Load<Note>(name);
        ASSERT_NE(note, nullptr) << c.json;
        EXPECT_EQ(note->text, "kept") << c.json;
        EXPECT_TRUE(log.Contains("resources/Bad/" + name + ".json")) << c.json;
        EXPECT_TRUE(log.Contains(c.expected)) << c.json;
    }
}

TEST_F(AuthoredData, UnreadableRecordFilesLoadAsNone) {
    // Three failures that leave no record at all: text that is not complete JSON, a file without a
    // "type", and a type nobody registered. Each gives a null pointer and its own log line.
    content().Write("resources/Bad/broken.json", R"({"type": "Note", "fields": )");
    content().Write("resources/Bad/untyped.json", R"({"fields": {}})");
    content().Write("resources/Bad/alien.json", R"({"type": "Spaceship"})");
    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::Load<Note>("broken"), nullptr);
    EXPECT_EQ(engine::Resources::Load<Note>("untyped"), nullptr);
    EXPECT_EQ(engine::Resources::Load<Note>("alien"), nullptr);
    EXPECT_TRUE(log.Contains("resources/Bad/broken.json: json"));
    EXPECT_TRUE(log.Contains("needs a \"type\""));
    EXPECT_TRUE(log.Contains("unknown record type 'Spaceship'"));
}

TEST_F(AuthoredData, SceneFieldsResolveRecordsAndObjectPaths) {
    content().Write("resources/Notes/memo.json", R"({"type": "Note", "fields": {"text": "memo"}})");
    LoadScene("Boards", R"({"objects": [
        {"name": "Left", "position": [1, 2, 3], "components": [{"type": "Board", "fields": {
            "note": "memo", "target": "Right/Pin", "other": "Right", "tint": "#FF000080",
            "slots": [{"label": "a", "offset": [1, 2]}, {"label": "b"}]}}]},
        {"name": "Right", "components": [{"type": "Board", "enabled": false}], "children": [{"name": "Pin"}]}]})");
    auto* left = engine::GameObject::Find("Left")->GetComponent<Board>();
    auto* right = engine::GameObject::Find("Right")->GetComponent<Board>();
    EXPECT_EQ(left->note->text, "memo");
    // Left stands before Right in the file, so paths can be resolved only after the objects of the
    // scene exist.
    EXPECT_EQ(left->target, engine::GameObject::Find("Right/Pin"));
    // The path names an object, and the handle receives the Board found on it.
    EXPECT_EQ(left->other.get(), right);
    EXPECT_FALSE(right->enabled());
    ASSERT_EQ(left->slots.size(), 2u);
    EXPECT_EQ(left->slots[0].offset, glm::vec2(1, 2));
    // The last pair of digits in #FF000080 is the alpha: hexadecimal 80 is 128, and 128 / 255 is
    // about 0.5.
    EXPECT_NEAR(left->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(left->transform()->position(), glm::vec3(1, 2, 3));
}

TEST_F(AuthoredData, BadSceneContentLogsWhereAndLoadsTheRest) {
    engine::LogCapture log;
    // The list holds a sound object, one with several mistakes and a bare number. The log counts
    // them from 0, so Odd is objects[1] and the 42 is objects[2].
    LoadScene("Faulty", R"({"objects": [
        {"name": "Fine"},
        {"name": "Odd", "colour": "red", "components": [
            {"type": "Nonexistent"},
            {"type": "Board", "fields": {"speed": "fast", "target": "Missing/Path"}}]},
        42]})");
    EXPECT_TRUE(engine::GameObject::Find("Fine"));
    ASSERT_TRUE(engine::GameObject::Find("Odd"));
    // The Board is still added although two of its fields could not be read.
    EXPECT_TRUE(engine::GameObject::Find("Odd")->GetComponent<Board>());
    EXPECT_TRUE(log.Contains("scene Faulty: objects[1] 'Odd': unknown key 'colour'"));
    EXPECT_TRUE(log.Contains("unknown component type 'Nonexistent'"));
    EXPECT_TRUE(log.Contains("field 'speed': expected a number"));
    EXPECT_TRUE(log.Contains("no object at path 'Missing/Path'"));
    EXPECT_TRUE(log.Contains("objects[2]: an object must be a JSON object"));
}

TEST_F(AuthoredData, ABrokenSceneFileLoadsEmptyWithAnError) {
    engine::LogCapture log;
    content().Write("scenes/Broken.json", "{ not json");
    auto operation = engine::SceneManager::LoadSceneAsync("Broken");
    Step();
    // Unlike a missing scene, a file that exists but cannot be parsed counts as loaded, with
    // nothing in it; the log line is the only sign of the error.
    EXPECT_FALSE(operation->failed());
    EXPECT_TRUE(log.Contains("scenes/Broken.json: json"));
}

TEST_F(AuthoredData, TemplatesAreCopiedUnderAParentWithANameAndTheirOwnReferences) {
    // The path "Face" is meant from the root of the template and not from the scene, so it fits
    // any place a copy is put.
    content().Write("resources/Templates/Card.json", R"({"type": "Template", "fields": {"object":
        {"name": "Card", "components": [{"type": "Board", "fields": {"target": "Face", "other": ""}}],
         "children": [{"name": "Face"}]}}})");
    auto* parent = engine::GameObject::Create("Table");
    const auto* card = engine::Resources::Load<engine::Template>("Card");
    ASSERT_NE(card, nullptr);
    // The third argument replaces the template's own name, which tells the two copies under the
    // same parent apart.
    engine::GameObject* first = engine::Instantiate(*card, parent, "Card1");
    engine::GameObject* second = engine::Instantiate(*card, parent, "Card2");
    EXPECT_EQ(parent->childCount(), 2);
    EXPECT_EQ(first->GetComponent<Board>()->target, first->FindChild("Face"));
    // Both copies have a child called Face. A search through the whole scene could give the first
    // one to both, so each copy is compared with its own child.
    EXPECT_EQ(second->GetComponent<Board>()->target, second->FindChild("Face"));
    EXPECT_EQ(second->GetComponent<Board>()->other.get(), second->GetComponent<Board>());
}
