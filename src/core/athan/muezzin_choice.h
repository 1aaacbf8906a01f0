#pragma once

// The muezzin chooser's logic: the selected muezzin, rotation, the preview toggle and OK. The
// window only shows this state and forwards clicks to it.

#include "core/athan/athan_playback.h"

#include <string>

namespace zelvan {

class MuezzinChoice {
public:
    explicit MuezzinChoice(AthanContext &context);

    /// Opening the chooser: the preview shows play; the stored number and rotation are read;
    /// a stored number "1" to "5" selects that muezzin (which closes the athan player).
    void OnShown();

    /// Muezzin 1..5 chosen (radio button or the name beside it): ends any sound on the athan
    /// player and returns the preview to play.
    void Select(int muezzin);

    void setRotation(bool on) { m_rotation = on; }
    void toggleRotation() { m_rotation = !m_rotation; }

    /// The preview button: a first click plays the chosen muezzin's recording, the next one
    /// stops it. A recording that cannot be played still turns the button over, silently.
    void TogglePreview();

    /// OK: writes `Adan`/`Rotation` and `Adan`/`Number` and disables the stop item. Throws
    /// SettingsWriteError when the file cannot be written; the chooser then stays open.
    void Ok();

    /// The selected number as stored (first 5 characters), also when it names no muezzin.
    const std::string &selectedNumber() const { return m_selected; }
    /// The muezzin 1..5 whose radio button is checked; 0 for none.
    int checkedMuezzin() const;
    bool rotation() const { return m_rotation; }
    /// True in the stop state (a click stops the preview), false in the play state.
    bool previewStopState() const { return m_stopState; }

private:
    AthanContext &m_context;
    std::string m_selected;
    bool m_rotation = false;
    bool m_stopState = false;
};

/// The preview button's tool-tips in its two states, blanks included.
inline constexpr const char *kPreviewPlayToolTip = " تشغيل ";
inline constexpr const char *kPreviewStopToolTip = " إيقاف ";

} // namespace zelvan
