#include "engine/os/AddressOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

std::vector<std::string>& Record() {
    static std::vector<std::string> record;
    return record;
}

bool Spawn(const std::string& address) {
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    // The opener hands over to the browser and exits soon; it is reaped beside the game, which
    // never waits for it, so it does not stay behind as a zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace

bool AddressOpener::IsOpenable(const std::string& address) {
    const bool web = address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
    for (char c : address)
        if (static_cast<unsigned char>(c) < 0x21) return false;  // no spaces or control characters
    return web;
}

bool AddressOpener::Open(const std::string& address) {
    if (!IsOpenable(address)) {
        Log::Warning("not opening '" + address + "': only http and https addresses are opened");
        return false;
    }
    Record().push_back(address);
    const Engine* engine = Engine::TryCurrent();
    if (!engine || engine->config().headless) return true;
    return Spawn(address);
}

const std::vector<std::string>& AddressOpener::opened() { return Record(); }
void AddressOpener::ClearRecord() { Record().clear(); }

}  // namespace engine
