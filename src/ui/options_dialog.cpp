/*
 * Builds the options window as absolutely placed controls over a background picture, fills them
 * from the program's options on the first show, and reads them back into an OptionsForm when OK is
 * pressed. Switches tie a check box to the controls it governs: each change of the box recolours
 * some of them and enables or disables others, and showSwitch is rerun after loading so that every
 * switch matches its box. An event filter lets the drop-down lists be changed only with the mouse
 * and keeps the message to one line. The constructor builds all controls, showEvent loads them
 * once, and acceptOptions applies form() and closes unless the program refuses the summer months.
 */
#include "ui/options_dialog.h"

#include "core/program/program.h"
#include "ui/click_area.h"
#include "ui/handler_guard.h"
#include "ui/interface_font.h"
#include "ui/pictures.h"
#include "ui/window_commands.h"
#include "ui/window_placement.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextOption>
#include <QTimeEdit>

#include <algorithm>
#include <memory>

namespace zelvan::ui {

namespace {

// Pixel heights: 13 for the window's texts, 12 for the controls, and 10 as the floor fittingFont
// never reaches.
constexpr int kTextPixels = 13;
constexpr int kControlPixels = 12;
constexpr int kSmallestControlPixels = 10;
// What a drop-down list takes from its width besides its text: the frame and the arrow.
constexpr int kListChrome = 28;
// The colour of the window's texts, the greyed text of disabled painted controls, and the
// selection highlight in painted controls.
constexpr QColor kTextColour {31, 42, 31};
constexpr QColor kDisabledText {150, 150, 150};
constexpr QColor kSelection {20, 70, 160};

// The message box's tooltip.
const char *const kMessageHint = "اكتب رسالة التنبيه";

// The places of one reminder row. Only the tops differ from row to row; the columns' lefts are the
// shared constants below.
struct ReminderRowPlace {
    const char *prayer; // the row's name on the right
    const char *beforeBox;
    const char *beforeMinutes;
    const char *afterBox;
    const char *afterMinutes;
    int beforeBoxTop, beforeEditTop, afterBoxTop, afterEditTop;
};

// Five rows in the order Fajr, Dhuhr, Asr, Maghrib, Isha, matching m_before and m_after and the
// form's before and after arrays. Each box top lies about three pixels below its edit top, which
// centres the 15-high box on the 21-high edit. For example, Fajr's edit at 58 puts its box at 58 +
// 3 = 61.
constexpr std::array<ReminderRowPlace, kReminderRows> kReminderRowPlaces {{
    {"الفجر", "fajrBeforeCheck", "fajrBeforeMinutes", "fajrAfterCheck", "fajrAfterMinutes", 61, 58,
        60, 57},
    {"الظهر", "dhuhrBeforeCheck", "dhuhrBeforeMinutes", "dhuhrAfterCheck", "dhuhrAfterMinutes", 87,
        84, 86, 83},
    {"العصر", "asrBeforeCheck", "asrBeforeMinutes", "asrAfterCheck", "asrAfterMinutes", 113, 110,
        112, 109},
    {"المغرب", "maghribBeforeCheck", "maghribBeforeMinutes", "maghribAfterCheck",
        "maghribAfterMinutes", 139, 135, 138, 134},
    {"العشاء", "ishaBeforeCheck", "ishaBeforeMinutes", "ishaAfterCheck", "ishaAfterMinutes", 165,
        161, 164, 160},
}};
constexpr int kBeforeBoxLeft = 511, kBeforeEditLeft = 434;
constexpr int kAfterBoxLeft = 372, kAfterEditLeft = 297;
constexpr QSize kReminderEditSize {65, 21};
constexpr QSize kCheckBoxSize {15, 15};

// Copies each view with its data and size, so the items need no terminating zero.
template <std::size_t N> QStringList itemTexts(const std::array<std::string_view, N> &items)
{
    QStringList texts;
    for (const std::string_view item : items)
        texts << QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
    return texts;
}

// Items 0..count-1 from DayItem, so list position i holds DayItem(i).
QStringList numberedItems(int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QString::fromStdString(option_items::DayItem(i));
    return texts;
}

/// The look of an editable control in one of the two colours: white bold text on the colour,
/// the system's greyed text when the control is disabled.
void paintControl(QWidget *control, bool on)
{
    // The on colour when the box is checked, otherwise the off colour.
    const QColor background = on ? OptionsDialog::kOnColour : OptionsDialog::kOffColour;
    QPalette palette = control->palette();
    // All three colour groups are set, so the colours stay the same when the window is inactive.
    // Only the disabled group gets grey text.
    for (const QPalette::ColorGroup group :
        {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = group == QPalette::Disabled ? kDisabledText : QColor(Qt::white);
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
            palette.setColor(group, role, background);
        for (const QPalette::ColorRole role :
            {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            palette.setColor(group, role, text);
        palette.setColor(group, QPalette::Highlight, kSelection);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    control->setPalette(palette);
}

/// Hours before minutes and the year first, whatever the window's direction: the picker and the
/// edit line inside it, which keeps the direction it was made with. Before the display format,
/// which a right-to-left picker lays out in reverse.
void readLeftToRight(QAbstractSpinBox *picker)
{
    // The picker's line edit is reached through findChild. If it has none, only the picker itself
    // is turned.
    picker->setLayoutDirection(Qt::LeftToRight);
    if (auto *line = picker->findChild<QLineEdit *>())
        line->setLayoutDirection(Qt::LeftToRight);
}

/// The control font, smaller when the widest text would not fit the room (not below 10 pixels).
QFont fittingFont(const QStringList &texts, int room)
{
    QFont font = interfaceFont(kControlPixels);
    // Tries 12 pixels, then 11. The loop stops at the first size at which every text fits the
    // room, and when 11 does not fit either, the font stays at 11.
    for (int pixels = kControlPixels; pixels > kSmallestControlPixels; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        const bool fits
            = std::all_of(texts.begin(), texts.end(), [&metrics, room](const QString &text) {
                  return metrics.horizontalAdvance(text) <= room;
              });
        if (fits)
            break;
    }
    return font;
}

/// Reads the chosen position of a list (kNoChoice for none) and chooses one.
int chosen(const QComboBox *list)
{
    // -1 when nothing is chosen.
    return list->currentIndex();
}
void choose(QComboBox *list, int item)
{
    // A stored position outside the list, such as 7 in a five-item list or any negative number,
    // clears the list to no choice instead of keeping the previous one.
    list->setCurrentIndex(item >= 0 && item < list->count() ? item : -1);
}

QTime timeOf(const MinuteOfDay &time)
{
    // Only hours and minutes travel between the form and the pickers. Seconds are always zero.
    return QTime(time.hour, time.minute);
}
MinuteOfDay minuteOf(const QTime &time)
{
    return MinuteOfDay {time.hour(), time.minute()};
}

} // namespace

// A title bar without system buttons, on top of other windows.
OptionsDialog::OptionsDialog(Program &program, const ButtonFace &face, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , m_program(program)
{
    setObjectName(QStringLiteral("TForm6"));
    setWindowRole(QStringLiteral("TForm6"));
    // A blank: Qt would show the application's name in place of an empty title.
    setWindowTitle(QStringLiteral(" "));
    // The window lays out right to left. The time and date pickers are turned back to left to
    // right by readLeftToRight.
    setLayoutDirection(Qt::RightToLeft);
    setFixedSize(kSize);

    // Each build step creates its controls and registers its switches in m_switches. The buttons
    // come last and take the shared face.
    buildReminders();
    buildAthanSound();
    buildMessage();
    buildDua();
    buildCalendar();
    buildShutdown();
    buildSummer();
    buildButtons(face);

    // Gives the controls their look before any values are loaded: all boxes are still unchecked,
    // so their controls show the off colour and are disabled.
    for (const Switch &sw : m_switches)
        showSwitch(sw);
    showSoundPicture();
    centreOnScreen(*this);
}

// ---------------------------------------------------------------------------------------
// Building the controls. Places are left, top, width and height in the client area.

QCheckBox *OptionsDialog::makeCheckBox(const char *name, QPoint at)
{
    auto *box = new QCheckBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(QRect(at, kCheckBoxSize));
    box->setCursor(Qt::PointingHandCursor);
    // The box fills its background with kCheckBoxColour, so the picture does not show through
    // around the indicator.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, kCheckBoxColour);
    box->setPalette(palette);
    return box;
}

QComboBox *OptionsDialog::makeList(const char *name, const QRect &place, const QStringList &items)
{
    auto *list = new QComboBox(this);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(place);
    list->addItems(items);
    list->setCurrentIndex(-1);
    // The font is fitted to the widest item less the frame and arrow. For example, a 97-wide kind
    // list leaves 97 - 28 = 69 pixels for text.
    list->setFont(fittingFont(items, place.width() - kListChrome));
    list->setCursor(Qt::PointingHandCursor);
    list->setMaxVisibleItems(12);
    // Choices are made with the mouse only: every key is discarded, in the list and in its
    // open drop-down.
    list->installEventFilter(this);
    // The drop-down's view is a separate object, so it is filtered too.
    list->view()->installEventFilter(this);
    paintControl(list, false);
    return list;
}

QSpinBox *OptionsDialog::makeSpinEdit(
    const char *name, const QRect &place, int minimum, int maximum)
{
    // The value starts at the minimum until showForm loads the stored number.
    auto *edit = new QSpinBox(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(place);
    edit->setRange(minimum, maximum);
    edit->setValue(minimum);
    edit->setFont(interfaceFont(kControlPixels));
    edit->setAlignment(Qt::AlignCenter);
    paintControl(edit, false);
    return edit;
}

QTimeEdit *OptionsDialog::makeTimePicker(const char *name, const QRect &place)
{
    auto *picker = new QTimeEdit(this);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setGeometry(place);
    // Morning and evening in Arabic ("ص", "م"), digits as the rest of the window writes them.
    picker->setLocale(QLocale(QLocale::Arabic, QLocale::Libya));
    // Direction first, then the display format, as readLeftToRight requires.
    readLeftToRight(picker);
    // Twelve-hour display with the Arabic morning and evening markers from the locale above.
    picker->setDisplayFormat(QStringLiteral("hh:mm AP"));
    picker->setFont(interfaceFont(kControlPixels));
    picker->setAlignment(Qt::AlignCenter);
    paintControl(picker, false);
    return picker;
}

QLabel *OptionsDialog::makeText(
    const char *name, const QRect &place, const char *text, Qt::Alignment align)
{
    // Labels are vertically centred whatever horizontal alignment is given, and setFittedText may
    // shrink a text that is too long for its place.
    QLabel *label
        = makePictureLabel(this, name, place, kTextPixels, kTextColour, align | Qt::AlignVCenter);
    setFittedText(label, QString::fromUtf8(text), kTextPixels);
    return label;
}

QLabel *OptionsDialog::makeToggleText(
    const char *name, const QRect &place, const char *text, QCheckBox *box)
{
    // The text hugs its check box on the right.
    QLabel *label = makeText(name, place, text, Qt::AlignRight | Qt::AlignAbsolute);
    label->setCursor(Qt::PointingHandCursor);
    // The click area covers the whole label, so a click anywhere on the text toggles the box and
    // goes through its toggled handlers.
    auto *area = new ClickArea(label);
    area->setGeometry(label->rect());
    connect(area, &ClickArea::clicked, box, &QCheckBox::toggle);
    // The box itself has no text: a screen reader names it by the text beside it.
    box->setAccessibleName(label->text());
    return label;
}

void OptionsDialog::addSwitch(
    QCheckBox *box, std::vector<QWidget *> coloured, std::vector<QWidget *> enabled)
{
    // The switch is found by its index, not by a reference: later push_back calls may move the
    // vector's elements, while the index stays valid.
    m_switches.push_back(Switch {box, std::move(coloured), std::move(enabled)});
    const std::size_t index = m_switches.size() - 1;
    // The handler runs on every change of the box, by the user or by the dialog.
    connect(box, &QCheckBox::toggled, this, [this, index] { showSwitch(m_switches[index]); });
}

void OptionsDialog::showSwitch(const Switch &sw)
{
    // Coloured and enabled are separate lists, so a control can take the colour of its switch and
    // still stay enabled.
    const bool on = sw.box->isChecked();
    for (QWidget *control : sw.coloured)
        paintControl(control, on);
    for (QWidget *control : sw.enabled)
        control->setEnabled(on);
}

void OptionsDialog::buildReminders()
{
    // Headings: the column's name with "دقائق" under it, over its spin edits.
    makeText("beforeHeading", {404, 12, 180, 20}, "تنبيه قبل الأذان", Qt::AlignCenter);
    makeText("afterHeading", {270, 12, 130, 20}, "تنبيه بعد الأذان", Qt::AlignCenter);
    makeText("beforeMinutesHeading", {kBeforeEditLeft, 34, 65, 20}, "دقائق", Qt::AlignCenter);
    makeText("afterMinutesHeading", {kAfterEditLeft, 34, 65, 20}, "دقائق", Qt::AlignCenter);

    // Each row builds a check box and a minutes edit for both columns, and a name label at x = 530
    // level with the before edit.
    for (std::size_t i = 0; i < kReminderRowPlaces.size(); ++i) {
        const ReminderRowPlace &row = kReminderRowPlaces[i];
        ReminderControls &before = m_before[i];
        ReminderControls &after = m_after[i];
        before.box = makeCheckBox(row.beforeBox, {kBeforeBoxLeft, row.beforeBoxTop});
        before.minutes = makeSpinEdit(row.beforeMinutes,
            QRect({kBeforeEditLeft, row.beforeEditTop}, kReminderEditSize), kReminderMinimum,
            kReminderMaximum);
        after.box = makeCheckBox(row.afterBox, {kAfterBoxLeft, row.afterBoxTop});
        after.minutes = makeSpinEdit(row.afterMinutes,
            QRect({kAfterEditLeft, row.afterEditTop}, kReminderEditSize), kReminderMinimum,
            kReminderMaximum);
        // No object name: the row's name label is not looked up.
        makeText(nullptr, {530, row.beforeEditTop, 58, 21}, row.prayer,
            Qt::AlignRight | Qt::AlignAbsolute);
        const QString prayer = QString::fromUtf8(row.prayer);
        before.box->setAccessibleName(QStringLiteral("تنبيه قبل أذان ") + prayer);
        after.box->setAccessibleName(QStringLiteral("تنبيه بعد أذان ") + prayer);
        // Each minutes edit is both coloured and enabled by its own box only.
        addSwitch(before.box, {before.minutes}, {before.minutes});
        addSwitch(after.box, {after.minutes}, {after.minutes});
    }

    // Both kind lists offer the same items.
    const QStringList kinds = itemTexts(option_items::ReminderKind);
    m_beforeKind = makeList("beforeKindList", {40, 70, 97, 21}, kinds);
    m_afterKind = makeList("afterKindList", {40, 108, 97, 21}, kinds);
    makeText("beforeKindText", {143, 70, 148, 21}, "نوع التنبيه القبلي",
        Qt::AlignLeft | Qt::AlignAbsolute);
    makeText("afterKindText", {143, 108, 148, 21}, "نوع التنبيه البعدي",
        Qt::AlignLeft | Qt::AlignAbsolute);
    // The two kind lists belong to no check box: always on.
    paintControl(m_beforeKind, true);
    paintControl(m_afterKind, true);
}

void OptionsDialog::buildAthanSound()
{
    m_athanSoundOff = makeCheckBox("athanSoundOffCheck", {256, 148});
    makeToggleText("athanSoundOffText", {154, 148, 100, 22}, "إيقاف صوت الأذان", m_athanSoundOff);
    // The on and off pictures share one place, and showSoundPicture keeps exactly one of them
    // visible.
    const QRect picturePlace(94, 135, 50, 50);
    m_soundOnPicture = new QLabel(this);
    m_soundOnPicture->setObjectName(QStringLiteral("soundOnPicture"));
    m_soundOnPicture->setGeometry(picturePlace);
    m_soundOnPicture->setPixmap(
        picture(QStringLiteral("sound_on"), picturePlace.size(), devicePixelRatioF()));
    m_soundOffPicture = new QLabel(this);
    m_soundOffPicture->setObjectName(QStringLiteral("soundOffPicture"));
    m_soundOffPicture->setGeometry(picturePlace);
    m_soundOffPicture->setPixmap(
        picture(QStringLiteral("sound_off"), picturePlace.size(), devicePixelRatioF()));
    // The picture follows the box, whether the user or showForm changes it.
    connect(m_athanSoundOff, &QCheckBox::toggled, this, [this] { showSoundPicture(); });
}

void OptionsDialog::showSoundPicture()
{
    const bool off = m_athanSoundOff->isChecked();
    m_soundOffPicture->setVisible(off);
    m_soundOnPicture->setVisible(!off);
}

void OptionsDialog::buildMessage()
{
    m_messageOn = makeCheckBox("messageCheck", {557, 201});
    makeToggleText("messageCheckText", {426, 196, 129, 22}, "إظهار رسالة تنبيه", m_messageOn);

    // The edit uses right alignment and right-to-left text direction by default, so an empty line
    // starts at the right.
    m_message = new QPlainTextEdit(this);
    m_message->setObjectName(QStringLiteral("messageEdit"));
    m_message->setGeometry(185, 196, 231, 57);
    m_message->setFont(interfaceFont(kControlPixels));
    m_message->setLayoutDirection(Qt::RightToLeft);
    m_message->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_message->setToolTip(QString::fromUtf8(kMessageHint));
    // Tab moves focus instead of writing a tab character.
    m_message->setTabChangesFocus(true);
    QTextOption option = m_message->document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    option.setTextDirection(Qt::RightToLeft);
    m_message->document()->setDefaultTextOption(option);
    // The message is one line of the settings file: the Enter key adds no line.
    m_message->installEventFilter(this);
    // Runs after every change, including the one setPlainText makes in showForm, so an over-long
    // stored message is cut as it loads.
    connect(m_message, &QPlainTextEdit::textChanged, this, [this] { limitMessage(); });

    m_messageTime = makeTimePicker("messageTime", {428, 225, 83, 21});
    makeText("messageTimeText", {513, 225, 42, 21}, "الساعة", Qt::AlignRight | Qt::AlignAbsolute);
    // The time and the message are coloured and enabled together by the message box.
    addSwitch(m_messageOn, {m_messageTime, m_message}, {m_messageTime, m_message});
}

void OptionsDialog::limitMessage()
{
    const QString text = m_message->toPlainText();
    // Counts Unicode code points, not UTF-16 units, so a character outside the Basic Multilingual
    // Plane counts once.
    const QList<uint> characters = text.toUcs4();
    if (characters.size() <= static_cast<qsizetype>(kMessageCharacters))
        return;
    const QString kept
        = QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()),
            static_cast<qsizetype>(kMessageCharacters));
    // Keeps the first kMessageCharacters code points. setPlainText raises textChanged again, and
    // that second run finds the text within the limit and returns.
    m_message->setPlainText(kept);
    // setPlainText leaves the cursor at the start, so typing resumes at the end instead.
    m_message->moveCursor(QTextCursor::End);
}

void OptionsDialog::buildDua()
{
    m_duaOn = makeCheckBox("duaCheck", {557, 277});
    makeToggleText("duaCheckText", {434, 272, 121, 22}, "إظهار الأدعية والأذكار كل", m_duaOn);
    m_duaInterval
        = makeList("duaIntervalList", {305, 274, 95, 21}, itemTexts(option_items::DuaInterval));
    makeText("duaStayText", {239, 274, 64, 21}, "مدة إظهارها", Qt::AlignCenter);
    m_duaStay
        = makeSpinEdit("duaStaySeconds", {190, 274, 46, 21}, kDuaStayMinimum, kDuaStayMaximum);
    makeText("duaSecondsText", {140, 274, 48, 21}, "ثانية", Qt::AlignRight | Qt::AlignAbsolute);

    makeText(
        "duaPlaceText", {479, 307, 76, 21}, "مكان إظهارها", Qt::AlignRight | Qt::AlignAbsolute);
    m_duaSide = makeList("duaSideList", {361, 307, 116, 21}, itemTexts(option_items::DuaSide));
    makeText(nullptr, {346, 307, 14, 21}, "و", Qt::AlignCenter);
    // The two "و" labels join side, edge and sound into one phrase.
    m_duaEdge = makeList("duaEdgeList", {229, 307, 116, 21}, itemTexts(option_items::DuaEdge));
    makeText(nullptr, {212, 307, 16, 21}, "و", Qt::AlignCenter);
    m_duaSound = makeList("duaSoundList", {81, 307, 130, 21}, itemTexts(option_items::DuaSound));
    // The three lists of place and sound take the colour but stay enabled.
    addSwitch(m_duaOn, {m_duaInterval, m_duaStay, m_duaSound, m_duaSide, m_duaEdge},
        {m_duaInterval, m_duaStay});
}

void OptionsDialog::buildCalendar()
{
    makeText(
        "ramadanText", {434, 347, 121, 24}, "1 رمضان يوافق", Qt::AlignRight | Qt::AlignAbsolute);
    m_ramadanFirst = new QDateEdit(this);
    m_ramadanFirst->setObjectName(QStringLiteral("ramadanDate"));
    m_ramadanFirst->setGeometry(325, 347, 106, 24);
    // The date is picked from a popup calendar.
    m_ramadanFirst->setCalendarPopup(true);
    readLeftToRight(m_ramadanFirst);
    m_ramadanFirst->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    m_ramadanFirst->setFont(interfaceFont(kControlPixels));
    m_ramadanFirst->setAlignment(Qt::AlignCenter);
    // Ramadan's first day and the Hijri correction belong to no switch, so they are painted on
    // once here and stay that way.
    paintControl(m_ramadanFirst, true);

    makeText("hijriText", {162, 347, 150, 21}, "تعديل التاريخ الهجري",
        Qt::AlignLeft | Qt::AlignAbsolute);
    m_hijriCorrection = makeList(
        "hijriCorrectionList", {105, 347, 53, 21}, itemTexts(option_items::HijriCorrection));
    paintControl(m_hijriCorrection, true);
    makeText("hijriDaysText", {66, 347, 36, 21}, "يوم", Qt::AlignRight | Qt::AlignAbsolute);
}

void OptionsDialog::buildShutdown()
{
    m_shutdownOn = makeCheckBox("shutdownCheck", {557, 390});
    // The shutdown box has no text beside it. This area around the box lets a click near it toggle
    // it.
    auto *area = new ClickArea(this);
    area->setObjectName(QStringLiteral("shutdownCheckArea"));
    area->setGeometry(552, 387, 32, 22);
    connect(area, &ClickArea::clicked, m_shutdownOn, &QCheckBox::toggle);
    m_shutdownKind
        = makeList("shutdownKindList", {432, 387, 120, 21}, itemTexts(option_items::ShutdownKind));
    makeText("shutdownTimeText", {370, 387, 58, 21}, "الساعة", Qt::AlignCenter);
    m_shutdownTime = makeTimePicker("shutdownTime", {285, 387, 83, 21});
    m_shutdownRepeat = makeList(
        "shutdownRepeatList", {136, 387, 136, 21}, itemTexts(option_items::ShutdownRepeat));
    // All three shutdown controls are both coloured and enabled by the box.
    addSwitch(m_shutdownOn, {m_shutdownTime, m_shutdownKind, m_shutdownRepeat},
        {m_shutdownTime, m_shutdownKind, m_shutdownRepeat});
    // The click area lies over the box: the box comes first for the mouse.
    m_shutdownOn->raise();
}

void OptionsDialog::buildSummer()
{
    m_summerOn = makeCheckBox("summerCheck", {558, 447});
    makeToggleText(
        "summerCheckText", {402, 443, 154, 22}, "مراعاة التوقيت الصيفي بداية من", m_summerOn);
    // Both day lists share one item list, and both month lists share the other.
    const QStringList days = numberedItems(option_items::kDayItems);
    const QStringList months = numberedItems(option_items::kMonthItems);
    m_summerStartDay = makeList("summerStartDayList", {303, 445, 57, 21}, days);
    m_summerStartMonth = makeList("summerStartMonthList", {239, 445, 57, 21}, months);
    m_summerEndDay = makeList("summerEndDayList", {143, 445, 57, 21}, days);
    m_summerEndMonth = makeList("summerEndMonthList", {78, 445, 57, 21}, months);
    // The words of the lists over them, and "إلى" between the two pairs.
    makeText(nullptr, {303, 426, 57, 18}, "يوم", Qt::AlignCenter);
    makeText(nullptr, {239, 426, 57, 18}, "شهر", Qt::AlignCenter);
    makeText(nullptr, {143, 426, 57, 18}, "يوم", Qt::AlignCenter);
    makeText(nullptr, {78, 426, 57, 18}, "شهر", Qt::AlignCenter);
    makeText("summerToText", {201, 445, 37, 21}, "إلى", Qt::AlignCenter);

    const std::vector<QWidget *> lists {
        m_summerStartDay, m_summerStartMonth, m_summerEndDay, m_summerEndMonth};
    addSwitch(m_summerOn, lists, lists);

    // The user's changes of a day or a month keep the day inside its month.
    const auto clampOnChange = [this](QComboBox *list, QComboBox *day, QComboBox *month) {
        connect(
            list, &QComboBox::activated, this, [this, day, month] { clampSummerDay(day, month); });
    };
    // Changing either the day or the month clamps that pair's day.
    clampOnChange(m_summerStartDay, m_summerStartDay, m_summerStartMonth);
    clampOnChange(m_summerStartMonth, m_summerStartDay, m_summerStartMonth);
    clampOnChange(m_summerEndDay, m_summerEndDay, m_summerEndMonth);
    clampOnChange(m_summerEndMonth, m_summerEndDay, m_summerEndMonth);
}

void OptionsDialog::clampSummerDay(QComboBox *day, QComboBox *month)
{
    // ClampSummerDay gets the day and month positions and returns the position to show, so a
    // month's change can move the day.
    day->setCurrentIndex(ClampSummerDay(day->currentIndex(), month->currentIndex()));
}

void OptionsDialog::buildButtons(const ButtonFace &face)
{
    m_ok = new ShapeButton(QStringLiteral("موافق"), 16, this);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setGeometry(353, 482, 94, 34);
    m_ok->setFace(face);
    // OK goes through acceptOptions, so the dialog closes only when the options are taken.
    connect(m_ok, &QAbstractButton::clicked, this, [this] { acceptOptions(); });

    m_exit = new ShapeButton(QStringLiteral("خروج"), 16, this);
    m_exit->setObjectName(QStringLiteral("exitButton"));
    m_exit->setGeometry(156, 482, 94, 34);
    m_exit->setFace(face);
    // Exit rejects without reading the controls, and nothing is applied.
    connect(m_exit, &QAbstractButton::clicked, this, &QDialog::reject);
}

// ---------------------------------------------------------------------------------------
// Loading, reading back and applying.

void OptionsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The program's options are loaded only on the first show, so showing the dialog again keeps
    // the user's edits.
    if (m_loaded)
        return;
    m_loaded = true;
    guarded([this] { showForm(m_program.LoadOptions()); });
}

void OptionsDialog::showForm(const OptionsForm &form)
{
    // setChecked emits toggled only when it changes a box, so the switches are refreshed again at
    // the end of showForm.
    for (std::size_t i = 0; i < kReminderRows; ++i) {
        m_before[i].box->setChecked(form.before[i].on);
        m_before[i].minutes->setValue(form.before[i].minutes);
        m_after[i].box->setChecked(form.after[i].on);
        m_after[i].minutes->setValue(form.after[i].minutes);
    }
    choose(m_beforeKind, form.beforeKind);
    choose(m_afterKind, form.afterKind);
    m_athanSoundOff->setChecked(form.athanSoundOff);

    m_messageOn->setChecked(form.messageOn);
    m_message->setPlainText(QString::fromStdString(form.messageText));
    m_messageTime->setTime(timeOf(form.messageTime));

    m_duaOn->setChecked(form.duaOn);
    choose(m_duaInterval, form.duaInterval);
    m_duaStay->setValue(form.duaStay);
    choose(m_duaSound, form.duaSound);
    choose(m_duaSide, form.duaSide);
    choose(m_duaEdge, form.duaEdge);

    m_ramadanFirst->setDate(
        QDate(form.ramadanFirst.year, form.ramadanFirst.month, form.ramadanFirst.day));
    choose(m_hijriCorrection, form.hijriCorrection);

    m_shutdownOn->setChecked(form.shutdownOn);
    choose(m_shutdownKind, form.shutdownKind);
    // The shutdown repeat list holds the form's shutdownOnce position.
    choose(m_shutdownRepeat, form.shutdownOnce);
    m_shutdownTime->setTime(timeOf(form.shutdownTime));

    m_summerOn->setChecked(form.summerOn);
    choose(m_summerStartDay, form.summerStartDay);
    choose(m_summerStartMonth, form.summerStartMonth);
    choose(m_summerEndDay, form.summerEndDay);
    choose(m_summerEndMonth, form.summerEndMonth);

    // Needed for boxes whose loaded state equals their initial unchecked state, since those
    // emitted no toggled signal.
    for (const Switch &sw : m_switches)
        showSwitch(sw);
    showSoundPicture();
}

OptionsForm OptionsDialog::form() const
{
    // The exact inverse of showForm, field by field. Lists with no choice give -1.
    OptionsForm form;
    for (std::size_t i = 0; i < kReminderRows; ++i) {
        form.before[i] = {m_before[i].box->isChecked(), m_before[i].minutes->value()};
        form.after[i] = {m_after[i].box->isChecked(), m_after[i].minutes->value()};
    }
    form.beforeKind = chosen(m_beforeKind);
    form.afterKind = chosen(m_afterKind);
    form.athanSoundOff = m_athanSoundOff->isChecked();

    form.messageOn = m_messageOn->isChecked();
    form.messageText = m_message->toPlainText().toStdString();
    form.messageTime = minuteOf(m_messageTime->time());

    form.duaOn = m_duaOn->isChecked();
    form.duaInterval = chosen(m_duaInterval);
    form.duaStay = m_duaStay->value();
    form.duaSound = chosen(m_duaSound);
    form.duaSide = chosen(m_duaSide);
    form.duaEdge = chosen(m_duaEdge);

    const QDate ramadan = m_ramadanFirst->date();
    // Year, month and day are copied as the picker holds them.
    form.ramadanFirst = {ramadan.year(), ramadan.month(), ramadan.day()};
    form.hijriCorrection = chosen(m_hijriCorrection);

    form.shutdownOn = m_shutdownOn->isChecked();
    form.shutdownKind = chosen(m_shutdownKind);
    form.shutdownOnce = chosen(m_shutdownRepeat);
    form.shutdownTime = minuteOf(m_shutdownTime->time());

    form.summerOn = m_summerOn->isChecked();
    form.summerStartDay = chosen(m_summerStartDay);
    form.summerStartMonth = chosen(m_summerStartMonth);
    form.summerEndDay = chosen(m_summerEndDay);
    form.summerEndMonth = chosen(m_summerEndMonth);
    return form;
}

void OptionsDialog::acceptOptions()
{
    // A failure reaches the error report and the dialog stays open; the steps before it have
    // taken effect.
    guarded([this] {
        // Only MonthsRefused keeps the dialog open; every other outcome closes it.
        if (m_program.ApplyOptions(form()) != OptionsOutcome::MonthsRefused)
            accept();
    });
}

bool OptionsDialog::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Only key presses, releases and shortcut overrides are filtered. Filtering ShortcutOverride
    // holds keys back before shortcuts can take them.
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    // In the message box only Return and Enter are discarded; every other key types as usual.
    if (watched == m_message)
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    // Escape still closes an open drop-down, and Tab still moves on: neither chooses anything.
    const bool list = qobject_cast<QComboBox *>(watched) != nullptr
        || qobject_cast<QAbstractItemView *>(watched) != nullptr;
    // Any other watched object that is neither a list nor its view gets its keys unfiltered.
    return list && key != Qt::Key_Escape && key != Qt::Key_Tab && key != Qt::Key_Backtab;
}

void OptionsDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The background is drawn stretched to the client size and the screen's pixel ratio.
    painter.drawPixmap(
        rect(), picture(QStringLiteral("options_background"), size(), devicePixelRatioF()));
}

void openOptionsDialog(Program &program, const ButtonFace &face, QWidget *parent)
{
    auto dialog = std::make_unique<OptionsDialog>(program, face, parent);
    // Modal. The dialog is destroyed once exec returns.
    dialog->exec();
}

void wireOptions(Program &program, WindowCommands &commands)
{
    // The command captures program by reference, so program must outlive commands' use of it. Each
    // call builds a new dialog with the face it is given.
    commands.setDialog(WindowCommands::Dialog::Options,
        [&program](const ButtonFace &face) { openOptionsDialog(program, face); });
}

} // namespace zelvan::ui
