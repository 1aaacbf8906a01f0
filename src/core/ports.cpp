/*
 * Returns the window class name of each window kind through one switch with a case per enumerator.
 */
#include "core/ports.h"

namespace zelvan {

const char *windowClassName(WindowKind kind)
{
    switch (kind) {
    case WindowKind::ExitConfirmation: return "TChkFrm";
    case WindowKind::Athan: return "THasab";
    case WindowKind::Dua: return "TDoaFrm";
    case WindowKind::Timetable: return "TForm4";
    case WindowKind::Options: return "TForm6";
    case WindowKind::CityMap: return "TCityMap";
    case WindowKind::CannotShutDown: return "TForm10";
    case WindowKind::Muezzin: return "TForm1";
    case WindowKind::Update: return "TFrm_Update_Win";
    }
    // Reached only by a value outside the enumeration, which gets an empty name.
    return "";
}

} // namespace zelvan
