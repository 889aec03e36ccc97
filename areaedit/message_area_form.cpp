/*
 * Lays out the message area form, 31 fields bound straight to the caller's MessageAreaRecord.
 * MessageAreaForm sets up the shared commands and rules, then the fields; ShowMessageAreaFields
 * paints such a form and EditMessageArea runs one. The seen-by and export lists are not fields:
 * they have editors of their own, opened by F8 and, on the first field, by F10, after which
 * ShowSummaries paints their state anew. Saving the record is left to the caller.
 */
#include "areaedit/message_area_form.h"

#include "areaedit/area_form.h"
#include "lib/text/strings.h"

namespace areaedit {
namespace {

using namespace shell;

// Field 31 belongs only to local and Allmail areas, so 30 is the last field that each area has.
// The JumpTo(30) calls below name the same field as a plain number and must be kept in step.
constexpr int kEndField = 30, kLevelTooHigh = 314;

void ShowSummaries(const AreaBrowser& editor, const HostAddresses& host,
                   const MessageAreaRecord& area) {
  constexpr int kWidth = 35;
  editor.ShowValue(AddressSummary(host.akaAddresses, area.seenByMask), kSeenByRow, kLeftColumn,
                   kWidth);
  editor.ShowValue(AddressSummary(host.echoLinks, area.exportMask), kExportRow, kLeftColumn,
                   kWidth);
}

Field OwnAddress(Place place, AreaBrowser& editor, const HostAddresses& host,
                 MessageAreaRecord& area) {
  constexpr int kLongestAddress = 23;
  return {.place = place,
          .help = {446},
          .text = [&] { return Pad(EntryText(host.akaAddresses, area.akaIndex), kLongestAddress); },
          // Without a list the form goes on to the next field, also when Up led here from it.
          .edit =
              [&](Form& form, const Field& field) {
                PickAddress(editor, host.akaAddresses, area);
                // The field paints itself here, since its text comes from area.akaIndex, which the
                // picker may just have changed. The padding lets a shorter address cover a longer
                // one.
                field.Paint(field.text(), form.valueColour);
                return kNext;
              }};
}

// An unused slot has no letter yet, and may be passed with Enter all the same.
Field Group(Place place, Help help, char& letter) {
  // The second test compares with what the slot holds now: a blank trims to "", which equals an
  // empty entry, while a slot that holds C refuses one. The letter is held by reference, so the
  // record must outlive the field.
  const auto isValid = [&letter](std::string_view entry) {
    return IsGroupLetter(entry) || entry == TrimBlanks({&letter, 1});
  };
  return Text(
      place, help, Letter(letter),
      {.width = 1, .filter = Filter::Letters, .casing = Casing::Capitals, .isValid = isValid});
}

Form MessageAreaForm(AreaBrowser& editor, const HostAddresses& host, MessageAreaRecord& area) {
  // These closures live on in the returned form. They may hold editor, host and area by reference,
  // because those refer to the caller's objects, but step is a plain parameter and must be copied.
  const auto seenByThen = [&](Step step) {
    return [&, step] {
      EditSeenBy(editor, host.akaAddresses, area);
      ShowSummaries(editor, host, area);
      return step;
    };
  };
  // Fields 16 to 20 and 25 use this variant of F8, which returns kResume; the form's own, set
  // below, returns kRestart.
  const Command seenBy = seenByThen(kResume);
  const Command exportList = [&] {
    if (host.hasEchoManager) EditExport(editor, host.echoLinks, area);
    ShowSummaries(editor, host, area);
    return kRestart;
  };
  const auto isLocalOrAllmail = [&] {
    return area.areaType == kLocal || area.areaType == kAllmail;
  };

  // The host's options, by their masks in the two flag bytes.
  const auto optionA = [&](uint8_t mask) { return BitPatterns(area.areaFlags, {0, mask}); };
  // A clear bit is choice 0 and a set bit choice 1. Field 23 has its texts the other way round, so
  // its bit 0x80 reads "No " when set.
  const auto optionB = [&](uint8_t mask) { return BitPatterns(area.areaFlags2, {0, mask}); };

  const Step check = IfValid(kResume);
  NumberRules level = kLevelRules;
  level.refusal = kLevelTooHigh;
  // Four blanks after a level clear the digits of a longer one.
  level.style = [](auto& number) { return number + "    "; };
  const NumberRules capacity{
      .digits = 5, .min = INT16_MIN, .max = INT16_MAX, .style = [](auto& number) {
        // Six columns hold the longest value, -32768, so a shorter one covers it whole.
        return Pad(number, 6);
      }};
  // Three bits can hold eight patterns and there are four texts, so keepsUnknown covers a record
  // that has one of the others.
  const ChoiceRules nameMode{.texts = {"Real Names Only     ", "Ask for alias       ",
                                       "Use Alias           ", "Alias, ask for Alias"},
                             .keepsUnknown = true};
  const ChoiceRules privacy{.texts = Texts(kPrivacyModes), .dropsShownChoice = true};

  Form form = AreaForm(editor, kEndField);
  form.keys[kF8] = seenByThen(kRestart);
  form.typedKeys[kHome] = JumpTo(1);
  form.endsAfterLastField = true;
  // clang-format off
  form.fields = {
      /*  1 */ Text(Left(4), {227}, area.areaName, NameRules(30))
                   .On(kOtherKey, kRestart).On(kUp, JumpTo(30)).On(kShiftTab, JumpTo(30))
                   .On(kF10, exportList),
      /*  2 */ Text(Left(5), {228}, area.upperText, NameRules(30, Casing::Capitals))
                   .On(kOtherKey, kRestart),
      /*  3 */ Text(Left(6), {229}, area.shortText, NameRules(12, Casing::Capitals))
                   .On(kOtherKey, kRestart),
      /*  4 */ Choice(Left(7), {230}, area.areaType, {Texts(kAreaTypes)}).Across(19),
      /*  5 */ Number(Left(8), {422}, area.byteValueA, kByteRules).On(kOtherKey, IfValid(kRestart)),
      /*  6 */ Number(Left(9), {423}, area.maxMessages, capacity).On(kOtherKey, check),
      /*  7 */ Number(Left(10), {424}, area.readSecurity, level),
      /*  8 */ Flags(Left(11), {425}, area.readFlags, kLeftColumn).Across(23),
      /*  9 */ Number(Left(12), {426}, area.writeSecurity, level),
      /* 10 */ Flags(Left(13), {425}, area.writeFlags, kLeftColumn).Across(24),
      /* 11 */ Number(Left(14), {427}, area.thirdSecurity, level).On(kHome, kResume),
      /* 12 */ Flags(Left(15), {425}, area.thirdFlags, kLeftColumn).Across(27),
      /* 13 */ Choice(Left(16), {231},
                      BitPatterns(area.areaFlags, {0, kAsksForAlias, kUsesAlias, kAliasAsksForAlias}),
                      nameMode).Across(28),
      /* 14 */ Choice(Left(17), {428}, area.privacyMode, privacy).Across(29),
      /* 15 */ OwnAddress(Left(20), editor, host, area),
      /* 16 */ Text(Left(21), {429}, area.longText, NameRules(50)).On(kF8, seenBy),

      /* 17 */ Group(Right(5), {430}, area.areaGroup).On(kOtherKey, check).On(kF8, seenBy),
      /* 18 */ Group(Right(6), {431}, area.managerGroup).On(kOtherKey, check).On(kF8, seenBy),
      /* 19 */ Number(Right(7), {432}, area.byteValueB, kByteRules)
                   .On(kOtherKey, check).On(kF8, seenBy),
      /* 20 */ Number(Right(8), {433}, area.wordValue, kLevelRules)
                   .On(kOtherKey, check).On(kF8, seenBy),
      /* 21 */ Toggle(Right(9), {434}, optionA(0x10)).Across(6),
      /* 22 */ Toggle(Right(10), {435}, optionB(0x40)).Across(7),
      /* 23 */ Toggle(Right(11), {436}, optionB(0x80), {"Yes", "No "}).Across(8),
      /* 24 */ Toggle(Right(12), {437}, optionB(0x02)).Across(10),
      /* 25 */ Number(Right(13), {438}, area.byteValueC, kByteRules)
                   .On(kOtherKey, IfValid(JumpTo(30))).On(kF8, seenBy),
      /* 26 */ Toggle(Right(14), {439}, optionA(0x40)).Across(11),
      /* 27 */ Toggle(Right(15), {440}, optionB(0x01)).Across(12),
      /* 28 */ Toggle(Right(16), {441}, optionB(0x04)).Across(13),
      /* 29 */ Toggle(Right(18), {442}, optionB(0x20)).Across(14),
      /* 30 */ Toggle(Right(19), {443}, optionA(0x80)).Across(14),
      /* 31 */ Toggle(Right(20), {444}, optionA(0x20)).Across(30).OnlyIf(isLocalOrAllmail),
  };
  // clang-format on
  return form;
}

}  // namespace

void ShowMessageAreaFields(AreaBrowser& editor, const HostAddresses& host,
                           MessageAreaRecord& area) {
  ShowValues(MessageAreaForm(editor, host, area));
  ShowSummaries(editor, host, area);
}

// The record is changed in place. MessageAreas passes its edited_ copy and keeps stored_ apart,
// which it needs for merging when it saves.
void EditMessageArea(AreaBrowser& editor, const HostAddresses& host, MessageAreaRecord& area) {
  Form form = MessageAreaForm(editor, host, area);
  RunForm(form);
}

}  // namespace areaedit
