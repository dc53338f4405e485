/*
 * Answers from build constants or by forwarding to the current Engine, keeping no state of its
 * own, so the calls here other than productName and version throw logic_error while no engine
 * exists.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"

namespace engine {

std::string Application::productName() { return CASEBOOK_PRODUCT_NAME; }
std::string Application::version() { return CASEBOOK_VERSION; }
std::string Application::persistentDataPath() { return Engine::Current().persistentDataPath().string(); }
// Built on contentPath, so a content root set in the configuration moves this folder along with
// it.
std::string Application::streamingAssetsPath() { return (contentPath() / "StreamingAssets").string(); }
std::filesystem::path Application::contentPath() { return Engine::Current().contentRoot(); }
int Application::targetFrameRate() { return Engine::Current().targetFrameRate; }
void Application::setTargetFrameRate(int framesPerSecond) { Engine::Current().targetFrameRate = framesPerSecond; }
std::string Application::systemLanguage() { return Engine::Current().config().systemLanguage; }
bool Application::IsHeadless() { return Engine::Current().config().headless; }
void Application::Quit() { Engine::Current().RequestQuit(); }
bool Application::quitRequested() { return Engine::Current().quitRequested(); }

}  // namespace engine
