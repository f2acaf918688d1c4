#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class LolipopButton;

/// The tables of the lollipop machine.
class LolipopData final : public DataAsset {
public:
    std::vector<int> StorageCapacity;
    /// In gems; entry i raises the storage from level i to the next.
    std::vector<int> UpgradeCost;
    int timeToReloadHr = 0;
    int timeToRealodMin = 0;
    int timeToRealodSec = 0;
    int totalNumberOfLolipopToCollect = 0;

    void Describe(Fields& fields) override;

protected:
    void Validate() override;
};

/// The stored state of the map's lollipop machine: a load that refills after a wait, and a storage that can grow.
class LolipopManager final : public Component {
public:
    static inline Ref<LolipopManager> Instance;
    static constexpr int FIRST_CAPACITY = 10;

    Ref<LolipopData> lolipopData;
    Ref<LolipopButton> lolipopButton;

    int GetCurrentLolipopAmount() const;
    int GetCurrentStorageAmount() const;
    /// Both stay inside their tables, whatever is stored.
    int GetCurrentStorageIndex() const;
    int GetUpgradeCostIndex() const;
    void SetCurrentLolipopAmount(int amount);
    void SetCurrentStorageAmount(int amount);
    void SetCurrentStorageIndex(int index);
    void SetUpgradeCostIndex(int index);
    bool IsStorageAtItsTop() const;

    std::string GetLastCollectTime() const;
    std::chrono::duration<double> GetTimeLastCollected() const;
    /// The whole wait, in seconds.
    float GetTimeTorealodLolipop() const;
    float SecondsUntilRefill() const;
    bool IsLoadReady() const;
    void MarkLoadReady();

    int GetTotalNumberOfLolipopToCollect() const { return lolipopData->totalNumberOfLolipopToCollect; }
    bool CanLolipopAdd() const { return GetCurrentLolipopAmount() < GetCurrentStorageAmount(); }
    int GetNoOfLolipopCanBeAdded() const;
    /// Takes as much of a ready load as fits, loses the rest, and starts the wait.
    void CollectLoad();

    void Describe(Fields& fields) override;

protected:
    void Awake() override;

private:
    void SetUp();
};
