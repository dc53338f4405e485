/*
 * Registers the record type and binds its file list under the authored name.
 */
#include "game/Dialogue/FileExportSO.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void FileExportSO::Describe(engine::Fields<FileExportSO>& f) {
    f("conversationFiles", &FileExportSO::conversationFiles);
}

CASEBOOK_REGISTER_RECORD(FileExportSO)

}  // namespace game
