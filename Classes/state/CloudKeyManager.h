// Carries the news of a finished cloud restore from the host's entry point to the game: the entry
// point sets the load-finished flag, and the hub's tick takes it and restarts the game so the
// restored values are loaded. Also keeps typed snapshots of store entries (unused in play).
#pragma once

#include <atomic>
#include <string>
#include <vector>

// One typed snapshot of a store entry; only the value of its type is meaningful.
struct s_CloudKey {
    int type = 0;  // KeyType: 0 integer, 1 single, 2 double, 3 text, 4 boolean
    std::string key;
    int intValue = 0;
    float floatValue = 0.0f;
    double doubleValue = 0.0;
    bool boolValue = false;
    std::string stringValue;
};

class CloudKeyManager {
  public:
    // Creates the manager on first use. Safe from any thread: the host may call before the game does.
    static CloudKeyManager* getInstance();
    // The launch calls this so the manager exists before the host can report a restore.
    static void createInstance() { getInstance(); }
    static void releaseInstance();

    // Reports a finished restore. Called from the host's thread.
    void LoadEnd();
    // Returns whether a finished restore was reported and clears the flag (the hub's tick).
    bool takeLoadFinished() { return loadFinished.exchange(0) == 1; }

    // Present for completeness; nothing in play calls these.
    void SaveData(const std::string& key, int type);
    void ResetData();
    void LoadInt(const std::string& key, int value);
    void LoadFloat(const std::string& key, float value);
    void LoadDouble(const std::string& key, double value);
    void LoadString(const std::string& key, const std::string& value);
    void LoadBoolen(const std::string& key, bool value);

    std::vector<s_CloudKey> snapshots;
    // 1 once the host has reported a finished restore, until the hub takes note. Set from the host's
    // thread, read and cleared on the user-interface thread.
    std::atomic<int> loadFinished{0};

  private:
    CloudKeyManager() = default;
};
