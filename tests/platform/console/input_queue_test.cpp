#include "platform/console/input_queue.h"

#include <gtest/gtest.h>

namespace qelvor {
namespace {

InputEvent Mouse(MouseEvent::Kind kind, MouseButton button, int row, int column) {
  return InputEvent::Mouse(MouseEvent{kind, button, row, column});
}
using K = MouseEvent::Kind;
using B = MouseButton;

TEST(InputQueue, ClickThatCameAndWentCountsAsDownOnce) {
  InputQueue q;
  q.Push(Mouse(K::Move, B::None, 4, 10));
  q.Push(Mouse(K::Press, B::Left, 5, 12));
  q.Push(Mouse(K::Release, B::Left, 5, 12));
  q.Push(Mouse(K::Move, B::None, 9, 30));
  EXPECT_EQ(q.ReadKey(), "");  // stops at the press
  EXPECT_EQ(q.Row(), 5);
  EXPECT_EQ(q.Column(), 12);
  EXPECT_EQ(q.Presses(false), 1);
  EXPECT_EQ(q.Presses(false), 0);
  EXPECT_EQ(q.ReadKey(), "");  // the release and the motion
  EXPECT_EQ(q.Row(), 9);
  MouseButtons b = q.ButtonState();
  EXPECT_TRUE(b.left);
  EXPECT_FALSE(b.right);
  b = q.ButtonState();
  EXPECT_FALSE(b.left);
}

TEST(InputQueue, HeldButtonStaysDownUntilReleased) {
  InputQueue q;
  q.Push(Mouse(K::Press, B::Right, 3, 3));
  q.ReadKey();
  EXPECT_TRUE(q.ButtonState().right);
  EXPECT_TRUE(q.ButtonState().right);
  q.Push(Mouse(K::Release, B::Right, 3, 3));
  q.ReadKey();
  EXPECT_FALSE(q.ButtonState().right);
  EXPECT_EQ(q.Presses(true), 1);
}

TEST(InputQueue, AnEndedClickIsForgottenAndAHeldOneKept) {
  InputQueue q;
  q.Push(Mouse(K::Press, B::Left, 5, 12));
  q.Push(Mouse(K::Release, B::Left, 5, 12));
  q.ReadKey();
  q.ReadKey();  // read by a wait that does not ask for the mouse
  q.ForgetEndedClicks();
  EXPECT_FALSE(q.ButtonState().left);
  EXPECT_EQ(q.Presses(false), 0);

  q.Push(Mouse(K::Press, B::Left, 7, 7));
  q.ReadKey();
  EXPECT_FALSE(q.ButtonHeldSinceReported());  // not reported yet
  q.ForgetEndedClicks();
  EXPECT_TRUE(q.ButtonState().left);
  EXPECT_TRUE(q.ButtonHeldSinceReported());
  q.Push(Mouse(K::Release, B::Left, 7, 7));
  q.ReadKey();
  EXPECT_FALSE(q.ButtonHeldSinceReported());
  // The right button too: a wait gives it the time of a click to come up.
  q.Push(Mouse(K::Press, B::Right, 7, 7));
  q.ReadKey();
  q.ButtonState();
  EXPECT_TRUE(q.ButtonHeldSinceReported());
}

TEST(InputQueue, KeysAndClicksKeepTheirOrder) {
  InputQueue q;
  q.Push(InputEvent::Key("Z"));
  q.Push(Mouse(K::Press, B::Left, 7, 7));
  q.Push(InputEvent::Key("\r"));
  EXPECT_EQ(q.ReadKey(), "Z");
  EXPECT_FALSE(q.ButtonState().left);  // the click comes after the key
  EXPECT_EQ(q.ReadKey(), "");
  EXPECT_TRUE(q.ButtonState().left);
  EXPECT_EQ(q.ReadKey(), "\r");
  EXPECT_TRUE(q.Empty());
}

TEST(InputQueue, PositionSetAndClamped) {
  InputQueue q;
  q.SetPosition(21, 25);
  EXPECT_EQ(q.Row(), 21);
  EXPECT_EQ(q.Column(), 25);
  // A terminal larger than the screen reports cells beyond it.
  q.Push(Mouse(K::Move, B::None, 40, 120));
  q.ReadKey();
  EXPECT_EQ(q.Row(), 25);
  EXPECT_EQ(q.Column(), 80);
}

TEST(InputQueue, MotionIsCoalescedAndMiddleButtonIgnored) {
  InputQueue q;
  for (int i = 1; i <= 1000; ++i) q.Push(Mouse(K::Move, B::None, 1 + i % 25, 1 + i % 80));
  q.Push(Mouse(K::Press, B::Middle, 2, 2));
  EXPECT_EQ(q.ReadKey(), "");
  EXPECT_TRUE(q.Empty());
  EXPECT_EQ(q.Row(), 2);
  const MouseButtons b = q.ButtonState();
  EXPECT_FALSE(b.left || b.right);
  EXPECT_EQ(q.Presses(false) + q.Presses(true), 0);
}

TEST(InputQueue, ClickHandedOverToAnotherProgramLeavesNoTrace) {
  // The program started on the press: the release reaches it after its
  // wait put the pointer at 21, 25, and must not move it back.
  InputQueue child;
  child.SetPosition(21, 25);
  child.Push(Mouse(K::Release, B::Left, 15, 40));
  EXPECT_EQ(child.ReadKey(), "");
  EXPECT_EQ(child.Row(), 21);
  EXPECT_EQ(child.Column(), 25);
  EXPECT_FALSE(child.ButtonState().left);
  // The program that handed the terminal over saw the press, never the
  // release.
  InputQueue parent;
  parent.Push(Mouse(K::Press, B::Left, 15, 40));
  parent.ReadKey();
  parent.ButtonState();
  parent.ReleaseButtons();
  EXPECT_FALSE(parent.ButtonState().left);
}

}  // namespace
}  // namespace qelvor
