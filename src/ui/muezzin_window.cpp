/*
 * A modal dialog for choosing a muezzin. It lays five radio buttons, a rotation check box, a
 * preview button and OK at fixed places over a background picture that carries the names. Every
 * choice goes to the MuezzinChoice built from the context, and showChoice then copies the choice's
 * checked muezzin and preview state back onto the radios and the preview symbol, so the widgets
 * only mirror the choice. The choice's OnShown runs once, on the first show, before anything is
 * read from it. openMuezzinChooser builds a dialog for each use and destroys it when exec returns.
 */
#include "ui/muezzin_window.h"

#include "ui/click_area.h"
#include "ui/handler_guard.h"
#include "ui/pictures.h"
#include "ui/window_placement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>

#include <memory>

namespace zelvan::ui {

namespace {

// One row of the chooser: the radio's object name and top-left corner, and the click area's object
// name and rectangle.
struct MuezzinRow {
    const char *radioName;
    QPoint radio;
    const char *areaName;
    QRect area; // over the muezzin's name in the background picture
};

// The names the background picture shows beside the five radio buttons.
constexpr std::array<const char *, 5> kMuezzinNames
    = {"المؤذن الأول", "المؤذن الثاني", "المؤذن الثالث", "المؤذن الرابع", "المؤذن الخامس"};

// Rows run top to bottom. Every radio sits at x = 216, and each area spans the name to the left of
// it, so the areas differ in width.
constexpr std::array<MuezzinRow, 5> kRows {{
    {"muezzinButton1", {216, 77}, "muezzinName1", {34, 75, 183, 19}},
    {"muezzinButton2", {216, 107}, "muezzinName2", {66, 105, 150, 19}},
    {"muezzinButton3", {216, 136}, "muezzinName3", {72, 132, 145, 19}},
    {"muezzinButton4", {216, 166}, "muezzinName4", {72, 160, 144, 25}},
    {"muezzinButton5", {216, 197}, "muezzinName5", {78, 193, 137, 23}},
}};
// Shared by the five radios and the rotation check box.
constexpr QSize kBoxSize {14, 15};

} // namespace

PreviewButton::PreviewButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // Sets the play tooltip and the play symbol before the first paint.
    setStopState(false);
}

void PreviewButton::setStopState(bool stop)
{
    m_stop = stop;
    // The tooltip follows the state, so it always describes what the next click does.
    setToolTip(QString::fromUtf8(stop ? kPreviewStopToolTip : kPreviewPlayToolTip));
    update();
}

void PreviewButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QString name = m_stop ? QStringLiteral("preview_stop") : QStringLiteral("preview_play");
    // The symbol is stretched over the whole button, drawn at its size and the screen's pixel
    // ratio.
    painter.drawPixmap(rect(), picture(name, size(), devicePixelRatioF()));
}

// CustomizeWindowHint with only WindowTitleHint gives a title bar with no close, minimize or
// maximize box, so the dialog can only be left through OK.
MuezzinChooser::MuezzinChooser(AthanContext &context, const ButtonFace &face, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_choice(context)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowRole(QStringLiteral("TForm1"));
    setBlankTitle(*this);
    setFixedSize(kSize);
    setAccessibleName(QStringLiteral("الأذان بصوت"));

    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        const MuezzinRow &row = kRows[static_cast<std::size_t>(i)];
        auto *radio = new QRadioButton(this);
        radio->setObjectName(QString::fromLatin1(row.radioName));
        radio->setGeometry(QRect(row.radio, kBoxSize));
        radio->setCursor(Qt::PointingHandCursor);
        radio->setFocusPolicy(Qt::NoFocus);
        // The muezzin's name is in the background picture; a screen reader reads it here.
        radio->setAccessibleName(QString::fromUtf8(kMuezzinNames[static_cast<std::size_t>(i)]));
        // Group ids 1..5 are the muezzin numbers given to select. The group keeps the five radios
        // exclusive.
        group->addButton(radio, i + 1);
        m_radios[static_cast<std::size_t>(i)] = radio;
        auto *area = new ClickArea(this);
        area->setObjectName(QString::fromLatin1(row.areaName));
        area->setGeometry(row.area);
        // A click on the name and a click on the radio take the same path. The radio's own
        // checking is then overwritten by showChoice from the choice's state.
        connect(area, &ClickArea::clicked, this, [this, i] { select(i + 1); });
        connect(radio, &QRadioButton::clicked, this, [this, i] { select(i + 1); });
    }

    m_rotation = new QCheckBox(this);
    m_rotation->setObjectName(QStringLiteral("rotationBox"));
    m_rotation->setGeometry(QRect({216, 230}, kBoxSize));
    m_rotation->setCursor(Qt::PointingHandCursor);
    m_rotation->setFocusPolicy(Qt::NoFocus);
    m_rotation->setAccessibleName(QStringLiteral("الأذان بالتناوب"));
    // Every change of the box reaches the choice: a user click, the rotation click area, and
    // setChecked in runShowSequence, which emits only when the state changes and then passes back
    // the value it just read.
    connect(m_rotation, &QCheckBox::toggled, this, [this](bool on) { m_choice.setRotation(on); });
    auto *rotationArea = new ClickArea(this);
    rotationArea->setObjectName(QStringLiteral("rotationArea"));
    rotationArea->setGeometry(92, 228, 121, 25);
    // Toggling the box, not the choice, so the change goes through the toggled connection above.
    connect(rotationArea, &ClickArea::clicked, m_rotation, &QCheckBox::toggle);

    m_preview = new PreviewButton(this);
    m_preview->setObjectName(QStringLiteral("previewButton"));
    m_preview->setGeometry(200, 265, 42, 35);
    m_preview->setAccessibleName(QStringLiteral("استماع"));
    connect(m_preview, &QAbstractButton::clicked, this, [this] {
        guarded([this] {
            // After the toggle, showChoice turns the symbol to whatever state the choice now
            // reports.
            m_choice.TogglePreview();
            showChoice();
        });
    });

    m_ok = new ShapeButton(QStringLiteral("موافق"), 16, this);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setGeometry(91, 265, 94, 34);
    m_ok->setFace(face);
    connect(m_ok, &QAbstractButton::clicked, this, [this] {
        guarded([this] {
            m_choice.Ok();
            // Runs only after Ok has returned inside the same guarded call, so the dialog closes
            // only once the choice has been stored.
            accept();
        });
    });

    centreOnScreen(*this);
}

void MuezzinChooser::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The show sequence runs at most once per dialog, even when the window is shown again, for
    // example after being restored.
    if (m_shown)
        return;
    m_shown = true;
    guarded([this] { runShowSequence(); });
}

void MuezzinChooser::runShowSequence()
{
    // OnShown comes first, because the rotation and checked muezzin read below depend on it.
    m_choice.OnShown();
    m_rotation->setChecked(m_choice.rotation());
    showChoice();
}

void MuezzinChooser::select(int muezzin)
{
    guarded([this, muezzin] {
        m_choice.Select(muezzin);
        showChoice();
    });
}

void MuezzinChooser::showChoice()
{
    const int checked = m_choice.checkedMuezzin();
    // Zero means no muezzin is checked, and the radios keep what they show. Any other value from 1
    // to 5 picks the radio at index value - 1.
    if (checked != 0)
        m_radios[static_cast<std::size_t>(checked - 1)]->setChecked(true);
    m_preview->setStopState(m_choice.previewStopState());
}

void MuezzinChooser::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(
        rect(), picture(QStringLiteral("muezzin_background"), size(), devicePixelRatioF()));
}

void openMuezzinChooser(AthanContext &context, const ButtonFace &face, QWidget *parent)
{
    auto chooser = std::make_unique<MuezzinChooser>(context, face, parent);
    // exec blocks until the dialog closes. The unique_ptr then destroys it, together with its
    // MuezzinChoice.
    chooser->exec();
}

} // namespace zelvan::ui
