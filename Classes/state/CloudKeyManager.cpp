/*
 * Hands out one lazily built manager through an atomic pointer backed by a mutex, so the host's
 * thread and the game's thread can both be the first to ask. LoadEnd only raises an atomic flag,
 * which takeLoadFinished swaps back to 0. The remaining methods deal with the key-value store:
 * SaveData copies an entry into snapshots, ResetData blanks those copies, and the Load methods
 * write straight to the store without touching snapshots.
 */
#include "state/CloudKeyManager.h"

#include <mutex>

#include "runtime/platform/KeyValueStore.h"

namespace {
std::atomic<CloudKeyManager*> g_instance{nullptr};
std::mutex g_instanceMutex;
}  // namespace

CloudKeyManager* CloudKeyManager::getInstance() {
    CloudKeyManager* manager = g_instance.load(std::memory_order_acquire);
    if (manager) return manager;
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    // Another thread may have built the manager while this one waited for the mutex, so the
    // pointer is read again. Relaxed order is enough because the mutex already orders the two
    // threads.
    manager = g_instance.load(std::memory_order_relaxed);
    if (!manager) {
        manager = new CloudKeyManager();
        g_instance.store(manager, std::memory_order_release);
    }
    return manager;
}

// Pointers handed out earlier dangle after this call; the next getInstance builds a fresh manager
// with the flag at 0.
void CloudKeyManager::releaseInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    delete g_instance.exchange(nullptr);
}

void CloudKeyManager::LoadEnd() {
    // Several reports before the next take count as one.
    loadFinished.store(1);
}

void CloudKeyManager::SaveData(const std::string& key, int type) {
    auto& store = rt::KeyValueStore::getInstance();
    s_CloudKey snapshot;
    snapshot.type = type;
    snapshot.key = key;
    switch (type) {
        case 0:
            snapshot.intValue = store.getIntegerForKey(key);
            break;
        case 1:
            snapshot.floatValue = store.getFloatForKey(key);
            break;
        case 2:
            snapshot.doubleValue = store.getDoubleForKey(key);
            break;
        case 3:
            snapshot.stringValue = store.getStringForKey(key);
            break;
        case 4:
            snapshot.boolValue = store.getBoolForKey(key);
            break;
        // An unknown type is still recorded, with its key and default values.
        default:
            break;
    }
    snapshots.push_back(snapshot);
}

// Keeps each snapshot's key and type, and the store is not changed.
void CloudKeyManager::ResetData() {
    for (auto& snapshot : snapshots) {
        snapshot.intValue = 0;
        snapshot.floatValue = 0.0f;
        snapshot.doubleValue = 0.0;
        snapshot.stringValue.clear();
        snapshot.boolValue = false;
    }
}

void CloudKeyManager::LoadInt(const std::string& key, int value) {
    rt::KeyValueStore::getInstance().setIntegerForKey(key, value);
}

void CloudKeyManager::LoadFloat(const std::string& key, float value) {
    rt::KeyValueStore::getInstance().setFloatForKey(key, value);
}

void CloudKeyManager::LoadDouble(const std::string& key, double value) {
    rt::KeyValueStore::getInstance().setDoubleForKey(key, value);
}

void CloudKeyManager::LoadString(const std::string& key, const std::string& value) {
    rt::KeyValueStore::getInstance().setStringForKey(key, value);
}

void CloudKeyManager::LoadBoolen(const std::string& key, bool value) {
    rt::KeyValueStore::getInstance().setBoolForKey(key, value);
}
