// Static methods of the host activity, called by class path, method name and signature, the way the
// phone's native bridge reaches them. The host registers handlers; a call whose method the host
// lacks is skipped silently (it returns the empty result). Every call is recorded for tests.
// Calls are made on the user-interface thread only; nothing here is locked.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace rt {

using HostArgument = std::variant<int, long long, float, bool, std::string>;

struct HostCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<HostArgument> arguments;
    bool handled = false;
};

class HostBridge {
public:
    using Handler = std::function<HostArgument(const std::vector<HostArgument>&)>;

    static HostBridge& getInstance();

    // Replaces an earlier handler of the same method; an empty handler removes the method.
    void registerMethod(const std::string& classPath, const std::string& method, const std::string& signature,
                        Handler handler);
    void unregisterAll();
    bool hasMethod(const std::string& classPath, const std::string& method, const std::string& signature) const;

    // Calls the method when registered. Returns the handler's result, or int 0 when there is none
    // (recorded with `handled` false, never an error).
    HostArgument callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                            const std::vector<HostArgument>& arguments = {});

    // The calls made, oldest first (the last several thousand).
    const std::vector<HostCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

private:
    std::map<std::tuple<std::string, std::string, std::string>, Handler> handlers_;
    std::vector<HostCall> calls_;
};

}  // namespace rt
