#include "ui/about_window.h"

#include "ui/window_placement.h"

#include <QAbstractButton>

#include <exception>

namespace zelvan::ui {

namespace {

/// The about window's outer height: the whole picture fits under the title bar.
constexpr int kOuterHeight = 335;

} // namespace

std::unique_ptr<NoticeWindow> makeAboutWindow(
    const ButtonFace &face, Shell &shell, std::function<void()> minimizeApplication)
{
    auto about = std::make_unique<NoticeWindow>();
    about->setWindowFlags(
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    // A blank: Qt would show the application's name in place of an empty title.
    about->setWindowTitle(QStringLiteral(" "));
    about->setWindowRole(QStringLiteral("TForm7"));
    about->setFixedSize(
        NoticeWindow::kDesignSize.width(), kOuterHeight - NoticeWindow::kDialogFrame.height());

    for (QAbstractButton *button : {about->helpButton(), about->pictureOkButton()}) {
        if (auto *shaped = qobject_cast<ShapeButton *>(button))
            shaped->setFace(face);
        button->show();
    }

    NoticeWindow *window = about.get();
    // Each link closes the window and puts the program in the tray before the page opens.
    const auto leaveFor
        = [window, &shell, minimize = std::move(minimizeApplication)](const std::string &target) {
              return [window, &shell, minimize, target] {
                  window->accept();
                  try {
                      if (minimize)
                          minimize();
                      (void)shell.open(target);
                  } catch (const std::exception &) {
                      // No browser, no mail program, no page: nothing is reported.
                  }
              };
          };
    QObject::connect(about->helpButton(), &QAbstractButton::clicked, window, leaveFor(kReadMePage));
    QObject::connect(
        about->webAddressArea(), &QAbstractButton::clicked, window, leaveFor(ZELVAN_PUBLISHER_URL));
    QObject::connect(about->emailArea(), &QAbstractButton::clicked, window,
        leaveFor(std::string("mailto:") + ZELVAN_PUBLISHER_EMAIL));
    centreOnScreen(*about);
    return about;
}

void openAboutWindow(
    const ButtonFace &face, Shell &shell, std::function<void()> minimizeApplication)
{
    try {
        const std::unique_ptr<NoticeWindow> about
            = makeAboutWindow(face, shell, std::move(minimizeApplication));
        about->setModal(true);
        about->exec();
    } catch (const std::exception &) {
        // The about window simply does not appear.
    }
}

} // namespace zelvan::ui
