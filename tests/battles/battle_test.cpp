#include <functional>

#include "battlefield/target_marker.h"
#include "game_fixture.h"
#include "platform/sdl/raster.h"
#include "ui/compound.h"

namespace reelfront {
namespace {

using enum Kind;
using enum BuildingState;

// The points of the canvas that a picture of the scene inks, a unit apart, as the window would draw it.
class Ink {
public:
    Ink(std::shared_ptr<const sdl::Raster> raster, const Pose& pose)
        : pose_(pose), raster_(std::move(raster)) {
        EXPECT_EQ(pose_.turn, 0) << "a turned picture";
        if (!raster_->pixels) return;
        const Point size{static_cast<float>(raster_->pixels->w), static_cast<float>(raster_->pixels->h)};
        const float left = pose_.mirrored ? size.x - raster_->anchor.x : raster_->anchor.x;
        bounds_ = {pose_.at.x - left * pose_.scale, pose_.at.y - raster_->anchor.y * pose_.scale,
                   size.x * pose_.scale, size.y * pose_.scale};
    }

    const Rect& bounds() const { return bounds_; }
    // Where it meets the ground: the middle of its lowest edge, lifted by as much as a shadow or a track
    // reaches further down.
    Point foot() const { return {bounds_.centre().x, bounds_.bottom() - 12}; }

    // At least half opaque, which leaves out the faint shadows around a figure.
    bool covers(Point point) const {
        if (!bounds_.contains(point)) return false;
        float x = (point.x - pose_.at.x) / pose_.scale;
        x = pose_.mirrored ? raster_->anchor.x - x : raster_->anchor.x + x;
        const float y = raster_->anchor.y + (point.y - pose_.at.y) / pose_.scale;
        const SDL_Surface& pixels = *raster_->pixels;
        const int column = std::clamp(static_cast<int>(x), 0, pixels.w - 1);
        const int row = std::clamp(static_cast<int>(y), 0, pixels.h - 1);
        const auto* line =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels.pixels) + row * pixels.pitch);
        return line[column] >> 24 >= 128;
    }

private:
    Pose pose_;
    std::shared_ptr<const sdl::Raster> raster_;
    Rect bounds_;
};

// Each picture is rasterised once.
class Inks {
public:
    Ink of(const Drawable& item) {
        const Picture& picture = std::get<Picture>(item.what);
        auto& raster = rasters_[picture];
        if (!raster) raster = std::make_shared<const sdl::Raster>(sdl::rasterise(assets_, picture, 1));
        return {raster, item.pose};
    }

private:
    const sdl::Assets assets_;
    std::map<Picture, std::shared_ptr<const sdl::Raster>> rasters_;
};

// How many points of the canvas in `area` a picture inks, and for which `also` holds.
int inked(const Ink& ink, const Rect& area, auto also) {
    const Rect both = ink.bounds().intersection(area);
    int points = 0;
    for (float y = std::floor(both.y) + 0.5f; y < both.bottom(); ++y) {
        for (float x = std::floor(both.x) + 0.5f; x < both.right(); ++x)
            points += ink.covers({x, y}) && also({x, y});
    }
    return points;
}

// How many points of the canvas both ink.
int overlap(const Ink& one, const Ink& other) {
    return inked(one, other.bounds(), [&](Point point) { return other.covers(point); });
}

// What stands between the plots on the grass of an enemy base: a box around each, in the ground's picture.
constexpr std::array kBetweenThePlots{
    Rect{528, 127, 64, 117},  // the watchtower at the top, on its sandbags
    Rect{481, 157, 49, 46},   // the crates beside it
    Rect{590, 180, 34, 32},   // and its barrels
    Rect{220, 186, 35, 29},   // the logs by the lake
    Rect{634, 462, 59, 48},   // the jeep by the right edge
    Rect{0, 620, 55, 88},     // the watchtower by the left edge
    Rect{44, 681, 49, 20},    // and its sandbags
    Rect{35, 861, 49, 48},    // the crates lower down that edge
    Rect{2, 897, 36, 35},     // and their barrels
    Rect{660, 856, 60, 50},   // the tent by the right edge
    Rect{618, 874, 34, 26},   // and its logs
    Rect{661, 1022, 59, 84},  // the watchtower low on that edge
    // The tank traps and the fences below the last row of plots, and the crates among them.
    Rect{88, 1072, 25, 26},
    Rect{127, 1113, 55, 49},
    Rect{202, 1145, 30, 30},
    Rect{237, 1158, 28, 32},
    Rect{453, 1160, 30, 30},
    Rect{490, 1145, 30, 30},
    Rect{538, 1113, 55, 49},
    Rect{627, 1072, 26, 26},
    Rect{520, 1166, 56, 51},
};

// How many points it inks outside `area`.
int inkedOutside(const Ink& ink, const Rect& area) {
    return inked(ink, ink.bounds(), [&](Point point) { return !area.contains(point); });
}

// Every battle is for the USA, which has one of everything.
class BattleTest : public GameTest {
protected:
    void arm(const std::vector<Kind>& weapons, int shield) {
        startAfresh(weapons, 500'000);
        usa().shield = shield;
    }
    Effects strike(Kind target) {
        game->buyAttack();
        game->enterBase(Territory::usa);
        return tap(markerName(target));
    }
    int ticksToResult(const std::function<void()>& everyTick = [] {}) {
        int ticks = 0;
        for (; frame("attackHeader") == 2 && ticks < 200; ++ticks) {
            game->tick();
            everyTick();
        }
        return ticks;
    }
    TerritoryRecord& usa() { return land(Territory::usa); }
    bool flagPlanted() {
        const auto scene = game->shell().stage().scene(0);
        return std::ranges::any_of(scene, [](const Drawable& item) {
            const auto* picture = std::get_if<Picture>(&item.what);
            return picture && picture->art == "icon/flag" && item.pose.scale > 0.5f;
        });
    }
    int slot(Kind kind) { return frame("scene" + nameStem(kind)); }
};

TEST_F(BattleTest, AShieldedBaseRepelsAWeaponOnlyWithTheRightDefenders) {
    struct Case {
        Kind weapon;
        int shield;
        KindSet defenders;
        bool repelled;
        int ticks;
    };
    const KindSet all{guns, infantry, tanks, aaguns};
    const Case cases[] = {
        {infantry, 1, {guns}, true, 101},
        {infantry, 3, {infantry}, true, 101},
        {infantry, 1, {tanks}, true, 101},
        {infantry, 2, {aaguns}, false, 138},
        {infantry, 0, all, false, 138},
        {tanks, 2, {guns}, true, 79},
        {tanks, 1, {tanks}, true, 79},
        {tanks, 1, {infantry, aaguns}, false, 103},
        {tanks, 0, all, false, 103},
        {plane, 1, {aaguns}, true, 65 + 47},
        {plane, 1, {guns, infantry, tanks}, false, 96},
        {plane, 0, all, false, 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        arm({c.weapon}, c.shield);
        for (const Kind kind : {guns, infantry, tanks, aaguns}) {
            if (!c.defenders.contains(kind)) usa().buildings[kind].condition = destroyed;
        }
        strike(plane);
        EXPECT_EQ(ticksToResult(), c.ticks);
        // Those present fire back whatever the shield, whether or not they can stop this weapon.
        const std::string clip = "attack" + nameStem(c.weapon);
        const std::vector<std::pair<Kind, std::string>> children =
            c.weapon == plane ? std::vector<std::pair<Kind, std::string>>{{aaguns, ".aaDef"}}
                              : std::vector<std::pair<Kind, std::string>>{
                                    {guns, ".gunDef"}, {infantry, ".infantDef"}, {tanks, ".tankDef"}};
        for (const auto& [kind, child] : children) {
            EXPECT_EQ(frame(clip + child) > 1, c.defenders.contains(kind)) << child;
        }
        EXPECT_EQ(label("attackHeader"), c.repelled ? "defeat" : "plane");
        EXPECT_EQ(usa().shield, c.shield - c.repelled);
        EXPECT_EQ(state().owns(c.weapon), !c.repelled);
        EXPECT_TRUE(usa().buildings[plane].condition == (c.repelled ? full : destroyed));

        game->returnFromBattle();
        EXPECT_EQ(stored("cash"), c.repelled ? "0" : "5000");
        EXPECT_EQ(stored("usaState"), "\"war\"");
    }
}

TEST_F(BattleTest, DamageDependsOnTheWeaponAndTakesCoupledKindsAlong) {
    struct Case {
        Kind weapon;
        Kind target;
        BuildingState before;
        std::map<Kind, int> looks;  // of all that changes
        const char* verdict;
    };
    const Case cases[] = {
        {infantry, guns, full, {{guns, 4}}, "Guns destroyed"},
        {infantry, silo, full, {{silo, 3}}, "Missile silo damaged"},
        {infantry, silo, damaged, {{silo, 4}, {nuke, 1}}, "Missile silo destroyed,\nand the nuke with it."},
        {infantry,
         airport,
         damaged,
         {{airport, 4}, {plane, 4}},
         "Airport destroyed,\nand the plane with it."},
        {tanks, silo, full, {{silo, 4}, {nuke, 1}}, "Missile silo destroyed,\nand the nuke with it."},
        {tanks, aaguns, full, {{aaguns, 4}}, "Anti-air guns destroyed"},
        {plane, airport, full, {{airport, 4}, {plane, 4}}, "Airport destroyed,\nand the plane with it."},
        {plane, mine, damaged, {{mine, 4}}, "Mine destroyed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        arm({c.weapon}, 0);
        usa().buildings[c.target].condition = c.before;
        strike(c.target);
        ticksToResult();
        for (const Kind kind : kBaseKinds) {
            const int look = c.looks.contains(kind) ? c.looks.at(kind) : 2;
            EXPECT_EQ(slot(kind), look) << wordFor(kind);
            EXPECT_TRUE(usa().buildings[kind].condition == (look == 2   ? full
                                                            : look == 3 ? damaged
                                                                        : destroyed));
            EXPECT_TRUE(usa().buildings[kind].owned);
        }
        EXPECT_THAT(text("resultNews"), HasSubstr(c.verdict));
        // Our flag goes up only over what fell.
        EXPECT_EQ(flagPlanted(), slot(c.target) == 4);
    }

    // Nothing is said to fall with it where nothing stood.
    arm({tanks}, 0);
    usa().buildings[plane] = {false, destroyed};
    strike(airport);
    ticksToResult();
    EXPECT_EQ(text("resultNews"), "Airport destroyed.");

    // The drill's tank is only ever hit, whichever of them charges it.
    for (const Kind weapon : {infantry, tanks}) {
        SCOPED_TRACE(wordFor(weapon));
        startAfresh({weapon}, 0);
        game->shell().game().gotoAndStop("battlefield");
        tap("tankstarget");
        ticksToResult();
        EXPECT_EQ(text("resultNews"), "Practice target hit.");
        EXPECT_EQ(slot(tanks), 2);
        EXPECT_FALSE(flagPlanted());
    }
}

TEST_F(BattleTest, TheStrongestWeaponFightsAndOnlyOnce) {
    const std::pair<std::vector<Kind>, const char*> cases[] = {{{infantry, tanks, plane, nuke}, "attackNuke"},
                                                               {{infantry, tanks, plane}, "attackPlane"},
                                                               {{infantry, tanks}, "attackTanks"}};
    for (const auto& [weapons, fighter] : cases) {
        arm(weapons, 0);
        const Effects effects = strike(mine);
        EXPECT_THAT(effects.sounds, IsEmpty());
        EXPECT_EQ(effects.saves, 0);
        EXPECT_EQ(state().cash, 0);
        game->tick();
        for (const std::string clip : {"attackNuke", "attackPlane", "attackTanks", "attackInfantry"}) {
            EXPECT_EQ(frame(clip), clip == fighter ? 2 : 1) << clip;
        }
        EXPECT_THAT(game->tappable(), IsEmpty());
    }
}

TEST_F(BattleTest, TheDefendingInfantryIsUnderFireOnItsFramesAndThenFalls) {
    for (const auto& [weapon, digIn, standUp, hit] :
         {std::tuple{infantry, 35, 102, 103}, {tanks, 20, 78, 81}}) {
        arm({weapon}, 0);
        usa().buildings[guns].condition = destroyed;
        strike(infantry);
        const std::string clip = weapon == tanks ? "attackTanks" : "attackInfantry";
        for (int at = 2; at <= hit; ++at) {
            game->tick();
            ASSERT_EQ(slot(infantry), at == hit ? 4 : at >= digIn && at < standUp ? 3 : 2) << at;
        }
        EXPECT_EQ(frame(clip + ".infantDef"), standUp + 1);
        EXPECT_GT(frame(clip + ".tankDef"), 1);
        EXPECT_EQ(frame(clip + ".gunDef"), 1);
    }
}

// The attackers are drawn in front of the buildings; none is ever shown half gone.
TEST_F(BattleTest, EveryBuildingStandsSolidThroughTheBattleAndOnItsResult) {
    const std::tuple<Kind, Kind, int> cases[] = {
        {infantry, warfactory, 0}, {infantry, mine, 1}, {tanks, airport, 0}, {plane, techcenter, 1}};
    for (const auto& [weapon, target, shield] : cases) {
        SCOPED_TRACE(wordFor(weapon));
        arm({weapon}, shield);
        strike(target);
        for (int tick = 0; tick < 220; ++tick) {
            game->tick();
            for (const Drawable& item : game->shell().stage().scene(0.5f)) {
                const auto* picture = std::get_if<Picture>(&item.what);
                if (picture && picture->art.starts_with("base/")) {
                    ASSERT_EQ(item.pose.opacity, 1) << picture->art << " on tick " << tick;
                }
            }
        }
        EXPECT_EQ(label("attackHeader"), shield > 0 ? "defeat" : wordFor(target));
    }
}

// Whatever stands on a plot keeps within its lawn, and our units are drawn in front of the buildings: one
// that came to rest on a lawn would stand on a roof. The wreck and the pilot of a lost plane lie clear of
// every plot's building, and the fire and smoke of its crash keep between the bars; the fallen of a lost
// charge and their white flag lie each on a patch of ground of its own, clear of every building on the base,
// those between the plots too.
TEST_F(BattleTest, OurUnitsComeToRestOnTheRoadsAndNeverOnAPlot) {
    struct Case {
        Kind weapon;
        int shield;
        std::map<std::string, int> pieces;  // art, and how many are drawn
        bool clearOfBuildings;
        bool apart;  // the fallen and the flag lie each on its own, clear of every building
        // Art, or the start of its name, that keeps between the bars on every tick, from the strike on.
        std::vector<std::string> inField = {};
    };
    const Case cases[] = {
        {infantry, 0, {{"battle/soldier_cheer", 4}}, false, false},
        {infantry, 1, {{"battle/soldier_down", 4}, {"battle/white_flag", 1}}, false, true},
        {tanks, 0, {{"battle/tank", 2}}, false, false},
        {tanks, 1, {{"battle/tank_wreck", 2}}, false, false},
        {plane,
         1,
         {{"battle/plane_wreck", 1}, {"battle/scorch", 1}, {"battle/parachute", 1}},
         true,
         false,
         {"battle/plane_wreck", "battle/scorch", "battle/flame", "battle/blast", "battle/smoke"}},
    };
    Inks inks;
    for (const Case& c : cases) {
        for (const Kind target : kTargetKinds) {
            SCOPED_TRACE(std::string(wordFor(c.weapon)) + (c.shield > 0 ? " lost" : " won") +
                         " against the " + std::string(wordFor(target)));
            arm({c.weapon}, c.shield);
            strike(target);
            // The most points that each piece of art inks under the bars or off the sides on any tick.
            std::map<std::string, int> outside;
            const auto watchTheField = [&] {
                if (c.inField.empty()) return;
                std::vector<Ink> bars;
                std::vector<std::pair<std::string, Ink>> watched;
                for (const Drawable& item : game->shell().stage().scene(0)) {
                    const auto* picture = std::get_if<Picture>(&item.what);
                    if (!picture) continue;
                    if (picture->art == "ui/bar") bars.push_back(inks.of(item));
                    if (std::ranges::any_of(c.inField,
                                            [&](const auto& art) { return picture->art.starts_with(art); }))
                        watched.emplace_back(picture->art, inks.of(item));
                }
                // The field is what the bars at the top and at the foot leave of the screen between them.
                ASSERT_EQ(bars.size(), 2);
                std::ranges::sort(bars, {}, [](const Ink& bar) { return bar.bounds().y; });
                const float top = bars.front().bounds().bottom();
                const Rect field{0, top, kCanvas.width, bars.back().bounds().y - top};
                for (const auto& [art, ink] : watched)
                    outside[art] = std::max(outside[art], inkedOutside(ink, field));
            };
            ticksToResult(watchTheField);
            game->tick(20);
            watchTheField();
            for (const std::string& art : c.inField) {
                EXPECT_TRUE(std::ranges::any_of(
                    outside, [&](const auto& seen) { return seen.first.starts_with(art); }))
                    << art << " is never drawn";
            }
            for (const auto& [art, points] : outside) EXPECT_EQ(points, 0) << art;
            ASSERT_EQ(label("attackHeader"), c.shield > 0 ? "defeat" : wordFor(target));

            std::optional<Point> shift;  // how far the camera has moved the base
            std::vector<Ink> buildings;  // as the base and the defence draw them
            std::map<std::string, std::vector<Ink>> pieces;
            for (const Drawable& item : game->shell().stage().scene(0)) {
                const auto* picture = std::get_if<Picture>(&item.what);
                if (!picture) continue;
                if (picture->art.starts_with("base/ground/")) shift = item.pose.at - kCanvas.centre();
                if (picture->art.starts_with("base/enemy/") || picture->art.starts_with("base/lot/"))
                    buildings.push_back(inks.of(item));
                if (c.pieces.contains(picture->art)) pieces[picture->art].push_back(inks.of(item));
            }
            ASSERT_TRUE(shift);
            for (const auto& [art, count] : c.pieces) {
                ASSERT_EQ(pieces[art].size(), count) << art;
                for (const Ink& piece : pieces[art]) {
                    const Point foot = piece.foot();
                    SCOPED_TRACE(art + " standing at " + std::to_string(foot.x) + ", " +
                                 std::to_string(foot.y));
                    EXPECT_TRUE(kCanvas.contains(foot));
                    for (const Kind kind : kBaseKinds) {
                        const Point off = foot - plotOf(kind) - *shift;
                        EXPECT_GE(std::abs(off.x) / kKerb.x + std::abs(off.y) / kKerb.y, 0.999f)
                            << wordFor(kind);
                    }
                    if (c.clearOfBuildings) {
                        for (const Ink& building : buildings) EXPECT_EQ(overlap(piece, building), 0);
                    }
                }
            }
            if (c.apart) {
                ASSERT_GE(buildings.size(), kBaseKinds.size());
                std::vector<Ink> laid = pieces["battle/soldier_down"];
                laid.push_back(pieces["battle/white_flag"].front());
                for (std::size_t one = 0; one < laid.size(); ++one) {
                    const Point foot = laid[one].foot();
                    SCOPED_TRACE(std::string(one + 1 < laid.size() ? "a fallen soldier" : "the white flag") +
                                 " at " + std::to_string(foot.x) + ", " + std::to_string(foot.y));
                    for (std::size_t other = one + 1; other < laid.size(); ++other)
                        EXPECT_EQ(overlap(laid[one], laid[other]), 0) << "and " << other;
                    for (const Ink& building : buildings)
                        EXPECT_EQ(overlap(laid[one], building), 0) << "on a plot's building";
                    for (const Rect& area : kBetweenThePlots) {
                        EXPECT_EQ(inked(laid[one], area.moved(*shift), [](Point) { return true; }), 0)
                            << "on what stands between the plots at " << area.x << ", " << area.y;
                    }
                }
            }
        }
    }
}

TEST_F(BattleTest, ANukeIsSpentAtTheBlastAndConquersThroughAnyShield) {
    arm({nuke}, 3);
    strike(guns);
    game->tick(45);
    EXPECT_TRUE(state().owns(nuke));
    game->tick();
    EXPECT_FALSE(state().owns(nuke));
    EXPECT_EQ(label("attackHeader"), "base");
    for (const Kind kind : kBaseKinds) EXPECT_EQ(slot(kind), kind == nuke ? 1 : 4);
    EXPECT_FALSE(usa().conquered());

    game->tick();
    EXPECT_TRUE(usa().conquered());
    EXPECT_EQ(usa().shield, 3);
    EXPECT_EQ(frame("medals"), 2);
    game->tick(80);
    EXPECT_EQ(frame("attackNuke"), 1);
    EXPECT_TRUE(game->canTap("continBtn1"));
}

// The missile lands and its cloud rises for about a second before the result; the flash is over by then, so
// that the medal comes down over the cloud and nothing but its own veil covers the whole screen. The cloud
// has done rising when the medal comes, and stays with the result as it stands.
TEST_F(BattleTest, TheNukesCloudRisesBeforeTheResultAndStaysInViewAroundTheMedal) {
    const auto seen = [this](const char* art) {
        return std::ranges::any_of(game->shell().stage().scene(0), [art](const Drawable& item) {
            const auto* picture = std::get_if<Picture>(&item.what);
            return picture && picture->art == art && item.pose.opacity > 0;
        });
    };
    const auto cloud = [this] {
        std::vector<Drawable> pieces;
        for (const Drawable& item : game->shell().stage().scene(0)) {
            const auto* picture = std::get_if<Picture>(&item.what);
            if (picture && picture->art.starts_with("battle/mushroom_")) pieces.push_back(item);
        }
        return pieces;
    };
    const auto screenVeils = [this] {
        return std::ranges::count_if(game->shell().stage().scene(0), [](const Drawable& item) {
            const auto* fill = std::get_if<Fill>(&item.what);
            return fill && fill->color.alpha > 0 && item.pose.opacity > 0 &&
                   fill->area.width >= kCanvas.width && fill->area.height >= kCanvas.height;
        });
    };
    arm({nuke}, 0);
    strike(guns);
    int ticks = 0;
    for (; !seen("battle/mushroom_cap") && ticks < 100; ++ticks) {
        EXPECT_TRUE(seen("battle/missile") || ticks < 4) << ticks;
        game->tick();
    }
    EXPECT_FALSE(seen("battle/missile"));
    const int toResult = ticksToResult();
    EXPECT_GE(toResult, 28) << "the cloud rises for about a second before the result";
    EXPECT_LE(toResult, 34);
    EXPECT_TRUE(seen("battle/mushroom_cap"));

    std::vector<Drawable> risen;
    for (int tick = 0; tick < 12; ++tick) {
        SCOPED_TRACE(tick);
        game->tick();
        ASSERT_EQ(frame("medals"), 2);
        EXPECT_TRUE(seen("battle/mushroom_cap"));
        EXPECT_EQ(screenVeils(), 1);
        if (tick == 0) risen = cloud();
        EXPECT_EQ(cloud(), risen) << "the cloud still moves under the medal";
    }
    EXPECT_EQ(risen.size(), 3u);
    game->tick(80);
    ASSERT_EQ(frame("attackNuke"), 1);
    EXPECT_TRUE(seen("battle/mushroom_cap")) << "it stays over the ruins until the player goes on";
    EXPECT_EQ(cloud(), risen);
}

// Whichever weapon won, the medal is open and stands in the middle of the screen 11 ticks after the result
// page comes.
TEST_F(BattleTest, TheMedalArrivesWithTheResultPageAfterEveryWeapon) {
    const auto medalPlace = [this]() -> std::optional<Point> {
        for (const Drawable& item : game->shell().stage().scene(0)) {
            const auto* picture = std::get_if<Picture>(&item.what);
            if (picture && picture->art == "popup/medal" && item.pose.opacity > 0) return item.pose.at;
        }
        return std::nullopt;
    };
    for (const Kind weapon : {infantry, tanks, plane, nuke}) {
        SCOPED_TRACE(wordFor(weapon));
        arm({weapon}, 0);
        raze(Territory::usa, {mine});
        usa().buildings[mine].condition = damaged;
        strike(mine);
        ticksToResult();
        game->tick(11);
        ASSERT_EQ(frame("medals"), 2);
        const auto place = medalPlace();
        ASSERT_TRUE(place);
        EXPECT_NEAR(place->x, 360, 1);
        EXPECT_NEAR(place->y, 540, 1);
    }
}

}  // namespace
}  // namespace reelfront
