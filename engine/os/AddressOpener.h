#pragma once
// AddressOpener: opens an outside address (a web page or a store page) with the desktop's
// opener. Only http and https addresses are opened, and the address is handed to the opener as
// one argument without a shell, so no address can run a command. Headless runs only record.
#include <string>
#include <vector>

namespace engine {

class AddressOpener {
public:
    /// True when the address was handed to the opener (or recorded headless).
    static bool Open(const std::string& address);
    static const std::vector<std::string>& opened();
    static void ClearRecord();
    static bool IsOpenable(const std::string& address);
};

}  // namespace engine
