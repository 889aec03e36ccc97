/*
 * Builds the editor's four pages as labels, fields and an optional extra paint step. Fields are
 * bound to members of the caller's configuration or upgrade rules, so accepting an entry changes
 * that object in memory, and nothing here writes to disk. The closures keep references to the
 * configuration, settings and form, so these must outlive the page and stay where they are. Small
 * tables supply the repeated fields, and the order in which fields are added matters because links
 * between them go by number.
 */
#include "shell/config/pages.h"

#include "lib/text/strings.h"
#include "shell/config/config_fields.h"

namespace shell {
namespace {

constexpr int kBadNewDays = 394, kLevelNotRaised = 315;

// Read both by PaintSamples, which prints the number, and by GeneralPage, which makes the field
// that changes it, so the two agree on the place.
const struct {
  Place place;
  int help;
  Le<int16_t> ConfigRecord::*colour;
} kColours[] = {
    {{17, 30}, 277, &ConfigRecord::frameColour},   {{17, 70}, 278, &ConfigRecord::textColour},
    {{18, 30}, 279, &ConfigRecord::inputColour},   {{18, 70}, 280, &ConfigRecord::labelColour},
    {{20, 30}, 281, &ConfigRecord::headerColourA}, {{20, 70}, 282, &ConfigRecord::headerColourB},
    {{21, 30}, 283, &ConfigRecord::headerColourC}, {{21, 70}, 284, &ConfigRecord::headerColourD},
};

// The position in this list is the stored header type, so a sample put in anywhere but at the end
// would change what saved numbers mean.
constexpr std::array kHeaderSamples = {"───", "┌─┘", "═══", "╔═╝", "┌··", "╓─╜", "╒═╛"};

// `shown` shows the values of the page again, the new sample among them.
Field HeaderType(Place place, Help help, ConfigRecord& config, const std::function<void()>& shown) {
  // The setter keeps its own copy of `shown`, because the std::function passed in may be a
  // temporary that is gone before the field is used. It stores first, so that the repaint finds
  // the new type.
  const NumberBinding type([&config] { return config.headerType; },
                           [&config, shown](int64_t chosen) {
                             config.headerType = chosen;
                             shown();
                           });
  // A stored type without a sample, such as 7, has no text in the list and is shown as its number.
  ChoiceRules rules{.unknown = Fit(Decimal(config.headerType), 3), .storesAtOnce = true};
  for (int n = 0; n < std::ssize(kHeaderSamples); ++n) rules.texts.push_back(Pad(Decimal(n), 3));
  return Selector(place, help, type, rules);
}

void PaintSamples(const ConfigRecord& config) {
  // As a size_t a negative type becomes a huge number, so the one comparison below guards both
  // ends of the array.
  const size_t type = config.headerType;
  if (type < kHeaderSamples.size()) PrintAt(kHeaderSamples[type], 11, 73, config.textColour);
  for (const auto& [place, help, colour] : kColours) {
    // The trailing space wipes the digit left over when a number gets one digit shorter, as when 7
    // replaces 15.
    PrintAt(Decimal(config.*colour) + ' ', place.row, place.column, config.*colour);
  }
}

constexpr int kFirstRuleRow = 5;

// One rule's cells in field order. ruleLevel has to stay first with newLevel right after it, since
// changing the first can clear the second.
const struct {
  int column, help, ruleNumberColumn;
  Le<int32_t> UpgradeRule::*cell;
} kRuleColumns[] = {
    {7, 313, 62, &UpgradeRule::ruleLevel},      {16, 395, 60, &UpgradeRule::newLevel},
    {25, 316, 64, &UpgradeRule::kbUploadedMin}, {36, 317, 67, &UpgradeRule::messagesMin},
    {47, 318, 68, &UpgradeRule::filePointsMin}, {57, 319, 71, &UpgradeRule::callsMin},
    {69, 320, 65, &UpgradeRule::counter38Min},
};

// The rise must be strict: with a rule level of 50, 51 passes and 50 does not. A rule level of 0
// sets no bound.
bool Allows(const UpgradeRule& rule, int64_t newLevel) {
  return rule.ruleLevel == 0 || newLevel > rule.ruleLevel;
}

// A new level that would no longer be a rise is taken away: its cell comes next, but can be
// skipped, and at 0 the rule moves nobody.
NumberBinding RuleLevel(UpgradeRule& rule) {
  return {[&rule] { return rule.ruleLevel; },
          [&rule](int64_t level) {
            // Stored before the test, since Allows reads the level from the rule. With a new level
            // of 20, raising the rule level from 10 to 15 keeps the 20, while raising it to 30
            // clears it.
            rule.ruleLevel = level;
            if (!Allows(rule, rule.newLevel)) rule.newLevel = 0;
          }};
}

// Appends one rule's row of cells. The bindings and the approval hold a reference to the rule
// itself, so the rules must not be moved or replaced while the page is in use.
void AddRuleFields(std::vector<Field>& fields, UpgradeRule& rule, int index, const Form& form) {
  for (const auto& [column, help, ruleNumberColumn, cell] : kRuleColumns) {
    // Five digits could spell 99999, so the upper limit is needed besides the width.
    NumberRules rules{.digits = 5, .max = 65000, .refusal = kAbove65000};
    rules.style = [](const std::string& text) { return PadLeft(text, 5); };
    // Only the new level is checked against another cell. The refusal is sounded and explained
    // here, and false keeps the entry from being stored.
    if (cell == &UpgradeRule::newLevel) {
      rules.approve = [&rule, &form](int64_t level) {
        if (Allows(rule, level)) return true;
        PlayTune(Tune::Refusal);
        form.showHelp({kLevelNotRaised});
        return false;
      };
    }
    // The rule level goes through RuleLevel for its side effect on the new level; the other cells
    // are bound straight to the record.
    const auto value = cell == &UpgradeRule::ruleLevel ? RuleLevel(rule) : rule.*cell;
    fields.push_back(Number({kFirstRuleRow + index, column},
                            {help, Decimal(index + 1) + ']', ruleNumberColumn}, value, rules));
  }
}

// In place of the table, which would show zeros and invite saving them.
Field UnreadableRules(DosError error) {
  // A field with nothing to edit: it waits for a key and hands it to the form, so the sysop can
  // still leave the page.
  return {
      {kFirstRuleRow, 3},
      {.text = "Repair UPGRADE.DAT, or delete it to start without rules. PgUp/PgDn: other pages"},
      [error] { return "UPGRADE.DAT cannot be read: " + ErrorText(error); },
      [](Form& form, const Field& field) { return form.Obey(WaitKey(), field, form.singleKeys); }};
}

}  // namespace

Page GeneralPage(ConfigRecord& config, const Form& form, const std::function<void()>& redraw) {
  // These choices show the page's stored values again as they store, so that a text typed and
  // left unstored in another field does not stay on the screen as if it were stored.
  const auto showValues = [&config, &form] {
    ShowValues(form);
    PaintSamples(config);
  };
  // Holds a copy of showValues, so nothing refers to this function's locals after it returns. It
  // answers kAccept, so that Enter still takes the choice.
  const auto showingValues = [showValues] {
    showValues();
    return kAccept;
  };
  // The left column comes first and then the right, both with rows 3 to 15 in the same order. The
  // pairing below depends on the halves being equally long.
  std::vector<Field> fields = {
      YesNo({3, 30}, {250}, Bit(WritesCdromHeaders, config)),
      YesNo({4, 30}, {251}, Bit(ListsCdromAreas, config)),
      YesNo({5, 30}, {252}, Bit(WritesLists, config)),
      Selector({6, 30}, {253}, Bit(PutsMonthFirst, config), {{"DMY", "MDY"}})
          .On(kEnter, showingValues),
      YesNo({7, 30}, {254}, Bit(HeadersShowDownloads, config)),
      HoldingFocus(Count({8, 30}, {255}, config.maxSecurity,
                         {.digits = 5, .max = 65000, .refusal = kAbove65000})),
      ListName({9, 30}, {256}, config.newFilesName, config, form),
      ListName({10, 30}, {258}, config.allFilesName, config, form),
      HoldingFocus(Count({11, 30}, {259}, config.newDays,
                         {.digits = 3, .min = 1, .max = 255, .refusal = kBadNewDays})),
      YesNo({12, 30}, {260}, Bit(ListsOfflineFiles, config)),
      YesNo({13, 30}, {261}, Bit(UpgradesUsers, config)),
      Count({14, 30}, {262}, config.cleanMinAge, {.digits = 4}),
      YesNo({15, 30}, {263}, Bit(SavesWithoutAsking, config)),

      YesNo({3, 70}, {264}, Bit(HeadersShowSecurity, config)),
      YesNo({4, 70}, {265}, Bit(WritesTodaysDownloads, config)),
      YesNo({5, 70}, {266}, Bit(WritesMostDownloaded, config)),
      YesNo({6, 70}, {267}, Bit(WritesOverview, config)),
      YesNo({7, 70}, {268}, Bit(WritesDiskSpace, config)),
      YesNo({8, 70}, {269}, Bit(SpareSwitchA, config)),
      YesNo({9, 70}, {270}, Bit(WritesDebugLog, config)),
      YesNo({10, 70}, {271}, Bit(SpareSwitchB, config)),
      HeaderType({11, 70}, {272}, config, showValues),
      YesNo({12, 70}, {273}, Bit(WrapsDescriptions, config)),
      YesNo({13, 70}, {274}, Bit(WritesUndescribedList, config)),
      Selector({14, 70}, {275}, Bit(CleanUpDeletes, config), {{"Move  ", "Delete"}})
          .On(kEnter, showingValues),
      Count({15, 70}, {276}, config.cleanMaxDownloads, {.digits = 2}),
  };
  // Counted before the colours are added, which have no partner. With 26 fields, n = 0 is linked
  // to field 14, across on row 3, and n = 13 wraps round to (13 + 13) % 26 + 1 = 1.
  const int count = fields.size();
  for (int n = 0; n < count; ++n) {
    fields[n] = std::move(fields[n]).Across((n + count / 2) % count + 1);
  }
  for (const auto& [place, help, colour] : kColours) {
    fields.push_back(ColourChoice(place, {help}, config.*colour, redraw));
  }
  return {"[General]", {{333, 351, 3, 3}}, fields, [&config] { PaintSamples(config); }};
}

Page PathsPage(ConfigRecord& config, const Form& form) {
  // A function rather than a text, so that a blank entry takes the product directory as it is
  // then, even if it was edited after the page was built.
  const DirectoryRules orProductDir{.fallback = [&config] { return config.productDir.Text(); }};
  const std::vector<Field> fields = {
      Text({4, 3}, {285}, config.missingDescText, {.width = 50}),
      Directory(
          {6, 3}, {286}, config.productDir, form,
          {.blankRefusal = 287, .expectedFile = "ORVANTA.EXE", .expectedName = "Orvanta program"}),
      Directory({8, 3}, {289}, config.hostDir, form,
                {.blankRefusal = 290,
                 .expectedFile = "CONSTANT.EZY",
                 .expectedName = "Ezycom's CONSTANT.EZY"}),
      Directory({10, 3}, {292}, config.headerTextDir, form, orProductDir),
      BannerFile({12, 3}, {293}, config.bannerFile),
      Directory({14, 3}, {294}, config.logDir, form, {.blankRefusal = 295}),
      Directory({16, 3}, {296}, config.screensDir, form, orProductDir),
      HeaderStyle({18, 3}, {297}, config.headerStyle, form),
      Directory({20, 3}, {299}, config.cleanMoveDir, form, {.blankRefusal = 300}),
  };
  return {"[Paths]", {{353, 369, 3, 3}}, fields};
}

Page ListsPage(ConfigRecord& config, const Form& form) {
  std::vector<Field> fields;
  // Help 302 is missing from this list because the letters fields of all six lists share it.
  for (int n = 0; int help : {301, 303, 304, 305, 306, 307}) {
    GroupListSetting& list = config.groupLists[n];
    // n moves on here, so the list has to be picked first: help 303 goes with groupLists[1] on row
    // 4.
    const int row = 3 + n++;
    fields.push_back(ListName({row, 30}, {help}, list.name, config, form, Needed::No));
    fields.push_back(GroupLetters({row, 52}, {302}, list.letters, "*"));
  }
  const std::vector<Field> others = {
      GroupLetters({10, 30}, {308}, config.allGroups, ""),
      Text({11, 30}, {309}, config.missingText, {.width = 16, .style = InCells(20)}),
      OptionalName({13, 30}, {310}, config.newsName, 8),
      Count({14, 30}, {311}, config.newsKeepDays, {.digits = 3}),
      Selector({16, 30}, {312}, Bit(SpareBlockSwitch, config),
               {.texts = {"█", "■"}, .storesAtOnce = true}),
      YesNo({17, 30}, {555}, Bit(WritesAreaStats, config))
          .On(kUp, JumpTo(1))
          .On(kShiftTab, JumpTo(1)),
  };
  // Added after the twelve list fields, so that the field order runs down the page.
  fields.insert(fields.end(), others.begin(), others.end());
  return {"[Lists/Misc]", {{371, 385, 3, 3}}, fields};
}

Page UpgradePage(Settings& settings, const Form& form) {
  Page page{.labels = {{389, 389, 3, 3}, {390, 393, 17, 3}}};
  // Returning here keeps everything below, the paint step included, from reaching for rules that
  // were never loaded.
  if (!settings.rules) {
    page.fields = {UnreadableRules(settings.rules.Error())};
    return page;
  }
  for (int index = 0; UpgradeRule & rule : *settings.rules) {
    AddRuleFields(page.fields, rule, index++, form);
  }
  // The first field is the first rule's level. The target comes from the table's size, so it
  // follows when a column is added.
  for (int key : {kUp, kShiftTab}) page.fields[0].keys[key] = JumpTo(std::ssize(kRuleColumns));
  page.paintExtras = [&settings] {
    for (int index = 0; index < std::ssize(*settings.rules); ++index) {
      PrintAt(FormatUsing(index, "##"), kFirstRuleRow + index, 3, settings.config.frameColour);
    }
  };
  return page;
}

}  // namespace shell
