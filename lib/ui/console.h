// Printing at the cursor.
//
// A program prints in the terminal's normal flow until it first paints a cell, places the cursor or
// sets a text window; from then on its lines scroll on the screen of cells. When output is
// redirected, every line that a batch program prints is written out, and nothing that it paints.
#pragma once

#include <string_view>

#include "platform/terminal.h"

void StartConsole(Role role);

void SetColour(Attribute attribute);
void Print(std::string_view text);
void PrintLine(std::string_view text = {});

inline void PrintIn(Attribute attribute, std::string_view text) {
  SetColour(attribute);
  Print(text);
}

// Blanks up to the column; a line that is already past it is ended first.
void PrintToColumn(int column);

// Blanks all cells in the current colour, and takes the cursor to the top of the text window.
void ClearScreen();

// The rows in which printed lines scroll; the cursor goes to the first.
void SetTextWindow(int top, int bottom);
void ResetTextWindow();

void Locate(int row, int column);
void SetCursorShape(CursorShape shape);
Cursor CursorPosition();

// PrintAt for a text that the reader of redirected output must not miss.
void PrintMessageAt(std::string_view text, int row, int column, Attribute attribute);

// The cells, to paint on.
Screen& Canvas();

// The terminal follows the cells whenever a key is awaited, and a batch program's several times a
// second. Before a long wait for anything else, call this.
void ShowScreen();

// Back to the normal flow, at the start of a line and in the usual colour.
void LeaveScreen();
