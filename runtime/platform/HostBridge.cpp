#include "runtime/platform/HostBridge.h"

namespace rt {

namespace {
// A long desktop session makes a few calls per save; keep a bounded tail of the record.
constexpr size_t kKeptCalls = 10000;
}  // namespace

HostBridge& HostBridge::getInstance() {
    static HostBridge bridge;
    return bridge;
}

void HostBridge::registerMethod(const std::string& classPath, const std::string& method,
                                const std::string& signature, Handler handler) {
    auto key = std::make_tuple(classPath, method, signature);
    // An empty handler would throw when called; registering one means the host lacks the method.
    if (!handler) {
        handlers_.erase(key);
        return;
    }
    handlers_[key] = std::move(handler);
}

void HostBridge::unregisterAll() {
    handlers_.clear();
}

bool HostBridge::hasMethod(const std::string& classPath, const std::string& method,
                           const std::string& signature) const {
    return handlers_.count(std::make_tuple(classPath, method, signature)) > 0;
}

HostArgument HostBridge::callStatic(const std::string& classPath, const std::string& method,
                                    const std::string& signature,
                                    const std::vector<HostArgument>& arguments) {
    auto it = handlers_.find(std::make_tuple(classPath, method, signature));
    if (calls_.size() >= kKeptCalls) calls_.erase(calls_.begin(), calls_.begin() + kKeptCalls / 2);
    // Recorded before the handler runs, so a handler that calls back in is recorded after it.
    calls_.push_back(HostCall{classPath, method, signature, arguments, it != handlers_.end()});
    if (it == handlers_.end()) return HostArgument{0};
    // Copied so that a handler which re-registers its own method cannot destroy itself mid-call.
    Handler handler = it->second;
    return handler(arguments);
}

}  // namespace rt
