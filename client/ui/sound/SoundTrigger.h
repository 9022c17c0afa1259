#pragma once
// Which pointer event of a control plays its sound.
enum class SoundTrigger { OnPointerDown = 0, OnPointerUp = 1, OnPointerClick = 2 };
