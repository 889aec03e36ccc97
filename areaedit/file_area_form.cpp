/*
 * Shows and edits the two records of a file area, the area record and the path record, as one
 * form. FileAreaForm binds its fields straight to the caller's FileArea, so accepted entries land
 * there, and saving the records is left to the caller. ShowFileAreaFields and EditFileArea each
 * build a fresh form, one to paint it and the other to run it. Commands of single fields reach
 * back into the same object: they replace the form's entry, ask on the status line, or leave a
 * notice for the next help text.
 */
#include "areaedit/file_area_form.h"

#include "areaedit/area_form.h"
#include "lib/dos/records.h"
#include "lib/text/strings.h"
#include "platform/drives.h"
#include "platform/file_system.h"

namespace areaedit {
namespace {

using namespace shell;

// kLastField is the number of the last field in Fields(), counted from 1, and must follow when one
// is added.
constexpr int kLastField = 24, kFlagEditorColumn = 57, kListControlRow = 16;
constexpr int kBadDirectory = 322, kNoSuchDrive = 509, kCreateDirectory = 510;

Help Says(std::string text) { return {.text = std::move(text)}; }

bool AnswersYes() {
  while (true) {
    const int key = WaitKey();
    if (key == 'Y' || key == 'y') return true;
    if (key == 'N' || key == 'n') return false;
  }
}

// It holds the form, since the commands of its fields work on the form's entry.
class FileAreaForm {
 public:
  // The fields are filled in the body, not in the list above it, because Fields() binds to area_
  // and path_, and these are set only after form.
  FileAreaForm(AreaBrowser& editor, FileArea& definition)
      : form(AreaForm(editor, kLastField)),
        editor_(editor),
        area_(definition.area),
        path_(definition.path) {
    form.fields = Fields();
    // The usual display stays in the closure and still does the drawing. std::exchange empties the
    // notice as it is shown, so it replaces one help text and no more.
    form.showHelp = [this, usual = form.showHelp](const Help& help) {
      usual(notice_.empty() ? help : Says(std::exchange(notice_, "")));
    };
  }
  // The closures in form hold this object's address, so a copy would call back into the original.
  // Declaring this also leaves the class without a move.
  FileAreaForm(const FileAreaForm&) = delete;

  Form form;

 private:
  std::vector<Field> Fields();

  // A pattern's place in the list is the number of the choice, so the order has to match the texts
  // of listControl: 0 is neither list, 1 Ezymast, 2 online, 3 both.
  NumberBinding ListControl() const {
    const uint8_t ezymast = HasEzymastList.mask, online = HasOnlineList.mask;
    return BitPatterns(area_.listFlags, {0, ezymast, online, uint8_t(ezymast | online)});
  }

  // Files that are kept offline are permitted too, whatever the other bit says.
  NumberBinding OfflineFiles() const {
    constexpr int kKeptOffline = 2;
    // With both bits set the flags equal none of these three patterns. The reader below therefore
    // tests KeepsFilesOffline first and gives 2, "Yes & keep offline"; storing needs no such case
    // and goes through bits.set unchanged.
    auto bits = BitPatterns(area_.listFlags, {PermitsOfflineFiles.mask, 0, KeepsFilesOffline.mask});
    return {[this, get = bits.get] { return KeepsFilesOffline(area_) ? kKeptOffline : get(); },
            bits.set};
  }

  // An area that cannot be read, such as 0, goes by the current area's name.
  std::string UploadAreaText(const std::string& number) const {
    constexpr int kNameWidth = 25, kCellWidth = 33;
    FileAreaRecord upload = area_;
    ReadOrEnd(FileAreaFiles::ToRead(editor_.hostDir).areas, WholeValue(number), upload, kReadArea);
    return Pad(number + " : " + Fit(upload.areaName.View(), kNameWidth), kCellWidth);
  }

  // Gives whether the entry may be stored, and then hands it back without its closing backslash. A
  // missing directory does not block it: the path is accepted after either answer, and also when
  // MakeDir fails, which the notice then tells in place of the next help text. Other errors refuse
  // the path and leave the entry as typed.
  bool CheckDownloadPath(std::string& entry) {
    const std::string directory = WithoutBackslash(entry);
    const DosError error = DirExists(directory);
    if (Failed(error)) PlayTune(Tune::Mistake);
    if (error == DosError::PathNotFound) {
      editor_.ShowStatusLine(kCreateDirectory);
      if (AnswersYes() && Failed(MakeDir(directory))) notice_ = "Unable to create " + directory;
    } else if (Failed(error)) {
      editor_.ShowStatusLine(error == DosError::InvalidDrive ? kNoSuchDrive : kBadDirectory);
      return false;
    }
    entry = directory;
    return true;
  }

  Step UseDefaultListPath() {
    const std::string listPath = JoinPath(path_.downloadPath.View(), "FILES.BBS");
    // kWidth is the room in the record. The test comes before form.entry is touched, so a refusal
    // leaves what was typed.
    if (std::ssize(listPath) > path_.fileListPath.kWidth) {
      PlayTune(Tune::Refusal);  // cut short, it would name another file
      return kResume;
    }
    form.entry = listPath;
    return kAccept;
  }

  Step PickUploadArea() {
    if (const auto chosen = editor_.ChooseArea()) form.entry = Decimal(*chosen);
    return kResume;
  }

  AreaBrowser& editor_;
  // This and path_ refer into the caller's FileArea, which must outlive the form and is changed in
  // place.
  FileAreaRecord& area_;
  FilePathRecord& path_;
  std::string notice_;  // takes the place of the next field's help
};

// A field's number is its place in the list, counted from 1, and Across() names a field of the
// other column by that number: 17 at Right(8) leads to 5 at Left(8). Inserting a field shifts the
// numbers after it, so the Across() calls and kLastField must be brought along.
std::vector<Field> FileAreaForm::Fields() {
  const Help editFlags = Says("Press INS to edit flags");
  const Help viewSecurity = Says("Security required to be able to view file lists for this area");
  const Help noDescription =
      Says("Do NOT ask for a description after uploads? Press SPACE to toggle");

  const TextRules anyPath{
      .width = 59, .casing = Casing::Capitals, .style = [](auto& path) { return Fit(path, 60); }};
  TextRules directory = anyPath;
  directory.prepare = [this](std::string& entry) { return CheckDownloadPath(entry); };
  const TextRules password{.width = 8, .filter = Filter::Name, .casing = Casing::Secret};
  // Emptiness is tested first, since entry[0] needs a character. An area may thus stay without a
  // group, or carry kGlobalGroup in place of a letter.
  const TextRules group{.width = 1, .casing = Casing::Capitals, .isValid = [](auto entry) {
                          return entry.empty() || entry[0] == kGlobalGroup || IsGroupLetter(entry);
                        }};
  const NumberRules uploadArea{.digits = 4, .max = UINT16_MAX, .style = [this](auto& number) {
                                 return UploadAreaText(number);
                               }};

  const ChoiceRules conversion{.texts = Texts(kConversionMethods), .dropsShownChoice = true};
  // The texts are padded to one width, here 18, so that "No" covers the longest one. Their order
  // is that of the patterns in OfflineFiles().
  const ChoiceRules offline{
      .texts = {"Yes               ", "No                ", "Yes & keep offline"},
      .dropsShownChoice = true};
  const ChoiceRules listControl{
      .texts = {"No              ", "Ezymast         ", "Online          ", "Online & EzyMast"},
      .steppedTexts = {"No              ", "EzyMast         ", "Online          ",
                       "Online & Ezymast"},
      .dropsShownChoice = true};
  // Field 24 offers no bit, the name bit or the date bit. Both bits together match no pattern and
  // show as question marks.
  const ChoiceRules sortOrder{
      .texts = {"None ", "Alpha", "Date "}, .unknown = "?????", .dropsShownChoice = true};

  // clang-format off
  return {
      /*  1 */ Text(Left(4), {512}, area_.areaName, NameRules(30)).On(kOtherKey, kRestart),
      /*  2 */ Text(Left(5), {513}, path_.downloadPath, directory).On(kOtherKey, kRestart),
      /*  3 */ Text(Left(6), {514}, path_.fileListPath, anyPath).On(kOtherKey, kRestart)
                   .On(Alt('R'), [this] { return UseDefaultListPath(); }),
      /*  4 */ Number(Left(7), Says("The number of the area where uploads are placed for this area"),
                      area_.uploadArea, uploadArea).On(Alt('S'), [this] { return PickUploadArea(); }),
      /*  5 */ Text(Left(8), Says("A password may be up to 8 characters and in case SENSITIVE"),
                    path_.areaPassword, password).On(kOtherKey, kRestart),
      /*  6 */ Choice(Left(9), Says("Press SPACE to select file conversion method"),
                      area_.conversionMethod, conversion).Across(18),
      /*  7 */ Toggle(Left(10), Says("Press SPACE to toggle file security action"),
                      Bit(SaysNotEnoughSecurity, path_),
                      {"Not found          ", "Not enough security"}).Across(24),
      /*  8 */ Toggle(Left(11), Says("Is this area a CDROM area? Press SPACE to toggle"),
                      Bit(IsCdromArea, path_)).Across(24),
      /*  9 */ Number(Left(12), Says("Specify value for CDROM stack, 0 to disable"),
                      path_.cdromStack, kByteRules),
      /* 10 */ Choice(Left(13),
                      Says("Are offline files permitted in the filebase?, Press SPACE to toggle"),
                      OfflineFiles(), offline).On(kDown, kAccept).Across(24),
      /* 11 */ Toggle(Left(14), Says("Adopt files to file base automaticallyt? Press SPACE to toggle"),
                      Bit(AdoptsFiles, path_)).Across(24),
      /* 12 */ Text(Left(15), Says("Specify file area group: A - Z, or * for Global"),
                    Letter(area_.areaGroup), group),
      /* 13 */ Choice(Left(kListControlRow), Says("Press SPACE to toggle Ezymast file list control"),
                      ListControl(), listControl).On(kDown, kAccept).Across(24),
      /* 14 */ Toggle(Left(17), noDescription, Bit(AsksNoDescription, area_)).Across(24),
      /* 15 */ Toggle(Left(18), noDescription, Bit(HasHostListOption, area_)).Across(24),

      /* 16 */ Number(Right(7), viewSecurity, area_.viewSecurity, kLevelRules),
      /* 17 */ Flags(Right(8), editFlags, area_.viewFlags, kFlagEditorColumn).Across(5),
      /* 18 */ Number(Right(9),
                      Says("Security required to be able perform sysop functions on this area"),
                      area_.sysopSecurity, kLevelRules).On(kOtherKey, kRestart),
      /* 19 */ Flags(Right(10), editFlags, area_.sysopFlags, kFlagEditorColumn).Across(7),
      /* 20 */ Number(Right(11), viewSecurity, path_.pathSecurity, kLevelRules),
      /* 21 */ Flags(Right(12), editFlags, path_.pathSecurityFlags, kFlagEditorColumn).Across(9),
      /* 22 */ Number(Right(13), viewSecurity, path_.minimumAge, kByteRules),
      /* 23 */ Toggle(Right(14), Says("Are files in this area FREE of Filepoints and ratios?"),
                      Bit(IsFreeArea, path_)).Across(11),
      /* 24 */ Choice(Right(15), Says("Press SPACE to toggle file list sort order"),
                      BitPatterns(area_.listFlags, {0, SortsByName.mask, SortsByDate.mask}),
                      sortOrder).On(kDown, kAccept).On(kEnd, kResume).Across(12),
  };
  // clang-format on
}

}  // namespace

void ShowFileAreaFields(AreaBrowser& editor, FileArea& definition) {
  ShowValues(FileAreaForm(editor, definition).form);
  // The browse screen spells this one value otherwise than the form.
  if (HasEzymastList(definition.area) && HasOnlineList(definition.area)) {
    // This must follow ShowValues, which has just painted field 13 in the same place. Both
    // spellings have 16 characters, so nothing of the first remains.
    PrintAt("Online & Ezymast", kListControlRow, kLeftColumn, editor.config.textColour);
  }
}

void EditFileArea(AreaBrowser& editor, FileArea& definition) {
  FileAreaForm areaForm(editor, definition);
  RunForm(areaForm.form);
}

}  // namespace areaedit
