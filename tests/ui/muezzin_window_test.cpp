// The muezzin chooser offscreen: it opens on the stored choice, previews and stops a recording,
// ends a preview when another muezzin is chosen, toggles rotation from its text, and stores the
// choice on OK.
#include "ui/muezzin_window.h"

#include "support/athan_fixture.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zelvan::test {
namespace {

// Uses the context, player, tray and store of AthanFixture. SetUp stores muezzin 3 with rotation
// on before building the chooser, so the chooser must open on that choice.
class MuezzinWindow : public AthanFixture {
protected:
    void SetUp() override
    {
        store(keys::AdanNumber, "3");
        store(keys::AdanRotation, "1");
        chooser = std::make_unique<ui::MuezzinChooser>(
            context, ui::ButtonFace {QStringLiteral("button_small")});
        chooser->show();
    }
    // Looks a widget up by objectName and returns null when the name is missing. click sends a
    // real left click, so name labels and the rotation area are exercised as a user would press
    // them.
    template <typename T = QWidget> T *child(const char *name) const
    {
        return chooser->findChild<T *>(QString::fromLatin1(name));
    }
    void click(const char *name) const { QTest::mouseClick(child(name), Qt::LeftButton); }
    QString previewToolTip() const { return child("previewButton")->toolTip(); }

    std::unique_ptr<ui::MuezzinChooser> chooser;
};

TEST_F(MuezzinWindow, OpensOnTheStoredChoice)
{
    EXPECT_EQ(chooser->objectName(), "TForm1");
    EXPECT_EQ(chooser->windowRole(), "TForm1");
    EXPECT_EQ(chooser->size(), QSize(255, 332));
    EXPECT_FALSE(chooser->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(child<QRadioButton>("muezzinButton3")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("rotationBox")->isChecked());
    EXPECT_EQ(previewToolTip(), " تشغيل ");
}

TEST_F(MuezzinWindow, PreviewToggleWithSelectionWhilePreviewing)
{
    click("muezzinName2"); // the name of muezzin 2
    EXPECT_TRUE(child<QRadioButton>("muezzinButton2")->isChecked());

    click("previewButton");
    EXPECT_EQ(previewToolTip(), " إيقاف ");
    // The preview plays the recording of the muezzin currently chosen.
    EXPECT_EQ(player.played, std::vector<std::string> {"Adan2.mp3"});
    EXPECT_TRUE(player.playing);
    click("previewButton");
    EXPECT_EQ(previewToolTip(), " تشغيل ");
    EXPECT_FALSE(player.playing);

    click("previewButton");
    // Choosing another muezzin while a preview plays stops it, and the tooltip goes back to the
    // play wording.
    click("muezzinButton4");
    EXPECT_TRUE(child<QRadioButton>("muezzinButton4")->isChecked());
    EXPECT_FALSE(child<QRadioButton>("muezzinButton2")->isChecked());
    EXPECT_EQ(previewToolTip(), " تشغيل ");
    EXPECT_FALSE(player.playing);
}

TEST_F(MuezzinWindow, RotationTextTogglesRotationAndOkStoresTheChoice)
{
    click("muezzinName5"); // the name of muezzin 5
    click("rotationArea"); // "الأذان بالتناوب"
    EXPECT_FALSE(child<QCheckBox>("rotationBox")->isChecked());
    click("previewButton");
    // Setting this flag makes visible that OK clears the tray's stop-athan entry.
    tray.stopAthanEnabled = true;

    click("okButton");
    EXPECT_EQ(chooser->result(), QDialog::Accepted);
    EXPECT_FALSE(chooser->isVisible());
    // Both choices are stored as strings: the muezzin number, and 0 or 1 for rotation.
    EXPECT_EQ(stored(keys::AdanNumber), "5");
    EXPECT_EQ(stored(keys::AdanRotation), "0");
    EXPECT_FALSE(tray.stopAthanEnabled);
    EXPECT_TRUE(player.playing); // the preview plays on
}

} // namespace
} // namespace zelvan::test
