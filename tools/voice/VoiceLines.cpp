// The voice-line lister: prints every spoken line of the conversation files in a folder, one a
// line, as "key<TAB>speaker<TAB>words", for tools/voice/make_voices.sh to speak. The key is the
// line's voice key as the dialogue box asks for it: the line's own voice key when the file gives
// one, else the conversation id, "_", the speaker's first three letters in upper case, "_" and
// the line's number among the file's spoken lines with at least two digits. The words are the
// line's speech without its markup.
//
//   casebook_voice_lines content/resources/Conversations
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/TextFile.h"
#include "game/Dialogue/DialogueFileReader.h"

namespace {

std::string VoiceKey(const std::string& conversationId, const game::DialogueLine& line) {
    if (!line.VoiceLineOverride.empty()) return line.VoiceLineOverride;
    std::string speaker = line.CharacterId.substr(0, 3);
    std::transform(speaker.begin(), speaker.end(), speaker.begin(), [](unsigned char c) { return std::toupper(c); });
    const std::string number = std::to_string(line.VoiceLineIndex);
    return conversationId + "_" + speaker + "_" + (number.size() < 2 ? "0" + number : number);
}

/// The words to speak: tags such as "<turquoise>" and the slashes of thought lines go.
std::string Words(const std::string& speech) {
    std::string words;
    bool inTag = false;
    for (const char c : speech) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag && c != '/' && c != '\t') words += c;
    }
    return words;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: casebook_voice_lines CONVERSATION-FOLDER\n");
        return 1;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const auto text = engine::TextFile::Read(file);
        if (!text) {
            std::fprintf(stderr, "voice lines: cannot read %s\n", file.string().c_str());
            return 1;
        }
        const std::string id = file.stem().string();
        const game::DialogueConversation conversation = game::DialogueFileReader::Read(id, *text);
        for (const auto& section : conversation.Sections)
            for (const auto& line : section.Lines)
                std::printf("%s\t%s\t%s\n", VoiceKey(id, line).c_str(), line.CharacterId.c_str(), Words(line.Speech).c_str());
    }
    return 0;
}
