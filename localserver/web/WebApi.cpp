/*
 * Turns one parsed HTTP request into a response by matching its method and path against a fixed
 * table of routes. A scripted failure that fits the path is used up first and keeps the route from
 * running. Otherwise the route's token is checked, its owner becomes the caller, and a handler
 * reads the body, changes the player store where needed and builds the answer. JSON errors thrown
 * by a handler become a 400 in one place, so handlers parse without checks of their own. With or
 * without a response, the store is then committed and, if the world keeps a journal, the exchange
 * is recorded.
 */
#include "localserver/web/WebApi.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "base/Regex.h"
#include "base/Text.h"
#include "localserver/World.h"
#include "localserver/content/Economy.h"
#include "localserver/store/Secrets.h"

namespace LocalServer {
namespace {

using Json = nlohmann::json;

constexpr int AppId = 1;
// In seconds this is 604800. CreateToken uses it both for the expiry it gives the store and for
// the lifetime it reports, so the two change together.
constexpr std::chrono::seconds PlayerTokenLifetime = 24h * 7;
// The same holds here: IssueServiceToken sets the expiry from it and LoginData reports it, as
// 2592000 seconds.
constexpr std::chrono::seconds ServiceTokenLifetime = 24h * 30;
// Counted in code points, not bytes: 32 two-byte UTF-8 letters still fit, though they take 64
// bytes.
constexpr std::size_t LongestNickname = 32;

// The codes in the body of a 403.
constexpr int UpdateRequired = 100;
// With this code ScriptedResponse adds the login data to the error body.
constexpr int AccountRestricted = 103;
constexpr int AccountDeleted = 104;

constexpr const char* PlaceholderPage =
    "<!doctype html><meta charset=\"utf-8\"><title>Skerrow</title><h1>Skerrow</h1>"
    "<p>This page is a placeholder served by the local server.</p>";

/// A request that has passed its route's check of the token.
struct Call {
    World& State;
    const HttpRequest& Request;
    PlayerId Caller;  // 0 on a route that needs no token.

    /// This and every look-up in it throw if the body is not what the route expects, which is answered with 400.
    Json Body() const { return Json::parse(Request.Body); }
};

HttpResponse Respond(int status, const Json& body) {
    return {status, body.dump()};
}

// The code stays 0 unless the caller has one to tell apart failures of the same status.
Json ErrorBody(int status, std::string_view message, int code = 0) {
    return {{"status", status}, {"code", code}, {"message", message}, {"moreInfo", ""}};
}

HttpResponse Fail(int status, std::string_view message, int code = 0) {
    return Respond(status, ErrorBody(status, message, code));
}

// The game's web API

HttpResponse CreateUser(const Call& call) {
    // A missing nickname, or one that is not a string, throws here, before a player is added, so a
    // bad request leaves the store as it was.
    std::string name = call.Body().at("nickname");
    if (Base::CodePointCount(name) > LongestNickname) return Fail(400, "The nickname is too long");

    Player& player = call.State.Players.Add(Economy::NewPlayer(std::move(name)));
    // The fallback name needs the id, which is known only after the add: player 12 becomes "G12".
    // It has to come before OnSignUp, or the hook would see an empty name.
    if (player.Name.empty()) player.Name = "G" + std::to_string(player.Id);
    if (call.State.OnSignUp) call.State.OnSignUp(player);
    // The identify token is given the latest possible expiry, since CreateToken takes it in
    // exchange for each player token, which lasts a week.
    const std::string token = call.State.Players.IssueToken(TokenKind::Identify, player.Id, Instant::max());
    return Respond(201, {{"id", player.Id}, {"nickname", player.Name}, {"identifyToken", token}});
}

HttpResponse CreateToken(const Call& call) {
    Store& players = call.State.Players;
    const std::optional<PlayerId> id = players.OwnerOf(TokenKind::Identify, call.Request.Query.Get("identifyToken"));
    if (!id) return Fail(403, "There is no such player", AccountDeleted);

    return Respond(201, {{"userId", *id},
                         {"token", players.IssueToken(TokenKind::Player, *id, Now() + PlayerTokenLifetime)},
                         {"expireAtSeconds", PlayerTokenLifetime.count()},
                         {"createdAt", Now().time_since_epoch().count()}});
}

// Shared by a normal login and by the scripted account restriction, so a change here alters both
// bodies. The app id and the privacy status go out as strings, the player id as a number.
Json LoginData(const World& world, PlayerId id, const std::string& serviceToken, int privacyStatus) {
    const std::string pages = world.Url() + "pages/";
    const Json privacy{{"csSiteUrl", pages + "support"},
                       {"privacySiteUrl", pages},
                       {"popUpUrl", pages},
                       {"currentStatus", std::to_string(privacyStatus)}};
    const Json access{{"appId", std::to_string(AppId)},
                      {"expireAtSeconds", ServiceTokenLifetime.count()},
                      {"token", serviceToken},
                      {"kid", id}};
    const Json energyAds{{"adRewardName", "energyOffer"}, {"limit", Economy::EnergyAdsADay}};
    return {{"gdprAccessToken", privacy},
            {"korvaneAccessToken", access},
            {"code", 0},
            {"adRewardTypes", Json::array({energyAds})}};
}

std::string IssueServiceToken(World& world, PlayerId id) {
    return world.Players.IssueToken(TokenKind::Service, id, Now() + ServiceTokenLifetime);
}

HttpResponse GetLoginData(const Call& call) {
    return Respond(200, LoginData(call.State, call.Caller, IssueServiceToken(call.State, call.Caller), 0));
}

HttpResponse ListGameServers(const Call& call) {
    const std::vector<int> ports = call.State.Scripted.GamePorts.value_or(std::vector{call.State.GamePort});
    // An explicit array, so that having no servers prints as [] and not as null.
    Json servers = Json::array();
    // A scripted port list replaces the normal port even when it is empty, and then no host is
    // listed at all. Several ports share one host entry.
    if (!ports.empty()) servers.push_back({{"host", "127.0.0.1"}, {"port", ports}});
    return Respond(200, {{"data", servers}});
}

HttpResponse Rename(const Call& call) {
    std::string name = call.Body().at("nickname");
    // Here an empty name is refused, while CreateUser replaces it with a generated one.
    if (name.empty() || Base::CodePointCount(name) > LongestNickname) {
        return Fail(400, "The nickname is empty or too long");
    }
    call.State.Players.Edit(call.Caller).Name = std::move(name);
    return {204};
}

/// Only the id is kept, for the leaderboard. It stays 0 if it is not a number.
HttpResponse LinkSocialAccount(const Call& call) {
    // The id has to be a JSON string; a JSON number throws and ends as a 400. A number too large
    // for 64 bits leaves the 0 in place.
    const std::string text = call.Body().at("facebookUserID");
    std::int64_t id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
    call.State.Players.Edit(call.Caller).FacebookId = id;
    return {204};
}

/// For what a real server would pass on to someone: it is checked and dropped.
template <int Status>
HttpResponse AcceptJson(const Call& call) {
    // Text that does not parse throws and gets its 400 in Follow; valid JSON of another kind, such
    // as [1], gets it here.
    return call.Body().is_object() ? HttpResponse{Status} : Fail(400, "An object was expected");
}

HttpResponse AcceptForm(const Call& call) {
    return call.Request.FormParts.empty() ? Fail(400, "A multipart form was expected") : HttpResponse{200};
}

HttpResponse ShowPlaceholder(const Call&) {
    return {200, PlaceholderPage, "text/html; charset=utf-8"};
}

// The service platform

HttpResponse AssignExperiments(const Call& call) {
    const Json body = call.Body();
    Json assignments = Json::array();
    // Each experiment asked for gets the same scripted variant, in the order of the request.
    for (const Json& wanted : body.at("assignments")) {
        const std::string experiment = wanted.at("experiment");
        assignments.push_back({{"experiment", experiment}, {"variant", call.State.Scripted.PrivacyVariant}});
    }
    return Respond(200, {{"data", assignments}});
}

HttpResponse GeneratePin(const Call& call) {
    const Json data{{"app_id", AppId}, {"player_id", call.Caller}, {"pin", NewPin()}};
    return Respond(200, {{"status_code", 0}, {"data", data}});
}

HttpResponse TrackEvents(const Call& call) {
    // get_ref throws if batches is not an array. The reference points into the temporary body,
    // which lives until the end of this statement, so only the size may be kept.
    const std::size_t batches = call.Body().at("batches").get_ref<const Json::array_t&>().size();
    return Respond(200, {{"batches", batches}});
}

// Routing

struct Route {
    std::string_view Method;
    Base::Regex Path;  // Its group, if it has one, is a player id, which must be the caller's.
    // Empty on an open route: the caller is then 0 and no group of the path is compared with it.
    std::optional<TokenKind> Needs;
    HttpResponse (*Answer)(const Call&);
};

// The table is built on the first call and kept, so the patterns are compiled once. The anchors
// make a pattern cover the whole path, so "/api/v1/users" does not also take "/api/v1/users/7".
const std::vector<Route>& Routes() {
    const auto path = [](const char* pattern) { return Base::Regex("^" + std::string(pattern) + "$"); };
    // On a route that needs a token, a group that is not a player id must be written (?:...). A
    // capturing one would be compared with the caller's id and the request refused. The first
    // entry that fits wins.
    static const std::vector<Route> routes{
        {"POST", path("/api/v1/users"), std::nullopt, CreateUser},
        {"POST", path("/api/v1\\.1/tokens"), std::nullopt, CreateToken},
        {"GET", path("/api/v1/korvane/login-data"), TokenKind::Player, GetLoginData},
        {"GET", path("/api/v1/game-servers"), TokenKind::Player, ListGameServers},
        {"PUT", path("/api/v1/users/(\\d+)"), TokenKind::Player, Rename},
        {"PUT", path("/api/v1/users/(\\d+)/onesignal"), TokenKind::Player, AcceptJson<204>},
        {"POST", path("/api/v1/feedback"), TokenKind::Player, AcceptForm},
        {"PUT", path("/api/friend/(\\d+)/facebook"), TokenKind::Player, LinkSocialAccount},
        {"POST", path("/api/friend/(\\d+)/client_callback(?:_deeplink)?"), TokenKind::Player, AcceptForm},
        {"POST", path("/services/optimize/v3/assignments"), TokenKind::Service, AssignExperiments},
        {"POST", path("/services/compliance/v1/apps/[^/]+/players/(\\d+)/pin"), TokenKind::Service, GeneratePin},
        {"POST", path("/services/track/events"), TokenKind::Service, TrackEvents},
        {"POST", path("/logs(?:/.*)?"), std::nullopt, AcceptJson<200>},
        {"GET", path("/(?:pages/.*|api/friend/wrap/.*)?"), std::nullopt, ShowPlaceholder},
    };
    return routes;
}

// Player tokens come bare in a header of their own; service tokens follow a scheme word, so "token
// abc" looks up "abc". The scheme is matched exactly, with its case and its space.
std::optional<PlayerId> Identify(World& world, const HttpRequest& request, TokenKind kind) {
    if (kind == TokenKind::Player) return world.Players.OwnerOf(kind, request.Headers.Get("x-token"));

    constexpr std::string_view Scheme = "token ";
    const std::string authorization = request.Headers.Get("authorization");
    if (!authorization.starts_with(Scheme)) return std::nullopt;
    return world.Players.OwnerOf(kind, authorization.substr(Scheme.size()));
}

// An unknown token and a valid one used on another player's path get the same refusal; only the
// kind of token decides its status and header.
HttpResponse RefuseToken(TokenKind kind) {
    HttpResponse response = Fail(kind == TokenKind::Player ? 401 : 403, "The token is not valid for this request");
    if (kind == TokenKind::Service) response.Headers["ERROR-CATEGORY"] = "pbr.auth.NetworkTokenInvalid";
    return response;
}

HttpResponse Follow(const Route& route, const std::vector<std::string>& match, World& world,
                    const HttpRequest& request) {
    PlayerId caller = 0;
    if (route.Needs) {
        const std::optional<PlayerId> owner = Identify(world, request, *route.Needs);
        // The ids are compared as text, so the path must spell the id as to_string does: for owner
        // 7, "7" passes and "07" is refused.
        if (!owner || (match.size() > 1 && match[1] != std::to_string(*owner))) return RefuseToken(*route.Needs);
        caller = *owner;
    }
    // Only JSON errors are turned into a 400; another exception passes through to the caller of
    // AnswerWebRequest.
    try {
        return route.Answer({world, request, caller});
    } catch (const Json::exception&) {
        return Fail(400, "The body is not the JSON that was expected");
    }
}

HttpResponse ScriptedResponse(World& world, const HttpRequest& request, const HttpFailure& failure) {
    // A scripted body is sent as it stands, and the failure's code then has no effect.
    if (failure.Body) return {failure.Status, *failure.Body};
    Json body = ErrorBody(failure.Status, "A scripted failure", failure.Code);
    if (failure.Code == UpdateRequired) body["moreInfo"] = world.Url() + "pages/update";
    if (failure.Code == AccountRestricted) {
        // The client reads the restriction's pages and status from the same body, and needs a session for the PIN.
        const std::optional<PlayerId> id = Identify(world, request, TokenKind::Player);
        // Without a valid player token the body still has the full shape, with an empty service
        // token and player id 0.
        const std::string token = id ? IssueServiceToken(world, *id) : "";
        body.update(LoginData(world, id.value_or(0), token, world.Scripted.RestrictedPrivacyStatus));
        // LoginData carries a code of 0, which update has just written over the failure's code, so
        // it is put back.
        body["code"] = failure.Code;
    }
    return Respond(failure.Status, body);
}

// Takes the first failure whose part occurs anywhere in the path, and counts it down. With Times
// at 2 it answers two matching requests and is gone for the third.
std::optional<HttpFailure> TakeScriptedFailure(Script& script, const HttpRequest& request) {
    const auto found = std::ranges::find_if(script.HttpFailures, [&](const HttpFailure& failure) {
        return Base::Contains(request.Path, failure.PathPart);
    });
    if (found == script.HttpFailures.end()) return std::nullopt;

    // Copied before the erase below, which would leave the iterator pointing at nothing.
    HttpFailure failure = *found;
    if (--found->Times <= 0) script.HttpFailures.erase(found);
    return failure;
}

// The script comes before routing, so a failure can also hit a path that has no route, and a
// request that fails this way never reaches its handler.
std::optional<HttpResponse> Answer(World& world, const HttpRequest& request) {
    if (const std::optional<HttpFailure> failure = TakeScriptedFailure(world.Scripted, request)) {
        if (failure->Status == HttpFailure::NoAnswer) return std::nullopt;
        return ScriptedResponse(world, request, *failure);
    }
    for (const Route& route : Routes()) {
        // A known path with the wrong method is passed over like an unknown one and ends as a 404.
        if (route.Method != request.Method) continue;
        if (const auto match = route.Path.Match(request.Path)) return Follow(route, *match, world, request);
    }
    return Fail(404, "There is nothing here");
}

}  // namespace

std::optional<HttpResponse> AnswerWebRequest(World& world, const HttpRequest& request) {
    std::optional<HttpResponse> response = Answer(world, request);
    // Runs even when no response is given, and before the response is returned, so the client does
    // not hear of a change that has yet to be committed.
    world.Players.Commit();
    // Status 0 in the journal marks a request that was left without a response.
    if (world.KeepsJournal) world.Received.Http.push_back({request, response ? response->Status : 0});
    return response;
}

}  // namespace LocalServer
