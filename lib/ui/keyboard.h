// Keys, questions and tunes. The screen is brought up to date before every wait.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/dos_error.h"
#include "platform/keys.h"
#include "platform/screen.h"

// The next key, or nothing when input has ended: for a program that then has more to do.
std::optional<int> ReadKey();

// The next key. When input has ended the program ends, with errorlevel 0 and nothing saved.
int WaitKey();

// The same, but keys typed ahead do not count.
int GetKey();

// The key that is waiting, or 0; it stays for the next read.
int PeekKey();

// Whether Shift was held with the key read last.
bool ShiftPressed();

// A line as the terminal edits it, ended by Enter. When input ends first, error 62; when a read
// fails, its error.
Result<std::string> ReadLine();

// One step of a question: shows the prompt and the answer, and gives the key, a letter as its
// capital. Y and N become the answer.
int AskYesNo(char& answer, std::string_view prompt, int row, int column, Attribute attribute,
             Attribute highlight);

// Tunes 1, 2 and 3. A terminal has one bell for all of them.
enum class Tune { Refusal = 1, Attention = 2, Mistake = 3 };
void PlayTune(Tune tune);

// A tick of the PC's timer is about 55 ms.
void DelayTicks(int ticks);
