#pragma once
// The first window of each prediction method, as the environment window
// opens it.
void openPartCountMethod();
void openPartStressMethod();
