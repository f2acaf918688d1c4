/*
 * Records that the server's JSON replies are read into through their `Describe`. They share a
 * `response` part, and the empty derived types give each kind of request its own reply type while
 * handlers take the base.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "framework/profile/PlayerData.h"

struct Response {
    bool status = false;
    std::string message;

    void Describe(Fields& fields) { FIELDS(status, message); }
};

/// A reply that says no more than whether the request succeeded.
struct PlainReply {
    Response response;

    void Describe(Fields& fields) { FIELDS(response); }
};

struct LevelResponse : PlainReply {};
struct BoostResponse : PlainReply {};
struct UpgradeResponse : PlainReply {};

struct LoginData : PlainReply {
    std::string _id;
    float version = 0;

    // Names `response` again, because this `Describe` hides the inherited one.
    void Describe(Fields& fields) { FIELDS(_id, version, response); }
};

struct GuestLoginData : LoginData {};
struct FBLoginData : LoginData {};

/// The server's copy of the profile.
struct FullData : PlainReply {
    float version = 0;
    std::optional<ConsumableData> consumableData;
    std::optional<OrderedMap<std::string, int>> upgrades;
    std::optional<std::vector<LevelDataItem>> levels;

    // To be checked before `upgrades` and `levels` are dereferenced. Consumables that are present
    // but have an empty `sc` count as incomplete too.
    bool IsComplete() const { return consumableData && !consumableData->sc.empty() && upgrades && levels; }
    void Describe(Fields& fields) { FIELDS(version, consumableData, upgrades, levels, response); }
};
