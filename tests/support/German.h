#pragma once
// German: switches a test's game to the demo's German texts (offered, loaded and chosen as the
// settings would), and back to English at the end.
namespace testsupport {

void UseGerman();
void BackToEnglish();

}  // namespace testsupport
