#pragma once
// A window's own work when one of its controls gets or loses the keyboard focus (the
// classic OnEnter / OnExit). On leaving, the handler runs after the control has handled it,
// so a data-aware control has written its value by then. An exception in the handler is
// shown as the application shows it (vx::guarded).
//
//   vx::onFocusOut(dbedtCNPJ_Empresa, [this] { Validar_CNPJ(); });
//   vx::onFocusIn(dblkpCodigo_Estado, [this] { Exigir_Pais(); });

#include <functional>

class QWidget;

namespace vx {

void onFocusIn(QWidget *widget, std::function<void()> handler);
void onFocusOut(QWidget *widget, std::function<void()> handler);
// Enter (or Return) pressed in the control runs the handler instead of reaching the control
// or the dialog's default button: the searches whose criteria run the search on Enter.
void onEnterKey(QWidget *widget, std::function<void()> handler);

// A window's own destructor runs before Qt's: ~QDialog then hides the window, which takes the
// focus from the control that has it, inside a window whose own part (and the members its
// handlers use) is gone. So a control notes the complete types of the widgets it lies in when
// it takes the focus (noteParents), and once one of them is no longer of its noted type its
// destruction has begun: nothing of the window may run (parentsWhole is false). The focus
// handlers here, the form builder's and the data-aware controls ask it before they run.
void noteParents(const QWidget *control);
bool parentsWhole(const QWidget *control);

} // namespace vx
