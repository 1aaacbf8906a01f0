#pragma once

// The program's pictures, compiled in as SVG under ":/pictures/NAME.svg" and drawn at the
// size each window asks for. Each is also compiled in pre-rendered at build time, at its own
// size and at twice that (":/prerendered/NAME.png", "NAME@2x.png"), and the program icon at
// each of its sizes ("icon@SIDExSIDE.png"): a window that asks for a picture at its own size on
// a screen of ratio 1 or 2 gets the decoded PNG, any other size is drawn from the SVG.
//
// Names (see pictureNames()):
//   main_background                      main window, 670 x 485
//   D1 .. D7                             weekday plaques, Sunday .. Saturday, 71 x 31
//   M1 .. M12                            Hijri month plaques, Muharram .. Dhu al-Hijjah, 98 x 32
//   button_menu[_hover|_down]            face of the main window's seven menu buttons, 104 x 45
//   button_small[_hover|_down]           face of the clock toggle and of dialog buttons, 89 x 34
//   clock_face                           analogue clock dial without hands, 121 x 97
//   about                                splash and about picture, 433 x 305 (address lines blank)
//   exit_confirm                         exit confirmation background, 240 x 130
//   hibernate_notice                     "hibernation not allowed" notice, 333 x 145
//   update_notice                        update notice background, 436 x 208
//   athan_background                     athan window background, 381 x 320
//   muezzin_background                   muezzin chooser background with the five names,
//                                        the title and the rotation text, 255 x 332
//   sound_off                            crossed-out loudspeaker, 50 x 50
//   sound_on                             the same loudspeaker sounding, 50 x 50
//   options_background                   options dialog background (frame and group panels;
//                                        its texts are the dialog's labels), 601 x 525
//   preview_play, preview_stop           faces of the recording preview button, 42 x 35
//   city_map                             the city map: sea, Libya and its neighbours, with a
//                                        plaque at the foot for the title, 385 x 308
//   icon                                 the program icon, 256 x 256
//   timetable_month_header,
//   timetable_ramadan_header             the timetable window's two headers, 522 x 81
//   timetable_emblem                     the printed timetables' emblem, 80 x 80
//   report_KIND_title, _detail, _summary the printed timetables' band backgrounds (KIND month
//                                        or ramadan), stretched over their bands
//   dua_background                       du'a window background, 236 x 186
//   dua_close, dua_pin, dua_pinned,      faces of the du'a window's buttons (pin: unpinned
//   dua_copy, dua_print                  state, pinned: pinned state), 18 x 17
//
// Pre-rendered only (no SVG, not in pictureNames(); null at any other size or ratio):
//   about_face                           the about picture with the publisher's addresses
//                                        written on it, 433 x 305 (aboutPictureWithAddresses)

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace zelvan::ui {

/// Every picture name, sorted.
QStringList pictureNames();

/// ":/pictures/NAME.svg".
QString picturePath(const QString &name);

/// The size the picture is drawn for; an invalid size for an unknown name.
QSize pictureSize(const QString &name);

/// Whether a picture is kept in QPixmapCache for the next window that asks for it. A
/// one-off picture (the splash's) is not: it is freed with the window that shows it.
enum class PictureCaching { Cached, Uncached };

/// The picture at size (its own size when size is empty), for a screen of the given device
/// pixel ratio: pre-rendered where a form of that many pixels was made at build time, drawn
/// from the SVG otherwise. A null pixmap for an unknown name.
QPixmap picture(const QString &name, QSize size = {}, qreal devicePixelRatio = 1.0,
    PictureCaching caching = PictureCaching::Cached);

/// The picture drawn from its SVG at the given size in pixels, never from a pre-rendered form
/// and never cached (to compare the two forms, and for the tools). Null for an unknown name.
QImage drawPictureFromSvg(const QString &name, QSize pixels);

/// Draws the picture as vectors, stretched over the target (for printing). Nothing for an
/// unknown name.
void renderPicture(QPainter &painter, const QString &name, const QRectF &target);

/// Drops every cached picture, and all else Qt keeps in its pixmap cache: an empty cache also
/// stops the cache's clean-up timer. Windows still showing draw theirs again when they paint.
void releaseAllPictures();

/// Gives back the memory pages that decoding the pre-rendered pictures brought in from the
/// program file; they are read from the file again when a picture is decoded again.
void releasePrerenderedPages();

/// The weekday plaque: 1 = Sunday, ..., 7 = Saturday. Null for any other number.
QPixmap weekdayPicture(int weekday, qreal devicePixelRatio = 1.0);

/// The Hijri month plaque: 1 = Muharram, ..., 12 = Dhu al-Hijjah. Null for any other number.
QPixmap hijriMonthPicture(int month, qreal devicePixelRatio = 1.0);

/// The sides of the program icon's pixmaps. The tray asks for about 22 pixels and the window
/// manager's lists for 16 to 48, scaled well from 32; switchers and scaled screens take 64 and
/// 128. Every side is pre-rendered.
inline constexpr int kProgramIconSides[] = {32, 64, 128};

/// The program icon, with a pixmap for each of kProgramIconSides.
QIcon programIcon();

/// Where the analogue clock's hands turn on clock_face (121 x 97), and the length of the
/// longest hand that stays clear of the rim.
inline constexpr QPointF clockFaceCentre {60.5, 48.5};
inline constexpr qreal clockFaceHandRadius = 36.0;

/// In the about picture (433 x 305): the blank lines where the program writes the publisher's
/// web address and e-mail address.
inline constexpr QRect aboutWebAddressLine {203, 218, 170, 19};
inline constexpr QRect aboutEmailLine {184, 244, 207, 20};

} // namespace zelvan::ui
