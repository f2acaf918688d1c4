/*
 * Gives the serializer the field lists of the profile's structs, which `PlayerData` holds directly
 * or through one another; a renamed member would no longer find its value in games saved before.
 */
#include "framework/profile/PlayerData.h"

#include "engine/content/Fields.h"

// Saved games hold these members under these names, in this order.

void ConsumableData::Describe(Fields& fields) {
    FIELDS(pc, sc, lolipop, lolipopStorage, dazzlers);
    FIELDS(extra30Secs, extra3Cust, secondChance, instantCook, priceDoubler, burnProof);
}

void LevelDataItem::Describe(Fields& fields) { FIELDS(p, s); }

void RegionProgress::Describe(Fields& fields) { FIELDS(os, cr, tp); }

void RegionInfo::Describe(Fields& fields) { FIELDS(regionIndex, regionProgresses); }

void AchievementDataItem::Describe(Fields& fields) { FIELDS(progressIndex, isClaimed); }

void PlayerData::Describe(Fields& fields) {
    FIELDS(v, consumableData, upgradesData, levelData, achievementData, regionInfo);
}
