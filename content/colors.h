#pragma once
#include <QColor>

// Colours in the tables are written as 0x00BBGGRR in decimal: red in the low byte.
QColor bgr(int value);

namespace Colors {
constexpr int WindowGrey = 3355443;
constexpr int DarkBlue = 9195570;
constexpr int Crimson = 3277005;
constexpr int MidBlue = 11232830;
constexpr int White = 16777215;
constexpr int Black = 0;
constexpr int Silver = 12632256;
constexpr int Teal = 10066176;
constexpr int Yellow = 65535;
constexpr int Navy = 8388608;
constexpr int Red = 255;
}
