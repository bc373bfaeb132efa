// The fake window of headless play at full speed: the quiet sound-and-timer side
// (state/quiet_window.h) over no pictures. The tests' window with the view's real pictures is
// RecordingWindow (fixtures.h).
#pragma once

#include "state/quiet_window.h"

namespace testing_support {

using HeadlessWindow = TQuietWindow<TNullPictures>;

}  // namespace testing_support
