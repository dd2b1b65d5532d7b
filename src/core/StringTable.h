// The program's texts, addressed by their string numbers. Every message, question and fixed text
// the program shows or writes comes from here, so that each text stands in exactly one place.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace orbly {

enum class StringId : int {
    AppTitle = 57344,         // application name and message box caption
    Signature = 43009,        // first value of an address book file
    InvalidDataFile = 44001,  // wrong signature
    ReadOnlyTarget = 44002,   // save onto a read-only file
    FileNotSaved = 44003,     // the target could not be examined
    ConfirmDelete = 44004,    // question before a contact is deleted
    DeletedFromBook = 44005,  // status bar
    CreatedGroup = 44006,     // status bar
    AlreadyInGroup = 44007,
    AddedIntoGroup = 44008,  // status bar
    NoFreeContactId = 44009,
    NoFreeGroupId = 44010,
    TipGroupMembers = 44011,
    TipEmptyGroup = 44012,
    TipLetterSection = 44013,
    TipOtherSection = 44014,
    TipGroupMembership = 44015,
    SectionOther = 44016,   // directory section for names not starting with A to Z
    SectionLetter = 44017,  // directory letter sections: the letter is drawn by the image
    // Export and import.
    TextListingLine = 43092,  // one contact of the text listing
    NotWritable = 44030,
    ExportedText = 44031,
    ExportedOwnFormat = 44032,
    ExportCopyFailed = 44033,
    CannotOpenForWriting = 44034,
    ExportedCsv = 44035,
    ExportedVcard = 44151,
    CouldNotOpenFile = 44036,
    NetscapeNotFound = 44037,
    CannotOpenRequested = 44038,
    NotAnOrblyFile = 44039,
    NoEmailStored = 44040,
    NoPostalStored = 44041,
    // Start-up, shutdown and starting other programs.
    OleInitFailed = 113,
    StartupLinkFailed = 43235,
    StartupFolderUnknown = 43236,
    AppTitleVersion = 44050,  // "Orbly 1.2": caption, tray tip, link names
    InvalidSplash = 44051,
    ErrorSearchingFor = 44052,
    ShellOutOfResources = 44060,  // results of opening a document with its program
    ShellFileNotFound = 44061,
    ShellPathNotFound = 44062,
    ShellAccessDenied = 44063,
    ShellOutOfMemory = 44064,
    ShellBadExe = 44065,
    ShellSharingViolation = 44066,
    ShellAssociationIncomplete = 44067,
    ShellDdeTimeout = 44068,
    ShellDdeFailed = 44069,
    ShellDdeBusy = 44070,
    ShellNoAssociation = 44071,
    ShellDllNotFound = 44072,
    LaunchProgramNotFound = 44140,  // starting a chosen program, %s its path
    LaunchNoPermission = 44141,
    LaunchTooLong = 44142,
    LaunchFailed = 44143,      // %s the program, %s the system's reason
    ErrFilesNotFound = 44080,  // system errors, after a prefix
    ErrPathNotFound = 44081,
    ErrAccessDenied = 44082,
    ErrNotEnoughMemory = 44083,
    ErrDriveNotFound = 44084,
    ErrNotReady = 44085,
    ErrCannotAccessDisk = 44086,
    ErrSectorNotFound = 44087,
    ErrReadFault = 44088,
    ErrRemoteNotAvailable = 44089,
    ErrNetworkPathNotFound = 44090,
    ErrNetworkBusy = 44091,
    ErrNetworkAccessDenied = 44092,
    ErrNetworkNameNotFound = 44093,
    ErrTooManyConnections = 44094,
    ErrInvalidParameter = 44095,
    ErrDiskCorrupt = 44096,
    ErrGeneralFailure = 44097,
    // The main window.
    SoundsOffWarning = 43084,
    ConfirmationsBothOff = 43085,
    ConfirmationUpdateOff = 43086,
    ConfirmationDraggingOff = 43087,
    ModeEmail = 43237,
    ModeDialer = 43238,
    ModeWeb = 43240,
    ModeLetter = 43241,
    StopUsing = 44100,
    TemplateHelpMissing = 44101,
    LogViewerFailed = 44102,
    // Dialogs of the shell.
    AutoSaveCaption = 44110,
    AutoSaveSaveNow = 44111,
    AutoSaveSaveNowTip = 44112,
    AutoSaveDisable = 44113,
    AutoSaveDisableTip = 44114,
    AutoSaveText1 = 44115,
    AutoSaveText2 = 44116,
    AutoSaveText3 = 44117,
    AboutCaption = 44120,
    AboutBuild = 44121,
    AboutFeedback = 44122,
    AboutSales = 44123,
    AboutSupport = 44124,
    AboutMarketing = 44125,
    AboutDisclaimerButton = 44126,
    AboutDisclaimerTip = 44127,
    CloseDialogTip = 44128,
    DisclaimerCaption = 44129,
    DisclaimerText = 44130,
    HelpMissing = 44131,
    SalesAddress = 44134,  // mail addresses behind the About box's links
    SupportAddress = 44135,
    MarketingAddress = 44136,
    // The contact form.
    AddressHint = 44200,
    EmptyMultipleEntry = 44201,
    CannotAddMultiple = 44202,
    CannotRemoveMultiple = 44203,
    ConfirmDeleteMembers = 44204,
    DeletedMembers = 44205,
    ConfirmDeleteGroup = 44206,
    ImportByDrop = 44207,
    NoVoiceNumber = 44208,
    NoWebUrl = 44209,
    NoPostalAddress = 44225,
    AddVoiceCaption = 44210,
    AddVoicePrompt = 44211,
    AddVoiceLabel = 44212,
    AddFaxCaption = 44213,
    AddFaxPrompt = 44214,
    AddFaxLabel = 44215,
    AddEmailCaption = 44216,
    AddEmailPrompt = 44217,
    AddEmailLabel = 44218,
    AddUrlCaption = 44219,
    AddUrlPrompt = 44220,
    AddUrlLabel = 44221,
    AddAddressCaption = 44222,
    AddAddressPrompt = 44223,
    AddAddressLabel = 44224,
    // The directory's menus.
    MenuCall = 44230,
    MenuEmail = 44231,
    MenuLetter = 44232,
    MenuVisit = 44233,
    MenuRemoveContact = 44234,
    MenuAddToNewGroup = 44235,
    MenuAddTo = 44236,
    MenuNoGroups = 44237,
    MenuPrint = 44238,
    MenuExport = 44239,
    MenuEditGroup = 44240,
    MenuEmailGroup = 44241,
    MenuDeleteGroup = 44242,
    MenuRemoveFromGroup = 44243,
    MenuGotoMember = 44244,
    MenuDeleteSelectedMembers = 44245,
    MenuEmailSelectedMembers = 44246,
    MenuDeleteThisGroup = 44247,
    MenuEmailWholeGroup = 44248,
    // The small dialogs of the form and the directory.
    EntryExistsCaption = 44260,
    EntryExistsFrame = 44261,
    EntryExistsQuestion2 = 44262,
    EntryExistsNoTip = 44263,
    YesToAll = 44264,
    NoToAll = 44265,
    ConfirmDragCaption = 44266,
    ConfirmDragText = 44267,
    ConfirmDragAlways = 44268,
    ConfirmUpdateCaption = 44269,
    ConfirmUpdateText = 44270,
    ConfirmUpdateAlways = 44271,
    // Find, prefixes and postfixes, the group editor.
    FindCaption = 44300,
    FindFinished = 44301,
    FindTipClose = 44302,
    FindTipText = 44303,
    FindTipName = 44304,
    FindTipPhone = 44305,
    FindTipFax = 44306,
    FindTipEmail = 44307,
    FindTipNotes = 44308,
    FindTipUrl = 44309,
    FindTipAddress = 44310,
    FindTipNext = 44311,
    PrefixCaption = 44320,
    PostfixExists = 44321,
    PrefixExists = 44322,
    PrefixTipOk = 44323,
    PrefixTipCancel = 44324,
    PrefixTipPrefixEdit = 44325,
    PrefixTipPrefixList = 44326,
    PrefixTipPostfixEdit = 44327,
    PrefixTipPostfixList = 44328,
    PrefixTipAdd = 44329,
    PrefixTipDelete = 44330,
    EditGroupsCaption = 44340,
    SelectGroupFirst = 44341,
    SelectContactToAdd = 44342,
    SelectMemberToDelete = 44343,
    NothingToAdd = 44344,
    ConfirmAddAll = 44345,
    NothingToRemove = 44346,
    ConfirmRemoveAll = 44347,
    EmptyGroupName = 44348,
    GroupNameTaken = 44349,
    RenameCaption = 44350,
    RenamePrompt = 44351,
    RenameLabel = 44352,
    EmptyRename = 44353,
    ConfirmDeleteThisGroup = 44354,
    NewGroupCaption = 44355,
    NewGroupText = 44356,
    TipGroupChooser = 44360,
    TipInGroup = 44361,
    TipAllContacts = 44362,
    TipAddSelected = 44363,
    TipRemoveSelected = 44364,
    TipNewGroup = 44365,
    TipRenameGroup = 44366,
    TipDeleteGroup = 44367,
    TipCloseEditor = 44368,
    TipAddAll = 44369,
    TipRemoveAll = 44370,
    TipNewGroupOk = 44371,
    TipNewGroupCancel = 44372,
    TipNewGroupName = 44373,
    TipSingleOk = 44374,
    TipSingleCancel = 44375,
    TipSingleEdit = 44376,
    TipDragAlways = 44377,
    TipUpdateAlways = 44378,
    // Texts of the document framework.
    UnexpectedFormat = 61700,  // a damaged or short file
    SaveChanges = 61701,       // question before a modified book is closed
    Untitled = 61702,          // title of a book without a file
    FailedToOpen = 61703,
    FailedToSave = 61704,
    FileGeneric = 61710,  // file errors, %1 the file name
    FileNotFound = 61711,
    FileBadPath = 61712,
    FileTooManyOpen = 61713,
    FileAccessDenied = 61714,
    FileSharing = 61715,
    FileDiskFull = 61716,
    FileHardIO = 61717,
    FileNotAFile = 44144,           // %1 a device, pipe or folder named as a file
    FileTooLarge = 44145,           // %1 the file, %2 its size in MB
    FileFolderNotWritable = 44148,  // %1 the file whose folder refuses a new file
    BookLocked = 44146,             // %1 the book another program is changing
    BookChangedOnDisk = 44147,      // %1 the book, changed on disk since it was read
    CsvHasNoNameColumn = 44149,     // %1 the CSV file without a column for the name
    ImportBookFull = 44150,         // %1 how many contacts an import could not add
    FileReplaceQuestion = 44152,    // %1 the file a save would replace
    ExportWordExcelInfo = 44153,
    ImportOutlookInfo = 44154,
    NoGroupExists = 43232,
    // Printing.
    TipPrintBorder = 43194,
    TipPrintFont = 43195,
    TipAlignLeft = 43196,
    TipAlignCenter = 43197,
    TipAlignRight = 43198,
    TipPrintList = 43199,
    TipPrintVoice = 43200,
    TipPrintFax = 43201,
    TipPrintEmail = 43202,
    TipPrintUrl = 43203,
    TipPrintAddress = 43204,
    TipPrintNotes = 43205,
    TipPageSetup = 43206,
    TipPreview = 43207,
    TipPrintCancel = 43208,
    TipFontSize = 43209,
    TipPrintSelectAll = 43210,
    TipPrintGroup = 43211,
    TipPrintGroupList = 43212,
    TipPrintNow = 43213,
    TipPrintLayout = 43214,
    TipSeparatePages = 43223,
    TipFieldCaptions = 43224,
    TipReturnAddress = 43225,
    TipSenderFont = 43226,
    TipSenderFontSize = 43227,
    EnvelopeLandscape = 43228,
    NothingToPrint = 43230,
    EnvelopeFieldsIgnored = 43231,
    MustPreviewFirst = 44170,
    RedialCountdown = 43073,   // %1 the seconds left
    DialHangUpTip = 43117,
    DialTalkTip = 43118,
    CreateConnectionTip = 43119,
    RedialAutoTip = 43173,
    RedialIntervalTip = 43174,
    RedialNowTip = 43175,
    QuickDialerKeyTip = 43187,
    QuickDialerEditTip = 43188,
    QuickDialerDialTip = 43189,
    DialCreateEntryQuestion = 44400,
    DialNoEntry = 44401,
    DialModemBusy = 44402,
    DialNoDigits = 44403,       // %1 the number as stored
    DialPortMissing = 44404,    // %1 the device, %2 the entry, %3 the phonebook file
    DialPortForbidden = 44405,  // %1 the device
    DialPortFailed = 44406,     // %1 the device, %2 the system's reason
    ModemSilent = 44407,        // %1 the device
    ModemRefusedInit = 44408,   // %1 the init line, %2 the entry, %3 the phonebook file
    NewDialEntryIntro = 44409,
    NewDialEntryFailed = 44410, // %1 the phonebook file, %2 the reason
    LetterDefaultHead = 43012,  // sender's name, address, voice numbers, emails (RTF)
    LetterDefaultRecipient = 43013,  // date, recipient's name, address, phone, name (RTF)
    LetterDefaultClosing = 43014,    // sender's name, date (RTF)
    MailInvoking = 43019,
    MailNoAddress = 43020,
    MailGroupEmpty = 43022,
    MailAdvertisement = 43023,  // %1 the maker's web address
    MailNoClient = 43075,
    MailOutlookExpressNotDefault = 43076,
    MailOutlookExpressFailed = 43077,
    MailNoSpace = 43078,
    MailNoNetscape = 43079,
    MailNoOutlook = 43080,
    WebNoDefaultBrowser = 43105,
    WebNoBrowserPath = 43106,
    LetterCannotCreate = 43107,
    LetterNoWordProcessor = 43108,
    UserInfoNameTip = 43179,
    UserInfoAddressTip = 43180,
    UserInfoVoiceTip = 43181,
    UserInfoEmailTip = 43182,
    MailTooLong = 44411,        // %1 how many addresses
    WebAddressRefused = 44412,  // %1 the address
    LetterTemplateMissing = 44413,
    LetterTemplateUnreadable = 44414,
    LetterWriteFailed = 44415,  // %1 the letter file, %2 the reason
    UserInfoNoTemplates = 44416,
    UserInfoIncomplete = 44417,
    TagsAlreadyDefined = 44418,
    TagsSelectFirst = 44419,
    TagsBuiltIn = 44420,
    TagsCopyHint = 44421,
    TagsCannotWrite = 44422,    // %1 the tag file
    FilterTextExport = 44155,
    FilterOwnExport = 44156,
    FilterCsvExport = 44157,
    FilterOwnSelected = 44158,
    FilterOwnImport = 44159,
    FilterCsvImport = 44160,
    FilterVcard = 44161,
    FilterNetscape = 44162,
    ImportPreview = 44163,       // %1 added, %2 merged, %3 left out; then the question
    ImportPreviewNoName = 44164,    // %1 records without a name
    ImportPreviewBookFull = 44165,  // %1 contacts that do not fit in the book
    ImportPreviewNamesakes = 44166, // %1 new contacts named like stored ones
    ImportPreviewQuestion = 44167,
    ImportReading = 44168,       // the progress window's title while records are read
    ImportReadingStep = 44169,   // %1 records read, %2 of all
    FileEndOfFile = 61718,
    UnnamedFile = 61719,
    IdleMessage = 61720,  // status bar text while nothing happens
    IndicatorCaps = 61721,
    IndicatorNum = 61722,
    IndicatorScroll = 61723,
    OpenFilter = 61724,  // file dialogs' filter for address books
};

// The text of a string number; an unknown number gives "".
std::string_view LoadString(StringId id);

// The status bar text and tooltip of a command, "status\ntip", keyed by the command's number;
// "" for a command without one.
std::string_view LoadCommandString(int command);
// The part before the line break (the status bar's) or after it (the tooltip's).
std::string_view CommandStatusText(int command);
std::string_view CommandTipText(int command);

// Fills a text's placeholders: each "%s" takes the next argument in turn, "%1" to "%9" take the
// argument of that number. Other characters, including a lone '%', stay as they are.
std::string FormatString(std::string_view text, std::initializer_list<std::string_view> args);
std::string FormatString(StringId id, std::initializer_list<std::string_view> args);

}  // namespace orbly
