#pragma once

#include "core/store/city_catalogue.h"
#include "ui/shape_button.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>

#include <functional>
#include <vector>

namespace zelvan {
class Program;
}

namespace zelvan::ui {

/// A city's small round button on the map, 9 x 9 pixels: checked, it shows the green dot.
class MapCityButton final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MapCityButton)

public:
    explicit MapCityButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// A city's name on the map: black, red while the pointer is over it, and a click chooses it.
/// A pale halo keeps it readable where it crosses the coast or a border.
class MapCityName final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MapCityName)

public:
    /// The interface font at 10 pixels matches the size of the 11-pixel Arial the map was drawn
    /// with; at 11 pixels its wider letters would run names into one another.
    static constexpr int kPixelHeight = 10;
    explicit MapCityName(const QString &name, QWidget *parent = nullptr);
    /// Whether the name shows in its hover colour.
    bool highlighted() const { return m_highlighted; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setHighlighted(bool on);

    bool m_highlighted = false;
    bool m_pressed = false;
};

/// The city map (window class "TCityMap"): a map of Libya with the 26 cities of the catalogue,
/// each a name and a small button at its place, the chosen city under the fixed title, and the
/// confirm button. Confirming switches the running program to the chosen city; Escape or the
/// window manager's close leave it without changing anything. Modal, created for each use.
class CityMapWindow final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CityMapWindow)

public:
    static constexpr QSize kSize {385, 308};
    static constexpr int kTitlePixelHeight = 19;

    CityMapWindow(Program &program, const ButtonFace &face, QWidget *parent = nullptr);

    /// The name shown as chosen, the one the confirm button applies.
    QString chosenName() const;
    /// The city whose button is checked; nullptr for none.
    const CityEntry *checkedCity() const;
    MapCityName *nameOf(const CityEntry &city) const;
    MapCityButton *buttonOf(const CityEntry &city) const;
    ShapeButton *confirmButton() const { return m_confirm; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct City {
        const CityEntry *entry;
        MapCityName *name;
        MapCityButton *button;
    };
    const City *find(const CityEntry &entry) const;
    void markSavedCity();
    void choose(const City &city);
    void showChosen(const QString &name);
    void confirm();

    Program &m_program;
    std::vector<City> m_cities;
    QLabel *m_chosen = nullptr;
    ShapeButton *m_confirm = nullptr;
    bool m_shown = false;
};

/// Creates the map, lends the face to its confirm button, shows it modally and releases it.
void openCityMap(Program &program, const ButtonFace &face, QWidget *parent = nullptr);

} // namespace zelvan::ui
