// The rich-text label: markup, layout with the real font's metrics (checked against SDL_ttf
// measuring the same font on its own), link regions and inline sprites, wrapping, auto-size.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteLibrary.h"
#include "tests/support/EngineFixture.h"

namespace {

// Labels and the reference use the same size, so their measures can be compared directly. Sizes
// relative to the font are fractions of it: half is 18.
constexpr float kSize = 36.0f;

/// Widths and vertical metrics of DejaVu Sans measured by SDL_ttf directly, at the size of the font's design grid.
class Reference {
public:
    // Hinting and kerning are off so that a width is the plain sum of unadjusted advances and
    // scales in proportion. A run 1024 units wide at the measuring size of 2048 is 18 wide at size
    // 36.
    explicit Reference(const engine::Font& font) {
        TTF_Init();
        font_ = TTF_OpenFont(font.file().string().c_str(), kRefSize);
        if (font_) {
            TTF_SetFontHinting(font_, TTF_HINTING_NONE);
            TTF_SetFontKerning(font_, 0);
        }
    }
    // The font has to be closed before the library shuts down. TTF_Init and TTF_Quit are counted
    // in pairs, so this quit balances the constructor's init.
    ~Reference() {
        if (font_) TTF_CloseFont(font_);
        TTF_Quit();
    }
    // False when the font file did not open. Tests check this first, because the measuring methods
    // use the font without testing it.
    bool ok() const { return font_ != nullptr; }
    // A trailing space counts towards the width, which the tests need in order to find where the
    // next character starts.
    float Width(const char* text, float size) const {
        int w = 0;
        TTF_SizeUTF8(font_, text, &w, nullptr);
        return static_cast<float>(w) * size / kRefSize;
    }
    float Ascent(float size) const { return static_cast<float>(TTF_FontAscent(font_)) * size / kRefSize; }
    // SDL_ttf gives the descent as a negative number below the baseline, so it is added to a
    // baseline to reach the bottom of a line.
    float Descent(float size) const { return static_cast<float>(TTF_FontDescent(font_)) * size / kRefSize; }

private:
    static constexpr int kRefSize = 2048;
    TTF_Font* font_ = nullptr;
};

class RichTextLayout : public testsupport::EngineFixture {
protected:
    /// A label whose rectangle runs from (0, -height) to (width, 0) in its own space.
    engine::RichText* Label(float width, float height) {
        engine::GameObject* object = engine::GameObject::Create("Label");
        auto* rect = object->AddComponent<engine::RectTransform>();
        // The pivot at the top left puts the origin there, so text runs down into negative y.
        rect->setPivot({0, 1});
        rect->setSizeDelta({width, height});
        auto* label = object->AddComponent<engine::RichText>();
        label->setFontSize(kSize);
        return label;
    }
    // This initializer runs while the fixture is being constructed, after its base class but
    // before SetUp, so engine() must already work at that point.
    Reference reference{engine().Get<engine::FontLibrary>().Default()};
};

TEST_F(RichTextLayout, LinkRegionsAndInlineSpritesSitWhereTheFontPutsThem) {
    ASSERT_TRUE(reference.ok()) << "DejaVu Sans is not installed";
    // A sprite in the text is as high as the font size and keeps its proportions, so at size 36
    // this one is 36 high and 180 wide.
    engine().Get<engine::SpriteLibrary>().AddPlaceholder("blankWord", {200, 40});  // five times as wide as high
    engine::RichText* label = Label(2000, 200);
    // One link id is bare and the other quoted; both have to come out without quotes.
    label->setText(R"(Find <link=link_1><sprite="blankWord" index=0></link> and <link="link_2"><sprite="blankWord" index=0></link>.)");
    label->ForceMeshUpdate();

    ASSERT_EQ(label->links().size(), 2u);
    const engine::LinkInfo& first = label->links()[0];
    const engine::LinkInfo& second = label->links()[1];
    EXPECT_EQ(first.id, "link_1");
    EXPECT_EQ(second.id, "link_2");
    // Indices count laid-out characters and not markup. "Find " takes 0 to 4, the sprite 5, " and
    // " 6 to 10, and the second sprite 11.
    EXPECT_EQ(first.firstCharacterIndex, 5);   // "Find " before it
    EXPECT_EQ(second.firstCharacterIndex, 11); // then the sprite and " and "
    EXPECT_EQ(first.characterCount, 1);
    // Compares addresses: the lookup returns the entry in the label's own list, not a copy.
    EXPECT_EQ(label->FindLink("link_2"), &label->links()[1]);

    // The text starts at the label's top, y 0, so the first baseline lies one ascent below it.
    const float baseline = -reference.Ascent(kSize);
    const auto one = label->CharacterCorners(first.firstCharacterIndex);
    EXPECT_NEAR(one[0].x, reference.Width("Find ", kSize), 0.05f);
    EXPECT_NEAR(one[0].y, baseline + reference.Descent(kSize), 0.05f);
    EXPECT_NEAR(one[2].x - one[0].x, kSize * 5.0f, 1e-3f);
    EXPECT_NEAR(one[2].y - one[0].y, kSize, 1e-3f);
    const auto two = label->CharacterCorners(second.firstCharacterIndex);
    // The second sprite starts where the widths of everything before it add up to, so an error in
    // any advance would show here.
    EXPECT_NEAR(two[0].x, reference.Width("Find ", kSize) + kSize * 5.0f + reference.Width(" and ", kSize), 0.05f);
    EXPECT_EQ(label->lineCount(), 1);
    EXPECT_NEAR(label->textBounds().xMax(), two[2].x + reference.Width(".", kSize), 0.05f);
}

TEST_F(RichTextLayout, WrapsAtSpacesAndBreaksAtLineFeeds) {
    ASSERT_TRUE(reference.ok());
    const float wordWidth = reference.Width("word", kSize);
    // Two and a half words of width hold two words and the space between them, but not a third.
    engine::RichText* label = Label(wordWidth * 2.5f, 1000);
    label->setText("word word word");
    EXPECT_EQ(label->lineCount(), 2);  // "word word" fits, the third word wraps
    // The space at which the line breaks does not count in the line's width.
    EXPECT_NEAR(label->textInfo().lines[0].width, reference.Width("word word", kSize), 0.05f);
    // The preferred width is that of the text on one line, although the label has wrapped it.
    EXPECT_NEAR(label->preferredWidth(), reference.Width("word word word", kSize), 0.05f);
    label->setText("a\nb<br>c");
    EXPECT_EQ(label->lineCount(), 3);
    label->setWordWrapping(false);
    label->setText("word word word");
    EXPECT_EQ(label->lineCount(), 1);
    // Lines stand one line-skip apart (DejaVu's gap between lines is part of the skip).
    label->setText("a\nb");
    const auto& lines = label->textInfo().lines;
    // y grows upwards, so the first baseline is the larger of the two and the difference is
    // positive.
    const float skip = lines[0].baseline - lines[1].baseline;
    EXPECT_NEAR(skip, engine().Get<engine::FontLibrary>().Default().lineSkip() * kSize, 0.01f);
    label->setLineSpacing(-30);
    EXPECT_NEAR(lines.size(), 2u, 0);
    EXPECT_NEAR(label->textInfo().lines[0].baseline - label->textInfo().lines[1].baseline, skip - 0.3f * kSize, 0.01f);
}

TEST_F(RichTextLayout, AlignmentPlacesTheTextInItsRectangle) {
    engine::RichText* label = Label(1000, 400);
    label->setText("Hello");
    // Taken before any alignment is set, to show that aligning moves the text without changing its
    // width.
    const float width = label->preferredWidth();
    label->setAlignment(engine::TextAlignment::Center);
    const engine::Rect bounds = label->textBounds();
    EXPECT_NEAR(bounds.center().x, 500.0f, 0.05f);
    EXPECT_NEAR(bounds.width, width, 0.05f);
    label->setAlignment(engine::TextAlignment::BottomRight);
    EXPECT_NEAR(label->textBounds().xMax(), 1000.0f, 0.05f);
    // The descent is negative, so the sum is the bottom edge of the last line, which has to rest
    // on the rectangle's bottom at -400.
    EXPECT_NEAR(label->textInfo().lines.back().baseline + label->textInfo().lines.back().descent, -400.0f, 0.01f);
}

TEST_F(RichTextLayout, MarkupStylesTheCharacters) {
    engine::RichText* label = Label(2000, 200);
    // The last two digits of the colour are its alpha, 80 in hex being 128 of 255. A size in
    // percent is relative to the label's, so 50% gives 18, while a bare number is absolute. The
    // final n shows that the closing tags restore the label's own style.
    label->setText("<color=#FF000080>r</color><b>b</b><size=50%>s</size><size=20>t</size>n");
    const auto& chars = label->textInfo().characters;
    // Tags produce no characters of their own, so only the five letters are left.
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_TRUE(chars[0].hasColor);
    EXPECT_EQ(chars[0].color, (engine::Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
    EXPECT_TRUE(chars[1].bold);
    EXPECT_FALSE(chars[2].bold);
    EXPECT_FLOAT_EQ(chars[2].pointSize, kSize / 2);
    EXPECT_FLOAT_EQ(chars[3].pointSize, 20.0f);
    EXPECT_FLOAT_EQ(chars[4].pointSize, kSize);
    EXPECT_FALSE(chars[4].hasColor);
}

TEST_F(RichTextLayout, UnknownOrBrokenTagsShowAsText) {
    engine::RichText* label = Label(4000, 200);
    struct Case {
        const char* text;
        const char* shown;
    };
    // A tag that is unknown, unclosed or has an unreadable value is shown as typed. The font tag
    // is understood even when its font is not known, so it disappears. After the bad colour the
    // closing tag is still taken as markup and vanishes. The stray byte FF becomes the replacement
    // character U+FFFD.
    const Case cases[] = {
        {"<wobble>hi</wobble>", "<wobble>hi</wobble>"},
        {"<font=\"Title SDF\">hi</font>", "hi"},
        {"<color=#zz>x</color>", "<color=#zz>x"},
        {"a < b", "a < b"},
        {"<b", "<b"},
        {"<sprite index=x>", "<sprite index=x>"},
        {"caf\xC3\xA9 \xFF!", "caf\xC3\xA9 \xEF\xBF\xBD!"},
    };
    for (const Case& c : cases) {
        label->setText(c.text);
        std::u32string expected;
        const std::string shown = c.shown;
        // The loop has no step of its own: DecodeUtf8 moves i past the bytes it reads. Comparing
        // code points makes the two bytes of the accented letter count as one character.
        for (std::size_t i = 0; i < shown.size();) expected.push_back(engine::TextMarkup::DecodeUtf8(shown, i));
        std::u32string actual;
        for (const auto& ch : label->textInfo().characters) actual.push_back(ch.code);
        EXPECT_EQ(actual, expected) << c.text;
    }
    // With markup off the tags are plain text: 3 + 1 + 4 characters.
    label->setRichText(false);
    label->setText("<b>x</b>");
    EXPECT_EQ(label->characterCount(), 8);
}

TEST_F(RichTextLayout, AutoSizeTakesTheLargestSizeThatFits) {
    engine::RichText* label = Label(300, 120);
    label->setEnableAutoSizing(true);
    label->setFontSizeMin(10);
    label->setFontSizeMax(80);
    label->setText("Hi");
    // Even at the upper limit the short text fits, so the search stops there.
    EXPECT_FLOAT_EQ(label->fontSizeUsed(), 80.0f);

    label->setText("The lantern was seen over the lake at midnight by three guests.");
    const float used = label->fontSizeUsed();
    // Strictly between the limits, so the size was really found by fitting and not clamped.
    EXPECT_GT(used, 10.0f);
    EXPECT_LT(used, 80.0f);
    EXPECT_LE(label->preferredHeight(), 120.0f + 1e-3f);
    // A little larger would not fit: the search ends within a tenth of a pixel.
    engine::RichText* probe = Label(300, 120);
    probe->setText(label->text());
    // The probe has the same rectangle but a fixed size. A step of 0.2 is wider than the search's
    // tolerance, so it has to overflow the height of 120.
    probe->setFontSize(used + 0.2f);
    EXPECT_GT(probe->preferredHeight(), 120.0f);

    // The lower limit wins over fitting, so the size does not drop below 10.
    label->setText(std::string(400, 'x'));  // never fits: the smallest size
    EXPECT_FLOAT_EQ(label->fontSizeUsed(), 10.0f);
}

TEST_F(RichTextLayout, TheDyslexiaFontHasItsOwnMetrics) {
    auto& fonts = engine().Get<engine::FontLibrary>();
    const engine::Font& ui = fonts.Get("UI");
    const engine::Font& dyslexic = fonts.Get("DialogueDyslexic");
    ASSERT_TRUE(ui.IsLoaded());
    ASSERT_TRUE(dyslexic.IsLoaded()) << "OpenDyslexic is not installed";
    EXPECT_EQ(dyslexic.name(), engine::FontLibrary::kDyslexicFont);
    // Different advances for the same letter show that a second face was loaded and not the UI
    // font under another name.
    EXPECT_NE(ui.Advance(U'm', false), dyslexic.Advance(U'm', false));
    // The capture has to be in place before the lookup that writes the message.
    engine::LogCapture log;
    // An unknown name returns the very same UI font object, which is why addresses are compared.
    EXPECT_EQ(&fonts.Get("MochiyPopOne-Regular SDF"), &ui);
    EXPECT_TRUE(log.Contains("font 'MochiyPopOne-Regular SDF' is not known"));
}

// Fonts described in content: the library reads its fonts folder when a font is first asked for,
// so these tests write the folder before any label lays out.
class DescribedFonts : public testsupport::EngineFixture {
protected:
    // Builds the same label as the other fixture. That one cannot be used here, since its
    // reference member asks for the default font during construction, before a test could write
    // the fonts folder.
    engine::RichText* Label(float width, float height) {
        engine::GameObject* object = engine::GameObject::Create("Label");
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->setPivot({0, 1});
        rect->setSizeDelta({width, height});
        auto* label = object->AddComponent<engine::RichText>();
        label->setFontSize(kSize);
        return label;
    }
};

// A font description in content names a face the library has; a font tag draws the characters it
// holds with that font, and a description that does not read is logged and names nothing.
TEST_F(DescribedFonts, AFontTagDrawsItsCharactersWithADescribedFont) {
    content().Write("fonts/Toast SDF.json", R"({"face": "DejaVuSans", "bold": true})");
    content().Write("fonts/Broken.json", R"({"face": 3})");
    content().Write("fonts/Stranger.json", R"({"face": "NoSuchFace"})");
    auto& fonts = engine().Get<engine::FontLibrary>();
    // Starts before the first font is asked for, so messages written while the folder is read are
    // caught too.
    engine::LogCapture log;
    const engine::Font& toast = fonts.Get("Toast SDF");
    ASSERT_EQ(toast.name(), "Toast SDF");
    EXPECT_EQ(toast.file().filename(), "DejaVuSans-Bold.ttf");
    // The bold flag is false, so the extra width comes from the described face itself.
    EXPECT_GT(toast.Advance(U'W', false), fonts.Default().Advance(U'W', false)) << "the bold face, drawn as regular";
    // One description has a number where the face name belongs, and the other names a face that
    // does not exist. Both end at the default font with a message naming them.
    for (const char* broken : {"Broken", "Stranger"}) {
        EXPECT_EQ(&fonts.Get(broken), &fonts.Default()) << broken;
        EXPECT_TRUE(log.Contains(std::string("font '") + broken + "'")) << broken;
    }

    engine::RichText* label = Label(2000, 200);
    // The first tag has a quoted name with a space in it and another before the closing bracket;
    // the last has a bare, unknown name.
    label->setText(R"(<font="Toast SDF" >WW</font>WW<font=Nowhere>W</font>)");
    const auto& characters = label->textInfo().characters;
    ASSERT_EQ(characters.size(), 5u);
    EXPECT_EQ(characters[0].font, &toast);
    EXPECT_EQ(characters[1].font, &toast);
    // A null font means that no tag applies and the character uses the label's font.
    EXPECT_EQ(characters[2].font, nullptr) << "the label's own font after the closing tag";
    EXPECT_GT(characters[0].advance, characters[2].advance);
    EXPECT_EQ(characters[4].font, &fonts.Default()) << "an unknown font falls back to the UI font";
    // The third letter starts after two bold advances, so the layout, and not only the drawing,
    // uses the tagged font.
    EXPECT_NEAR(characters[2].origin.x, characters[0].advance * 2.0f, 0.01f);
}

}  // namespace
