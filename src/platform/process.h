// Settings of the whole process. Every program that runs the game calls this first.
#pragma once

namespace reelfront {

void prepareProcess();

}  // namespace reelfront
