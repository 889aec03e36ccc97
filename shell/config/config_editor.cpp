/*
 * Runs a full-screen form of four pages over one set of settings held in memory. Run builds a
 * page, draws it and hands its fields to RunForm; a command that gives kLeave ends that form, and
 * the loop then either builds the page that pageNumber_ names or stops because done_ is set.
 * Commands that give kResume go on with the same form. Changes on the pages and in the names box
 * raise one unsaved flag, which decides whether Esc has anything to save or ask about.
 */
#include "shell/config/config_editor.h"

#include "shell/config/pages.h"
#include "shell/widgets/form_fields.h"

namespace shell {
namespace {

constexpr int kPages = 4;
constexpr Rect kFrame{1, 1, 23, kScreenColumns};

void ShowConfigHelp(std::string_view productDir) {
  const LanguageFile language(productDir, CallSite{4});
  const Popup page({1, 1, kStatusRow, kScreenColumns}, BoxStyle::Single, Yellow, White);
  ShowLines(language, {396, 417, 2, 3}, White, CallSite{13});
  WaitKey();
}

// Gives the key.
int AskSaveQuestion() {
  constexpr Attribute kBox = Colours(Yellow, Red);
  PlayTune(Tune::Attention);
  const Popup box({10, 28, 14, 53}, BoxStyle::Single, kBox);
  PrintAt("Save Changes (Y/N)?", 12, 30, kBox);
  PrintAt(" Y", 12, 49, Colours(White, Red));
  return WaitKey();
}

// The box of the two names that no page has room for.
void EditNames(ConfigRecord& config, const Form& page) {
  const Popup box({10, 12, 13, 69}, BoxStyle::Double, config.frameColour, config.textColour);
  PrintAt("Board name", 11, 14, config.labelColour);
  PrintAt("Sysop name", 12, 14, config.labelColour);
  const auto help = [](std::string text) { return Help{0, text + " Enter stores, Esc closes"}; };
  // The page's noteChange is passed on, so a name changed here counts as unsaved just like a
  // change on the page itself.
  Form form{.fields = {Text({11, 27}, help("The board's name, for the area headers and screens."),
                            config.bbsName, {.width = 40}),
                       Text({12, 27}, help("Your name, as View > Configuration shows it."),
                            config.sysopName, {.width = 35})},
            .valueColour = page.valueColour,
            .focusColour = page.focusColour,
            .keys = {{kEnter, kAccept}, {kEsc, kLeave}},
            .showHelp = page.showHelp,
            .noteChange = page.noteChange,
            .endsAfterLastField = true};
  // Of two fields, the previous one is always the other.
  for (int key : {kUp, kDown, kTab, kShiftTab}) form.keys[key] = kPrevious;
  ShowValues(form);
  RunForm(form);
}

class Editor {
 public:
  explicit Editor(std::string_view productDir)
      : productDir_(productDir), settings_(productDir), language_(productDir, CallSite{5}) {
    // These commands and the callbacks below hold `this`, so an Editor must stay where it was
    // built: a copy's form would still act on the first one.
    form_.keys = {
        {kEnter, kAccept},
        {kDown, kNext},
        {kTab, kNext},
        {kUp, kPrevious},
        {kShiftTab, kPrevious},
        {kPgDn, [this] { return TurnPage(1); }},
        {kPgUp, [this] { return TurnPage(-1); }},
        {kF1, Resuming([this] { ShowConfigHelp(productDir_); })},
        {kF2, Resuming([this] { EditNames(settings_.config, form_); })},
        {kF10, Resuming([this] { SaveAndContinue(); })},
        {kEsc, [this] { return AskSaveConfig(); }},
    };
    form_.typedKeys = {{kOtherKey, kAccept}};
    form_.showHelp = [this](const Help& help) { ShowConfigLine(help); };
    form_.noteChange = [this] { NoteChange(); };
  }

  void Run() {
    while (!done_) {
      // Stored before the drawing, which takes the name, labels and extras from page_ and the
      // values from form_.
      page_ = MakePage();
      form_.fields = page_.fields;
      DrawConfigPage();
      RunForm(form_);
    }
  }

 private:
  // Wraps an action that has no result of its own, so that the form carries on where it was.
  static Command Resuming(std::function<void()> action) {
    return [action] {
      action();
      return kResume;
    };
  }

  // Page 1 alone gets a way to redraw the whole page from within a field. The default case is page
  // 4, as TurnPage keeps the number between 1 and 4.
  Page MakePage() {
    switch (pageNumber_) {
      case 1: return GeneralPage(settings_.config, form_, [this] { DrawConfigPage(); });
      case 2: return PathsPage(settings_.config, form_);
      case 3: return ListsPage(settings_.config, form_);
      default: return UpgradePage(settings_, form_);
    }
  }

  void DrawConfigPage() {
    const ConfigRecord& config = settings_.config;
    // Taken from the config at each drawing, so a colour changed on a page shows as soon as the
    // page is redrawn.
    form_.valueColour = config.textColour;
    form_.focusColour = config.inputColour;
    BlankScreen();
    DrawWindow(kFrame, BoxStyle::Single, config.frameColour, config.textColour);
    MarkFrame(page_.name, kFrame.top, 2);
    MarkFrame("[Orvanta Configuration Editor]", kFrame.top, 25);
    MarkFrame("[v1.00ß]", kFrame.top, 72);
    MarkFrame("[Esc-Save & Exit, F1=Help, F10=Save & Continue]", kFrame.bottom, 2);
    MarkFrame("[Page " + Decimal(pageNumber_) + ']', kFrame.bottom, 72);
    for (LineBlock labels : page_.labels) {
      ShowLines(language_, labels, config.labelColour, CallSite{43});
    }
    ShowValues(form_);
    page_.paintExtras();
  }

  void MarkFrame(std::string_view text, int row, int column) const {
    PrintAt(text, row, column, settings_.config.frameColour);
  }

  void ShowConfigLine(const Help& help) const {
    constexpr Attribute kStatus = Colours(Black, LightGrey);
    ClearBox({kStatusRow, 1, kStatusRow, kScreenColumns}, kStatus);
    if (help.line) PrintAt(language_.Line(help.line, CallSite{1879}), kStatusRow, 1, kStatus);
    PrintAt(help.text, kStatusRow, help.column, kStatus);
  }

  void NoteChange() {
    unsaved_ = true;
    // Seven cells of plain frame, exactly covering the "[Saved]" that SaveAndContinue puts at the
    // same column.
    MarkFrame("───────", kFrame.bottom, 64);
  }

  Step TurnPage(int by) {
    // Wraps round at both ends: from page 1 back is (0 - 1 + 4) % 4 + 1 = 4, and from page 4 on is
    // (3 + 1 + 4) % 4 + 1 = 1. Without the added kPages the first would be -1 % 4 + 1 = 0, which
    // is no page.
    pageNumber_ = (pageNumber_ - 1 + by + kPages) % kPages + 1;
    return kLeave;
  }

  void SaveAndContinue() {
    settings_.SaveConfig(CallSite{1629});
    unsaved_ = false;
    MarkFrame("[Saved]", kFrame.bottom, 64);
  }

  // With nothing unsaved it leaves at once. Otherwise it saves unasked if the config says so, or
  // asks: Esc goes back to the form, Enter or Y saves, and any other key leaves with the changes
  // unwritten.
  Step AskSaveConfig() {
    ShowConfigLine({});
    if (unsaved_ && SavesWithoutAsking(settings_.config)) {
      settings_.SaveConfig(CallSite{324});
    } else if (unsaved_) {
      const int key = AskSaveQuestion();
      if (key == kEsc) return kResume;
      if (key == kEnter || key == 'Y' || key == 'y') settings_.SaveConfig(CallSite{311});
    }
    done_ = true;
    return kLeave;
  }

  // Only a view, so the caller's string has to outlive the editor.
  std::string_view productDir_;
  Settings settings_;
  LanguageFile language_;
  Form form_;
  Page page_;
  int pageNumber_ = 1;
  bool unsaved_ = false, done_ = false;
};

}  // namespace

void ConfigEditor(std::string_view productDir) { Editor(productDir).Run(); }

}  // namespace shell
