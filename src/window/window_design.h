#pragma once

// Sizes of the window's design at 100 %, in pixels.
constexpr int PanelWidth = 800;
constexpr int PanelHeight = 550;
constexpr int CellWidth = 50;
constexpr int CellHeight = 30;
// Character heights: the form text of the design, the status line (three
// lines of it fit its height: the sentence of a step with its reasons), the
// guide window.
constexpr int FormTextHeight = 11;
constexpr int HintTextHeight = 12;
constexpr int HintHeight = 52;
constexpr int HelpTextHeight = 13;
