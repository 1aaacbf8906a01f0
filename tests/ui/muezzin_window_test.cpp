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

class MuezzinWindow : public AthanFixture {
protected:
    void SetUp() override
    {
        store(keys::AdanNumber, "3");
        store(keys::AdanRotation, "1");
        chooser = std::make_unique<ui::TForm1>(
            context, ui::ButtonFace {QStringLiteral("button_small")});
        chooser->show();
    }
    template <typename T = QWidget> T *child(const char *name) const
    {
        return chooser->findChild<T *>(QString::fromLatin1(name));
    }
    void click(const char *name) const { QTest::mouseClick(child(name), Qt::LeftButton); }
    QString previewToolTip() const { return child("LMDShapeButton1")->toolTip(); }

    std::unique_ptr<ui::TForm1> chooser;
};

TEST_F(MuezzinWindow, OpensOnTheStoredChoice)
{
    EXPECT_EQ(chooser->objectName(), "TForm1");
    EXPECT_EQ(chooser->windowRole(), "TForm1");
    EXPECT_EQ(chooser->size(), QSize(255, 332));
    EXPECT_FALSE(chooser->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(child<QRadioButton>("RadioButton3")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_EQ(previewToolTip(), " تشغيل ");
}

TEST_F(MuezzinWindow, PreviewToggleWithSelectionWhilePreviewing)
{
    click("Label2"); // the name of muezzin 2
    EXPECT_TRUE(child<QRadioButton>("RadioButton2")->isChecked());

    click("LMDShapeButton1");
    EXPECT_EQ(previewToolTip(), " إيقاف ");
    EXPECT_EQ(player.played, std::vector<std::string> {"Adan2.mp3"});
    EXPECT_TRUE(player.playing);
    click("LMDShapeButton1");
    EXPECT_EQ(previewToolTip(), " تشغيل ");
    EXPECT_FALSE(player.playing);

    click("LMDShapeButton1");
    click("RadioButton4");
    EXPECT_TRUE(child<QRadioButton>("RadioButton4")->isChecked());
    EXPECT_FALSE(child<QRadioButton>("RadioButton2")->isChecked());
    EXPECT_EQ(previewToolTip(), " تشغيل ");
    EXPECT_FALSE(player.playing);
}

TEST_F(MuezzinWindow, RotationTextTogglesRotationAndOkStoresTheChoice)
{
    click("Label6"); // the name of muezzin 5
    click("Label5"); // "الأذان بالتناوب"
    EXPECT_FALSE(child<QCheckBox>("CheckBox1")->isChecked());
    click("LMDShapeButton1");
    tray.stopAthanEnabled = true;

    click("LMDShapeButton7");
    EXPECT_EQ(chooser->result(), QDialog::Accepted);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(stored(keys::AdanNumber), "5");
    EXPECT_EQ(stored(keys::AdanRotation), "0");
    EXPECT_FALSE(tray.stopAthanEnabled);
    EXPECT_TRUE(player.playing); // the preview plays on
}

} // namespace
} // namespace zelvan::test
