/*
 * Drives a bare Stage, without a game, by calling tick, press and release by hand. Handlers add a
 * letter to the story when they run, so one string shows which of them ran, how often and in what
 * order; '!' marks a handler that must not run. The last tests feed FramePacer made-up times, so
 * no real clock is involved.
 */
#include "stage/stage.h"

#include <gmock/gmock.h>

#include "stage/frame_pacer.h"

namespace reelfront {
namespace {

using namespace std::chrono_literals;

class StageTest : public testing::Test {
protected:
    Handler note(char letter) {
        return [this, letter] { story += letter; };
    }
    Button& addButton(Node& parent, char letter, Point at) {
        Button& button = parent.add<Button>(std::string(1, letter), Size{100, 100}).onTap(note(letter));
        button.at(at);
        return button;
    }
    void tap(Point point) {
        stage.press(point);
        stage.release(point);
    }

    Stage stage;
    std::string story;
};

TEST_F(StageTest, HandlersRunInOrderOnceEachAndNewOnesWaitForTheNextTick) {
    stage.nextTick("a", [this] {
        story += 'a';
        stage.nextTick("late", note('l'));
    });
    stage.everyTick("b", note('b'));
    stage.nextTick("c", note('c'));
    // A name already in use keeps its first handler, whether it runs on each tick or once, so
    // neither '!' is told.
    stage.everyTick("b", note('!'));
    stage.nextTick("c", note('!'));

    stage.tick();
    EXPECT_EQ(story, "abc");
    EXPECT_TRUE(stage.awaitsOneShot());
    stage.tick();
    stage.tick();
    // The second tick gives b and then l, the third b alone: the one-shots a, c and late are
    // spent.
    EXPECT_EQ(story, "abcblb");
    EXPECT_FALSE(stage.awaitsOneShot());
}

TEST_F(StageTest, AJumpRunsItsScriptAtOnceEvenOnTheSameFrame) {
    Clip& clip = stage.add<Clip>("clip", 9);
    clip.setLabel("there", 7);
    clip.onFrame(7, note('7'));
    clip.onFrame(2, [&] {
        clip.gotoAndStop("there");
        story += '2';
    });
    // The tick enters frame 2, whose jump runs frame 7's script before its own next line, which
    // gives 72. The second jump, to the frame already shown, adds the last 7.
    clip.play();
    stage.tick();
    clip.gotoAndStop(7);
    stage.tick();
    EXPECT_EQ(story, "727");
    EXPECT_EQ(clip.label(), "there");
    EXPECT_THROW(clip.gotoAndStop("nowhere"), std::out_of_range);
}

TEST_F(StageTest, AChildStartedByItsParentKeepsStepAndClipsComeToRestOnFrameOne) {
    Clip& parent = stage.add<Clip>("parent", 5);
    Clip& child = parent.add<Clip>("child", 9);
    child.gotoAndPlay(6);
    // The child has to stay on 2 for the rest of this tick; one more step in it would leave it a
    // frame ahead of its parent.
    parent.onFrame(2, [&] { child.gotoAndPlay(2); });
    parent.play();
    for (int frame = 2; frame <= 5; ++frame) {
        stage.tick();
        EXPECT_EQ(parent.frame(), frame);
        EXPECT_EQ(child.frame(), frame);
    }
    stage.tick();
    EXPECT_EQ(parent.frame(), 1);
    EXPECT_FALSE(parent.playing());
}

TEST_F(StageTest, ADiscardedScreenFinishesItsHandlerButRunsNoOther) {
    Clip& screen = stage.add<Clip>("screen", 3);
    screen.nextTick("leave", [&] {
        stage.discard(screen);
        // The screen is still read after its discard, so it must outlive the handler that is
        // running.
        story += screen.name();
    });
    screen.nextTick("pending", note('!'));
    screen.add().everyTick("child", note('!'));
    screen.onFrame(2, note('!'));
    screen.play();
    stage.tick();
    stage.tick();
    EXPECT_EQ(story, "screen");

    Button& held = addButton(stage, '!', {100, 100});
    stage.press({100, 100});
    stage.discard(held);
    stage.tick();
    stage.release({100, 100});
    EXPECT_EQ(story, "screen");
}

TEST_F(StageTest, TheTopmostShownThingTakesTheTap) {
    addButton(stage, 'a', {100, 100});
    Button& upper = addButton(stage, 'b', {150, 100});
    Clip& popup = stage.add<Clip>("popup", 2);
    // The barrier covers the canvas but for a hole from x 0 to 70, so the tap at 120 is stopped
    // while the one at 60 still gets through to a.
    popup.during(2).add<Barrier>(kCanvas, Rect{0, 0, 70, 200});

    tap({120, 100});
    upper.setVisible(false);
    tap({120, 100});
    popup.gotoAndStop(2);
    tap({120, 100});
    tap({60, 100});
    EXPECT_EQ(story, "baa");
    EXPECT_THAT(stage.reachableButtons(), testing::IsEmpty());
}

TEST_F(StageTest, APressActsAtOnceAndATapNeedsItsReleaseOnTheButton) {
    addButton(stage, '!', {100, 100}).onPress(note('p')).onTap(note('t'));
    stage.press({100, 100});
    EXPECT_EQ(story, "p");
    stage.release({400, 400});
    stage.release({100, 100});
    tap({100, 100});
    EXPECT_EQ(story, "ppt");
}

TEST_F(StageTest, APathFindsWhatIsOnScreenFirst) {
    Node& open = stage.add("open");
    Node& wanted = open.add().add("yes");
    Node& closed = stage.add("closed");
    Node& hidden = closed.add("yes");
    closed.setVisible(false);
    EXPECT_EQ(stage.find("yes"), &wanted);
    EXPECT_EQ(stage.find("closed.yes"), &hidden);
    EXPECT_EQ(stage.find("yes.open"), nullptr);
    EXPECT_EQ(stage.find(""), nullptr);

    // Looking among what is shown gives the same answer, or none where only a hidden node matches.
    EXPECT_EQ(stage.findShown("yes"), &wanted);
    EXPECT_EQ(stage.findShown("closed.yes"), nullptr);
    open.setVisible(false);
    EXPECT_EQ(stage.findShown("yes"), nullptr);
    EXPECT_EQ(open.findShown("yes"), nullptr);
}

TEST(FramePacerTest, TicksThirtyTimesASecondAtAnyDisplayRateHurriedOrNot) {
    for (const int hertz : {50, 60, 144}) {
        for (const bool hurried : {false, true}) {
            FramePacer pacer({});
            int ticks = 0;
            for (int frame = 0; frame < 10 * hertz; ++frame) {
                // The time is worked out afresh from the frame number, so rounding does not add up
                // over the ten seconds.
                ticks += pacer.takeTick(FramePacer::Time(1'000'000'000ns * frame / hertz), hurried);
            }
            EXPECT_NEAR(ticks, 300, 1) << hertz;
        }
    }
}

TEST(FramePacerTest, AStallIsNotMadeUpFor) {
    FramePacer pacer({});
    const FramePacer::Time late(5s);
    EXPECT_TRUE(pacer.takeTick(late, false));
    // A tick lasts 33.3 ms, counted from the late one, so 30 ms is too soon for another, and 25 ms
    // is 0.75 of the way.
    EXPECT_FALSE(pacer.takeTick(late + 30ms, false));
    EXPECT_NEAR(pacer.blend(late + 25ms), 0.75, 0.01);
}

}  // namespace
}  // namespace reelfront
