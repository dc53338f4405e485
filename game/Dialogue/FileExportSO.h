#pragma once
#include <vector>

#include "engine/data/Fields.h"
#include "engine/data/Record.h"

namespace game {

/// An authored list of conversation files for export tools; the game itself reads nothing of it.
class FileExportSO : public engine::Record {
public:
    std::vector<engine::TextAsset*> conversationFiles;

    static void Describe(engine::Fields<FileExportSO>& f);
};

}  // namespace game
